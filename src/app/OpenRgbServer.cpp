/*
 * Serves OpenRGB SDK clients over non-blocking TCP sockets driven by Qt's event loop. start()
 * binds the listeners, and accept() checks who is calling and makes a Connection. serve() then
 * feeds the bytes read to that connection's SdkConnection, which has this server as its host and
 * so reaches the session through the methods at the end. Replies gather in the connection's `out`
 * and leave through flush(), at once or when the socket has room again. Session changes come back
 * the other way, through tellEveryone(). A Connection is destroyed by drop() or stop(); code that
 * may run in the middle of another connection's work asks for dropLater() instead.
 */
#include "app/OpenRgbServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "openrgb/PeerUid.h"
#include "platform/DeviceDescription.h"
#include "platform/Log.h"
#include "session/Session.h"

namespace korvex {

namespace {

// The address bytes stay in network order, a v4 one in the first four, while the port is turned to
// host order. A family other than these two gives none, which sdkPeerAllowed() takes as a refusal.
std::optional<sdk::Endpoint> endpointOf(const sockaddr_storage& s) {
    sdk::Endpoint e;
    if (s.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(s);
        std::memcpy(e.address.data(), &a.sin_addr, 4);
        e.port = ntohs(a.sin_port);
        return e;
    }
    if (s.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(s);
        e.v6 = true;
        std::memcpy(e.address.data(), &a.sin6_addr, 16);
        e.port = ntohs(a.sin6_port);
        return e;
    }
    return std::nullopt;
}

bool isLoopback(const sdk::Endpoint& e) {
    if (!e.v6) return e.address[0] == 127;
    static const std::array<std::uint8_t, 16> one{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return e.address == one;
}

// The kernel makes the table as it is read, and starts each read by walking
// to where the last one stopped: few large reads cost far less than many small ones.
std::string slurp(const char* path) {
    // A file that cannot be opened gives an empty text, and a read error ends it with what was
    // read so far. The size is not asked beforehand, as /proc files report none.
    std::string text;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    std::vector<char> buf(1u << 20);
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf.data(), std::size_t(n));
    }
    ::close(fd);
    return text;
}

// A listening socket on `address`:`port`, or -1 with errno set.
int listenOn(int family, const void* address, std::uint16_t port) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    // Lets a restarted server bind its port while old connections linger in TIME_WAIT. On Linux it
    // does not let two listeners share a port, so a port in use still fails with EADDRINUSE.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage s{};
    socklen_t len = 0;
    if (family == AF_INET) {
        auto& a = reinterpret_cast<sockaddr_in&>(s);
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        std::memcpy(&a.sin_addr, address, 4);
        len = sizeof a;
    } else {
        // One family per socket: a v4 client must not reach the v6 one as a mapped address.
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        auto& a = reinterpret_cast<sockaddr_in6&>(s);
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(port);
        std::memcpy(&a.sin6_addr, address, 16);
        len = sizeof a;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&s), len) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        // close() may overwrite errno, and start() needs the first error to tell a taken port from
        // other failures.
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

