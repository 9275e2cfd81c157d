#include "app/ControlServer.h"

#include <unistd.h>

#include <QLocalSocket>
#include <sstream>
#include <utility>

#include "session/Session.h"

#include "session/ControlChannel.h"

namespace korvex {

namespace {
// A request is one line of arguments; anything longer is not korvexctl's.
constexpr qint64 kMaxRequest = 64 * 1024;
}  // namespace

ControlServer::ControlServer(Session& session, HidBackend& backend, AppPaths paths, QObject* parent)
    : QObject(parent), m_session(session), m_backend(backend), m_paths(std::move(paths)) {
    connect(&m_server, &QLocalServer::newConnection, this, &ControlServer::accept);
    // Every action ends with a change notice; queued, so a request is not
    // served from inside the notice.
    QPointer<ControlServer> self(this);
    m_session.subscribe([self](ChangeSet) {
        if (self && !self->m_waiting.isEmpty())
            QMetaObject::invokeMethod(self, [self] { if (self) self->resume(); }, Qt::QueuedConnection);
    });
}

void ControlServer::resume() {
    if (m_session.busy()) return;
    const auto waiting = std::exchange(m_waiting, {});
    for (const QPointer<QLocalSocket>& s : waiting)
        if (s) serve(s);
}

ControlServer::~ControlServer() {
    m_server.close();
    if (!m_socket.empty()) ::unlink(m_socket.c_str());
}

bool ControlServer::listen(const std::filesystem::path& socket, std::string& error) {
    const QString name = QString::fromStdString(socket.string());
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name)) {
        error = "cannot listen on " + socket.string() + ": " + m_server.errorString().toStdString();
        return false;
    }
    m_socket = socket;
    return true;
}

void ControlServer::accept() {
    while (QLocalSocket* s = m_server.nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // Only the user who runs the window may drive it.
        if (!peerIsSameUser(int(s->socketDescriptor()))) {
            s->abort();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, [this, s] { serve(s); });
        if (s->bytesAvailable() > 0) serve(s);
    }
}

void ControlServer::serve(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequest) socket->abort();
        return;
    }
    if (m_session.busy()) {
        if (!m_waiting.contains(socket)) m_waiting.append(socket);
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequest);
    ControlReply reply;
    const auto request = decodeRequest(line.toStdString());
    if (!request) {
        reply = {{}, "korvexctl: the window did not understand the request\n", kExitUsage};
    } else {
        std::ostringstream out, err;
        CliEnvironment env;
        env.hostSession = &m_session;
        env.hostBackend = &m_backend;
        env.hostPaths = &m_paths;
        // File names in the command are the caller's, relative to its folder.
        // The window's own threads never use relative paths, so lending the
        // process's folder for the length of the command is safe.
        std::error_code ec;
        const std::filesystem::path own = std::filesystem::current_path(ec);
        std::filesystem::current_path(request->cwd, ec);
        if (ec) {
            reply = {{},
                     "korvexctl: the window cannot use the folder " + request->cwd.string() + "\n",
                     kExitUsage};
        } else {
            reply.status = runKorvexctl(request->args, out, err, env);
            reply.out = out.str();
            reply.err = err.str();
            std::filesystem::current_path(own, ec);
        }
        QStringList args;
        for (const auto& a : request->args) args << QString::fromStdString(a);
        Q_EMIT commandRun(args, reply.status);
    }
    socket->write(QByteArray::fromStdString(encodeReply(reply)));
    socket->disconnectFromServer();
}

}  // namespace korvex
