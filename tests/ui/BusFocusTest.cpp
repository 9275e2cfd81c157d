// The focus backends that talk over the session bus, against stand-ins on a
// private bus (dbus-run-session). KWin: the script is written for this user
// only, loaded and run through KWin's scripting interface, its calls are
// taken from KWin and refused from anyone else, it is loaded again when KWin
// restarts and unloaded at the end. GNOME: the extension's signal is taken
// from the shell only, its GetFocus asked when it is enabled and when the
// shell restarts, and its state followed as the shell announces it. The
// stand-ins' paths and signatures are the real KWin's and GNOME Shell's
// (introspected); the real ones run in the desktop tests.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/focus/GnomeFocusWatcher.h"
#include "app/focus/KWinFocusWatcher.h"

using namespace korvex;

namespace {

// KWin's side as KWin 5.27 exports it (introspected): /Scripting loads a
// script under a plugin name (-1 when that name is loaded already) and puts
// it at /N; start() runs what is loaded and not running, which calls back
// the service the script names, as KWin's callDBus would.
class FakeScript;
class FakeScripting : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")
public:
    explicit FakeScripting(QDBusConnection bus) : m_bus(std::move(bus)) {}
    ~FakeScripting() override;
    std::atomic<int> loads{0}, unloads{0};
    std::atomic<bool> privateFile{false};
    // While set, KWin does not answer: its thread waits, as a hung KWin's would.
    std::atomic<bool> hold{false};
    QStringList loaded;  // plugin names, on the stand-in's thread

public Q_SLOTS:
    int loadScript(const QString& file, const QString& name);
    bool unloadScript(const QString& name) {
        ++unloads;
        return loaded.removeAll(name) > 0;
    }
    bool isScriptLoaded(const QString& name) { return loaded.contains(name); }
    // Runs each loaded script that is not running yet.
    void start();

private:
    QDBusConnection m_bus;
    std::vector<std::unique_ptr<FakeScript>> m_scripts;
};

class FakeScript : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Script")
public:
    FakeScript(QDBusConnection bus, QString file) : m_bus(std::move(bus)), m_file(std::move(file)) {}

    bool running = false;

public Q_SLOTS:
    void run() {
        if (std::exchange(running, true)) return;
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QString text = QString::fromUtf8(f.readAll());
        const auto m =
            QRegularExpression(QStringLiteral("callDBus\\(\"([^\"]+)\", \"([^\"]+)\", \"([^\"]+)\""))
                .match(text);
        if (!m.hasMatch()) return;
        QDBusMessage call = QDBusMessage::createMethodCall(m.captured(1), m.captured(2), m.captured(3),
                                                           QStringLiteral("WindowActivated"));
        call << QStringLiteral("org.kde.dolphin.desktop") << QStringLiteral("dolphin")
             << QStringLiteral("org.kde.dolphin") << QStringLiteral("Home, Documents") << int(::getpid());
        m_bus.send(call);
    }
    void stop() {}

private:
    QDBusConnection m_bus;
    QString m_file;
};

FakeScripting::~FakeScripting() = default;

void FakeScripting::start() {
    for (auto& script : m_scripts) script->run();
}

int FakeScripting::loadScript(const QString& file, const QString& name) {
    while (hold) QThread::msleep(5);
    if (loaded.contains(name)) return -1;
    struct stat st {};
    privateFile = ::stat(QFile::encodeName(file).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
    const int id = int(m_scripts.size());
    m_scripts.push_back(std::make_unique<FakeScript>(m_bus, file));
    m_bus.registerObject(QStringLiteral("/%1").arg(id), m_scripts.back().get(), QDBusConnection::ExportAllSlots);
    loaded << name;
    ++loads;
    return id;
}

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
            b.registerObject(QStringLiteral("/Scripting"), m_scripting.get(),
                             QDBusConnection::ExportAllSlots);
            b.registerService(QStringLiteral("org.kde.KWin"));
        });
    }
    ~FakeKWin() override {
        run([this] {
            m_scripting.reset();
            disconnect();
        });
    }
    // KWin ends and a new one starts, with no script loaded.
    void restart() {
        run([this] { m_scripting->loaded.clear(); });
        BusThread::restart(QStringLiteral("org.kde.KWin"));
    }
    FakeScripting& scripting() { return *m_scripting; }
    QStringList loaded() {
        QStringList names;
        run([&] { names = m_scripting->loaded; });
        return names;
    }

