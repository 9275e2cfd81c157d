// Which focus backend a desktop gets, and the Hyprland and sway watchers
// against stand-ins of their sockets (no compositor needed).

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/focus/FocusBackendChoice.h"
#include "platform/linux/focus/HyprlandFocusWatcher.h"
#include "platform/linux/focus/SwayFocusWatcher.h"
#include "platform/Json.h"
#include "support/FocusPump.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using test::pumpUntil;

using namespace std::chrono_literals;
using Env = std::map<std::string, std::string>;

// Looks variables up in the given map instead of the process environment, so the desktop running
// the tests has no influence. A missing name gives nullopt, which keeps unset apart from set but
// empty.
FocusBackendChoice choose(const Env& env, std::string_view override = {}) {
    return chooseFocusBackend(
        [&](std::string_view name) -> std::optional<std::string> {
            auto it = env.find(std::string(name));
            if (it == env.end()) return std::nullopt;
            return it->second;
        },
        override);
}

TEST(FocusBackendChoice, FollowsTheDesktopAndNeverFallsBackToX11UnderWayland) {
    struct Row {
        Env env;
        std::string override;
        std::string backend;  // empty: none, with a reason
    };
    const std::vector<Row> rows{
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, "", "x11"},
        {{{"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}}, "", "x11"},
        {{{"WAYLAND_DISPLAY", "wayland-1"}, {"SWAYSOCK", "/run/s.sock"}, {"DISPLAY", ":0"}}, "", "sway"},
        {{{"WAYLAND_DISPLAY", "wayland-1"}, {"HYPRLAND_INSTANCE_SIGNATURE", "abc"}, {"DISPLAY", ":0"}},
         "",
         "hyprland"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}, {"DISPLAY", ":0"}},
         "",
         "gnome"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "KDE"}, {"DISPLAY", ":1"}}, "", "kwin"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "river"}, {"DISPLAY", ":1"}}, "", "wlr"},
        // A Wayland session with no Wayland socket to speak of: not X11, but a reason.
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "", ""},
        {{}, "", ""},
        // The settings' choice, then the variable, win over what is detected.
        {{{"DISPLAY", ":0"}, {"KORVEX_FOCUS_BACKEND", "sway"}}, "", "sway"},
        {{{"DISPLAY", ":0"}, {"KORVEX_FOCUS_BACKEND", "sway"}}, "hyprland", "hyprland"},
        {{{"DISPLAY", ":0"}}, "auto", "x11"},
        {{{"DISPLAY", ":0"}}, "windows", ""},
    };
    for (const Row& r : rows) {
        const FocusBackendChoice c = choose(r.env, r.override);
        SCOPED_TRACE(r.backend + " / " + c.problem.english());
        EXPECT_EQ(c.backend, r.backend);
        EXPECT_EQ(c.problem.empty(), !r.backend.empty());
    }
    EXPECT_NE(choose({{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}})
                  .problem.english()
                  .find("not supported yet"),
              std::string::npos);
}

