#include "app/CZerkalApp.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "app/CConfigureDlg.h"
#include "app/CMacroRecordDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ControlServer.h"
#include "app/DbusService.h"
#include "platform/Json.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include "app/DisplayProbe.h"
#include "app/ForwardingSink.h"
#include "app/Logging.h"
#include "app/MainWindowPainter.h"
#include "app/MainWindowTray.h"
#include "app/OpenRgbControl.h"
#include "app/Options.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "app/Translations.h"
#include "app/TrayWatch.h"
#include "app/WaylandGlobals.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "session/AppPaths.h"
#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "session/InstanceLock.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "session/Wiring.h"
#include "ui/CKeyMap.h"
#include "ui/DarkStyle.h"
#include "ui/MessageIcons.h"
#include "ui/ModalGuard.h"
#include "ui/Picture.h"

namespace korvex {

namespace {

// A second start: the copy already running for this data folder and keyboard
// is asked to come forward, over its control socket, with the activation
// token the desktop gave this start (Wayland's XDG_ACTIVATION_TOKEN, X11's
// DESKTOP_STARTUP_ID); without that socket, through D-Bus ShowWindow.
void bringRunningCopyForward(const std::filesystem::path& data, const LinkOptions& link) {
    std::string token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN").toStdString();
    if (token.empty()) token = qEnvironmentVariable("DESKTOP_STARTUP_ID").toStdString();
    std::string error;
    const std::filesystem::path folder = controlFolder(error);
    if (!folder.empty()) {
        if (auto window = ControlClient::connect(
                controlSocketPath(folder, data, controlLinkKey(link.simulate, link.simState)), error)) {
            if (window->call(json::Object{{"op", "show"}, {"token", token}}, std::chrono::seconds(2), error))
                return;
        }
    }
    QDBusMessage m = QDBusMessage::createMethodCall(
        QString::fromLatin1(kDbusServiceName), QString::fromLatin1(kDbusObjectPath),
        QString::fromLatin1(kDbusInterface), QStringLiteral("ShowWindow"));
    QDBusConnection::sessionBus().call(m, QDBus::Block, 2000);
}

// SIGTERM (logout, shutdown) and SIGINT end the program as the tray's Exit
// does. The handler only writes a byte; the event loop reads it and ends the
// dialog on the window thread.
int g_signalPipe[2] = {-1, -1};

void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

void endOnTerminationSignals(CZerkalDlg& dlg) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &dlg);
    QObject::connect(notifier, &QSocketNotifier::activated, &dlg, [&dlg] {
        char byte;
        [[maybe_unused]] ssize_t n = ::read(g_signalPipe[0], &byte, 1);
        dlg.trayExit();
    });
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

// Whether Qt's Wayland platform is there to be chosen at all.
bool waylandPlatformInstalled() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

}  // namespace

