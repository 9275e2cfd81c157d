/*
 * Times how long two programs take from process start to a mapped window on a private Xvfb server,
 * then counts how often one of them wakes while left idle. runLaunchBench owns the server and a
 * temporary data folder and sends each start through launch, which spawns the process, has XServer
 * wait for the map event, and then either stops the process or hands its pid to the caller. The
 * server must be up before the first launch, because the children's environment carries its
 * display name. The idle part takes two snapshots of per-thread context switches and prints their
 * difference as a rate.
 */
#include "LaunchBench.h"

#include "platform/ThreadStats.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace korvex::bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A child process: started with posix_spawn, its output thrown away.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd = -1) {
    // Both arrays only borrow the strings' characters, so argv and env must outlive the call; the
    // null pointer at the end marks where each array stops.
    std::vector<char*> a, e;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // KORVEX_UI_BENCH_CHILD_ERRORS set: the programs' errors reach this one's, to see why one failed.
    if (!std::getenv("KORVEX_UI_BENCH_CHILD_ERRORS"))
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    (void)keepFd;  // inherited: it is opened without close-on-exec
    pid_t pid = -1;
    // posix_spawnp returns an error number instead of setting errno. A failure becomes -1, which
    // stop ignores and launch turns into an empty result.
    if (posix_spawnp(&pid, a[0], &files, nullptr, a.data(), e.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // 500 polls 20 ms apart give the process about 10 s to end by itself; the waitpid that returns
    // its pid also reaps it.
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// This environment for a program on `display`: the X server, not the offscreen platform.
std::vector<std::string> childEnvironment(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        const std::string name = s.substr(0, s.find('='));
        // The inherited entries are dropped, not just followed by new ones: with two entries of
        // one name, a lookup usually finds the first.
        if (name == "DISPLAY" || name == "QT_QPA_PLATFORM" || name == "WAYLAND_DISPLAY" ||
            name == "QT_SCALE_FACTOR")
            continue;
        env.push_back(s);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
}

class XServer {
public:
    // The connection is closed while the server still runs. After an early failure of start,
    // m_conn is null or m_pid is -1, and that step does nothing.
    ~XServer() {
        if (m_conn) xcb_disconnect(m_conn);
        stop(m_pid);
    }
    // Starts Xvfb on a free display and watches its root window for windows mapped.
    bool start() {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        // Xvfb picks the display itself and writes its number to the inherited write end of the
        // pipe, whose descriptor number is passed as text.
        m_pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                       "-nolisten", "tcp"},
                      childEnvironment(""), fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        const auto deadline = Clock::now() + 10s;
        // The number may arrive in pieces, so only the newline shows that it is complete.
        while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[16];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            // End of file: this process has closed its own copy of the write end, so a server that
            // exits early ends the wait before the deadline.
            if (n <= 0) break;
            number.append(buf, std::size_t(n));
        }
        ::close(fds[0]);
        if (m_pid <= 0 || number.find('\n') == std::string::npos) return false;
        // "7\n" read from the pipe becomes ":7".
        m_display = ":" + number.substr(0, number.find('\n'));
        m_conn = xcb_connect(m_display.c_str(), nullptr);
        if (!m_conn || xcb_connection_has_error(m_conn)) return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        // Set on the root window, this mask reports changes to its direct children, which are the
        // top-level windows.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, root, XCB_CW_EVENT_MASK, &mask);
        // xcb buffers requests; without the flush the server might not know of the mask when the
        // first program maps its window.
        xcb_flush(m_conn);
        return true;
    }
    const std::string& display() const { return m_display; }

    // Drops whatever the server told of earlier programs.
    void drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) std::free(e);
    }
    // Waits until a top-level window is mapped; false when `pid` ended or
    // nothing was mapped in time.
    bool waitMapped(pid_t pid, std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        pollfd p{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        for (;;) {
            // The queue is emptied before each poll, since xcb may already have read events off
            // the socket, and poll would not report those.
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
                // The top bit only marks events sent by another client, so it is masked off.
                // Override-redirect windows, such as menus and tooltips, do not count.
                const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
                std::free(e);
                if (mapped) return true;
            }
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "korvex_ui_bench: %d ended before it mapped a window (status %d)\n",
                             int(pid), status);
                return false;
            }
            if (Clock::now() >= deadline) return false;
            ::poll(&p, 1, 50);
        }
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
    xcb_connection_t* m_conn = nullptr;
};

