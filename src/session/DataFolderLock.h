#pragma once
// One program at a time works on a data folder: the window for as long as it
// runs, korvexctl for the length of one command. The lock is flock(2) on a
// file in the folder, so it goes away with its holder whatever way that ends;
// the file names the holder, so whoever waits can say for whom.
//
// Owned by whoever took it; released when destroyed. Any thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace korvex {

inline constexpr const char* kDataLockFileName = ".korvex.lock";

class DataFolderLock {
public:
    // Takes the lock on `dataDir` for `holder` (e.g. "korvexctl (pid 812)").
    // When another program holds it, `waiting` is told once who, and the call
    // waits up to `patience`. Null, with `error` saying why, when the lock
    // could not be had.
    static std::unique_ptr<DataFolderLock> acquire(
        const std::filesystem::path& dataDir, const std::string& holder, std::chrono::milliseconds patience,
        const std::function<void(const std::string& holder)>& waiting, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

// "korvexctl (pid 812)": how a holder names itself.
std::string holderName(const std::string& program);

}  // namespace korvex
