#pragma once
// korvexctl macro ...: the macro library from a terminal, with the limits of
// the macro manager window. Events are written as the window's event list
// shows them. Each command is one macro.* request; a refused command writes
// nothing and exits 1 with one line on `err`; a change re-points the keys
// bound to macros and saves keymap.bin and MacroDefine.bin through the session.

#include <ostream>
#include <string>
#include <vector>

#include "cli/Korvexctl.h"

namespace korvex {

// The lines `korvexctl --help` shows for the macro commands.
extern const char* const kMacroUsage;

// `args`: what follows the word "macro"; `call` carries the request.
int runMacroCommand(const std::vector<std::string>& args, const RequestCall& call, std::ostream& out,
                    std::ostream& err);

}  // namespace korvex
