#pragma once
// One window per keyboard. The lock is flock(2) on a lock file, so it goes
// away with its holder whatever way that ends; the file is removed when the
// holder lets go. The file names its holder in the lines a QLockFile writes
// (pid, program, host): copies of the program that locked with QLockFile
// take flock on the same file too, so each kind sees the other's lock.
//
// The file is not synced to disk: after a crash of the machine no process
// holds it, and the next start takes it.
//
// Owned by whoever took it; released when destroyed. Any thread.

#include <filesystem>
#include <memory>
#include <string>

namespace korvex {

class InstanceLock {
public:
    // Takes the lock at `file` without waiting. Null when it could not be
    // had: `error` empty when another process holds it, else why not.
    static std::unique_ptr<InstanceLock> tryAcquire(const std::filesystem::path& file, std::string& error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    InstanceLock(int fd, std::filesystem::path file) : m_fd(fd), m_file(std::move(file)) {}
    int m_fd;
    std::filesystem::path m_file;
};

}  // namespace korvex
