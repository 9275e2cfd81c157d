#include "app/ControlServer.h"

#include "app/AutoProfileWatch.h"
#include "app/OpenRgbControl.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "device/DeviceConnection.h"
#include "keys/KeyLayout.h"
#include "session/ControlChannel.h"
#include "session/MapCommand.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"

namespace korvex {

// How long a listener dropped for falling behind has to read the line that says so.
constexpr std::chrono::seconds kDroppedGrace{60};

// One client: its socket, read and written here without Qt's network
// module (which costs the window's start a few milliseconds to load).
struct ControlServer::Connection {
    int fd = -1;
    std::uint64_t serial = 0;  // tells a connection from a later one at the same address
    QSocketNotifier* readable = nullptr;
    QSocketNotifier* writable = nullptr;
    QTimer* idle = nullptr;
    QByteArray in;          // what came and was not served yet: at most kMaxRequestLine bytes
    QByteArray out;         // what the kernel has not taken yet
    bool eof = false;       // the client sends no more (it may still read its answers)
    bool broken = false;    // the socket failed, or the client is gone
    bool inFlight = false;  // a request was handed over and is not answered yet
    bool waiting = false;   // a whole request waits for an action to end
    bool closing = false;   // answered with a last error; nothing more is read
    bool stalled = false;   // its answers pile up unread: nothing more is served until they leave
    int listening = 0;      // the feed's id once the connection listens; 0: requests

    ~Connection() {
        // Their signals may be the ones being delivered: cut off, and deleted from the event loop.
        idle->stop();
        readable->setEnabled(false);
        writable->setEnabled(false);
        for (QObject* o : {static_cast<QObject*>(readable), static_cast<QObject*>(writable),
                           static_cast<QObject*>(idle)}) {
            o->disconnect();
            o->deleteLater();
        }
        ::close(fd);
    }

    // Takes what the socket holds, up to the line limit (a listener's is let go).
    void pull(bool discard) {
        char buf[4096];
        while (!eof && !broken) {
            const std::size_t room = discard ? sizeof buf : kMaxRequestLine - std::size_t(in.size());
            if (room == 0) break;
            const ssize_t n = ::recv(fd, buf, std::min(room, sizeof buf), MSG_DONTWAIT);
            if (n > 0) {
                if (!discard) in.append(buf, qsizetype(n));
            } else if (n == 0) {
                eof = true;
            } else if (errno != EINTR) {
                broken = errno != EAGAIN && errno != EWOULDBLOCK;
                break;
            }
        }
        // A full buffer is read on once a line has left it; until then the
        // socket's readiness would only wake the window again and again.
        readable->setEnabled(!eof && !broken && (discard || std::size_t(in.size()) < kMaxRequestLine));
    }

    // Hands the kernel what it takes now; the rest goes when it can.
    void push() {
        while (!out.isEmpty() && !broken) {
            const ssize_t n =
                ::send(fd, out.constData(), std::size_t(out.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0)
                out.remove(0, qsizetype(n));
            else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            else if (n == 0 || errno != EINTR)
                broken = true;
        }
        writable->setEnabled(!broken && !out.isEmpty());
    }

    void write(const std::string& line) {
        out.append(line.data(), qsizetype(line.size()));
        push();
    }
};

ControlServer::ControlServer(Session& session, HidBackend& backend, Clock& clock, QObject* parent,
                             std::function<bool(int)> peerAllowed)
    : QObject(parent),
      m_session(session),
      m_backend(backend),
      m_clock(clock),
      m_peerAllowed(peerAllowed ? std::move(peerAllowed) : std::function<bool(int)>(peerIsSameUser)),
      m_handler(*this),
      m_feed(session) {
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_notifier) m_notifier->setEnabled(true);
        accept();
    });
    // Every action ends with a change notice; queued, so a request is not
    // served from inside the notice.
    QPointer<ControlServer> self(this);
    m_session.subscribe([self](ChangeSet) {
        if (self)
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self) self->resume();
                },
                Qt::QueuedConnection);
    });
    // The end of an action a request started answers that request.
    m_session.subscribeNotices([self](const Notice& n) {
        const auto* finished = std::get_if<notice::ActionFinished>(&n);
        if (!self || !finished || !self->m_actionDone) return;
        std::exchange(self->m_actionDone, nullptr)(finished->result);
        QMetaObject::invokeMethod(
            self,
            [self] {
                if (self) self->resume();
            },
            Qt::QueuedConnection);
    });
}