// The uid owning the socket at `peer` connected to `self`, asked of the
// kernel by the pair of endpoints (sock_diag): the same table /proc/net/tcp
// prints, looked up by its key instead of printed whole, which on a busy
// machine costs milliseconds per connection. None when the kernel cannot answer.
std::optional<std::uint32_t> askKernelForUid(const sdk::Endpoint& self, const sdk::Endpoint& peer) {
    // A datagram socket per question: one request goes out, one answer is read, and the socket is
    // closed on the way out whatever came of it.
    const int nl = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (nl < 0) return std::nullopt;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST;
    ask.request.sdiag_family = peer.v6 ? AF_INET6 : AF_INET;
    ask.request.sdiag_protocol = IPPROTO_TCP;
    // One bit per TCP state, all set, so the state the peer's socket is in does not hide it.
    ask.request.idiag_states = ~0u;
    // The socket whose own end is the peer's and whose far end is ours.
    ask.request.id.idiag_sport = htons(peer.port);
    ask.request.id.idiag_dport = htons(self.port);
    std::memcpy(ask.request.id.idiag_src, peer.address.data(), peer.v6 ? 16 : 4);
    std::memcpy(ask.request.id.idiag_dst, self.address.data(), self.v6 ? 16 : 4);
    // The cookie would pin one particular socket; this value asks the kernel to match by the
    // endpoints alone.
    ask.request.id.idiag_cookie[0] = ask.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    std::optional<std::uint32_t> uid;
    if (::send(nl, &ask, sizeof ask, 0) == ssize_t(sizeof ask)) {
        alignas(nlmsghdr) char buf[8192];
        pollfd p{nl, POLLIN, 0};
        // The wait is bounded to a second, because this runs on the event loop that serves the
        // other clients too.
        const ssize_t n = ::poll(&p, 1, 1000) == 1 ? ::recv(nl, buf, sizeof buf, 0) : -1;
        const auto* h = reinterpret_cast<const nlmsghdr*>(buf);
        // A refusal from the kernel arrives as NLMSG_ERROR, and a short answer fails the length
        // tests; both leave uid empty, so the caller turns to the printed tables.
        if (n >= ssize_t(sizeof(nlmsghdr)) && NLMSG_OK(h, std::uint32_t(n)) && h->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
            h->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
            const auto* m = reinterpret_cast<const inet_diag_msg*>(NLMSG_DATA(h));
            uid = m->idiag_uid;
        }
    }
    ::close(nl);
    return uid;
}

}  // namespace

// Judges an accepted socket by its two endpoints. A loopback peer must belong to our own effective
// uid even when remoteAllowed is true, and if the endpoints or the uid cannot be found out the
// answer is no.
bool sdkPeerAllowed(int fd, bool remoteAllowed) {
    sockaddr_storage self{}, peer{};
    socklen_t len = sizeof self;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&self), &len) != 0) return false;
    len = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return false;
    const auto s = endpointOf(self);
    const auto p = endpointOf(peer);
    if (!s || !p) return false;
    // Another machine has no uid here: served only where the user chose to listen for it.
    if (!isLoopback(*p)) return remoteAllowed;
    auto uid = askKernelForUid(*s, *p);
    // Where the kernel has no socket diagnostics, its printed tables say the same.
    if (!uid) uid = sdk::peerUid(slurp(p->v6 ? "/proc/net/tcp6" : "/proc/net/tcp"), *s, *p);
    return uid && *uid == ::geteuid();
}

// One client: its socket, read and written here, and its conversation.
struct OpenRgbServer::Connection {
    Connection(sdk::SdkHost& host) : sdk(host) {}
    ~Connection() {
        // The notifiers are silenced before the descriptor is closed, or the event loop could
        // watch a closed number, or one already reused. The three pointers must be set by now,
        // which accept() does before it stores the connection.
        readable->setEnabled(false);
        writable->setEnabled(false);
        stall->stop();
        for (QObject* o : {static_cast<QObject*>(readable), static_cast<QObject*>(writable),
                           static_cast<QObject*>(stall)}) {
            // This may run inside a signal of one of these very objects, such as the stall
            // timer's, so they are deleted later. Their lambdas hold a bare pointer to this
            // connection, hence the disconnect now.
            o->disconnect();
            o->deleteLater();
        }
        ::close(fd);
    }
    int fd = -1;
    // Tells this connection from a later one that the allocator puts at the same address; see
    // present().
    std::uint64_t serial = 0;
    sdk::SdkConnection sdk;
    QSocketNotifier* readable = nullptr;
    QSocketNotifier* writable = nullptr;
    QTimer* stall = nullptr;
    // Bytes before `sent` have left already; the rest waits for the socket to have room.
    std::vector<std::uint8_t> out;
    std::size_t sent = 0;  // of `out`
    bool closing = false;  // nothing more is read; dropped once `out` has left
    bool broken = false;
};

