#include "platform/linux/focus/X11FocusWatcher.h"

#include "platform/linux/focus/FocusSupport.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace korvex {

namespace {

// A title or class longer than this (in 32-bit units) is cut; nobody matches on more.
constexpr std::uint32_t kMaxPropertyLongs = 1024;

// xcb hands out replies and events as malloc'ed memory that the receiver must release with free().
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

X11FocusWatcher::X11FocusWatcher(std::string display) : m_display(std::move(display)) {}

X11FocusWatcher::~X11FocusWatcher() {
    if (m_conn) xcb_disconnect(m_conn);
}

bool X11FocusWatcher::start() {
    m_conn = xcb_connect(m_display.empty() ? nullptr : m_display.c_str(), nullptr);
    if (xcb_connection_has_error(m_conn)) {
        const char* env = std::getenv("DISPLAY");
        setProblem(m_display.empty() && !env
                       ? KORVEX_TEXT("Focus", "Cannot connect to the X server (DISPLAY is not set).")
                       : KORVEX_TEXT("Focus", "Cannot connect to the X server %1.")
                             .arg(m_display.empty() ? std::string(env) : m_display));
        xcb_disconnect(m_conn);
        m_conn = nullptr;
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(m_conn);
    m_root = xcb_setup_roots_iterator(setup).data->root;

    constexpr std::array<const char*, AtomCount> names{"_NET_ACTIVE_WINDOW", "_NET_WM_PID", "_NET_WM_NAME",
                                                       "UTF8_STRING"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(m_conn, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    for (int i = 0; i < AtomCount; ++i) {
        XcbReply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(m_conn, cookies[i], nullptr));
        m_atoms[i] = r ? std::uint32_t(r->atom) : std::uint32_t(XCB_ATOM_NONE);
    }

    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
    followActive();
    readWindow();
    xcb_flush(m_conn);
    return true;
}

int X11FocusWatcher::fd() const {
    return m_conn ? xcb_get_file_descriptor(m_conn) : -1;
}

bool X11FocusWatcher::readable() {
    if (!m_conn) return false;
    // xcb reads whatever the server has sent whenever it waits on the socket:
    // for the replies to the questions about the new window, and while it
    // sends what is still to go (the event masks followActive set, at the
    // flush). What it read then sits in its queue, where the descriptor no
    // longer shows it: it is taken now, not one focus change late (or when
    // nothing else comes, never). The first pass reads the socket, the later
    // ones the queue, until the queue is empty after a flush.
    xcb_generic_event_t* ev = xcb_poll_for_event(m_conn);
    for (;;) {
        bool activeChanged = false;
        bool windowChanged = false;
        for (; ev; ev = xcb_poll_for_queued_event(m_conn)) {
            XcbReply<xcb_generic_event_t> owned(ev);
            // Errors (response type 0) come from windows that went away between
            // being named active and being asked about: nothing to do.
            if ((ev->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(ev);
            if (p->window == m_root && p->atom == m_atoms[ActiveWindow])
                activeChanged = true;
            else if (p->window == m_active && p->window != 0 &&
                     (p->atom == XCB_ATOM_WM_CLASS || p->atom == XCB_ATOM_WM_NAME ||
                      p->atom == m_atoms[NetWmName] || p->atom == m_atoms[WmPid]))
                windowChanged = true;
        }
        if (xcb_connection_has_error(m_conn)) {
            setProblem(KORVEX_TEXT("Focus", "The connection to the X server was lost."));
            return false;
        }
        if (activeChanged) followActive();
        if (activeChanged || windowChanged) readWindow();
        xcb_flush(m_conn);
        ev = xcb_poll_for_queued_event(m_conn);
        if (!ev) return true;
    }
}

void X11FocusWatcher::followActive() {
    XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, m_root, m_atoms[ActiveWindow], XCB_ATOM_WINDOW, 0, 1), nullptr));
    std::uint32_t window = 0;
    // A missing property or one of another shape leaves `window` at 0, which stands for no active
    // window.
    if (r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4)
        std::memcpy(&window, xcb_get_property_value(r.get()), 4);
    if (window == m_active) return;
    // Only the active window's late properties matter; the old one is left
    // alone (event masks are per connection, so this touches nobody else's).
    const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    const std::uint32_t props = XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (m_active) xcb_change_window_attributes(m_conn, m_active, XCB_CW_EVENT_MASK, &none);
    m_active = window;
    // Selected before readWindow() runs, so a title set after that read arrives as an event.
    if (m_active) xcb_change_window_attributes(m_conn, m_active, XCB_CW_EVENT_MASK, &props);
}

// Returns the raw bytes, inner zeros included, cut at 1024 units of 4 bytes, or 4096 bytes. A
// missing property, one that is not 8-bit or a vanished window gives an empty string.
std::string X11FocusWatcher::property(std::uint32_t window, std::uint32_t atom, std::uint32_t type) const {
    XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, window, atom, type, 0, kMaxPropertyLongs), nullptr));
    if (!r || r->format != 8) return {};
    const int len = xcb_get_property_value_length(r.get());
    if (len <= 0) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())), std::size_t(len));
}

void X11FocusWatcher::readWindow() {
    FocusEvent e;
    if (m_active) {
        // WM_CLASS: "instance\0class\0".
        const std::string cls = property(m_active, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        const auto nul = cls.find('\0');
        // "term\0Term\0" has its first zero at 4: the instance is "term" and the rest, up to its
        // own zero, gives the class "Term". Without a zero the whole value is the instance and the
        // class stays empty.
        e.wmInstance = cls.substr(0, nul);
        if (nul != std::string::npos) {
            const std::string rest = cls.substr(nul + 1);
            e.wmClass = rest.substr(0, rest.find('\0'));
        }
        e.title = property(m_active, m_atoms[NetWmName], m_atoms[Utf8String]);
        // Older programs set just WM_NAME, in one of several text types, so any type is accepted.
        if (e.title.empty()) e.title = property(m_active, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);

        XcbReply<xcb_get_property_reply_t> pid(xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, m_active, m_atoms[WmPid], XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4) {
            std::uint32_t v = 0;
            std::memcpy(&v, xcb_get_property_value(pid.get()), 4);
            // Zero and values too large for a positive int are ignored before the cast.
            if (v > 0 && v < 0x7fffffff) e.pid = int(v);
        }
        e.executable = executableOf(e.pid);
    }
    // With no active window this sends the empty event, which says that nothing is in front.
    report(std::move(e));
}

}  // namespace korvex
