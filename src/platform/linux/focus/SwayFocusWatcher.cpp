#include "platform/linux/focus/SwayFocusWatcher.h"

#include <errno.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/linux/focus/FocusSupport.h"
#include "platform/Json.h"

namespace korvex {

namespace {

constexpr std::string_view kMagic = "i3-ipc";
// 6 bytes of magic, 4 of length and 4 of type, so length sits at offset 6 and type at 10.
constexpr std::size_t kHeader = 14;  // magic, length, type (native byte order)
constexpr std::uint32_t kSubscribe = 2;
constexpr std::uint32_t kGetTree = 4;
constexpr std::uint32_t kWindowEvent = 0x80000003;
// A tree of many windows is large; anything past this is not sway talking.
constexpr std::uint32_t kMaxMessage = 16u << 20;
// The tree nests two levels per split; sway allows deep splits.
constexpr std::size_t kMaxTreeDepth = 512;

// `length` counts the payload alone: subscribing with ["window"] sends length 10 and type 2, 24
// bytes in all.
std::string header(std::uint32_t length, std::uint32_t type) {
    std::string h(kMagic);
    h.append(reinterpret_cast<const char*>(&length), 4);
    h.append(reinterpret_cast<const char*>(&type), 4);
    return h;
}

std::string stringOf(const json::Value& v) {
    return v.isString() ? v.asString() : std::string();
}

// The focused node of the tree: a window, or an empty workspace.
const json::Value* focusedNode(const json::Value& node) {
    // Depth first, with tiled children before floating ones. The pointer leads into the caller's
    // tree, which must outlive it. The recursion goes no deeper than the parser's depth limit
    // allowed.
    if (node["focused"] == json::Value(true)) return &node;
    for (const char* list : {"nodes", "floating_nodes"}) {
        if (!node[list].isArray()) continue;
        for (const auto& child : node[list].asArray())
            if (const json::Value* f = focusedNode(child)) return f;
    }
    return nullptr;
}

}  // namespace

SwayFocusWatcher::SwayFocusWatcher(std::string socket, std::chrono::milliseconds answerLimit)
    : m_socket(std::move(socket)), m_limit(answerLimit) {}

SwayFocusWatcher::~SwayFocusWatcher() {
    for (int fd : {m_timer, m_fd, m_epoll})
        if (fd >= 0) ::close(fd);
}

FocusEvent SwayFocusWatcher::eventOf(const json::Value& container) {
    FocusEvent e;
    const std::string type = stringOf(container["type"]);
    // Returning the empty event is how an empty workspace is reported.
    if (type != "con" && type != "floating_con") return e;  // a workspace: nothing in front
    e.appId = stringOf(container["app_id"]);
    e.title = stringOf(container["name"]);
    e.wmClass = stringOf(container["window_properties"]["class"]);
    e.wmInstance = stringOf(container["window_properties"]["instance"]);
    if (auto pid = container["pid"].asInteger(1, 0x7fffffff); pid && container["pid"].isNumber())
        e.pid = int(*pid);
    e.executable = executableOf(e.pid);
    return e;
}

bool SwayFocusWatcher::start() {
    if (m_socket.empty()) {
        const char* env = std::getenv("SWAYSOCK");
        m_socket = env ? env : "";
    }
    if (m_socket.empty()) {
        setProblem(KORVEX_TEXT("Focus", "SWAYSOCK is not set: this does not look like a sway session."));
        return false;
    }
    std::string error;
    m_fd = connectLocal(m_socket, error, true);
    if (m_fd < 0) {
        setProblem(KORVEX_TEXT("Focus", "Cannot reach sway: %1.").arg(error));
        return false;
    }
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    m_timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_epoll < 0 || m_timer < 0)
        return lost(KORVEX_TEXT("Focus", "cannot watch it: %1").arg(std::strerror(errno)));
    for (int fd : {m_fd, m_timer}) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = fd;
        ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &ev);
    }
    // Both requests at once (a new connection's buffer takes them whole);
    // sway answers in order, the tree first, and sends events only after.
    const std::string subscribe = R"(["window"])";
    if (!writeAll(m_fd, header(0, kGetTree) + header(std::uint32_t(subscribe.size()), kSubscribe) + subscribe))
        return lost(KORVEX_TEXT("Focus", "sway did not take the requests"));
    m_awaiting = 2;
    // Not watching until sway has taken the subscription.
    setProblem(KORVEX_TEXT("Focus", "Asking sway for the window in front."));
    itimerspec t{};
    t.it_value.tv_sec = time_t(m_limit.count() / 1000);
    t.it_value.tv_nsec = long(m_limit.count() % 1000) * 1000000L;
    ::timerfd_settime(m_timer, 0, &t, nullptr);
    return true;
}

