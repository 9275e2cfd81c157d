#pragma once
// A fresh folder per test, removed afterwards.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvex::test {

class TempDir {
public:
    TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
    // Under `base`: /dev/shm where a test needs saves without the disk's flushes.
    explicit TempDir(const std::filesystem::path& base) {
        // The pid separates processes, the counter the objects within one: 4242-0, then 4242-1.
        static std::atomic<int> counter{0};
        m_path = base / ("korvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Pids are reused, so a killed run may have left a folder of this name.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // With an error_code a failed removal does not throw out of the destructor, which would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// /dev/shm where the machine has it (saves there cost no flush to a disk),
// else the temporary folder: for TempDir's `base` in tests that save a lot.
inline std::filesystem::path memoryBackedFolder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

inline std::vector<unsigned char> readAll(const std::filesystem::path& p) {
    // One read of the whole file: test code is unoptimised, and a byte-by-byte
    // stream iterator took most of the time of tests that compare folders.
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) {
        in.seekg(0);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

inline void writeAll(const std::filesystem::path& p, const std::vector<unsigned char>& bytes) {
    // Replaces old content; the stream closes on return, before a caller reads the file back.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace korvex::test
