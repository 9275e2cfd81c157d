#pragma once
// What the focus backends share: the executable behind a pid, and the local
// sockets the Wayland compositors talk over.
//
// Plain functions; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvex {

// /proc/PID/exe where readable (same user, same machine); empty otherwise.
std::string executableOf(int pid);

// A connected, close-on-exec local socket, or -1 with `error` saying why.
// `nonBlocking`: the socket is, and the connect never waits (a listener
// whose queue is full refuses at once, EAGAIN, instead of holding the caller).
int connectLocal(const std::string& path, std::string& error, bool nonBlocking = false);

// Appends what the non-blocking `fd` holds now to `buffer`, stopping once
// `buffer` holds `limit` bytes (the rest waits for the next call). Nothing
// while the peer is still there; else why it is not ("closed", an error).
std::optional<std::string> readAvailable(int fd, std::string& buffer, std::size_t limit);

// Writes all of `data`, or false.
bool writeAll(int fd, std::string_view data);

}  // namespace korvex
