#pragma once
// The window's end of korvexctl's hand-over: listens on the socket for its
// data folder and keyboard, checks that each caller runs as the same user,
// runs the command on the window's own session (as korvexctl would run it
// alone) and answers with its output and exit status.
//
// Lives on the window thread and runs each command there, between events, so
// a command never interleaves with the window's own edits. A command that
// arrives while the window's Apply or factory reset is out waits until it has
// ended, as a second korvexctl waits for the lock.

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <string>

#include "cli/Korvexctl.h"
#include "session/AppPaths.h"

class QLocalSocket;

namespace korvex {

class Session;

class ControlServer : public QObject {
    Q_OBJECT
public:
    ControlServer(Session& session, HidBackend& backend, AppPaths paths, QObject* parent = nullptr);
    ~ControlServer() override;

    // Starts listening at `socket`, replacing a stale socket file left by a
    // window that ended without cleaning up (the data folder's lock says no
    // other window owns this folder). False with `error` when that failed.
    bool listen(const std::filesystem::path& socket, std::string& error);

Q_SIGNALS:
    // A command was carried out (its arguments and exit status).
    void commandRun(const QStringList& args, int status);

private:
    void accept();
    void serve(QLocalSocket* socket);
    // Serves the requests that waited for an action to end.
    void resume();

    Session& m_session;
    HidBackend& m_backend;
    AppPaths m_paths;
    QLocalServer m_server;
    std::filesystem::path m_socket;
    QList<QPointer<QLocalSocket>> m_waiting;
};

}  // namespace korvex
