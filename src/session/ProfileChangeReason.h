#pragma once
// Who made a profile the active one: said with every change of the active
// profile (notices, the control socket's events, D-Bus signals).

#include <optional>
#include <string_view>

namespace korvex {

enum class ProfileChangeReason {
    User,  // the window: the profile manager
    Tray,  // the tray's profile list
    Cli,   // korvexctl or another client of the control socket
    Dbus,  // a D-Bus call
    Key,   // the profile key on the keyboard
    OpenRgb,  // a client of the OpenRGB SDK server
    Auto,  // the program itself: the application in front, or the keyboard was reset or changed elsewhere
};

// "user", "tray", "cli", "dbus", "key", "openrgb", "auto".
std::string_view reasonName(ProfileChangeReason reason);

}  // namespace korvex