private:
    std::unique_ptr<FakeScripting> m_scripting;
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
        ASSERT_TRUE(w.start()) << w.problem().english();
        ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
        EXPECT_EQ(w.problem().english(), "");
        EXPECT_EQ(kwin->scripting().loads, 1);
        EXPECT_TRUE(kwin->scripting().privateFile);
        ASSERT_TRUE(pumpUntil(w, [&] { return !seen.empty(); }));
        EXPECT_EQ(seen[0].backend, "kwin");
        EXPECT_EQ(seen[0].appId, "org.kde.dolphin");
        EXPECT_EQ(seen[0].wmInstance, "dolphin");
        EXPECT_EQ(seen[0].wmClass, "org.kde.dolphin");
        EXPECT_EQ(seen[0].title, "Home, Documents");
        EXPECT_EQ(seen[0].pid, ::getpid());
        EXPECT_EQ(seen[0].executable, QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString());
        EXPECT_EQ(kwin->loaded(), QStringList{w.scriptName()});

        // Someone who is not KWin says another window is in front: refused.
        QDBusConnection intruder =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("intruder"));
        QDBusMessage lie = QDBusMessage::createMethodCall(
            QDBusConnection::sessionBus().baseService(), QString::fromLatin1(kKWinFocusPath),
            QString::fromLatin1(kKWinFocusInterface), QStringLiteral("WindowActivated"));
        lie << QStringLiteral("evil") << QStringLiteral("evil") << QStringLiteral("evil") << QStringLiteral("x") << 1;
        intruder.send(lie);
        ASSERT_TRUE(pumpUntil(w, [&] { return w.refusedCalls() == 1; }));
        EXPECT_EQ(seen.size(), 1u);
        QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));

        // KWin restarts: the script is loaded again.
        kwin->restart();
        ASSERT_TRUE(pumpUntil(w, [&] { return kwin->scripting().loads == 2; }));
        unloadsBefore = kwin->scripting().unloads;
        EXPECT_TRUE(QFile::exists(w.scriptFile()));
        EXPECT_EQ(kwin->loaded(), QStringList{w.scriptName()});
    }
    // The watcher's end unloads the script and removes its file.
    EXPECT_GT(kwin->scripting().unloads.load(), unloadsBefore);
    EXPECT_TRUE(kwin->loaded().isEmpty());
    kwin.reset();
}

TEST(KWinFocus, SaysWhyWithoutKWin) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    KWinFocusWatcher w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
    EXPECT_NE(w.problem().english().find("KWin did not load"), std::string::npos) << w.problem().english();
}

// A KWin that does not answer (its thread held): start() returns with the
// script's load asked and says so, not watching; once KWin goes on, the
// script runs and its first call is taken.
TEST(KWinFocus, StartDoesNotWaitForAKWinThatDoesNotAnswer) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    auto kwin = std::make_unique<FakeKWin>();
    kwin->scripting().hold = true;
    KWinFocusWatcher w;
    std::vector<FocusEvent> seen;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem().english();
    EXPECT_TRUE(w.starting());
    EXPECT_NE(w.problem().english().find("Asking KWin"), std::string::npos) << w.problem().english();
    EXPECT_FALSE(pumpUntil(
        w, [&] { return !w.starting(); }, 200));
    kwin->scripting().hold = false;
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting() && !seen.empty(); }));
    EXPECT_EQ(w.problem().english(), "");
    EXPECT_EQ(seen[0].appId, "org.kde.dolphin");
}

