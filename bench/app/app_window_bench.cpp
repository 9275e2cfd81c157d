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

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/CMacroRecordDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/Geometry.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "device/Apply.h"
#include "device/CommandSet.h"
#include "keys/KeyRecordTable.h"
#include "keys/StateFile.h"
#include "macros/MacroEvent.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileStore.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "ui/CKeyMap.h"
#include "ui/CTransparentListBox.h"
#include "ui/Picture.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

class SilentPrompter final : public Prompter {
public:
    bool askOkCancel(QWidget*, const QString&, const QString&) override { return false; }
    PendingChoice askApplyDiscard(QWidget*, const QString&, const QString&) override {
        return PendingChoice::Discard;
    }
    void inform(QWidget*, const QString&, const QString&) override {}
    std::optional<QColor> pickColour(QWidget*, QColor) override { return std::nullopt; }
    void about(QWidget*) override {}
    std::optional<QString> pickFile(QWidget*, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> pickFolder(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseOpenFile(QWidget*, const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseSaveFile(QWidget*, const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }
};

struct Run {
    SteadyClock clock;
    std::unique_ptr<VirtualKeyboard> vk;
    std::unique_ptr<HidBackend> backend;
    ForwardingSink sink;
    SilentPrompter prompter;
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool scale2Only = argc > 1 && QByteArray(argv[1]) == "--full-repaint-scale2";
    QApplication app(argc, argv);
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
    openMacroManager(assets);
    profileSwitch(assets);
    return 0;
}