OpenRgbServer::OpenRgbServer(Session& session, QObject* parent)
    : QObject(parent), m_session(session), m_self(std::make_shared<OpenRgbServer*>(this)) {
    m_retry.setSingleShot(true);
    // The listeners were switched off when descriptors ran out. Each is tried at once as it comes
    // back on, and if descriptors are still short accept() switches them off and sets the timer
    // again.
    connect(&m_retry, &QTimer::timeout, this, [this] {
        for (Listener& l : m_listeners) {
            l.notifier->setEnabled(true);
            accept(l.fd);
        }
    });
    // The session's callbacks hold this weakly and look through it on each call, so one that comes
    // after the server has gone finds nothing and returns.
    std::weak_ptr<OpenRgbServer*> self = m_self;
    // The keys were taken back, or the keyboard came or went: every client's picture is stale.
    m_session.subscribeNotices([self](const Notice& n) {
        auto s = self.lock();
        if (!s || !*s) return;
        if (std::get_if<notice::LightingTakenBack>(&n)) (*s)->tellEveryone();
    });
    m_session.subscribe([self](ChangeSet what) {
        auto s = self.lock();
        if (!s || !*s) return;
        OpenRgbServer* me = *s;
        if (what & change::LiveLighting) Q_EMIT me->changed();
        if (!(what & change::Link)) return;
        const std::uint32_t count = me->controllerCount();
        // A link change that leaves the count as it was, say a step of connecting that is still 0,
        // sends the clients nothing.
        if (count != me->m_lastCount) {
            me->m_lastCount = count;
            me->tellEveryone();
        }
    });
    m_lastCount = controllerCount();
}

// The shared pointer is emptied before stop(), so session callbacks raised by the shutdown return
// at once and stop() emits no changed() from an object being destroyed.
OpenRgbServer::~OpenRgbServer() {
    *m_self = nullptr;
    stop();
}

// Stops whatever is running first, so a second call is a restart that lets the clients go. It
// takes the first port in the range that it can bind, and emits changed() on success and on
// failure alike.
bool OpenRgbServer::start(const Options& options) {
    stop();
    m_options = options;
    m_problem = {};
    struct Address {
        int family;
        std::array<std::uint8_t, 16> bytes{};
    };
    std::vector<Address> addresses;
    if (options.address.empty()) {
        // With no address set, both loopbacks are served on the same port, IPv4 first; the order
        // matters below, where the second may be missing and the first may not.
        addresses.push_back({AF_INET, {127, 0, 0, 1}});
        Address six{AF_INET6, {}};
        six.bytes[15] = 1;
        addresses.push_back(six);
    } else {
        Address a{AF_INET, {}};
        if (::inet_pton(AF_INET, options.address.c_str(), a.bytes.data()) != 1) {
            a.family = AF_INET6;
            if (::inet_pton(AF_INET6, options.address.c_str(), a.bytes.data()) != 1) {
                m_problem =
                    KORVEX_TEXT("OpenRgb", "\"%1\" is not an IPv4 or IPv6 address").arg(options.address);
                Q_EMIT changed();
                return false;
            }
        }
        addresses.push_back(a);
    }
    std::string lastError;
    // The counter is wider than a port on purpose: in 16 bits, 65535 would step to 0 and a range
    // ending there would not end.
    for (std::uint32_t port = options.firstPort; port <= options.lastPort && port <= 65535; ++port) {
        std::vector<int> fds;
        bool taken = false;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            const int fd = listenOn(addresses[i].family, addresses[i].bytes.data(), std::uint16_t(port));
            if (fd >= 0) {
                fds.push_back(fd);
                continue;
            }
            // A machine without IPv6 on its loopback still serves IPv4.
            if (i > 0 && options.address.empty() && errno != EADDRINUSE) continue;
            taken = errno == EADDRINUSE;
            lastError = std::strerror(errno);
            for (int f : fds) ::close(f);
            fds.clear();
            break;
        }
        if (fds.empty()) {
            // Just a taken port is worth trying the next one for; an address this machine does not
            // have would fail there as well.
            if (taken) continue;
            break;
        }
        m_port = std::uint16_t(port);
        for (int fd : fds) {
            Listener l{fd, new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this)};
            connect(l.notifier, &QSocketNotifier::activated, this, [this, fd] { accept(fd); });
            m_listeners.push_back(l);
        }
        if (m_port != options.firstPort)
            logLine(LogCategory::Device, "OpenRGB SDK server: port " + std::to_string(options.firstPort) +
                                             " is taken; listening on " + std::to_string(m_port));
        Q_EMIT changed();
        return true;
    }
    m_problem = options.firstPort == options.lastPort
                    ? KORVEX_TEXT("OpenRgb", "port %1 is taken").arg(std::to_string(options.firstPort))
                    : KORVEX_TEXT("OpenRgb", "every port from %1 to %2 is taken")
                          .arg(std::to_string(options.firstPort))
                          .arg(std::to_string(options.lastPort));
    // The text above assumes taken ports; when the last error was another one, that is told
    // instead.
    if (!lastError.empty() && lastError != std::strerror(EADDRINUSE))
        m_problem = KORVEX_TEXT("OpenRgb", "cannot listen: %1").arg(lastError);
    Q_EMIT changed();
    return false;
}

