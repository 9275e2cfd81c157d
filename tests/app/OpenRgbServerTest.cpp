// The OpenRGB SDK server over real TCP on a free port, with the virtual
// keyboard behind the session: our own client written from the SDK's
// document, malformed and hostile input, another user, the port fallback, the
// live lighting rules, and the npm openrgb-sdk client driving it for real.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <random>
#include <variant>

#include "app/OpenRgbServer.h"
#include "device/Effects.h"
#include "device/LiveLighting.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "openrgb/KeyboardController.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/OrgbClient.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

// Session hands its results to this sink, and they are queued on the application object rather
// than run in place. A posted task therefore runs only once the event loop turns, so a test that
// expects an outcome has to wait through pumpUntil instead of checking straight after the call.
struct QtSink final : MessageSink {
    void post(std::function<void()> task) override {
        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
    }
};

// The predicate is tried before the first pass of the event loop, so a condition that already
// holds costs nothing. It runs again after every pass and may do work of its own: the client's
// sends and reads happen inside it. The limit is looked at between passes only, so a slow pass can
// overrun it. False means the time ran out.
template <class Pred>
bool pumpUntil(Pred done, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Two consecutive free loopback ports (IPv4 and IPv6 alike), found by binding them.
std::uint16_t freePorts(int count) {
    std::mt19937 rng(std::random_device{}());
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The base falls between 20000 and 59999, so with the count of 2 used here the highest
        // port probed is 60000, still within 16 bits.
        const auto base = std::uint16_t(20000 + rng() % 40000);
        bool free = true;
        for (int i = 0; i < count && free; ++i) {
            // A port counts only if both families can bind it; a port busy on just one of the two
            // loopback addresses is rejected along with its base.
            for (int family : {AF_INET, AF_INET6}) {
                const int fd = ::socket(family, SOCK_STREAM, 0);
                sockaddr_storage s{};
                socklen_t len;
                if (family == AF_INET) {
                    auto& a = reinterpret_cast<sockaddr_in&>(s);
                    a.sin_family = AF_INET;
                    a.sin_port = htons(std::uint16_t(base + i));
                    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                    len = sizeof a;
                } else {
                    auto& a = reinterpret_cast<sockaddr_in6&>(s);
                    a.sin6_family = AF_INET6;
                    a.sin6_port = htons(std::uint16_t(base + i));
                    a.sin6_addr = in6addr_loopback;
                    len = sizeof a;
                }
                // EADDRNOTAVAIL means the address itself is absent, as on a machine without ::1,
                // and says nothing about the port, so it passes. errno has to be read here, before
                // close() can change it.
                const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&s), len) == 0 || errno == EADDRNOTAVAIL;
                ::close(fd);
                free = free && ok;
            }
        }
        if (free) return base;
    }
    // Zero stands for no luck in 200 attempts; SetUp asserts against it before the number is used
    // as a port.
    return 0;
}

