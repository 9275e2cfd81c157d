#include "app/CZerkalApp.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>

#include "session/AppPaths.h"
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/Options.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "app/SystemHid.h"
#include "platform/Clock.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"

namespace korvex {

namespace {

// For --screenshot: nobody is there to answer, so every question is declined
// and every notice goes to the error output.
class UnattendedPrompter final : public Prompter {
public:
    bool askOkCancel(QWidget*, const QString& title, const QString& text) override {
        std::fprintf(stderr, "korvex: %s: %s (declined)\n", qPrintable(title), qPrintable(text));
        return false;
    }
    void inform(QWidget*, const QString& title, const QString& text) override {
        std::fprintf(stderr, "korvex: %s: %s\n", qPrintable(title), qPrintable(text));
    }
    std::optional<QColor> pickColour(QWidget*, QColor) override { return std::nullopt; }
    void about(QWidget*) override {}
};

}  // namespace

int CZerkalApp::InitInstance(int argc, char** argv) {
    // --help and --version answer without a display; a screenshot needs none either.
    bool wantsShot = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << usageText();
            return 0;
        }
        if (a == "--version") {
            std::cout << "korvex " << KORVEX_VERSION << "\n";
            return 0;
        }
        wantsShot = wantsShot || a == "--screenshot" || a.rfind("--screenshot=", 0) == 0;
    }
    if (wantsShot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korvex"));
    QApplication::setApplicationVersion(QStringLiteral(KORVEX_VERSION));
    // The window hides into the tray; the program ends when the dialog ends.
    QApplication::setQuitOnLastWindowClosed(false);

    std::vector<std::string> args;
    const QStringList qargs = QApplication::arguments();
    for (qsizetype i = 1; i < qargs.size(); ++i) args.push_back(qargs[i].toStdString());
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "korvex: " << parsed.error << "\n\n" << usageText();
        return 2;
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

    const AppPaths paths = resolveAppPaths(QApplication::applicationDirPath().toStdString(), opt.dataDir,
                                           currentPathEnvironment());
    if (!QDir().mkpath(QString::fromStdString(paths.data.string()))) {
        std::cerr << "korvex: cannot create the data folder " << paths.data << "\n";
        return 1;
    }

    // One copy per user: a second start says so and leaves the first alone.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    QLockFile instance(runtime + QStringLiteral("/korvex-") + QString::fromLatin1(kInstanceGuid) +
                       QStringLiteral(".lock"));
    if (!instance.tryLock(0)) {
        if (opt.screenshot.empty())
            QMessageBox::information(nullptr, QStringLiteral("Korvex"),
                                     QStringLiteral("The Profile is running."), QMessageBox::Ok);
        else
            std::cerr << "korvex: The Profile is running.\n";
        // A screenshot that was not taken is a failure for whoever asked for it.
        return opt.screenshot.empty() ? 0 : 1;
    }

    SteadyClock clock;
    std::unique_ptr<VirtualKeyboard> simulated;
    std::unique_ptr<HidBackend> backend;
    std::filesystem::path simState;
    if (opt.simulate) {
        std::string err;
        const auto faults = SimFaults::parse(opt.simFaults, &err);
        if (!faults) {
            std::cerr << "korvex: --sim-faults: " << err << "\n";
            return 2;
        }
        simState =
            opt.simState.empty() ? paths.data / kSimStateFileName : std::filesystem::path(opt.simState);
        simulated = std::make_unique<VirtualKeyboard>(clock);
        if (const FileResult r = simulated->loadState(simState); !r.ok)
            std::cerr << "korvex: virtual keyboard: " << r.error << "\n";
        simulated->setFaults(*faults);
        simulated->plug();
        backend = simulated->backend();
    } else {
        backend = makeSystemHidBackend();
    }

    ForwardingSink sink;
    Session core(*backend, clock, sink, SessionFiles{paths.keymapFile(), paths.macroFile()});
    QtShell shell;
    QtPrompter qtPrompter;
    UnattendedPrompter unattended;
    const bool screenshot = !opt.screenshot.empty();
    Prompter& prompter = screenshot ? static_cast<Prompter&>(unattended) : qtPrompter;

    CZerkalDlg::Settings settings;
    settings.trayAvailable = QSystemTrayIcon::isSystemTrayAvailable() && !screenshot;
    settings.background = opt.background && !screenshot;
    if (!opt.simulate) settings.makeWatcher = makeUdevWatcher;
    CZerkalDlg dlg(core, paths, prompter, shell, settings);
    sink.target = &dlg;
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

    dlg.initDialog();
    if (screenshot && !core.connection().commandOpen()) QTimer::singleShot(0, &app, take);
    const int rc = app.exec();
    sink.target = nullptr;
    core.connection().shutdown();
    if (simulated) {
        if (const FileResult r = simulated->saveState(simState); !r.ok)
            std::cerr << "korvex: virtual keyboard: " << r.error << "\n";
    }
    return exitCode ? exitCode : rc;
}

}  // namespace korvex
