#include "app/TrayPresence.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include "platform/UserText.h"

namespace korvex {

namespace {

// Minimised only where something can bring the window back.
WindowShow minimisedOrShown(bool canRaise) {
    return canRaise ? WindowShow::Minimised : WindowShow::Shown;
}

}  // namespace

TrayView startView(bool trayPresent, StartedBy startedBy, bool keyboardConnected, bool canRaise) {
    const bool intoTray = startedBy != StartedBy::ByUser || !keyboardConnected;
    TrayView v;
    v.icon = trayPresent;
    v.trayHint = !trayPresent;
    if (!intoTray)
        v.window = WindowShow::Shown;
    else if (trayPresent)
        v.window = WindowShow::Hidden;
    else
        // Asked to start out of the way: minimised. A missing keyboard alone
        // shows the window, which says what is missing.
        v.window = startedBy != StartedBy::ByUser ? minimisedOrShown(canRaise) : WindowShow::Shown;
    return v;
}

WindowShow hiddenWindow(bool trayPresent, bool canRaise) {
    return trayPresent ? WindowShow::Hidden : minimisedOrShown(canRaise);
}

TrayView trayChanged(bool trayPresent, WindowShow window, bool canRaise) {
    TrayView v;
    v.icon = trayPresent;
    v.trayHint = !trayPresent;
    v.window = !trayPresent && window == WindowShow::Hidden ? minimisedOrShown(canRaise) : window;
    return v;
}

std::string trayHint(const std::string& currentDesktop, bool canRaise) {
    std::string desktops;
    std::transform(currentDesktop.begin(), currentDesktop.end(), std::back_inserter(desktops),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto is = [&](const std::string& name) {
        std::istringstream list(desktops);
        for (std::string d; std::getline(list, d, ':');)
            if (d == name) return true;
        return false;
    };
    if (is("gnome") || is("unity"))
        return KORVEX_TR("TrayHint",
                         "No tray here: Korvex minimises instead of hiding. For a tray icon, turn on "
                         "GNOME's AppIndicator extension.");
    if (is("kde"))
        return KORVEX_TR("TrayHint",
                         "No tray here: Korvex minimises instead of hiding. For a tray icon, add the "
                         "System Tray widget to a panel.");
    // sway and Hyprland minimise no window: there the window stays where it is.
    if (is("sway"))
        return KORVEX_TR("TrayHint",
                         "No tray here, and sway minimises no window: Close and the minimise button "
                         "leave Korvex open. For a tray icon, use swaybar's tray or waybar's tray module.");
    if (is("hyprland"))
        return KORVEX_TR("TrayHint",
                         "No tray here, and Hyprland minimises no window: Close and the minimise button "
                         "leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.");
    if (!canRaise)
        return KORVEX_TR(
            "TrayHint",
            "No tray here, and nothing here brings a minimised window back: Close and the "
            "minimise button leave Korvex open. For a tray icon, run a panel with a system tray.");
    return KORVEX_TR("TrayHint",
                     "No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel "
                     "with a system tray.");
}

}  // namespace korvex