void OpenRgbServer::stop() {
    // Otherwise a retry still pending could fire later and work on listeners of the next start.
    m_retry.stop();
    for (Listener& l : m_listeners) {
        // The notifier goes before its descriptor is closed, so it does not watch a number that
        // may be reused.
        delete l.notifier;
        ::close(l.fd);
    }
    // Noted before the lists are emptied, so that stopping an idle server emits nothing.
    const bool had = !m_listeners.empty() || !m_connections.empty();
    m_listeners.clear();
    m_port = 0;
    // Whether a client drove the keys is known by its connection alone, so it is asked before they
    // are destroyed; the session is told once they are gone.
    const bool drove = std::any_of(m_connections.begin(), m_connections.end(), [](auto& c) { return c->sdk.drove(); });
    m_connections.clear();
    if (drove) m_session.endLiveLighting(m_options.keepClientLighting);
    if (had && *m_self) Q_EMIT changed();
}

std::string OpenRgbServer::describe() const {
    if (!listening()) return m_problem.empty() ? std::string("off") : "not listening: " + m_problem.english();
    std::string where = m_options.address.empty() ? "127.0.0.1 and ::1" : m_options.address;
    std::string s = "listening on " + where + " port " + std::to_string(m_port);
    if (m_port != m_options.firstPort) s += " (" + std::to_string(m_options.firstPort) + " was taken)";
    s += ", " + std::to_string(m_connections.size()) + (m_connections.size() == 1 ? " client" : " clients");
    return s;
}

// Takes connections until the backlog is empty, which the non-blocking listener reports as EAGAIN
// and which ends the loop through the plain return.
void OpenRgbServer::accept(int listenFd) {
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            // These concern one connection that failed while it waited, not the listener, so the
            // next one is tried.
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the connection waits in the backlog until some are free.
                for (Listener& l : m_listeners) l.notifier->setEnabled(false);
                // A waiting connection keeps the listener readable, so with the notifiers left on
                // the event loop would spin until a descriptor came free.
                m_retry.start(200);
            }
            return;
        }
        // A peerAllowed given in the options replaces the uid check altogether. Without it,
        // setting an address is what lets other machines in; programs on loopback are still held
        // to our uid.
        const bool allowed =
            m_options.peerAllowed ? m_options.peerAllowed(fd) : sdkPeerAllowed(fd, !m_options.address.empty());
        if (!allowed) {
            // Another user's program: closed without a byte of answer.
            ++m_refusedPeers;
            ::close(fd);
            continue;
        }
        sdk::SdkHost& host = *this;
        auto c = std::make_unique<Connection>(host);
        c->fd = fd;
        c->serial = ++m_serials;
        c->readable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        c->writable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Write, this);
        // A socket with room in its buffer is writable nearly all the time, so this is switched on
        // by flush() just while bytes wait.
        c->writable->setEnabled(false);
        c->stall = new QTimer(this);
        c->stall->setSingleShot(true);
        // The lambdas keep this bare pointer. It stays good because the vector holds unique_ptrs,
        // so growing moves the pointers and not the connections, and ~Connection disconnects them.
        Connection* raw = c.get();
        m_connections.push_back(std::move(c));
        connect(raw->readable, &QSocketNotifier::activated, this, [this, raw] { serve(raw); });
        connect(raw->writable, &QSocketNotifier::activated, this, [this, raw] { flush(raw); });
        connect(raw->stall, &QTimer::timeout, this, [this, raw] {
            logLine(LogCategory::Device, "OpenRGB SDK server: a client left a packet half-sent; it is let go");
            drop(raw);
        });
        Q_EMIT changed();
    }
}

