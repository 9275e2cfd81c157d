#pragma once
// The window in front on an X11 desktop. Its own xcb connection (never the
// toolkit's) listens for PropertyNotify on the root window, where every EWMH
// window manager keeps _NET_ACTIVE_WINDOW, and on the active window itself,
// whose WM_CLASS, title and _NET_WM_PID often arrive only after the window
// manager has already activated it: each late property is read again and
// reported. The executable comes from /proc/PID/exe where it is readable
// (same user, same machine).
//
// The owner's thread; no thread of its own.

#include <cstdint>
#include <string>

#include "platform/focus/FocusWatcher.h"

struct xcb_connection_t;

namespace korvex {

class X11FocusWatcher final : public FocusWatcher {
public:
    // `display`: ":1" and the like; empty for $DISPLAY.
    explicit X11FocusWatcher(std::string display = {});
    ~X11FocusWatcher() override;
    X11FocusWatcher(const X11FocusWatcher&) = delete;
    X11FocusWatcher& operator=(const X11FocusWatcher&) = delete;

    std::string_view backend() const override { return "x11"; }
    bool start() override;
    int fd() const override;
    bool readable() override;

private:
    enum Atom { ActiveWindow, WmPid, NetWmName, Utf8String, AtomCount };
    // Reads _NET_ACTIVE_WINDOW and follows a change of window.
    void followActive();
    // Reads the active window's properties and reports them.
    void readWindow();
    std::string property(std::uint32_t window, std::uint32_t atom, std::uint32_t type) const;

    std::string m_display;
    xcb_connection_t* m_conn = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_active = 0;
    std::uint32_t m_atoms[AtomCount] = {};
};

}  // namespace korvex