int CZerkalApp::InitInstance(int argc, char** argv) {
    // The command line is read before Qt starts, so a wrong option or a missing
    // display ends with a message instead of an abort inside Qt.
    const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "korvex: " << parsed.error << "\n\n" << usageText();
        return 1;
    }
    const AppOptions& opt = parsed.options;
    if (opt.help) {
        std::cout << usageText();
        return 0;
    }
    if (opt.version) {
        std::cout << "korvex " << KORVEX_VERSION << "\n";
        return 0;
    }
    const bool screenshot = !opt.screenshot.empty();
    const DisplayChoice display =
        chooseDisplay(DisplayEnvironment::current(waylandPlatformInstalled()), DisplayProbes::real());
    if (display.none || !display.problem.empty()) {
        if (!screenshot) {
            std::cerr << "korvex: "
                      << (display.none
                              ? "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)"
                              : display.problem)
                      << "; use korvexctl from a terminal, or korvex --screenshot FILE\n";
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");  // a screenshot needs no display
    }
    // Qt is told which display answers, so it never tries one that does not.
    std::vector<char*> args(argv, argv + argc);
    QByteArray platform = QByteArray::fromStdString(display.platform);
    char platformOption[] = "-platform";
    if (!platform.isEmpty()) args.insert(args.begin() + 1, {platformOption, platform.data()});
    args.push_back(nullptr);
    int argCount = static_cast<int>(args.size()) - 1;

    QApplication app(argCount, args.data());
    QApplication::setApplicationName(QStringLiteral("korvex"));
    QApplication::setApplicationVersion(QStringLiteral(KORVEX_VERSION));
    // Wayland knows a window's program by this (its app_id): the dock and the
    // task switcher take the icon and name from korvex.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvex"));
    // The window hides into the tray; the program ends when the dialog ends.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt converts and scales large pictures on its global thread pool, whose
    // threads would otherwise wake 30 s after their last task only to end:
    // the program idles in the tray all day, and they wait for work instead.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // Menus, message boxes and the standard windows in the drawn windows' font.
    useLabelFontFamily();
    useSharpMessageIcons();
    // An open editor window stays in front of the main window it blocks.
    ModalGuard modalGuard;
    app.installEventFilter(&modalGuard);

    const AppPaths paths = resolveAppPaths(programFolder(), opt.dataDir, currentPathEnvironment());
    // The windows' language, before any of them is made: the one chosen in
    // the window's menu, else the desktop's.
    installLanguage(resolveLanguage(
        QString::fromStdString(languageSetting(paths.keymapFile().parent_path() / kSettingsFileName)),
        QLocale::system().uiLanguages()));
    // The main window's pictures are decoded while the window is made and
    // mapped: decoding is most of the time to its first paint. Not before Qt
    // has started: the decoder asks Qt for its plugin folders, which Qt sets
    // up as it starts.
    PicturePreload pictures(QString::fromStdString(paths.pngFolder().string()) + QLatin1Char('/'),
                            MainWindowPainter::firstFramePictures());
    if (!QDir().mkpath(QString::fromStdString(paths.data.string()))) {
        std::cerr << "korvex: cannot create the data folder " << paths.data << "\n";
        return 1;
    }

    LinkOptions link;
    link.simulate = opt.simulate;
    link.simState =
        opt.simState.empty() ? paths.data / kSimStateFileName : std::filesystem::path(opt.simState);
    link.simFaults = opt.simFaults;
    link.wireLog = opt.wireLog;

    // One copy per user for the real keyboard. A copy on the virtual keyboard
    // owns only that keyboard's memory file, so it runs beside the real one
    // and beside copies on other virtual keyboards (the tests' among them).
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    const std::filesystem::path lockName = opt.simulate
                                               ? std::filesystem::path(link.simState.string() + ".lock")
                                               : std::filesystem::path(runtime.toStdString()) /
                                                     ("korvex-" + std::string(kInstanceGuid) + ".lock");
    std::string instanceError;
    const auto instance = InstanceLock::tryAcquire(lockName, instanceError);
    if (!instance && instanceError.empty()) {
        // The running copy comes forward first, with the token the desktop
        // gave this start, and the message shows over it.
        if (!screenshot) bringRunningCopyForward(paths.data, link);
        if (!screenshot)
            QMessageBox::information(nullptr, QStringLiteral("Korvex"),
                                     QCoreApplication::translate("CZerkalApp", "The Profile is running."),
                                     QMessageBox::Ok);
        else
            std::cerr << "korvex: The Profile is running.\n";
        // A screenshot that was not taken is a failure for whoever asked for it.
        return screenshot ? 1 : 0;
    }
    if (!instance) {
        std::cerr << "korvex: " << instanceError << "\n";
        if (!screenshot)
            QMessageBox::warning(nullptr, QStringLiteral("Korvex"), QString::fromStdString(instanceError));
        return 1;
    }

    // The data folder is the window's for as long as it runs; korvexctl hands
    // its commands over instead of writing beside it.
    std::string lockError;
    const auto dataLock = DataFolderLock::acquire(
        paths.data, holderName("korvex"), std::chrono::seconds(30),
        [&](const std::string& holder) {
            std::cerr << "korvex: waiting for " << holder << ", which is using " << paths.data.string()
                      << "\n";
        },
        lockError);
    if (!dataLock) {
        std::cerr << "korvex: " << lockError << "\n";
        if (!screenshot)
            QMessageBox::warning(nullptr, QStringLiteral("Korvex"), QString::fromStdString(lockError));
        return 1;
    }

    // The core's lines go to the window's log categories.
    setLogSink([](LogCategory c, std::string_view text) {
        const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (c == LogCategory::Device)
            qCDebug(lcDevice).noquote() << line;
        else
            qCDebug(lcFiles).noquote() << line;
    });

    SteadyClock clock;
    std::string linkError;
    std::unique_ptr<LinkWiring> wiring = LinkWiring::open(link, clock, linkError);
    if (!wiring) {
        std::cerr << "korvex: " << linkError << "\n";
        if (!screenshot)
            QMessageBox::warning(nullptr, QStringLiteral("Korvex"), QString::fromStdString(linkError));
        return 1;
    }
    HidBackend* backend = &wiring->backend();

    ForwardingSink sink;
    Session core(*backend, clock, sink,
                 SessionFiles{paths.keymapFile(), paths.macroFile(), paths.profileFolder(), {}, paths.assets});
    QtShell shell;
    QtPrompter qtPrompter;
    // For --screenshot: nobody is there to answer; what would have been asked goes to the error output.
    UnattendedPrompter unattended(
        [](const QString& line) { std::fprintf(stderr, "korvex: %s\n", qPrintable(line)); });
    Prompter& prompter = screenshot ? static_cast<Prompter&>(unattended) : qtPrompter;

    // Whether there is a tray, asked of the desktop rather than of
    // QSystemTrayIcon (see TrayWatch), and told again whenever that changes.
    // Asked once the window is mapped, unless where it goes depends on it.
    std::unique_ptr<TrayWatch> tray;
    auto trayPresent = [&tray] {
        if (!tray) tray = std::make_unique<TrayWatch>();
        return tray->present();
    };
    CZerkalDlg::Settings settings;
    settings.trayAvailable = false;
    if (!screenshot) settings.askTray = trayPresent;
    settings.desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    // X11 brings an iconified window back to the front when asked; a Wayland
    // compositor only through xdg-activation.
    settings.canRaise = !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
                        waylandOffers("xdg_activation_v1");
    settings.trayHint = !screenshot;
    settings.background = opt.background && !screenshot;
    if (!opt.simulate) settings.makeWatcher = makeUdevWatcher;
    // The OpenRGB SDK server: its switch in both menus; started once the window is up.
    OpenRgbControl openRgb(core);
    setMenuExtras([&openRgb, &core](QMenu* menu, QWidget* window, Prompter& p) {
        openRgb.addMenuItem(menu, window, p);
        addProfileKeyMenu(menu, window, p, core);
    });
    CZerkalDlg dlg(core, paths, prompter, shell, settings);
    sink.target = &dlg;
    // The key editor, the profile manager and the macro manager are one window
    // each for the run, made when first opened: none is needed for the first paint.
    // One key editor, opened again for every key clicked.
    std::unique_ptr<CKeyMap> keyMap;
    dlg.keyEditor = [&](int keyIndex) {
        if (!keyMap) {
            keyMap = std::make_unique<CKeyMap>(
                core, prompter,
                QString::fromStdString((paths.pngFolder() / "Custom").string()) + QLatin1Char('/'), &dlg);
            // The profile key's launchers lie with the pictures: beside the program, or in share/korvex.
            keyMap->setProfileLaunchers(QString::fromStdString(paths.assets.string()));
        }
        keyMap->open(static_cast<std::size_t>(keyIndex));
    };

    // The profile manager, opened from the Profile button.
    std::unique_ptr<CConfigureDlg> configure;
    dlg.profileManager = [&](QRect placement) {
        if (!configure) {
            configure = std::make_unique<CConfigureDlg>(
                core, QString::fromStdString((paths.pngFolder() / "Config").string()), QDir::homePath(),
                prompter, &dlg);
            configure->addMenuItem(QCoreApplication::translate("WindowMenu", "Automatic profiles..."),
                                   [&dlg] { dlg.openAutoProfiles(); });
        }
        configure->runModal(placement);
    };

    // The macro manager, opened from the Macro Manager button; its OK hands
    // the macros over through the session.
    std::unique_ptr<CMacroRecordDlg> macroManager;
    dlg.macroManager = [&] {
        if (!macroManager)
            macroManager = std::make_unique<CMacroRecordDlg>(
                core, clock, QString::fromStdString((paths.pngFolder() / "MacroManagement").string()),
                prompter, &dlg);
        return macroManager->runModal(dlg.frameGeometry()) == QDialog::Accepted;
    };
    QObject::connect(&dlg, &CZerkalDlg::finished, &app, &QApplication::quit);

    int exitCode = 0;
    const QString shotFile = QString::fromStdString(opt.screenshot);
    auto take = [&] {
        if (dlg.ended()) return;
        if (!dlg.renderFrame().save(shotFile)) {
            std::cerr << "korvex: cannot write " << opt.screenshot << "\n";
            exitCode = 1;
        }
        dlg.trayExit();
    };
    if (screenshot) {
        QObject::connect(&dlg, &CZerkalDlg::readDone, &app, [&](int lParam) {
            if (lParam == 0) QTimer::singleShot(0, &app, take);
        });
        // Without a keyboard no read ever comes: show the window as it is.
        QTimer::singleShot(15000, &app, take);
    }

    endOnTerminationSignals(dlg);
    ControlServer control(core, *backend, clock);
    control.setAutoProfiles(dlg.autoProfiles());
    control.setOpenRgb(&openRgb);
    control.setVirtualKeyboard(wiring->virtualKeyboard());
    control.setShowWindow(
        [&dlg](const std::string& token) { dlg.bringForward(QString::fromStdString(token)); },
        [&dlg] { return dlg.isVisible() && !dlg.isMinimized(); });
    {
        std::error_code ec;
        std::filesystem::path data = std::filesystem::weakly_canonical(paths.data, ec);
        if (ec) data = std::filesystem::absolute(paths.data).lexically_normal();
        control.setWhere(data, controlLinkKey(link.simulate, link.simState));
    }
    {
        std::string error;
        const std::filesystem::path folder = controlFolder(error);
        if (folder.empty() ||
            !control.listen(
                controlSocketPath(folder, paths.data, controlLinkKey(link.simulate, link.simState)), error))
            std::cerr << "korvex: korvexctl cannot hand commands to this window: " << error << "\n";
    }
    // The window is mapped before its pictures are decoded; its first frame waits for them.
    dlg.beforeFirstFrame = [&pictures] { pictures.take(); };
    dlg.initDialog();
    if (!screenshot) {
        const bool present = trayPresent();
        QObject::connect(tray.get(), &TrayWatch::changed, &dlg, &CZerkalDlg::trayPresenceChanged);
        dlg.trayPresenceChanged(present);
    }
    // Scripts and status bars on the session bus; the window works without it.
    DbusService dbus(core, [&dlg] { dlg.bringForward(); });
    if (QString error; !dbus.registerOn(QDBusConnection::sessionBus(), error))
        std::cerr << "korvex: no D-Bus service: " << error.toStdString() << "\n";
    if (!screenshot) openRgb.startFromSettings();
    if (screenshot && !core.linkStatus().commandOpen) QTimer::singleShot(0, &app, take);
    if (opt.autoProfiles && !screenshot) QTimer::singleShot(0, &dlg, [&dlg] { dlg.openAutoProfiles(); });
    const int rc = app.exec();
    setMenuExtras({});
    openRgb.server().stop();
    sink.target = nullptr;
    core.shutdown();
    if (const FileResult r = wiring->close(); !r.ok) std::cerr << "korvex: " << r.error << "\n";
    setLogSink(nullptr);
    return exitCode ? exitCode : rc;
}

}  // namespace korvex
