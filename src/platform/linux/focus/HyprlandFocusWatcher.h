#pragma once
// The window in front on Hyprland: its event socket (.socket2.sock) sends a
// line "activewindow>>CLASS,TITLE" for each change (the title may hold
// commas; the class never does). The pid is asked of the request socket
// (.socket.sock, "j/activewindow") once per change; where that fails the
// event goes out without it. The owner's thread never waits on Hyprland
// longer than kRequestLimit for an answer: a request socket that does not
// answer within it is not asked again (problem() says so), and the events
// go out without their pid and executable.
//
// The owner's thread; no thread of its own.

#include <chrono>
#include <string>

#include "platform/focus/FocusWatcher.h"

namespace korvex {

class HyprlandFocusWatcher final : public FocusWatcher {
public:
    // `folder`: where Hyprland's two sockets are; empty for the running
    // instance's ($XDG_RUNTIME_DIR/hypr/$HYPRLAND_INSTANCE_SIGNATURE, or
    // /tmp/hypr/... for older releases).
    explicit HyprlandFocusWatcher(std::string folder = {});
    ~HyprlandFocusWatcher() override;
    HyprlandFocusWatcher(const HyprlandFocusWatcher&) = delete;
    HyprlandFocusWatcher& operator=(const HyprlandFocusWatcher&) = delete;

    std::string_view backend() const override { return "hyprland"; }
    bool start() override;
    int fd() const override { return m_fd; }
    bool readable() override;

    // "CLASS,TITLE" as the event line carries it.
    static FocusEvent parseActiveWindow(std::string_view payload);

    // The longest the whole request (connect, ask, answer) may take.
    static constexpr std::chrono::milliseconds kRequestLimit{100};

private:
    // The window in front as the request socket describes it; nothing on failure.
    bool askActiveWindow(FocusEvent& e);
    void take(FocusEvent e);

    std::string m_folder;
    int m_fd = -1;
    std::string m_buffer;  // a line not yet whole
    bool m_requestsGivenUp = false;  // the request socket was too slow once
};

}  // namespace korvex
