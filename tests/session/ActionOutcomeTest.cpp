// One outcome whatever the front-end: Apply on the session's worker thread
// (the window) and Apply on the calling thread (korvexctl) end the same way on
// a keyboard with each kind of fault, and a late acknowledgement is never
// taken for the next write's.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/SimFaults.h"
#include "sim/VirtualKeyboard.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kAckWait = 100ms;

struct Ending {
    OperationStatus status;
    std::string message;
    bool keyboardHoldsIt;
};

// Connects, reads, edits the brightness and applies. `faults` hold from the
// start (a late acknowledgement of the read's own write is then in flight when
// Apply begins); `afterRead` are switched on once the read is in.
Ending applyWith(SessionRole role, const std::string& faults, const std::string& afterRead) {
    test::TempDir tmp;
    ManualClock clock;
    VirtualKeyboard keyboard(clock);
    keyboard.setFaults(*SimFaults::parse(faults));
    auto backend = keyboard.backend();
    MessageQueue queue;
    ConnectionOptions o;
    o.ackTimeout = kAckWait;
    o.arrivalSettle = 0ms;
    Session session(*backend, clock, queue, SessionFiles{tmp / "keymap.bin", tmp / "MacroDefine.bin"}, o,
                    role);
    session.load();
    session.connect();
    EXPECT_TRUE(queue.drainUntil([&] { return session.readDone(); }));
    if (!afterRead.empty()) keyboard.setFaults(*SimFaults::parse(afterRead));
    const int brightness = session.working().effectBrightness() == 30 ? 31 : 30;
    EXPECT_TRUE(session.setBrightness(brightness).ok);
    // Half a wait later: an acknowledgement late by more than a wait lands inside the first step's wait.
    std::this_thread::sleep_for(kAckWait / 2);
    ActionResult r;
    if (role == SessionRole::Resident) {
        bool done = false;
        session.subscribeNotices([&](const Notice& n) {
            if (auto* f = std::get_if<notice::ActionFinished>(&n)) r = f->result, done = true;
        });
        r = session.startApply();
        if (r.ok()) {
            EXPECT_TRUE(queue.drainUntil([&] { return done; }, 30s));
        }
    } else {
        r = session.applyAction();
    }
    return {r.device.status, r.message(), keyboard.memory().effectBrightness() == brightness};
}

TEST(ActionOutcome, TheWindowAndKorvexctlEndTheSameWayOnEveryFault) {
    struct Case {
        const char* faults;
        const char* afterRead;
        OperationStatus expected;
    };
    const Case cases[] = {
        {"", "", OperationStatus::Done},
        {"ack-delay=40", "", OperationStatus::Done},                // in time
        {"ack-delay=130", "", OperationStatus::NoAcknowledgement},  // later than the wait
        {"drop-acks=all", "", OperationStatus::NoAcknowledgement},
        {"garbage-events=20", "", OperationStatus::Done},
        {"", "unplug-after=0", OperationStatus::TransferFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("faults '") + c.faults + "', after the read '" + c.afterRead + "'");
        const Ending window = applyWith(SessionRole::Resident, c.faults, c.afterRead);
        const Ending cli = applyWith(SessionRole::Command, c.faults, c.afterRead);
        EXPECT_EQ(window.status, c.expected) << window.message;
        EXPECT_EQ(cli.status, window.status) << cli.message;
        EXPECT_EQ(cli.message, window.message);
        if (c.expected == OperationStatus::Done) {
            EXPECT_TRUE(window.keyboardHoldsIt && cli.keyboardHoldsIt);
        }
    }
}

// The read's own write is acknowledged late; the Apply that follows must not
// take that acknowledgement for its first write's, nor each later write the
// acknowledgement of the one before.
TEST(ActionOutcome, ALateAcknowledgementIsNeverTakenForTheNextWrite) {
    for (SessionRole role : {SessionRole::Resident, SessionRole::Command}) {
        const Ending e = applyWith(role, "ack-delay=130", "");
        EXPECT_EQ(e.status, OperationStatus::NoAcknowledgement);
    }
}

// An Apply that failed for want of an acknowledgement, tried again at once:
// the acknowledgements still owed to the failed one (its late one, the
// restoring write's) are waited out first, so the retry's first write is not
// confirmed by one of them, nor left looking unanswered when its own
// acknowledgement is taken for theirs. The keyboard here lost one
// acknowledgement, or sent the first step's later than the wait.
TEST(ActionOutcome, AnApplyTriedAgainAtOnceAfterAMissingAcknowledgementGoesThrough) {
    struct Case {
        const char* faults;  // after the read, for the first Apply
        const char* retry;   // for the second
    };
    const Case cases[] = {{"drop-acks=1", ""}, {"ack-delay=130", ""}};
    for (const Case& c : cases) {
        for (SessionRole role : {SessionRole::Resident, SessionRole::Command}) {
            SCOPED_TRACE(std::string(c.faults) + (role == SessionRole::Resident ? ", window" : ", korvexctl"));
            test::TempDir tmp;
            ManualClock clock;
            VirtualKeyboard keyboard(clock);
            auto backend = keyboard.backend();
            MessageQueue queue;
            ConnectionOptions o;
            o.ackTimeout = kAckWait;
            o.arrivalSettle = 0ms;
            Session session(*backend, clock, queue,
                            SessionFiles{tmp / "keymap.bin", tmp / "MacroDefine.bin"}, o, role);
            session.load();
            session.connect();
            ASSERT_TRUE(queue.drainUntil([&] { return session.readDone(); }));
            // The read's own write's acknowledgement is read before the faults begin.
            ASSERT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
            std::optional<ActionResult> finished;
            session.subscribeNotices([&](const Notice& n) {
                if (auto* f = std::get_if<notice::ActionFinished>(&n)) finished = f->result;
            });
            auto apply = [&] {
                if (role == SessionRole::Command) return session.applyAction();
                finished.reset();
                const ActionResult started = session.startApply();
                if (!started.ok()) return started;
                EXPECT_TRUE(queue.drainUntil([&] { return finished.has_value(); }, 30s));
                return finished.value_or(started);
            };
            keyboard.setFaults(*SimFaults::parse(c.faults));
            const int brightness = session.working().effectBrightness() == 30 ? 31 : 30;
            ASSERT_TRUE(session.setBrightness(brightness).ok);
            const ActionResult failed = apply();
            EXPECT_EQ(failed.device.status, OperationStatus::NoAcknowledgement) << failed.message();
            keyboard.setFaults(*SimFaults::parse(c.retry));
            const ActionResult again = apply();
            EXPECT_EQ(again.device.status, OperationStatus::Done) << again.message();
            EXPECT_EQ(int(keyboard.memory().effectBrightness()), brightness);
        }
    }
}

}  // namespace
}  // namespace korvex
