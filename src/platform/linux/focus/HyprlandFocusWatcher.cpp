#include "platform/linux/focus/HyprlandFocusWatcher.h"

#include <errno.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/linux/focus/FocusSupport.h"
#include "platform/Json.h"

namespace korvex {

namespace {

// A line longer than this is not Hyprland's; it is dropped whole.
constexpr std::size_t kMaxLine = 64 * 1024;
// Checked before each pass of the read loop, so a reply can end up slightly above it.
constexpr std::size_t kMaxReply = 256 * 1024;

std::string defaultFolder() {
    const char* sig = std::getenv("HYPRLAND_INSTANCE_SIGNATURE");
    if (!sig || !*sig) return {};
    if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt) {
        // The socket itself is tested, so a leftover runtime folder without it falls back to /tmp.
        const std::string folder = std::string(rt) + "/hypr/" + sig;
        if (std::filesystem::exists(folder + "/.socket2.sock")) return folder;
    }
    return std::string("/tmp/hypr/") + sig;
}

}  // namespace

HyprlandFocusWatcher::HyprlandFocusWatcher(std::string folder, std::chrono::milliseconds requestLimit)
    : m_folder(std::move(folder)), m_limit(requestLimit) {}

HyprlandFocusWatcher::~HyprlandFocusWatcher() {
    for (int fd : {m_request, m_timer, m_events, m_epoll})
        if (fd >= 0) ::close(fd);
}

// The split is at the first comma: "term,a,b" gives class "term" and title "a,b". Without a comma
// the whole payload is the class.
FocusEvent HyprlandFocusWatcher::parseActiveWindow(std::string_view payload) {
    FocusEvent e;
    const auto comma = payload.find(',');
    const std::string_view cls = payload.substr(0, comma);
    // A native window's class is its app id, an XWayland one's is WM_CLASS:
    // Hyprland does not say which, so both fields carry it.
    e.appId = std::string(cls);
    e.wmClass = std::string(cls);
    if (comma != std::string_view::npos) e.title = std::string(payload.substr(comma + 1));
    return e;
}

bool HyprlandFocusWatcher::start() {
    if (m_folder.empty()) m_folder = defaultFolder();
    if (m_folder.empty()) {
        setProblem(KORVEX_TEXT(
            "Focus", "HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session."));
        return false;
    }
    std::string error;
    m_events = connectLocal(m_folder + "/.socket2.sock", error, true);
    if (m_events < 0) {
        setProblem(KORVEX_TEXT("Focus", "Cannot reach Hyprland's event socket: %1.").arg(error));
        return false;
    }
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    m_timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_epoll < 0 || m_timer < 0) {
        setProblem(KORVEX_TEXT("Focus", "Cannot watch Hyprland: %1.").arg(std::strerror(errno)));
        return false;
    }
    for (int fd : {m_events, m_timer}) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = fd;
        ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &ev);
    }
    // What is in front now comes with the answer, as readable() reads it.
    if (ask()) {
        m_asking = Asking::Start;
        armTimer(m_asked + m_limit);
    }
    return true;
}

bool HyprlandFocusWatcher::ask() {
    if (m_requestsGivenUp) return false;
    std::string error;
    // Never waits: a request socket whose queue is full refuses at once.
    const int fd = connectLocal(m_folder + "/.socket.sock", error, true);
    if (fd < 0) return false;
    // A new connection's buffer takes the few bytes of the request whole.
    if (!writeAll(fd, "j/activewindow")) {
        ::close(fd);
        return false;
    }
    if (m_request >= 0) {
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_request, nullptr);
        ::close(m_request);
    }
    m_request = fd;
    m_answer.clear();
    m_asked = Clock::now();
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = fd;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &ev);
    return true;
}

void HyprlandFocusWatcher::armTimer(Clock::time_point at) {
    const auto left = std::max(std::chrono::nanoseconds(1), at - Clock::now());
    itimerspec t{};
    t.it_value.tv_sec = time_t(std::chrono::duration_cast<std::chrono::seconds>(left).count());
    t.it_value.tv_nsec = long((left % std::chrono::seconds(1)).count());
    ::timerfd_settime(m_timer, 0, &t, nullptr);
}

