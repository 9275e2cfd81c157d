#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace korvex {

namespace {
std::string describe(const std::filesystem::path& p, const char* what, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}
}  // namespace

FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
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
    // mkstemp creates 0600; state files are ordinary user files.
    ::fchmod(fd, 0644);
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
