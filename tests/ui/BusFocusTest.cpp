// The focus backends that talk over the session bus, against stand-ins on a
// private bus (dbus-run-session). KWin: the script is written for this user
// only, loaded and run through KWin's scripting interface, its calls are
// taken from KWin and refused from anyone else, it is loaded again when KWin
// restarts and unloaded at the end. GNOME: the extension's signal is taken
// from the shell only, its GetFocus asked at start and when the shell
// restarts, and the extension is enabled through the shell's own interface.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "app/focus/GnomeFocusWatcher.h"
#include "app/focus/KWinFocusWatcher.h"

using namespace korvex;

namespace {

// KWin's side: /Scripting loads a script, /Scripting/Script0 runs it by
// calling back the service the script names, as KWin's callDBus would.
class FakeScripting : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")
public:
    explicit FakeScripting(QDBusConnection bus) : m_bus(std::move(bus)) {}
    std::atomic<int> loads{0}, unloads{0};
    std::atomic<bool> privateFile{false};
    QString path;

public Q_SLOTS:
    int loadScript(const QString& file, const QString& name) {
        if (name != QLatin1String(kKWinScriptName)) return -1;
        struct stat st {};
        privateFile = ::stat(QFile::encodeName(file).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
        path = file;
        ++loads;
        return 0;
    }
    bool unloadScript(const QString&) {
        ++unloads;
        return true;
    }

private:
    QDBusConnection m_bus;
};

class FakeScript : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Script")
public:
    FakeScript(QDBusConnection bus, FakeScripting& scripting)
        : m_bus(std::move(bus)), m_scripting(scripting) {}

public Q_SLOTS:
    void run() {
        QFile f(m_scripting.path);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QString text = QString::fromUtf8(f.readAll());
        const auto m =
            QRegularExpression(QStringLiteral("callDBus\\(\"([^\"]+)\", \"([^\"]+)\", \"([^\"]+)\""))
                .match(text);
        if (!m.hasMatch()) return;
        QDBusMessage call = QDBusMessage::createMethodCall(m.captured(1), m.captured(2), m.captured(3),
                                                           QStringLiteral("WindowActivated"));
        call << QStringLiteral("org.kde.dolphin") << QStringLiteral("Home, Documents") << 4242;
        m_bus.send(call);
    }

private:
    QDBusConnection m_bus;
    FakeScripting& m_scripting;
};

// A stand-in's own thread and bus connection: its objects answer there, so
// the watcher's blocking calls from the test's thread are answered.
class BusThread {
public:
    explicit BusThread(QString connection) : m_connection(std::move(connection)) {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
    }
    virtual ~BusThread() {
        m_thread.quit();
        m_thread.wait();
    }
    void run(const std::function<void()>& f) {
        QMetaObject::invokeMethod(&m_anchor, f, Qt::BlockingQueuedConnection);
    }
    QDBusConnection bus() const { return QDBusConnection(m_connection); }
    QDBusConnection connect() const {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connection);
    }
    void disconnect() const { QDBusConnection::disconnectFromBus(m_connection); }
    // The owner of `service` ends and a new one takes its place.
    void restart(const QString& service) {
        run([this, service] {
            QDBusConnection b = bus();
            b.unregisterService(service);
            b.registerService(service);
        });
    }

private:
    QString m_connection;
    QThread m_thread;
    struct Anchor : QObject {
    } m_anchor;
};

// KWin with its scripting interface.
class FakeKWin : public BusThread {
public:
    FakeKWin() : BusThread(QStringLiteral("fake-kwin")) {
        run([this] {
            QDBusConnection b = connect();
            m_scripting = std::make_unique<FakeScripting>(b);
            m_script = std::make_unique<FakeScript>(b, *m_scripting);
            b.registerObject(QStringLiteral("/Scripting"), m_scripting.get(),
                             QDBusConnection::ExportAllSlots);
            b.registerObject(QStringLiteral("/Scripting/Script0"), m_script.get(),
                             QDBusConnection::ExportAllSlots);
            b.registerService(QStringLiteral("org.kde.KWin"));
        });
    }
    ~FakeKWin() override {
        run([this] {
            m_script.reset();
            m_scripting.reset();
            disconnect();
        });
    }
    void restart() { BusThread::restart(QStringLiteral("org.kde.KWin")); }
    FakeScripting& scripting() { return *m_scripting; }

private:
    std::unique_ptr<FakeScripting> m_scripting;
    std::unique_ptr<FakeScript> m_script;
};

bool pumpUntil(FocusWatcher& w, const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        pollfd p{w.fd(), POLLIN, 0};
        if (::poll(&p, 1, 5) > 0) w.readable();
    }
    return true;
}

