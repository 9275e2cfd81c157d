#pragma once
// What starting a key's target means, decided before anything is started: a
// desktop entry (".desktop") is started as the desktop starts it, from its
// Exec line; an executable file is started as itself; anything else is handed
// to the desktop's opener. The decision is plain data, so the rules (Exec
// quoting, field codes, Terminal, TryExec, Path) are tested without starting
// anything; the Shell carries it out.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserText.h"

namespace korvex {

// What the decision looks up in the environment: programs on PATH, the user's
// terminal, the home folder.
struct LaunchEnvironment {
    std::string path;      // $PATH
    std::string terminal;  // $TERMINAL: the user's terminal, tried first
    std::string home;      // $HOME: where an entry without Path runs
    static LaunchEnvironment current();
};

struct Launch {
    enum class Kind { Start, Open, Refused };
    Kind kind = Kind::Refused;
    std::vector<std::string> argv;  // Start: the program (a full path) and its arguments
    std::filesystem::path folder;   // Start: the working folder
    std::string target;             // Open: a file's path, or a Link entry's address
    // Start of a plain executable: when it will not start, open it instead
    // (on FAT and NTFS mounts every file carries the execute bit).
    bool openIfStartFails = false;
    Text message;  // Refused: why, one line for the user
};

// The [Desktop Entry] group of a desktop entry file: its keys (without a
// locale) and their values with the string escapes (\s \n \t \r \\) undone.
struct DesktopEntry {
    std::map<std::string, std::string> values;
    std::string error;  // not a desktop entry; empty when it is one
    std::string value(const std::string& key) const;
};
DesktopEntry parseDesktopEntry(std::string_view text);

// An Exec value split into arguments, with its quoting undone and its field
// codes expanded for a start without files: %f %F %u %U go away, %i becomes
// "--icon" ICON (nothing without an icon), %c the entry's name, %k `location`,
// %% a percent sign; the deprecated codes go away. `error` says what is wrong
// with a line that cannot be split (an open quote, an unknown code).
struct ExecLine {
    std::vector<std::string> argv;
    std::string error;
};
ExecLine splitExecLine(std::string_view exec, const DesktopEntry& entry, const std::string& location);

// The executable `name` names: itself when it holds a '/', else the first
// match on `searchPath`; empty when there is none.
std::filesystem::path findExecutable(const std::string& name, const std::string& searchPath);

// What starting `file` in `folder` means (see the top of this file).
Launch planLaunch(const std::filesystem::path& folder, const std::filesystem::path& file,
                  const LaunchEnvironment& env);

}  // namespace korvex