ControlServer::~ControlServer() {
    delete m_notifier;
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(m_socket.c_str());
    }
    m_connections.clear();
    // An Apply a request started is taken in before the server goes; its answer goes nowhere.
    if (m_actionDone) m_session.waitForAction();
    m_actionDone = nullptr;
}

std::string ControlServer::programVersion() const {
    return QCoreApplication::applicationVersion().toStdString();
}

bool ControlServer::listen(const std::filesystem::path& socket, std::string& error) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socket.string().size() >= sizeof addr.sun_path) {
        error = "the socket path " + socket.string() + " is too long";
        return false;
    }
    std::memcpy(addr.sun_path, socket.c_str(), socket.string().size());
    // A socket left behind by a window that ended without cleaning up.
    struct stat st {};
    if (::lstat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(socket.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = "cannot make a socket: " + std::string(std::strerror(errno));
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(socket.c_str(), 0600) != 0 || ::listen(fd, 128) != 0) {
        error = "cannot listen on " + socket.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    m_socket = socket;
    m_notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlServer::accept);
    return true;
}

int ControlServer::connectionCount() const {
    return int(m_connections.size());
}

void ControlServer::accept() {
    if (m_listenFd < 0) return;
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the connection waits in the backlog
                // until some are free; the socket itself stays.
                ++m_acceptPauses;
                m_notifier->setEnabled(false);
                m_retry.start(m_acceptRetry);
            }
            return;
        }
        // Only the user who runs the window may drive it.
        if (!m_peerAllowed(fd)) {
            ::close(fd);
            continue;
        }
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->serial = ++m_serials;
        c->readable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        c->writable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Write, this);
        c->writable->setEnabled(false);
        c->idle = new QTimer(this);
        c->idle->setSingleShot(true);
        Connection* raw = c.get();
        m_connections.push_back(std::move(c));
        connect(raw->idle, &QTimer::timeout, this, [this, raw] {
            if (raw->closing || (!raw->inFlight && !raw->waiting && !raw->listening)) drop(raw);
        });
        connect(raw->readable, &QSocketNotifier::activated, this, [this, raw] { serve(raw); });
        connect(raw->writable, &QSocketNotifier::activated, this, [this, raw] {
            raw->push();
            // A dropped listener has had its last line.
            if (raw->closing && raw->out.isEmpty()) return drop(raw);
            // Its answers are being read again: its next request is served.
            if (raw->stalled && raw->out.size() < m_answerBacklog) {
                raw->stalled = false;
                later(raw, &ControlServer::serve);
            }
            settle(raw);
        });
        raw->idle->start(m_idleLimit);
        serve(raw);
    }
}

void ControlServer::drop(Connection* c) {
    auto it = std::find_if(m_connections.begin(), m_connections.end(), [c](auto& p) { return p.get() == c; });
    if (it == m_connections.end()) return;
    if (c->listening) m_feed.unsubscribe(c->listening);
    m_connections.erase(it);
}

