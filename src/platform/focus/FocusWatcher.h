#pragma once
// A source of focus changes on one desktop. Every backend is event-driven:
// it hands its owner one file descriptor to watch for reading (the window
// thread's event loop does, through a socket notifier; a test or korvexctl
// may poll it), and reads what has arrived when told it is readable. None
// has a thread of its own, none polls the desktop, and none waits on it in
// readable().
//
// Plain interface; the owner's thread.

#include <functional>
#include <string>
#include <string_view>

#include "platform/UserText.h"
#include "platform/focus/FocusEvent.h"

namespace korvex {

class FocusWatcher {
public:
    using Listener = std::function<void(const FocusEvent&)>;
    virtual ~FocusWatcher() = default;

    // "x11", "sway", "hyprland", ...
    virtual std::string_view backend() const = 0;
    // Connects to the desktop and reports the window in front once. False
    // when it cannot, with problem() saying why and what to do.
    virtual bool start() = 0;
    // The descriptor to watch for reading once started; -1 before.
    virtual int fd() const = 0;
    // The descriptor is readable: take in what arrived and report changes.
    // False when the connection is gone (problem() says so).
    virtual bool readable() = 0;
    // True while what was in front at start is still being asked (its
    // answer is read by readable(), as the changes are).
    virtual bool starting() const { return false; }

    void setListener(Listener l) { m_listener = std::move(l); }
    const Text& problem() const { return m_problem; }
    const FocusEvent& current() const { return m_current; }
    // Whether anything has been reported yet (current() means something).
    bool reported() const { return m_reported; }

protected:
    // Reports `e` when it differs from the last one reported.
    void report(FocusEvent e) {
        e.backend = std::string(backend());
        if (e == m_current && m_reported) return;
        m_current = std::move(e);
        m_reported = true;
        if (m_listener) m_listener(m_current);
    }
    void setProblem(Text p) { m_problem = std::move(p); }

private:
    Listener m_listener;
    FocusEvent m_current;
    bool m_reported = false;
    Text m_problem;
};

}  // namespace korvex
