#pragma once
// Where the main window goes when there may be no tray to hide it in. A
// desktop need not show tray icons at all (GNOME shows none without an
// extension; a sway or Hyprland bar may have no tray), and a tray may come
// up after the program (a panel started later at login, an extension turned
// on). A window hidden with no tray could never be reached again, so it is
// minimised instead, and the status line says once how to get a tray here.

#include <string>

namespace korvex {

enum class WindowShow { Shown, Minimised, Hidden };

// How the program was started. The autostart entry runs `korvex --background`,
// so both start in the tray; they are kept apart to say so in the table.
enum class StartedBy { ByUser, Background, Autostart };

struct TrayView {
    WindowShow window = WindowShow::Shown;
    bool icon = false;      // the tray icon is there
    bool trayHint = false;  // the status line says how to get a tray

    friend bool operator==(const TrayView&, const TrayView&) = default;
};

// `canRaise` below: whether anything brings a minimised window back here (a
// task bar, or a second start through the platform's activation; a Wayland
// compositor without xdg-activation, such as weston, has neither). Where
// nothing does, the window is never minimised: it stays shown.

// At start. Without a keyboard the window would live in the tray (the tray's
// double-click says the keyboard is missing); without a tray it is shown with
// the missing keyboard drawn in it.
TrayView startView(bool trayPresent, StartedBy startedBy, bool keyboardConnected, bool canRaise = true);

// The minimise and "Close" buttons: into the tray, or minimised where there is none.
WindowShow hiddenWindow(bool trayPresent, bool canRaise = true);

// A tray came (`trayPresent`) or went while the window was `window`: a tray
// that comes brings the icon and leaves the window as it is; one that goes
// takes the icon, and a window hidden in it comes back minimised.
TrayView trayChanged(bool trayPresent, WindowShow window, bool canRaise = true);

// The status line's sentence on how to get a tray on this desktop, from
// $XDG_CURRENT_DESKTOP (a colon-separated list, e.g. "ubuntu:GNOME"), and
// what Close and the minimise button do there.
std::string trayHint(const std::string& currentDesktop, bool canRaise = true);

}  // namespace korvex