void OpenRgbServer::serve(Connection* c) {
    if (c->closing || c->broken) return;
    // A client that floods is read a slice at a time, so the others are served between.
    std::uint8_t buf[16384];
    // At most 1 MiB is read per call. What is left keeps the socket readable, so the notifier
    // fires again after the others have had their turn.
    std::size_t budget = 1u << 20;
    // Kept apart from c->out, because a request handled below can lead to tellEveryone(), which
    // appends to c->out and flushes it in the middle of this loop.
    std::vector<std::uint8_t> replies;
    bool eof = false;
    while (budget > 0) {
        const ssize_t n = ::recv(c->fd, buf, std::min(sizeof buf, budget), MSG_DONTWAIT);
        if (n > 0) {
            budget -= std::size_t(n);
            const bool open = c->sdk.receive(std::span<const std::uint8_t>(buf, std::size_t(n)), replies);
            if (!open) {
                logLine(LogCategory::Device, "OpenRGB SDK server: a client is let go: " + c->sdk.closeReason());
                // No more is read, but replies made so far are still sent; flush() lets the
                // connection go once they have left.
                c->closing = true;
                break;
            }
        } else if (n == 0) {
            eof = true;
            break;
        } else {
            if (errno == EINTR) continue;
            // EAGAIN just means that there is nothing more to read for now; other errors end the
            // connection.
            if (errno != EAGAIN && errno != EWOULDBLOCK) c->broken = true;
            break;
        }
    }
    // The handling may have dropped connections (a profile switch tells everyone): is this one still here?
    c->out.insert(c->out.end(), replies.begin(), replies.end());
    // More bytes of the same packet do not restart the timer, so trickling them does not extend
    // the limit. It stops when a read ends between two packets.
    if (c->sdk.midPacket()) {
        if (!c->stall->isActive()) c->stall->start(m_options.stallLimit);
    } else {
        c->stall->stop();
    }
    // drop() destroys c, so nothing may touch it after this.
    if (eof || c->broken) return drop(c);
    flush(c);
}

// Sends what the socket will take and leaves the rest to the writable notifier. MSG_NOSIGNAL turns
// a closed peer into an error here in place of a SIGPIPE that would end the program.
void OpenRgbServer::flush(Connection* c) {
    while (c->sent < c->out.size()) {
        const ssize_t n =
            ::send(c->fd, c->out.data() + c->sent, c->out.size() - c->sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            c->sent += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            c->broken = true;
            break;
        }
    }
    // Partial sends just move `sent` forward; the buffer is emptied once it has all gone, which
    // saves shifting the remaining bytes each time.
    if (c->sent == c->out.size()) {
        c->out.clear();
        c->sent = 0;
    }
    // Not drop(): flush() is also called from the loop in tellEveryone() and, through it, while
    // serve() is still using a connection. Destroying one here would pull it from under them.
    if (c->broken || (c->closing && c->out.empty())) return dropLater(c);
    if (c->out.size() - c->sent > kMaxBacklog) {
        logLine(LogCategory::Device, "OpenRGB SDK server: a client does not read its replies; it is let go");
        return dropLater(c);
    }
    c->writable->setEnabled(!c->out.empty());
}

void OpenRgbServer::dropLater(Connection* c) {
    c->readable->setEnabled(false);
    c->writable->setEnabled(false);
    // Runs from the event loop, when the present call chain has unwound. By then the connection
    // may have been dropped another way, by stop() for example, so it is looked up first.
    QMetaObject::invokeMethod(
        this,
        [this, c, serial = c->serial] {
            if (present(c, serial)) drop(c);
        },
        Qt::QueuedConnection);
}

// The pointer is compared and not followed unless it is in the list. The serial is needed as well,
// since a new connection may have been given the old one's address.
bool OpenRgbServer::present(const Connection* c, std::uint64_t serial) const {
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [&](auto& p) { return p.get() == c && p->serial == serial; });
}

void OpenRgbServer::drop(Connection* c) {
    auto it = std::find_if(m_connections.begin(), m_connections.end(), [c](auto& p) { return p.get() == c; });
    if (it == m_connections.end()) return;
    // Read before the erase, which destroys the connection.
    const bool drove = c->sdk.drove();
    m_connections.erase(it);
    // The last client that drove the keys is gone: the user's lighting comes back.
    const bool anyDriver =
        std::any_of(m_connections.begin(), m_connections.end(), [](auto& p) { return p->sdk.drove(); });
    // If two clients drove the keys, the first to leave changes nothing and the second ends the
    // live lighting. A client that did not drive them leaves it alone.
    if (drove && !anyDriver) m_session.endLiveLighting(m_options.keepClientLighting);
    Q_EMIT changed();
}

