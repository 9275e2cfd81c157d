#include "openrgb/PeerUid.h"

#include <charconv>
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

}  // namespace

std::optional<std::uint32_t> peerUid(std::string_view table, const Endpoint& self, const Endpoint& peer) {
    while (!table.empty()) {
        const auto nl = table.find('\n');
        const std::string_view line = table.substr(0, nl);
        table = nl == std::string_view::npos ? std::string_view{} : table.substr(nl + 1);
        // sl, local, remote, state, queues, timer, retransmits, uid, ...
        const auto f = fields(line);
        if (f.size() < 8) continue;
        const auto local = parseEndpoint(f[1]);
        const auto remote = parseEndpoint(f[2]);
        if (!local || !remote || *local != peer || *remote != self) continue;
        std::uint32_t uid = 0;
        auto [end, ec] = std::from_chars(f[7].data(), f[7].data() + f[7].size(), uid);
        if (ec != std::errc{} || end != f[7].data() + f[7].size()) return std::nullopt;
        return uid;
    }
    return std::nullopt;
}

}  // namespace korvex::sdk