void ControlServer::serve(Connection* c) {
    if (c->closing) return;
    // A listener only listens: whatever it sends is read and let go.
    c->pull(c->listening != 0);
    if (c->listening || c->inFlight) return settle(c);
    const qsizetype end = c->in.indexOf('\n');
    if (end < 0) {
        if (std::size_t(c->in.size()) < kMaxRequestLine) return settle(c);
        // The line would not fit: it is refused without reading the rest.
        c->closing = true;
        const json::Value r = RequestHandler::errorResponse(
            {}, request_error::TooLong,
            "a request is one line of at most " + std::to_string(kMaxRequestLine) + " bytes");
        c->write(json::write(r) + '\n');
        Q_EMIT requestServed(QString(), false);
        return drop(c);
    }
    // A client that sends and never reads would have its answers pile up
    // here without end: past the limit, nothing more of it is read or
    // served until it has taken them (it is not dropped: it may only be slow).
    m_peakAnswers = std::max(m_peakAnswers, c->out.size());
    if (c->out.size() >= m_answerBacklog) {
        c->stalled = true;
        c->idle->stop();
        c->readable->setEnabled(false);
        return;
    }
    if (m_session.busy()) {
        c->waiting = true;
        c->idle->stop();
        return;
    }
    c->waiting = false;
    const QByteArray line = c->in.left(end);
    c->in.remove(0, end + 1);
    c->inFlight = true;
    c->idle->stop();
    m_serving = c;
    struct Done {
        Connection*& serving;
        ~Done() { serving = nullptr; }
    } done{m_serving};
    const std::uint64_t serial = c->serial;
    m_handler.handleLine(std::string_view(line.constData(), std::size_t(line.size())),
                         [this, c, serial](const json::Value& r) {
                             // The client may have gone while an Apply ran: its answer goes nowhere.
                             if (!present(c, serial)) return;
                             c->write(json::write(r) + '\n');
                             c->inFlight = false;
                             if (!c->listening) c->idle->start(m_idleLimit);
                             Q_EMIT requestServed(QString(), r["ok"].isBool() && r["ok"].asBool());
                             // A request sent right behind it is served next.
                             later(c, &ControlServer::serve);
                         });
}

void ControlServer::settle(Connection* c) {
    // A client that stopped sending is let go once everything it sent is
    // answered and its answers have left.
    const bool done = c->eof && !c->inFlight && !c->waiting && c->in.indexOf('\n') < 0 && c->out.isEmpty();
    if (c->broken || done) drop(c);
}

bool ControlServer::present(const Connection* c, std::uint64_t serial) const {
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [&](auto& p) { return p.get() == c && p->serial == serial; });
}

void ControlServer::resume() {
    if (m_session.busy()) return;
    std::vector<Connection*> waiting;
    for (auto& c : m_connections)
        if (c->waiting) waiting.push_back(c.get());
    for (Connection* c : waiting) {
        if (m_session.busy()) return;
        if (std::any_of(m_connections.begin(), m_connections.end(), [c](auto& p) { return p.get() == c; }))
            serve(c);
    }
}

KeyboardReady ControlServer::readKeyboard() {
    // The window read the keyboard when it found it; what it holds is the synced copy.
    const LinkStatus link = m_session.linkStatus();
    if (!link.commandOpen) return {false, request_error::NoKeyboard, "No Gaming Keyboard Detected!", {}};
    if (link.reading)
        return {
            false, request_error::NoKeyboard, "the keyboard is still being read; try again in a moment", {}};
    // A unit the start-up read did not bring (a report lost on the way) is
    // asked for again: no answer may fill it from the working copy.
    if (!m_session.keyboardStateIncomplete().empty() && !m_session.busy()) m_session.readAgain();
    return {};
}

void ControlServer::runAction(ActionKind kind, std::function<void(const ActionResult&)> done) {
    // The window keeps painting while the keyboard is written; the end comes
    // back to this thread as the session's notice.
    m_actionDone = std::move(done);
    const ActionResult started =
        kind == ActionKind::Apply ? m_session.startApply() : m_session.startFactoryReset();
    if (!started.ok() && m_actionDone) std::exchange(m_actionDone, nullptr)(started);
}

bool ControlServer::press(std::size_t key, std::string& why) {
    if (!m_virtual) {
        why =
            "press works on the virtual keyboard (korvex --simulate); a real keyboard's keys are pressed by "
            "hand";
        return false;
    }
    // What the keyboard holds decides, as on the real one: only a key whose
    // action the computer carries out is reported.
    const KeyMapEntry entry = m_virtual->memory().keyMapEntry(KeyLayout[key].position);
    if (entry.type != +EntryType::HostAction) {
        why = "the keyboard plays " + mapKeyNameOfKey(key) +
              " itself: only a key that starts something on the computer (a sound, a program, a file, a "
              "folder, the profile key) is reported to it";
        return false;
    }
    m_virtual->sendKeyEvent(entry.code);
    return true;
}

