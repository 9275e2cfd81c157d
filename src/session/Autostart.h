#pragma once
// "Start with the session": an XDG autostart entry for the program.
//
// The desktop starts every $XDG_CONFIG_HOME/autostart/*.desktop at login
// (~/.config/autostart when XDG_CONFIG_HOME is unset or not absolute). Ours
// runs `korvex --background`, so the program comes up in the tray. Turning it
// off removes our file; nothing else in that folder is touched.

#include <filesystem>
#include <string>

#include "platform/UserText.h"

namespace korvex {

struct AutostartEnvironment {
    std::string xdgConfigHome;  // XDG_CONFIG_HOME as the process sees it
    std::string home;           // HOME
};
AutostartEnvironment currentAutostartEnvironment();

inline constexpr const char* kAutostartFileName = "korvex.desktop";
inline constexpr const char* kAutostartExec = "korvex --background";

// The entry's path; empty when neither XDG_CONFIG_HOME (absolute) nor HOME is set.
std::filesystem::path autostartFile(const AutostartEnvironment& env);

// The text written into the entry.
std::string autostartEntry();

struct AutostartStatus {
    bool enabled = false;        // the desktop will start the program at login
    std::filesystem::path file;  // where the entry is (or would be)
    std::string error;           // non-empty when the state could not be found out
};

// An entry that exists is on unless it says Hidden=true or
// X-GNOME-Autostart-enabled=false (both mean "do not start" to the desktops).
AutostartStatus autostartStatus(const AutostartEnvironment& env);

struct AutostartResult {
    bool ok = false;
    std::filesystem::path file;
    Text error;  // one line: what failed and with which file
};

// on: writes the entry atomically (creating the autostart folder), replacing
// any earlier one of ours. off: removes it; an absent entry is already off.
AutostartResult setAutostart(const AutostartEnvironment& env, bool on);

}  // namespace korvex