// A client socket to the server; every wait pumps the server's event loop.
class Client {
public:
    explicit Client(std::uint16_t port) {
        // Non-blocking because client and server share one thread: a blocking call here would stop
        // the event loop that the server needs to produce the answer.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);  // EINPROGRESS, done by the first poll
    }
    ~Client() { close(); }
    // The object owns its descriptor, and a copy would close it a second time. Declaring this also
    // leaves the class without a move, which is why the crowd test holds its clients by pointer.
    Client(const Client&) = delete;
    // May be called early to play a client that leaves, and again by the destructor: the -1 turns
    // the second call into a no-op.
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    void send(const orgb::Bytes& b) {
        std::size_t at = 0;
        pumpUntil([&] {
            // A short write advances `at` and the rest goes out on a later turn. EAGAIN and
            // ENOTCONN mean a full buffer or a connection still being made, so they are retried;
            // other errors end the loop quietly, and the caller notices by the missing reply.
            // MSG_NOSIGNAL matters because writing to a connection the server has closed would
            // otherwise raise SIGPIPE and kill the whole test process.
            const ssize_t n = ::send(m_fd, b.data() + at, b.size() - at, MSG_NOSIGNAL);
            if (n > 0) at += std::size_t(n);
            return at == b.size() || (n < 0 && errno != EAGAIN && errno != ENOTCONN);
        });
    }
    // Waits for `n` whole packets (or the end of the stream).
    std::vector<orgb::Reply> replies(std::size_t n, std::chrono::milliseconds limit = 3s) {
        // The outcome of the wait is not returned: on a timeout or a closed stream the caller
        // simply gets fewer packets than it asked for, so callers check the size. It can also be
        // more than `n`, if several arrived together.
        pumpUntil(
            [&] {
                pull();
                auto r = orgb::splitReplies(m_in);
                return m_eof || (r && r->size() >= n);
            },
            limit);
        auto r = orgb::splitReplies(m_in);
        // The whole buffer goes, including packets beyond `n` and a partly received one. Each
        // exchange thus starts empty, but replies to several requests must be collected in one
        // call.
        m_in.clear();
        return r.value_or(std::vector<orgb::Reply>{});
    }
    // Whether the server closed the connection within `limit`.
    bool closedBy(std::chrono::milliseconds limit) {
        // When the server is expected to keep the connection, this takes the full limit before
        // returning false, so such callers pass a short one. Bytes that arrive meanwhile stay
        // buffered for received().
        pumpUntil(
            [&] {
                pull();
                return m_eof;
            },
            limit);
        return m_eof;
    }
    // Counts what has arrived since replies() last emptied the buffer. It reads the socket but
    // does not turn the event loop, so it adds no waiting.
    std::size_t received() {
        pull();
        return m_in.size();
    }
    // Returns the version the server names in its answer, which need not be the one sent: the
    // tests offer 1 to 5 and expect 5 each time. Zero means there was not exactly one reply.
    std::uint32_t handshake(std::uint32_t version) {
        send(orgb::packet(0, 40, orgb::u32Body(version)));
        auto r = replies(1);
        if (r.size() != 1) return 0;
        orgb::Cursor c{r[0].body};
        return c.u32();
    }
    // Version 0 sends the request with an empty body, as a client that never negotiated would. The
    // same number steers the parsing, so it must match the version used in the handshake on this
    // connection.
    std::optional<orgb::Controller> controller(std::uint32_t version) {
        send(orgb::packet(0, 1, version ? orgb::u32Body(version) : orgb::Bytes{}));
        auto r = replies(1);
        if (r.size() != 1 || r[0].header.id != 1) return std::nullopt;
        return orgb::parseController(r[0].body, version);
    }

private:
    void pull() {
        std::uint8_t buf[65536];
        for (;;) {
            // Reads until the kernel has nothing left, so one call takes in everything delivered
            // so far. ENOTCONN only says that the connect is still under way. A zero read or
            // another error, such as a reset, sets m_eof, and nothing clears it again.
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                m_in.insert(m_in.end(), buf, buf + n);
                continue;
            }
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN)) m_eof = true;
            return;
        }
    }
    int m_fd = -1;
    orgb::Bytes m_in;
    bool m_eof = false;
};

