#include "app/focus/GnomeFocusWatcher.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

#include <optional>

#include "app/focus/DBusAnswer.h"
#include "platform/linux/focus/FocusSupport.h"
#include "session/AutoRules.h"

namespace korvex {

namespace {

const QString kShell = QStringLiteral("org.gnome.Shell");

QString path(const char* p) {
    return QString::fromLatin1(p);
}

// GNOME Shell's ExtensionState values.
enum ShellExtensionState { Enabled = 1, Disabled = 2, Error = 3, OutOfDate = 4, Downloading = 5, Initialized = 6 };

QVariantMap mapOf(const QVariant& v) {
    // A reply's a{sv} arrives as a QDBusArgument until demarshalled.
    if (v.canConvert<QDBusArgument>()) return qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
    return v.toMap();
}

}  // namespace

FocusEvent gnomeFocusEvent(const QString& appId, const QString& title, int pid, const QString& instance,
                           const QString& cls) {
    FocusEvent e;
    e.appId = appId.toStdString();
    // An extension from before the update sends the shell's made-up id of a
    // window without a .desktop file ("window:24"): it names nothing.
    if (madeUpAppId(e.appId)) e.appId.clear();
    e.wmInstance = instance.toStdString();
    e.wmClass = cls.toStdString();
    e.title = title.toStdString();
    e.pid = pid > 0 ? pid : 0;
    e.executable = executableOf(e.pid);
    return e;
}

Text gnomeExtensionProblem(const QVariantMap& info) {
    if (info.isEmpty() || !info.contains(QStringLiteral("state")))
        return KORVEX_TEXT("Focus",
                           "GNOME Shell does not know the extension \"Korvex focus\" (focus@korvex.org): "
                           "install the package's extension, then log out and in once for the shell to "
                           "find it.");
    switch (int(info.value(QStringLiteral("state")).toDouble())) {
        case Enabled:
            return {};
        case Error: {
            const std::string why = info.value(QStringLiteral("error")).toString().toStdString();
            return why.empty()
                       ? KORVEX_TEXT("Focus", "The GNOME Shell extension \"Korvex focus\" failed.")
                       : KORVEX_TEXT("Focus", "The GNOME Shell extension \"Korvex focus\" failed: %1.")
                             .arg(why);
        }
        case OutOfDate:
            return KORVEX_TEXT(
                "Focus",
                "The GNOME Shell extension \"Korvex focus\" does not support this version of GNOME Shell.");
        case Downloading:
            return KORVEX_TEXT("Focus", "GNOME Shell is still installing the extension \"Korvex focus\".");
        case Disabled:
        case Initialized:
        default:
            return KORVEX_TEXT("Focus",
                               "The GNOME Shell extension \"Korvex focus\" is not enabled: press Enable (or "
                               "turn it on in Extensions).");
    }
}

GnomeFocusWatcher::GnomeFocusWatcher(QDBusConnection bus) : m_bus(std::move(bus)) {
    m_signal.take = [this](FocusEvent e) {
        // Only while the extension is known to be enabled.
        if (problem().empty()) push(std::move(e));
    };
    m_signal.stateChanged = [this](const QString& uuid) {
        if (uuid == QLatin1String(kGnomeExtensionUuid)) check();
    };
}

GnomeFocusWatcher::~GnomeFocusWatcher() {
    delete m_shellWatcher;
    if (!m_bus.isConnected()) return;
    m_bus.disconnect(kShell, path(kGnomeFocusPath), path(kGnomeFocusInterface), QStringLiteral("FocusChanged"),
                     &m_signal, SLOT(focusChanged(QDBusMessage)));
    m_bus.disconnect(kShell, path(kGnomeShellPath), path(kGnomeExtensionsInterface),
                     QStringLiteral("ExtensionStateChanged"), &m_signal,
                     SLOT(extensionStateChanged(QString, QVariantMap)));
}

bool GnomeFocusWatcher::start() {
    if (!m_bus.isConnected()) {
        setProblem(KORVEX_TEXT(
            "Focus",
            "The session bus cannot be reached, and GNOME reports the window in front only over it."));
        return false;
    }
    // Only the shell's signals: the sender must own org.gnome.Shell.
    m_bus.connect(kShell, path(kGnomeFocusPath), path(kGnomeFocusInterface), QStringLiteral("FocusChanged"),
                  &m_signal, SLOT(focusChanged(QDBusMessage)));
    m_bus.connect(kShell, path(kGnomeShellPath), path(kGnomeExtensionsInterface),
                  QStringLiteral("ExtensionStateChanged"), &m_signal,
                  SLOT(extensionStateChanged(QString, QVariantMap)));
    // The shell restarted (X11 Alt+F2 r, an update) or left: its state again.
    m_shellWatcher = new QDBusServiceWatcher(kShell, m_bus, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(m_shellWatcher, &QDBusServiceWatcher::serviceOwnerChanged,
                     [this](const QString&, const QString&, const QString& now) {
                         if (!now.isEmpty()) return check();
                         setProblem(KORVEX_TEXT("Focus", "GNOME Shell is not on the session bus."));
                         push({});
                     });
    // Not watching until the shell has said the extension is enabled.
    setProblem(KORVEX_TEXT("Focus", "Asking GNOME Shell whether the extension \"Korvex focus\" is enabled."));
    check();
    return true;
}

namespace {

// The extension's (ssiss), or the (ssi) of one from before the update.
std::optional<FocusEvent> eventOf(const QDBusMessage& m) {
    const QString sig = m.signature();
    if (sig != QLatin1String("ssiss") && sig != QLatin1String("ssi")) return std::nullopt;
    const QList<QVariant> a = m.arguments();
    const bool whole = a.size() == 5;
    return gnomeFocusEvent(a[0].toString(), a[1].toString(), a[2].toInt(), whole ? a[3].toString() : QString(),
                           whole ? a[4].toString() : QString());
}

}  // namespace

void GnomeFocusWatcher::check() {
    QDBusMessage call = QDBusMessage::createMethodCall(kShell, path(kGnomeShellPath), path(kGnomeExtensionsInterface),
                                                       QStringLiteral("GetExtensionInfo"));
    call << QString::fromLatin1(kGnomeExtensionUuid);
    const unsigned number = ++m_checks;
    whenAnswered(m_bus.asyncCall(call, 2000), &m_signal, [this, number](const QDBusMessage& reply) {
        if (number != m_checks) return;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
            return settle(reply.errorMessage().isEmpty()
                              ? KORVEX_TEXT("Focus", "GNOME Shell does not answer on the session bus.")
                              : KORVEX_TEXT("Focus", "GNOME Shell does not answer on the session bus: %1.")
                                    .arg(reply.errorMessage().toStdString()));
        Text problem = gnomeExtensionProblem(mapOf(reply.arguments().first()));
        if (!problem.empty()) return settle(std::move(problem));
        askFocus(number);
    });
}

void GnomeFocusWatcher::askFocus(unsigned number) {
    QDBusMessage call = QDBusMessage::createMethodCall(kShell, path(kGnomeFocusPath), path(kGnomeFocusInterface),
                                                       QStringLiteral("GetFocus"));
    whenAnswered(m_bus.asyncCall(call, 2000), &m_signal, [this, number](const QDBusMessage& reply) {
        if (number != m_checks) return;
        std::optional<FocusEvent> e;
        if (reply.type() == QDBusMessage::ReplyMessage) e = eventOf(reply);
        if (!e)
            return settle(
                KORVEX_TEXT("Focus", "The GNOME Shell extension \"Korvex focus\" is enabled but does not answer."));
        push(std::move(*e));
        settle({});
    });
}

void GnomeFocusWatcher::settle(Text problem) {
    const bool changed = problem.english() != this->problem().english() || !m_answered;
    m_answered = true;
    setProblem(std::move(problem));
    // Nothing is known to be in front while the extension does not say.
    if (!this->problem().empty() && changed) push({});
    if (changed) wake();
}

void GnomeFocusSignal::focusChanged(const QDBusMessage& m) {
    if (auto e = eventOf(m); e && take) take(std::move(*e));
}

Text GnomeFocusWatcher::enableExtension(QDBusConnection bus) {
    QDBusMessage call = QDBusMessage::createMethodCall(kShell, path(kGnomeShellPath), path(kGnomeExtensionsInterface),
                                                       QStringLiteral("EnableExtension"));
    call << QString::fromLatin1(kGnomeExtensionUuid);
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return KORVEX_TEXT("Focus", "GNOME Shell did not enable the extension: %1")
            .arg(reply.errorMessage().toStdString());
    if (!reply.arguments().isEmpty() && !reply.arguments().first().toBool())
        return KORVEX_TEXT("Focus",
                           "GNOME Shell does not know the extension \"Korvex focus\" yet: log out and in "
                           "once, then enable it.");
    return {};
}

}  // namespace korvex
