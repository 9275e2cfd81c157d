#pragma once
// One program at a time works on a data folder: the window for as long as it
// runs, korvexctl for the length of one command. The lock is flock(2) on the
// folder itself, so it goes away with its holder whatever way that ends and
// adds no file to the folder; the holder writes its name beside its control
// socket, so whoever waits can say for whom. A folder that does not exist yet
// holds nothing to protect: there is nothing to lock.
//
// Owned by whoever took it; released when destroyed. Any thread.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace korvex {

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
    DataFolderLock(int fd, std::filesystem::path holderFile) : m_fd(fd), m_holderFile(std::move(holderFile)) {}
    int m_fd;
    std::filesystem::path m_holderFile;
};

// "korvexctl (pid 812)": how a holder names itself.
std::string holderName(const std::string& program);

}  // namespace korvex
