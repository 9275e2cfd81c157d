// Main window drawing speed on the offscreen platform, over the virtual
// keyboard: a full composite repaint, a repaint after the mouse moved onto
// another key, and the time from start to the first painted window (not
// counting the keyboard's own read, which runs on its thread meanwhile).
// Prints "<case> median_ms=<..> p95_ms=<..>" per case.

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/Geometry.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "ui/CKeyMap.h"
#include "ui/Picture.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

class SilentPrompter final : public Prompter {
public:
    bool askOkCancel(QWidget*, const QString&, const QString&) override { return false; }
    void inform(QWidget*, const QString&, const QString&) override {}
    std::optional<QColor> pickColour(QWidget*, QColor) override { return std::nullopt; }
    void about(QWidget*) override {}
    std::optional<QString> pickFile(QWidget*, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> pickFolder(QWidget*, const QString&) override { return std::nullopt; }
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

    explicit Run(const AppPaths& paths) {
        vk = std::make_unique<VirtualKeyboard>(clock);
        backend = vk->backend();
        session = std::make_unique<Session>(*backend, clock, sink,
                                            SessionFiles{paths.keymapFile(), paths.macroFile()});
        CZerkalDlg::Settings s;
        s.trayAvailable = false;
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const fs::path exeDir = QCoreApplication::applicationDirPath().toStdString();
    // The pictures of the build tree, whichever folder the benchmark was built in.
    fs::path assets = KORVEX_ASSET_DIR;
    if (!fs::is_directory(assets / "png")) assets = exeDir;
    const AppPaths paths{assets, fs::path(tmp.path().toStdString())};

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
    QSignalSpy reads(run.dlg.get(), &CZerkalDlg::readDone);
    if (reads.count() == 0) reads.wait(10000);
    run.dlg->show();
    run.dlg->repaint();

    std::vector<double> full;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        run.dlg->repaint();
        full.push_back(since(t));
    }

    // The mouse goes back and forth between two keys; each move repaints.
    std::vector<double> hover;
    const PixelRect a = kKeyGeometry[42].windowRect(), b = kKeyGeometry[43].windowRect();
    for (int i = 0; i < 200; ++i) {
        const PixelRect& r = (i % 2) ? a : b;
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
    const PixelRect q = kKeyGeometry[42].windowRect();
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
    report("hover_repaint", hover);
    report("start_to_first_paint", start);
    report("open_key_editor", openEditor);
    return 0;
}
