#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace korvex {

namespace {
std::string describe(const std::filesystem::path& p, const char* what, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}
// Read without changing it: umask() would have to set it, which races with
// other threads creating files.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return mode_t(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}
}  // namespace

FileResult writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // A state file that is a link stays a link: the file it points to is replaced.
    std::error_code linkError;
    std::filesystem::path path = std::filesystem::is_symlink(target, linkError)
                                     ? std::filesystem::weakly_canonical(target, linkError)
                                     : target;
    if (linkError) path = target;
    std::filesystem::path tmp = path;
    tmp += ".tmp-XXXXXX";
    std::string pattern = tmp.string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {false, describe(path, "cannot create a temporary file for", errno)};
    auto fail = [&](const char* what) {
        int err = errno;
        ::close(fd);
        ::unlink(pattern.c_str());
        return FileResult{false, describe(path, what, err)};
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot flush");
    // mkstemp creates 0600: keep the mode of the file being replaced, or give a
    // new file the mode the user's umask asks for.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode = 0666 & ~currentUmask();
    }
    if (::fchmod(fd, mode) != 0) return fail("cannot set the permissions of");
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(pattern.c_str());
        return {false, describe(path, "cannot close", err)};
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(pattern.c_str());
        return {false, describe(path, "cannot replace", err)};
    }
    // The rename itself must reach the disk, or a crash could bring back the old file.
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

ReadFileResult readFileBounded(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadFileResult r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.missing = errno == ENOENT;
        r.error = describe(path, "cannot open", errno);
        return r;
    }
    r.bytes.resize(maxBytes);
    std::size_t done = 0;
    while (done < maxBytes) {
        ssize_t n = ::read(fd, r.bytes.data() + done, maxBytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = describe(path, "cannot read", errno);
            ::close(fd);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    r.bytes.resize(done);
    r.ok = true;
    return r;
}

}  // namespace korvex
