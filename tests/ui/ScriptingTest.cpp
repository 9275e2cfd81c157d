// Scripts and status bars: the window's D-Bus service on a private session
// bus (the test runs under dbus-run-session), korvexctl listen driven as a
// process, and the active profile where a user looks (tray, status line,
// profile manager). The window runs over the virtual keyboard with a
// temporary data folder and runtime folder.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "QtTestSupport.h"
#include "WindowRig.h"
#include "app/CConfigureDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ControlServer.h"
#include "app/DbusService.h"
#include "app/ForwardingSink.h"
#include "app/Geometry.h"
#include "app/OpenRgbControl.h"
#include "app/ProfileKeySwitch.h"
#include "app/QtShell.h"
#include "keys/AssignmentRequest.h"
#include "keys/KeyEditorLayout.h"
#include "keys/KeyLayout.h"
#include "platform/Json.h"
#include "session/ActiveProfile.h"
#include "session/ControlChannel.h"
#include "session/ProfileKey.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "sim/VirtualKeyboard.h"
#include "ui/CKeyMap.h"
#include "ui/CTransparentListBox.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

// Records PropertiesChanged of the service as seen by another bus client.
class PropertyWatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QVariantMap> changes;
public Q_SLOTS:
    void changed(const QString& interface, const QVariantMap& props, const QStringList&) {
        if (interface == QLatin1String(kDbusInterface)) changes.push_back(props);
    }
};

class ScriptingTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs a private session bus: run under dbus-run-session";
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        makeFolders();
        fs::create_directories(data() / "Configure");
        ackTimeout = std::chrono::milliseconds(500);
        openWindow();
        // Three profiles told apart by their brightness.
        for (const auto& [name, brightness] :
             std::vector<std::pair<std::string, int>>{{"Alpha", 10}, {"Beta", 20}, {"Gamma", 30}}) {
            ASSERT_TRUE(session->setBrightness(brightness));
            ASSERT_TRUE(session->saveProfile(name));
        }
        std::string error;
        const fs::path folder = controlFolder(error);
        ASSERT_FALSE(folder.empty()) << error;
        socket = controlSocketPath(folder, data(), controlLinkKey(true, data() / "virtual-keyboard.bin"));
        server = std::make_unique<ControlServer>(*session, *backend, clock);
        ASSERT_TRUE(server->listen(socket, error)) << error;
        service = std::make_unique<DbusService>(*session, [this] { dlg->bringForward(); });
        QString why;
        ASSERT_TRUE(service->registerOn(QDBusConnection::sessionBus(), why)) << why.toStdString();
        // Another connection stands for a script: its calls go through the bus.
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("script")));
        ASSERT_TRUE(client->isConnected());
    }

    void TearDown() override {
        if (client) QDBusConnection::disconnectFromBus(QStringLiteral("script"));
        client.reset();
        service.reset();
        server.reset();
        if (dlg) dlg->waitForAction();
        closeWindow();
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }

    struct Reply {
        bool ok = false;
        QString error;  // the D-Bus error's name
        QString message;
        QVariant value;
    };
    // A method call from the script's connection, answered while the window runs.
    Reply call(const QString& method, const QVariantList& args = {}) {
        QDBusMessage m =
            QDBusMessage::createMethodCall(QLatin1String(kDbusServiceName), QLatin1String(kDbusObjectPath),
                                           QLatin1String(kDbusInterface), method);
        m.setArguments(args);
        QDBusPendingCall pending = client->asyncCall(m, 20000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 20000)) << method.toStdString();
        const QDBusMessage r = pending.reply();
        Reply out;
        out.ok = r.type() == QDBusMessage::ReplyMessage;
        if (!out.ok) {
            out.error = r.errorName();
            out.message = r.errorMessage();
        } else if (!r.arguments().isEmpty()) {
            out.value = r.arguments().first();
        }
        return out;
    }
    QVariant property(const char* name) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            QLatin1String(kDbusServiceName), QLatin1String(kDbusObjectPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        m.setArguments({QLatin1String(kDbusInterface), QString::fromLatin1(name)});
        QDBusPendingCall pending = client->asyncCall(m);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
        const QDBusMessage r = pending.reply();
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return {};
        return qvariant_cast<QDBusVariant>(r.arguments().first()).variant();
    }
    // The window's event loop runs until the keyboard has taken what went out.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !session->busy(); }, 20000));
        QTest::qWait(20);
    }

    QTemporaryDir runtime;
    QByteArray oldRuntime;
    fs::path socket;
    std::unique_ptr<ControlServer> server;
    std::unique_ptr<DbusService> service;
    std::unique_ptr<QDBusConnection> client;
};

