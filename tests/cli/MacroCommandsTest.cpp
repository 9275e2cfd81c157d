/*
 * Runs the macro subcommands of korvexctl against a simulated keyboard and a temporary data
 * directory, then checks three things: the text they print, the macro library file and the key map
 * state file. Commands in a test build on one another through the files on disk, so a test reads
 * those files again after a command to see its effect. The last test sends the same commands
 * through a request handler to a live session, and checks the session's memory as well as the
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/Korvexctl.h"
#include "cli/MacroCommands.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/KeyRecordTable.h"
#include "keys/MacroLinks.h"
#include "keys/StateFile.h"
#include "macros/MacroLibrary.h"
#include "session/MessageQueue.h"
#include "session/RequestHandler.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/LoadedSessionHost.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;

// A file that cannot be opened reads as empty, so comparing two snapshots tells something only
// once a command has created the file. The tests here run a successful command before taking one.
Bytes readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// GoogleTest builds a new fixture object for each test, so no macros or key bindings carry over
// from one test to another.
class KorvexctlMacro : public ::testing::Test {
protected:
    void SetUp() override {
        // env keeps a pointer to the fixture's clock, so clock is declared before env and outlives
        // it.
        env.clock = &clock;
        env.exeDir = dir / "bin";
        env.ackTimeout = 200ms;
    }

    struct Run {
        int status;
        std::string out, err;
    };
    Run run(std::vector<std::string> args) {
        // The global options and the word macro go in front of the caller's words: {"list"}
        // becomes --simulate=<dir>/keyboard.bin --data-dir <dir>/data macro list.
        args.insert(args.begin(), {"--simulate=" + (dir / "keyboard.bin").string(), "--data-dir",
                                   data().string(), "macro"});
        std::ostringstream out, err;
        const int s = runKorvexctl(args, out, err, env);
        return {s, out.str(), err.str()};
    }
    // Runs and expects success; the output.
    std::string ok(std::vector<std::string> args) {
        // The joined words label a failure. The checks are EXPECT, so a failed command is reported
        // and the test still goes on with whatever output there was.
        std::string line;
        for (const auto& a : args) line += a + " ";
        const Run r = run(args);
        EXPECT_EQ(r.status, kExitOk) << line << r.err;
        EXPECT_EQ(r.err, "") << line;
        return r.out;
    }
    // SetUp does not create this directory; the window test, which builds its own session, has to
    // do so before loading.
    fs::path data() const { return dir / "data"; }
    // Parses the library from disk on each call, so the result is a snapshot that later commands
    // do not change.
    MacroLibrary macros() {
        MacroLibrary lib;
        lib.assignBytes(readAll(data() / "MacroDefine.bin"));
        return lib;
    }
    // Also a snapshot: call it again after a command that may move slots. It checks with EXPECT
    // because GoogleTest's ASSERT macros work only in functions returning void.
    std::unique_ptr<WorkingState> keymap() {
        auto st = std::make_unique<WorkingState>();
        EXPECT_TRUE(readStateFile(data() / "keymap.bin", &st->workingImage, st->workingTable).ok);
        return st;
    }
    // Binds key k to macro slot `slot` in keymap.bin, as the key editor does.
    void bindKey(std::size_t k, int slot) {
        // Reads, changes and writes back the whole state, so bindings made earlier survive. A
        // failed ASSERT leaves only this function, not the calling test.
        auto st = keymap();
        AssignmentRequest r;
        r.kind = AssignmentKind::Macro;
        r.macroSlot = slot;
        ASSERT_TRUE(buildKeyMapEntry(*st, k, r, nullptr).applied());
        ASSERT_TRUE(writeStateFile(data() / "keymap.bin", st->workingImage, st->workingTable).ok);
    }
    // Gives the macro slot that key k plays, or nullopt if its entry is of another type. The image
    // is indexed by the key's position from KeyLayout and the table by k itself; for a macro key
    // both must describe the same entry.
    std::optional<int> keySlot(const WorkingState& st, std::size_t k) {
        const KeyMapEntry e = st.workingImage.keyMapEntry(KeyLayout[k].position);
        if (e.type != +EntryType::Macro) return std::nullopt;
        EXPECT_EQ(st.workingTable[k].dataEntry(), e) << "record and entry of key " << k << " disagree";
        return e.code;
    }

    // Members are initialised in declaration order, so tmp must stay above dir, which is bound to
    // its path.
    test::TempDir tmp;
    const fs::path& dir = tmp.path();
    ManualClock clock;
    CliEnvironment env;
};

// Windows virtual-key codes. Display events hold these as they are, while device events hold what
// deviceCode makes of them.
constexpr Byte VK_LCTRL = 162, VK_C = 67;

TEST_F(KorvexctlMacro, SetWritesTheEventsAsTheEventListShowsThemAndShowGivesThemBack) {
    ok({"new", "Beta"});
    // A click counts as two events, a press and a release, and the 20 ms delay is not an event.
    // Four key events plus two for the click make 6, at 2 bytes each 12.
    const std::string said = ok({"set", "Beta", "LCtrl dn, 20 ms, C dn, C up, LCtrl up, Left click",
                                 "--loops", "3", "--record-delay", "on"});
    EXPECT_EQ(said, "Set macro 'Beta': 6 events, 12 of 190 bytes\n");
    const auto lib = std::make_unique<MacroLibrary>(macros());
    const MacroRecord& r = lib->record(0);
    EXPECT_EQ(r.name(), u"Beta");
    EXPECT_EQ(r.loopCount(), 3);
    EXPECT_TRUE(r.recordDelay());
    // Each pair is a timing byte and a code. The high bit of the first marks a release and the
    // rest is the delay before the event: 0x14 is the typed 20 ms before C goes down, and 0x81 is
    // a release with delay 1, the value used where none was typed. The mouse button code 240 is
    // the same in both lists.
    const Bytes display = {0x01, VK_LCTRL, 0x14, VK_C, 0x81, VK_C, 0x81, VK_LCTRL, 0x01, 240, 0x81, 240};
    const Bytes device = {0x01, deviceCode(VK_LCTRL),
                          0x14, deviceCode(VK_C),
                          0x81, deviceCode(VK_C),
                          0x81, deviceCode(VK_LCTRL),
                          0x01, 240,
                          0x81, 240};
    EXPECT_EQ(Bytes(r.displayEvents().begin(), r.displayEvents().begin() + 12), display);
    EXPECT_EQ(Bytes(r.deviceEvents().begin(), r.deviceEvents().begin() + 12), device);
    EXPECT_EQ(r.displayEvents()[12], 0);

    EXPECT_EQ(ok({"show", "Beta"}),
              "# Beta: slot 0, 3 loops, record delay on, 12 of 190 bytes\n"
              "LCtrl  dn\n20 ms\nC  dn\nC  up\nLCtrl  up\nMsLB dn\nMsLB up\n");
    EXPECT_EQ(ok({"list"}), "0\tBeta\t6 events, 12 bytes, 3 loops, record delay on\n");
    // The slot in keymap.bin's image holds it for the next Apply.
    const auto st = keymap();
    // Byte 1 of a slot holds the loop count and the event pairs start at byte 2, so byte 3 is the
    // code of the first event. Later tests use byte 3 to tell which macro a slot holds.
    EXPECT_EQ(st->workingImage.macroSlot(0)[1], 3);
    EXPECT_EQ(st->workingImage.macroSlot(0)[2], 0x01);
    EXPECT_EQ(st->workingImage.macroSlot(0)[3], deviceCode(VK_LCTRL));
}

TEST_F(KorvexctlMacro, ShowFedToSetGivesTheSameRecordByteForByte) {
    // The lists are set on the same macro in turn, each replacing the one before. The last is
    // empty, which is a valid macro with no events.
    const std::vector<std::string> events = {
        "LCtrl dn, 20 ms, C dn, C up, LCtrl up, Left click",
        // the comma key, keys that share a name with a keypad key, every delay form
        ", dn, 0 ms, , up, Enter dn, Enter (vk 108) dn, 126 ms, - (vk 109) up, 127 ms, . dn, 60000 ms, / up",
        "Right click\nMiddle click\n2 ms\nMsRB dn\nSpace dn\n1 ms\nSpace up",
        "",
    };
    ok({"new", "M"});
    for (const std::string& e : events) {
        SCOPED_TRACE(e);
        ok({"set", "M", e, "--loops", "7", "--record-delay", "off"});
        const Bytes library = readAll(data() / "MacroDefine.bin");
        const Bytes state = readAll(data() / "keymap.bin");
        const std::string shown = ok({"show", "M"});
        // No options are given this time, so equal bytes also show that the loop count is kept: 7
        // differs from the 1 loop a new macro starts with. The header line that show prints must
        // be accepted as input too.
        ok({"set", "M", shown});
        EXPECT_EQ(readAll(data() / "MacroDefine.bin"), library);
        EXPECT_EQ(readAll(data() / "keymap.bin"), state);
        EXPECT_EQ(ok({"show", "M"}), shown);
    }
}

TEST_F(KorvexctlMacro, RefusedCommandsSayWhyOnOneLineAndWriteNothing) {
    ok({"new", "Beta"});
    ok({"new", "Gamma"});
    ok({"set", "Beta", "A dn, A up", "--loops", "2"});
    std::string full;  // 95 events of 2 bytes: exactly 190
    // Each event ends in a comma, so a case below can append another event directly. This string
    // itself is accepted with its trailing comma.
    for (int i = 0; i < 95; ++i) full += i % 2 ? "A up," : "A dn,";
    // Exactly 190 bytes must be accepted, which places the limit between this and the 192 bytes
    // refused below.
    ok({"set", "Gamma", full});
    // One character over the longest name allowed.
    const std::string name255(255, 'n');
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each case pairs the words after macro with a fragment its message must contain. The bytes C2
    // 85 are UTF-8 for U+0085, a control character outside ASCII. One more event on the full list
    // gives 192 bytes; with 300 ms before it the total is 194, as a delay that long takes 2 bytes
    // more.
    const Case cases[] = {
        {{}, "macro takes one of"},
        {{"bogus"}, "macro takes one of"},
        {{"list", "extra"}, "takes no arguments"},
        {{"show"}, "takes one NAME"},
        {{"show", "Nope"}, "no macro named 'Nope'"},
        {{"new"}, "takes one NAME"},
        {{"new", ""}, "needs a name"},
        {{"new", "  "}, "needs a name"},
        {{"new", "Beta"}, "already a macro named 'Beta'"},
        {{"new", name255}, "at most 254 characters"},
        {{"delete", "Nope"}, "no macro named"},
        {{"rename", "Beta"}, "takes OLD and NEW"},
        {{"rename", "Beta", "Gamma"}, "already a macro named 'Gamma'"},
        {{"rename", "Beta", ""}, "needs a name"},
        {{"new", "two\nlines"}, "A macro name cannot contain control characters."},
        {{"new", "esc\x1b[2J"}, "A macro name cannot contain control characters."},
        {{"new", "next\xC2\x85line"}, "A macro name cannot contain control characters."},
        {{"rename", "Beta", "tab\there"}, "A macro name cannot contain control characters."},
        {{"rename", "Nope", "X"}, "no macro named"},
        {{"set", "Beta"}, "takes NAME and EVENTS"},
        {{"set", "Nope", "A dn"}, "no macro named"},
        {{"set", "Beta", "A dn, 20 ms"}, "followed by no event"},
        {{"set", "Beta", "20 ms, A dn"}, "first event"},
        {{"set", "Beta", "A dn, 5 ms, 6 ms, A up"}, "two delays in a row"},
        {{"set", "Beta", "A dn, 60001 ms, A up"}, "0..60000"},
        {{"set", "Beta", "A dn, x ms, A up"}, "whole number"},
        {{"set", "Beta", "Foo dn"}, "unknown key 'Foo'"},
        {{"set", "Beta", "A down"}, "must end in dn or up"},
        {{"set", "Beta", "dn"}, "names no key"},
        {{"set", "Beta", "Top click"}, "unknown mouse button"},
        {{"set", "Beta", "(vk 124) dn"}, "cannot play"},
        {{"set", "Beta", "A (vk 66) dn"}, "does not have the virtual-key code 66"},
        {{"set", "Beta", full + "B dn"}, "192 bytes, 2 bytes over the 190-byte limit"},
        {{"set", "Beta", full + "300 ms, B dn"}, "194 bytes, 4 bytes over"},
        {{"set", "Beta", "A dn", "--loops", "0"}, "--loops must be 1..999"},
        {{"set", "Beta", "A dn", "--loops", "1000"}, "--loops must be 1..999"},
        {{"set", "Beta", "A dn", "--loops", "x"}, "--loops must be 1..999"},
        {{"set", "Beta", "A dn", "--loops"}, "--loops needs a number"},
        {{"set", "Beta", "A dn", "--record-delay", "yes"}, "--record-delay takes on or off"},
    };
    // Taken once, after the setup commands. Every case is compared with the same bytes, so a write
    // by any of them shows up.
    const Bytes library = readAll(data() / "MacroDefine.bin");
    const Bytes state = readAll(data() / "keymap.bin");
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Run r = run(c.args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(r.err.rfind("korvexctl: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(readAll(data() / "MacroDefine.bin"), library);
        EXPECT_EQ(readAll(data() / "keymap.bin"), state);
    }
}

// A library from an older version, whose names no rule checked, still lists
// one row per macro.
TEST_F(KorvexctlMacro, ListKeepsEachMacroOnItsRowWhateverItsName) {
    ok({"new", "Beta"});
    auto lib = std::make_unique<MacroLibrary>(macros());
    // Sets the name on the record directly, since the new command refuses control characters.
    // Printed raw, the newline would start a second row and the tab a false column; list shows
    // each control character as a question mark.
    lib->record(0).setName(u"two\n0\tforged\x1b[2J");
    const std::vector<Byte> bytes = lib->toBytes();
    test::writeAll(data() / "MacroDefine.bin", Bytes(bytes.begin(), bytes.end()));
    EXPECT_EQ(ok({"list"}), "0\ttwo?0?forged?[2J\t0 events, 0 bytes, 1 loop, record delay off\n");
}

TEST_F(KorvexctlMacro, AThirtyThirdMacroIsRefused) {
    // Counting from 100 keeps the numbers at three digits, so the names sort in the order they are
    // made and each new macro takes the next slot.
    for (int i = 0; i < 32; ++i) ok({"new", "M" + std::to_string(100 + i)});
    const Bytes library = readAll(data() / "MacroDefine.bin");
    const Run r = run({"new", "Extra"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("already 32 macros"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(data() / "MacroDefine.bin"), library);
    EXPECT_EQ(macros().leadingUsedCount(), 32u);
}

// Slots are kept in name order and a key stores a slot number, so any command that shifts slots
// must renumber the keys bound to them.
TEST_F(KorvexctlMacro, KeysFollowTheirMacroThroughNewRenameAndDelete) {
    ok({"new", "Beta"});
    ok({"new", "Gamma"});
    ok({"set", "Beta", "B dn, B up"});
    ok({"set", "Gamma", "G dn, G up"});
    bindKey(1, 0);  // Beta
    bindKey(2, 1);  // Gamma

    // Alpha sorts in first: Beta and Gamma move up a slot, their keys with them.
    EXPECT_EQ(ok({"new", "Alpha"}), "Made macro 'Alpha' (slot 0)\n");
    auto st = keymap();
    EXPECT_EQ(keySlot(*st, 1), 1);
    EXPECT_EQ(keySlot(*st, 2), 2);
    EXPECT_EQ(st->workingImage.macroSlot(1)[3], deviceCode('B'));  // the slots followed too
    EXPECT_EQ(st->workingImage.macroSlot(2)[3], deviceCode('G'));

    // Gamma renamed to "aardvark" sorts first (case ignored).
    EXPECT_EQ(ok({"rename", "Gamma", "aardvark"}), "Renamed macro 'Gamma' to 'aardvark' (slot 0)\n");
    st = keymap();
    // The order is now aardvark, Alpha, Beta, so Gamma's key goes from slot 2 to 0 and Beta's from
    // 1 to 2. Ordering by character code would have put the lowercase name last.
    EXPECT_EQ(keySlot(*st, 2), 0);
    EXPECT_EQ(keySlot(*st, 1), 2);
    EXPECT_EQ(st->workingImage.macroSlot(0)[3], deviceCode('G'));

    // Deleting Beta sends its key back to its default, and says so.
    EXPECT_EQ(ok({"delete", "Beta"}),
              "Deleted macro 'Beta'\nThis key played a deleted macro and is back to its "
              "default: " +
                  keyNameForMessage(1) + "\n");
    st = keymap();
    EXPECT_EQ(keySlot(*st, 1), std::nullopt);
    EXPECT_EQ(st->workingTable[1].kind, AssignmentKind::Single);
    // Beta held the last slot, so removing it moves no other macro and this key keeps slot 0.
    EXPECT_EQ(keySlot(*st, 2), 0);
    EXPECT_EQ(ok({"list"}),
              "0\taardvark\t2 events, 4 bytes, 1 loop, record delay off\n"
              "1\tAlpha\t0 events, 0 bytes, 1 loop, record delay off\n");
}

TEST_F(KorvexctlMacro, AWindowRunsTheRequestsOnItsOwnSession) {
    VirtualKeyboard keyboard(clock);
    auto backend = keyboard.backend();
    MessageQueue queue;
    // Uses the fixture's data directory, so macros() reads the file this session writes.
    const AppPaths paths{dir / "assets", data()};
    fs::create_directories(data());
    Session session(*backend, clock, queue, SessionFiles{paths.keymapFile(), paths.macroFile()});
    session.load();
    int notices = 0;
    // Counts only notices whose change set includes macros; others add 0.
    session.subscribe([&](ChangeSet what) { notices += (what & change::Macros) != 0; });
    test::LoadedSessionHost host(session, *backend, clock);
    RequestHandler handler(host);
    // Takes the request by value so that it can add the version field. The response is returned as
    // soon as handle comes back, so the handler has to answer before then.
    auto call = [&](json::Value request) {
        json::Value response;
        request.set("v", 1);
        handler.handle(request, [&](const json::Value& r) { response = r; });
        return response;
    };

    // Both commands below write to these streams, so the exact check of out has to come before the
    // second one runs.
    std::ostringstream out, err;
    ASSERT_EQ(runMacroCommand({"new", "Hosted"}, call, out, err), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "Made macro 'Hosted' (slot 0)\n");
    EXPECT_EQ(session.macros().record(0).name(), u"Hosted");
    EXPECT_EQ(notices, 1);  // the window's views hear of it
    EXPECT_EQ(macros().record(0).name(), u"Hosted");
    ASSERT_EQ(runMacroCommand({"set", "Hosted", "A dn"}, call, out, err), kExitOk) << err.str();
    // Read from the session's memory without loading again: the set command must update the live
    // key map image as well as the library.
    EXPECT_EQ(session.state().workingImage.macroSlot(0)[3], deviceCode('A'));
}

}  // namespace
}  // namespace korvex
