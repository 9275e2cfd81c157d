#pragma once
// A bare X server for a test (Xvfb, no window manager): started on a free
// display with -displayfd, ended with the fixture. The test plays the window
// manager itself through XWm: it makes windows, gives them WM_CLASS, a title
// and _NET_WM_PID, and sets _NET_ACTIVE_WINDOW on the root window.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace korvex::test {

class XvfbServer {
public:
    XvfbServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                     "320x240x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        // Xvfb writes the display number and a line feed once it listens.
        while (::poll(&p, 1, 10000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) m_display = ":" + number;
    }
    ~XvfbServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":5"; empty when the server did not start.
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The window manager's side, as much of it as a focus watcher looks at.
class XWm {
public:
    explicit XWm(const std::string& display) {
        m_conn = xcb_connect(display.c_str(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        m_active = atom("_NET_ACTIVE_WINDOW");
        m_pid = atom("_NET_WM_PID");
        m_name = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~XWm() { xcb_disconnect(m_conn); }
    XWm(const XWm&) = delete;
    XWm& operator=(const XWm&) = delete;

    bool ok() const { return !xcb_connection_has_error(m_conn); }

    std::uint32_t window() {
        const std::uint32_t w = xcb_generate_id(m_conn);
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, w, m_root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(m_conn, w);
        xcb_flush(m_conn);
        return w;
    }
    void destroy(std::uint32_t w) {
        xcb_destroy_window(m_conn, w);
        xcb_flush(m_conn);
    }
    void setClass(std::uint32_t w, const std::string& instance, const std::string& cls) {
        const std::string v = instance + '\0' + cls + '\0';
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            std::uint32_t(v.size()), v.data());
        xcb_flush(m_conn);
    }
    void setTitle(std::uint32_t w, const std::string& title) {
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, w, m_name, m_utf8, 8, std::uint32_t(title.size()),
                            title.data());
        xcb_flush(m_conn);
    }
    void setPid(std::uint32_t w, std::uint32_t pid) {
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, w, m_pid, XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_flush(m_conn);
    }
    // 0 is a focus of None.
    void activate(std::uint32_t w) {
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_root, m_active, XCB_ATOM_WINDOW, 32, 1, &w);
        xcb_flush(m_conn);
    }

    // While grabbed, the server answers no other client: a watcher's
    // questions wait, and what this connection does meanwhile reaches it
    // first (the order in which a busy desktop's changes arrive).
    void grab() {
        xcb_grab_server(m_conn);
        std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    }
    void ungrab() {
        xcb_ungrab_server(m_conn);
        xcb_flush(m_conn);
    }

private:
    std::uint32_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const std::uint32_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }

    xcb_connection_t* m_conn;
    std::uint32_t m_root;
    std::uint32_t m_active, m_pid, m_name, m_utf8;
};

}  // namespace korvex::test