// Sets up a connected session over the virtual keyboard and a listening server for each test.
// Tests act as a client over the socket, then compare three places: the keyboard's memory, the
// session's state and keymap.bin in the temporary directory.
class OpenRgbServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = keyboard.backend();
        ConnectionOptions o;
        o.ackTimeout = 300ms;
        // No settling time is wanted, since the virtual keyboard is there from the start.
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(*backend, clock, sink,
                                            SessionFiles{tmp.path() / "keymap.bin", tmp.path() / "MacroDefine.bin"}, o);
        session->load();
        ASSERT_TRUE(session->connect());
        // Waiting for the read to finish and then for the keyboard's event queue to drain gives
        // the tests a resting state. Without it, a snapshot of memory taken at the start of a test
        // could differ later for reasons unrelated to the client.
        ASSERT_TRUE(pumpUntil([&] { return session->readDone(); }));
        ASSERT_TRUE(pumpUntil([&] { return keyboard.pendingEvents() == 0; }));
        server = std::make_unique<OpenRgbServer>(*session);
        port = freePorts(2);
        ASSERT_NE(port, 0);
        // A range of exactly two ports: this server takes the first, which leaves one for the
        // fallback test and none for a third server.
        options.firstPort = port;
        options.lastPort = std::uint16_t(port + 1);
        // Short, so that tests of unfinished packets end quickly. The waits in those tests are
        // chosen around this value and have to stay above it.
        options.stallLimit = 150ms;
        ASSERT_TRUE(server->start(options)) << server->problem();
        ASSERT_EQ(server->port(), port);
    }
    void TearDown() override {
        // The server was built on a reference to the session, so it has to go first.
        server.reset();
        session.reset();
    }
    // Reads the file afresh each time, so it shows what was really written and not what the
    // session holds in memory. A failed read is recorded as a test failure but still returns the
    // image.
    SettingsImage onDisk() {
        SettingsImage image;
        KeyAssignmentTable table;
        EXPECT_TRUE(readStateFile(tmp.path() / "keymap.bin", &image, table).ok);
        return image;
    }
    static bool sameLighting(const SettingsImage& a, const SettingsImage& b) {
        // Masks the differences down to the lighting units, so a change elsewhere in the image
        // does not count.
        return (differingUnits(a, b) & lightingUnits()).none();
    }
    bool keysShow(const SettingsImage& l) {
        // Both conditions are needed. Matching memory alone could be seen while a write is still
        // running, and an idle writer alone says nothing about what the keys show.
        return pumpUntil([&] { return !session->liveLightingWriting() && sameLighting(keyboard.memory(), l); });
    }
    // The keyboard's DIY table 0 as the LEDs' colours.
    std::vector<orgb::Colour> keyColours(std::size_t table = 0) {
        std::vector<orgb::Colour> v;
        // Follows the order of sdk::leds(), looking up each LED's table position through its key,
        // so the result can be compared directly with a frame as a client sends it.
        for (const sdk::Led& led : sdk::leds()) {
            const Rgb c = keyboard.memory().diyColour(table, KeyLayout[led.key].position);
            v.push_back({c.red, c.green, c.blue});
        }
        return v;
    }

    // Members are destroyed from the bottom up, so the order is part of the set-up: the directory,
    // clock, keyboard and sink are declared first and outlive the backend, session and server that
    // work with them.
    test::TempDir tmp;
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    QtSink sink;
    std::unique_ptr<HidBackend> backend;
    std::unique_ptr<Session> session;
    std::unique_ptr<OpenRgbServer> server;
    OpenRgbServer::Options options;
    std::uint16_t port = 0;
};

TEST_F(OpenRgbServerTest, ServesEveryVersionOverTcp) {
    for (std::uint32_t version = 0; version <= 5; ++version) {
        SCOPED_TRACE("protocol " + std::to_string(version));
        Client c(port);
        // Version 0 sends no version packet at all, which covers a client that goes straight to
        // its requests.
        if (version) {
            EXPECT_EQ(c.handshake(version), 5u);
        }
        c.send(orgb::packet(0, 0));
        auto count = c.replies(1);
        ASSERT_EQ(count.size(), 1u);
        orgb::Cursor k{count[0].body};
        EXPECT_EQ(k.u32(), 1u);
        auto d = c.controller(version);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->name, "Korvex");
        EXPECT_EQ(d->ledNames.size(), sdk::leds().size());
        EXPECT_EQ(d->colours, keyColours(sdk::ledTable(keyboard.memory())));
    }
}

TEST_F(OpenRgbServerTest, AnIpv6LoopbackClientIsServedToo) {
    // This socket blocks, unlike Client's, yet cannot hang the thread: the kernel completes a
    // loopback connect against a listening socket before the server accepts it. Only the reading
    // needs the event loop, hence MSG_DONTWAIT below.
    const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_port = htons(port);
    a.sin6_addr = in6addr_loopback;
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (fd >= 0) ::close(fd);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    const orgb::Bytes ask = orgb::packet(0, 40, orgb::u32Body(5));
    ASSERT_EQ(::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL), ssize_t(ask.size()));
    orgb::Bytes in;
    pumpUntil([&] {
        std::uint8_t buf[64];
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) in.insert(in.end(), buf, buf + n);
        // Twenty bytes are the complete answer: a 16-byte header (magic, device, id and size at
        // four bytes each) and the 4-byte version.
        return in.size() >= 20 || n == 0;
    });
    ::close(fd);
    auto r = orgb::splitReplies(in);
    ASSERT_TRUE(r && r->size() == 1) << in.size();
    EXPECT_EQ((*r)[0].header.id, 40u);
    EXPECT_EQ(server->refusedPeers(), 0) << "the peer's uid was not found over IPv6";
}

