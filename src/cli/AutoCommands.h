#pragma once
// korvexctl auto ...: automatic profiles (the rules kept in settings.json, and
// the running window's switching), and korvexctl focus: the window in front
// as this desktop's focus watcher sees it, to write rules from.

#include <ostream>
#include <string>
#include <vector>

#include "cli/Korvexctl.h"

namespace korvex {

// The lines `korvexctl --help` shows for the auto commands.
extern const char* const kAutoUsage;

// `args`: what follows the word "auto"; `call` carries the request.
int runAutoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const RequestCall& call);

// `args`: what follows the word "focus" ([--watch] [--backend NAME]).
int runFocusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace korvex