TEST(KWinFocus, TakesKWinsCallsOnlyAndFollowsItsRestarts) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    auto kwin = std::make_unique<FakeKWin>();
    std::vector<FocusEvent> seen;
    int unloadsBefore = 0;
    {
        KWinFocusWatcher w;
        w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
        ASSERT_TRUE(w.start()) << w.problem();
        EXPECT_EQ(kwin->scripting().loads, 1);
        EXPECT_TRUE(kwin->scripting().privateFile);
        ASSERT_TRUE(pumpUntil(w, [&] { return !seen.empty(); }));
        EXPECT_EQ(seen[0].backend, "kwin");
        EXPECT_EQ(seen[0].appId, "org.kde.dolphin");
        EXPECT_EQ(seen[0].title, "Home, Documents");
        EXPECT_EQ(seen[0].pid, 4242);

        // Someone who is not KWin says another window is in front: refused.
        QDBusConnection intruder =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("intruder"));
        QDBusMessage lie = QDBusMessage::createMethodCall(
            QDBusConnection::sessionBus().baseService(), QString::fromLatin1(kKWinFocusPath),
            QString::fromLatin1(kKWinFocusInterface), QStringLiteral("WindowActivated"));
        lie << QStringLiteral("evil") << QStringLiteral("x") << 1;
        intruder.send(lie);
        ASSERT_TRUE(pumpUntil(w, [&] { return w.refusedCalls() == 1; }));
        EXPECT_EQ(seen.size(), 1u);
        QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));

        // KWin restarts: the script is loaded again.
        kwin->restart();
        ASSERT_TRUE(pumpUntil(w, [&] { return kwin->scripting().loads == 2; }));
        unloadsBefore = kwin->scripting().unloads;
        EXPECT_TRUE(QFile::exists(w.scriptFile()));
    }
    // The watcher's end unloads the script.
    EXPECT_GT(kwin->scripting().unloads.load(), unloadsBefore);
    kwin.reset();
}

TEST(KWinFocus, SaysWhyWithoutKWin) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    KWinFocusWatcher w;
    EXPECT_FALSE(w.start());
    EXPECT_NE(w.problem().find("KWin did not load"), std::string::npos) << w.problem();
}

// The shell with the extension enabled (or not).
class FakeShellFocus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvex.Focus")
public Q_SLOTS:
    QString GetFocus(QString& title, int& pid) {
        title = QStringLiteral("Home");
        pid = 77;
        return QStringLiteral("org.gnome.Nautilus");
    }
};
class FakeShellExtensions : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.Extensions")
public:
    QString enabled;
public Q_SLOTS:
    bool EnableExtension(const QString& uuid) {
        enabled = uuid;
        return uuid == QLatin1String(kGnomeExtensionUuid);
    }
};

class FakeShell : public BusThread {
public:
    explicit FakeShell(bool extension) : BusThread(QStringLiteral("fake-shell")) {
        run([this, extension] {
            QDBusConnection b = connect();
            m_focus = std::make_unique<FakeShellFocus>();
            m_extensions = std::make_unique<FakeShellExtensions>();
            if (extension)
                b.registerObject(QString::fromLatin1(kGnomeFocusPath), m_focus.get(),
                                 QDBusConnection::ExportAllSlots);
            b.registerObject(QStringLiteral("/org/gnome/Shell/Extensions"), m_extensions.get(),
                             QDBusConnection::ExportAllSlots);
            b.registerService(QStringLiteral("org.gnome.Shell"));
        });
    }
    ~FakeShell() override {
        run([this] {
            m_focus.reset();
            m_extensions.reset();
            disconnect();
        });
    }
    // The extension (or whoever sends on `connection`) says another window is in front.
    void emitFocus(const QString& app, const QString& title, int pid,
                   const QString& connection = QStringLiteral("fake-shell")) {
        run([=] {
            QDBusMessage sig = QDBusMessage::createSignal(QString::fromLatin1(kGnomeFocusPath),
                                                          QString::fromLatin1(kGnomeFocusInterface),
                                                          QStringLiteral("FocusChanged"));
            sig << app << title << pid;
            QDBusConnection(connection).send(sig);
        });
    }
    void restart() { BusThread::restart(QStringLiteral("org.gnome.Shell")); }
    QString enabled() const { return m_extensions->enabled; }

private:
    std::unique_ptr<FakeShellFocus> m_focus;
    std::unique_ptr<FakeShellExtensions> m_extensions;
};

TEST(GnomeFocus, FollowsTheExtensionsSignalFromTheShellOnly) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    {
        // The extension not enabled: said, with what to do.
        FakeShell shell(false);
        GnomeFocusWatcher w;
        EXPECT_FALSE(w.start());
        EXPECT_NE(w.problem().find("not enabled"), std::string::npos) << w.problem();
        EXPECT_EQ(GnomeFocusWatcher::enableExtension(), "");
        EXPECT_EQ(shell.enabled(), QLatin1String(kGnomeExtensionUuid));
    }
    FakeShell shell(true);
    std::vector<FocusEvent> seen;
    GnomeFocusWatcher w;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem();
    // Asked once at start.
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].appId, "org.gnome.Nautilus");
    EXPECT_EQ(seen[0].title, "Home");
    EXPECT_EQ(seen[0].pid, 77);
    EXPECT_EQ(seen[0].backend, "gnome");

    shell.emitFocus(QStringLiteral("firefox"), QStringLiteral("a, b"), 5);
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1].appId, "firefox");
    EXPECT_EQ(seen[1].title, "a, b");

    // The same signal from a connection that is not the shell: not taken.
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
    shell.emitFocus(QStringLiteral("evil"), QStringLiteral("x"), 1, QStringLiteral("impostor"));
    EXPECT_FALSE(pumpUntil(
        w, [&] { return seen.size() > 2; }, 300));
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));

    // The shell restarts: what is in front is asked again.
    shell.restart();
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() == 3; }));
    EXPECT_EQ(seen[2].appId, "org.gnome.Nautilus");
}

}  // namespace

int main(int argc, char** argv) {
    // The script goes to a runtime folder of the test's own.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "BusFocusTest.moc"
