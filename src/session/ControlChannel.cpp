/*
 * Lets a client find a window's socket and exchange JSON lines over it. The socket's path is
 * computed, not looked up: controlFolder() vets the folder, then controlSocketPath() hashes the
 * data folder and the link key, so both ends arrive at one name from equal inputs. A ControlClient
 * then connects, checks the peer's user and only afterwards sends. Replies are taken in the order
 * they arrive, without comparing ids, and bytes beyond one line stay in m_buffer for the next
 * receive().
 */
#include "session/ControlChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korvex {

namespace {

// The mask drops the file type bits: 040755 becomes "0755".
std::string modeText(mode_t mode) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", unsigned(mode & 07777));
    return buf;
}

// FNV-1a: a short, stable name for a path.
std::string hashName(const std::string& s) {
    // Every program that must meet on a socket has to use this same start value and multiplier, or
    // it computes another name.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen zero-padded digits and the closing NUL need 17 bytes, and each name gets the same
    // length however long the path.
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace

std::filesystem::path controlFolder(std::string& error) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path folder =
        runtime && *runtime ? std::filesystem::path(runtime) / "korvex"
                            : std::filesystem::path("/tmp") / ("korvex-" + std::to_string(::getuid()));
    // EEXIST goes on to the checks below, since a folder that was already there may have been made
    // by anyone.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make " + folder.string() + ": " + std::strerror(errno);
        return {};
    }
    struct stat st {};
    // lstat: a link in the folder's place is somebody else's idea.
    std::string why;
    // `st` is read only once lstat() has filled it. The last test looks at group and other bits
    // alone: 0750 & 077 leaves 050 and is refused.
    if (::lstat(folder.c_str(), &st) != 0)
        why = std::strerror(errno);
    else if (S_ISLNK(st.st_mode))
        why = "it is a symbolic link";
    else if (!S_ISDIR(st.st_mode))
        why = "it is not a folder";
    else if (st.st_uid != ::getuid())
        why = "it belongs to user " + std::to_string(st.st_uid);
    else if ((st.st_mode & 077) != 0)
        why = "its mode is " + modeText(st.st_mode) + ", not 0700";
    if (!why.empty()) {
        error = folder.string() + " is not a private folder of this user (" + why +
                "); the window and korvexctl will not talk through it. Remove it, or set XDG_RUNTIME_DIR";
        return {};
    }
    return folder;
}

std::filesystem::path controlSocketPath(const std::filesystem::path& folder,
                                        const std::filesystem::path& dataDir, const std::string& link) {
    std::error_code ec;
    // Resolves links and accepts parts that do not exist yet, so different spellings of one folder
    // hash alike.
    std::filesystem::path data = std::filesystem::weakly_canonical(dataDir, ec);
    if (ec) data = std::filesystem::absolute(dataDir).lexically_normal();
    if (!data.has_filename() && data.has_parent_path()) data = data.parent_path();  // "dir/" is "dir"
    // The line feed keeps the two parts apart; without it "a" with "bc" would hash like "ab" with
    // "c".
    return folder / ("ctl-" + hashName(data.string() + '\n' + link) + ".sock");
}

std::string controlLinkKey(bool simulate, const std::filesystem::path& simState) {
    // `simState` plays no part for the real keyboard.
    if (!simulate) return "real";
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(simState, ec);
    if (ec) p = std::filesystem::absolute(simState).lexically_normal();
    return p.string();
}

bool peerIsSameUser(int fd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    // The kernel supplies these credentials, not the peer. A failed or short answer counts as
    // another user.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
    return cred.uid == ::getuid();
}

ControlClient::~ControlClient() {
    ::close(m_fd);
}

std::unique_ptr<ControlClient> ControlClient::connect(const std::filesystem::path& socket,
                                                      std::string& error) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The closing NUL needs a byte too: where sun_path has 108 bytes, 107 is the longest path
    // accepted.
    if (socket.string().size() >= sizeof addr.sun_path) return nullptr;
    std::memcpy(addr.sun_path, socket.c_str(), socket.string().size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    // From here the client owns `fd`, so each early return below closes it.
    std::unique_ptr<ControlClient> client(new ControlClient(fd));
    // `error` stays untouched, which is how the caller tells an absent window from a refused one.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return nullptr;
    if (!peerIsSameUser(fd)) {
        error = socket.string() + " belongs to another user; nothing was sent";
        return nullptr;
    }
    return client;
}

std::optional<json::Value> ControlClient::call(json::Value request, std::chrono::milliseconds limit,
                                               std::string& error) {
    if (!request.isObject()) request = json::Object{};
    // A version or id set by the caller is kept; the counter moves only when its number is used.
    if (request["v"].isNull()) request.set("v", kControlProtocolVersion);
    if (request["id"].isNull()) request.set("id", m_nextId++);
    const std::string line = json::write(request) + '\n';
    // send() may take only part of the line, so the loop resumes at `sent`. MSG_NOSIGNAL turns a
    // closed peer into an error return instead of a SIGPIPE that would end the process.
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t n = ::send(m_fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "the window did not take the request: " + std::string(std::strerror(errno));
            return std::nullopt;
        }
        sent += std::size_t(n);
    }
    return receive(limit, error);
}

std::optional<json::Value> ControlClient::receive(std::chrono::milliseconds limit, std::string& error) {
    // A fixed point in time, so interrupted polls and replies arriving in pieces do not stretch
    // the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The buffer comes before the socket: one recv() can bring "A\nB\n", and the call that
        // wants B must not wait for new bytes. The line is erased before parsing, so a bad one is
        // not met again.
        if (const auto lf = m_buffer.find('\n'); lf != std::string::npos) {
            const std::string reply = m_buffer.substr(0, lf);
            m_buffer.erase(0, lf + 1);
            json::ParseResult r = json::parse(reply);
            if (!r.value || !r.value->isObject()) {
                error = "the window's answer could not be read: " + r.error;
                return std::nullopt;
            }
            return std::move(r.value);
        }
        if (m_buffer.size() > kMaxResponseLine) {
            error = "the window's answer is too long";
            return std::nullopt;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        // poll() would take a negative time as "wait forever"; a spent deadline therefore counts
        // as not ready.
        const int ready = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            error = "the window did not answer in time";
            return std::nullopt;
        }
        char buf[16384];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "the window closed the connection without an answer";
            return std::nullopt;
        }
        m_buffer.append(buf, std::size_t(n));
    }
}

}  // namespace korvex
