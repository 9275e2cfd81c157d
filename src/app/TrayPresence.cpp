#include "app/TrayPresence.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include "platform/UserText.h"

namespace korvex {

TrayView startView(bool trayPresent, StartedBy startedBy, bool keyboardConnected) {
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
        v.window = startedBy != StartedBy::ByUser ? WindowShow::Minimised : WindowShow::Shown;
    return v;
}

WindowShow hiddenWindow(bool trayPresent) {
    return trayPresent ? WindowShow::Hidden : WindowShow::Minimised;
}

TrayView trayChanged(bool trayPresent, WindowShow window) {
    TrayView v;
    v.icon = trayPresent;
    v.trayHint = !trayPresent;
    v.window = !trayPresent && window == WindowShow::Hidden ? WindowShow::Minimised : window;
    return v;
}

std::string trayHint(const std::string& currentDesktop) {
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
    return KORVEX_TR("TrayHint",
                     "No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel "
                     "with a system tray.");
}

}  // namespace korvex
