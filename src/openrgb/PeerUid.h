#pragma once
// Who is at the other end of a loopback TCP connection. The kernel's socket
// tables (/proc/net/tcp for IPv4, /proc/net/tcp6 for IPv6) list every TCP
// socket with its two endpoints and its owner's uid; the peer's socket is the
// one whose local endpoint is our connection's remote one and the other way
// round. Standard library only; the text is handed in, so tests give tables.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvex::sdk {

// An endpoint as the tables print it: the address's bytes in the order the
// kernel stores them (network order) and the port.
struct Endpoint {
    bool v6 = false;
    std::array<std::uint8_t, 16> address{};  // the first 4 bytes for IPv4
    std::uint16_t port = 0;
    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

// The uid that owns the socket whose local endpoint is `peer` and whose
// remote one is `self`, from a /proc/net/tcp or tcp6 table; none when no
// line matches (the peer is gone, or the table cannot be read).
std::optional<std::uint32_t> peerUid(std::string_view table, const Endpoint& self, const Endpoint& peer);

}  // namespace korvex::sdk
