#pragma once
// korvexctl auto ...: automatic profiles (the rules kept in settings.json, and
// the running window's switching), and korvexctl focus: the window in front
// as this desktop's focus watcher sees it, to write rules from.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Korvexctl.h"

namespace korvex {

// The lines `korvexctl --help` shows for the auto commands.
extern const char* const kAutoUsage;

// `args`: what follows the word "auto"; `call` carries the request.
int runAutoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const RequestCall& call);

// Text from outside (window titles, app ids) as a terminal may show it: the
// control characters (C0, DEL, C1) and the backslash escaped, so a title can
// neither forge a line nor drive the terminal.
std::string printable(std::string_view text);

// `args`: what follows the word "focus" ([--watch] [--backend NAME]). On
// GNOME and KDE Plasma through the window (`call`), which alone sees it there.
int runFocusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const RequestCall& call);

}  // namespace korvex
