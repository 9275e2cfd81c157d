// The sway focus watcher against a real sway: headless (no outputs, pixman
// renderer, no input devices), as an unprivileged user with its own runtime
// folder (sway refuses to run as root). Clients with chosen app ids are
// started and focused with swaymsg.

#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/focus/SwayFocusWatcher.h"
#include "platform/linux/focus/WlrFocusWatcher.h"
#include "support/FocusPump.h"

namespace korvex {
namespace {

using test::pumpUntil;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

class HeadlessSway {
public:
    HeadlessSway() {
        char folder[] = "/tmp/rt-focus-sway-XXXXXX";
        if (!::mkdtemp(folder)) return;
        m_runtime = folder;
        std::ofstream(m_runtime / "config") << "xwayland disable\n";
        ::chmod((m_runtime / "config").c_str(), 0644);
        const bool root = ::geteuid() == 0;
        const passwd* nobody = ::getpwnam("nobody");
        if (root && nobody) {
            // The runtime folder belongs to the user sway runs as, mode 0700.
            if (::chown(m_runtime.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return;
        }
        ::chmod(m_runtime.c_str(), 0700);
        m_pid = ::fork();
        if (m_pid == 0) {
            // sway and the clients it starts work in their own folder: the test's
            // own may lie in a checkout the unprivileged user cannot enter.
            if (::chdir(m_runtime.c_str()) != 0) ::_exit(127);
            ::clearenv();
            ::setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
            ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
            ::setenv("HOME", m_runtime.c_str(), 1);
            ::setenv("WLR_BACKENDS", "headless", 1);
            ::setenv("WLR_RENDERER", "pixman", 1);
            ::setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
            const std::string log = (m_runtime / "log").string();
            std::freopen("/dev/null", "r", stdin);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            const std::string config = (m_runtime / "config").string();
            if (root)
                ::execlp("setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "sway",
                         "-c", config.c_str(), static_cast<char*>(nullptr));
            else
                ::execlp("sway", "sway", "-c", config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // sway names its socket after its uid and pid.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (m_socket.empty() && std::chrono::steady_clock::now() < end) {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(m_runtime, ec))
                if (e.path().filename().string().rfind("sway-ipc.", 0) == 0) m_socket = e.path().string();
            if (m_socket.empty()) std::this_thread::sleep_for(20ms);
        }
    }
    ~HeadlessSway() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        std::error_code ec;
        if (!m_runtime.empty()) fs::remove_all(m_runtime, ec);
    }
    const std::string& socket() const { return m_socket; }
    pid_t pid() const { return m_pid; }
    // The Wayland socket sway listens on, as a path.
    std::string wayland() const {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_runtime, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("wayland-", 0) == 0 && e.path().extension() != ".lock") return e.path().string();
        }
        return {};
    }
    // swaymsg as it would be typed; true when sway said yes.
    bool msg(const std::string& command) const {
        return std::system(("swaymsg -q -s '" + m_socket + "' '" + command + "'").c_str()) == 0;
    }

private:
    fs::path m_runtime;
    pid_t m_pid = -1;
    std::string m_socket;
};

// Starts `w` on `sway`, opens two clients with chosen app ids and moves the
// focus between them; `seen` collects what `w` reports, alpha in front at the end.
void followTwoClients(HeadlessSway& sway, FocusWatcher& w, std::vector<FocusEvent>& seen) {
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem();
    // An empty workspace is in front at first.
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); })) << w.problem();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].empty());
    EXPECT_EQ(seen[0].backend, w.backend());

    // The clients' shell is the user's; `sleep` keeps them open whatever that is.
    ASSERT_TRUE(sway.msg("exec foot --app-id=alpha sleep 60"));
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.back().appId == "alpha"; }));
    ASSERT_TRUE(sway.msg("exec foot --app-id=beta sleep 60"));
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.back().appId == "beta"; }));
    for (const char* id : {"alpha", "beta", "alpha"}) {
        ASSERT_TRUE(sway.msg(std::string("[app_id=") + id + "] focus"));
        ASSERT_TRUE(pumpUntil(w, [&] { return seen.back().appId == id; })) << id;
    }
}

TEST(SwayFocus, FollowsFocusBetweenClientsOfAHeadlessSway) {
    if (!onPath("sway") || !onPath("swaymsg") || !onPath("foot"))
        GTEST_SKIP() << "sway, swaymsg or foot missing";
    HeadlessSway sway;
    ASSERT_FALSE(sway.socket().empty()) << "sway did not start";

    SwayFocusWatcher w(sway.socket());
    std::vector<FocusEvent> seen;
    followTwoClients(sway, w, seen);
    if (HasFatalFailure()) return;
    EXPECT_EQ(seen.back().backend, "sway");
    EXPECT_GT(seen.back().pid, 0);
    // Asking for the window already in front changes nothing.
    const std::size_t before = seen.size();
    ASSERT_TRUE(sway.msg("[app_id=alpha] focus"));
    EXPECT_FALSE(pumpUntil(
        w, [&] { return seen.size() > before && seen.back().appId != "alpha"; }, 300ms));

    // sway ends (before it can answer swaymsg): the watcher says so.
    (void)sway.msg("exit");
    EXPECT_FALSE(pumpUntil(w, [] { return false; }));
    EXPECT_NE(w.problem().english().find("sway"), std::string::npos);
}