TEST_F(OpenRgbServerTest, AFaultEndsOnlyItsOwnConnection) {
    const SettingsImage before = keyboard.memory();
    // Connected before the faults begin and used after each one. It also sits idle for longer than
    // the stall limit between its requests, which must not count as stalling because it has no
    // packet half sent.
    Client good(port);
    ASSERT_EQ(good.handshake(5), 5u);
    struct Row {
        const char* what;
        orgb::Bytes bytes;
        bool closes;
    };
    // Only a header, announcing 2 << 20 = 2097152 bytes of body. None of them is sent, so the test
    // does not depend on the server reading a body of that size.
    orgb::Bytes huge{'O', 'R', 'G', 'B'};
    orgb::put32(huge, 0);
    orgb::put32(huge, 1050);
    orgb::put32(huge, 2u << 20);
    orgb::Bytes cut = orgb::packet(0, 1050, orgb::ledsBody({{255, 0, 0}}));
    // The header still promises the full length, so the server is left waiting for three bytes
    // that never come.
    cut.resize(cut.size() - 3);
    const std::vector<Row> rows{
        {"bad magic", {'H', 'T', 'T', 'P', ' ', '/'}, true},
        {"a header cut short, then silence", {'O', 'R', 'G', 'B', 0, 0}, true},
        {"a size past the limit", huge, true},
        {"a client that stops mid-packet", cut, true},
        {"an unknown id, skipped", orgb::packet(0, 77, orgb::Bytes(100, 1)), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Client bad(port);
        bad.send(row.bytes);
        // With a stall limit of 150 ms, 2 s is ample for a connection that should close. The 250
        // ms for the unknown id also lies beyond the limit, so staying open shows that the packet
        // was skipped whole and not left as an unfinished one.
        EXPECT_EQ(bad.closedBy(row.closes ? 2s : 250ms), row.closes);
        EXPECT_EQ(bad.received(), 0u) << "a fault got an answer";
        // The others are served on, and nothing reached the keys.
        auto d = good.controller(5);
        EXPECT_TRUE(d);
        EXPECT_TRUE(keyboard.memory() == before);
    }
}

TEST_F(OpenRgbServerTest, AThousandConnectionsLeaveTheOthersServed) {
    rlimit lim{};
    ::getrlimit(RLIMIT_NOFILE, &lim);
    // Both ends of every connection are this process's.
    if (lim.rlim_cur < 2600) {
        // A thousand connections take two thousand descriptors here, plus those the process
        // already has open. The soft limit can be raised only as far as the hard one, so the value
        // is read back before deciding whether to skip.
        lim.rlim_cur = std::min<rlim_t>(lim.rlim_max, 4096);
        ::setrlimit(RLIMIT_NOFILE, &lim);
        ::getrlimit(RLIMIT_NOFILE, &lim);
    }
    if (lim.rlim_cur < 2100) GTEST_SKIP() << "this process may hold only " << lim.rlim_cur << " descriptors";
    const SettingsImage keys = keyboard.memory();
    const SettingsImage file = onDisk();
    std::vector<std::unique_ptr<Client>> crowd;
    // In waves the listening backlog takes, as a crowd of programs would come.
    for (int wave = 0; wave < 10; ++wave) {
        for (int i = 0; i < 100; ++i) crowd.push_back(std::make_unique<Client>(port));
        // Each wave must be accepted before the next one connects; otherwise the pending
        // connections would pile up in the backlog.
        ASSERT_TRUE(pumpUntil([&] { return server->clientCount() >= 100 * (wave + 1); }, 10s))
            << server->clientCount();
    }
    // Half of them start a packet and never finish it.
    for (std::size_t i = 0; i < crowd.size(); i += 2) crowd[i]->send({'O', 'R', 'G', 'B', 1});
    Client fresh(port);
    EXPECT_EQ(fresh.handshake(5), 5u);
    EXPECT_TRUE(fresh.controller(5));
    // The stalled half is let go; the idle half stays.
    EXPECT_TRUE(pumpUntil([&] { return server->clientCount() <= 501; }, 5s)) << server->clientCount();
    crowd.clear();
    EXPECT_TRUE(pumpUntil([&] { return server->clientCount() == 1; }, 5s)) << server->clientCount();
    EXPECT_TRUE(fresh.controller(5));
    // Nothing of the keyboard or the files was touched by any of them.
    EXPECT_TRUE(keyboard.memory() == keys);
    EXPECT_TRUE(onDisk() == file);
    EXPECT_FALSE(session->pending());
}

TEST_F(OpenRgbServerTest, AnotherUsersConnectionGetsNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "setpriv needs root to take another uid";
    QProcess other;
    // nobody connects, asks for the controller count and reads what comes within a second.
    const QString script = QStringLiteral(
        "import socket,struct,sys\n"
        "s=socket.create_connection(('127.0.0.1',%1))\n"
        "s.sendall(b'ORGB'+struct.pack('<III',0,0,0))\n"
        "s.settimeout(1.0)\n"
        "got=b''\n"
        "try:\n"
        "    while True:\n"
        "        b=s.recv(100)\n"
        "        if not b: break\n"
        "        got+=b\n"
        "except (socket.timeout, ConnectionResetError):\n"
        "    pass\n"
        "print(len(got))\n")
                               .arg(port);
    // Checked beforehand so that a machine without Python is reported as skipped and not as a
    // failure.
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3 for the other user";
    other.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                                            QStringLiteral("-c"), script});
    // Pumping serves both sides, the server's socket and the process's state. A process that could
    // not start is also NotRunning, but then the output is empty instead of "0" and the comparison
    // below fails.
    ASSERT_TRUE(pumpUntil([&] { return other.state() == QProcess::NotRunning; }, 10s));
    const QString out = QString::fromUtf8(other.readAllStandardOutput()).trimmed();
    EXPECT_EQ(out, QStringLiteral("0")) << out.toStdString() << other.readAllStandardError().toStdString();
    EXPECT_EQ(server->refusedPeers(), 1);
    // This user is served all the same.
    Client mine(port);
    EXPECT_EQ(mine.handshake(5), 5u);
}