// The calls a script makes, with the replies, the state they leave, the
// signals they raise and the property changes announced for them.
TEST_F(ScriptingTest, DbusCallsAnswerAsTheTrayAndKorvexctlDo) {
    PropertyWatcher watcher;
    ASSERT_TRUE(client->connect(QLatin1String(kDbusServiceName), QLatin1String(kDbusObjectPath),
                                QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), &watcher,
                                SLOT(changed(QString, QVariantMap, QStringList))));
    QSignalSpy changed(service.get(), &DbusService::ProfileChanged);
    QSignalSpy failed(service.get(), &DbusService::ApplyFailed);

    struct Row {
        QString method;
        QVariantList args;
        QString error;  // empty: a good reply
        QString value;  // what the reply carries (the profile switched to)
        std::string active;
        int brightness;  // what the keyboard holds afterwards
    };
    const QString refused = QStringLiteral("org.korvex.configurator.Error.Refused");
    const std::vector<Row> rows = {
        {QStringLiteral("LoadProfile"), {QStringLiteral("Beta")}, {}, {}, "Beta", 20},
        {QStringLiteral("NextProfile"), {}, {}, QStringLiteral("Gamma"), "Gamma", 30},
        {QStringLiteral("NextProfile"), {}, {}, QStringLiteral("Alpha"), "Alpha", 10},      // wraps
        {QStringLiteral("PreviousProfile"), {}, {}, QStringLiteral("Gamma"), "Gamma", 30},  // wraps back
        {QStringLiteral("LoadProfile"), {QStringLiteral("Nope")}, refused, {}, "Gamma", 30},
        {QStringLiteral("LoadProfile"), {QStringLiteral("Two\nlines")}, refused, {}, "Gamma", 30},
        {QStringLiteral("Apply"), {}, {}, {}, "Gamma", 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method.toStdString());
        const Reply r = call(row.method, row.args);
        settle();
        EXPECT_EQ(r.ok, row.error.isEmpty()) << r.message.toStdString();
        EXPECT_EQ(r.error, row.error);
        if (!r.ok) {
            EXPECT_FALSE(r.message.isEmpty());
            EXPECT_FALSE(r.message.contains(QLatin1Char('\n')));
        }
        if (!row.value.isEmpty()) {
            EXPECT_EQ(r.value.toString(), row.value);
        }
        EXPECT_EQ(session->activeProfile().name(), row.active);
        EXPECT_EQ(vk->memory().effectBrightness(), row.brightness);
        EXPECT_EQ(property("ActiveProfile").toString().toStdString(), row.active);
    }
    // One ProfileChanged per switch, said as coming from D-Bus.
    ASSERT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Beta"));
    EXPECT_EQ(changed.at(3).at(0).toString(), QStringLiteral("Gamma"));
    for (const auto& args : changed) EXPECT_EQ(args.at(1).toString(), QStringLiteral("dbus"));
    EXPECT_EQ(failed.count(), 0);
    // The refusal is the session's own line, as korvexctl prints it.
    EXPECT_EQ(call(QStringLiteral("LoadProfile"), {QStringLiteral("Nope")}).message,
              QStringLiteral("There is no profile named \"Nope\"."));

    EXPECT_EQ(property("Profiles").toStringList(),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(property("KeyboardConnected").toBool(), true);
    EXPECT_EQ(property("Busy").toBool(), false);
    EXPECT_EQ(property("ActiveProfileEdited").toBool(), false);
    ASSERT_TRUE(session->setSpeed(1));
    EXPECT_EQ(property("ActiveProfileEdited").toBool(), true);

    // The changes came as PropertiesChanged, each switch with its new name and Busy around each Apply.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !watcher.changes.empty() &&
               watcher.changes.back().contains(QStringLiteral("ActiveProfileEdited"));
    }));
    QStringList names;
    int busyOn = 0;
    for (const QVariantMap& m : watcher.changes) {
        if (m.contains(QStringLiteral("ActiveProfile")))
            names << m.value(QStringLiteral("ActiveProfile")).toString();
        if (m.value(QStringLiteral("Busy")).toBool()) ++busyOn;
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("Alpha"),
                                  QStringLiteral("Gamma")}));
    EXPECT_EQ(busyOn, 5);  // four switches and the Apply
}

