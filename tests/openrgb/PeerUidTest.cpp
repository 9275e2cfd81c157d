// The peer's uid from the kernel's socket tables: table rows, then a real
// loopback connection looked up in the real /proc/net/tcp.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "openrgb/PeerUid.h"

using korvex::sdk::Endpoint;
using korvex::sdk::peerUid;

namespace {

Endpoint v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t port) {
    Endpoint e;
    e.address = {a, b, c, d};
    e.port = port;
    return e;
}
Endpoint loopback6(std::uint16_t port) {
    Endpoint e;
    e.v6 = true;
    e.address[15] = 1;
    e.port = port;
    return e;
}

const char* kTable =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0100007F:1A56 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 11 1 0 100 0 0 10 0\n"
    "   1: 0100007F:1A56 0100007F:D431 01 00000000:00000000 00:00000000 00000000     0        0 12 1 0 20 4 30 10 -1\n"
    "   2: 0100007F:D431 0100007F:1A56 01 00000000:00000000 00:00000000 00000000  1000        0 13 1 0 20 4 30 10 -1\n"
    "   3: 0200007F:D432 0100007F:1A56 01 00000000:00000000 00:00000000 00000000  1001        0 14 1 0 20 4 30 10 -1\n";

// An IPv6 address is four such words, so the 1 of ::1 appears as 01000000 in the last. Port A000
// is 40960.
const char* kTable6 =
    "  sl  local_address                         remote_address                        st tx_queue rx_queue tr "
    "tm->when retrnsmt   uid  timeout inode\n"
    "   0: 00000000000000000000000001000000:1A56 00000000000000000000000001000000:A000 01 00000000:00000000 "
    "00:00000000 00000000     0        0 21 1 0\n"
    "   1: 00000000000000000000000001000000:A000 00000000000000000000000001000000:1A56 01 00000000:00000000 "
    "00:00000000 00000000  4242        0 22 1 0\n";

}  // namespace

// In a lookup, self is the asking end and peer the other. The wanted row is the peer's own, where
// peer is the local address and self the remote one.
TEST(PeerUid, TheLineWhoseEndpointsAreTheConnectionsReversed) {
    struct Row {
        const char* what;
        const char* table;
        Endpoint self, peer;
        std::optional<std::uint32_t> uid;
    };
    const Endpoint server = v4(127, 0, 0, 1, 6742);
    // Uid 0 in the fourth row is a real answer, distinct from no match. The garbled and cut lines
    // have matching endpoints, so they are turned down for the uid alone: 10x0 must not be read as
    // 10.
    const std::vector<Row> rows{
        {"the client's own socket", kTable, server, v4(127, 0, 0, 1, 54321), 1000},
        {"another address on the loopback net", kTable, server, v4(127, 0, 0, 2, 54322), 1001},
        {"a port nobody holds", kTable, server, v4(127, 0, 0, 1, 5), std::nullopt},
        {"the server's side is not the peer", kTable, v4(127, 0, 0, 1, 54321), server, 0},
        {"IPv6 loopback", kTable6, loopback6(6742), loopback6(0xA000), 4242},
        {"an IPv4 endpoint in the IPv6 table", kTable6, server, v4(127, 0, 0, 1, 0xA000), std::nullopt},
        {"an empty table", "", server, v4(127, 0, 0, 1, 54321), std::nullopt},
        {"a garbled line",
         "   2: 0100007F:D431 0100007F:1A56 01 00000000:00000000 00:00000000 00000000  10x0 0 1\n", server,
         v4(127, 0, 0, 1, 54321), std::nullopt},
        {"a cut line", "   2: 0100007F:D431 0100007F:1A56 01\n", server, v4(127, 0, 0, 1, 54321), std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(peerUid(r.table, r.self, r.peer), r.uid) << r.what;
}

TEST(PeerUid, FindsThisProcessesUidForARealLoopbackConnection) {
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // The kernel completes the connection while it waits in this queue, so connect returns before
    // accept is called and one thread can play both ends.
    ASSERT_EQ(::listen(server, 1), 0);
    socklen_t len = sizeof a;
    ::getsockname(server, reinterpret_cast<sockaddr*>(&a), &len);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const int accepted = ::accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    sockaddr_in self{}, peer{};
    len = sizeof self;
    ::getsockname(accepted, reinterpret_cast<sockaddr*>(&self), &len);
    len = sizeof peer;
    ::getpeername(accepted, reinterpret_cast<sockaddr*>(&peer), &len);
    // sin_addr is in network order, so copying it gives the same byte order as v4 does; the port
    // has to be converted.
    auto endpoint = [](const sockaddr_in& s) {
        Endpoint e;
        std::memcpy(e.address.data(), &s.sin_addr, 4);
        e.port = ntohs(s.sin_port);
        return e;
    };
    // The table is read while all three sockets are open, since the client's row is needed with
    // its owner's uid.
    std::ifstream f("/proc/net/tcp");
    std::stringstream text;
    text << f.rdbuf();
    EXPECT_EQ(peerUid(text.str(), endpoint(self), endpoint(peer)), std::optional<std::uint32_t>(::getuid()));
    ::close(accepted);
    ::close(client);
    ::close(server);
}
