#include "session/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace korvex {

namespace {

std::string holderLines() {
    std::string program = "korvex";
    char exe[PATH_MAX];
    if (const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1); n > 0)
        program = std::filesystem::path(std::string(exe, std::size_t(n))).filename().string();
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return std::to_string(::getpid()) + "\n" + program + "\n" + host + "\n";
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::tryAcquire(const std::filesystem::path& file,
                                                       std::string& error) {
    error.clear();
    auto failed = [&](const char* what) {
        error =
            std::string("cannot ") + what + " the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    };
    // A holder removes the file as it lets go: a lock taken on the file it
    // has just removed would be a lock on nothing, so the file is opened again
    // until the one locked is the one at the path.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return failed("open");
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK) return nullptr;  // held
            errno = e;
            return failed("lock");
        }
        struct stat locked {};
        struct stat atPath {};
        if (::fstat(fd, &locked) != 0 || ::stat(file.c_str(), &atPath) != 0 ||
            locked.st_ino != atPath.st_ino || locked.st_dev != atPath.st_dev) {
            ::close(fd);
            continue;
        }
        // Only telling: a holder named wrongly or not at all (a full disk)
        // holds the lock all the same.
        const std::string lines = holderLines();
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, lines.data(), lines.size());
        }
        return std::unique_ptr<InstanceLock>(new InstanceLock(fd, file));
    }
    error = "the lock file " + file.string() + " keeps being replaced";
    return nullptr;
}

InstanceLock::~InstanceLock() {
    // Removed while still held, so nobody takes the lock on a file about to go.
    ::unlink(m_file.c_str());
    ::close(m_fd);
}

}  // namespace korvex