// Process start to window mapped, in ms; none when the program failed.
std::optional<double> launch(XServer& x, const std::vector<std::string>& argv, pid_t* keep = nullptr) {
    // A map event left from an earlier start would otherwise end this wait at once.
    x.drain();
    const auto env = childEnvironment(x.display());
    const auto t0 = Clock::now();
    const pid_t pid = spawn(argv, env);
    if (pid <= 0) return std::nullopt;
    const bool mapped = x.waitMapped(pid, 30s);
    // Taken before stop, which can itself last seconds.
    const double took = msSince(t0);
    // From here the caller owns the process and has to stop it.
    if (mapped && keep) {
        *keep = pid;
        return took;
    }
    stop(pid);
    if (!mapped) return std::nullopt;
    return took;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // Needs at least one value. For an even count this is the upper middle one: of 10 values, the
    // sixth smallest.
    return v[v.size() / 2];
}

// Context switches of every thread of `pid`, by thread.
std::map<int, long> switchesByThread(pid_t pid) {
    std::map<int, long> out;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    // With an error code, a task folder that cannot be opened gives an empty map instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const int tid = std::atoi(entry.path().filename().c_str());
        if (const long n = contextSwitches(tid, pid); n >= 0) out[tid] = n;
    }
    return out;
}

}  // namespace

bool runLaunchBench(const LaunchOptions& o) {
    XServer x;
    if (!x.start()) {
        std::fprintf(stderr, "korvex_ui_bench: cannot start Xvfb\n");
        return false;
    }
    // A writable array, because mkdtemp replaces the X's in place.
    char dirTemplate[] = "/tmp/korvex-launch-XXXXXX";
    if (!::mkdtemp(dirTemplate)) return false;
    const std::string data = dirTemplate;
    const std::vector<std::string> program{o.program, "--simulate", "--data-dir", data};
    const std::vector<std::string> bare{o.bare};

    // One start of each first: the data folder is made, the files are cached.
    bool ok = launch(x, program).has_value() && launch(x, bare).has_value();
    std::vector<double> measured, bareMs;
    // The two programs take turns, so a slow drift of the machine touches both medians alike.
    for (int i = 0; ok && i < o.starts; ++i) {
        const auto b = launch(x, bare);
        const auto m = launch(x, program);
        ok = b && m;
        if (ok) {
            bareMs.push_back(*b);
            measured.push_back(*m);
        }
    }
    if (!ok) {
        std::fprintf(stderr, "korvex_ui_bench: a program did not map its window on %s\n",
                     x.display().c_str());
        std::filesystem::remove_all(data);
        return false;
    }
    // A ratio of medians, not a median of ratios: 300 ms against 150 ms prints 2.000.
    std::printf("launch_to_window ratio=%.3f measured_ms=%.1f bare_ms=%.1f\n",
                median(measured) / median(bareMs), median(measured), median(bareMs));
    std::fflush(stdout);

    // The program left alone on the virtual keyboard, after its start-up read;
    // then again with automatic profiles on, watching an X server on which
    // focus does not move.
    for (const bool autoOn : {false, true}) {
        if (autoOn) {
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the program starts.
            std::ofstream(data + "/settings.json") << R"({"autoProfiles":{"on":true,"backend":"x11"}})"
                                                   << "\n";
        }
        pid_t pid = -1;
        if (!ok || !launch(x, program, &pid)) {
            ok = false;
            break;
        }
        std::this_thread::sleep_for(3s);
        const auto before = switchesByThread(pid);
        std::this_thread::sleep_for(std::chrono::seconds(o.idleSeconds));
        const auto after = switchesByThread(pid);
        long woke = 0;
        // A thread new since the first snapshot counts from zero, and one that has ended drops
        // out: {10:100, 11:50} then {10:130, 12:5} gives 30 + 5 = 35.
        for (const auto& [tid, n] : after) {
            const auto was = before.find(tid);
            woke += n - (was == before.end() ? 0 : was->second);
        }
        std::printf("%s per_second=%.2f seconds=%d threads=%zu\n",
                    autoOn ? "idle_wakeups_auto_on" : "idle_wakeups", double(woke) / o.idleSeconds,
                    o.idleSeconds, after.size());
        std::fflush(stdout);
        stop(pid);
    }
    std::filesystem::remove_all(data);
    return ok;
}

}  // namespace korvex::bench
