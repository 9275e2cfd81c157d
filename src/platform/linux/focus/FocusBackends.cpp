/*
 * Turns a backend's name into a watcher, or into a null watcher with a text saying why there is
 * none. Names are compared exactly, so "X11" is not taken for "x11". Nothing is connected here for
 * Hyprland: its sockets are opened by the watcher's start().
 */
#include "platform/focus/FocusBackends.h"

#include "platform/linux/focus/HyprlandFocusWatcher.h"
#include "platform/linux/focus/SwayFocusWatcher.h"
#include "platform/linux/focus/WlrFocusWatcher.h"
#include "platform/linux/focus/X11FocusWatcher.h"

namespace korvex {

FocusWatcherMade makeFocusWatcher(const std::string& backend) {
    if (backend == "x11") return {std::make_unique<X11FocusWatcher>(), {}};
    if (backend == "sway") return {std::make_unique<SwayFocusWatcher>(), {}};
    if (backend == "hyprland") return {std::make_unique<HyprlandFocusWatcher>(), {}};
    // A known desktop without a watcher is answered by name, before the general refusal at the end
    // can claim it.
    if (backend == "gnome")
        return {nullptr, KORVEX_TEXT("Focus",
                                     "On GNOME only the Korvex window can see the window in front "
                                     "(through its Shell extension); korvexctl cannot.")};
    if (backend == "kwin")
        return {nullptr, KORVEX_TEXT("Focus",
                                     "On KDE Plasma only the Korvex window can see the window in front "
                                     "(KWin tells it to its own scripts, and the window loads one); "
                                     "korvexctl cannot.")};
    if (backend == "wlr") return {std::make_unique<WlrFocusWatcher>(), {}};
    return {nullptr, KORVEX_TEXT("Focus", "The focus backend \"%1\" is not supported yet.").arg(backend)};
}

}  // namespace korvex
