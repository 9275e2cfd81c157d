#include "platform/linux/focus/HyprlandFocusWatcher.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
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
constexpr std::size_t kMaxReply = 256 * 1024;

std::string defaultFolder() {
    const char* sig = std::getenv("HYPRLAND_INSTANCE_SIGNATURE");
    if (!sig || !*sig) return {};
    if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt) {
        const std::string folder = std::string(rt) + "/hypr/" + sig;
        if (std::filesystem::exists(folder + "/.socket2.sock")) return folder;
    }
    return std::string("/tmp/hypr/") + sig;
}

}  // namespace

HyprlandFocusWatcher::HyprlandFocusWatcher(std::string folder) : m_folder(std::move(folder)) {}

HyprlandFocusWatcher::~HyprlandFocusWatcher() {
    if (m_fd >= 0) ::close(m_fd);
}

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
        setProblem("HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.");
        return false;
    }
    std::string error;
    m_fd = connectLocal(m_folder + "/.socket2.sock", error);
    if (m_fd < 0) {
        setProblem("Cannot reach Hyprland's event socket: " + error + ".");
        return false;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    FocusEvent e;
    if (askActiveWindow(e)) report(std::move(e));
    return true;
}

bool HyprlandFocusWatcher::askActiveWindow(FocusEvent& e) {
    if (m_requestsGivenUp) return false;
    std::string error;
    const int fd = connectLocal(m_folder + "/.socket.sock", error);
    if (fd < 0) return false;
    std::string reply;
    // Hyprland answers and closes; read to the end, bounded in size and in
    // time as a whole (an answer trickling in byte by byte gets no longer).
    const auto deadline = std::chrono::steady_clock::now() + kRequestLimit;
    bool whole = false, late = false;
    if (writeAll(fd, "j/activewindow")) {
        std::array<char, 4096> buf;
        while (reply.size() < kMaxReply) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                late = true;
                break;
            }
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, int(left.count()));
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) late = true;
            if (r <= 0) break;
            const ssize_t n = ::recv(fd, buf.data(), buf.size(), MSG_DONTWAIT);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                whole = n == 0;
                break;
            }
            reply.append(buf.data(), std::size_t(n));
        }
    }
    ::close(fd);
    json::ParseResult p = json::parse(reply);
    if (late && !whole && !p.value) {
        m_requestsGivenUp = true;
        setProblem("Hyprland's request socket did not answer within " +
                   std::to_string(kRequestLimit.count()) +
                   " ms: windows are followed without their process, so exe: rules do not match.");
        return false;
    }
    if (!p.value || !p.value->isObject()) return false;
    const json::Value& w = *p.value;
    FocusEvent got;
    if (w["class"].isString()) got.appId = got.wmClass = w["class"].asString();
    if (w["title"].isString()) got.title = w["title"].asString();
    if (auto pid = w["pid"].asInteger(1, 0x7fffffff); pid && w["pid"].isNumber()) got.pid = int(*pid);
    got.executable = executableOf(got.pid);
    e = std::move(got);
    return true;
}

void HyprlandFocusWatcher::take(FocusEvent e) {
    if (!e.empty()) {
        // The pid, when the request socket still describes the same window.
        FocusEvent asked;
        if (askActiveWindow(asked) && asked.wmClass == e.wmClass) {
            e.pid = asked.pid;
            e.executable = asked.executable;
        }
    }
    report(std::move(e));
}

bool HyprlandFocusWatcher::readable() {
    if (m_fd < 0) return false;
    const bool closed = readAvailable(m_fd, m_buffer, 2 * kMaxLine).has_value();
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
    if (last) take(std::move(*last));
    if (closed) {
        setProblem("Hyprland closed its event socket.");
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

}  // namespace korvex