// Fewer than two profiles, a call while the keyboard is being written, and a
// keyboard that does not answer: refused with the one-line reason.
TEST_F(ScriptingTest, DbusRefusalsAreErrorsWithTheSessionsReason) {
    QSignalSpy failed(service.get(), &DbusService::ApplyFailed);
    // A slow keyboard keeps the Apply out long enough to call meanwhile.
    SimFaults slow;
    slow.ackDelay = std::chrono::milliseconds(400);
    vk->setFaults(slow);
    ASSERT_TRUE(session->setBrightness(44));
    ASSERT_TRUE(session->setSpeed(1));
    ASSERT_TRUE(session->setColour(2, Rgb{1, 2, 3}));
    ASSERT_TRUE(session->startApply().ok());
    ASSERT_TRUE(session->busy());
    for (const char* method : {"NextProfile", "LoadProfile", "Apply"}) {
        SCOPED_TRACE(method);
        const QVariantList args =
            std::string(method) == "LoadProfile" ? QVariantList{QStringLiteral("Beta")} : QVariantList{};
        const Reply r = call(QString::fromLatin1(method), args);
        EXPECT_EQ(r.error, QStringLiteral("org.korvex.configurator.Error.Busy")) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("busy"))) << r.message.toStdString();
    }
    settle();
    EXPECT_EQ(session->activeProfile().name(), "");
    vk->setFaults({});

    ASSERT_TRUE(call(QStringLiteral("LoadProfile"), {QStringLiteral("Alpha")}).ok);
    settle();

    // No acknowledgement: the call's error says so, ApplyFailed is raised,
    // and the keyboard did not take the profile: nothing changed.
    SimFaults deaf;
    deaf.dropAcks = SimFaults::kAll;
    vk->setFaults(deaf);
    const Reply lost = call(QStringLiteral("LoadProfile"), {QStringLiteral("Beta")});
    settle();
    EXPECT_EQ(lost.error, QStringLiteral("org.korvex.configurator.Error.NoAcknowledge"))
        << lost.message.toStdString();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(session->activeProfile().name(), "Alpha");
    EXPECT_EQ(property("ActiveProfile").toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(session->working().effectBrightness(), 10);
    vk->setFaults({});

    // One profile left: nothing to switch to.
    ASSERT_TRUE(session->deleteProfile("Beta"));
    ASSERT_TRUE(session->deleteProfile("Gamma"));
    const Reply only = call(QStringLiteral("NextProfile"));
    EXPECT_EQ(only.error, QStringLiteral("org.korvex.configurator.Error.Refused"));
    EXPECT_TRUE(only.message.contains(QStringLiteral("only profile"))) << only.message.toStdString();
}

