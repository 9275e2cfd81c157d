#pragma once
// The window in front on sway (and i3-compatible IPC): one connection to
// $SWAYSOCK, the tree asked once at start for the focused window, then
// `subscribe ["window"]`, after which sway sends an event for each focus and
// title change. Native windows give their app id, XWayland ones their
// WM_CLASS; both give the pid.
//
// Nothing here waits on sway: start() sends both requests and returns, and
// readable() takes their answers as they come, then the events. A sway that
// has not answered both within the answer limit is given up on, with a
// message (fd() is an epoll set of the connection and that limit's timer).
//
// The owner's thread; no thread of its own.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/focus/FocusWatcher.h"

namespace korvex {

namespace json {
class Value;
}

class SwayFocusWatcher final : public FocusWatcher {
public:
    // How long sway may take to answer the two requests of the start.
    static constexpr std::chrono::milliseconds kAnswerLimit{2000};

    // `socket`: the IPC socket; empty for $SWAYSOCK.
    explicit SwayFocusWatcher(std::string socket = {}, std::chrono::milliseconds answerLimit = kAnswerLimit);
    ~SwayFocusWatcher() override;
    SwayFocusWatcher(const SwayFocusWatcher&) = delete;
    SwayFocusWatcher& operator=(const SwayFocusWatcher&) = delete;

    std::string_view backend() const override { return "sway"; }
    bool start() override;
    int fd() const override { return m_epoll; }
    bool readable() override;
    bool starting() const override { return m_awaiting != 0; }

    // A window (container) of sway's JSON as a focus event.
    static FocusEvent eventOf(const json::Value& container);

private:
    bool lost(Text why);
    // One whole message from sway: an answer to the start's requests or an event.
    bool take(std::uint32_t type, const std::string& payload);

    std::string m_socket;
    std::chrono::milliseconds m_limit;
    int m_fd = -1;
    int m_epoll = -1;
    int m_timer = -1;  // the answer limit
    int m_awaiting = 0;  // answers of the start not yet in
    std::string m_buffer;  // bytes of messages not yet whole
};

}  // namespace korvex
