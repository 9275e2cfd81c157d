#pragma once
// What the focus backends share: the executable behind a pid, and the local
// sockets the Wayland compositors talk over.
//
// Plain functions; any thread.

#include <chrono>
#include <string>
#include <string_view>

namespace korvex {

// /proc/PID/exe where readable (same user, same machine); empty otherwise.
std::string executableOf(int pid);

// A connected, close-on-exec local socket, or -1 with `error` saying why.
int connectLocal(const std::string& path, std::string& error);

// Writes all of `data`, or false.
bool writeAll(int fd, std::string_view data);

// Reads exactly `size` bytes into `out`, waiting at most `limit` in all
// (the compositor answers at once; a silent one must not hang the window).
bool readExactly(int fd, std::size_t size, std::string& out, std::chrono::milliseconds limit);

}  // namespace korvex