// A listening local socket in a test folder, answered by the test.
class LocalServer {
public:
    explicit LocalServer(const std::string& path) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // The structure starts zeroed and the last byte is never written, so the path stays
        // terminated. It has to fit sun_path, or the socket would get a shortened name.
        std::strncpy(a.sun_path, path.c_str(), sizeof(a.sun_path) - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        // The backlog lets a client connect before accept() is called. The Hyprland test needs
        // this, since it starts the watcher and accepts its connection afterwards on the same
        // thread.
        EXPECT_EQ(::listen(m_fd, 8), 0);
    }
    ~LocalServer() { ::close(m_fd); }
    // Waits up to five seconds and returns -1 if nobody connects. The caller owns the returned
    // descriptor; the destructor closes only the listening one.
    int accept() {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return -1;
        return ::accept(m_fd, nullptr, nullptr);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// MSG_NOSIGNAL turns a closed peer into a failed check instead of a SIGPIPE that would end the
// test program. A failed ASSERT leaves only this helper, not the calling test.
void send(int fd, const std::string& s) {
    ASSERT_EQ(::send(fd, s.data(), s.size(), MSG_NOSIGNAL), ssize_t(s.size()));
}

TEST(HyprlandFocus, ReadsActiveWindowLinesWithCommasInTitlesAndAsksForThePid) {
    test::TempDir tmp;
    const std::string folder = tmp.path().string();
    LocalServer events(folder + "/.socket2.sock");
    LocalServer requests(folder + "/.socket.sock");
    // The request socket answers "j/activewindow" with what the test last put in front.
    std::string front = R"({"class":"firefox","title":"Start","pid":)" + std::to_string(::getpid()) + "}";
    std::mutex m;
    std::atomic<bool> stop{false};
    std::thread answerer([&] {
        while (!stop) {
            pollfd p{requests.fd(), POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(requests.fd(), nullptr, nullptr);
            char buf[64];
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n > 0 && std::string(buf, std::size_t(n)) == "j/activewindow") {
                std::lock_guard lock(m);
                ::send(c, front.data(), front.size(), MSG_NOSIGNAL);
            }
            ::close(c);
        }
    });

    HyprlandFocusWatcher w(folder);
    std::vector<FocusEvent> seen;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem();
    const int c = events.accept();
    ASSERT_GE(c, 0);
    // The window in front at start, with its pid and executable.
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].appId, "firefox");
    EXPECT_EQ(seen[0].pid, ::getpid());
    EXPECT_FALSE(seen[0].executable.empty());

    {
        std::lock_guard lock(m);
        front = R"({"class":"code","title":"a, b, c","pid":4242})";
    }
    // A line in two pieces, other events around it, a title with commas.
    send(c, "workspace>>2\nactivewindow>>co");
    send(c, "de,a, b, c\nactivewindowv2>>55aa\n");
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1].wmClass, "code");
    EXPECT_EQ(seen[1].title, "a, b, c");
    EXPECT_EQ(seen[1].pid, 4242);

    // The request socket describing another window by now: no pid rather than a wrong one.
    send(c, "activewindow>>kitty,~\n");
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 3; }));
    EXPECT_EQ(seen[2].appId, "kitty");
    EXPECT_EQ(seen[2].pid, 0);

    // Nothing in front; then Hyprland goes away.
    send(c, "activewindow>>,\n");
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 4; }));
    EXPECT_TRUE(seen[3].empty());
    ::close(c);
    EXPECT_FALSE(pumpUntil(
        w, [] { return false; }, 2s));
    EXPECT_NE(w.problem().english().find("closed"), std::string::npos);
    stop = true;
    answerer.join();
}

