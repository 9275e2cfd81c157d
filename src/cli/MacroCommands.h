#pragma once
// korvexctl macro ...: the macro library from a terminal, with the limits of
// the macro manager window. Events are written as the window's event list
// shows them. A refused command writes nothing and exits 1 with one line on
// `err`; a change re-points the keys bound to macros and saves keymap.bin and
// MacroDefine.bin through the session.

#include <ostream>
#include <string>
#include <vector>

namespace korvex {

class Session;

// The lines `korvexctl --help` shows for the macro commands.
extern const char* const kMacroUsage;

// `args`: what follows the word "macro". `session` has its state loaded.
int runMacroCommand(const std::vector<std::string>& args, Session& session, std::ostream& out,
                    std::ostream& err);

}  // namespace korvex
