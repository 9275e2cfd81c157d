/*
 * Helpers for finding a process's program and for talking over local stream sockets. A caller
 * connects with connectLocal(), sends with writeAll() and gathers input with readAvailable() into
 * a buffer it keeps between calls; the descriptor stays the caller's to close.
 */
#include "platform/linux/focus/FocusSupport.h"

#include <errno.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace korvex {

std::string executableOf(int pid) {
    if (pid <= 0) return {};
    std::array<char, 4096> buf{};
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t n = ::readlink(link.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    std::string exe(buf.data(), std::size_t(n));
    // A program replaced on disk while it runs (an update) still names its file.
    constexpr std::string_view deleted = " (deleted)";
    // "/usr/bin/foo (deleted)" is 22 characters; dropping the last 10 leaves "/usr/bin/foo".
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    return exe;
}

int connectLocal(const std::string& path, std::string& error, bool nonBlocking) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must leave room for its terminating zero, which the copy below includes.
    if (path.empty() || path.size() >= sizeof(addr.sun_path)) {
        error = path.empty() ? "no socket path" : "the socket path is too long: " + path;
        return -1;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
        error = "cannot connect to " + path + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> readAvailable(int fd, std::string& buffer, std::size_t limit) {
    std::array<char, 16384> buf;
    while (buffer.size() < limit) {
        // Asks for no more than the room left, so `buffer` never grows past `limit` here.
        const ssize_t n = ::recv(fd, buf.data(), std::min(buf.size(), limit - buffer.size()), MSG_DONTWAIT);
        if (n > 0) {
            buffer.append(buf.data(), std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Bytes that came before the end stay in `buffer`, so a reply finished by closing can
        // still be parsed.
        return n == 0 ? std::string("closed") : std::string(std::strerror(errno));
    }
    return std::nullopt;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // On a non-blocking socket a full send buffer (EAGAIN) also ends here, possibly with part
        // of `data` already sent.
        if (n <= 0) return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace korvex
