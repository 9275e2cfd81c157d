#include "platform/linux/focus/WlrFocusWatcher.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <utility>

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace korvex {

// The compositor's view of one window. The back pointer to the watcher is needed because a C
// callback receives just one data pointer.
struct WlrFocusWatcher::Toplevel {
    WlrFocusWatcher* owner = nullptr;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    // What the compositor sent; it takes effect at the next done event.
    std::string title, appId;
    bool activated = false;
};

// m_front points into this list as well, so an element must be cleared from there before it is
// erased.
struct WlrToplevels {
    std::list<WlrFocusWatcher::Toplevel> all;  // stable addresses for the listeners
};

// The C callbacks of the protocol, handing each event to its watcher.
struct WlrListeners {
    using Toplevel = WlrFocusWatcher::Toplevel;
    // `data` is the Toplevel registered with the listener in toplevel().
    static Toplevel& of(void* data) { return *static_cast<Toplevel*>(data); }

    static void title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* t) {
        of(data).title = t ? t : "";
    }
    static void appId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* id) {
        of(data).appId = id ? id : "";
    }
    // Empty, but the slot must be filled: libwayland aborts when an event meets a null listener
    // function.
    static void outputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void outputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    // The array lists the complete current state, so a missing activated entry means the window is
    // no longer activated. `size` is in bytes: 8 means two entries.
    static void state(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        bool activated = false;
        const auto* s = static_cast<const std::uint32_t*>(states->data);
        for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i)
            activated = activated || s[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
        of(data).activated = activated;
    }
    static void done(void* data, zwlr_foreign_toplevel_handle_v1*) { of(data).owner->settled(of(data)); }
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1*) { of(data).owner->closed(of(data)); }
    static void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}
    // Filled by position, so the order must follow the protocol's event order.
    static constexpr zwlr_foreign_toplevel_handle_v1_listener kHandle{title, appId, outputEnter, outputLeave,
                                                                      state, done,  closed,      parent};

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                         zwlr_foreign_toplevel_handle_v1* handle) {
        auto* w = static_cast<WlrFocusWatcher*>(data);
        // The element is built in place and the listener attached within this callback, before the
        // new handle's own events are dispatched.
        Toplevel& t = w->m_toplevels->all.emplace_back();
        t.owner = w;
        t.handle = handle;
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandle, &t);
    }
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1*) {
        // The compositor will send nothing more on it: the proxy goes.
        auto* w = static_cast<WlrFocusWatcher*>(data);
        // The pointer becomes null so that the destructor does not destroy the proxy again, and
        // readable() takes the null as the end of reporting.
        zwlr_foreign_toplevel_manager_v1_destroy(std::exchange(w->m_manager, nullptr));
    }
    static constexpr zwlr_foreign_toplevel_manager_v1_listener kManager{toplevel, finished};

    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto* w = static_cast<WlrFocusWatcher*>(data);
        // The first matching global wins; a later one would overwrite the bound manager.
        if (w->m_manager || std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) != 0)
            return;
        // Binding above the advertised version is a protocol error, and the listener table covers
        // events up to version 3: an offer of 2 binds 2, an offer of 5 binds 3.
        w->m_manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface,
                             std::min<std::uint32_t>(version, 3)));
        zwlr_foreign_toplevel_manager_v1_add_listener(w->m_manager, &kManager, w);
    }
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}
    static constexpr wl_registry_listener kRegistry{global, globalRemove};
};

WlrFocusWatcher::WlrFocusWatcher(std::string display)
    : m_display(std::move(display)), m_toplevels(std::make_unique<WlrToplevels>()) {}

WlrFocusWatcher::~WlrFocusWatcher() {
    if (!m_connection) return;
    // Proxies belong to the connection, so they are destroyed before it is closed. The flush then
    // sends the queued requests.
    for (Toplevel& t : m_toplevels->all) zwlr_foreign_toplevel_handle_v1_destroy(t.handle);
    if (m_manager) {
        zwlr_foreign_toplevel_manager_v1_stop(m_manager);
        zwlr_foreign_toplevel_manager_v1_destroy(m_manager);
    }
    if (m_registry) wl_registry_destroy(m_registry);
    wl_display_flush(m_connection);
    wl_display_disconnect(m_connection);
}

