#pragma once
// The window's OpenRGB SDK server (docs/openrgb.md): lighting programs
// (OpenRGB itself, Artemis, Home Assistant, the SDK's client libraries) see
// the keyboard as one of their controllers and drive its lights.
//
// Listens on 127.0.0.1 and ::1 at the first free port from the one set
// (6742, the SDK's own) up to 6751, and serves a connection only when its
// peer runs as this user: the kernel's socket tables name the uid behind a
// loopback connection's ports. Another user's connection is closed unanswered.
// Each connection's conversation is an SdkConnection; what it asks for goes to
// the session (live lighting, profiles), which owns every rule.
//
// Lives on the window thread, reads and writes its sockets itself (no Qt
// network module). A connection ends on a bad magic, an oversized packet, a
// packet left half-sent for stallLimit, or replies it leaves unread past
// kMaxBacklog; the others are served on.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "openrgb/SdkConnection.h"
#include "platform/UserText.h"

class QSocketNotifier;

namespace korvex {

class Session;

class OpenRgbServer : public QObject, private sdk::SdkHost {
    Q_OBJECT
public:
    struct Options {
        std::uint16_t firstPort = sdk::kDefaultPort;
        std::uint16_t lastPort = sdk::kLastPort;
        // Empty: loopback only (127.0.0.1 and ::1). Otherwise the one address to listen on.
        std::string address;
        bool keepClientLighting = false;
        std::chrono::milliseconds stallLimit{5000};
        // Decides from an accepted socket whether its peer may be served
        // (default: a loopback peer running as this user).
        std::function<bool(int fd)> peerAllowed;
    };
    // What a connection may leave unread before it is let go.
    static constexpr std::size_t kMaxBacklog = 8u << 20;

    explicit OpenRgbServer(Session& session, QObject* parent = nullptr);
    ~OpenRgbServer() override;

    // Starts listening (stopping first if it was). False with `problem()`
    // saying why, e.g. every port from firstPort to lastPort is taken.
    bool start(const Options& options);
    void stop();
    bool listening() const { return !m_listeners.empty(); }
    // The port listened on, 0 when not listening.
    std::uint16_t port() const { return m_port; }
    // Why it is not listening, or empty.
    const Text& problem() const { return m_problem; }
    int clientCount() const { return int(m_connections.size()); }
    // Connections closed unanswered because another user held them.
    int refusedPeers() const { return m_refusedPeers; }
    // "OpenRGB SDK server on 127.0.0.1:6743 (6742 was taken), 2 clients", or why it is off.
    std::string describe() const;

Q_SIGNALS:
    // Listening, the port, the clients or who drives the lights changed.
    void changed();

private:
    struct Connection;
    void accept(int listenFd);
    void serve(Connection* c);
    void drop(Connection* c);
    void dropLater(Connection* c);
    void flush(Connection* c);
    void tellEveryone();
    bool present(const Connection* c, std::uint64_t serial) const;

    // SdkHost
    std::uint32_t controllerCount() override;
    sdk::DeviceInfo deviceInfo() override;
    const SettingsImage& lighting() override;
    std::string showLighting(const SettingsImage& lighting, const std::string& client) override;
    std::string saveLighting(const SettingsImage& lighting, const std::string& client) override;
    std::vector<std::string> profileNames() override;
    std::string saveProfile(const std::string& name) override;
    std::string loadProfile(const std::string& name) override;
    std::string deleteProfile(const std::string& name) override;
    void refused(const std::string& client, const std::string& why) override;

    Session& m_session;
    Options m_options;
    struct Listener {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
    };
    std::vector<Listener> m_listeners;
    std::uint16_t m_port = 0;
    Text m_problem;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::uint64_t m_serials = 0;
    int m_refusedPeers = 0;
    QTimer m_retry;  // accepting again after the process ran out of descriptors
    std::uint32_t m_lastCount = 0;
    std::string m_lastRefusal;
    std::chrono::steady_clock::time_point m_lastRefusalAt;
    std::shared_ptr<OpenRgbServer*> m_self;
};

// Whether the peer of an accepted TCP socket may be served: a loopback peer
// whose socket belongs to this process's user (looked up in /proc/net/tcp or
// tcp6 by the connection's ports); any other peer only when `remoteAllowed`.
bool sdkPeerAllowed(int fd, bool remoteAllowed);

}  // namespace korvex
