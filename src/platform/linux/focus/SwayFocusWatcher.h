#pragma once
// The window in front on sway (and i3-compatible IPC): one connection to
// $SWAYSOCK, the tree asked once at start for the focused window, then
// `subscribe ["window"]`, after which sway sends an event for each focus and
// title change. Native windows give their app id, XWayland ones their
// WM_CLASS; both give the pid.
//
// The owner's thread; no thread of its own.

#include <cstdint>
#include <string>

#include "platform/focus/FocusWatcher.h"

namespace korvex {

namespace json {
class Value;
}

class SwayFocusWatcher final : public FocusWatcher {
public:
    // `socket`: the IPC socket; empty for $SWAYSOCK.
    explicit SwayFocusWatcher(std::string socket = {});
    ~SwayFocusWatcher() override;
    SwayFocusWatcher(const SwayFocusWatcher&) = delete;
    SwayFocusWatcher& operator=(const SwayFocusWatcher&) = delete;

    std::string_view backend() const override { return "sway"; }
    bool start() override;
    int fd() const override { return m_fd; }
    bool readable() override;

    // A window (container) of sway's JSON as a focus event.
    static FocusEvent eventOf(const json::Value& container);

private:
    bool request(std::uint32_t type, const std::string& payload, std::string& reply);
    bool lost(const std::string& why);

    std::string m_socket;
    int m_fd = -1;
    std::string m_buffer;  // bytes of events not yet whole
};

}  // namespace korvex