// Safe to loop over the list while flushing, because flush() removes connections later and not on
// the spot.
void OpenRgbServer::tellEveryone() {
    for (auto& c : m_connections) {
        if (c->closing || c->broken) continue;
        if (c->sdk.deviceListUpdated(c->out)) flush(c.get());
    }
}

// ---------------------------------------------------------------- SdkHost

std::uint32_t OpenRgbServer::controllerCount() {
    const LinkStatus l = m_session.linkStatus();
    // While the keyboard is still being read the clients are told of none; the end of the reading
    // then counts as a change from 0 to 1, and the constructor's subscription tells them.
    return l.connected() && !l.reading ? 1 : 0;
}

sdk::DeviceInfo OpenRgbServer::deviceInfo() {
    const FirmwareVersion& v = m_session.firmwareVersion();
    const LinkStatus l = m_session.linkStatus();
    sdk::DeviceInfo d;
    d.name = std::string(kKeyboard.productName);
    d.vendor = std::string(kKeyboard.productName);
    d.description = "Korvex gaming keyboard, 108 keys with per-key RGB, served by the Korvex configurator";
    d.version = std::to_string(v.major()) + "." + std::to_string(v.minor());
    d.location = "HID: " + (l.command.entry ? l.command.entry->path : std::string("none"));
    return d;
}

const SettingsImage& OpenRgbServer::lighting() {
    return m_session.liveLighting();
}

// Here and in the methods below that return a string, an empty one means success and any other
// text is the reason for a refusal, in English.
std::string OpenRgbServer::showLighting(const SettingsImage& l, const std::string& client) {
    const EditResult r = m_session.showLiveLighting(l, client);
    return r ? std::string() : r.error.english();
}

std::string OpenRgbServer::saveLighting(const SettingsImage& l, const std::string& client) {
    const EditResult r = m_session.saveLiveLighting(l, client);
    return r ? std::string() : r.error.english();
}

std::vector<std::string> OpenRgbServer::profileNames() {
    std::vector<std::string> names;
    for (const ProfileEntry& e : m_session.profiles().profiles()) names.push_back(e.name);
    return names;
}

std::string OpenRgbServer::saveProfile(const std::string& name) {
    // The session would make "Profile_N" of an empty name; a client that sent none meant none.
    if (name.empty()) return "a profile to save needs a name";
    const ProfileResult r = m_session.saveProfile(name);
    return r ? std::string() : r.line();
}

std::string OpenRgbServer::loadProfile(const std::string& name) {
    // The tray's choice: the profile becomes the working state and is sent.
    if (m_session.busy()) return "the keyboard is busy with an Apply or a factory reset";
    // Busy and unknown names are turned away before the session is asked to switch, so neither
    // disturbs the working state.
    if (!m_session.profiles().find(name)) return "there is no profile \"" + name + "\"";
    const ActionResult r = m_session.switchProfile(name, ProfileChangeReason::OpenRgb);
    // The switch has two outcomes, the saving and the sending; a failed save is told first, and
    // otherwise the device's own message is the answer.
    if (!r.save.ok) return r.save.error.english();
    return r.device.message();
}

std::string OpenRgbServer::deleteProfile(const std::string& name) {
    const ProfileResult r = m_session.deleteProfile(name, ProfileChangeReason::OpenRgb);
    return r ? std::string() : r.line();
}

void OpenRgbServer::refused(const std::string& client, const std::string& why) {
    // A client streaming frames into a refusal (an Apply out, a stale picture)
    // would say the same sixty times a second: once in a while is enough.
    std::string line = "OpenRGB SDK server: " + (client.empty() ? std::string("a client") : "client " + client) + ": " + why;
    const auto now = std::chrono::steady_clock::now();
    // Compared as a whole line, so another client or another reason is logged at once. A line held
    // back does not move the time on, so at sixty a second about one in 300 is logged.
    if (line == m_lastRefusal && now - m_lastRefusalAt < std::chrono::seconds(5)) return;
    m_lastRefusal = line;
    m_lastRefusalAt = now;
    logLine(LogCategory::Device, line);
}

}  // namespace korvex
