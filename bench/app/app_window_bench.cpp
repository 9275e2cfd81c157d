// Main window drawing speed on the offscreen platform, over the virtual
// keyboard: a full repaint, a repaint after the mouse moved onto
// another key, and the time from start to the first painted window (not
// counting the keyboard's own read, which runs on its thread meanwhile).
// Prints "<case> median_ms=<..> p95_ms=<..>" per case. full_repaint copies the
// kept frame to the screen; full_render composes the frame anew. Both are
// measured again on a screen scaled by 2 (full_repaint_scale2,
// full_render_scale2: the frame is 2020 x 1300, drawn from the double-size
// pictures), in a second run of this
// program with QT_SCALE_FACTOR=2, since a scale is fixed for a process.
//
// profile_switch: a profile chosen in the tray menu, from the choice until the
// keyboard has taken it, with the virtual keyboard acknowledging 1 ms after
// each write; printed as korvex_bench prints Apply, a ratio to the floor of
// the pauses the protocol prescribes for what the switch sends.
//
// dbus_profile_switch: the same switch asked for over D-Bus (LoadProfile from
// another bus connection, waiting on a thread of its own as a script would),
// from the call until its answer reaches the caller, which is once the
// keyboard holds the profile; as a ratio to the same floor. Needs a
// session bus (run the benchmark under dbus-run-session); skipped without one.
// listen_profile_switch_*: the tray's switch with no listener, and with a
// `listen` client connected that never reads (median ms each): a reader
// that stops reading must not slow the window.
// auto_switch: automatic profiles, from the focus change to the keyboard
// holding the profile, as a ratio to the settle time plus the Apply's floor.
// openrgb_stream: an OpenRGB SDK client sending 60 frames a second for 10 s
// over TCP to the window's server: the frames that reach the keyboard per
// second against the most the link takes (one DIY table write's floor), the
// wait from the newest frame to its write starting (median and worst,
// against one write's floor), and the window thread's CPU time per second
// (the server, the session and the window live on it). `--openrgb` runs only it;
// `--switch` only the profile switches (tray, D-Bus in and out of process, korvexctl).
// launch_to_window, idle_wakeups and idle_wakeups_auto_on: the program itself
// started on an X server of the benchmark's own (LaunchBench.h). `--launch` runs only these;
// `--idle-seconds=N` (default 30) and `--starts=N` (default 10) shorten them.
// `--window` runs only the window's own figures (the repaints, start to first
// paint, the key editor's opening).
//
// The windows speak the language the environment asks for, as the program's
// do (LANGUAGE=de korvex_ui_bench measures them in German); the program
// started by the launch figures reads the same environment.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AutoProfileWatch.h"
#include "app/CMacroRecordDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ControlServer.h"
#include "app/DbusService.h"
#include "app/ForwardingSink.h"
#include "app/Geometry.h"
#include "app/OpenRgbServer.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "app/Translations.h"
#include "device/Apply.h"
#include "device/CommandSet.h"
#include "keys/KeyRecordTable.h"
#include "keys/StateFile.h"
#include "macros/MacroEvent.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileStore.h"
#include "session/ActiveProfile.h"
#include "session/AppPaths.h"
#include "session/AutoRules.h"
#include "session/ControlChannel.h"
#include "session/Session.h"
#include "sim/SimFaults.h"
#include "sim/VirtualKeyboard.h"
#include "support/OrgbClient.h"
#include "support/StandInDesktop.h"
#include "ui/CKeyMap.h"
#include "ui/CTransparentListBox.h"
#include "ui/Picture.h"

#include "LaunchBench.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

struct Run {
    SteadyClock clock;
    std::unique_ptr<VirtualKeyboard> vk;
    std::unique_ptr<HidBackend> backend;
    ForwardingSink sink;
    UnattendedPrompter prompter;
    QtShell shell;
    std::unique_ptr<Session> session;
    std::unique_ptr<CZerkalDlg> dlg;

