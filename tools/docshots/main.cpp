// Draws the README's pictures of the main window: the window over the virtual
// keyboard driven as a user would (clicks and keys), each state saved at
// scale 1 and 2 exactly as the window draws it on such a screen.
//
//   korvex_docshots OUTPUT_DIR

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>

// The tests' scripted prompter: every question declined, nothing blocks.
// (gcc's optimiser reads its std::optional<QString> answers as maybe unset.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "QtTestSupport.h"
#pragma GCC diagnostic pop
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/QtShell.h"
#include "keys/KeyLayout.h"
#include "platform/Clock.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"

using namespace korvex;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvex_docshots OUTPUT_DIR\n");
        return 2;
    }
    uitest::ensureQApplication();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir tmp;
    const AppPaths paths{fs::path(QCoreApplication::applicationDirPath().toStdString()),
                         fs::path(tmp.path().toStdString())};
    SteadyClock clock;
    VirtualKeyboard vk(clock);
    auto backend = vk.backend();
    ForwardingSink sink;
    uitest::ScriptedPrompter prompter;
    QtShell shell;
    Session session(*backend, clock, sink, SessionFiles{paths.keymapFile(), paths.macroFile()});
    CZerkalDlg::Settings settings;
    settings.trayAvailable = false;
    settings.trayHint = false;  // the pictures show the window, not this machine's desktop
    CZerkalDlg dlg(session, paths, prompter, shell, settings);
    sink.target = &dlg;
    QSignalSpy reads(&dlg, &CZerkalDlg::readDone);
    dlg.initDialog();
    if (reads.count() == 0 && !reads.wait(10000)) {
        std::fprintf(stderr, "korvex_docshots: the virtual keyboard was not read\n");
        return 1;
    }
    bool ok = true;
    auto shoot = [&](const QString& name) {
        for (int scale : {1, 2}) {
            const QString file =
                out + QStringLiteral("/%1%2.png").arg(name, scale == 1 ? QString() : QStringLiteral("@2x"));
            if (!dlg.renderFrame(scale).save(file)) {
                std::fprintf(stderr, "korvex_docshots: cannot write %s\n", qPrintable(file));
                ok = false;
            }
        }
    };
    auto click = [&](int x, int y) { QTest::mouseClick(&dlg, Qt::LeftButton, {}, QPoint(x, y)); };
    QTest::mouseMove(&dlg, QPoint(700, 520));
    shoot(QStringLiteral("main-window"));

    // DIY1 as the keyboard holds it, then every key in a light colour, the mouse on G.
    click(100, 165);
    click(100, 173 + 20 * 11);
    const Rect g = keyWindowRect(67);
    QTest::mouseMove(&dlg, QPoint((g.left + g.right) / 2, (g.top + g.bottom) / 2));
    shoot(QStringLiteral("diy-default"));
    auto image = std::make_unique<SettingsImage>(session.working());
    for (int k = 0; k < int(kKeyCount); ++k)
        image->setDiyColour(0, KeyLayout[static_cast<std::size_t>(k)].position, Rgb{250, 226, 120});
    session.replaceWorking(*image, session.state().workingTable);
    shoot(QStringLiteral("diy-light"));

    // Back to an effect with colours; Tab from the window to the effect box.
    click(100, 165);
    click(100, 173 + 20 * 1);
    QTest::mouseMove(&dlg, QPoint(700, 520));
    dlg.activateWindow();
    dlg.setFocus(Qt::OtherFocusReason);
    // The help button comes first in the Tab round; Tab on until the effect box has it.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dlg, Qt::Key_Tab);
        if (QApplication::focusWidget() &&
            QApplication::focusWidget()->objectName() == QLatin1String("Effect"))
            break;
    }
    if (!QApplication::focusWidget() ||
        QApplication::focusWidget()->objectName() != QLatin1String("Effect")) {
        std::fprintf(stderr, "docshots: Tab never reached the effect box\n");
        ok = false;
    }
    shoot(QStringLiteral("focus-effect-box"));
    sink.target = nullptr;
    return ok ? 0 : 1;
}
