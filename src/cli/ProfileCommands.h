#pragma once
// korvexctl profile ...: the profile store from a terminal, with the limits
// and the messages of the profile manager window. Each command is one
// profile.* request; a refused command writes nothing and exits 1 with one
// line on `err`.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Korvexctl.h"

namespace korvex {

// The lines `korvexctl --help` shows for the profile commands.
extern const char* const kProfileUsage;

// `args`: what follows the word "profile"; `call` carries the request.
// `keymap` is the data folder's keymap.bin as the user named it (load
// --apply says it was applied).
int runProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const RequestCall& call, const std::filesystem::path& keymap);

}  // namespace korvex
