#pragma once
// A request host over a session that is already loaded (and read, when the
// test read it), as a window holds it: requests run on it with no load and no
// read of their own. An action runs at once, or, with `onWorker`, on the
// session's worker thread with its end heard as a notice, as the window does.

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "platform/Clock.h"
#include "platform/HidBackend.h"
#include "session/RequestHandler.h"
#include "session/Session.h"

namespace korvex::test {

class LoadedSessionHost : public RequestHost {
public:
    LoadedSessionHost(Session& s, HidBackend& b, Clock& c) : m_session(s), m_backend(b), m_clock(c) {
        m_session.subscribeNotices([this](const Notice& n) {
            if (const auto* f = std::get_if<notice::ActionFinished>(&n); f && m_done)
                std::exchange(m_done, nullptr)(f->result);
        });
    }
    Session& session() override { return m_session; }
    HidBackend& backend() override { return m_backend; }
    Clock& clock() override { return m_clock; }
    std::string programVersion() const override { return "test"; }
    std::string loadState() override { return {}; }
    KeyboardReady readKeyboard() override { return {}; }
    void makeDataFolder() override {}
    void runAction(ActionKind kind, std::function<void(const ActionResult&)> done) override {
        if (!onWorker) {
            done(kind == ActionKind::Apply ? m_session.applyAction() : m_session.factoryReset());
            return;
        }
        m_done = std::move(done);
        const ActionResult started =
            kind == ActionKind::Apply ? m_session.startApply() : m_session.startFactoryReset();
        if (!started.ok() && m_done) std::exchange(m_done, nullptr)(started);
    }

    // Whether actions run on the session's worker thread, their end coming
    // as a notice (as in the window), or at once (as in korvexctl).
    bool onWorker = false;

private:
    Session& m_session;
    HidBackend& m_backend;
    Clock& m_clock;
    std::function<void(const ActionResult&)> m_done;
};

}  // namespace korvex::test