// GNOME Shell 43 as it exports itself (introspected): the extension
// interface at /org/gnome/Shell, the extension's object exported only while
// it is enabled.
class FakeShellFocus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvex.Focus")
public Q_SLOTS:
    QString GetFocus(QString& title, int& pid, QString& instance, QString& cls) {
        title = QStringLiteral("Home");
        pid = int(::getpid());
        instance = cls = QStringLiteral("org.gnome.Nautilus");
        return QStringLiteral("org.gnome.Nautilus");
    }
};
class FakeShellExtensions : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.Extensions")
public:
    FakeShellExtensions(QDBusConnection bus, FakeShellFocus& focus) : m_bus(std::move(bus)), m_focus(focus) {}
    void set(double state) {
        m_state = state;
        if (state == 1)
            m_bus.registerObject(QString::fromLatin1(kGnomeFocusPath), &m_focus, QDBusConnection::ExportAllSlots);
        else
            m_bus.unregisterObject(QString::fromLatin1(kGnomeFocusPath));
        QDBusMessage sig = QDBusMessage::createSignal(QString::fromLatin1(kGnomeShellPath),
                                                      QString::fromLatin1(kGnomeExtensionsInterface),
                                                      QStringLiteral("ExtensionStateChanged"));
        sig << QString::fromLatin1(kGnomeExtensionUuid) << info();
        m_bus.send(sig);
    }
    // While set, the shell does not answer: its thread waits, as a hung shell's would.
    std::atomic<bool> hold{false};
public Q_SLOTS:
    QVariantMap GetExtensionInfo(const QString& uuid) {
        while (hold) QThread::msleep(5);
        return uuid == QLatin1String(kGnomeExtensionUuid) ? info() : QVariantMap();
    }
    bool EnableExtension(const QString& uuid) {
        if (uuid != QLatin1String(kGnomeExtensionUuid)) return false;
        set(1);
        return true;
    }
    bool DisableExtension(const QString& uuid) {
        if (uuid != QLatin1String(kGnomeExtensionUuid)) return false;
        set(2);
        return true;
    }

private:
    QVariantMap info() const {
        return {{QStringLiteral("uuid"), QString::fromLatin1(kGnomeExtensionUuid)},
                {QStringLiteral("state"), m_state}};
    }
    QDBusConnection m_bus;
    FakeShellFocus& m_focus;
    double m_state = 2;
};

class FakeShell : public BusThread {
public:
    FakeShell() : BusThread(QStringLiteral("fake-shell")) {
        run([this] {
            QDBusConnection b = connect();
            m_focus = std::make_unique<FakeShellFocus>();
            m_extensions = std::make_unique<FakeShellExtensions>(b, *m_focus);
            b.registerObject(QString::fromLatin1(kGnomeShellPath), m_extensions.get(),
                             QDBusConnection::ExportAllSlots);
            b.registerService(QStringLiteral("org.gnome.Shell"));
        });
    }
    ~FakeShell() override {
        run([this] {
            m_extensions.reset();
            m_focus.reset();
            disconnect();
        });
    }
    // The extension (or whoever sends on `connection`) says another window is in front.
    void emitFocus(const QList<QVariant>& args, const QString& connection = QStringLiteral("fake-shell")) {
        run([=] {
            QDBusMessage sig = QDBusMessage::createSignal(QString::fromLatin1(kGnomeFocusPath),
                                                          QString::fromLatin1(kGnomeFocusInterface),
                                                          QStringLiteral("FocusChanged"));
            sig.setArguments(args);
            QDBusConnection(connection).send(sig);
        });
    }
    void disable() {
        run([this] { m_extensions->DisableExtension(QString::fromLatin1(kGnomeExtensionUuid)); });
    }
    void restart() { BusThread::restart(QStringLiteral("org.gnome.Shell")); }
    FakeShellExtensions& extensions() { return *m_extensions; }

private:
    std::unique_ptr<FakeShellFocus> m_focus;
    std::unique_ptr<FakeShellExtensions> m_extensions;
};

