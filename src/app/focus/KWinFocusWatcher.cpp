#include "app/focus/KWinFocusWatcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <memory>

#include "app/QtText.h"
#include "app/focus/DBusAnswer.h"
#include "platform/linux/focus/FocusSupport.h"

namespace korvex {

namespace {

const QString kKWinService = QStringLiteral("org.kde.KWin");

}  // namespace

QString kwinFocusScript(const QString& service) {
    // Plasma 6 names the signal windowActivated, Plasma 5 clientActivated;
    // a window of neither kind (the desktop) is sent as nothing in front.
    return QStringLiteral(
               "function korvexText(v) { return v === undefined || v === null ? \"\" : String(v); }\n"
               "function korvexSend(w) {\n"
               "    callDBus(\"%1\", \"%2\", \"%3\", \"WindowActivated\",\n"
               "             w ? korvexText(w.desktopFileName) : \"\", w ? korvexText(w.resourceName) : \"\",\n"
               "             w ? korvexText(w.resourceClass) : \"\", w ? korvexText(w.caption) : \"\",\n"
               "             w ? w.pid : 0);\n"
               "}\n"
               "if (workspace.windowActivated) workspace.windowActivated.connect(korvexSend);\n"
               "else workspace.clientActivated.connect(korvexSend);\n"
               "korvexSend(workspace.activeWindow !== undefined ? workspace.activeWindow : "
               "workspace.activeClient);\n")
        .arg(service, QString::fromLatin1(kKWinFocusPath), QString::fromLatin1(kKWinFocusInterface));
}

void KWinFocusCallback::WindowActivated(const QString& desktopFile, const QString& resourceName,
                                        const QString& resourceClass, const QString& caption, int pid) {
    // Only KWin may say what is in front: the caller must own its name now.
    const QString owner = connection().interface()->serviceOwner(kKWinService).value();
    if (owner.isEmpty() || message().service() != owner) {
        ++refused;
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only KWin reports the window in front"));
        return;
    }
    FocusEvent e;
    QString id = desktopFile;
    if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
    e.appId = id.toStdString();
    e.wmInstance = resourceName.toStdString();
    e.wmClass = resourceClass.toStdString();
    e.title = caption.toStdString();
    e.pid = pid > 0 ? pid : 0;
    e.executable = executableOf(e.pid);
    if (take) take(std::move(e));
}

namespace {

QString scriptNameOf(const QString& uniqueName) {
    QString n = uniqueName;
    n.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QString::fromLatin1(kKWinScriptPrefix) + n;
}

}  // namespace

KWinFocusWatcher::KWinFocusWatcher(QDBusConnection bus) : m_bus(std::move(bus)) {
    m_callback.take = [this](FocusEvent e) { push(std::move(e)); };
}

KWinFocusWatcher::~KWinFocusWatcher() {
    delete m_kwinWatcher;
    if (m_registered) unloadScript(m_name, true);
    if (m_registered) m_bus.unregisterObject(QString::fromLatin1(kKWinFocusPath));
    if (!m_script.isEmpty()) QFile::remove(m_script);
}

bool KWinFocusWatcher::start() {
    if (!m_bus.isConnected()) {
        setProblem(KORVEX_TEXT(
            "Focus",
            "The session bus cannot be reached, and KWin reports the window in front only over it."));
        return false;
    }
    if (!m_bus.registerObject(QString::fromLatin1(kKWinFocusPath), &m_callback,
                              QDBusConnection::ExportAllSlots)) {
        setProblem(KORVEX_TEXT("Focus", "Cannot put the focus object on the session bus."));
        return false;
    }
    m_registered = true;
    m_name = scriptNameOf(m_bus.baseService());
    if (!loadScript()) return false;
    // KWin restarted (a crash, a Plasma update): the new one gets the script again.
    m_kwinWatcher = new QDBusServiceWatcher(kKWinService, m_bus, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(m_kwinWatcher, &QDBusServiceWatcher::serviceOwnerChanged,
                     [this](const QString&, const QString&, const QString& now) {
                         if (!now.isEmpty()) loadScript();
                     });
    return true;
}

bool KWinFocusWatcher::loadScript() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        settle(KORVEX_TEXT("Focus", "There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in."));
        return false;
    }
    QStringList unload = unloadLeftovers(runtime);
    m_script = runtime + QStringLiteral("/") + m_name + QStringLiteral(".js");
    const QByteArray text = kwinFocusScript(m_bus.baseService()).toUtf8();
    // Only this user may read or change what KWin will run.
    QFile::remove(m_script);
    const int fd =
        ::open(QFile::encodeName(m_script).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, text.constData(), size_t(text.size())) != text.size()) {
        if (fd >= 0) ::close(fd);
        settle(KORVEX_TEXT("Focus", "Cannot write the KWin script %1.").arg(m_script.toStdString()));
        return false;
    }
    ::close(fd);

    unload << m_name;  // this copy's own, from before KWin restarted
    setProblem(KORVEX_TEXT("Focus", "Asking KWin to run the focus script."));
    m_answered = false;
    const unsigned number = ++m_loads;
    // The load only once every unload is answered: KWin removes an unloaded
    // script after answering, and numbers a new one by how many it holds.
    auto left = std::make_shared<int>(int(unload.size()));
    for (const QString& name : unload)
        whenAnswered(unloadScript(name), &m_callback, [this, number, left](const QDBusMessage&) {
            if (--*left == 0 && number == m_loads) load(number);
        });
    return true;
}

