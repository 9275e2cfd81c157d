#pragma once
// A private folder for the files a harness has to hand to the code under
// test, removed when the fuzzer exits (a run ended by -max_total_time or -runs
// exits normally). A crash keeps it, beside the crashing input. It is made in
// /dev/shm where there is one: saves flush to disk, and on a real disk that
// flush, not the code under test, would take most of each run.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace korvex::fuzz {

inline std::filesystem::path& scratchFolderPath() {
    static std::filesystem::path path;
    return path;
}

inline void removeScratchFolder() {
    std::error_code ec;
    if (!scratchFolderPath().empty()) std::filesystem::remove_all(scratchFolderPath(), ec);
}

// `name` inside the folder, which is made on first use.
inline std::filesystem::path scratchFile(const char* name) {
    std::filesystem::path& folder = scratchFolderPath();
    if (folder.empty()) {
        std::error_code ec;
        const std::filesystem::path base = ::access("/dev/shm", W_OK) == 0
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "korvex-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("korvex fuzz: mkdtemp");
            std::abort();
        }
        folder = pattern;
        std::atexit(removeScratchFolder);
    }
    return folder / name;
}

// `bytes` as the whole of `file`; false when it could not be written.
inline bool writeScratch(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace korvex::fuzz
