// What the user sees of the main window and its tray icon, with a tray or
// none, at start and when a tray comes or goes later.

#include <gtest/gtest.h>

#include <string>

#include "app/TrayPresence.h"

using namespace korvex;

namespace {
const char* name(WindowShow w) {
    switch (w) {
        case WindowShow::Shown:
            return "shown";
        case WindowShow::Minimised:
            return "minimised";
        case WindowShow::Hidden:
            return "hidden";
    }
    return "?";
}
}  // namespace

TEST(TrayPresenceTest, AtStart) {
    struct Case {
        bool tray;
        StartedBy startedBy;
        bool keyboard;
        WindowShow window;
        bool icon, hint;
    };
    const Case cases[] = {
        // A tray: the described start, into the tray when asked or without a keyboard.
        {true, StartedBy::ByUser, true, WindowShow::Shown, true, false},
        {true, StartedBy::ByUser, false, WindowShow::Hidden, true, false},
        {true, StartedBy::Background, true, WindowShow::Hidden, true, false},
        {true, StartedBy::Autostart, true, WindowShow::Hidden, true, false},
        {true, StartedBy::Autostart, false, WindowShow::Hidden, true, false},
        // No tray: never hidden, and the status line says how to get one.
        {false, StartedBy::ByUser, true, WindowShow::Shown, false, true},
        {false, StartedBy::ByUser, false, WindowShow::Shown, false, true},
        {false, StartedBy::Background, true, WindowShow::Minimised, false, true},
        {false, StartedBy::Background, false, WindowShow::Minimised, false, true},
        {false, StartedBy::Autostart, true, WindowShow::Minimised, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tray " << c.tray << " launch " << int(c.startedBy) << " keyboard " << c.keyboard);
        const TrayView v = startView(c.tray, c.startedBy, c.keyboard);
        EXPECT_STREQ(name(v.window), name(c.window));
        EXPECT_EQ(v.icon, c.icon);
        EXPECT_EQ(v.trayHint, c.hint);
    }
}

TEST(TrayPresenceTest, HideButtonsAndATrayThatComesOrGoesLater) {
    EXPECT_EQ(hiddenWindow(true), WindowShow::Hidden);
    EXPECT_EQ(hiddenWindow(false), WindowShow::Minimised);
    struct Case {
        bool trayNow;
        WindowShow before;
        TrayView after;
    };
    const Case cases[] = {
        // A tray appears: the icon with it; the window stays where the user left it.
        {true, WindowShow::Minimised, {WindowShow::Minimised, true, false}},
        {true, WindowShow::Shown, {WindowShow::Shown, true, false}},
        // The tray goes: a window hidden in it comes back minimised, with the hint.
        {false, WindowShow::Hidden, {WindowShow::Minimised, false, true}},
        {false, WindowShow::Shown, {WindowShow::Shown, false, true}},
        {false, WindowShow::Minimised, {WindowShow::Minimised, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tray " << c.trayNow << " before " << name(c.before));
        const TrayView v = trayChanged(c.trayNow, c.before);
        EXPECT_STREQ(name(v.window), name(c.after.window));
        EXPECT_EQ(v, c.after);
    }
    // Where nothing brings a minimised window back (weston: no task bar, no
    // xdg-activation), the window is never minimised: it stays shown.
    EXPECT_EQ(hiddenWindow(false, false), WindowShow::Shown);
    EXPECT_EQ(hiddenWindow(true, false), WindowShow::Hidden);
    EXPECT_EQ(startView(false, StartedBy::Autostart, true, false).window, WindowShow::Shown);
    EXPECT_EQ(startView(true, StartedBy::Autostart, true, false).window, WindowShow::Hidden);
    EXPECT_EQ(trayChanged(false, WindowShow::Hidden, false).window, WindowShow::Shown);
    // A start without a tray, then one appears, then the user hides the window: into the tray.
    TrayView v = startView(false, StartedBy::Autostart, true);
    v = trayChanged(true, v.window);
    EXPECT_EQ(v.window, WindowShow::Minimised);
    EXPECT_EQ(hiddenWindow(v.icon), WindowShow::Hidden);
}

TEST(TrayPresenceTest, TheHintNamesWhatThisDesktopNeeds) {
    struct Case {
        const char* desktop;
        const char* names;
        // What Close and the minimise button do there: the window minimises,
        // or, where the desktop minimises no window, it stays open.
        const char* does = "minimises instead of hiding";
    };
    const Case cases[] = {
        {"GNOME", "AppIndicator extension"},
        {"ubuntu:GNOME", "AppIndicator extension"},
        {"KDE", "System Tray widget"},
        {"sway", "swaybar", "Close and the minimise button leave Korvex open"},
        {"Hyprland", "waybar", "Close and the minimise button leave Korvex open"},
        {"", "panel with a system tray"},
        {"XFCE", "panel with a system tray"},
        {"gnome-flashback-ish", "panel with a system tray"},  // a list element, not a substring
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        const std::string hint = trayHint(c.desktop);
        EXPECT_NE(hint.find(c.does), std::string::npos) << hint;
        EXPECT_NE(hint.find(c.names), std::string::npos) << hint;
    }
    // Where nothing brings a minimised window back, the hint says it stays open.
    for (const char* desktop : {"weston", ""}) {
        const std::string hint = trayHint(desktop, false);
        EXPECT_NE(hint.find("Close and the minimise button leave Korvex open"), std::string::npos) << hint;
        EXPECT_NE(hint.find("panel with a system tray"), std::string::npos) << hint;
    }
}
