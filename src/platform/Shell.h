#pragma once
// Starting programs and opening documents for the user. Implementations never
// build a shell command string: the file is handed over as one argument.

#include <filesystem>

namespace korvex {

class Shell {
public:
    virtual ~Shell() = default;
    // Open `file` (a program is started, a document opened with its default
    // application) with `folder` as the working folder; never waits for it.
    virtual bool open(const std::filesystem::path& folder, const std::filesystem::path& file) = 0;
};

}  // namespace korvex