// The interface as the bus shows it is the one shipped for scripts and bindings.
TEST_F(ScriptingTest, IntrospectionMatchesTheShippedInterface) {
    QDBusMessage m = QDBusMessage::createMethodCall(
        QLatin1String(kDbusServiceName), QLatin1String(kDbusObjectPath),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QDBusPendingCall pending = client->asyncCall(m);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
    const QString xml = pending.reply().arguments().value(0).toString();
    // Our interface's element, line by line without indentation.
    auto interfaceOf = [](const QString& text) {
        QStringList out;
        bool in = false;
        for (QString line : text.split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (line.startsWith(QLatin1String("<interface name=\"org.korvex.configurator\""))) in = true;
            if (in) out << line;
            if (in && line == QLatin1String("</interface>")) break;
        }
        return out;
    };
    QFile shipped(QStringLiteral(KORVEX_SOURCE_DIR "/data/dbus/org.korvex.configurator.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QStringList expected = interfaceOf(QString::fromUtf8(shipped.readAll()));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(interfaceOf(xml), expected) << xml.toStdString();
}

// ShowWindow brings the window forward, hidden in the tray or minimised.
TEST_F(ScriptingTest, ShowWindowBringsTheWindowBack) {
    dlg->hide();
    ASSERT_FALSE(dlg->isVisible());
    EXPECT_TRUE(call(QStringLiteral("ShowWindow")).ok);
    EXPECT_TRUE(dlg->isVisible());
    dlg->showMinimized();
    ASSERT_TRUE(dlg->isMinimized());
    EXPECT_TRUE(call(QStringLiteral("ShowWindow")).ok);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isMinimized());
}

// korvexctl listen as a process: the snapshot first, then each change made
// from the window's tray, from korvexctl and from D-Bus, in order, once each.
TEST_F(ScriptingTest, ListenSeesEveryChangeOnceInOrder) {
    QProcess listen;
    listen.setProgram(QStringLiteral(KORVEXCTL));
    listen.setArguments({QStringLiteral("--simulate"), QStringLiteral("--data-dir"),
                         QString::fromStdString(data().string()), QStringLiteral("listen")});
    listen.start();
    ASSERT_TRUE(listen.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listen.canReadLine(); }, 10000))
        << listen.readAllStandardError().toStdString();
    const auto snapshot = json::parse(listen.readLine().trimmed().toStdString());
    ASSERT_TRUE(snapshot.value) << snapshot.error;
    EXPECT_EQ((*snapshot.value)["event"], json::Value("snapshot"));
    EXPECT_EQ((*snapshot.value)["connected"], json::Value(true));
    EXPECT_EQ((*snapshot.value)["profiles"], json::Value(json::Array{"Alpha", "Beta", "Gamma"}));

    // The tray's profile list.
    QAction* beta = nullptr;
    dlg->trayMenu()->aboutToShow();
    for (QAction* a : dlg->trayMenu()->actions())
        if (a->text() == QStringLiteral("Beta")) beta = a;
    ASSERT_NE(beta, nullptr);
    beta->trigger();
    settle();
    // korvexctl, as another process.
    QProcess next;
    next.start(QStringLiteral(KORVEXCTL),
               {QStringLiteral("--simulate"), QStringLiteral("--data-dir"),
                QString::fromStdString(data().string()), QStringLiteral("profile"), QStringLiteral("next")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    settle();
    // D-Bus.
    EXPECT_TRUE(call(QStringLiteral("NextProfile")).ok);
    settle();

    std::vector<std::pair<std::string, std::string>> profiles;  // name, reason
    std::vector<std::string> applies;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            while (listen.canReadLine()) {
                const auto e = json::parse(listen.readLine().trimmed().toStdString());
                EXPECT_TRUE(e.value) << e.error;
                if (!e.value) continue;
                const json::Value& v = *e.value;
                if (v["event"] == json::Value("profile"))
                    profiles.emplace_back(v["profile"].asString(), v["reason"].asString());
                if (v["event"] == json::Value("apply")) applies.push_back(v["state"].asString());
            }
            return profiles.size() >= 3 && applies.size() >= 6;
        },
        10000));
    QTest::qWait(100);  // nothing more comes
    EXPECT_FALSE(listen.canReadLine()) << listen.readAll().toStdString();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Beta", "tray"}, {"Gamma", "cli"}, {"Alpha", "dbus"}};
    EXPECT_EQ(profiles, expected);
    EXPECT_EQ(applies, (std::vector<std::string>{"started", "finished", "started", "finished", "started",
                                                 "finished"}));
    listen.kill();
    listen.waitForFinished();
}

