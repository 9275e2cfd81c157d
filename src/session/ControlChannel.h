#pragma once
// How korvexctl hands a command to a running window: a Unix socket in the
// user's runtime folder (a folder of mode 0700 that must belong to the user),
// one per data folder and keyboard, and one request line answered by a reply.
// Both ends check that the other runs as the same user (SO_PEERCRED).
//
// Request: "korvexctl/1" TAB cwd TAB arg TAB arg ... LF, each field escaped.
// Reply:   lines "out TEXT", "err TEXT", then "exit N"; TEXT escaped.
// Escaping writes %, TAB, CR and LF as %25, %09, %0D and %0A.
//
// Plain functions; any thread. The window's server side lives in the window.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvex {

struct ControlRequest {
    std::filesystem::path cwd;      // the caller's folder; relative paths in args are relative to it
    std::vector<std::string> args;  // korvexctl's arguments, global options first
};

struct ControlReply {
    std::string out;
    std::string err;
    int status = 1;
};

// The runtime folder for control sockets ($XDG_RUNTIME_DIR/korvex, or
// /tmp/korvex-UID without one), made with mode 0700 when missing. Empty, with
// `error`, when it exists but is not the user's own private folder.
std::filesystem::path controlFolder(std::string& error);

// The socket of the window that owns `dataDir` with this keyboard (`link`:
// "real" or the virtual keyboard's memory file).
std::filesystem::path controlSocketPath(const std::filesystem::path& folder,
                                        const std::filesystem::path& dataDir, const std::string& link);

// The keyboard part of a socket's name: "real", or the virtual keyboard's
// memory file as an absolute, normalised path.
std::string controlLinkKey(bool simulate, const std::filesystem::path& simState);

std::string encodeRequest(const ControlRequest& r);
std::optional<ControlRequest> decodeRequest(const std::string& line);
std::string encodeReply(const ControlReply& r);
std::optional<ControlReply> decodeReply(const std::string& text);

// Whether the peer of a connected Unix socket runs as this process's user.
bool peerIsSameUser(int fd);

// Sends a request to the window listening on `socket`. No value when no
// window listens there (no socket, or nobody accepting); `error` is set when
// one listens but the exchange failed (wrong user, broken reply, time-out).
std::optional<ControlReply> sendToWindow(const std::filesystem::path& socket, const ControlRequest& request,
                                         std::chrono::milliseconds limit, std::string& error);

}  // namespace korvex
