#pragma once
// The window's end of the control socket (docs/control-protocol.md): listens
// on the socket for its data folder and keyboard, takes connections only from
// its own user, reads one request line at a time (never more than
// kMaxRequestLine bytes of it), hands it to the session's request handler and
// writes the response line back. It only carries requests: what they do is
// the handler's and the session's.
//
// Lives on the window thread and hands each request over there, between
// events, so a request never interleaves with the window's own edits. A
// request that arrives while an Apply or a factory reset is out waits until it
// has ended. An Apply or reset a request starts runs on the session's worker
// thread, so the window keeps painting; the request is answered when the
// session's notice says it has ended.
//
// The listening socket is its own (not a QLocalServer): when the process has
// no file descriptor left for a new connection, it stops accepting for a
// moment and tries again, and the socket stays where clients find it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "session/RequestHandler.h"
#include "session/StatusFeed.h"

class QSocketNotifier;

namespace korvex {

class Session;
class VirtualKeyboard;
class AutoProfileWatch;
class OpenRgbControl;
class HidBackend;
class Clock;

class ControlServer : public QObject, private RequestHost {
    Q_OBJECT
public:
    // `peerAllowed` decides from a connected socket whether its peer may talk
    // to the window (default: the peer runs as this process's user).
    ControlServer(Session& session, HidBackend& backend, Clock& clock, QObject* parent = nullptr,
                  std::function<bool(int fd)> peerAllowed = {});
    ~ControlServer() override;

    // Starts listening at `socket`, replacing a stale socket file left by a
    // window that ended without cleaning up (the data folder's lock says no
    // other window owns this folder). False with `error` when that failed.
    bool listen(const std::filesystem::path& socket, std::string& error);

    // How long a connection may stay without sending a whole request.
    void setIdleLimit(std::chrono::milliseconds limit) { m_idleLimit = limit; }
    // How long accepting pauses when the process is out of file descriptors.
    void setAcceptRetry(std::chrono::milliseconds pause) { m_acceptRetry = pause; }
    // How many bytes of events may wait for a listener that does not read
    // before it is dropped (the window never waits for it).
    void setListenBacklog(qint64 bytes) { m_listenBacklog = bytes; }
    // How many bytes of answers may wait for a client that sends requests and
    // does not read the answers before nothing more of it is read.
    void setAnswerBacklog(qint64 bytes) { m_answerBacklog = bytes; }
    // The most answer bytes that waited for one client when it sent its next request.
    qint64 peakUnreadAnswers() const { return m_peakAnswers; }

    // What the window serves, for the window request: its data folder and
    // keyboard ("real", or the virtual keyboard's memory file).
    void setWhere(std::filesystem::path dataFolder, std::string keyboard) {
        m_dataFolder = std::move(dataFolder);
        m_keyboard = std::move(keyboard);
    }
    // What the show request does: the window comes forward, with the
    // activation token the request brought (empty when none).
    // `shown` says whether the window is on the screen.
    void setShowWindow(std::function<void(const std::string& token)> show, std::function<bool()> shown) {
        m_show = std::move(show);
        m_shown = std::move(shown);
    }
    // The virtual keyboard, when the window runs on it (press requests).
    void setVirtualKeyboard(VirtualKeyboard* keyboard) { m_virtual = keyboard; }
    // The status and events the listeners are sent.
    StatusFeed& feed() { return m_feed; }
    // The window's automatic profiles, for the auto.* requests.
    void setAutoProfiles(AutoProfileWatch* watch) { m_auto = watch; }
    // The window's OpenRGB SDK server, for the openrgb.* requests.
    void setOpenRgb(OpenRgbControl* control) { m_openRgb = control; }

    // Connections open now, and how often accepting had to pause.
    int connectionCount() const;
    int acceptPauses() const { return m_acceptPauses; }
    // Listeners now, and how many were dropped for not reading.
    int listenerCount() const;
    int droppedListeners() const { return m_droppedListeners; }

Q_SIGNALS:
    // A request was answered (its op, empty for one that could not be read, and whether it succeeded).
    void requestServed(const QString& op, bool ok);

private:
    struct Connection;
    void accept();
    void serve(Connection* c);
    void drop(Connection* c);
    // Drops a connection that failed, or whose client stopped sending and has all its answers.
    void settle(Connection* c);
    // Serves the connections that waited for an action to end.
    void resume();

    // RequestHost
    Session& session() override { return m_session; }
    HidBackend& backend() override { return m_backend; }
    Clock& clock() override { return m_clock; }
    std::string programVersion() const override;
    std::string loadState() override { return {}; }
    KeyboardReady readKeyboard() override;
    void makeDataFolder() override {}
    void runAction(ActionKind kind, std::function<void(const ActionResult&)> done) override;
    void runSwitch(const std::string& name, ProfileChangeReason reason,
                   std::function<void(const ActionResult&)> done) override;
    bool listen(json::Value& snapshot, std::string& why) override;
    bool press(std::size_t key, std::string& why) override;
    bool show(const std::string& token) override {
        if (!m_show) return false;
        m_show(token);
        return true;
    }
    bool where(std::string& dataFolder, std::string& keyboard, bool& shown) override {
        if (m_keyboard.empty()) return false;
        shown = m_shown && m_shown();
        dataFolder = m_dataFolder.string();
        keyboard = m_keyboard;
        return true;
    }
    AutoProfiles* autoProfiles() override;
    std::string openRgb(std::optional<bool> on, OpenRgbServerStatus& status) override;
    bool runsOpenRgb() const override { return m_openRgb != nullptr; }
    void focusBackend(std::string& backend, std::string& problem) override;
    std::optional<FocusEvent> focusInFront() override;
    // Whether `c` is still open and the same connection (not a later one at its address).
    bool present(const Connection* c, std::uint64_t serial) const;
    // Calls `what` for `c` from the event loop, if the connection is still there then.
    void later(Connection* c, void (ControlServer::*what)(Connection*));
    // Sends one event to a listener, or drops it when too much waits for it already.
    void sendEvent(Connection* c, const json::Value& event);

    Session& m_session;
    AutoProfileWatch* m_auto = nullptr;
    OpenRgbControl* m_openRgb = nullptr;
    HidBackend& m_backend;
    Clock& m_clock;
    std::function<bool(int)> m_peerAllowed;
    RequestHandler m_handler;
    StatusFeed m_feed;
    Connection* m_serving = nullptr;  // the connection whose request is being handled
    qint64 m_listenBacklog = 256 * 1024;
    qint64 m_answerBacklog = 256 * 1024;
    VirtualKeyboard* m_virtual = nullptr;
    std::function<void(const std::string&)> m_show;
    std::function<bool()> m_shown;
    std::filesystem::path m_dataFolder;
    std::string m_keyboard;
    qint64 m_peakAnswers = 0;
    int m_droppedListeners = 0;
    int m_listenFd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_retry;
    std::filesystem::path m_socket;
    std::chrono::milliseconds m_idleLimit{5000};
    std::chrono::milliseconds m_acceptRetry{200};
    int m_acceptPauses = 0;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::uint64_t m_serials = 0;
    // The handler's end of the action a request started, until its ActionFinished notice.
    std::function<void(const ActionResult&)> m_actionDone;
};

}  // namespace korvex
