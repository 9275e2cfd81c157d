/*
 * Tests the control protocol from the JSON text up to the finished answer, and the private folder
 * that controlFolder makes for it. In the handler tests a request line goes into
 * RequestHandler::handleLine, which works on a Session joined to a virtual keyboard, and the
 * answer comes back through a callback. Some answers come before handleLine returns; a request
 * that has to wait for the keyboard is answered only while the message queue is drained. The
 * checks therefore compare the answer with the session's working state, the bytes of keymap.bin
 * and the keyboard's memory. The session must be connected and its first read finished before
 * requests are sent.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "keys/StateFile.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "session/ControlChannel.h"
#include "session/MessageQueue.h"
#include "session/RequestHandler.h"
#include "session/Session.h"
#include "session/StatusFeed.h"
#include "sim/VirtualKeyboard.h"
#include "support/LoadedSessionHost.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ---------------------------------------------------------------- JSON

TEST(Json, ValuesSurviveAWriteAndARead) {
    // The text mixes characters that JSON must escape with UTF-8 sequences of two, three and four
    // bytes. 9007199254740992 is 2^53, up to which a double holds every whole number exactly.
    json::Value v(json::Object{
        {"text", "tab\there, quote \" backslash \\ line\nfeed \x01 and \xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB9"},
        {"numbers", json::Array{0, -1, 9007199254740992.0, 0.5, -2.25e-3}},
        {"nested", json::Object{{"a", json::Array{true, false, nullptr}}, {"b", json::Object{}}}},
    });
    const std::string line = json::write(v);
    // The text above holds a real line feed, so this passes only if the writer escapes it. A raw
    // one would cut a message in two where messages are told apart by lines.
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    const json::ParseResult back = json::parse(line);
    ASSERT_TRUE(back.value) << back.error;
    EXPECT_EQ(*back.value, v);
    EXPECT_EQ(json::write(json::Value(3.0)), "3");
    // EF BF BD is U+FFFD, the replacement character, so the output stays valid UTF-8 even when the
    // input was not.
    EXPECT_EQ(json::write(json::Value("\xFF")), "\"\xEF\xBF\xBD\"")
        << "bytes that are not UTF-8 are replaced";
}

TEST(Json, EscapesBecomeUtf8AndSurrogatePairsJoin) {
    // The raw string leaves the escapes for the parser to decode, not the C++ compiler. The pair
    // d83c dfb9 joins as 0x10000 + (0x3c << 10) + 0x3b9 = 0x1f3b9, which is the four bytes F0 9F
    // 8E B9 expected below.
    const auto r = json::parse(R"(["\u00e9\u20ac", "\ud83c\udfb9", "\/\b\f\n\r\t"])");
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->asArray()[0].asString(), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(r.value->asArray()[1].asString(), "\xF0\x9F\x8E\xB9");
    EXPECT_EQ(r.value->asArray()[2].asString(), "/\b\f\n\r\t");
}

TEST(Json, BadTextIsRefusedWithAReason) {
    // Nesting is limited: 30 levels must be read and 40 must be refused. The last row of the table
    // puts the 40 levels inside an object, so depth has to be refused there as well as at the top.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const std::string shallow = std::string(30, '[') + std::string(30, ']');
    EXPECT_TRUE(json::parse(shallow).value);
    // The rows go from broken structure, through numbers outside the JSON grammar, to bad strings:
    // a raw tab, unknown or short escapes, and surrogates without their partner. The byte rows are
    // a cut sequence (C3), an overlong slash (C0 AF), an encoded surrogate (ED A0 80) and a lead
    // byte beyond U+10FFFF (F5). 1e999 is good grammar but overflows a double, and the rows after
    // it have text left over or the wrong quotes.
    for (const std::string& bad : {
             std::string(""),
             std::string("{"),
             std::string("{\"a\" 1}"),
             std::string("{\"a\":1,}"),
             std::string("[1 2]"),
             std::string("01"),
             std::string("1."),
             std::string("-"),
             std::string("1e"),
             std::string("tru"),
             std::string("nul"),
             std::string("\"open"),
             std::string("\"a\tb\""),
             std::string("\"\\x\""),
             std::string("\"\\u12\""),
             std::string("\"\\ud800\""),
             std::string("\"\\udc00\""),
             std::string("\"\\ud800\\u0041\""),
             std::string("\"\xC3\""),
             std::string("\"\xC0\xAF\""),
             std::string("\"\xED\xA0\x80\""),
             std::string("\"\xF5\x80\x80\x80\""),
             std::string("1e999"),
             std::string("{} {}"),
             std::string("{}x"),
             std::string("'a'"),
             deep,
             std::string("{\"a\":") + deep + "}",
         }) {
        const auto r = json::parse(bad);
        EXPECT_FALSE(r.value) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << bad;
    }
}

TEST(Json, LookupsAndIntegersAreStrict) {
    const auto r = json::parse(R"({"a":1,"a":2,"f":1.5,"big":1e300,"s":"x"})");
    ASSERT_TRUE(r.value);
    const json::Value& v = *r.value;
    EXPECT_EQ(v["a"].asInteger(), 1) << "the first of two equal keys";
    // asInteger gives nothing rather than a rounded value. 1.5 is not whole, and 1e300 is whole
    // but fits no built-in integer type, so converting it would be undefined behaviour.
    EXPECT_FALSE(v["f"].asInteger());
    EXPECT_FALSE(v["big"].asInteger());
    EXPECT_FALSE(v["s"].asInteger());
    // A missing key and a lookup in something that is not an object both give null, so lookups can
    // be chained without a check at each step. The handler tests below lean on this when they read
    // fields of an answer.
    EXPECT_TRUE(v["missing"].isNull());
    EXPECT_TRUE(v["s"]["deeper"].isNull());
}

// A number that was read is written back as it was read, whatever a double
// makes of it; one made here past 2^53 keeps its digits.
TEST(Json, NumbersReadAreWrittenBackAsTheyWereRead) {
    // As doubles these would lose digits or form: 9007199254740993 is 2^53 + 1 and would round to
    // 9007199254740992, and 1.50, 1e3 and -0 could come back spelled differently. Comparing the
    // written text, not the values, is what shows the difference.
    for (const char* text : {"123456789012345678901234567890", "9007199254740993", "-9007199254740993",
                             "18446744073709551615", "0.1", "1.50", "1e3", "-0", "2.5E-7"}) {
        const auto r = json::parse(std::string("[") + text + "]");
        ASSERT_TRUE(r.value) << text;
        EXPECT_EQ(json::write(*r.value), std::string("[") + text + "]");
    }
    EXPECT_EQ(json::write(json::Value(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(json::write(json::Value(-9007199254740993ll)), "-9007199254740993");
    EXPECT_EQ(json::write(json::Value(7ull)), "7");
    // Equal values are equal, however they are written.
    EXPECT_EQ(*json::parse("1.50").value, json::Value(1.5));
    EXPECT_EQ(json::parse("1e3").value->asInteger(), 1000);
}

// ---------------------------------------------------------------- the handler

class RequestHandlerTest : public ::testing::Test {
protected:
    // The order matters: the data folder and the backend must exist before the session is built on
    // them, and the host and the handler are built last, on a session that has already read the
    // keyboard.
    void SetUp() override {
        fs::create_directories(data());
        backend = keyboard.backend();
        ConnectionOptions o;
        o.ackTimeout = 100ms;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(
            *backend, clock, queue, SessionFiles{data() / "keymap.bin", data() / "MacroDefine.bin"}, o);
        session->load();
        // Read as a window reads at start.
        ASSERT_TRUE(session->connect());
        ASSERT_TRUE(queue.drainUntil([&] { return session->readDone(); }));
        // A finished read does not mean that the keyboard has nothing left to deliver. Waiting for
        // the remaining events here keeps them from turning up in the middle of a test.
        ASSERT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
        host = std::make_unique<test::LoadedSessionHost>(*session, *backend, clock);
        host->onWorker = true;
        handler = std::make_unique<RequestHandler>(*host);
    }
    // For requests that are answered before handleLine returns. The count catches a request
    // answered twice as well as one not answered at all. A request that waits for the keyboard
    // must not go through here: it would count no answer, and its callback would later refer to
    // locals that are gone.
    json::Value send(const std::string& line) {
        json::Value response;
        int answers = 0;
        handler->handleLine(line, [&](const json::Value& r) { response = r, ++answers; });
        EXPECT_EQ(answers, 1) << line;
        return response;
    }
    fs::path data() const { return tmp.path() / "data"; }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string keymapBytes() const {
        std::ifstream in(data() / "keymap.bin", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Members are built in this order and destroyed in reverse, so the handler goes first, then
    // the host, the session, the queue, the backend, the keyboard and the clock, with the folder
    // last. Each is built on some of those above it, so moving one up could leave a reference to
    // something already gone.
    test::TempDir tmp;
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend;
    MessageQueue queue;
    std::unique_ptr<Session> session;
    std::unique_ptr<test::LoadedSessionHost> host;
    std::unique_ptr<RequestHandler> handler;
};

// Good and bad requests: each gets one answer with its id, the bad ones a
// code and one line, and none of the bad ones changes the state or the file.
TEST_F(RequestHandlerTest, EveryRequestGetsOneAnswerAndBadOnesChangeNothing) {
    struct Row {
        std::string line;
        std::string code;  // empty: ok
        // The id expected back; null where the line holds no usable one. A field that is missing
        // reads as null too, so those rows do not tell a null id from an absent one.
        json::Value id;
    };
    // bad-request is for a line or field of the wrong form, refused for a well-formed request that
    // cannot be carried out. Row 26 puts two good settings before a bad one, so the checks after
    // the loop fail if a set is carried out in part. The last row is exactly kMaxRequestLine
    // characters and already too long, so an accepted line must be shorter than that.
    const std::vector<Row> rows = {
        {R"({"v":1,"id":7,"op":"profile.list"})", "", 7},
        {R"({"v":1,"id":"abc","op":"profile.list","colour":"blue"})", "", "abc"},  // unknown fields ignored
        {R"({"v":1,"id":8,"op":"frobnicate"})", "unknown-op", 8},
        {R"({"v":1,"id":9,"op":"profile.frobnicate"})", "unknown-op", 9},
        {R"({"v":2,"id":10,"op":"profile.list"})", "unsupported-version", 10},
        {R"({"v":"1","id":11,"op":"profile.list"})", "unsupported-version", 11},
        {R"({"id":12,"op":"profile.list"})", "unsupported-version", 12},
        {R"({"v":1,"id":13})", "bad-request", 13},
        {R"({"v":1,"id":14,"op":7})", "bad-request", 14},
        {R"({"v":1,"id":15,"op":"set","settings":"brightness=3"})", "bad-request", 15},
        {R"({"v":1,"id":16,"op":"set","settings":[3]})", "bad-request", 16},
        {R"({"v":1,"id":17,"op":"set","settings":["brightness=3"],"apply":"yes"})", "bad-request", 17},
        {R"({"v":1,"id":18,"op":"read","file":"relative/keymap.bin"})", "bad-request", 18},
        {R"({"v":1,"id":27,"op":"read","discardPending":"yes"})", "bad-request", 27},
        {R"({"v":1,"id":28,"op":"auto.status"})", "", 28},
        {R"({"v":1,"id":29,"op":"auto.frobnicate"})", "unknown-op", 29},
        {R"({"v":1,"id":30,"op":"auto.add","match":"app:steam","profile":"NoSuchProfile"})", "refused", 30},
        {R"({"v":1,"id":31,"op":"auto.add","match":"app:steam"})", "bad-request", 31},
        {R"({"v":1,"id":32,"op":"auto.remove","position":0})", "bad-request", 32},
        {R"({"v":1,"id":33,"op":"auto.remove","position":"1"})", "bad-request", 33},
        {R"({"v":1,"id":34,"op":"auto.pause","seconds":60})", "refused",
         34},                                                     // no window: nothing follows focus
        {R"({"v":1,"id":35,"op":"auto.focus"})", "refused", 35},  // no window: no watcher to ask
        {R"({"v":1,"id":36,"op":"profile.key"})", "", 36},        // what it is: nothing changes
        {R"({"v":1,"id":37,"op":"profile.key","key":12})", "bad-request", 37},
        {R"({"v":1,"id":38,"op":"profile.key","key":"F12","direction":"up"})", "bad-request", 38},
        {R"({"v":1,"id":39,"op":"profile.key","key":"NoSuchKey"})", "refused", 39},
        {R"({"v":1,"id":40,"op":"profile.key","key":"Fn"})", "refused", 40},  // Fn keeps its own work
        {R"({"v":1,"id":19,"op":"profile.export","name":"x","file":"out.bin"})", "bad-request", 19},
        {R"({"v":1,"id":20,"op":"set","settings":["brightness=999"]})", "refused", 20},
        {R"({"v":1,"id":21,"op":"set","settings":["nonsense=1"]})", "refused", 21},
        {R"({"v":1,"id":26,"op":"set","settings":["brightness=3","effect=wave","nonsense=1"]})", "refused",
         26},
        {R"({"v":1,"id":22,"op":"map","key":"NoSuchKey","action":"off"})", "refused", 22},
        {R"({"v":1,"id":23,"op":"macro.show","name":"none"})", "refused", 23},
        {R"({"v":1,"id":24,"op":"macro.new","name":""})", "refused", 24},
        {R"({"v":1,"id":25,"op":"apply","file":"/nonexistent/x.bin"})", "refused", 25},
        {R"({"v":1,"id":[1],"op":"nothing"})", "unknown-op", nullptr},  // an id that is no number or string
        {R"({"v":1,"op":"profile.list")", "bad-request", nullptr},
        {R"([1,2,3])", "bad-request", nullptr},
        {"not json at all", "bad-request", nullptr},
        {"", "bad-request", nullptr},
        {std::string(kMaxRequestLine, ' '), "too-long", nullptr},
    };
    // Taken once for the whole table. The good rows only ask for information, so any difference
    // after the loop comes from a row that should have changed nothing.
    const std::string before = keymapBytes();
    const auto working = std::make_unique<WorkingState>(session->state());
    for (const Row& row : rows) {
        // Cut to 80 characters because the last row is kMaxRequestLine long and would bury the
        // failure message.
        SCOPED_TRACE(row.line.substr(0, 80));
        const json::Value r = send(row.line);
        EXPECT_EQ(r["id"], row.id);
        if (row.code.empty()) {
            EXPECT_EQ(r["ok"], json::Value(true)) << json::write(r);
            continue;
        }
        EXPECT_EQ(r["ok"], json::Value(false));
        EXPECT_EQ(r["code"], json::Value(row.code)) << json::write(r);
        ASSERT_TRUE(r["error"].isString());
        EXPECT_FALSE(r["error"].asString().empty());
        EXPECT_EQ(r["error"].asString().find('\n'), std::string::npos);
    }
    EXPECT_EQ(keymapBytes(), before);
    EXPECT_TRUE(session->state().workingImage == working->workingImage);
    EXPECT_TRUE(session->state().workingTable == working->workingTable);
}

// The id comes back as the characters that were sent, of any size and form:
// a client with 64-bit or decimal ids finds its answer.
TEST_F(RequestHandlerTest, IdsComeBackExactlyAsTheyWereSent) {
    for (const std::string id : {"12345678901234567890123456789", "9007199254740993", "18446744073709551615",
                                 "-9223372036854775808", "0.1", "1.50", "7e2", "\"x\""}) {
        SCOPED_TRACE(id);
        // Each id goes out with a request that succeeds, one with an unknown op and one with a
        // wrong version, so the id has to survive on the error paths too.
        for (const std::string& line :
             {R"({"v":1,"id":)" + id + R"(,"op":"profile.list"})", R"({"v":1,"id":)" + id + R"(,"op":"nothing"})",
              R"({"v":9,"id":)" + id + R"(,"op":"profile.list"})"}) {
            const std::string answer = json::write(send(line));
            // The written text is compared because 1.50 and 1.5 are equal as values. Searching
            // backwards from position 0 can match only at the start, so this also requires the id
            // to be the first member of the answer.
            EXPECT_EQ(answer.rfind("{\"id\":" + id + ",", 0), 0u) << answer;
        }
    }
}

// What a script expects of the small things: macro.set keeps what it is not
// given (as korvexctl does); a rename of the active profile is heard with
// the list as it is now; no field change is told for a switch refused.
TEST_F(RequestHandlerTest, MacroSetKeepsWhatItIsNotGivenAndARenameIsHeardWithTheNewList) {
    ASSERT_EQ(send(R"({"v":1,"id":1,"op":"macro.new","name":"Hello"})")["ok"], json::Value(true));
    const json::Value set =
        send(R"({"v":1,"id":2,"op":"macro.set","name":"Hello","events":"A dn, 20 ms, A up"})");
    ASSERT_EQ(set["ok"], json::Value(true)) << json::write(set);
    // Only the loops are given, so the events and bytes must equal those of the answer before. The
    // three lines shown afterwards are the three steps sent at first: A down, the 20 ms wait and A
    // up.
    json::Value r = send(R"({"v":1,"id":3,"op":"macro.set","name":"Hello","loops":4})");
    EXPECT_EQ(r["ok"], json::Value(true)) << json::write(r);
    EXPECT_EQ(r["events"], set["events"]) << json::write(r);
    EXPECT_EQ(r["bytes"], set["bytes"]) << json::write(r);
    r = send(R"({"v":1,"id":4,"op":"macro.show","name":"Hello"})");
    EXPECT_EQ(r["loops"], json::Value(4)) << json::write(r);
    EXPECT_EQ(r["lines"].asArray().size(), 3u) << json::write(r);
    // With neither events nor loops there is nothing to set, which is an error and not a silent
    // success.
    EXPECT_EQ(send(R"({"v":1,"id":5,"op":"macro.set","name":"Hello"})")["code"], json::Value("bad-request"));

    StatusFeed feed(*session);
    std::vector<json::Value> heard;
    feed.subscribe([&](const json::Value& e) { heard.push_back(e); });
    ASSERT_TRUE(session->saveProfile("Old"));
    ASSERT_TRUE(session->saveProfile("Other"));
    ASSERT_TRUE(session->switchProfile("Old").ok());
    // The switch starts an action that may report events of its own. It has to end before the list
    // is cleared, or those events could be taken for the rename's.
    session->waitForAction();
    heard.clear();
    ASSERT_EQ(send(R"({"v":1,"id":6,"op":"profile.rename","name":"Old","to":"New"})")["ok"],
              json::Value(true));
    // Without this flag the loop would pass when no profile event came at all. The queue is not
    // drained after the request, so the event must have been told by the time the answer is back.
    bool told = false;
    for (const json::Value& e : heard) {
        if (e["event"] != json::Value("profile")) continue;
        told = true;
        EXPECT_EQ(e["profile"], json::Value("New"));
        EXPECT_EQ(e["profiles"], json::Value(json::Array{"New", "Other"})) << json::write(e);
    }
    EXPECT_TRUE(told);
}

// read into the data folder's keymap.bin takes the keyboard's state; edits
// not applied yet stop it, named, unless the request says to drop them.
TEST_F(RequestHandlerTest, ReadIntoTheDataFolderKeepsPendingEditsUnlessToldToDropThem) {
    const int held = keyboard.memory().effectBrightness();
    // Always differs from what the keyboard holds, so there is a pending edit whatever the
    // starting value: 5 becomes 6, anything else becomes 5.
    const int edited = held == 5 ? 6 : 5;
    ASSERT_TRUE(session->setBrightness(edited));
    const std::string saved = keymapBytes();
    // Written through the JSON writer so that the path arrives quoted and with any special
    // characters escaped.
    const std::string file = json::write(json::Value((data() / "keymap.bin").string()));

    json::Value r = send(R"({"v":1,"id":1,"op":"read","file":)" + file + "}");
    EXPECT_EQ(r["code"], json::Value("refused")) << json::write(r);
    EXPECT_NE(r["error"].asString().find("1 setting (brightness)"), std::string::npos) << json::write(r);
    // Told how to drop them in the request's own terms, not only in korvexctl's.
    EXPECT_NE(r["error"].asString().find("discardPending in a request"), std::string::npos) << json::write(r);
    EXPECT_EQ(session->state().workingImage.effectBrightness(), edited);
    EXPECT_TRUE(keymapBytes() == saved);

    // An explicit false must act like a missing field. Only true drops the edits.
    r = send(R"({"v":1,"id":2,"op":"read","discardPending":false,"file":)" + file + "}");
    EXPECT_EQ(r["code"], json::Value("refused")) << json::write(r);

    r = send(R"({"v":1,"id":3,"op":"read","discardPending":true,"file":)" + file + "}");
    EXPECT_EQ(r["ok"], json::Value(true)) << json::write(r);
    // The brightness is back at the value the keyboard held before the edit, so the edit was
    // really dropped and not just marked as saved.
    EXPECT_EQ(session->state().workingImage.effectBrightness(), held);
    EXPECT_FALSE(session->pendingChanges().any());
}

// A request that starts an Apply is answered once the action has ended, not
// before; further requests see the session busy meanwhile.
TEST_F(RequestHandlerTest, AnApplyIsAnsweredWhenItHasEnded) {
    json::Value response;
    // Called directly and not through send(), which expects the answer before handleLine returns.
    // The Apply can finish only while the queue is drained below, so the checks in between see it
    // still under way.
    handler->handleLine(R"({"v":1,"id":3,"op":"set","settings":["brightness=7"],"apply":true})",
                        [&](const json::Value& r) { response = r; });
    EXPECT_TRUE(response.isNull()) << "no answer while the Apply is out";
    EXPECT_TRUE(session->busy());
    ASSERT_TRUE(queue.drainUntil([&] { return !response.isNull(); }));
    EXPECT_EQ(response["id"], json::Value(3));
    EXPECT_EQ(response["ok"], json::Value(true)) << json::write(response);
    EXPECT_EQ(response["sent"], json::Value(true));
    EXPECT_FALSE(session->busy());
    EXPECT_EQ(keyboard.memory().effectBrightness(), 7);
}

// profile.next / profile.prev switch as the tray does and answer once the
// keyboard holds the profile; profile.active says which one that is.
TEST_F(RequestHandlerTest, ProfileStepsAreAppliedAndTheActiveOneIsSaid) {
    fs::create_directories(data() / "Configure");
    // The two profiles differ in brightness, so the keyboard's memory later tells which one really
    // arrived. Saving does not make a profile active: the working copy ends up like Two, yet the
    // first step still goes to One.
    for (const auto& [name, brightness] :
         std::vector<std::pair<std::string, int>>{{"One", 11}, {"Two", 22}}) {
        ASSERT_TRUE(session->setBrightness(brightness));
        ASSERT_TRUE(session->saveProfile(name));
    }
    // Drains the queue until the answer comes, so it serves requests that wait for the keyboard as
    // well as those answered at once.
    auto call = [&](const std::string& line) {
        json::Value response;
        handler->handleLine(line, [&](const json::Value& r) { response = r; });
        EXPECT_TRUE(queue.drainUntil([&] { return !response.isNull(); })) << line;
        return response;
    };
    struct Row {
        std::string line;
        std::string name;  // the active profile afterwards
        int brightness;    // what the keyboard holds afterwards
    };
    // The rows build on each other, each step starting from the profile the one before left
    // active: One, Two, One, Two. The checks after the loop need Two to be active at the end.
    const std::vector<Row> rows = {
        {R"({"v":1,"id":1,"op":"profile.next"})", "One", 11},  // none active: the first
        {R"({"v":1,"id":2,"op":"profile.next"})", "Two", 22},
        {R"({"v":1,"id":3,"op":"profile.next","extra":[1]})", "One", 11},  // wraps
        {R"({"v":1,"id":4,"op":"profile.prev"})", "Two", 22},              // wraps back
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const json::Value r = call(row.line);
        EXPECT_EQ(r["ok"], json::Value(true)) << json::write(r);
        EXPECT_EQ(r["name"], json::Value(row.name));
        EXPECT_EQ(r["sent"], json::Value(true));
        EXPECT_EQ(keyboard.memory().effectBrightness(), row.brightness);
        // Sent without an id, which a request may leave out and still be answered.
        const json::Value a = call(R"({"v":1,"op":"profile.active"})");
        EXPECT_EQ(a["name"], json::Value(row.name));
        EXPECT_EQ(a["edited"], json::Value(false));
    }
    // Changes the working copy without applying it. The label then shows the edit, while the
    // profile list goes on naming the plain profile.
    ASSERT_TRUE(session->setSpeed(2));
    const json::Value edited = call(R"({"v":1,"op":"profile.active"})");
    EXPECT_EQ(edited["label"], json::Value("Two (edited)"));
    EXPECT_EQ(call(R"({"v":1,"op":"profile.list"})")["active"], json::Value("Two"));

    // One profile left: refused with the reason, nothing loaded or sent.
    ASSERT_TRUE(session->deleteProfile("One"));
    const json::Value only = call(R"({"v":1,"id":9,"op":"profile.prev"})");
    EXPECT_EQ(only["code"], json::Value("refused"));
    EXPECT_NE(only["error"].asString().find("only profile"), std::string::npos);
    // A step from Two could only land on Two again, and loading it would overwrite the unsaved
    // speed. The speed still being 2 shows that nothing was loaded.
    EXPECT_EQ(session->state().workingImage.effectSpeed(), 2);
}

// ---------------------------------------------------------------- the runtime folder

class RuntimeFolder : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so the old value is copied before setenv,
    // which may invalidate the pointer getenv returned, and TearDown puts it back for the tests
    // that follow.
    void SetUp() override {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        if (old) m_old = old;
        ::setenv("XDG_RUNTIME_DIR", tmp.path().c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form does not throw when the folder is missing. If the path is a symbolic
        // link, only the link is removed.
        fs::remove_all(folder(), ec);
        if (m_old)
            ::setenv("XDG_RUNTIME_DIR", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    fs::path folder() const { return tmp.path() / "korvex"; }
    test::TempDir tmp;

private:
    // Empty when the variable was not set at all, which is not the same as set to an empty string:
    // TearDown then unsets it.
    std::optional<std::string> m_old;
};

// The same path is put into one bad state after another, and the error is cleared before each call
// so that an old message cannot satisfy a later check.
TEST_F(RuntimeFolder, IsMadePrivateAndAnyOtherIsRefusedWithTheReason) {
    std::string error;
    ASSERT_EQ(controlFolder(error), folder()) << error;
    struct stat st {};
    // lstat looks at the entry itself and does not follow a link, and the mask 0777 drops the file
    // type bits so that only the permissions are compared.
    ASSERT_EQ(::lstat(folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ::chmod(folder().c_str(), 0755);
    error.clear();
    // An empty path is how controlFolder reports a refusal. A folder that already exists with a
    // wider mode is refused, not tightened and used.
    EXPECT_TRUE(controlFolder(error).empty());
    EXPECT_NE(error.find("its mode is 0755, not 0700"), std::string::npos) << error;

    fs::remove(folder());
    // The link's target is given mode 0700 and belongs to the same user, so the link itself is the
    // only thing left to object to.
    fs::create_directory(tmp.path() / "elsewhere");
    ::chmod((tmp.path() / "elsewhere").c_str(), 0700);
    fs::create_directory_symlink(tmp.path() / "elsewhere", folder());
    error.clear();
    EXPECT_TRUE(controlFolder(error).empty());
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;

    // Removes the link and not the folder it points to, so that a real folder can take its place.
    fs::remove(folder());
    fs::create_directory(folder());
    ::chmod(folder().c_str(), 0700);
    // Handing a folder to another user needs root, so this part comes last: the checks above have
    // already run when an ordinary user skips it.
    if (::getuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make";
    // The mode was set to 0700 just before, so the owner is the only thing wrong. The number
    // matters only in not being 0, the user this part runs as.
    ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
    error.clear();
    EXPECT_TRUE(controlFolder(error).empty());
    EXPECT_NE(error.find("belongs to user 65534"), std::string::npos) << error;
    EXPECT_NE(error.find("XDG_RUNTIME_DIR"), std::string::npos) << error;
}

}  // namespace
}  // namespace korvex
