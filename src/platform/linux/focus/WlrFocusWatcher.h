#pragma once
// The window in front on wlroots-based compositors (sway, labwc, river,
// Wayfire and others) through their foreign-toplevel protocol: a Wayland
// connection of its own, every toplevel announced with its title and app id,
// and a state event that says which one is activated. The protocol gives no
// pid, so rules match on the app id there.
//
// The owner's thread; no thread of its own: the owner watches the Wayland
// connection's descriptor.

#include <memory>
#include <string>

#include "platform/focus/FocusWatcher.h"

struct wl_display;
struct wl_registry;
struct zwlr_foreign_toplevel_manager_v1;

namespace korvex {

class WlrFocusWatcher final : public FocusWatcher {
public:
    // `display`: a Wayland display name or socket path; empty for $WAYLAND_DISPLAY.
    explicit WlrFocusWatcher(std::string display = {});
    ~WlrFocusWatcher() override;
    WlrFocusWatcher(const WlrFocusWatcher&) = delete;
    WlrFocusWatcher& operator=(const WlrFocusWatcher&) = delete;

    std::string_view backend() const override { return "wlr"; }
    bool start() override;
    int fd() const override;
    bool readable() override;

    struct Toplevel;  // one announced window, as far as it is known

private:
    friend struct WlrListeners;
    // A toplevel's batch of changes is complete (its done event), or it closed.
    void settled(Toplevel& t);
    void closed(Toplevel& t);
    void reportIfNoneInFront();
    bool lost(Text why);

    std::string m_display;
    wl_display* m_connection = nullptr;
    wl_registry* m_registry = nullptr;
    zwlr_foreign_toplevel_manager_v1* m_manager = nullptr;
    std::unique_ptr<struct WlrToplevels> m_toplevels;
    Toplevel* m_front = nullptr;
    bool m_frontGone = false;  // the toplevel in front lost the focus in this batch
};

}  // namespace korvex
