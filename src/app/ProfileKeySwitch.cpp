/*
 * Turns presses of a profile key into one profile switch and announces the result on the desktop.
 * A press is counted in the ProfileKey and starts the quiet timer; when that runs out, the
 * ProfileKey asks the session for the switch. The session's ActionFinished notice then closes the
 * switch and shows the notification. Presses that can't go out yet stay counted, and the timer is
 * started again when the running action ends or the unkept edits are settled.
 */
#include "app/ProfileKeySwitch.h"
#include "ui/UserTextQt.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <utility>
#include <variant>

#include "app/Logging.h"
#include "app/QtText.h"
#include "session/ActiveProfile.h"
#include "session/Session.h"
#include "session/SettingsFile.h"

namespace korvex {

// The argument types matter: QtDBus builds the call's signature from them, and Notify expects an
// unsigned id and a signed timeout in milliseconds. An id of 0 asks for a new bubble.
void BusNotifier::show(const QString& summary, const QString& body) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("transient"), true);
    m << QStringLiteral("Korvex") << m_id << QStringLiteral("input-keyboard") << summary << body
      << QStringList() << hints << int(3000);
    // Never waited for: the id of the bubble comes back when it comes.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(m));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, watcher] {
        QDBusPendingReply<uint> r = *watcher;
        if (r.isValid())
            m_id = r.value();
        else
            qCDebug(lcUi).noquote() << "no desktop notification:" << r.error().message();
        // The watcher has no parent, so it must delete itself, whether the call succeeded or
        // failed.
        watcher->deleteLater();
    });
}

ProfileKeySwitch::ProfileKeySwitch(Session& session, std::filesystem::path settingsFile,
                                   std::unique_ptr<DesktopNotifier> notifier, QObject* parent)
    : QObject(parent),
      m_session(session),
      m_settingsFile(std::move(settingsFile)),
      m_notifier(std::move(notifier)),
      m_key(session) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(400);
    connect(&m_quiet, &QTimer::timeout, this, &ProfileKeySwitch::fire);
    // The session's callbacks hold only a weak pointer to m_self, which dies with this object, so
    // a later notice finds nothing to lock and does nothing.
    std::weak_ptr<ProfileKeySwitch*> self = m_self;
    m_session.subscribeNotices([self](const Notice& n) {
        const auto* f = std::get_if<notice::ActionFinished>(&n);
        if (auto s = self.lock(); s && f) (*s)->actionEnded(f->result.ok());
    });
    // Presses that wait for edits to be kept or dropped go on once they are.
    m_session.subscribe([self](ChangeSet) {
        auto s = self.lock();
        if (!s || !(*s)->m_waitingForEdits) return;
        // Queued, so the edits are looked at from the event loop and not inside the session's own
        // change callback. Several changes may queue several calls; the first to restart the timer
        // clears the flag and the rest do nothing.
        QMetaObject::invokeMethod(
            *s,
            [self] {
                auto t = self.lock();
                if (t && (*t)->m_waitingForEdits && !(*t)->m_session.holdsUnkeptEdits()) {
                    (*t)->m_waitingForEdits = false;
                    (*t)->m_quiet.start();
                }
            },
            Qt::QueuedConnection);
    });
}

// With the 400 ms default, presses at 0, 300 and 600 ms lead to one switch at 1000 ms.
bool ProfileKeySwitch::press(Byte code) {
    if (!m_key.press(code)) return false;
    // Each press restarts the wait: quick presses go out as one switch.
    m_quiet.start();
    return true;
}

void ProfileKeySwitch::fire() {
    // Presses while an Apply is out wait for its end (actionEnded).
    if (m_session.busy()) return;
    const ActionResult r = m_key.fire();
    // Set anew on each attempt, so an attempt that ends any other way also clears the wait.
    m_waitingForEdits = r.refusal.english() == kProfileKeyWaits;
    if (!m_session.busy() && !r.ok()) Q_EMIT refused(trText(r.text()));
}

// Runs for every action the session finishes; an empty inFlight() means that this key didn't start
// it. A failed switch is closed as well, but without a notification.
void ProfileKeySwitch::actionEnded(bool ok) {
    if (!m_key.inFlight().empty()) {
        const QString name = qs(m_key.inFlight());
        m_key.switchEnded();
        if (ok && m_notifier && profileNotificationsOn(m_settingsFile))
            m_notifier->show(tr("Profile: %1").arg(name),
                             tr("The keyboard now holds the profile %1.").arg(name));
    }
    // Presses that came meanwhile, once the key has been quiet.
    if (m_key.pendingSteps() != 0 && !m_quiet.isActive()) m_quiet.start();
}

}  // namespace korvex
