#include "openrgb/PeerUid.h"

#include <charconv>
#include <string>
#include <vector>

namespace korvex::sdk {

namespace {

std::optional<std::uint32_t> hex32(std::string_view s) {
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "0100007F:1A56" (IPv4) or 32 hex digits and a port (IPv6). The kernel
// prints each 32-bit word of the address as the number it is in memory.
std::optional<Endpoint> parseEndpoint(std::string_view s) {
    const auto colon = s.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view addr = s.substr(0, colon);
    const auto port = hex32(s.substr(colon + 1));
    if (!port || *port > 0xFFFF || (addr.size() != 8 && addr.size() != 32)) return std::nullopt;
    Endpoint e;
    e.v6 = addr.size() == 32;
    e.port = static_cast<std::uint16_t>(*port);
    for (std::size_t w = 0; w * 8 < addr.size(); ++w) {
        const auto word = hex32(addr.substr(w * 8, 8));
        if (!word) return std::nullopt;
        for (std::size_t b = 0; b < 4; ++b) e.address[w * 4 + b] = static_cast<std::uint8_t>(*word >> (8 * b));
    }
    return e;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}


// The endpoint as the kernel prints it ("%08X:%04X", four words for IPv6).
std::string printed(const Endpoint& e) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::size_t w = 0; w < (e.v6 ? 4u : 1u); ++w) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b) word |= std::uint32_t(e.address[w * 4 + b]) << (8 * b);
        for (int shift = 28; shift >= 0; shift -= 4) s += digits[(word >> shift) & 0xF];
    }
    s += ':';
    for (int shift = 12; shift >= 0; shift -= 4) s += digits[(e.port >> shift) & 0xF];
    return s;
}

std::optional<std::uint32_t> uidOfLine(std::string_view line, const Endpoint& self, const Endpoint& peer) {
    // sl, local, remote, state, queues, timer, retransmits, uid, ...
    const auto f = fields(line);
    if (f.size() < 8) return std::nullopt;
    const auto local = parseEndpoint(f[1]);
    const auto remote = parseEndpoint(f[2]);
    if (!local || !remote || *local != peer || *remote != self) return std::nullopt;
    std::uint32_t uid = 0;
    auto [end, ec] = std::from_chars(f[7].data(), f[7].data() + f[7].size(), uid);
    if (ec != std::errc{} || end != f[7].data() + f[7].size()) return std::nullopt;
    return uid;
}

}  // namespace

std::optional<std::uint32_t> peerUid(std::string_view table, const Endpoint& self, const Endpoint& peer) {
    // A busy machine lists thousands of sockets: find the pair as printed
    // first, and read only the line it is on.
    const std::string needle = " " + printed(peer) + " " + printed(self) + " ";
    for (std::size_t at = table.find(needle); at != std::string_view::npos; at = table.find(needle, at + 1)) {
        const std::size_t start = table.rfind('\n', at);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        const std::size_t end = table.find('\n', at);
        const std::string_view line = table.substr(from, end == std::string_view::npos ? end : end - from);
        if (auto uid = uidOfLine(line, self, peer)) return uid;
    }
    return std::nullopt;
}

}  // namespace korvex::sdk