    explicit Run(const AppPaths& paths, bool tray = false) {
        vk = std::make_unique<VirtualKeyboard>(clock);
        backend = vk->backend();
        session = std::make_unique<Session>(*backend, clock, sink,
                                            SessionFiles{paths.keymapFile(), paths.macroFile()});
        CZerkalDlg::Settings s;
        s.trayAvailable = tray;
        dlg = std::make_unique<CZerkalDlg>(*session, paths, prompter, shell, s);
        sink.target = dlg.get();
        dlg->initDialog();
    }
    ~Run() {
        sink.target = nullptr;
        dlg.reset();
        session.reset();
    }
};

void report(const char* name, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p95 = ms[std::min(ms.size() - 1, (ms.size() * 95 + 99) / 100 - 1)];
    std::printf("%s median_ms=%.3f p95_ms=%.3f\n", name, median, p95);
    std::fflush(stdout);
}

double since(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The floor of an Apply that sends `send`, reckoned as korvex_bench does.
constexpr double kAckDelayMs = 1;
double ms(const CommandSpec& c) {
    return prescribedPauseMs(c);
}
double awaited(double trailingPauseMs) {
    return std::max(0.0, kAckDelayMs - trailingPauseMs);
}
double trailingPauseMs(const CommandSpec& c) {
    const int last = c.reports > 0 ? c.pauseAfterLast : c.pauseAfterSet;
    return last > 0 ? last : 0;
}
double applyFloor(const UnitMask& send) {
    double t = ms(cmd::WriteEffect) + 10 + awaited(ms(cmd::WriteEffect) + 10);  // phase 1
    for (const ApplyStep& s : planApply(send))
        t += double(s.elements.size()) * ms(*s.region->write) + awaited(trailingPauseMs(*s.region->write));
    return t + ms(cmd::WriteEffect);  // phase 2, not awaited
}

// Two profiles that differ from each other in lighting and in one key.
SettingsImage switchProfile(Byte effect, Byte speed, Byte keyCode) {
    SettingsImage img = VirtualKeyboard::factoryMemory();
    img.effectCode() = effect;
    img.effectSpeed() = speed;
    img.colourMode() = 1;
    img[regions::DeviceKeyMap.offset + keyEntryOffset(30) + 2] = keyCode;
    return img;
}

void profileSwitch(const fs::path& assets) {
    QTemporaryDir tmp;
    const AppPaths paths{assets, fs::path(tmp.path().toStdString())};
    const SettingsImage a = switchProfile(2, 6, 0x15), b = switchProfile(5, 1, 0x16);
    fs::create_directories(paths.profileFolder());
    if (!writeStateFile(paths.profileFolder() / "A.bin", a, KeyAssignmentTable{}).ok ||
        !writeStateFile(paths.profileFolder() / "B.bin", b, KeyAssignmentTable{}).ok) {
        std::fprintf(stderr, "profile_switch: cannot write the profiles\n");
        return;
    }
    Run run(paths, true);
    QSignalSpy reads(run.dlg.get(), &CZerkalDlg::readDone);
    if (reads.count() == 0) reads.wait(10000);
    SimFaults f;
    f.ackDelay = std::chrono::milliseconds(1);
    run.vk->setFaults(f);

    std::vector<double> ratios, measured, floors;
    for (int i = 0; i < 10; ++i) {
        const bool toA = i % 2 == 0;
        Q_EMIT run.dlg->trayMenu()->aboutToShow();
        QAction* choice = nullptr;
        for (QAction* act : run.dlg->trayMenu()->actions())
            if (act->text() == QLatin1String(toA ? "A" : "B")) choice = act;
        if (!choice) {
            std::fprintf(stderr, "profile_switch: the tray menu lists no profile\n");
            return;
        }
        const WorkingState& st = run.session->state();
        const double floor = applyFloor(unitsToSend(toA ? a : b, st.syncedImage, st.known));
        QElapsedTimer t;
        t.start();
        choice->trigger();
        run.dlg->waitForAction();
        const double took = since(t);
        if (run.vk->memory().effectCode() != (toA ? a : b).effectCode())
            std::fprintf(stderr, "profile_switch: the keyboard did not take the profile\n");
        ratios.push_back(took / floor);
        measured.push_back(took);
        floors.push_back(floor);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(measured.begin(), measured.end());
    std::sort(floors.begin(), floors.end());
    const std::size_t mid = ratios.size() / 2;
    std::printf("profile_switch ratio=%.3f measured_ms=%.2f floor_ms=%.2f\n", ratios[mid], measured[mid],
                floors[mid]);
    std::fflush(stdout);
}

// Two profiles A and B in a fresh data folder, and a window over them.
struct SwitchRig {
    QTemporaryDir tmp;
    AppPaths paths;
    SettingsImage a = switchProfile(2, 6, 0x15), b = switchProfile(5, 1, 0x16);
    std::unique_ptr<Run> run;
    explicit SwitchRig(const fs::path& assets) : paths{assets, fs::path(tmp.path().toStdString())} {
        fs::create_directories(paths.profileFolder());
        writeStateFile(paths.profileFolder() / "A.bin", a, KeyAssignmentTable{});
        writeStateFile(paths.profileFolder() / "B.bin", b, KeyAssignmentTable{});
        run = std::make_unique<Run>(paths, true);
        QSignalSpy reads(run->dlg.get(), &CZerkalDlg::readDone);
        if (reads.count() == 0) reads.wait(10000);
        SimFaults f;
        f.ackDelay = std::chrono::milliseconds(1);
        run->vk->setFaults(f);
    }
    double floorFor(bool toA) const {
        const WorkingState& st = run->session->state();
        return applyFloor(unitsToSend(toA ? a : b, st.syncedImage, st.known));
    }
    // The tray's choice of A or B, until the keyboard holds it.
    double traySwitch(bool toA) {
        Q_EMIT run->dlg->trayMenu()->aboutToShow();
        for (QAction* act : run->dlg->trayMenu()->actions())
            if (act->text() == QLatin1String(toA ? "A" : "B")) {
                QElapsedTimer t;
                t.start();
                act->trigger();
                run->dlg->waitForAction();
                return since(t);
            }
        return 0;
    }
};

void printRatio(const char* name, std::vector<double> ratios, std::vector<double> measured,
                std::vector<double> floors) {
    std::sort(ratios.begin(), ratios.end());
    std::sort(measured.begin(), measured.end());
    std::sort(floors.begin(), floors.end());
    const std::size_t mid = ratios.size() / 2;
    std::printf("%s ratio=%.3f measured_ms=%.2f floor_ms=%.2f\n", name, ratios[mid], measured[mid],
                floors[mid]);
    std::fflush(stdout);
}

void dbusProfileSwitch(const fs::path& assets) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::printf("dbus_profile_switch skipped: no session bus (run under dbus-run-session)\n");
        return;
    }
    SwitchRig rig(assets);
    DbusService service(*rig.run->session, [] {});
    QString error;
    if (!service.registerOn(QDBusConnection::sessionBus(), error)) {
        std::printf("dbus_profile_switch skipped: %s\n", qPrintable(error));
        return;
    }
    QDBusConnection script =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench"));
    std::vector<double> ratios, measured, floors;
    for (int i = 0; i < 10; ++i) {
        const bool toA = i % 2 == 0;
        const double floor = rig.floorFor(toA);
        QDBusMessage m =
            QDBusMessage::createMethodCall(QLatin1String(kDbusServiceName), QLatin1String(kDbusObjectPath),
                                           QLatin1String(kDbusInterface), QStringLiteral("LoadProfile"));
        m << QString::fromLatin1(toA ? "A" : "B");
        // The caller is another program: it waits on a thread and a bus
        // connection of its own, so the clock stops when the answer reaches
        // it, not when this thread has also done what follows the answer
        // (settings.json is written after it).
        double took = 0;
        QDBusMessage reply;
        QEventLoop loop;
        std::thread caller([&] {
            QElapsedTimer t;
            t.start();
            reply = script.call(m, QDBus::Block, 30000);
            took = since(t);
            QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        caller.join();
        if (reply.type() != QDBusMessage::ReplyMessage ||
            rig.run->vk->memory().effectCode() != (toA ? rig.a : rig.b).effectCode())
            std::fprintf(stderr, "dbus_profile_switch: the keyboard did not take the profile: %s\n",
                         qPrintable(reply.errorMessage()));
        ratios.push_back(took / floor);
        measured.push_back(took);
        floors.push_back(floor);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
    printRatio("dbus_profile_switch", ratios, measured, floors);
}

// cli_profile_switch and dbus_profile_switch_gdbus: `korvexctl profile next`
// and `gdbus call ... NextProfile` as separate processes, as a script or a
// key binding runs them: from starting the process until it has ended, which
// is once the keyboard holds the profile; as a ratio to the same floor.
void clientProfileSwitch(const fs::path& assets) {
    const bool bus = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    SwitchRig rig(assets);
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    std::string error;
    const fs::path folder = controlFolder(error);
    ControlServer server(*rig.run->session, *rig.run->backend, rig.run->clock);
    // The socket korvexctl --simulate --data-dir finds for this data folder.
    if (folder.empty() ||
        !server.listen(controlSocketPath(folder, rig.paths.data,
                                         controlLinkKey(true, rig.paths.data / kSimStateFileName)),
                       error)) {
        std::printf("cli_profile_switch skipped: %s\n", error.c_str());
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        return;
    }
    std::unique_ptr<DbusService> service;
    QString why;
    if (bus) {
        service = std::make_unique<DbusService>(*rig.run->session, [] {});
        if (!service->registerOn(QDBusConnection::sessionBus(), why)) service.reset();
    }
    auto measure = [&](const char* name, const std::vector<std::string>& command) {
        std::vector<double> ratios, measured, floors;
        QTemporaryFile errors;
        if (!errors.open()) return;
        for (int i = 0; i < 10; ++i) {
            const ProfileResult next = rig.run->session->steppedProfile(1);
            const double floor = rig.floorFor(next.name == "A");
            // The client is another program: it is started and waited for
            // on a thread of its own, as a shell or a bar starts it (spawned,
            // not forked from this large process), so its clock stops when
            // it has ended, not when this thread (the window's) has also done
            // what follows the answer.
            std::vector<char*> argv;
            for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            errors.resize(0);
            posix_spawn_file_actions_t io;
            posix_spawn_file_actions_init(&io);
            posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_adddup2(&io, errors.handle(), 2);
            QEventLoop loop;
            double took = 0;
            int status = -1;
            std::thread caller([&] {
                QElapsedTimer t;
                t.start();
                pid_t pid = -1;
                if (posix_spawnp(&pid, argv[0], &io, nullptr, argv.data(), environ) == 0)
                    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                    }
                took = since(t);
                QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
            });
            loop.exec();
            caller.join();
            posix_spawn_file_actions_destroy(&io);
            if (status != 0 || rig.run->session->activeProfile().name() != next.name) {
                errors.seek(0);
                std::fprintf(stderr, "%s: the keyboard did not take the profile: %s\n", name,
                             errors.readAll().constData());
            }
            ratios.push_back(took / floor);
            measured.push_back(took);
            floors.push_back(floor);
        }
        printRatio(name, ratios, measured, floors);
    };
    measure("cli_profile_switch", {KORVEXCTL_PROGRAM, "--simulate", "--data-dir", rig.paths.data.string(),
                                   "profile", "next"});
    if (service)
        measure("dbus_profile_switch_gdbus",
                {"gdbus", "call", "--session", "--dest", kDbusServiceName, "--object-path", kDbusObjectPath,
                 "--method", std::string(kDbusInterface) + ".NextProfile"});
    else
        std::printf("dbus_profile_switch_gdbus skipped: %s\n",
                    bus ? qPrintable(why) : "no session bus (run under dbus-run-session)");
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

// auto_switch: from the focus change (the watcher reporting a new
// application in front) until the keyboard holds that application's profile,
// as a ratio to the settle time plus the floor of the Apply it takes.
void autoSwitch(const fs::path& assets) {
    SwitchRig rig(assets);
    AutoProfileWatch* watch = rig.run->dlg->autoProfiles();
    test::StandInDesktop* desktop = nullptr;
    watch->setWatcherFactory([&](const std::string&) {
        auto d = std::make_unique<test::StandInDesktop>();
        desktop = d.get();
        return FocusWatcherMade{std::move(d), {}};
    });
    AutoProfiles& profiles = watch->profiles();
    AutoRule a = *parseMatch("class:alpha"), b = *parseMatch("class:beta");
    a.profile = "A";
    b.profile = "B";
    if (!profiles.setBackend("x11").empty() || !profiles.addRule(a).empty() || !profiles.addRule(b).empty() ||
        !profiles.setOn(true).empty()) {
        std::fprintf(stderr, "auto_switch: the rules could not be saved\n");
        return;
    }
    watch->follow();
    if (!desktop) {
        std::fprintf(stderr, "auto_switch: no watcher\n");
        return;
    }
    const double settle = double(profiles.settings().settle.count());
    std::vector<double> ratios, measured, floors;
    for (int i = 0; i < 10; ++i) {
        const bool toA = i % 2 == 0;
        const double floor = settle + rig.floorFor(toA);
        FocusEvent e;
        e.wmClass = e.wmInstance = toA ? "alpha" : "beta";
        e.pid = 1;
        const Byte want = (toA ? rig.a : rig.b).effectCode();
        QElapsedTimer t;
        t.start();
        desktop->push(e);
        while (rig.run->session->busy() || rig.run->vk->memory().effectCode() != want ||
               profiles.switcher().switchesStarted() <= i) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (t.elapsed() > 10000) {
                std::fprintf(stderr, "auto_switch: the keyboard did not follow\n");
                return;
            }
        }
        const double took = since(t);
        ratios.push_back(took / floor);
        measured.push_back(took);
        floors.push_back(floor);
        // Ten switches in a few seconds are what the flap guard stops; the
        // benchmark clears it as the user's resume does.
        profiles.resume();
    }
    printRatio("auto_switch", ratios, measured, floors);
}

void switchWithDeafListener(const fs::path& assets) {
    SwitchRig rig(assets);
    QTemporaryDir runtime;
    ControlServer server(*rig.run->session, *rig.run->backend, rig.run->clock);
    const fs::path socket = fs::path(runtime.path().toStdString()) / "ctl.sock";
    std::string error;
    if (!server.listen(socket, error)) {
        std::fprintf(stderr, "listen_profile_switch: %s\n", error.c_str());
        return;
    }
    std::vector<double> alone, deaf;
    for (int i = 0; i < 10; ++i) alone.push_back(rig.traySwitch(i % 2 == 0));
    // A listener that asks for events and never reads one.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, socket.c_str(), socket.string().size());
    const std::string request = "{\"v\":1,\"op\":\"listen\"}\n";
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::send(fd, request.data(), request.size(), 0) != ssize_t(request.size())) {
        std::fprintf(stderr, "listen_profile_switch: cannot connect a listener\n");
        return;
    }
    for (int i = 0; i < 50 && server.listenerCount() == 0; ++i) QTest::qWait(10);
    // Its socket fills up first: each edit and its undo flip the "edited" mark, one event each.
    rig.traySwitch(true);
    for (int i = 0; i < 1000; ++i) rig.run->session->setSpeed(i % 2 ? 6 : 7);
    QCoreApplication::processEvents();
    for (int i = 0; i < 10; ++i) deaf.push_back(rig.traySwitch(i % 2 == 0));
    ::close(fd);
    std::sort(alone.begin(), alone.end());
    std::sort(deaf.begin(), deaf.end());
    std::printf(
        "listen_profile_switch_alone median_ms=%.2f\nlisten_profile_switch_deaf_listener median_ms=%.2f "
        "(listener %s)\n",
        alone[alone.size() / 2], deaf[deaf.size() / 2],
        server.droppedListeners() ? "dropped for not reading" : "still connected");
    std::fflush(stdout);
}

// The Macro Manager button to the first painted manager, then Cancel, with
// the library full: 32 macros whose sequences use all 190 bytes.
void openMacroManager(const fs::path& assets) {
    QTemporaryDir tmp;
    const AppPaths paths{assets, fs::path(tmp.path().toStdString())};
    auto library = std::make_unique<MacroLibrary>();
    for (std::size_t i = 0; i < kMaxMacros; ++i) {
        MacroRecord& r = library->record(i);
        r.setName(u"Macro_" + std::u16string(1, char16_t(u'A' + i / 10)) +
                  std::u16string(1, char16_t(u'0' + i % 10)));
        r.setLoopCount(1);
        for (std::size_t e = 0; e < kMacroSequenceSize / 2; ++e) {
            const Byte vk = static_cast<Byte>('A' + e % 26);
            const auto d = encodeMacroEvent(e % 2 == 1, e == 0 ? 1 : 20, deviceCode(vk));
            const auto v = encodeMacroEvent(e % 2 == 1, e == 0 ? 1 : 20, vk);
            r.deviceEvents()[2 * e] = d.bytes[0];
            r.deviceEvents()[2 * e + 1] = d.bytes[1];
            r.displayEvents()[2 * e] = v.bytes[0];
            r.displayEvents()[2 * e + 1] = v.bytes[1];
        }
    }
    if (!library->save(paths.macroFile()).ok) {
        std::fprintf(stderr, "open_macro_manager: cannot write the macros\n");
        return;
    }
    Run run(paths);
    QSignalSpy reads(run.dlg.get(), &CZerkalDlg::readDone);
    if (reads.count() == 0) reads.wait(10000);
    run.dlg->show();
    CMacroRecordDlg manager(*run.session, run.clock,
                            QString::fromStdString((paths.pngFolder() / "MacroManagement").string()),
                            run.prompter, run.dlg.get());
    QElapsedTimer t;
    std::vector<double> took;
    bool full = true;
    // As the program opens it, without the modal loop: set up, shown, painted.
    run.dlg->macroManager = [&] {
        manager.initDialog(run.dlg->frameGeometry());
        manager.show();
        manager.repaint();
        took.push_back(since(t));
        full = full && manager.macroList()->count() == int(kMaxMacros) && manager.eventList()->count() == 189;
        manager.done(QDialog::Rejected);
        return false;
    };
    const Rect button = place::MacroButton.rect();
    const QPoint at((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    for (int i = 0; i < 100; ++i) {
        t.start();
        QTest::mouseClick(run.dlg.get(), Qt::LeftButton, {}, at);
    }
    if (took.size() != 100 || !full) {
        std::fprintf(stderr, "open_macro_manager: the button did not open the full manager\n");
        return;
    }
    report("open_macro_manager", took);
}

}  // namespace

// 100 frames of the window composed anew (what a repaint costs after the state changed).
void fullRender(CZerkalDlg& dlg, const char* name) {
    std::vector<double> ms;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage frame = dlg.renderFrame();
        ms.push_back(since(t));
        if (frame.isNull()) std::fprintf(stderr, "%s: no frame\n", name);
    }
    report(name, ms);
}

// The window after the keyboard was read, on screen and painted once.
void showAfterRead(Run& run) {
    QSignalSpy reads(run.dlg.get(), &CZerkalDlg::readDone);
    if (reads.count() == 0) reads.wait(10000);
    run.dlg->show();
    run.dlg->repaint();
}

// 200 full repaints.
std::vector<double> fullRepaints(CZerkalDlg& dlg) {
    std::vector<double> full;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        dlg.repaint();
        full.push_back(since(t));
    }
    return full;
}

