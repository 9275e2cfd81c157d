#pragma once
// Where a running window listens for requests and how a client talks to it:
// a Unix socket in the user's runtime folder (a folder of mode 0700 that must
// belong to the user), one per data folder and keyboard. Each request is one
// JSON object on one line, answered by one JSON object on one line
// (docs/control-protocol.md). Both ends check that the other runs as the same
// user (SO_PEERCRED).
//
// Plain functions and a small client; any thread.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Json.h"

namespace korvex {

// The protocol's version: a request without "v", or with another, is refused.
inline constexpr int kControlProtocolVersion = 1;
// The longest request line (its LF included) a window takes; a longer one is
// answered with an error and the connection closed.
inline constexpr std::size_t kMaxRequestLine = 64 * 1024;
// The longest response line a client takes (a whole state file, in hex, fits).
inline constexpr std::size_t kMaxResponseLine = 4 * 1024 * 1024;

// The runtime folder for control sockets ($XDG_RUNTIME_DIR/korvex, or
// /tmp/korvex-UID without one), made with mode 0700 when missing. Empty, with
// `error`, when it exists but is not the user's own private folder (another
// owner, other modes than 0700, a symbolic link or not a folder).
std::filesystem::path controlFolder(std::string& error);

// The socket of the window that owns `dataDir` with this keyboard (`link`:
// "real" or the virtual keyboard's memory file).
std::filesystem::path controlSocketPath(const std::filesystem::path& folder,
                                        const std::filesystem::path& dataDir, const std::string& link);

// The keyboard part of a socket's name: "real", or the virtual keyboard's
// memory file as an absolute, normalised path.
std::string controlLinkKey(bool simulate, const std::filesystem::path& simState);

// Whether the peer of a connected Unix socket runs as this process's user.
bool peerIsSameUser(int fd);

// One connection to a window, for a row of requests.
class ControlClient {
public:
    ~ControlClient();
    ControlClient(const ControlClient&) = delete;
    ControlClient& operator=(const ControlClient&) = delete;

    // Connects to the window listening on `socket`. Null without `error` when
    // no window listens there (no socket, or a file nobody accepts on); null
    // with `error` when one listens but may not be talked to (another user).
    static std::unique_ptr<ControlClient> connect(const std::filesystem::path& socket, std::string& error);

    // Sends `request` (given an "id" and "v" when it has none) and waits up
    // to `limit` for its response. No value, with `error`, when the window
    // did not take it, closed the connection, or did not answer in time.
    std::optional<json::Value> call(json::Value request, std::chrono::milliseconds limit, std::string& error);
    // The next line the window sends (after "listen": its events), waiting up
    // to `limit`; no value, with `error`, when none came or it was not an object.
    std::optional<json::Value> receive(std::chrono::milliseconds limit, std::string& error);

private:
    explicit ControlClient(int fd) : m_fd(fd) {}
    int m_fd;
    long long m_nextId = 1;
    std::string m_buffer;  // received bytes past the last whole line
};

}  // namespace korvex
