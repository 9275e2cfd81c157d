#pragma once
// korvexctl profile ...: the profile store from a terminal, with the limits
// and the messages of the profile manager window. A refused command writes
// nothing and exits 1 with one line on `err`.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace korvex {

// Sends the state file `stateFile` to the keyboard as `korvexctl apply FILE`
// does and returns that command's exit status.
using ApplyStateFile = std::function<int(const std::filesystem::path& stateFile)>;

// The lines `korvexctl --help` shows for the profile commands.
extern const char* const kProfileUsage;

class Session;

// `args`: what follows the word "profile". Each command is one call of
// `session`, which owns keymap.bin (the working state the commands save from
// and load into) and the Configure folder. `apply` is called only by
// `load NAME --apply`, after keymap.bin holds the loaded profile.
int runProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      Session& session, const ApplyStateFile& apply);

}  // namespace korvex