// Both full-frame cases of a window on a screen scaled by 2.
void fullFramesAtScale2(const AppPaths& paths) {
    Run run(paths);
    showAfterRead(run);
    if (run.dlg->devicePixelRatioF() < 1.5)
        std::fprintf(stderr, "korvex_ui_bench: the screen is not scaled\n");
    report("full_repaint_scale2", fullRepaints(*run.dlg));
    fullRender(*run.dlg, "full_render_scale2");
}

// The same measurement in a second run of this program on a screen scaled by 2.
void fullRepaintAtScale2(const char* self) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--full-repaint-scale2")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "korvex_ui_bench: the scale-2 run failed\n");
        return;
    }
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    std::fflush(stdout);
}

namespace {

// Runs the window's event loop as the program does until `done`, looking
// after each event it handled: QTest::qWaitFor would sleep 10 ms between its
// looks and hold every queued task up, and a timer that looked would wake the
// window thread 200 times a second, into the CPU time measured. Another
// thread that makes `done` true calls wake().
template <class Done>
bool runUntil(Done done, int limitMs) {
    QTimer limit;  // its one event ends the wait at the limit
    limit.setSingleShot(true);
    limit.start(limitMs);
    while (!done() && limit.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// From any thread: an event for the window thread, so runUntil looks at once.
void wake() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void openRgbStream(const fs::path& assets) {
    QTemporaryDir tmp;
    const AppPaths paths{assets, fs::path(tmp.path().toStdString())};
    Run run(paths);
    SimFaults faults;
    faults.ackDelay = std::chrono::milliseconds(1);
    run.vk->setFaults(faults);
    if (!runUntil([&] { return run.session->readDone(); }, 10000)) {
        std::fprintf(stderr, "openrgb_stream: the keyboard was not read\n");
        return;
    }
    OpenRgbServer server(*run.session);
    OpenRgbServer::Options o;
    // A free port of the machine's: the benchmark never takes 6742 from OpenRGB.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(probe);
    o.firstPort = ntohs(a.sin_port);
    o.lastPort = std::uint16_t(o.firstPort + 9);
    if (!server.start(o)) {
        std::fprintf(stderr, "openrgb_stream: %s\n", server.problem().english().c_str());
        return;
    }
    const std::uint16_t port = server.port();
    constexpr int kFrames = 600;  // 60 a second for 10 s
    const std::size_t leds = 105;
    std::atomic<bool> sent{false};
    std::thread client([&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return;
        auto send = [fd](const orgb::Bytes& b) { (void)::send(fd, b.data(), b.size(), MSG_NOSIGNAL); };
        send(orgb::packet(0, 40, orgb::u32Body(5)));
        send(orgb::packet(0, 50, orgb::textBody("bench")));
        send(orgb::packet(0, 1100));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * i);
            std::vector<orgb::Colour> frame(leds);
            for (std::size_t k = 0; k < leds; ++k) frame[k] = {std::uint8_t(i + k), std::uint8_t(2 * i), 128};
            send(orgb::packet(0, 1050, orgb::ledsBody(frame)));
        }
        sent = true;
        wake();
        // Stays connected until the benchmark has looked at the keyboard.
        while (sent.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::close(fd);
    });
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuMs();
    if (!runUntil([&] { return sent.load(); }, 30000))
        std::fprintf(stderr, "openrgb_stream: the client hung\n");
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = threadCpuMs() - cpu0;
    // The writes that started while the client sent; the one under way then is not counted.
    const std::size_t writesWhileSent = run.session->liveLightingStats().writes;
    if (!runUntil([&] { return !run.session->liveLightingWriting(); }, 5000))
        std::fprintf(stderr, "openrgb_stream: a write did not end\n");
    const LiveLightingStats st = run.session->liveLightingStats();
    sent = false;
    client.join();
    // One DIY table: the command and its eight data reports with their pauses, and the acknowledgement.
    const double floor = ms(cmd::WriteDiyTable) + awaited(trailingPauseMs(cmd::WriteDiyTable));
    const double perSecond = double(writesWhileSent > 0 ? writesWhileSent - 1 : 0) / seconds;
    std::vector<double> waits;
    for (auto w : st.waits) waits.push_back(double(w.count()) / 1e6);
    std::sort(waits.begin(), waits.end());
    std::printf(
        "openrgb_stream frames_sent=%d frames_written=%zu seconds=%.2f written_per_s=%.2f "
        "link_limit_per_s=%.2f ratio=%.3f\n",
        kFrames, st.writes, seconds, perSecond, 1000.0 / floor, perSecond / (1000.0 / floor));
    if (!waits.empty())
        std::printf(
            "openrgb_stream_wait median_ms=%.2f worst_ms=%.2f floor_ms=%.2f median_ratio=%.3f "
            "worst_ratio=%.3f\n",
            waits[waits.size() / 2], waits.back(), floor, waits[waits.size() / 2] / floor,
            waits.back() / floor);
    std::vector<double> writes;
    for (auto w : st.writeTimes) writes.push_back(double(w.count()) / 1e6);
    std::sort(writes.begin(), writes.end());
    if (!writes.empty())
        std::printf("openrgb_stream_write median_ms=%.2f worst_ms=%.2f floor_ms=%.2f\n",
                    writes[writes.size() / 2], writes.back(), floor);
    std::printf("openrgb_stream_cpu window_thread_ms_per_s=%.2f failed_writes=%zu\n", cpu / seconds,
                st.failedWrites);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bench::LaunchOptions launch{KORVEX_PROGRAM, KORVEX_BARE_WINDOW};
    bool launchOnly = false;
    bool windowOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--launch")
            launchOnly = true;
        else if (a == "--window")
            windowOnly = true;
        else if (a.startsWith("--idle-seconds="))
            launch.idleSeconds = std::max(1, a.mid(15).toInt());
        else if (a.startsWith("--starts="))
            launch.starts = std::max(1, a.mid(9).toInt());
    }
    if (launchOnly) return bench::runLaunchBench(launch) ? 0 : 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool scale2Only = argc > 1 && QByteArray(argv[1]) == "--full-repaint-scale2";
    QApplication app(argc, argv);
    installLanguage(resolveLanguage(QString(), QLocale::system().uiLanguages()));
    QTemporaryDir tmp;
    const fs::path exeDir = QCoreApplication::applicationDirPath().toStdString();
    // The pictures of the build tree, whichever folder the benchmark was built in.
    fs::path assets = KORVEX_ASSET_DIR;
    if (!fs::is_directory(assets / "png")) assets = exeDir;
    const AppPaths paths{assets, fs::path(tmp.path().toStdString())};
    if (scale2Only) {
        fullFramesAtScale2(paths);
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--openrgb") {
        openRgbStream(assets);
        return 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--switch") {
        profileSwitch(assets);
        dbusProfileSwitch(assets);
        clientProfileSwitch(assets);
        return 0;
    }

    // Start to first paint: a new session and window each time, pictures not cached.
    std::vector<double> start;
    for (int i = 0; i < 20; ++i) {
        ClearPictureCache();
        QElapsedTimer t;
        t.start();
        Run run(paths);
        run.dlg->show();
        run.dlg->repaint();
        start.push_back(since(t));
        QSignalSpy reads(run.dlg.get(), &CZerkalDlg::readDone);
        if (reads.count() == 0) reads.wait(10000);
    }

    Run run(paths);
    showAfterRead(run);
    const std::vector<double> full = fullRepaints(*run.dlg);

    // The mouse goes back and forth between two keys; each move repaints.
    std::vector<double> hover;
    const Rect a = keyWindowRect(42), b = keyWindowRect(43);
    for (int i = 0; i < 200; ++i) {
        const Rect& r = (i % 2) ? a : b;
        const QPointF p((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
        QElapsedTimer t;
        t.start();
        QMouseEvent move(QEvent::MouseMove, p, run.dlg->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(run.dlg.get(), &move);
        run.dlg->repaint();
        hover.push_back(since(t));
    }

    // A key click to the first painted key editor, then Cancel. One editor for
    // every opening, as in the program.
    CKeyMap editor(*run.session, run.prompter,
                   QString::fromStdString((paths.pngFolder() / "Custom").string()) + QLatin1Char('/'),
                   run.dlg.get());
    run.dlg->keyEditor = [&editor](int k) { editor.open(static_cast<std::size_t>(k)); };
    std::vector<double> openEditor;
    const Rect q = keyWindowRect(42);
    const QPoint keyQ((q.left + q.right) / 2, (q.top + q.bottom) / 2);
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(run.dlg.get(), Qt::LeftButton, {}, keyQ);
        if (!editor.isVisible()) {
            std::fprintf(stderr, "korvex_ui_bench: the key click opened no editor\n");
            return 1;
        }
        editor.repaint();
        openEditor.push_back(since(t));
        QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(230, 257));  // Cancel
    }

    report("full_repaint", full);
    fullRender(*run.dlg, "full_render");
    fullRepaintAtScale2(argv[0]);
    report("hover_repaint", hover);
    report("start_to_first_paint", start);
    report("open_key_editor", openEditor);
    if (windowOnly) return 0;
    openMacroManager(assets);
    profileSwitch(assets);
    autoSwitch(assets);
    dbusProfileSwitch(assets);
    clientProfileSwitch(assets);
    switchWithDeafListener(assets);
    openRgbStream(assets);
    return bench::runLaunchBench(launch) ? 0 : 1;
}