// The real shell runs in the desktop tests; here what it cannot do there:
// restart under the watcher, and another program sending its signal.
TEST(GnomeFocus, FollowsTheExtensionsStateAndTakesItsSignalFromTheShellOnly) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    FakeShell shell;
    std::vector<FocusEvent> seen;
    GnomeFocusWatcher w;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    // Disabled: the watcher runs and says what to do.
    ASSERT_TRUE(w.start()) << w.problem().english();
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
    EXPECT_NE(w.problem().english().find("not enabled"), std::string::npos) << w.problem().english();
    // Enabled through the shell: taken at once, what is in front asked.
    EXPECT_EQ(GnomeFocusWatcher::enableExtension(), "");
    ASSERT_TRUE(pumpUntil(w, [&] { return !seen.empty() && seen.back().appId == "org.gnome.Nautilus"; }));
    EXPECT_EQ(w.problem().english(), "");
    EXPECT_EQ(seen.back().title, "Home");
    EXPECT_EQ(seen.back().backend, "gnome");
    EXPECT_EQ(seen.back().executable, QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString());

    // A window without a .desktop file, from an extension of today and of before.
    shell.emitFocus({QStringLiteral(""), QStringLiteral("gamma"), 5, QStringLiteral("gamma"), QStringLiteral("Gamma")});
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.back().wmClass == "Gamma"; }));
    EXPECT_EQ(seen.back().appId, "");
    EXPECT_EQ(seen.back().wmInstance, "gamma");
    shell.emitFocus({QStringLiteral("window:24"), QStringLiteral("old"), 6});
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.back().title == "old"; }));
    EXPECT_EQ(seen.back().appId, "");

    // The same signal from a connection that is not the shell: not taken.
    const std::size_t before = seen.size();
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
    shell.emitFocus({QStringLiteral("evil"), QStringLiteral("x"), 1, QStringLiteral("e"), QStringLiteral("e")},
                    QStringLiteral("impostor"));
    EXPECT_FALSE(pumpUntil(
        w, [&] { return seen.size() > before; }, 300));
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));

    // The shell restarts: what is in front is asked again.
    shell.restart();
    ASSERT_TRUE(pumpUntil(w, [&] { return seen.size() > before && seen.back().appId == "org.gnome.Nautilus"; }));

    // Disabled again: said, and nothing is in front any more.
    shell.disable();
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.problem().empty() && seen.back().empty(); }));
    EXPECT_NE(w.problem().english().find("not enabled"), std::string::npos) << w.problem().english();
}

// A shell that does not answer (its thread held): start() returns with the
// question open and says it is asking, not watching; the answer is taken
// when it comes. A watcher that waited for the shell inside start() would
// come back only after the test let the shell go, with the answer in.
TEST(GnomeFocus, StartDoesNotWaitForAShellThatDoesNotAnswer) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    FakeShell shell;
    shell.extensions().hold = true;
    GnomeFocusWatcher w;
    std::vector<FocusEvent> seen;
    w.setListener([&](const FocusEvent& e) { seen.push_back(e); });
    ASSERT_TRUE(w.start()) << w.problem().english();
    EXPECT_TRUE(w.starting());
    EXPECT_NE(w.problem().english().find("Asking GNOME Shell"), std::string::npos) << w.problem().english();
    EXPECT_FALSE(pumpUntil(
        w, [&] { return !w.starting(); }, 200));
    shell.extensions().hold = false;
    ASSERT_TRUE(pumpUntil(w, [&] { return !w.starting(); }));
    EXPECT_NE(w.problem().english().find("not enabled"), std::string::npos) << w.problem().english();
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().empty());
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
