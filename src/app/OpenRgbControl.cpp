/*
 * Runs one OpenRGB server as settings.json says and keeps the session's copy of its state current.
 * A switch from the menu is written to the file first, and the server is then started or stopped
 * from what the file says. Both that path and the server's own changed() signal end in publish(),
 * which hands a fresh status to the session and then emits changed(). The menu items take their
 * tick and text from the session's status, so they follow changes made elsewhere too.
 */
#include "app/OpenRgbControl.h"
#include "ui/UserTextQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <algorithm>

#include "app/Logging.h"
#include "app/Prompter.h"
#include "app/QtText.h"
#include "session/OpenRgbSettings.h"
#include "session/Session.h"

namespace korvex {

OpenRgbControl::OpenRgbControl(Session& session, QObject* parent)
    : QObject(parent), m_session(session), m_server(std::make_unique<OpenRgbServer>(session)) {
    connect(m_server.get(), &OpenRgbServer::changed, this, &OpenRgbControl::publish);
}

OpenRgbControl::~OpenRgbControl() {
    // Cut first: reset() empties m_server before the server is deleted, and a publish() called
    // from its shutdown would go through that null pointer.
    m_server->disconnect(this);
    m_server.reset();
}

void OpenRgbControl::startFromSettings() {
    const OpenRgbSettings s = readOpenRgbSettings(m_session.files().settings);
    m_enabled = s.enabled;
    if (m_enabled) {
        OpenRgbServer::Options o;
        // With port 65530 the range would end at 65539, which wraps to 3 in 16 bits; the cap makes
        // it 65535.
        o.firstPort = s.port;
        // The set port and the nine after it, as 6742 to 6751 by default.
        o.lastPort = std::uint16_t(std::min<int>(65535, s.port + (sdk::kLastPort - sdk::kDefaultPort)));
        o.address = s.address;
        o.keepClientLighting = s.keepClientLighting;
        // A failed start leaves m_enabled true: the wish stays on, and the status carries the
        // problem beside it.
        if (!m_server->start(o))
            qCWarning(lcUi).noquote() << "OpenRGB SDK server:" << qs(m_server->problem().english());
    } else {
        m_server->stop();
    }
    // stop() emits nothing when nothing was running, so the new m_enabled would otherwise go
    // untold.
    publish();
}

// An empty result means the setting was written, not that the server listens; the status tells
// that.
Text OpenRgbControl::setEnabled(bool on) {
    if (const FileResult r = setOpenRgbEnabled(m_session.files().settings, on); !r.ok) return r.error;
    startFromSettings();
    return {};
}

void OpenRgbControl::publish() {
    OpenRgbServerStatus st;
    st.enabled = m_enabled;
    st.listening = m_server->listening();
    st.port = m_server->port();
    st.firstPort = readOpenRgbSettings(m_session.files().settings).port;
    st.clients = m_server->clientCount();
    // stop() does not clear the server's problem, so an old one is left out while the server is
    // off.
    if (m_enabled) st.problem = m_server->problem();
    m_session.setOpenRgbStatus(st);
    Q_EMIT changed();
}

void OpenRgbControl::addMenuItem(QMenu* menu, QWidget* parent, Prompter& prompter) {
    QAction* item = menu->addAction(QString());
    item->setCheckable(true);
    QPointer<QAction> guard(item);
    auto refresh = [this, guard] {
        if (!guard) return;
        const OpenRgbServerStatus& st = m_session.openRgbStatus();
        guard->setChecked(st.enabled);
        guard->setText(st.listening
                           ? QCoreApplication::translate("WindowMenu", "OpenRGB SDK server (port %1)").arg(st.port)
                           : QCoreApplication::translate("WindowMenu", "OpenRGB SDK server"));
    };
    refresh();
    connect(menu, &QMenu::aboutToShow, item, refresh);
    connect(this, &OpenRgbControl::changed, item, refresh);
    // triggered comes from the user's choice and not from setChecked(), so refresh() cannot set
    // this off again.
    connect(item, &QAction::triggered, item, [this, parent, &prompter, refresh](bool on) {
        const Text error = setEnabled(on);
        const OpenRgbServerStatus& st = m_session.openRgbStatus();
        // Said where the user turned it on: a settings file that cannot be written, every port taken.
        const Text problem = !error.empty() ? error : on && !st.listening ? st.problem : Text();
        // The click has already flipped the tick; if the file could not be written, nothing was
        // published, and this puts it back.
        refresh();
        if (problem.empty()) return;
        qCWarning(lcUi).noquote() << "OpenRGB SDK server:" << qs(problem.english());
        prompter.warn(parent, QStringLiteral("Korvex"),
                      QCoreApplication::translate("WindowMenu", "The OpenRGB SDK server cannot run: %1")
                          .arg(trText(problem)));
    });
}

}  // namespace korvex