TEST_F(OpenRgbServerTest, ATakenPortMovesToTheNextFreeOneAndSaysSo) {
    // The fixture's server holds `port`: a second one takes the next.
    OpenRgbServer second(*session);
    // The same options are passed on purpose: the first port of the range is in use, so the search
    // has to go on to the second. For the third server both are taken, and start() must fail with
    // a reason.
    ASSERT_TRUE(second.start(options)) << second.problem();
    EXPECT_EQ(second.port(), port + 1);
    EXPECT_NE(second.describe().find(std::to_string(port) + " was taken"), std::string::npos) << second.describe();
    Client c(second.port());
    EXPECT_EQ(c.handshake(5), 5u);
    OpenRgbServer third(*session);
    EXPECT_FALSE(third.start(options));
    EXPECT_FALSE(third.listening());
    EXPECT_NE(third.problem().english().find("is taken"), std::string::npos) << third.problem();
}

TEST_F(OpenRgbServerTest, LiveLightingFollowsTheClients) {
    const SettingsImage user = keyboard.memory();
    Client c(port);
    c.handshake(5);
    c.send(orgb::packet(0, 50, orgb::textBody("Artemis")));
    c.send(orgb::packet(0, 1100));  // SetCustomMode: Direct
    std::vector<orgb::Colour> frame(sdk::leds().size(), {0, 128, 255});
    // The client neither reads the controller nor waits between its packets, so the name, the mode
    // and the frame may reach the server together and must take effect in that order.
    c.send(orgb::packet(0, 1050, orgb::ledsBody(frame)));
    SettingsImage shown = session->liveLighting();
    ASSERT_TRUE(pumpUntil([&] { return session->liveLightingClient() == std::optional<std::string>("Artemis"); }));
    ASSERT_TRUE(keysShow(session->liveLighting()));
    EXPECT_EQ(keyColours(0), frame);
    EXPECT_EQ(keyboard.memory().effectCode(), kFirstDiyEffect);
    // What a client shows is an overlay on the session: it must not turn up as an unsaved edit of
    // the user's.
    EXPECT_FALSE(session->pending());
    // The client goes: the user's lighting comes back.
    c.close();
    ASSERT_TRUE(pumpUntil([&] { return !session->liveLightingClient(); }));
    EXPECT_TRUE(keysShow(user));
    (void)shown;
}

