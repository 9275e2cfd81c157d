#pragma once
// The main window over the virtual keyboard, made as the program makes it:
// an assets folder (the pictures linked in) and a data folder in a temporary
// folder, a session with the tests' short timeouts, the window and its first
// keyboard read. A window test derives from it and uses its members by name.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <memory>

#include "QtTestSupport.h"
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/QtShell.h"
#include "platform/Clock.h"
#include "session/AppPaths.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"

namespace korvex::uitest {

class WindowRig {
protected:
    std::filesystem::path root() const { return std::filesystem::path(tmp.path().toStdString()); }
    std::filesystem::path assets() const { return root() / "assets"; }
    // The temporary data folder, unless the test set `dataDir`.
    std::filesystem::path data() const { return dataDir.empty() ? root() / "data" : dataDir; }
    AppPaths appPaths() const { return AppPaths{assets(), data()}; }

    // The assets and data folders; the pictures are linked in, or copied for
    // a test that changes them.
    void makeFolders(bool copyPictures = false) {
        namespace fs = std::filesystem;
        fs::create_directories(assets());
        fs::create_directories(root() / "data");
        std::error_code ec;
        const fs::path pictures = fs::path(KORVEX_ASSET_DIR) / "png";
        if (copyPictures)
            fs::copy(pictures, assets() / "png", fs::copy_options::recursive, ec);
        else
            fs::create_directory_symlink(pictures, assets() / "png", ec);
    }

    // A fresh virtual keyboard, plugged in: set it up before openWindow.
    VirtualKeyboard& makeKeyboard() {
        vk = std::make_unique<VirtualKeyboard>(clock);
        backend = vk->backend();
        return *vk;
    }

    // The session and the window over the keyboard (made first when there is
    // none); waits for the first read when `waitForRead`.
    void openWindow(CZerkalDlg::Settings settings = {}, bool waitForRead = true) {
        if (!vk) makeKeyboard();
        ConnectionOptions co;
        co.ackTimeout = ackTimeout;
        co.arrivalSettle = std::chrono::milliseconds(0);
        const AppPaths p = appPaths();
        session =
            std::make_unique<Session>(*backend, clock, sink, SessionFiles{p.keymapFile(), p.macroFile()}, co);
        dlg = std::make_unique<CZerkalDlg>(*session, p, prompter, shell, std::move(settings));
        sink.target = dlg.get();
        QSignalSpy reads(dlg.get(), &CZerkalDlg::readDone);
        dlg->initDialog();
        if (waitForRead) {
            ASSERT_TRUE(reads.count() > 0 || reads.wait(5000));
        }
    }

    // As the program ends: the window stops taking the link's tasks first, as
    // a thread of the session may still post one (a lighting write ending, a
    // key event) until the session has shut down.
    void closeWindow() {
        sink.target = nullptr;
        dlg.reset();
        session.reset();
    }

    QTemporaryDir tmp;
    std::filesystem::path dataDir;
    std::chrono::milliseconds ackTimeout{200};  // short: the virtual keyboard answers at once
    ManualClock clock;
    std::unique_ptr<VirtualKeyboard> vk;
    std::unique_ptr<HidBackend> backend;
    ForwardingSink sink;
    ScriptedPrompter prompter;
    QtShell shell;
    std::unique_ptr<Session> session;
    std::unique_ptr<CZerkalDlg> dlg;
};

}  // namespace korvex::uitest