// The OpenRGB SDK server turned on by korvexctl as another process: the port
// it took (the one set was taken) is said by korvexctl, the D-Bus property and
// listen alike; turned off, all three say so, and settings.json keeps it.
TEST_F(ScriptingTest, OpenRgbIsTurnedOnFromKorvexctlAndItsPortSaidEverywhere) {
    // A free port, held by someone else: the server takes the next one.
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t len = sizeof a;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&a), &len);
    const int taken = ntohs(a.sin_port);
    ASSERT_TRUE(writeSettingsMember(data() / "settings.json", "openrgb", json::Object{{"port", taken}}).ok);
    OpenRgbControl openRgb(*session);
    server->setOpenRgb(&openRgb);
    openRgb.startFromSettings();
    EXPECT_EQ(property("OpenRgbPort").toUInt(), 0u) << "on before it was turned on";

    QProcess listen;
    listen.start(QStringLiteral(KORVEXCTL),
                 {QStringLiteral("--simulate"), QStringLiteral("--data-dir"),
                  QString::fromStdString(data().string()), QStringLiteral("listen")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listen.canReadLine(); }, 10000));
    listen.readLine();
    auto ctl = [&](const char* verb) {
        QProcess p;
        p.start(QStringLiteral(KORVEXCTL), {QStringLiteral("--simulate"), QStringLiteral("--data-dir"),
                                            QString::fromStdString(data().string()),
                                            QStringLiteral("openrgb"), QString::fromLatin1(verb)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
    };
    const std::string on = ctl("on");
    ASSERT_TRUE(openRgb.server().listening()) << openRgb.server().problem();
    const int port = openRgb.server().port();
    EXPECT_NE(port, taken);
    EXPECT_EQ(on, "OpenRGB SDK server: on, listening on port " + std::to_string(port) + " (" +
                      std::to_string(taken) + " was taken), 0 client(s)");
    EXPECT_EQ(property("OpenRgbPort").toUInt(), uint(port));
    EXPECT_EQ(readSettingsFile(data() / "settings.json")["openrgb"]["enabled"], json::Value(true));
    std::vector<json::Value> events;
    auto heard = [&](std::size_t n) {
        return QTest::qWaitFor(
            [&] {
                while (listen.canReadLine())
                    if (auto e = json::parse(listen.readLine().trimmed().toStdString()); e.value)
                        if ((*e.value)["event"] == json::Value("openrgb")) events.push_back(*e.value);
                return events.size() >= n;
            },
            10000);
    };
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(events.back()["openrgb"]["listening"], json::Value(true));
    EXPECT_EQ(events.back()["openrgb"]["port"], json::Value(port));
    EXPECT_EQ(ctl("off"), "OpenRGB SDK server: off");
    EXPECT_EQ(property("OpenRgbPort").toUInt(), 0u);
    ASSERT_TRUE(heard(2));
    EXPECT_EQ(events.back()["openrgb"]["listening"], json::Value(false));
    EXPECT_EQ(readSettingsFile(data() / "settings.json")["openrgb"]["enabled"], json::Value(false));
    EXPECT_EQ(readSettingsFile(data() / "settings.json")["openrgb"]["port"], json::Value(taken));
    listen.kill();
    listen.waitForFinished();
    server->setOpenRgb(nullptr);
    ::close(holder);
}

// While a lighting client colours the keys, the window's picture shows its
// colours (looked at ten times a second) as the window paints itself; once it
// has gone, the user's again.
TEST_F(ScriptingTest, TheKeyboardPictureShowsALightingClientsColours) {
    auto escColour = [&] {
        const Rect r = keyWindowRect(0);
        return dlg->grab().toImage().pixelColor((r.left + r.right) / 2, r.bottom - 2);
    };
    const QColor before = escColour();
    SettingsImage l = session->liveLighting();
    l.effectCode() = 51;  // Direct
    l.setDiyColour(0, KeyLayout[0].position, {250, 10, 20});
    ASSERT_TRUE(session->showLiveLighting(l, "Artemis"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return escColour() == QColor(250, 10, 20); }, 3000))
        << escColour().name().toStdString();
    // A new frame reaches the picture without a change notice of its own.
    l.setDiyColour(0, KeyLayout[0].position, {10, 250, 20});
    ASSERT_TRUE(session->showLiveLighting(l, "Artemis"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return escColour() == QColor(10, 250, 20); }, 3000))
        << escColour().name().toStdString();
    session->endLiveLighting(false);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !session->liveLightingClient() && escColour() == before; }, 3000));
}

// The window and the session close while a lighting client's write is still
// on its way (the keyboard slow to acknowledge): the write's end, which the
// worker posts on its own thread, reaches nothing that is gone. The window
// rig once closed the window before it stopped forwarding tasks to it, and a
// write ending then crashed this suite now and then.
TEST_F(ScriptingTest, ClosingWhileALightingWriteIsOnItsWayEndsCleanly) {
    SettingsImage l = session->liveLighting();
    l.effectCode() = 51;  // Direct
    l.setDiyColour(0, KeyLayout[0].position, {250, 10, 20});
    SimFaults slow;
    slow.ackDelay = std::chrono::milliseconds(100);
    vk->setFaults(slow);
    ASSERT_TRUE(session->showLiveLighting(l, "Artemis"));
    ASSERT_TRUE(session->liveLightingWriting());
    // TearDown closes the window now, the write still under way.
}

