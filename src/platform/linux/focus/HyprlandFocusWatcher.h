#pragma once
// The window in front on Hyprland: its event socket (.socket2.sock) sends a
// line "activewindow>>CLASS,TITLE" for each change (the title may hold
// commas; the class never does). The pid is asked of the request socket
// (.socket.sock, "j/activewindow": Hyprland answers and closes) once per
// change, and the change goes out when the answer is in.
//
// Nothing here waits on Hyprland: the request is sent without blocking and
// its answer read as it comes, on the same descriptor as the events (fd() is
// an epoll set of the event socket, the request under way and a timer). A
// change whose answer is not in within the request limit goes out without
// its pid; a request socket that let a whole limit pass unanswered is not
// asked again (problem() says so), and the changes go out at once, without
// their pid and executable.
//
// The owner's thread; no thread of its own.

#include <chrono>
#include <optional>
#include <string>

#include "platform/focus/FocusWatcher.h"

namespace korvex {

class HyprlandFocusWatcher final : public FocusWatcher {
public:
    // The longest a change waits for its answer (connect, ask, answer).
    static constexpr std::chrono::milliseconds kRequestLimit{100};

    // `folder`: where Hyprland's two sockets are; empty for the running
    // instance's ($XDG_RUNTIME_DIR/hypr/$HYPRLAND_INSTANCE_SIGNATURE, or
    // /tmp/hypr/... for older releases).
    explicit HyprlandFocusWatcher(std::string folder = {},
                                  std::chrono::milliseconds requestLimit = kRequestLimit);
    ~HyprlandFocusWatcher() override;
    HyprlandFocusWatcher(const HyprlandFocusWatcher&) = delete;
    HyprlandFocusWatcher& operator=(const HyprlandFocusWatcher&) = delete;

    std::string_view backend() const override { return "hyprland"; }
    bool start() override;
    int fd() const override { return m_epoll; }
    bool readable() override;
    bool starting() const override { return m_asking == Asking::Start; }

    // "CLASS,TITLE" as the event line carries it.
    static FocusEvent parseActiveWindow(std::string_view payload);

private:
    enum class Asking { Nothing, Start, Change };
    using Clock = std::chrono::steady_clock;

    // Sends "j/activewindow" on a new connection; false when it cannot.
    bool ask();
    // The request under way ends: its connection closed, the timer stopped.
    void endRequest();
    // Reads what the request socket sent; the answer is taken once whole.
    void readAnswer();
    void takeAnswer();
    // The limit passed with no whole answer.
    void timedOut();
    void change(FocusEvent e);
    void armTimer(Clock::time_point at);

    std::string m_folder;
    std::chrono::milliseconds m_limit;
    int m_epoll = -1;
    int m_events = -1;   // .socket2.sock
    int m_timer = -1;    // when the change waiting for its answer goes out without it
    int m_request = -1;  // the request under way, if any
    std::string m_buffer;  // an event line not yet whole
    std::string m_answer;
    Asking m_asking = Asking::Nothing;
    FocusEvent m_waiting;       // the change the request is for (Asking::Change)
    Clock::time_point m_asked;  // when the request under way was sent
    bool m_requestsGivenUp = false;  // the request socket let a whole limit pass once
};

}  // namespace korvex
