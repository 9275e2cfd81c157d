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

constexpr const char* kMagic = "korvexctl/1";

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '%':
                out += "%25";
                break;
            case '\t':
                out += "%09";
                break;
            case '\r':
                out += "%0D";
                break;
            case '\n':
                out += "%0A";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return std::nullopt;
        const std::string hex = s.substr(i + 1, 2);
        char* end = nullptr;
        const long v = std::strtol(hex.c_str(), &end, 16);
        if (end != hex.c_str() + 2) return std::nullopt;
        out += char(v);
        i += 2;
    }
    return out;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto at = s.find(sep, from);
        parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// FNV-1a: a short, stable name for a path.
std::string hashName(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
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
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make " + folder.string() + ": " + std::strerror(errno);
        return {};
    }
    struct stat st {};
    // lstat: a link in the folder's place is somebody else's idea.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0) {
        error = folder.string() + " is not a private folder of this user; korvexctl will not talk through it";
        return {};
    }
    return folder;
}

std::filesystem::path controlSocketPath(const std::filesystem::path& folder,
                                        const std::filesystem::path& dataDir, const std::string& link) {
    std::error_code ec;
    std::filesystem::path data = std::filesystem::weakly_canonical(dataDir, ec);
    if (ec) data = std::filesystem::absolute(dataDir).lexically_normal();
    if (!data.has_filename() && data.has_parent_path()) data = data.parent_path();  // "dir/" is "dir"
    return folder / ("ctl-" + hashName(data.string() + '\n' + link) + ".sock");
}

std::string controlLinkKey(bool simulate, const std::filesystem::path& simState) {
    if (!simulate) return "real";
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(simState, ec);
    if (ec) p = std::filesystem::absolute(simState).lexically_normal();
    return p.string();
}

std::string encodeRequest(const ControlRequest& r) {
    std::string line = kMagic;
    line += '\t' + escape(r.cwd.string());
    for (const auto& a : r.args) line += '\t' + escape(a);
    return line + '\n';
}

std::optional<ControlRequest> decodeRequest(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const auto fields = split(line, '\t');
    if (fields.size() < 2 || fields[0] != kMagic) return std::nullopt;
    ControlRequest r;
    auto cwd = unescape(fields[1]);
    if (!cwd || cwd->empty() || (*cwd)[0] != '/') return std::nullopt;
    r.cwd = *cwd;
    for (std::size_t i = 2; i < fields.size(); ++i) {
        auto a = unescape(fields[i]);
        if (!a) return std::nullopt;
        r.args.push_back(*a);
    }
    return r;
}

std::string encodeReply(const ControlReply& r) {
    std::string text;
    if (!r.out.empty()) text += "out " + escape(r.out) + '\n';
    if (!r.err.empty()) text += "err " + escape(r.err) + '\n';
    return text + "exit " + std::to_string(r.status) + '\n';
}

std::optional<ControlReply> decodeReply(const std::string& text) {
    ControlReply r;
    bool ended = false;
    for (const auto& line : split(text, '\n')) {
        if (line.empty()) continue;
        if (ended) return std::nullopt;
        if (line.rfind("out ", 0) == 0 || line.rfind("err ", 0) == 0) {
            auto t = unescape(line.substr(4));
            if (!t) return std::nullopt;
            (line[0] == 'o' ? r.out : r.err) += *t;
        } else if (line.rfind("exit ", 0) == 0) {
            char* end = nullptr;
            const long s = std::strtol(line.c_str() + 5, &end, 10);
            if (*end != '\0' || s < 0 || s > 255) return std::nullopt;
            r.status = int(s);
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ended) return std::nullopt;
    return r;
}

bool peerIsSameUser(int fd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
    return cred.uid == ::getuid();
}

std::optional<ControlReply> sendToWindow(const std::filesystem::path& socket, const ControlRequest& request,
                                         std::chrono::milliseconds limit, std::string& error) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socket.string().size() >= sizeof addr.sun_path) return std::nullopt;
    std::memcpy(addr.sun_path, socket.c_str(), socket.string().size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return std::nullopt;
    if (!peerIsSameUser(fd)) {
        error = socket.string() + " belongs to another user; nothing was sent";
        return std::nullopt;
    }
    const std::string req = encodeRequest(request);
    for (std::size_t sent = 0; sent < req.size();) {
        const ssize_t n = ::send(fd, req.data() + sent, req.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            error = "the window did not take the command: " + std::string(std::strerror(errno));
            return std::nullopt;
        }
        sent += std::size_t(n);
    }
    std::string reply;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) {
            error = "the window did not answer in time";
            return std::nullopt;
        }
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        reply.append(buf, std::size_t(n));
        if (reply.size() > (1u << 24)) break;
    }
    auto r = decodeReply(reply);
    if (!r) error = "the window's answer could not be read";
    return r;
}

}  // namespace korvex