void KWinFocusWatcher::load(unsigned number) {
    QDBusMessage load = QDBusMessage::createMethodCall(kKWinService, QStringLiteral("/Scripting"),
                                                       QStringLiteral("org.kde.kwin.Scripting"),
                                                       QStringLiteral("loadScript"));
    load << m_script << m_name;
    whenAnswered(m_bus.asyncCall(load, 3000), &m_callback, [this, number](const QDBusMessage& reply) {
        if (number != m_loads) return;
        const QDBusReply<int> id = reply;
        if (!id.isValid() || id.value() < 0)
            return settle(id.isValid() ? KORVEX_TEXT("Focus", "KWin did not load the focus script.")
                                       : KORVEX_TEXT("Focus", "KWin did not load the focus script: %1.")
                                             .arg(id.error().message().toStdString()));
        run(number, id.value());
    });
}

void KWinFocusWatcher::run(unsigned number, int id) {
    // Plasma 6 puts the script at /Scripting/ScriptN. Plasma 5 puts it at /N,
    // but numbers a new script by how many are loaded: after an earlier one
    // was unloaded, N may be the number of a script still there, whose object
    // /N stays (another copy's, say), and run() there would run that one
    // again. Its start() runs every loaded script that is not running yet,
    // ours among them, whatever its number.
    QDBusMessage run = QDBusMessage::createMethodCall(kKWinService, QStringLiteral("/Scripting/Script%1").arg(id),
                                                      QStringLiteral("org.kde.kwin.Script"), QStringLiteral("run"));
    whenAnswered(m_bus.asyncCall(run, 3000), &m_callback, [this, number](const QDBusMessage& ran) {
        if (number != m_loads) return;
        if (ran.type() == QDBusMessage::ReplyMessage) return settle({});
        QDBusMessage start = QDBusMessage::createMethodCall(kKWinService, QStringLiteral("/Scripting"),
                                                            QStringLiteral("org.kde.kwin.Scripting"),
                                                            QStringLiteral("start"));
        whenAnswered(m_bus.asyncCall(start, 3000), &m_callback, [this, number](const QDBusMessage& started) {
            if (number != m_loads) return;
            settle(started.type() == QDBusMessage::ReplyMessage
                       ? Text()
                       : KORVEX_TEXT("Focus", "KWin loaded the focus script but did not run it."));
        });
    });
}

void KWinFocusWatcher::settle(Text problem) {
    const bool changed = problem.english() != this->problem().english() || !m_answered;
    m_answered = true;
    setProblem(std::move(problem));
    if (changed) wake();
}

QDBusPendingCall KWinFocusWatcher::unloadScript(const QString& name, bool wait) {
    QDBusMessage unload = QDBusMessage::createMethodCall(kKWinService, QStringLiteral("/Scripting"),
                                                         QStringLiteral("org.kde.kwin.Scripting"),
                                                         QStringLiteral("unloadScript"));
    unload << name;
    // At the end the answer is waited for (briefly), so the script is gone
    // before the program is.
    if (wait) {
        m_bus.call(unload, QDBus::Block, 1000);
        return QDBusPendingCall::fromCompletedCall(QDBusMessage());
    }
    return m_bus.asyncCall(unload, 1000);
}

QStringList KWinFocusWatcher::unloadLeftovers(const QString& runtime) {
    QStringList names;
    const QString prefix = QString::fromLatin1(kKWinScriptPrefix);
    const QStringList files =
        QDir(runtime).entryList({prefix + QStringLiteral("*.js")}, QDir::Files | QDir::NoSymLinks);
    for (const QString& file : files) {
        const QString name = file.chopped(3);
        QString owner = name.mid(prefix.size());
        owner = QStringLiteral(":") + owner.replace(QLatin1Char('_'), QLatin1Char('.'));
        // A copy that still runs keeps its script; only this user's files are ours to remove.
        if (name == m_name || m_bus.interface()->isServiceRegistered(owner).value()) continue;
        struct stat st {};
        const QByteArray path = QFile::encodeName(runtime + QStringLiteral("/") + file);
        if (::lstat(path.constData(), &st) != 0 || st.st_uid != ::getuid()) continue;
        names << name;
        ::unlink(path.constData());
    }
    return names;
}

}  // namespace korvex
