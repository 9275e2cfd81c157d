// The X11 focus watcher on a bare Xvfb where the test plays the window
// manager, and automatic profiles end to end: focus moves between two X11
// windows and the virtual keyboard's memory follows each time.

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/linux/focus/X11FocusWatcher.h"
#include "session/ActiveProfile.h"
#include "session/AutoProfiles.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/FocusPump.h"
#include "support/TempDir.h"
#include "support/Xvfb.h"

namespace korvex {
namespace {

using test::pumpUntil;

using namespace std::chrono_literals;

class X11Focus : public ::testing::Test {
protected:
    void SetUp() override {
        if (server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        wm = std::make_unique<test::XWm>(server.display());
        ASSERT_TRUE(wm->ok());
        watcher = std::make_unique<X11FocusWatcher>(server.display());
        watcher->setListener([this](const FocusEvent& e) { events.push_back(e); });
    }
    bool waitFor(const std::function<bool(const FocusEvent&)>& match) {
        return pumpUntil(*watcher, [&] { return !events.empty() && match(events.back()); });
    }

    test::XvfbServer server;
    std::unique_ptr<test::XWm> wm;
    std::unique_ptr<X11FocusWatcher> watcher;
    std::vector<FocusEvent> events;
};

TEST_F(X11Focus, ReportsTheActiveWindowItsLateClassAndAFocusOfNone) {
    const std::uint32_t steam = wm->window();
    wm->setClass(steam, "steamwebhelper", "Steam");
    wm->setTitle(steam, "Library");
    wm->setPid(steam, std::uint32_t(::getpid()));
    wm->activate(steam);
    ASSERT_TRUE(watcher->start());
    // The window in front at start is reported at once.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].backend, "x11");
    EXPECT_EQ(events[0].wmInstance, "steamwebhelper");
    EXPECT_EQ(events[0].wmClass, "Steam");
    EXPECT_EQ(events[0].title, "Library");
    EXPECT_EQ(events[0].pid, ::getpid());
    EXPECT_EQ(events[0].executable, std::filesystem::read_symlink("/proc/self/exe").string());

    // A new window is activated before it has a class; the class comes later.
    const std::uint32_t late = wm->window();
    wm->activate(late);
    ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.empty(); }));
    wm->setClass(late, "code", "Code");
    ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.wmClass == "Code"; }));
    EXPECT_EQ(events.back().wmInstance, "code");
    wm->setTitle(late, "main.cpp");
    ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.title == "main.cpp"; }));
    EXPECT_EQ(events.back().wmClass, "Code");

    // A window that is not in front changes nothing.
    const std::size_t before = events.size();
    wm->setTitle(steam, "Store");
    wm->setClass(steam, "other", "Other");
    EXPECT_FALSE(pumpUntil(
        *watcher, [&] { return events.size() > before; }, 300ms));

    // Focus of None, then a window that is gone by the time it is asked about.
    wm->activate(0);
    ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.empty() && e.title.empty(); }));
    wm->activate(steam);
    ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.wmClass == "Other"; }));
    const std::uint32_t gone = wm->window();
    wm->destroy(gone);
    wm->activate(gone);
    ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.empty(); }));
    EXPECT_EQ(watcher->problem().english(), "");
}

// Another window is activated while the watcher is still asking about the
// one in front (its title had changed): the activation's notice comes in with
// the answers and sits in xcb's queue, where the descriptor no longer shows
// it. It must be reported now, not at the next focus change (or never).
TEST_F(X11Focus, AChangeThatComesWhileAskingIsNotLeftBehind) {
    const std::uint32_t alpha = wm->window();
    wm->setClass(alpha, "alpha", "XTerm");
    const std::uint32_t beta = wm->window();
    wm->setClass(beta, "beta", "XTerm");
    ASSERT_TRUE(watcher->start());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        wm->activate(alpha);
        ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.wmInstance == "alpha"; }));
        wm->setTitle(alpha, "title " + std::to_string(round));
        pollfd p{watcher->fd(), POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, 5000), 1);
        wm->grab();
        // The watcher takes the title's notice and asks about alpha: it waits for the server.
        std::thread asking([&] { watcher->readable(); });
        std::this_thread::sleep_for(100ms);
        wm->activate(beta);
        wm->ungrab();
        asking.join();
        ASSERT_TRUE(waitFor([](const FocusEvent& e) { return e.wmInstance == "beta"; }))
            << "in front: " << events.back().wmInstance;
    }
}

