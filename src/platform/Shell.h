#pragma once
// Starting programs and opening documents for the user. Implementations never
// build a shell command string: the file is handed over as one argument.

#include <filesystem>
#include <string>

#include "platform/UserText.h"

namespace korvex {

struct ShellResult {
    bool ok = false;
    Text message;  // why not, one line for the user; empty when it went
    explicit operator bool() const { return ok; }
};

class Shell {
public:
    virtual ~Shell() = default;
    // Start or open `file` in `folder` without waiting for it: a desktop entry
    // is started from its Exec line, a program as itself, and anything else is
    // opened with the desktop's application for its type (see Launch.h).
    virtual ShellResult open(const std::filesystem::path& folder, const std::filesystem::path& file) = 0;
};

}  // namespace korvex