TEST_F(OpenRgbServerTest, SaveModeKeepsTheLightingAsTheUsersOwn) {
    Client c(port);
    c.handshake(5);
    auto d = c.controller(5);
    ASSERT_TRUE(d);
    // Starts from the mode as the server described it and changes only what is checked below.
    // Index 1 in the list is expected to give effect code 2 on the keyboard.
    orgb::Mode breathing = d->modes[1];
    breathing.speed = 7;
    breathing.brightness = 20;
    breathing.colourMode = 2;
    breathing.colours = {{255, 0, 0}};
    c.send(orgb::packet(0, 1102, orgb::modeBody(1, breathing, 5)));
    ASSERT_TRUE(pumpUntil([&] { return session->state().workingImage.effectCode() == 2; }));
    // A reference, not a copy: the later comparisons use the session's working image as it stands
    // at that moment, also after the client has gone.
    const SettingsImage& w = session->state().workingImage;
    EXPECT_EQ(w.effectSpeed(), 7);
    EXPECT_EQ(w.effectBrightness(), 20);
    // The image counts its colour modes from 1 while colour() takes an index from 0, hence the
    // subtraction.
    EXPECT_EQ(w.colour(std::size_t(w.colourMode() - 1)), (Rgb{255, 0, 0}));
    EXPECT_TRUE(sameLighting(onDisk(), w)) << "keymap.bin does not hold the saved lighting";
    ASSERT_TRUE(keysShow(w));
    c.close();
    ASSERT_TRUE(pumpUntil([&] { return !session->liveLightingClient(); }));
    EXPECT_TRUE(keysShow(w)) << "the saved lighting is the user's: it stays";
}

TEST_F(OpenRgbServerTest, AProfileSwitchTakesTheKeysBackAndTellsTheClients) {
    // Saved before the client sends anything, so the profile holds the user's lighting and not the
    // client's frame.
    ASSERT_TRUE(session->saveProfile("Calm"));
    Client c(port);
    c.handshake(5);
    c.send(orgb::packet(0, 1100));
    c.send(orgb::packet(0, 1050, orgb::ledsBody(std::vector<orgb::Colour>(sdk::leds().size(), {9, 9, 9}))));
    ASSERT_TRUE(pumpUntil([&] { return session->liveLightingClient().has_value(); }));
    ASSERT_TRUE(keysShow(session->liveLighting()));
    // Loaded over the SDK, as the tray would: the keys go back to the user's and the client hears of it.
    c.send(orgb::packet(0, 152, orgb::textBody("Calm")));
    auto told = c.replies(1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].header.id, 100u);  // DeviceListUpdated
    ASSERT_TRUE(pumpUntil([&] { return !session->busy(); }));
    EXPECT_FALSE(session->liveLightingClient());
    EXPECT_TRUE(keysShow(session->state().workingImage));
    EXPECT_EQ(session->activeProfileLabel(), "Calm");
    // What it knew is stale: its frames are not taken until it reads the controller again.
    const SettingsImage calm = keyboard.memory();
    c.send(orgb::packet(0, 1050, orgb::ledsBody(std::vector<orgb::Colour>(sdk::leds().size(), {1, 1, 1}))));
    // The controller count serves as a fence. A connection's packets are answered in order, so
    // once this reply is in, the frame before it has been dealt with, and checking that nothing
    // changed is meaningful without a fixed delay.
    c.send(orgb::packet(0, 0));
    EXPECT_EQ(c.replies(1).size(), 1u);
    EXPECT_FALSE(session->liveLightingClient());
    EXPECT_TRUE(keyboard.memory() == calm);
    // Reading the controller is what brings the client up to date; the same frame that was ignored
    // above is taken afterwards.
    EXPECT_TRUE(c.controller(5));
    c.send(orgb::packet(0, 1050, orgb::ledsBody(std::vector<orgb::Colour>(sdk::leds().size(), {1, 1, 1}))));
    EXPECT_TRUE(pumpUntil([&] { return session->liveLightingClient().has_value(); }));
}

