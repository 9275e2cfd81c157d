#pragma once
// State files are replaced atomically: a crash or a full disk mid-save never
// leaves a truncated file behind, and a failed save leaves the old one intact.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace korvex {

struct FileResult {
    bool ok = false;
    std::string error;  // one line saying what went wrong and with which file
    explicit operator bool() const { return ok; }
};

// Write `bytes` to a temporary file beside `path`, flush it to disk and rename it over `path`.
FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Read at most `maxBytes` of `path`. A missing file is reported with `missing` set.
struct ReadFileResult {
    bool ok = false;
    bool missing = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
};
ReadFileResult readFileBounded(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace korvex