// A request socket that answers one byte at a time, slower than Hyprland
// ever does: it is given up on after its first answer was too slow, said
// once, and never asked again, while the events keep coming in a flood.
TEST(HyprlandFocus, ASlowRequestSocketIsGivenUpOnAndTheEventsGoOn) {
    test::TempDir tmp;
    const std::string folder = tmp.path().string();
    LocalServer events(folder + "/.socket2.sock");
    LocalServer requests(folder + "/.socket.sock");
    std::atomic<int> asked{0};
    std::atomic<bool> stop{false};
    std::thread trickler([&] {
        const std::string answer = R"({"class":"firefox","title":"Start","pid":1})";
        while (!stop) {
            pollfd p{requests.fd(), POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(requests.fd(), nullptr, nullptr);
            ++asked;
            for (std::size_t i = 0; i < answer.size() && !stop; ++i) {
                if (::send(c, &answer[i], 1, MSG_NOSIGNAL) != 1) break;
                std::this_thread::sleep_for(150ms);
            }
            ::close(c);
        }
    });
    HyprlandFocusWatcher w(folder);
    std::vector<FocusEvent> seen;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem();
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
    EXPECT_NE(w.problem().english().find("request socket did not answer"), std::string::npos)
        << w.problem().english();
    EXPECT_TRUE(seen.empty());
    const int c = events.accept();
    ASSERT_GE(c, 0);
    std::string flood;
    for (int i = 0; i < 1000; ++i) flood += "activewindow>>app" + std::to_string(i) + ",title\n";
    send(c, flood);
    ASSERT_TRUE(pumpUntil(w, [&] { return !seen.empty() && seen.back().appId == "app999"; }));
    EXPECT_EQ(seen.back().pid, 0);
    EXPECT_EQ(asked.load(), 1);
    stop = true;
    ::close(c);
    trickler.join();
}

// Hyprland answers a request when it gets to it; the watcher sends it and
// goes on. Here the request socket answers only when the test lets it, after
// start() and readable() have returned (with a limit far above the test's
// pace, so only a watcher that waits inside them could miss the answers).
TEST(HyprlandFocus, NeitherStartNorReadableWaitsForTheRequestSocket) {
    test::TempDir tmp;
    const std::string folder = tmp.path().string();
    LocalServer events(folder + "/.socket2.sock");
    LocalServer requests(folder + "/.socket.sock");
    std::mutex m;
    std::condition_variable cv;
    int released = 0;  // how many answers the test let go
    std::atomic<int> asked{0};
    std::atomic<bool> stop{false};
    std::thread answerer([&] {
        const std::string answers[] = {R"({"class":"firefox","title":"Start","pid":)" +
                                           std::to_string(::getpid()) + "}",
                                       R"({"class":"code","title":"x","pid":4242})"};
        for (int n = 0; n < 2 && !stop; ++n) {
            const int c = requests.accept();
            if (c < 0) continue;
            char buf[64];
            const ssize_t got = ::recv(c, buf, sizeof buf, 0);
            if (got > 0 && std::string(buf, std::size_t(got)) == "j/activewindow") ++asked;
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return released > n || stop; });
            ::send(c, answers[n].data(), answers[n].size(), MSG_NOSIGNAL);
            ::close(c);
        }
    });
    auto release = [&] {
        std::lock_guard lock(m);
        ++released;
        cv.notify_all();
    };

    HyprlandFocusWatcher w(folder, 60s);
    std::vector<FocusEvent> seen;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem();
    const int c = events.accept();
    ASSERT_GE(c, 0);
    // start() came back with the question still open.
    EXPECT_TRUE(w.starting());
    EXPECT_TRUE(seen.empty());
    release();
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].appId, "firefox");
    EXPECT_EQ(seen[0].pid, ::getpid());

    // A change: readable() reads it, asks, and comes back before the answer.
    send(c, "activewindow>>code,x\n");
    ASSERT_TRUE(pumpUntil(w, [&] { return asked.load() == 2; }));
    EXPECT_EQ(seen.size(), 1u);
    release();
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1].appId, "code");
    EXPECT_EQ(seen[1].pid, 4242);
    EXPECT_TRUE(w.problem().empty()) << w.problem();
    stop = true;
    release();
    ::close(c);
    answerer.join();
}

TEST(HyprlandFocus, SaysWhyWithoutASocket) {
    test::TempDir tmp;
    HyprlandFocusWatcher w(tmp.path().string());
    EXPECT_FALSE(w.start());
    EXPECT_NE(w.problem().english().find(".socket2.sock"), std::string::npos);
}

TEST(SwayFocus, TakesAppIdsAndXWaylandClassesFromSwaysJson) {
    // Dereferences the parse result directly, so the texts given to it must be valid JSON.
    auto parse = [](const char* text) { return *json::parse(text).value; };
    FocusEvent native = SwayFocusWatcher::eventOf(
        parse(R"({"type":"con","app_id":"foot","name":"~ $","pid":1,"window_properties":null})"));
    EXPECT_EQ(native.appId, "foot");
    EXPECT_EQ(native.title, "~ $");
    EXPECT_EQ(native.pid, 1);
    // An X11 client has a null app_id, and its class and instance come from window_properties
    // instead. The app id then stays empty and is not filled from the class.
    FocusEvent x = SwayFocusWatcher::eventOf(parse(
        R"({"type":"floating_con","app_id":null,"name":"Steam","pid":"7",
            "window_properties":{"class":"Steam","instance":"steamwebhelper"}})"));
    EXPECT_EQ(x.appId, "");
    EXPECT_EQ(x.wmClass, "Steam");
    EXPECT_EQ(x.wmInstance, "steamwebhelper");
    EXPECT_EQ(x.pid, 0);  // not a number
    // A workspace node has a name but is no window, so its "1" must not turn up as a title.
    EXPECT_TRUE(SwayFocusWatcher::eventOf(parse(R"({"type":"workspace","name":"1"})")).empty());
}

}  // namespace
}  // namespace korvex