// Profiles over the SDK are the program's own, through the same calls and checks.
TEST_F(OpenRgbServerTest, ProfilesAreTheProgramsOwnWithTheirNamesChecked) {
    Client c(port);
    c.handshake(5);
    auto list = [&] {
        c.send(orgb::packet(0, 150));
        std::vector<std::string> names;
        auto r = c.replies(1);
        if (r.size() != 1) return names;
        orgb::Cursor k{r[0].body};
        // The body opens with a 32-bit field not needed here, followed by a 16-bit count and the
        // names. The check on k.bad stops the loop if the body ends before the count is reached.
        k.u32();
        for (std::uint16_t n = k.u16(), i = 0; i < n && !k.bad; ++i) names.push_back(k.str());
        return names;
    };
    EXPECT_TRUE(list().empty());
    c.send(orgb::packet(0, 151, orgb::textBody("Evening")));
    c.send(orgb::packet(0, 151, orgb::textBody("Morning")));
    // Neither a name that climbs out of its directory nor an empty one may become a profile. No
    // error is read back; the proof is that the next list holds just the two good names.
    c.send(orgb::packet(0, 151, orgb::textBody("../outside")));
    c.send(orgb::packet(0, 151, orgb::textBody("")));
    EXPECT_EQ(list(), (std::vector<std::string>{"Evening", "Morning"}));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "outside.bin"));
    // Deleting a profile that does not exist must leave both the list and the connection intact,
    // which the requests that follow rely on.
    c.send(orgb::packet(0, 153, orgb::textBody("Nowhere")));
    c.send(orgb::packet(0, 153, orgb::textBody("Evening")));
    EXPECT_EQ(list(), std::vector<std::string>{"Morning"});
    // The last profile stays, as the profile manager keeps it.
    c.send(orgb::packet(0, 153, orgb::textBody("Morning")));
    EXPECT_EQ(list(), std::vector<std::string>{"Morning"});
}