void HyprlandFocusWatcher::endRequest() {
    if (m_request >= 0) {
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_request, nullptr);
        ::close(m_request);
        m_request = -1;
    }
    m_answer.clear();
    m_asking = Asking::Nothing;
    const itimerspec off{};
    ::timerfd_settime(m_timer, 0, &off, nullptr);
    std::uint64_t expired;
    (void)!::read(m_timer, &expired, sizeof expired);
}

void HyprlandFocusWatcher::readAnswer() {
    if (m_request < 0) return;
    // Hyprland answers and closes: the answer is whole at the end.
    const std::optional<std::string> end = readAvailable(m_request, m_answer, kMaxReply);
    if (end || m_answer.size() >= kMaxReply) takeAnswer();
}

void HyprlandFocusWatcher::takeAnswer() {
    const Asking asking = m_asking;
    FocusEvent waiting = std::move(m_waiting);
    json::ParseResult p = json::parse(m_answer);
    endRequest();
    std::optional<FocusEvent> asked;
    if (p.value && p.value->isObject()) {
        const json::Value& w = *p.value;
        FocusEvent got;
        if (w["class"].isString()) got.appId = got.wmClass = w["class"].asString();
        if (w["title"].isString()) got.title = w["title"].asString();
        if (auto pid = w["pid"].asInteger(1, 0x7fffffff); pid && w["pid"].isNumber()) got.pid = int(*pid);
        got.executable = executableOf(got.pid);
        asked = std::move(got);
    }
    if (asking == Asking::Start) {
        if (asked) report(std::move(*asked));
        return;
    }
    // The pid, when the request socket still describes the same window.
    if (asked && asked->wmClass == waiting.wmClass) {
        waiting.pid = asked->pid;
        waiting.executable = asked->executable;
    }
    report(std::move(waiting));
}

void HyprlandFocusWatcher::timedOut() {
    const Asking asking = m_asking;
    FocusEvent waiting = std::move(m_waiting);
    // A request sent later for a newer change had less than the limit: only
    // one that had it all tells that the socket is too slow.
    if (Clock::now() - m_asked >= m_limit) {
        m_requestsGivenUp = true;
        setProblem(KORVEX_TEXT("Focus",
                               "Hyprland's request socket did not answer within %1 ms: windows are "
                               "followed without their process, so exe: rules do not match.")
                       .arg(std::to_string(m_limit.count())));
    }
    endRequest();
    if (asking == Asking::Change) report(std::move(waiting));
}

void HyprlandFocusWatcher::change(FocusEvent e) {
    const bool waitedAlready = m_asking != Asking::Nothing;
    // The change asked about before is not in front any more: its answer is
    // not wanted; the newer one's is, asked after it.
    if (e.empty() || !ask()) {
        endRequest();
        m_waiting = {};
        report(std::move(e));
        return;
    }
    m_asking = Asking::Change;
    m_waiting = std::move(e);
    // It goes out at the latest when the first change still waiting would
    // have: a stream of changes does not hold it back.
    if (!waitedAlready) armTimer(m_asked + m_limit);
}

bool HyprlandFocusWatcher::readable() {
    if (m_events < 0) return false;
    // The answer first: it is for a change read before the ones now waiting.
    readAnswer();
    const bool closed = readAvailable(m_events, m_buffer, 2 * kMaxLine).has_value();
    // Only the last focus of a burst counts; earlier ones are gone already.
    std::optional<FocusEvent> last;
    std::size_t start = 0;
    for (std::size_t nl; (nl = m_buffer.find('\n', start)) != std::string::npos; start = nl + 1) {
        const std::string_view line(m_buffer.data() + start, nl - start);
        constexpr std::string_view prefix = "activewindow>>";
        if (line.substr(0, prefix.size()) == prefix) last = parseActiveWindow(line.substr(prefix.size()));
    }
    m_buffer.erase(0, start);
    if (m_buffer.size() > kMaxLine) m_buffer.clear();
    if (last) change(std::move(*last));
    std::uint64_t expired = 0;
    if (::read(m_timer, &expired, sizeof expired) == ssize_t(sizeof expired) && m_asking != Asking::Nothing)
        timedOut();
    if (closed) {
        setProblem(KORVEX_TEXT("Focus", "Hyprland closed its event socket."));
        endRequest();
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, m_events, nullptr);
        ::close(m_events);
        m_events = -1;
        return false;
    }
    return true;
}

}  // namespace korvex