bool SwayFocusWatcher::lost(Text why) {
    setProblem(KORVEX_TEXT("Focus", "Lost the connection to sway: %1.").arg(std::move(why)));
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_awaiting = 0;
    return false;
}

bool SwayFocusWatcher::take(std::uint32_t type, const std::string& payload) {
    if (m_awaiting == 2) {
        if (type != kGetTree) return lost(KORVEX_TEXT("Focus", "sway did not send its window tree"));
        json::ParseResult tree = json::parse(payload, kMaxTreeDepth);
        const json::Value* focused = tree.value ? focusedNode(*tree.value) : nullptr;
        m_awaiting = 1;
        report(focused ? eventOf(*focused) : FocusEvent{});
        return true;
    }
    if (m_awaiting == 1) {
        if (type != kSubscribe) return lost(KORVEX_TEXT("Focus", "sway did not take the subscription"));
        json::ParseResult ok = json::parse(payload);
        if (!ok.value || (*ok.value)["success"] != json::Value(true))
            return lost(KORVEX_TEXT("Focus", "sway refused the subscription"));
        m_awaiting = 0;
        setProblem({});
        const itimerspec off{};
        ::timerfd_settime(m_timer, 0, &off, nullptr);
        return true;
    }
    if (type != kWindowEvent) return true;
    json::ParseResult p = json::parse(payload, kMaxTreeDepth);
    if (!p.value) return true;
    const std::string change = stringOf((*p.value)["change"]);
    const json::Value& con = (*p.value)["container"];
    // A title counts only for the window in front; focus always does.
    if (change == "focus" || (change == "title" && con["focused"] == json::Value(true))) report(eventOf(con));
    return true;
}

bool SwayFocusWatcher::readable() {
    if (m_fd < 0) return false;
    if (auto gone = readAvailable(m_fd, m_buffer, kHeader + kMaxMessage))
        return lost(*gone == "closed" ? KORVEX_TEXT("Focus", "sway closed it") : Text(*gone));
    while (m_buffer.size() >= kHeader) {
        if (m_buffer.compare(0, kMagic.size(), kMagic) != 0)
            return lost(KORVEX_TEXT("Focus", "sway sent something that is not IPC"));
        std::uint32_t length = 0, type = 0;
        std::memcpy(&length, m_buffer.data() + 6, 4);
        std::memcpy(&type, m_buffer.data() + 10, 4);
        if (length > kMaxMessage) return lost(KORVEX_TEXT("Focus", "sway sent a message too large"));
        if (m_buffer.size() < kHeader + length) break;
        const std::string payload = m_buffer.substr(kHeader, length);
        m_buffer.erase(0, kHeader + length);
        if (!take(type, payload)) return false;
    }
    std::uint64_t expired = 0;
    if (::read(m_timer, &expired, sizeof expired) == ssize_t(sizeof expired) && m_awaiting != 0)
        return lost(
            KORVEX_TEXT("Focus", "sway did not answer within %1 ms").arg(std::to_string(m_limit.count())));
    return true;
}

}  // namespace korvex