TEST_F(OpenRgbServerTest, TheNpmOpenRgbSdkClientDrivesTheKeyboard) {
    // The environment variable takes precedence over the path compiled in; unset and empty are
    // treated alike.
    const char* modules = std::getenv("KORVEX_OPENRGB_SDK_MODULES");
    if (!modules || !*modules) modules = KORVEX_OPENRGB_SDK_MODULES;
    if (!std::filesystem::exists(std::filesystem::path(modules) / "openrgb-sdk"))
        GTEST_SKIP() << "openrgb-sdk is not installed in " << modules;
    QProcess node;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NODE_PATH"), QString::fromUtf8(modules));
    node.setProcessEnvironment(env);
    node.start(QStringLiteral("node"),
               {QStringLiteral(KORVEX_SOURCE_DIR "/tests/app/openrgb_sdk_client.js"), QString::number(port)});
    // The script says where it stands, one line per step, and waits for "next" between them.
    std::vector<std::string> lines;
    // Waits until the newest line starts with `want` and returns it, so a step can carry data.
    // Older lines are kept, so two steps in a row must not share a prefix, or the second would
    // match at once. The wait also ends when node exits, which is why the line is checked again
    // afterwards.
    auto step = [&](const std::string& want) {
        const bool got = pumpUntil(
            [&] {
                while (node.canReadLine()) lines.push_back(node.readLine().trimmed().toStdString());
                return (!lines.empty() && lines.back().rfind(want, 0) == 0) || node.state() == QProcess::NotRunning;
            },
            10s);
        EXPECT_TRUE(got && !lines.empty() && lines.back().rfind(want, 0) == 0)
            << "waiting for " << want << "; node said: " << (lines.empty() ? "" : lines.back()) << "\n"
            << node.readAllStandardError().toStdString();
        return lines.empty() ? std::string() : lines.back();
    };
    auto next = [&] { node.write("next\n"); };

    // Controller data as the client parsed it: names and the matrix as the key layout has them.
    const std::string data = step("data ");
    EXPECT_NE(data.find("\"name\":\"Korvex\""), std::string::npos) << data;
    EXPECT_NE(data.find("\"leds\":" + std::to_string(sdk::leds().size())), std::string::npos) << data;
    EXPECT_NE(data.find("\"first\":\"Key: Escape\""), std::string::npos) << data;
    EXPECT_NE(data.find("\"width\":23"), std::string::npos) << data;
    EXPECT_NE(data.find("\"height\":6"), std::string::npos) << data;
    EXPECT_NE(data.find("\"space\":\"" + std::to_string(*sdk::matrixMap().at(5, 6)) + "\""), std::string::npos)
        << data;
    // Every LED's name, and every cell of the matrix, as the client read them.
    std::string names, matrix;
    // Rebuilds the text the script prints, names joined by "|", so one comparison covers the order
    // and spelling of the complete list.
    for (const sdk::Led& led : sdk::leds()) {
        names += names.empty() ? "" : "|";
        // As JSON writes it: the backslash key's name escaped.
        for (char ch : led.name) names += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    }
    const sdk::MatrixMap& m = sdk::matrixMap();
    for (std::uint32_t row = 0; row < m.height; ++row) {
        if (row) matrix += ";";
        for (std::uint32_t col = 0; col < m.width; ++col) {
            if (col) matrix += ",";
            // Cells are stored row by row: with a width of 23, row 5 and column 6 is cell 5 * 23 +
            // 6 = 121.
            const std::uint32_t cell = m.cells[std::size_t(row) * m.width + col];
            // The client has no LED for a cell without one.
            matrix += cell == sdk::kNoLed ? std::string("undefined") : std::to_string(cell);
        }
    }
    EXPECT_NE(data.find("\"names\":\"" + names + "\""), std::string::npos) << data;
    EXPECT_NE(data.find("\"matrix\":\"" + matrix + "\""), std::string::npos) << data;
    next();
    // updateMode to each effect, in turn: the keyboard runs it.
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        step("mode " + std::to_string(i));
        // The next step is released only after the keyboard runs this effect. Otherwise the
        // following mode could overwrite it before it was ever seen.
        EXPECT_TRUE(pumpUntil([&] {
            return !session->liveLightingWriting() && keyboard.memory().effectCode() == kEffects[i].code;
        })) << kEffects[i].name;
        next();
    }
    // A frame over every LED, then one LED by itself, in Direct.
    step("leds");
    std::vector<orgb::Colour> frame;
    // Red carries the LED's index, so two LEDs swapped on the way would show up as a difference,
    // which a frame of one colour would hide.
    for (std::size_t i = 0; i < sdk::leds().size(); ++i) frame.push_back({std::uint8_t(i), 100, 200});
    EXPECT_TRUE(pumpUntil([&] { return !session->liveLightingWriting() && keyColours(0) == frame; }));
    EXPECT_EQ(keyboard.memory().effectCode(), kFirstDiyEffect);
    next();
    step("single");
    // Only one entry changes and the whole frame is compared again, so the test also fails if
    // setting one LED disturbs the others.
    frame[5] = {255, 255, 0};
    EXPECT_TRUE(pumpUntil([&] { return !session->liveLightingWriting() && keyColours(0) == frame; }));
    EXPECT_EQ(session->liveLightingClient(), std::optional<std::string>("korvex-test"));
    next();
    step("done");
    ASSERT_TRUE(pumpUntil([&] { return node.state() == QProcess::NotRunning; }));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    EXPECT_TRUE(pumpUntil([&] { return !session->liveLightingClient(); }));
    EXPECT_FALSE(session->pending()) << "the client's lighting became an edit";
}

}  // namespace
}  // namespace korvex

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Must exist before the tests run: QtSink posts to it, and pumpUntil, the server's sockets and
    // QProcess depend on its event loop. GoogleTest goes first and removes its own flags from
    // argv.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
