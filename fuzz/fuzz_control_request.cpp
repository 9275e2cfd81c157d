// Any bytes as a line a client sends to the control socket: the JSON reader
// ends in a value or a one-line error, a value it read is written back as one
// line of UTF-8 that reads back to the same value, and the request handler
// answers every line exactly once with a well-formed response (its id, as the
// characters that were sent, when the request had one; a known code and one
// line when it refuses).
//
// The handler runs on a session whose data folder is a scratch folder and
// which finds no keyboard; path fields are taken out of each request first,
// so no input can name a file outside that folder.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "ScratchFolder.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "session/MessageQueue.h"
#include "session/RequestHandler.h"
#include "session/Session.h"

namespace {

using namespace korvex;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

class NoKeyboard final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};

class ScratchHost final : public RequestHost {
public:
    ScratchHost()
        : m_session(m_backend, m_clock, m_queue,
                    SessionFiles{fuzz::scratchFile("keymap.bin"), fuzz::scratchFile("MacroDefine.bin"),
                                 fuzz::scratchFile("Configure")}) {
        m_session.load();
    }
    Session& session() override { return m_session; }
    HidBackend& backend() override { return m_backend; }
    Clock& clock() override { return m_clock; }
    std::string programVersion() const override { return "fuzz"; }
    std::string loadState() override { return {}; }
    KeyboardReady readKeyboard() override {
        return {false, request_error::NoKeyboard, "No Gaming Keyboard Detected!", {}};
    }
    void makeDataFolder() override {}
    void runAction(ActionKind kind, std::function<void(const ActionResult&)> done) override {
        done(kind == ActionKind::Apply ? m_session.applyAction() : m_session.factoryReset());
    }

private:
    NoKeyboard m_backend;
    ManualClock m_clock;
    MessageQueue m_queue;
    Session m_session;
};

void checkResponse(const json::Value& r, const json::Value& id) {
    static const std::set<std::string_view> codes = {
        request_error::BadRequest,    request_error::Version, request_error::UnknownOp,
        request_error::TooLong,       request_error::Refused, request_error::NoKeyboard,
        request_error::NoAcknowledge,
    };
    check(r.isObject());
    check(r["ok"].isBool());
    check(r["id"] == id);
    // The same characters, not only the same value.
    check(json::write(r["id"]) == json::write(id));
    if (!r["ok"].asBool()) {
        check(r["code"].isString() && codes.count(r["code"].asString()) == 1);
        check(r["error"].isString() && !r["error"].asString().empty());
        check(r["error"].asString().find('\n') == std::string::npos);
    }
    const std::string line = json::write(r);
    check(line.find('\n') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchHost host;
    static RequestHandler handler(host);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    json::ParseResult parsed = json::parse(text);
    if (!parsed.value) {
        check(!parsed.error.empty() && parsed.error.find('\n') == std::string::npos);
    } else {
        const std::string line = json::write(*parsed.value);
        check(line.find('\n') == std::string::npos);
        check(json::isUtf8(line));
        const json::ParseResult again = json::parse(line);
        check(again.value && *again.value == *parsed.value);
    }

    json::Value request = parsed.value ? *parsed.value : json::Value();
    if (request.isObject())
        for (const char* key : {"file", "export"}) request.set(key, nullptr);
    const json::Value& id = request["id"];
    const json::Value expectedId = id.isNumber() || id.isString() ? id : json::Value();
    int answers = 0;
    if (parsed.value) {
        handler.handle(request, [&](const json::Value& r) {
            ++answers;
            checkResponse(r, expectedId);
        });
    } else {
        handler.handleLine(text, [&](const json::Value& r) {
            ++answers;
            checkResponse(r, json::Value());
        });
    }
    check(answers == 1);
    return 0;
}