int WlrFocusWatcher::fd() const {
    return m_connection ? wl_display_get_fd(m_connection) : -1;
}

bool WlrFocusWatcher::start() {
    if (m_connection) return true;
    m_connection = wl_display_connect(m_display.empty() ? nullptr : m_display.c_str());
    if (!m_connection) {
        setProblem(KORVEX_TEXT("Focus", "Cannot reach the Wayland compositor (%1): %2")
                       .arg(m_display.empty() ? std::string("$WAYLAND_DISPLAY") : m_display)
                       .arg(std::strerror(errno)));
        return false;
    }
    m_registry = wl_display_get_registry(m_connection);
    wl_registry_add_listener(m_registry, &WlrListeners::kRegistry, this);
    // The globals, then the toplevels the manager announces with their state.
    if (wl_display_roundtrip(m_connection) < 0)
        return lost(KORVEX_TEXT("Focus", "the compositor closed the connection"));
    if (!m_manager) {
        setProblem(KORVEX_TEXT("Focus",
                               "This Wayland compositor is not supported yet: it offers no "
                               "wlr-foreign-toplevel protocol, so it tells ordinary programs nothing "
                               "about the window in front."));
        return false;
    }
    if (wl_display_roundtrip(m_connection) < 0)
        return lost(KORVEX_TEXT("Focus", "the compositor closed the connection"));
    // Nothing activated yet (an empty desktop) is reported as such.
    m_frontGone = true;
    reportIfNoneInFront();
    return true;
}

void WlrFocusWatcher::reportIfNoneInFront() {
    // A focus move deactivates one toplevel and activates another, in either
    // order: only when a whole batch left none activated is none in front.
    if (std::exchange(m_frontGone, false) && !m_front) report({});
}

bool WlrFocusWatcher::readable() {
    if (!m_connection) return false;
    // The descriptor is readable: read what arrived, then run its callbacks.
    if (wl_display_prepare_read(m_connection) == 0) {
        if (wl_display_read_events(m_connection) < 0)
            return lost(KORVEX_TEXT("Focus", "the compositor closed the connection"));
    }
    if (wl_display_dispatch_pending(m_connection) < 0)
        return lost(KORVEX_TEXT("Focus", "the compositor closed the connection"));
    wl_display_flush(m_connection);
    if (!m_manager) return lost(KORVEX_TEXT("Focus", "the compositor stopped reporting its windows"));
    reportIfNoneInFront();
    return true;
}

// Say A is in front and B takes over. If B settles first, m_front is B and A's deactivation
// changes nothing. If A settles first, m_front is null and the flag raised until B sets m_front,
// so no empty event goes out between them. A title change of the activated window also comes
// through here and is reported again.
void WlrFocusWatcher::settled(Toplevel& t) {
    if (t.activated) {
        m_front = &t;
        FocusEvent e;
        e.appId = t.appId;
        e.title = t.title;
        report(std::move(e));
    } else if (m_front == &t) {
        m_front = nullptr;
        m_frontGone = true;
    }
}

void WlrFocusWatcher::closed(Toplevel& t) {
    // m_front must not outlive the element erased below.
    if (m_front == &t) {
        m_front = nullptr;
        m_frontGone = true;
    }
    // The handle is read from `t`, so it is destroyed first; after the erase `t` no longer exists.
    zwlr_foreign_toplevel_handle_v1_destroy(t.handle);
    m_toplevels->all.remove_if([&](const Toplevel& x) { return &x == &t; });
}

bool WlrFocusWatcher::lost(Text why) {
    setProblem(KORVEX_TEXT("Focus", "Lost the Wayland compositor: %1.").arg(std::move(why)));
    return false;
}

}  // namespace korvex
