/*
 * Puts a Session on the D-Bus session bus: incoming slot calls become session actions, and session
 * events become D-Bus signals. A call that starts an Apply is parked in m_waiting, and the
 * session's ActionFinished notice later sends its reply; refusals and calls with nothing to send
 * are answered at once. Events from the status feed are compared with m_announced, the status last
 * looked at, to find which properties changed. registerOn must succeed before m_bus is set, and
 * until then neither delayed replies nor property announcements are sent.
 */
#include "app/DbusService.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <memory>
#include <utility>
#include <variant>

#include "app/Logging.h"
#include "app/QtText.h"
#include "session/ActiveProfile.h"
#include "session/Session.h"

namespace korvex {

namespace {

const QString kErrorRefused = QStringLiteral("org.korvex.configurator.Error.Refused");
const QString kErrorBusy = QStringLiteral("org.korvex.configurator.Error.Busy");
const QString kErrorNoKeyboard = QStringLiteral("org.korvex.configurator.Error.NoKeyboard");
const QString kErrorNoAcknowledge = QStringLiteral("org.korvex.configurator.Error.NoAcknowledge");

// The D-Bus error for an action that did not end well.
QString errorOf(const ActionResult& r) {
    // A refusal text outranks the device status, which is looked at only when the session itself
    // raised no objection.
    if (!r.refusal.empty()) return kErrorRefused;
    switch (r.device.status) {
        case OperationStatus::Done:
        case OperationStatus::NothingToSend:
        case OperationStatus::ValueRefused:
            return kErrorRefused;  // a value, or only the save failed
        case OperationStatus::Busy:
            return kErrorBusy;
        case OperationStatus::NotConnected:
        case OperationStatus::ReadInProgress:
        case OperationStatus::TransferFailed:
            return kErrorNoKeyboard;
        case OperationStatus::NoAcknowledgement:
            return kErrorNoAcknowledge;
    }
    // Reached only by a status outside the cases above. With no default label, the compiler can
    // warn when a new status is not handled.
    return kErrorRefused;
}

// A refusal is one line whatever it quotes (a profile name may hold a line feed).
QString oneLine(const std::string& text) {
    QString line = qs(text);
    // Characters are replaced one for one, so the length stays the same: "a\nb" becomes "a b".
    for (QChar& c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
    return line;
}

QStringList listOf(const std::vector<std::string>& names) {
    QStringList out;
    for (const std::string& n : names) out << qs(n);
    return out;
}

}  // namespace

DbusService::DbusService(Session& session, std::function<void()> showWindow, QObject* parent)
    : QObject(parent), m_session(session), m_showWindow(std::move(showWindow)), m_feed(session) {
    // The baseline for the first comparison: without it, the first event would announce each
    // property that differs from a default SessionStatus.
    m_announced = m_feed.status();
    m_feed.subscribe([this](const json::Value& event) { heard(event); });
    // The end of an Apply a call started answers that call.
    std::weak_ptr<DbusService*> self = m_self;
    // The callback holds only a weak pointer, since it may outlive this object. Once m_self is
    // destroyed, lock() yields null and the notice is ignored.
    m_session.subscribeNotices([self](const Notice& n) {
        const auto* f = std::get_if<notice::ActionFinished>(&n);
        if (auto s = self.lock(); s && f && f->kind == ActionKind::Apply) (*s)->applyEnded(f->result);
    });
}

DbusService::~DbusService() {
    // m_bus is set only after a complete registration, so a service that failed to register gives
    // back nothing here, least of all a name another copy owns.
    if (m_bus) {
        m_bus->unregisterObject(QString::fromLatin1(kDbusObjectPath));
        m_bus->unregisterService(QString::fromLatin1(kDbusServiceName));
    }
}

bool DbusService::registerOn(QDBusConnection bus, QString& error) {
    if (!bus.isConnected()) {
        error = QStringLiteral("the session bus cannot be reached: %1").arg(bus.lastError().message());
        return false;
    }
    // The object goes up before the name is taken, so a client that sees the name appear finds the
    // object already there.
    if (!bus.registerObject(QString::fromLatin1(kDbusObjectPath), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties)) {
        error = QStringLiteral("cannot put %1 on the session bus").arg(QString::fromLatin1(kDbusObjectPath));
        return false;
    }
    // One copy runs per user; a second one never takes the name from the first.
    const auto reply = bus.interface()->registerService(QString::fromLatin1(kDbusServiceName),
                                                        QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // Undoes the first step, so a failed registration leaves no object behind.
        bus.unregisterObject(QString::fromLatin1(kDbusObjectPath));
        error = QStringLiteral("%1 is already owned on the session bus (another copy runs)")
                    .arg(QString::fromLatin1(kDbusServiceName));
        return false;
    }
    m_bus = bus;
    return true;
}

QString DbusService::activeProfile() const {
    return qs(m_feed.status().profile);
}

bool DbusService::activeProfileEdited() const {
    return m_feed.status().edited;
}

QStringList DbusService::profiles() const {
    return listOf(m_feed.status().profiles);
}

bool DbusService::keyboardConnected() const {
    return m_feed.status().connected;
}

bool DbusService::busy() const {
    return m_feed.status().busy;
}

uint DbusService::openRgbPort() const {
    const OpenRgbServerStatus& o = m_feed.status().openrgb;
    return o.listening ? o.port : 0;
}

void DbusService::refuse(const QString& errorName, const std::string& message) {
    // Outside a D-Bus call there is nobody to answer and the refusal is dropped. After an error
    // reply QtDBus ignores the slot's return value, so callers may return anything.
    if (calledFromDBus()) sendErrorReply(errorName, oneLine(message));
}

void DbusService::LoadProfile(const QString& name) {
    // The tray's choice: the profile becomes the working state and is sent.
    answerAfterApply(m_session.switchProfile(name.toStdString(), ProfileChangeReason::Dbus), {});
}

QString DbusService::step(int by) {
    // The step and the switch's load read the profile folder once.
    const Session::ListingHeld listing(m_session);
    const ProfileResult target = m_session.steppedProfile(by);
    // With no target while the session is busy, the code goes on to switchProfile, so the error
    // name comes from that result instead of being Refused outright.
    if (!target && !m_session.busy()) {
        refuse(kErrorRefused, target.line());
        return {};
    }
    answerAfterApply(m_session.switchProfile(target.name, ProfileChangeReason::Dbus), qs(target.name));
    // Sent only when the reply was not delayed; otherwise the same name, kept in m_waitingValue,
    // answers the call.
    return qs(target.name);
}

QString DbusService::NextProfile() {
    return step(1);
}

QString DbusService::PreviousProfile() {
    return step(-1);
}

void DbusService::Apply() {
    answerAfterApply(m_session.startApply(), {});
}

void DbusService::ShowWindow() {
    if (m_showWindow) m_showWindow();
}

void DbusService::answerAfterApply(const ActionResult& started, const QVariant& value) {
    // Refused: nothing went out (the keyboard may be busy with another action).
    // A profile that could not be loaded comes as the save's error with the
    // keyboard untouched: its own line is the answer.
    if (!started.ok()) return refuse(errorOf(started), started.message());
    // Nothing to send: answered at once.
    if (!m_session.busy() || !calledFromDBus()) return;
    // Stops QtDBus from replying when the slot returns. The message is copied because the call
    // context is gone by the time the Apply ends.
    setDelayedReply(true);
    m_waiting = message();
    m_waitingValue = value;
}

void DbusService::heard(const json::Value& event) {
    // This must be a copy: announceProperties overwrites m_announced before comparing, so a
    // reference to it would show no changes.
    const SessionStatus before = m_announced;
    const std::string name = event["event"].isString() ? event["event"].asString() : std::string();
    if (name == "profile") {
        Q_EMIT ProfileChanged(qs(event["profile"].asString()), qs(event["reason"].asString()));
    }
    announceProperties(before);
}

void DbusService::applyEnded(const ActionResult& r) {
    // Emitted for any failed Apply, including one that no D-Bus call is waiting for.
    if (!r.ok()) Q_EMIT ApplyFailed(oneLine(r.message()));
    if (!m_waiting || !m_bus) return;
    // Empties the slot before replying, so a later Apply cannot answer the same call twice.
    const QDBusMessage call = *std::exchange(m_waiting, std::nullopt);
    // LoadProfile and Apply leave an invalid QVariant and get a reply without arguments;
    // NextProfile and PreviousProfile get the profile name.
    if (!r.ok())
        m_bus->send(call.createErrorReply(errorOf(r), oneLine(r.message())));
    else
        m_bus->send(m_waitingValue.isValid() ? call.createReply(m_waitingValue) : call.createReply());
}

void DbusService::announceProperties(const SessionStatus& before) {
    const SessionStatus now = m_feed.status();
    // Updated even with no bus, so changes from before registration are not announced afterwards.
    m_announced = now;
    QVariantMap changed;
    if (now.profile != before.profile) changed.insert(QStringLiteral("ActiveProfile"), qs(now.profile));
    if (now.edited != before.edited) changed.insert(QStringLiteral("ActiveProfileEdited"), now.edited);
    if (now.profiles != before.profiles) changed.insert(QStringLiteral("Profiles"), listOf(now.profiles));
    if (now.connected != before.connected) changed.insert(QStringLiteral("KeyboardConnected"), now.connected);
    if (now.busy != before.busy) changed.insert(QStringLiteral("Busy"), now.busy);
    // Compares the port as the property shows it: a server that stops listening on 5000 counts as
    // 5000 to 0, while a new port number on a stopped server stays 0 to 0.
    auto port = [](const SessionStatus& s) { return s.openrgb.listening ? uint(s.openrgb.port) : 0u; };
    if (port(now) != port(before)) changed.insert(QStringLiteral("OpenRgbPort"), port(now));
    if (changed.isEmpty() || !m_bus) return;
    // QtDBus does not announce property changes by itself.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kDbusObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The new values travel in the signal itself, so the list of invalidated properties, its last
    // argument, is empty.
    signal << QString::fromLatin1(kDbusInterface) << changed << QStringList();
    m_bus->send(signal);
}

}  // namespace korvex