// A sway that does not answer (stopped, as a hung one would be): start()
// sends its requests and returns at once, and the answers are taken when sway
// goes on; one that stays silent past the answer limit is given up on, with
// a message. The limits are far from the test's pace either way, so only a
// watcher that waited inside start() or readable() could fail the first half.
TEST(SwayFocus, NeitherStartNorReadableWaitsForAStoppedSway) {
    if (!onPath("sway") || !onPath("swaymsg")) GTEST_SKIP() << "sway or swaymsg missing";
    HeadlessSway sway;
    ASSERT_FALSE(sway.socket().empty()) << "sway did not start";
    ASSERT_TRUE(sway.msg("nop"));  // it answers before it is stopped
    ASSERT_EQ(::kill(sway.pid(), SIGSTOP), 0);
    {
        SwayFocusWatcher w(sway.socket(), 60s);
        std::vector<FocusEvent> seen;
        w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
        ASSERT_TRUE(w.start()) << w.problem().english();
        EXPECT_TRUE(w.starting());
        EXPECT_NE(w.problem().english().find("Asking sway"), std::string::npos) << w.problem().english();
        EXPECT_FALSE(pumpUntil(
            w, [&] { return !seen.empty(); }, 200ms));
        EXPECT_TRUE(w.starting());
        ::kill(sway.pid(), SIGCONT);
        ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); })) << w.problem();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].empty());  // an empty workspace
        EXPECT_TRUE(w.problem().empty()) << w.problem();
    }
    ASSERT_EQ(::kill(sway.pid(), SIGSTOP), 0);
    SwayFocusWatcher w(sway.socket(), 100ms);
    bool reported = false;
    w.setListener([&](const FocusEvent&) { reported = true; });
    ASSERT_TRUE(w.start()) << w.problem();
    EXPECT_FALSE(pumpUntil(w, [] { return false; }));  // ends when the watcher gives up
    ::kill(sway.pid(), SIGCONT);
    EXPECT_FALSE(reported);
    EXPECT_NE(w.problem().english().find("sway did not answer within 100 ms"), std::string::npos)
        << w.problem();
}

// The same desktop through wlroots' foreign-toplevel protocol, as any wlroots
// compositor offers it: app ids and focus moves, no pid, and a closed window's
// successor reported without an empty desktop in between.
TEST(WlrFocus, FollowsFocusThroughTheForeignToplevelProtocolOfAHeadlessSway) {
    if (!onPath("sway") || !onPath("swaymsg") || !onPath("foot"))
        GTEST_SKIP() << "sway, swaymsg or foot missing";
    HeadlessSway sway;
    ASSERT_FALSE(sway.socket().empty()) << "sway did not start";
    const std::string display = sway.wayland();
    ASSERT_FALSE(display.empty());

    WlrFocusWatcher w(display);
    std::vector<FocusEvent> seen;
    followTwoClients(sway, w, seen);
    if (HasFatalFailure()) return;
    EXPECT_EQ(seen.back().backend, "wlr");
    EXPECT_EQ(seen.back().pid, 0);
    const std::size_t before = seen.size();
    ASSERT_TRUE(sway.msg("[app_id=alpha] kill"));
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.back().appId == "beta"; }));
    for (std::size_t i = before; i < seen.size(); ++i) EXPECT_FALSE(seen[i].empty()) << i;

    (void)sway.msg("exit");
    EXPECT_FALSE(pumpUntil(w, [] { return false; }));
    EXPECT_NE(w.problem().english().find("Wayland compositor"), std::string::npos) << w.problem().english();
}

// A display nobody listens on: a clear refusal, nothing reported.
TEST(WlrFocus, ADisplayThatIsNotThereIsSaidSo) {
    WlrFocusWatcher w("/nonexistent/wayland-9");
    bool reported = false;
    w.setListener([&](const FocusEvent&) { reported = true; });
    EXPECT_FALSE(w.start());
    EXPECT_EQ(w.fd(), -1);
    EXPECT_FALSE(reported);
    EXPECT_NE(w.problem().english().find("/nonexistent/wayland-9"), std::string::npos)
        << w.problem().english();
}

}  // namespace
}  // namespace korvex
