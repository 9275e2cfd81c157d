/*
 * Turns the shell extension's D-Bus reports into FocusEvents and pushes them to the base class.
 * There are two ways in, the FocusChanged signal and the GetFocus call made by ask(), and both
 * build the event with eventOf(). start() has to succeed before focus is followed in full; the
 * destructor undoes whatever part of it was done.
 */
#include "app/focus/GnomeFocusWatcher.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace korvex {

namespace {

const QString kShell = QStringLiteral("org.gnome.Shell");

// Only app id, title and pid are filled in; a pid that is zero or negative becomes 0.
FocusEvent eventOf(const QString& appId, const QString& title, int pid) {
    FocusEvent e;
    e.appId = appId.toStdString();
    e.title = title.toStdString();
    e.pid = pid > 0 ? pid : 0;
    return e;
}

}  // namespace

GnomeFocusWatcher::GnomeFocusWatcher(QDBusConnection bus) : m_bus(std::move(bus)) {
    m_signal.take = [this](const QString& a, const QString& t, int p) { push(eventOf(a, t, p)); };
}

GnomeFocusWatcher::~GnomeFocusWatcher() {
    // The lambda on this watcher captures `this`, so the watcher goes first. It has no parent,
    // hence the explicit delete; it is null if start() failed.
    delete m_shellWatcher;
    if (m_bus.isConnected())
        m_bus.disconnect(kShell, QString::fromLatin1(kGnomeFocusPath),
                         QString::fromLatin1(kGnomeFocusInterface), QStringLiteral("FocusChanged"), &m_signal,
                         SLOT(focusChanged(QString, QString, int)));
}

// Subscribes before asking, so a change between the two steps is not lost. When ask() fails, the
// subscription stays until the destructor removes it.
bool GnomeFocusWatcher::start() {
    if (!m_bus.isConnected()) {
        setProblem("The session bus cannot be reached, and GNOME reports the window in front only over it.");
        return false;
    }
    // Only the shell's signal: the sender must own org.gnome.Shell.
    m_bus.connect(kShell, QString::fromLatin1(kGnomeFocusPath), QString::fromLatin1(kGnomeFocusInterface),
                  QStringLiteral("FocusChanged"), &m_signal, SLOT(focusChanged(QString, QString, int)));
    if (!ask()) {
        setProblem(
            "The GNOME Shell extension \"Korvex focus\" is not enabled: enable it, then log out and in "
            "once.");
        return false;
    }
    // The shell restarted (X11 Alt+F2 r, an update): ask what is in front again.
    m_shellWatcher = new QDBusServiceWatcher(kShell, m_bus, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(m_shellWatcher, &QDBusServiceWatcher::serviceOwnerChanged,
                     [this](const QString&, const QString&, const QString& now) {
                         // An empty new owner means the shell has left the bus; only an arriving
                         // one is asked.
                         if (!now.isEmpty()) ask();
                     });
    return true;
}

bool GnomeFocusWatcher::ask() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kShell, QString::fromLatin1(kGnomeFocusPath),
                                       QString::fromLatin1(kGnomeFocusInterface), QStringLiteral("GetFocus"));
    // Blocks the calling thread for up to two seconds. Anything but a normal reply with exactly
    // three values counts as no answer, and no event is pushed.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 2000);
    const QList<QVariant> a = reply.arguments();
    if (reply.type() != QDBusMessage::ReplyMessage || a.size() != 3) return false;
    push(eventOf(a[0].toString(), a[1].toString(), a[2].toInt()));
    return true;
}

std::string GnomeFocusWatcher::enableExtension(QDBusConnection bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(kShell, QStringLiteral("/org/gnome/Shell/Extensions"),
                                                       QStringLiteral("org.gnome.Shell.Extensions"),
                                                       QStringLiteral("EnableExtension"));
    call << QString::fromLatin1(kGnomeExtensionUuid);
    // Two refusals are told apart: an error reply passes on the bus's message, and a reply of
    // false means the shell does not know the extension. A normal reply without arguments counts
    // as success.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return "GNOME Shell did not enable the extension: " + reply.errorMessage().toStdString();
    if (!reply.arguments().isEmpty() && !reply.arguments().first().toBool())
        return "GNOME Shell does not know the extension \"Korvex focus\" yet: log out and in once, then "
               "enable it.";
    return {};
}

}  // namespace korvex