// A listener that never reads is dropped once its backlog passes the limit;
// the window goes on answering meanwhile and afterwards.
TEST_F(ScriptingTest, AListenerThatNeverReadsIsDropped) {
    server->setListenBacklog(4096);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, socket.c_str(), socket.string().size());
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    const std::string request = "{\"v\":1,\"op\":\"listen\"}\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), 0), ssize_t(request.size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->listenerCount() == 1; }, 5000));
    // Each edit and its undo flips the "edited" mark of the active profile: two events.
    ASSERT_TRUE(session->switchProfile("Alpha").ok());
    settle();
    int flips = 0;
    while (server->droppedListeners() == 0 && flips < 20000) {
        ASSERT_TRUE(session->setBrightness(flips % 2 ? 10 : 11));
        ++flips;
        if (flips % 50 == 0) QCoreApplication::processEvents();
    }
    EXPECT_EQ(server->droppedListeners(), 1) << flips << " edits";
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->listenerCount() == 0; }, 5000));
    // The reader is told why no more comes, in the last line before the connection closes.
    std::string got;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) got.append(buf, std::size_t(n));
            return n == 0;
        },
        10000));
    ASSERT_FALSE(got.empty());
    ASSERT_EQ(got.back(), '\n');
    const std::string last = got.substr(got.rfind('\n', got.size() - 2) + 1);
    const auto dropped = json::parse(last);
    ASSERT_TRUE(dropped.value) << last;
    EXPECT_EQ((*dropped.value)["event"], json::Value("dropped")) << last;
    EXPECT_NE((*dropped.value)["message"].asString().find("behind"), std::string::npos) << last;
    ::close(fd);
    // The window still answers.
    std::string error;
    auto c = ControlClient::connect(socket, error);
    ASSERT_TRUE(c) << error;
    std::optional<json::Value> r;
    const json::Value request2 = json::Object{{"op", "profile.active"}};
    // The call blocks this thread; the window serves it from the loop, so run it on a helper thread.
    std::thread t([&] { r = c->call(request2, std::chrono::seconds(5), error); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.has_value() || !error.empty(); }, 6000));
    t.join();
    ASSERT_TRUE(r) << error;
    EXPECT_EQ((*r)["name"], json::Value("Alpha"));
}

// The active profile where a user looks: the tray's tooltip and check mark,
// the status line, the profile manager's mark.
TEST_F(ScriptingTest, TheActiveProfileIsShownInTheTrayStatusLineAndProfileManager) {
    EXPECT_EQ(dlg->trayToolTip(), QStringLiteral("Korvex"));
    const QImage before = dlg->renderFrame(1.0);
    ASSERT_TRUE(session->switchProfile("Beta").ok());
    settle();
    EXPECT_EQ(dlg->trayToolTip(), QStringLiteral("Korvex\nProfile: Beta"));
    dlg->trayMenu()->aboutToShow();
    for (QAction* a : dlg->trayMenu()->actions()) {
        if (a->isCheckable()) {
            EXPECT_EQ(a->isChecked(), a->text() == QStringLiteral("Beta")) << a->text().toStdString();
        }
    }
    ASSERT_TRUE(session->setSpeed(3));
    EXPECT_EQ(dlg->trayToolTip(), QStringLiteral("Korvex\nProfile: Beta (edited)"));
    const QImage after = dlg->renderFrame(1.0);
    EXPECT_NE(before, after);
    if (const QByteArray out = qgetenv("KORVEX_SCREENSHOT_DIR"); !out.isEmpty())
        after.save(QString::fromUtf8(out) + QStringLiteral("/active-profile.png"));

    CConfigureDlg manager(*session, QString::fromStdString((assets() / "png" / "Config").string()),
                          QString::fromStdString(data().string()), prompter);
    manager.initDialog(dlg->frameGeometry());
    auto* list = manager.findChild<CTransparentListBox*>(QStringLiteral("profileList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->checkedText(), QStringLiteral("Beta"));
    // A switch made elsewhere (the tray, korvexctl, D-Bus) while it is open moves the mark.
    manager.show();
    ASSERT_TRUE(session->switchProfile("Alpha").ok());
    settle();
    EXPECT_EQ(list->checkedText(), QStringLiteral("Alpha"));
    if (const QByteArray out = qgetenv("KORVEX_SCREENSHOT_DIR"); !out.isEmpty()) {
        manager.show();
        manager.grab().save(QString::fromUtf8(out) + QStringLiteral("/active-profile-manager.png"));
    }
    manager.close();
}

// A notification server on the private bus, as a desktop runs one.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint replaces;
        QString summary;
    };
    std::vector<Shown> shown;
public Q_SLOTS:
    uint Notify(const QString&, uint replaces, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int) {
        shown.push_back({replaces, summary});
        return 7;  // the bubble's id
    }
};

