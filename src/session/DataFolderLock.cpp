#include "session/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace korvex {

std::string holderName(const std::string& program) {
    return program + " (pid " + std::to_string(::getpid()) + ")";
}

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(
    const std::filesystem::path& dataDir, const std::string& holder, std::chrono::milliseconds patience,
    const std::function<void(const std::string&)>& waiting, std::string& error) {
    const std::filesystem::path file = dataDir / kDataLockFileName;
    // O_NOFOLLOW: the lock file is ours; a link in its place is not followed.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool told = false;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = "cannot lock " + file.string() + ": " + std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
        char buf[128] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        std::string who = n > 0 ? std::string(buf, std::size_t(n)) : std::string("another program");
        while (!who.empty() && (who.back() == '\n' || who.back() == '\0')) who.pop_back();
        if (std::chrono::steady_clock::now() >= deadline) {
            error = "the data folder " + dataDir.string() + " is in use by " + who;
            ::close(fd);
            return nullptr;
        }
        if (!told && waiting) waiting(who);
        told = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string line = holder + "\n";
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
        ssize_t w = ::pwrite(fd, line.data(), line.size(), 0);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    if (::ftruncate(m_fd, 0) != 0) {
        // The name stays behind; the next holder overwrites it.
    }
    ::close(m_fd);  // releases the lock
}

}  // namespace korvex