// The same when the activation comes while the watcher tells its owner of
// the last change (a window, the rules window redrawing, takes its time):
// here the window manager's focus of None first, as Openbox sets it between
// two windows. Nothing is asked about None, so the watcher's flush of its
// own requests (the old window's event mask) is what reads the activation
// into the queue.
TEST_F(X11Focus, AChangeThatComesWhileTheOwnerIsToldIsNotLeftBehind) {
    const std::uint32_t alpha = wm->window();
    wm->setClass(alpha, "alpha", "XTerm");
    const std::uint32_t beta = wm->window();
    wm->setClass(beta, "beta", "XTerm");
    std::uint32_t next = 0;
    watcher->setListener([&](const FocusEvent& e) {
        events.push_back(e);
        if (!next || !e.empty()) return;
        // The window manager moves on before the owner is done with None.
        wm->activate(std::exchange(next, 0));
        wm->grab();
        wm->ungrab();
    });
    ASSERT_TRUE(watcher->start());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::uint32_t from = round % 2 ? alpha : beta;
        const std::uint32_t to = round % 2 ? beta : alpha;
        const std::string toName = round % 2 ? "beta" : "alpha";
        wm->activate(from);
        ASSERT_TRUE(waitFor([&](const FocusEvent& e) { return !e.empty() && e.wmInstance != toName; }));
        next = to;
        wm->activate(0);
        ASSERT_TRUE(waitFor([&](const FocusEvent& e) { return next == 0 && e.wmInstance == toName; }))
            << "in front: " << (events.back().empty() ? "nothing" : events.back().wmInstance);
    }
}

TEST(X11FocusWatcher, SaysWhyWhenThereIsNoServer) {
    X11FocusWatcher nowhere(":999");
    EXPECT_FALSE(nowhere.start());
    EXPECT_NE(nowhere.problem().english().find(":999"), std::string::npos);
    EXPECT_EQ(nowhere.fd(), -1);
}

// Two profiles that differ in their effect; focus moves between two X11
// windows and each time the keyboard's memory ends up holding the profile of
// the window in front.
TEST_F(X11Focus, TheVirtualKeyboardFollowsTheWindowInFront) {
    namespace fs = std::filesystem;
    test::TempDir tmp;
    const fs::path data = tmp.path() / "data";
    fs::create_directories(data / "Configure");
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    auto backend = keyboard.backend();
    MessageQueue queue;
    ConnectionOptions o;
    o.ackTimeout = 100ms;
    o.arrivalSettle = 0ms;
    Session session(*backend, clock, queue, SessionFiles{data / "keymap.bin", data / "MacroDefine.bin"}, o);
    session.start();
    ASSERT_TRUE(queue.drainUntil([&] { return session.readDone(); }));
    ASSERT_TRUE(session.setEffect(kEffects[1].code));
    ASSERT_TRUE(session.saveProfile("Game"));
    ASSERT_TRUE(session.setEffect(kEffects[4].code));
    ASSERT_TRUE(session.saveProfile("Work"));
    ASSERT_TRUE(session.applyAction().ok());
    ASSERT_EQ(keyboard.memory().effectCode(), kEffects[4].code);

    const auto start = std::chrono::steady_clock::now();
    AutoProfiles autoProfiles(
        session, ::getpid(), [start] { return std::chrono::steady_clock::now() - start; },
        [&queue](std::function<void()> task) { queue.post(std::move(task)); });
    std::vector<std::string> said;
    autoProfiles.onSay([&](const Text& l) { said.push_back(l.english()); });
    ASSERT_EQ(autoProfiles.addRule(*parseMatch("class:steam")).english(), "A rule needs a profile.");
    AutoRule game = *parseMatch("class:steam");
    game.profile = "Game";
    AutoRule work = *parseMatch("class:code");
    work.profile = "Work";
    ASSERT_EQ(autoProfiles.addRule(game).english(), "");
    ASSERT_EQ(autoProfiles.addRule(work).english(), "");
    ASSERT_EQ(autoProfiles.setOn(true).english(), "");

    watcher->setListener([&](const FocusEvent& e) { autoProfiles.focus(e); });
    ASSERT_TRUE(watcher->start());
    const std::uint32_t steam = wm->window();
    wm->setClass(steam, "steam", "Steam");
    const std::uint32_t code = wm->window();
    wm->setClass(code, "code", "Code");

    // One loop as the window thread runs it: X events, the switcher's timer, the session's tasks.
    auto runUntil = [&](std::function<bool()> done) {
        return pumpUntil(*watcher, [&] {
            queue.drain();
            if (auto at = autoProfiles.wakeAt(); at && autoProfiles.now() >= *at) autoProfiles.timeReached();
            return done();
        });
    };
    auto holds = [&](Byte effect, const char* profile) {
        return !session.busy() && keyboard.memory().effectCode() == effect &&
               session.activeProfile().name() == profile;
    };
    for (int round = 0; round < 2; ++round) {
        wm->activate(steam);
        ASSERT_TRUE(runUntil([&] { return holds(kEffects[1].code, "Game"); })) << round;
        wm->activate(code);
        ASSERT_TRUE(runUntil([&] { return holds(kEffects[4].code, "Work"); })) << round;
    }
    EXPECT_EQ(autoProfiles.switcher().switchesStarted(), 4);
    EXPECT_TRUE(said.empty());
}

}  // namespace
}  // namespace korvex