// The profile key end to end on the virtual keyboard: the key given the
// "next profile" launcher, Apply, the keyboard reports the key; the window
// switches in-process, the keyboard's memory holds the profile, one
// notification says so; three quick presses go three profiles on in one switch.
TEST_F(ScriptingTest, TheProfileKeySwitchesInProcessAndQuickPressesAddUp) {
    FakeNotifications notifications;
    QDBusConnection desktop =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
    ASSERT_TRUE(desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
    dlg->profileKey()->setQuietTime(std::chrono::milliseconds(150));
    QSignalSpy changed(service.get(), &DbusService::ProfileChanged);

    // F12 gets "Next profile" in the key editor: the Advance tab, the Startup
    // row's browse button, the choice, Save.
    const std::size_t key = 12;  // F12 in the key layout
    ASSERT_TRUE(fs::exists(fs::path(KORVEX_ASSET_DIR) / kProfileNextLauncher));
    CKeyMap editor(*session, prompter, dlg->pngFolder() + QStringLiteral("Custom/"), dlg.get());
    editor.setProfileLaunchers(QStringLiteral(KORVEX_ASSET_DIR));
    editor.open(key);
    ASSERT_TRUE(editor.isVisible());
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(283, 45));  // the Advance tab
    prompter.choices.push_back(1);                                    // "Next profile"
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(280, keyeditor::advanceRowTop(1) + 8));
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(284, 257));  // Save
    ASSERT_EQ(session->state().workingTable[key].kind, AssignmentKind::Startup);
    ASSERT_EQ(profileKeyStep(fs::path(session->state().workingTable[key].pathText())), 1);
    // Every profile carries the key, so it keeps working after a switch.
    for (const auto& [name, brightness] : std::vector<std::pair<std::string, int>>{
             {"Alpha", 10}, {"Beta", 20}, {"Gamma", 30}, {"Delta", 40}}) {
        ASSERT_TRUE(session->setBrightness(brightness));
        ASSERT_TRUE(session->saveProfile(name));
    }
    ASSERT_TRUE(session->loadProfile("Alpha"));
    ASSERT_TRUE(session->startApply().ok());
    settle();
    changed.clear();
    const Byte code = session->state().workingTable[key].vkCode;

    // List order: Alpha, Beta, Delta, Gamma. One press: Beta.
    vk->sendKeyEvent(code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->activeProfile().name() == "Beta"; }, 5000));
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.shown.size() == 1; }, 5000));
    EXPECT_EQ(vk->memory().effectBrightness(), 20);
    EXPECT_EQ(notifications.shown[0].summary, QStringLiteral("Profile: Beta"));

    // Three quick presses: three on (Delta, Gamma, Alpha), in one switch.
    for (int i = 0; i < 3; ++i) vk->sendKeyEvent(code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->activeProfile().name() == "Alpha"; }, 5000));
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifications.shown.size() == 2; }, 5000));
    EXPECT_EQ(vk->memory().effectBrightness(), 10);
    // One bubble, replaced.
    EXPECT_EQ(notifications.shown[1].replaces, 7u);
    EXPECT_EQ(notifications.shown[1].summary, QStringLiteral("Profile: Alpha"));
    ASSERT_EQ(changed.count(), 2);
    for (const auto& args : changed) EXPECT_EQ(args.at(1).toString(), QStringLiteral("key"));

    // Turned off in the settings: the switch happens, no bubble.
    ASSERT_TRUE(setProfileNotifications(session->files().settings, false));
    vk->sendKeyEvent(code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->activeProfile().name() == "Beta"; }, 5000));
    settle();
    QTest::qWait(100);
    EXPECT_EQ(notifications.shown.size(), 2u);

    // An edit that is in no profile: a press waits and says so, the edit
    // stays; once the edit is dropped the switch follows.
    QSignalSpy waits(dlg->profileKey(), &ProfileKeySwitch::refused);
    ASSERT_TRUE(session->setSpeed(session->working().effectSpeed() == 1 ? 2 : 1));
    const int editedSpeed = session->working().effectSpeed();
    vk->sendKeyEvent(code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits.count() == 1; }, 5000));
    EXPECT_TRUE(waits.at(0).at(0).toString().contains(QStringLiteral("waits")))
        << waits.at(0).at(0).toString().toStdString();
    EXPECT_EQ(session->activeProfile().name(), "Beta");
    EXPECT_EQ(session->working().effectSpeed(), editedSpeed);
    ASSERT_TRUE(session->discardEdits());
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->activeProfile().name() == "Delta"; }, 5000));
    settle();
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
}

