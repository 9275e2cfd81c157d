/*
 * Holds an exclusive flock on the data folder and keeps a small side file that names the holder.
 * acquire() opens the folder, retries the lock until its deadline and then writes the name; the
 * destructor undoes this in reverse. The lock alone decides who may work. The name serves only
 * messages, so failures around it are ignored.
 */
#include "session/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

#include "session/ControlChannel.h"

namespace korvex {

std::string holderName(const std::string& program) {
    return program + " (pid " + std::to_string(::getpid()) + ")";
}

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(
    const std::filesystem::path& dataDir, const std::string& holder, std::chrono::milliseconds patience,
    const std::function<void(const std::string&)>& waiting, std::string& error) {
    // A folder that does not exist yet is made first: two runs that both
    // find it missing must still queue on one lock, not each write alone.
    int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec) {
            error = "cannot make the data folder " + dataDir.string() + ": " + ec.message();
            return nullptr;
        }
        fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        error = "cannot open the data folder " + dataDir.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    std::string folderError;
    // `folderError` is not passed on: without a control folder the lock still works, and those who
    // wait read "another program".
    const std::filesystem::path control = controlFolder(folderError);
    // "holder" takes the place of the link key, and the extension is swapped from .sock to
    // .holder.
    const std::filesystem::path holderFile =
        control.empty() ? std::filesystem::path()
                        : controlSocketPath(control, dataDir, "holder").replace_extension(".holder");
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool told = false;
    // LOCK_NB keeps the wait in this loop, where the deadline can end it. An interrupted try is
    // handled like a busy one.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = "cannot lock the data folder " + dataDir.string() + ": " + std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
        std::string who;
        // Read again on each round, as the holder can change. The file may be missing or still
        // empty just after a lock was taken.
        if (!holderFile.empty()) std::getline(std::ifstream(holderFile), who);
        if (who.empty()) who = "another program";
        // Checked after a failed try, so a patience of zero still gets one attempt.
        if (std::chrono::steady_clock::now() >= deadline) {
            error = "the data folder " + dataDir.string() + " is in use by " + who;
            ::close(fd);
            return nullptr;
        }
        if (!told && waiting) waiting(who);
        told = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Written only with the lock held, so the name replaces whatever an earlier holder left
    // behind.
    if (!holderFile.empty()) std::ofstream(holderFile, std::ios::trunc) << holder << "\n";
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd, holderFile));
}

DataFolderLock::~DataFolderLock() {
    if (m_fd < 0) return;
    // The name goes while the lock is still held; after the close, this could delete the next
    // holder's name.
    if (!m_holderFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_holderFile, ec);
    }
    ::close(m_fd);  // releases the lock
}

}  // namespace korvex
