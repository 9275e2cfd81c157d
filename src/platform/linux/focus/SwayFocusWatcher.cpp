#include "platform/linux/focus/SwayFocusWatcher.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/linux/focus/FocusSupport.h"
#include "platform/Json.h"

namespace korvex {

namespace {

constexpr std::string_view kMagic = "i3-ipc";
constexpr std::size_t kHeader = 14;  // magic, length, type (native byte order)
constexpr std::uint32_t kSubscribe = 2;
constexpr std::uint32_t kGetTree = 4;
constexpr std::uint32_t kWindowEvent = 0x80000003;
// A tree of many windows is large; anything past this is not sway talking.
constexpr std::uint32_t kMaxMessage = 16u << 20;
// The tree nests two levels per split; sway allows deep splits.
constexpr std::size_t kMaxTreeDepth = 512;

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
    if (node["focused"] == json::Value(true)) return &node;
    for (const char* list : {"nodes", "floating_nodes"}) {
        if (!node[list].isArray()) continue;
        for (const auto& child : node[list].asArray())
            if (const json::Value* f = focusedNode(child)) return f;
    }
    return nullptr;
}

}  // namespace

SwayFocusWatcher::SwayFocusWatcher(std::string socket) : m_socket(std::move(socket)) {}

SwayFocusWatcher::~SwayFocusWatcher() {
    if (m_fd >= 0) ::close(m_fd);
}

FocusEvent SwayFocusWatcher::eventOf(const json::Value& container) {
    FocusEvent e;
    const std::string type = stringOf(container["type"]);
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
        setProblem("SWAYSOCK is not set: this does not look like a sway session.");
        return false;
    }
    std::string error;
    m_fd = connectLocal(m_socket, error);
    if (m_fd < 0) {
        setProblem("Cannot reach sway: " + error + ".");
        return false;
    }
    std::string reply;
    if (!request(kGetTree, {}, reply)) return lost("sway did not send its window tree");
    json::ParseResult tree = json::parse(reply, kMaxTreeDepth);
    if (!request(kSubscribe, R"(["window"])", reply)) return lost("sway did not take the subscription");
    json::ParseResult ok = json::parse(reply);
    if (!ok.value || (*ok.value)["success"] != json::Value(true))
        return lost("sway refused the subscription");
    // Events from here on are read as they come.
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    const json::Value* focused = tree.value ? focusedNode(*tree.value) : nullptr;
    report(focused ? eventOf(*focused) : FocusEvent{});
    return true;
}

bool SwayFocusWatcher::request(std::uint32_t type, const std::string& payload, std::string& reply) {
    if (!writeAll(m_fd, header(std::uint32_t(payload.size()), type) + payload)) return false;
    std::string h;
    if (!readExactly(m_fd, kHeader, h, std::chrono::seconds(2)) || h.compare(0, kMagic.size(), kMagic) != 0)
        return false;
    std::uint32_t length = 0, replyType = 0;
    std::memcpy(&length, h.data() + 6, 4);
    std::memcpy(&replyType, h.data() + 10, 4);
    if (length > kMaxMessage || replyType != type) return false;
    return readExactly(m_fd, length, reply, std::chrono::seconds(2));
}

bool SwayFocusWatcher::lost(const std::string& why) {
    setProblem("Lost the connection to sway: " + why + ".");
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    return false;
}

bool SwayFocusWatcher::readable() {
    if (m_fd < 0) return false;
    if (auto gone = readAvailable(m_fd, m_buffer, kHeader + kMaxMessage))
        return lost(*gone == "closed" ? "sway closed it" : *gone);
    while (m_buffer.size() >= kHeader) {
        if (m_buffer.compare(0, kMagic.size(), kMagic) != 0)
            return lost("sway sent something that is not IPC");
        std::uint32_t length = 0, type = 0;
        std::memcpy(&length, m_buffer.data() + 6, 4);
        std::memcpy(&type, m_buffer.data() + 10, 4);
        if (length > kMaxMessage) return lost("sway sent a message too large");
        if (m_buffer.size() < kHeader + length) break;
        const std::string payload = m_buffer.substr(kHeader, length);
        m_buffer.erase(0, kHeader + length);
        if (type != kWindowEvent) continue;
        json::ParseResult p = json::parse(payload, kMaxTreeDepth);
        if (!p.value) continue;
        const std::string change = stringOf((*p.value)["change"]);
        const json::Value& con = (*p.value)["container"];
        // A title counts only for the window in front; focus always does.
        if (change == "focus" || (change == "title" && con["focused"] == json::Value(true)))
            report(eventOf(con));
    }
    return true;
}

}  // namespace korvex
