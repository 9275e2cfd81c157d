#pragma once
// A request host over a session that is already loaded (and read, when the
// test read it), as a window holds it: requests run on it with no load and no
// read of their own. An action runs at once, or, with `deferActions`, when the
// test calls `pending` (as the window's worker thread ends it later).

#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/HidBackend.h"
#include "session/RequestHandler.h"
#include "session/Session.h"

namespace korvex::test {

class LoadedSessionHost : public RequestHost {
public:
    LoadedSessionHost(Session& s, HidBackend& b, Clock& c) : m_session(s), m_backend(b), m_clock(c) {}
    Session& session() override { return m_session; }
    HidBackend& backend() override { return m_backend; }
    Clock& clock() override { return m_clock; }
    std::string programVersion() const override { return "test"; }
    std::string loadState() override { return {}; }
    KeyboardReady readKeyboard() override { return {}; }
    void makeDataFolder() override {}
    void runAction(CommandSequence& sequence, std::function<void()> done) override {
        pending = [&sequence, done] {
            sequence.run();
            done();
        };
        if (!deferActions) std::exchange(pending, nullptr)();
    }

    bool deferActions = false;
    std::function<void()> pending;

private:
    Session& m_session;
    HidBackend& m_backend;
    Clock& m_clock;
};

}  // namespace korvex::test