// The program's profile key through the clients a user has: set with
// korvexctl profile-key, pressed with korvexctl press on the virtual
// keyboard. Every press switches, the second and third too (the profile it
// switched to carries the key), whatever profile was loaded, and no
// profile's file is changed for it.
TEST_F(ScriptingTest, TheProfileKeyFromKorvexctlWorksFromEveryProfile) {
    server->setVirtualKeyboard(vk.get());
    dlg->profileKey()->setQuietTime(std::chrono::milliseconds(100));
    ASSERT_TRUE(session->loadProfile("Alpha"));
    ASSERT_TRUE(session->startApply().ok());
    settle();
    auto fileOf = [&](const char* name) {
        QFile f(QString::fromStdString((data() / "Configure" / (std::string(name) + ".bin")).string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray alpha = fileOf("Alpha"), beta = fileOf("Beta"), gamma = fileOf("Gamma");
    struct Ran {
        int status = -1;
        std::string out, err;
    };
    auto ctl = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(KORVEXCTL), QStringList{QStringLiteral("--simulate"), QStringLiteral("--data-dir"),
                                                       QString::fromStdString(data().string())} +
                                               args);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000));
        return Ran{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString(),
                   QString::fromUtf8(p.readAllStandardError()).trimmed().toStdString()};
    };
    const Ran set = ctl({QStringLiteral("profile-key"), QStringLiteral("F12"), QStringLiteral("--apply")});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "The profile key is F12 (the next profile); applied");
    EXPECT_EQ(ctl({QStringLiteral("profile"), QStringLiteral("active")}).out, "Alpha");
    // List order: Alpha, Beta, Gamma, and round again.
    for (const char* next : {"Beta", "Gamma", "Alpha", "Beta"}) {
        const Ran press = ctl({QStringLiteral("press"), QStringLiteral("F12")});
        ASSERT_EQ(press.status, 0) << next << ": " << press.err;
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->activeProfile().name() == next; }, 5000))
            << "the press did not go on to " << next;
        settle();
        EXPECT_EQ(ctl({QStringLiteral("profile"), QStringLiteral("active")}).out, next) << "no (edited) mark";
    }
    EXPECT_EQ(fileOf("Alpha"), alpha);
    EXPECT_EQ(fileOf("Beta"), beta);
    EXPECT_EQ(fileOf("Gamma"), gamma);
    EXPECT_EQ(ctl({QStringLiteral("profile-key")}).out, "The profile key is F12 (the next profile)");
    // Off: the key is the keyboard's own F12 again, and says so when pressed.
    ASSERT_EQ(ctl({QStringLiteral("profile-key"), QStringLiteral("off"), QStringLiteral("--apply")}).status, 0);
    const Ran after = ctl({QStringLiteral("press"), QStringLiteral("F12")});
    EXPECT_NE(after.status, 0);
    EXPECT_NE(after.err.find("plays F12 itself"), std::string::npos) << after.err;
    EXPECT_EQ(ctl({QStringLiteral("profile"), QStringLiteral("active")}).out, "Beta");
    server->setVirtualKeyboard(nullptr);
}

}  // namespace

#include "ScriptingTest.moc"