void ControlServer::runSwitch(const std::string& name, ProfileChangeReason reason,
                              std::function<void(const ActionResult&)> done) {
    m_actionDone = std::move(done);
    const ActionResult started = m_session.switchProfile(name, reason);
    // Refused, or the keyboard held the profile already: answered at once.
    if (!m_session.busy() && m_actionDone) std::exchange(m_actionDone, nullptr)(started);
}

}  // namespace korvex

namespace korvex {

void ControlServer::later(Connection* c, void (ControlServer::*what)(Connection*)) {
    QMetaObject::invokeMethod(
        this,
        [this, c, serial = c->serial, what] {
            // The connection may have gone meanwhile.
            if (present(c, serial)) (this->*what)(c);
        },
        Qt::QueuedConnection);
}

int ControlServer::listenerCount() const {
    return int(
        std::count_if(m_connections.begin(), m_connections.end(), [](auto& c) { return c->listening > 0; }));
}

bool ControlServer::listen(json::Value& snapshot, std::string& why) {
    Connection* c = m_serving;
    if (!c) {
        why = "listen is only for a connection to the window";
        return false;
    }
    snapshot = m_feed.snapshot();
    if (c->listening) return true;
    c->idle->stop();
    c->listening = m_feed.subscribe([this, c](const json::Value& event) { sendEvent(c, event); });
    return true;
}

void ControlServer::sendEvent(Connection* c, const json::Value& event) {
    // The socket takes what the kernel takes and the rest waits here; a reader
    // that lets it pile up is dropped, so it never holds the window up.
    if (c->out.size() > m_listenBacklog) {
        ++m_droppedListeners;
        m_feed.unsubscribe(std::exchange(c->listening, -1));
        // What waits for it goes, but for the end of a line the kernel has
        // begun to take; then one line says why no more comes, and the
        // connection closes once the reader has it (or after a while).
        const qsizetype lf = c->out.indexOf('\n');
        c->out.truncate(lf < 0 ? 0 : lf + 1);
        c->closing = true;
        c->write(json::write(json::Object{
                     {"event", "dropped"},
                     {"message", "this reader fell more than " + std::to_string(m_listenBacklog / 1024) +
                                     " KiB behind, so the window stopped sending it events"}}) +
                 '\n');
        c->readable->setEnabled(false);
        c->idle->start(std::chrono::duration_cast<std::chrono::milliseconds>(kDroppedGrace));
        if (c->out.isEmpty() || c->broken) later(c, &ControlServer::drop);
        return;
    }
    c->write(json::write(event) + '\n');
    if (c->broken) later(c, &ControlServer::drop);
}

std::string ControlServer::openRgb(std::optional<bool> on, OpenRgbServerStatus& status) {
    if (!m_openRgb) return RequestHost::openRgb(on, status);
    if (on)
        if (Text why = m_openRgb->setEnabled(*on); !why.empty()) return why.english();
    status = m_session.openRgbStatus();
    return {};
}

AutoProfiles* ControlServer::autoProfiles() {
    return m_auto ? &m_auto->profiles() : nullptr;
}

std::optional<FocusEvent> ControlServer::focusInFront() {
    return m_auto ? m_auto->askFocus() : std::nullopt;
}

void ControlServer::focusBackend(std::string& backend, std::string& problem) {
    if (!m_auto) return RequestHost::focusBackend(backend, problem);
    // Worked out when the watcher last started; before that, as it would be.
    if (m_auto->backend().isEmpty() && m_auto->problem().isEmpty())
        return RequestHost::focusBackend(backend, problem);
    backend = m_auto->backend().toStdString();
    problem = m_auto->problem().toStdString();
}

}  // namespace korvex
