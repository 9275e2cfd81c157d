// The main window over the virtual keyboard, driven by mouse events on the
// offscreen platform, with a temporary data folder.

#include <gtest/gtest.h>

#include <functional>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <tuple>

#include "QtTestSupport.h"
#include "WindowRig.h"
#include "app/CZerkalDlg.h"
#include "app/ControlServer.h"
#include "app/DiyLabels.h"
#include "app/ForwardingSink.h"
#include "app/KeyboardView.h"
#include "app/MainWindowAccess.h"
#include "app/MainWindowTray.h"
#include "app/QtShell.h"
#include "app/Translations.h"
#include "cli/Korvexctl.h"
#include "keys/FactoryKeyMap.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "platform/Json.h"
#include "session/ControlChannel.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "sim/VirtualKeyboard.h"
#include "ui/CBitSlider.h"
#include "ui/CustomEvents.h"
#include "ui/Picture.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

struct StartOptions {
    bool plugged = true;
    bool tray = true;
    bool background = false;  // --background (and the autostart entry)
    std::string desktop;      // $XDG_CURRENT_DESKTOP
    std::string verBin;       // VER.bin contents, none when empty
    Byte fwMajor = 1, fwMinor = 1;
    fs::path dataOverride;  // data folder instead of the temporary one
    SimFaults faults;
    std::optional<SettingsImage> memory;  // what the keyboard holds; factory contents when none
    std::function<std::unique_ptr<DeviceWatcher>(std::string*)> makeWatcher;
    bool copyPictures = false;  // a private copy of png/ the test may change
};

// USB changes on demand: a pipe stands in for the udev socket.
class FakeWatcher final : public DeviceWatcher {
public:
    FakeWatcher() { EXPECT_EQ(::pipe(m_fds), 0); }
    ~FakeWatcher() override {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    int fd() const override { return m_fds[0]; }
    std::vector<DeviceChange> receive() override {
        char byte;
        EXPECT_EQ(::read(m_fds[0], &byte, 1), 1);
        auto out = std::move(m_queue);
        m_queue.clear();
        return out;
    }
    void report(DeviceChange c) {
        m_queue.push_back(c);
        EXPECT_EQ(::write(m_fds[1], "x", 1), 1);
    }

private:
    int m_fds[2]{-1, -1};
    std::vector<DeviceChange> m_queue;
};

class MainWindowTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void TearDown() override { closeWindow(); }

    // Starts the window and waits for the first keyboard read when plugged.
    void start(StartOptions o = {}) {
        dataDir = o.dataOverride;
        makeFolders(o.copyPictures);
        if (!o.verBin.empty()) std::ofstream(assets() / "VER.bin", std::ios::binary) << o.verBin;
        makeKeyboard().setVersion(o.fwMajor, o.fwMinor);
        if (o.memory) vk->setMemory(*o.memory);
        vk->setFaults(o.faults);
        if (!o.plugged) vk->unplug();
        CZerkalDlg::Settings s;
        s.trayAvailable = o.tray;
        s.background = o.background;
        s.desktop = o.desktop;
        s.makeWatcher = o.makeWatcher;
        openWindow(std::move(s), o.plugged);
    }

    // A click, and the Apply or factory reset it started run to its end.
    void click(int x, int y) {
        QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, QPoint(x, y));
        dlg->waitForAction();
    }
    // A click at the centre of a region, found through the window's region table.
    static QPoint centre(hit::Region r) { return uitest::regionCentre(r); }
    void clickRegion(hit::Region r) { click(centre(r).x(), centre(r).y()); }
    // The same while an action runs: the click does not wait for it.
    void clickRegionNow(hit::Region r) { QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, centre(r)); }
    // A row of the open effect list / response-time list (row 0 = 2 ms).
    void clickEffectRow(int row) {
        click(kEffectListRect.left + kEffectListRect.width() / 2,
              kEffectListRect.top + kListRowHeight * row + 1);
    }
    void clickResponseRow(int row) {
        click(kResponseListRect.left + kResponseListRect.width() / 2,
              kResponseListRect.top + kListRowHeight * row + 3);
    }
    // A click on the window's bare background, on no region and no key.
    void clickBackground() { click(kBackgroundPoint.x(), kBackgroundPoint.y()); }
    static constexpr QPoint kBackgroundPoint{600, 520};
    static QPoint keyCentre(int k) {
        const Rect r = keyWindowRect(static_cast<std::size_t>(k));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    const SettingsImage& working() { return session->state().workingImage; }
    const SettingsImage& synced() { return session->state().syncedImage; }
    // Changes the working copies the way a profile does: through the session.
    void edit(const std::function<void(SettingsImage&, KeyAssignmentTable&)>& change) {
        auto image = std::make_unique<SettingsImage>(working());
        auto table = std::make_unique<KeyAssignmentTable>(session->state().workingTable);
        change(*image, *table);
        session->replaceWorking(*image, *table);
    }
    SettingsImage fileImage() {
        SettingsImage img;
        KeyAssignmentTable table;
        EXPECT_TRUE(readStateFile(data() / "keymap.bin", &img, table).ok);
        return img;
    }
    static bool deviceRegionsEqual(const SettingsImage& a, const SettingsImage& b) {
        for (const Region& r :
             {regions::ReportRate, regions::DeviceKeyMap, regions::MacroSlots, regions::ResponseTime,
              regions::EffectBlock, regions::EffectColours, regions::GameMode, regions::DiyColourTables})
            if (!a.regionEquals(b, r)) return false;
        return true;
    }
};

}  // namespace

// The keyboard's values become the synced copy. What keymap.bin kept and the
// keyboard does not hold (edits saved, not applied) stays in the working copy:
// shown, said to be pending, and in the file; a fresh data folder shows the
// keyboard as it is.
TEST_F(MainWindowTest, StartReadsTheKeyboardAndShowsTheWindow) {
    SettingsImage mem = VirtualKeyboard::factoryMemory();
    mem.effectCode() = 2;
    mem.effectSpeed() = 6;
    mem.effectBrightness() = 33;
    mem.reportRate() = 2;
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "keymap.bin with an edit not applied" : "a fresh data folder");
        SettingsImage fileImg = mem;
        fileImg.effectSpeed() = 1;
        if (saved) {
            fs::create_directories(root() / "data");
            ASSERT_TRUE(writeStateFile(root() / "data" / "keymap.bin", fileImg, KeyAssignmentTable{}).ok);
        }
        StartOptions o;
        o.memory = mem;
        start(o);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(deviceRegionsEqual(synced(), mem));
        EXPECT_TRUE(deviceRegionsEqual(working(), saved ? fileImg : mem));
        EXPECT_EQ(session->pending(), saved);
        EXPECT_EQ(dlg->speedSlider()->value(), saved ? 1 : 6);
        EXPECT_EQ(dlg->brightnessSlider()->value(), 33);
        EXPECT_EQ(dlg->reportRateSlider()->value(), 2);
        EXPECT_EQ(dlg->size(), QSize(kMainWidth, kMainHeight));
        EXPECT_TRUE(deviceRegionsEqual(fileImage(), working()));  // keymap.bin written after the read
        EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
        TearDown();
    }
}

TEST_F(MainWindowTest, FirmwareQuestionOnlyForANewerUpdater) {
    struct Case {
        Byte major, minor;
        bool asks;
    };
    constexpr Case cases[] = {{1, 1, true}, {1, 2, false}, {2, 0, false}, {0, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.major) << "." << int(c.minor));
        prompter.asked.clear();
        StartOptions o;
        o.verBin = "Ver: 1.2";
        o.fwMajor = c.major;
        o.fwMinor = c.minor;
        start(o);
        EXPECT_EQ(prompter.asked.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(prompter.asked.front(),
                      QStringLiteral("Firmware Update: Checked a Newer Version\uFF0CUpdate Firmware\uFF1F"));
            // Declined: the updater is not started (and not missing either).
            EXPECT_TRUE(prompter.informed.isEmpty());
        }
        // After the profile window the effect block is not read again and nothing is asked.
        prompter.asked.clear();
        const Byte before = working().effectCode();
        SettingsImage mem = vk->memory();
        mem.effectCode() = before == 4 ? 5 : 4;
        vk->setMemory(mem);
        dlg->profileManager = [](QRect) {};
        clickRegion(hit::Profile);
        EXPECT_EQ(working().effectCode(), before);
        EXPECT_TRUE(prompter.asked.isEmpty());
        // The keyboard comes back: its state is read again, the effect block
        // with it, into the synced copy; an edit the window shows stays,
        // pending. Until keymap.bin holds a state of the user's, what they
        // did not edit (the effect beside the speed) follows the keyboard.
        const int speed = working().effectSpeed() == 1 ? 2 : 1;
        ASSERT_TRUE(session->setSpeed(speed).ok);
        vk->unplug();
        session->deviceRemoved();
        vk->plug();
        session->deviceArrived();
        EXPECT_EQ(synced().effectCode(), mem.effectCode());
        EXPECT_EQ(working().effectSpeed(), speed);
        EXPECT_EQ(working().effectCode(), session->holdsSavedState() ? before : mem.effectCode());
        EXPECT_TRUE(session->pending());
        EXPECT_EQ(prompter.asked.size(), c.asks ? 1 : 0);
        TearDown();
    }
}

TEST_F(MainWindowTest, PanelClicksEditTheWorkingImageAndApplySendsThem) {
    start();
    const int acksBefore = vk->acknowledgements();
    clickRegion(hit::GameModeOff);
    clickRegion(hit::WinLockOn);
    clickRegion(hit::ResponseBox);
    clickResponseRow(9);  // "20ms"
    EXPECT_EQ(working().gameMode(), 0);
    EXPECT_EQ(working().winLock(), 1);
    EXPECT_EQ(working().responseTime(), 10);
    EXPECT_NE(working(), synced());
    EXPECT_FALSE(deviceRegionsEqual(vk->memory(), working()));

    clickRegion(hit::Apply);
    EXPECT_GT(vk->acknowledgements(), acksBefore);
    EXPECT_EQ(working(), synced());
    EXPECT_EQ(vk->memory().gameMode(), 0);
    EXPECT_EQ(vk->memory().responseTime(), 10);
    EXPECT_EQ(vk->memory()[regions::WinLockBitsByte] & 1, 0);  // Win lock travels in the enable bits
    EXPECT_EQ(fileImage(), working());
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(MainWindowTest, FailedApplyIsReportedAndNothingMarkedApplied) {
    StartOptions o;
    o.faults.dropAcks = SimFaults::kAll;
    start(o);
    const SettingsImage before = synced();
    clickRegion(hit::GameModeOff);
    clickRegion(hit::Apply);
    // The box comes once every other listener has heard of the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.informed.isEmpty(); }, 2000));
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_TRUE(prompter.informed.front().startsWith("Apply: "));
    EXPECT_EQ(prompter.warned, prompter.informed);  // a failure: the warning icon
    EXPECT_EQ(synced(), before);
    EXPECT_EQ(working().gameMode(), 0);  // the edit stays for the next try
}

// The core's message for one failure, twice: the window says it in its
// language, korvexctl (through the window's socket) in English, for scripts.
TEST_F(MainWindowTest, AFailureIsToldInTheWindowsLanguageAndToKorvexctlInEnglish) {
    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    struct English {
        ~English() { installLanguage(QString()); }  // as the tests start: English, with its plurals
    } back;
    StartOptions deaf;
    deaf.faults.dropAcks = SimFaults::kAll;
    start(deaf);
    const char* source =
        "The keyboard did not confirm a write, so the settings were not applied. Check the cable and try "
        "again.";
    const QString german = QCoreApplication::translate("Keyboard", source);
    ASSERT_NE(german, QString::fromUtf8(source));
    clickRegion(hit::GameModeOff);
    clickRegion(hit::Apply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.informed.isEmpty(); }, 2000));
    EXPECT_TRUE(prompter.informed.back().endsWith(german)) << prompter.informed.back().toStdString();

    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    std::string error;
    const fs::path folder = controlFolder(error);
    ASSERT_FALSE(folder.empty()) << error;
    const fs::path state = data() / "virtual-keyboard.bin";
    ControlServer server(*session, *backend, clock);
    ASSERT_TRUE(server.listen(controlSocketPath(folder, data(), controlLinkKey(true, state)), error))
        << error;
    std::atomic<int> status{-1};
    std::string out, err;
    std::thread client([&] {
        std::ostringstream o, e;
        CliEnvironment env;
        const int s = runKorvexctl({"--simulate=" + state.string(), "--data-dir", data().string(), "set",
                                    "--apply", "game-mode=off"},
                                   o, e, env);
        out = o.str();
        err = e.str();
        status = s;
    });
    QTRY_VERIFY_WITH_TIMEOUT(status.load() != -1, 20000);
    client.join();
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    EXPECT_NE(status.load(), kExitOk) << out;
    EXPECT_NE(err.find(source), std::string::npos) << err;
    EXPECT_EQ(err.find(german.toStdString()), std::string::npos) << err;
}

// "Close" keeps what the keyboard holds and hides; edits not applied yet (a
// key saved in the key editor among them) are named first, with the right
// names: Apply sends them and then hides, Discard throws them away and
// hides, Cancel keeps the window and the edits. Nothing pending: no question.
TEST_F(MainWindowTest, CloseAsksAboutWhatIsNotAppliedThenDiscardsAndHides) {
    using Choice = Prompter::PendingChoice;
    struct Case {
        const char* name;
        std::optional<Choice> answer;  // none: nothing pending, no question
        bool hidden;
        bool keyboardTakesEdit;
    };
    const Case cases[] = {
        {"nothing pending", std::nullopt, true, false},
        {"Discard", Choice::Discard, true, false},
        {"Apply", Choice::Apply, true, true},
        {"Cancel", Choice::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.asked.clear();
        start();
        const Byte brightness = synced().effectBrightness();
        std::size_t h = 0;
        while (KeyLayout[h].vkCode != 'H') ++h;
        if (c.answer) {
            AssignmentRequest r;
            r.kind = AssignmentKind::Single;
            r.keys[0] = '7';
            r.keyCount = 1;
            ASSERT_TRUE(session->applyEditorResult(h, r).applied());  // saved in the key editor
            dlg->brightnessSlider()->setValue(brightness > 10 ? 5 : 40);
            prompter.pendingAnswers = {*c.answer};
        }
        clickRegion(hit::Close);
        dlg->waitForAction();
        QCoreApplication::processEvents();
        if (c.answer) {
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_TRUE(prompter.asked.front().contains("1 key and 1 setting (brightness) are not applied"))
                << prompter.asked.front().toStdString();
        } else {
            EXPECT_TRUE(prompter.asked.isEmpty());
        }
        EXPECT_EQ(dlg->isVisible(), !c.hidden);
        EXPECT_FALSE(dlg->ended());
        EXPECT_EQ(vk->memory().effectBrightness() != brightness, c.keyboardTakesEdit);
        if (c.hidden) {
            EXPECT_EQ(working(), synced());
            EXPECT_EQ(fileImage(), synced());
            EXPECT_EQ(session->state().workingTable[h] == session->state().syncedTable[h], true);
            dlg->trayDoubleClick();  // keyboard there: the window comes back
            EXPECT_TRUE(dlg->isVisible());
        } else {
            EXPECT_NE(working().effectBrightness(), brightness);  // the edits stay
            EXPECT_EQ(session->state().workingTable[h].data[0], '7');
        }
        dlg.reset();
        session.reset();
    }
}

// The close button keeps what the keyboard holds. With edits not applied yet
// it first asks once, naming them: Discard ends without them (the file keeps
// what the keyboard holds), Cancel stays with nothing changed, Apply sends
// them and ends once the keyboard has them.
TEST_F(MainWindowTest, CloseButtonKeepsOnlyWhatTheKeyboardHoldsAfterAskingAboutPendingEdits) {
    using Choice = Prompter::PendingChoice;
    struct Case {
        const char* name;
        std::optional<Choice> answer;  // none: nothing pending, no question
        bool ends;
        bool keyboardTakesEdit;
    };
    for (const Case& c :
         {Case{"nothing pending", std::nullopt, true, false}, Case{"Discard", Choice::Discard, true, false},
          Case{"Cancel", Choice::Cancel, false, false}, Case{"Apply", Choice::Apply, true, true}}) {
        SCOPED_TRACE(c.name);
        prompter.asked.clear();
        start();
        QSignalSpy finished(dlg.get(), &CZerkalDlg::finished);
        if (c.answer) {
            clickRegion(hit::GameModeOff);
            std::size_t w = 0;
            while (KeyLayout[w].vkCode != 'W') ++w;
            session->applyEditorResult(w, [] {
                AssignmentRequest r;
                r.kind = AssignmentKind::Single;
                r.keys[0] = 'E';
                r.keyCount = 1;
                return r;
            }());  // a key edit saves the file, the panel's with it
            ASSERT_EQ(fileImage().gameMode(), 0);
            prompter.pendingAnswers = {*c.answer};
        }
        clickRegion(hit::CloseButton);
        dlg->waitForAction();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), c.ends ? 1 : 0, 5000);
        EXPECT_EQ(dlg->ended(), c.ends);
        if (c.answer) {
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_TRUE(prompter.asked.front().contains("1 key and 1 setting (game mode) are not applied"))
                << prompter.asked.front().toStdString();
        } else {
            EXPECT_TRUE(prompter.asked.isEmpty());
        }
        if (c.ends) {
            EXPECT_EQ(fileImage(), synced());
        }
        if (c.answer == Choice::Cancel) {
            EXPECT_EQ(fileImage().gameMode(), 0);
            EXPECT_EQ(working().gameMode(), 0);
        }
        EXPECT_EQ(vk->memory().gameMode() == 0, c.keyboardTakesEdit);
        if (!c.ends) {
            prompter.pendingAnswers = {Choice::Discard};
            clickRegion(hit::CloseButton);
        }
        dlg.reset();
        session.reset();
    }
}

// A key edit saved, the program ended through the tray's Exit (SIGTERM does
// the same): the next start shows it as pending and Apply sends it, so what
// the window draws as re-assigned is what the keyboard gets.
TEST_F(MainWindowTest, AKeyEditKeptByTrayExitIsPendingAfterTheNextStartAndApplied) {
    start();
    std::size_t w = 0;
    while (KeyLayout[w].vkCode != 'W') ++w;
    std::size_t e = 0;
    while (KeyLayout[e].vkCode != 'E') ++e;
    AssignmentRequest r;
    r.kind = AssignmentKind::Single;
    r.keys[0] = 'E';
    r.keyCount = 1;
    ASSERT_TRUE(session->applyEditorResult(w, r).applied());
    dlg->trayExit();
    const SettingsImage held = vk->memory();
    dlg.reset();
    session.reset();

    StartOptions o;
    o.memory = held;
    start(o);
    const unsigned p = KeyLayout[w].position;
    EXPECT_EQ(working().keyMapEntry(p).code, factoryCode(e));  // drawn as re-assigned
    EXPECT_EQ(session->pendingChanges().describe(), "1 key");
    EXPECT_TRUE(session->state().keyChanged[w]);
    clickRegion(hit::Apply);
    EXPECT_EQ(vk->memory().keyMapEntry(p).code, factoryCode(e));
    EXPECT_EQ(fileImage().keyMapEntry(p), vk->memory().keyMapEntry(p));
    EXPECT_FALSE(session->pending());
}

TEST_F(MainWindowTest, TrayExitEndsWithoutWritingTheFile) {
    start();
    QSignalSpy finished(dlg.get(), &CZerkalDlg::finished);
    const auto stamp = fs::last_write_time(data() / "keymap.bin");
    const SettingsImage fileBefore = fileImage();
    clickRegion(hit::GameModeOff);
    dlg->trayExit();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(fileImage(), fileBefore);
    EXPECT_EQ(fs::last_write_time(data() / "keymap.bin"), stamp);
}

TEST_F(MainWindowTest, HelpMenuSwallowsTheClickUnderIt) {
    start();
    clickRegion(hit::GameModeOff);
    const int acks = vk->acknowledgements();
    clickRegion(hit::Help);
    ASSERT_TRUE(dlg->model().helpMenuOpen());
    clickRegion(hit::Apply);  // under an open menu
    EXPECT_FALSE(dlg->model().helpMenuOpen());
    EXPECT_EQ(vk->acknowledgements(), acks);
    EXPECT_NE(working(), synced());

    // Reset confirmed: the keyboard and both copies go back to the factory state.
    prompter.okAnswers = {true};
    clickRegion(hit::Help);
    clickRegion(hit::HelpReset);
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(deviceRegionsEqual(vk->memory(), VirtualKeyboard::factoryMemory()));
    EXPECT_EQ(working(), synced());
    EXPECT_FALSE(dlg->model().helpMenuOpen());
}

TEST_F(MainWindowTest, NoKeyboardWithTrayHidesAndWarns) {
    StartOptions o;
    o.plugged = false;
    start(o);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->trayToolTip(), QStringLiteral("Korvex"));
    dlg->trayDoubleClick();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->lastBalloon(), QStringLiteral("No Gaming Keyboard Detected!"));
}

TEST_F(MainWindowTest, NoKeyboardWithoutTrayStaysReachable) {
    StartOptions o;
    o.plugged = false;
    o.tray = false;
    start(o);
    EXPECT_TRUE(dlg->isVisible());
    clickRegion(hit::Minimise);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->isMinimized());
    dlg->showNormal();
    clickRegion(hit::Close);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(MainWindowTest, ATrayThatComesLaterBringsTheIconAndOneThatGoesBringsTheWindowBack) {
    StartOptions o;
    o.tray = false;
    o.background = true;
    o.desktop = "ubuntu:GNOME";
    start(o);
    // Started for the tray with none there: minimised, and the status line says how to get one.
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->isMinimized());
    EXPECT_EQ(dlg->trayMenu(), nullptr);
    EXPECT_TRUE(dlg->trayHint().contains("AppIndicator")) << dlg->trayHint().toStdString();
    const QImage withHint = dlg->renderFrame(1.0);

    dlg->trayPresenceChanged(true);
    ASSERT_NE(dlg->trayMenu(), nullptr);
    EXPECT_EQ(dlg->trayToolTip(), QStringLiteral("Korvex"));
    EXPECT_TRUE(dlg->trayHint().isEmpty());
    EXPECT_NE(dlg->renderFrame(1.0), withHint);  // the hint is gone from the picture
    EXPECT_TRUE(dlg->isMinimized());             // where the user left it
    dlg->showNormal();
    clickRegion(hit::Minimise);  // now into the tray
    EXPECT_FALSE(dlg->isVisible());

    // The panel went away: a window hidden in it could not be reached again.
    dlg->trayPresenceChanged(false);
    EXPECT_EQ(dlg->trayMenu(), nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->isMinimized());
    EXPECT_FALSE(dlg->trayHint().isEmpty());
    dlg->showNormal();
    clickRegion(hit::Minimise);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(MainWindowTest, ChangedKeysAreDrawnFromTheHighlightedPicture) {
    start();
    const QImage plain = LoadPicture(dlg->pngFolder() + "kb_BK.png");
    const QImage lit = LoadPicture(dlg->pngFolder() + "kb_hl.png");
    ASSERT_FALSE(plain.isNull());
    ASSERT_NE(plain, lit);
    auto keyMatches = [&](const QImage& frame, const QImage& source, int k) {
        const Rect r = KeyLayout[static_cast<std::size_t>(k)].rect;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (frame.pixel(x + kKeyboardOrigin.x, y + kKeyboardOrigin.y) != source.pixel(x, y))
                    return false;
        return true;
    };
    QTest::mouseMove(dlg.get(), kBackgroundPoint);  // the mouse on no key
    const SettingsImage original = working();
    edit([](SettingsImage& i, KeyAssignmentTable&) {
        i.setKeyEnabled(KeyLayout[42].position, false);
        i.setKeyEnabled(KeyLayout[96].position, false);  // Win: never shown as changed
    });
    ASSERT_EQ(session->state().keyChanged[42], 1);
    QImage frame = dlg->renderFrame();
    EXPECT_TRUE(keyMatches(frame, lit, 42));
    EXPECT_TRUE(keyMatches(frame, plain, 96));
    EXPECT_TRUE(keyMatches(frame, plain, 43));
    edit([&](SettingsImage& i, KeyAssignmentTable&) { i = original; });
    frame = dlg->renderFrame();
    EXPECT_TRUE(keyMatches(frame, plain, 42));

    // Hovering lights the key under the mouse, but never Win or Fn in key mode.
    QTest::mouseMove(dlg.get(), keyCentre(50));
    EXPECT_TRUE(keyMatches(dlg->renderFrame(), lit, 50));
    QTest::mouseMove(dlg.get(), keyCentre(96));
    EXPECT_TRUE(keyMatches(dlg->renderFrame(), plain, 96));
}

TEST_F(MainWindowTest, DiyViewFillsColouredKeys) {
    start();
    clickRegion(hit::EffectBox);
    clickEffectRow(11);  // DIY1
    ASSERT_EQ(working().effectCode(), 51);
    ASSERT_TRUE(dlg->model().diyEditMode());
    const Rgb red{200, 20, 20};
    edit([&](SettingsImage& i, KeyAssignmentTable&) {
        for (int k = 0; k < int(kKeyCount); ++k)
            i.setDiyColour(0, KeyLayout[static_cast<std::size_t>(k)].position, red);
        i.setDiyColour(0, KeyLayout[42].position, Rgb{});  // black: not filled
    });
    ASSERT_TRUE(dlg->model().diyEditMode());

    // Colouring a key by clicking it.
    prompter.colours = {QColor(10, 220, 30)};
    const QPoint q = keyCentre(43);
    click(q.x(), q.y());
    EXPECT_EQ(working().diyColour(0, KeyLayout[43].position), (Rgb{10, 220, 30}));
    EXPECT_EQ(working().diyTable(0)[4 * KeyLayout[43].position], 0);

    QTest::mouseMove(dlg.get(), kBackgroundPoint);
    const QImage frame = dlg->renderFrame();
    const QImage plain = LoadPicture(dlg->pngFolder() + "kb_BK.png");
    auto at = [&](int k, int dx, int dy) {
        const Rect r = keyWindowRect(static_cast<std::size_t>(k));
        return frame.pixel(r.left + dx, r.top + dy);
    };
    auto plainAt = [&](int k, int dx, int dy) {
        const Rect r = KeyLayout[static_cast<std::size_t>(k)].rect;
        return plain.pixel(r.left + dx, r.top + dy);
    };
    EXPECT_EQ(at(0, 1, 1), qRgb(200, 20, 20));
    EXPECT_EQ(at(43, 1, 1), qRgb(10, 220, 30));
    EXPECT_EQ(at(42, 1, 1), plainAt(42, 1, 1));
    for (int k : {17, 18, 19}) EXPECT_EQ(at(k, 1, 1), plainAt(k, 1, 1)) << k;
    // Key 16 is filled and carries no label: every pixel is the fill.
    const Rect r16 = keyWindowRect(16);
    bool uniform = true;
    for (int y = r16.top; y <= r16.bottom; ++y)
        for (int x = r16.left; x <= r16.right; ++x)
            uniform = uniform && frame.pixel(x, y) == qRgb(200, 20, 20);
    EXPECT_TRUE(uniform);
    // Esc carries its label in the inverse colour.
    const Rect r0 = keyWindowRect(0);
    bool labelled = false;
    for (int y = r0.top; y <= r0.bottom; ++y)
        for (int x = r0.left; x <= r0.right; ++x)
            labelled = labelled || frame.pixel(x, y) != qRgb(200, 20, 20);
    EXPECT_TRUE(labelled);

    // "Keymap" switches back to key editing: a click now opens the editor hand-over.
    int edited = -1;
    dlg->keyEditor = [&](int k) { edited = k; };
    clickRegion(hit::KeymapToggle);
    EXPECT_FALSE(dlg->model().diyEditMode());
    click(q.x(), q.y());
    EXPECT_EQ(edited, 43);
}

TEST_F(MainWindowTest, SliderClicksStoreIntoTheImage) {
    start();
    clickRegion(hit::EffectBox);
    clickEffectRow(1);  // Breathing: has a speed
    CBitSlider* speed = dlg->speedSlider();
    ASSERT_TRUE(speed->isVisible());
    const int left = speed->channelRect().left();
    struct Case {
        int dx, pos;
    };
    for (const Case c : {Case{88, 4}, Case{100, 5}, Case{110, 5}, Case{200, 9}}) {
        SCOPED_TRACE(c.dx);
        QTest::mouseClick(speed, Qt::LeftButton, {}, QPoint(left + c.dx, 8));
        EXPECT_EQ(speed->value(), c.pos);
        dlg->renderFrame();  // painting the panel stores the positions
        EXPECT_EQ(working().effectSpeed(), c.pos);
    }
    QTest::mouseClick(dlg->brightnessSlider(), Qt::LeftButton, {}, QPoint(left + 100, 8));
    dlg->renderFrame();
    EXPECT_EQ(working().effectBrightness(), 25);
    QTest::mouseClick(dlg->reportRateSlider(), Qt::LeftButton, {}, QPoint(left, 8));
    dlg->renderFrame();
    EXPECT_EQ(working().reportRate(), 0);
}

TEST_F(MainWindowTest, DraggingTheBackgroundMovesTheWindow) {
    start();
    dlg->move(100, 100);
    const QPoint before = dlg->pos();
    QTest::mousePress(dlg.get(), Qt::LeftButton, {}, kBackgroundPoint);
    QMouseEvent move(QEvent::MouseMove, QPointF(640, 540), dlg->mapToGlobal(QPointF(640, 540)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.get(), &move);
    QMouseEvent move2(QEvent::MouseMove, QPointF(650, 560), dlg->mapToGlobal(QPointF(650, 560)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.get(), &move2);
    QTest::mouseRelease(dlg.get(), Qt::LeftButton, {}, QPoint(650, 560));
    EXPECT_NE(dlg->pos(), before);

    // From a button: no drag.
    const QPoint at = dlg->pos();
    QTest::mousePress(dlg.get(), Qt::LeftButton, {}, centre(hit::MacroManager));
    QMouseEvent move3(QEvent::MouseMove, QPointF(600, 520), dlg->mapToGlobal(QPointF(600, 520)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.get(), &move3);
    EXPECT_EQ(dlg->pos(), at);
}

TEST_F(MainWindowTest, EnterAndEscapeDoNotCloseTheWindow) {
    start();
    QSignalSpy finished(dlg.get(), &CZerkalDlg::finished);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F1})
        QTest::keyClick(dlg.get(), k);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(MainWindowTest, UnsavableKeymapIsReportedOncePerRun) {
    StartOptions o;
    o.dataOverride = root() / "no" / "such" / "folder";
    start(o);
    auto reports = [&] {
        int n = 0;
        for (const QString& s : prompter.informed) n += s.contains("keymap.bin") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(reports(), 1);
    clickRegion(hit::GameModeOff);
    clickRegion(hit::Apply);  // succeeds on the keyboard, the file still cannot be written
    clickRegion(hit::Close);  // the edits are thrown away and the file is written again, in vain
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(working(), synced());
}

TEST_F(MainWindowTest, UnplugAndPlugAgainThroughTheWatcher) {
    FakeWatcher* watcher = nullptr;
    StartOptions o;
    o.makeWatcher = [&](std::string*) {
        auto w = std::make_unique<FakeWatcher>();
        watcher = w.get();
        return std::unique_ptr<DeviceWatcher>(std::move(w));
    };
    start(o);
    ASSERT_NE(watcher, nullptr);
    ASSERT_TRUE(session->linkStatus().connected());

    vk->unplug();
    watcher->report(DeviceChange::Removal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->linkStatus().commandOpen; }, 3000));
    dlg->trayDoubleClick();
    EXPECT_EQ(dlg->lastBalloon(), QStringLiteral("No Gaming Keyboard Detected!"));

    QSignalSpy reads(dlg.get(), &CZerkalDlg::readDone);
    vk->plug();
    watcher->report(DeviceChange::Arrival);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads.count() > 0; }, 3000));
    EXPECT_EQ(reads.front().front().toInt(), 0);
    EXPECT_TRUE(session->linkStatus().connected());
}

TEST_F(MainWindowTest, FailedNotificationRegistrationIsReportedAndTheWindowWorks) {
    StartOptions o;
    o.makeWatcher = [](std::string* error) {
        *error = "no netlink socket";
        return std::unique_ptr<DeviceWatcher>();
    };
    start(o);
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_EQ(prompter.informed.front(),
              QStringLiteral("Korvex: Cannot register for Wdm2 class device notification"));
    clickRegion(hit::GameModeOff);
    EXPECT_EQ(working().gameMode(), 0);
}

TEST_F(MainWindowTest, MacroManagerButtonOpensTheManager) {
    start();
    const SettingsImage before = working();
    int opened = 0;
    dlg->macroManager = [&] {
        ++opened;
        return true;
    };
    clickRegion(hit::MacroManager);
    EXPECT_EQ(opened, 1);
    // The manager hands its macros over through the session itself (see
    // MacroWindowTest); the button adds nothing of its own.
    EXPECT_EQ(working(), before);
}

TEST_F(MainWindowTest, DeletedButtonPictureDisappearsButStillReacts) {
    StartOptions o;
    o.copyPictures = true;
    start(o);
    const QImage main = LoadPicture(dlg->pngFolder() + "main.png");
    const QImage button = LoadPicture(dlg->pngFolder() + "button-save-normal.png");
    ASSERT_FALSE(button.isNull());
    // A pixel of the Apply button away from its caption.
    const QPoint at(924 + 50, 605 + 26);
    EXPECT_EQ(dlg->renderFrame().pixel(at), button.pixel(at - QPoint(924, 605)));
    ASSERT_TRUE(QFile::remove(dlg->pngFolder() + "button-save-normal.png"));
    EXPECT_EQ(dlg->renderFrame().pixel(at), main.pixel(at));
    clickRegion(hit::GameModeOff);
    const int acks = vk->acknowledgements();
    clickRegion(hit::Apply);
    EXPECT_GT(vk->acknowledgements(), acks);
    EXPECT_EQ(working(), synced());
}

TEST_F(MainWindowTest, ProfileHandOverRereadsWithoutTheVersionQuestion) {
    StartOptions o;
    o.verBin = "Ver: 9.9";
    start(o);
    ASSERT_EQ(prompter.asked.size(), 1);  // the start-up read asked once (declined)
    QRect placement;
    dlg->profileManager = [&](QRect r) {
        placement = r;
        session->setBrightness(7);  // a profile loaded into the working image
    };
    QSignalSpy reads(dlg.get(), &CZerkalDlg::readDone);
    clickRegion(hit::Profile);
    ASSERT_EQ(reads.count(), 1);  // handled before the click returns: no paint in between
    EXPECT_EQ(reads.front().front().toInt(), 1);
    EXPECT_EQ(placement.size(), dlg->frameGeometry().size());
    EXPECT_EQ(dlg->brightnessSlider()->value(), 7);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(MainWindowTest, MissingUpdaterIsReported) {
    start();
    clickRegion(hit::Help);
    clickRegion(hit::HelpUpdateFirmware);
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_TRUE(prompter.informed.front().contains("Korvex_Update.exe"));
}

TEST_F(MainWindowTest, WithoutAKeyboardTheFileValuesSurviveTheFirstPaint) {
    SettingsImage fileImg;
    fileImg.effectCode() = 2;
    fileImg.effectSpeed() = 7;
    fileImg.effectBrightness() = 42;
    fileImg.reportRate() = 3;
    fileImg.colourMode() = 1;  // already normal: painting changes nothing else
    fs::create_directories(root() / "data");
    ASSERT_TRUE(writeStateFile(root() / "data" / "keymap.bin", fileImg, KeyAssignmentTable{}).ok);
    StartOptions o;
    o.plugged = false;
    o.tray = false;
    start(o);
    dlg->renderFrame();
    EXPECT_EQ(working().effectSpeed(), 7);
    EXPECT_EQ(working().effectBrightness(), 42);
    EXPECT_EQ(working().reportRate(), 3);
    EXPECT_EQ(working(), synced());
}

TEST_F(MainWindowTest, AReadThatBringsANonDiyEffectEndsDiyColouring) {
    start();
    clickRegion(hit::EffectBox);
    clickEffectRow(11);  // DIY1
    ASSERT_TRUE(dlg->model().diyEditMode());
    session->setDiyEditMode(true);
    edit([](SettingsImage& i, KeyAssignmentTable&) { i.effectCode() = 3; });  // a profile brought Wave
    EXPECT_FALSE(dlg->model().diyEditMode());
    int edited = -1;
    dlg->keyEditor = [&](int k) { edited = k; };
    const QPoint q = keyCentre(45);
    click(q.x(), q.y());
    EXPECT_EQ(edited, 45);
}

TEST_F(MainWindowTest, StartWithTheSessionInTheTrayMenuWritesAndRemovesTheAutostartEntry) {
    const fs::path config = root() / "config";
    struct ConfigHome {  // points XDG_CONFIG_HOME at the test's folder, for this test only
        QByteArray old = qgetenv("XDG_CONFIG_HOME");
        explicit ConfigHome(const fs::path& p) {
            qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(p.string()));
        }
        ~ConfigHome() {
            old.isNull() ? (void)qunsetenv("XDG_CONFIG_HOME") : (void)qputenv("XDG_CONFIG_HOME", old);
        }
    } configHome(config);
    const fs::path entry = config / "autostart" / "korvex.desktop";
    start();

    QAction* item = nullptr;
    QMenu* menu = nullptr;
    for (QMenu* m : dlg->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text() == QStringLiteral("Start with the session")) item = a, menu = m;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());

    item->trigger();  // tick
    EXPECT_TRUE(fs::is_regular_file(entry));
    EXPECT_TRUE(item->isChecked());

    // Someone removes the entry behind the program's back: the menu shows it on opening.
    fs::remove(entry);
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    ASSERT_TRUE(fs::is_regular_file(entry));
    item->trigger();  // untick
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(item->isChecked());

    // An entry that cannot be written is reported, and the item stays unticked.
    fs::create_directories(entry / "blocker");
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    ASSERT_FALSE(prompter.informed.isEmpty());
    EXPECT_TRUE(prompter.informed.last().contains(QStringLiteral("korvex.desktop")))
        << prompter.informed.last().toStdString();
}

// Every message Qt's logging passes on, by category, while it is alive.
class LogCapture {
public:
    LogCapture() {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines(const char* category, QtMsgType type) const {
        QStringList out;
        for (const auto& [c, t, m] : m_lines)
            if (c == category && t == type) out << m;
        return out;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        s_current->m_lines.push_back({QString::fromUtf8(context.category), type, message});
    }
    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous;
    std::vector<std::tuple<QString, QtMsgType, QString>> m_lines;
};

TEST_F(MainWindowTest, DeviceEventsAreLoggedOnlyWhenTheRulesAskForThem) {
    FakeWatcher* watcher = nullptr;
    StartOptions o;
    o.makeWatcher = [&](std::string*) {
        auto w = std::make_unique<FakeWatcher>();
        watcher = w.get();
        return std::unique_ptr<DeviceWatcher>(std::move(w));
    };
    {
        LogCapture quiet;  // no rules: normal use prints nothing
        start(o);
        EXPECT_TRUE(quiet.lines("korvex.device", QtDebugMsg).isEmpty());
        EXPECT_TRUE(quiet.lines("korvex.ui", QtWarningMsg).isEmpty());
    }
    ASSERT_NE(watcher, nullptr);

    LogCapture log;
    QLoggingCategory::setFilterRules(QStringLiteral("korvex.*.debug=true"));
    vk->unplug();
    watcher->report(DeviceChange::Removal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->linkStatus().commandOpen; }, 3000));
    QSignalSpy reads(dlg.get(), &CZerkalDlg::readDone);
    vk->plug();
    watcher->report(DeviceChange::Arrival);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads.count() > 0; }, 3000));

    const QStringList device = log.lines("korvex.device", QtDebugMsg);
    EXPECT_TRUE(device.contains(QStringLiteral("USB device removed"))) << device.join('|').toStdString();
    EXPECT_TRUE(device.contains(QStringLiteral("USB device arrived"))) << device.join('|').toStdString();
    EXPECT_TRUE(std::any_of(device.begin(), device.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("keyboard read firmware"));
    })) << device.join('|').toStdString();
}

namespace korvex {
namespace {

// Painting is a pure function of the state: in every panel and DIY state, with
// the lists and the help menu open or not, a paint leaves the working and synced
// images, both tables, the marks and every file byte for byte as they were.
TEST_F(MainWindowTest, PaintingChangesNoStateAndNoFile) {
    SettingsImage odd = VirtualKeyboard::factoryMemory();
    odd.colourMode() = 0;  // out of range, as a foreign file may bring it
    odd.effectBrightness() = 200;
    StartOptions o;
    o.memory = odd;
    start(o);
    auto fileBytes = [&] {
        std::vector<std::vector<unsigned char>> all;
        for (const char* f : {"keymap.bin", "MacroDefine.bin"}) {
            std::ifstream in(data() / f, std::ios::binary);
            all.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    };
    auto snapshot = [&] {
        const WorkingState& st = session->state();
        return std::make_tuple(st.workingImage, st.syncedImage, st.workingTable == st.syncedTable,
                               st.keyChanged, st.known, session->diyEditMode(), fileBytes());
    };
    auto paintAndCompare = [&](const std::string& what) {
        const auto before = snapshot();
        dlg->renderFrame();
        dlg->repaint();
        EXPECT_TRUE(snapshot() == before) << what;
    };
    for (const Effect& e : kEffects) {
        session->setEffect(e.code);
        for (bool diy : {false, true}) {
            session->setDiyEditMode(diy && isDiyEffect(e.code));
            const std::string what = std::string(e.name) + (diy ? " colouring" : "");
            paintAndCompare(what);
            clickRegion(hit::EffectBox);  // the effect list opens
            paintAndCompare(what + ", effect list open");
            clickBackground();              // closes it
            clickRegion(hit::ResponseBox);  // the response-time list
            paintAndCompare(what + ", response list open");
            clickBackground();
        }
    }
    clickRegion(hit::Help);  // the help menu
    paintAndCompare("help menu open");
    clickBackground();
}

// Unplugged part-way through the start-up read: the window says so, Apply says
// "not connected", and the close button leaves keymap.bin holding for every
// byte either what the file held or what the keyboard sent, never a made-up one.
TEST_F(MainWindowTest, AReadCutShortInventsNoByteAndSaysTheKeyboardIsGone) {
    SettingsImage onKeyboard = VirtualKeyboard::factoryMemory();
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) onKeyboard.macroSlot(n)[1] = Byte(n + 1);
    SettingsImage inFile = VirtualKeyboard::factoryMemory();
    inFile.effectCode() = 6;
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) inFile.macroSlot(n)[1] = Byte(100 + n);
    fs::create_directories(root() / "data");
    ASSERT_TRUE(writeStateFile(root() / "data" / "keymap.bin", inFile, KeyAssignmentTable{}).ok);
    StartOptions o;
    o.memory = onKeyboard;
    o.faults.unplugAfter = 60;  // inside the macro slots
    o.tray = false;
    start(o);
    EXPECT_FALSE(session->linkStatus().commandOpen);
    EXPECT_EQ(session->linkStatus().lastRead, DeviceConnection::ReadOutcome::KeyboardLost);
    clickRegion(hit::Apply);
    ASSERT_FALSE(prompter.informed.empty());
    EXPECT_TRUE(prompter.informed.back().contains("not connected")) << prompter.informed.back().toStdString();

    prompter.pendingAnswers = {Prompter::PendingChoice::Discard};  // what was never read counts as pending
    clickRegion(hit::CloseButton);  // the close button: keymap.bin keeps what the keyboard is known to hold
    const SettingsImage saved = fileImage();
    for (std::size_t i = 0; i < kImageSize; ++i)
        ASSERT_TRUE(saved[i] == inFile[i] || saved[i] == onKeyboard[i]) << "byte " << i << " was invented";
    EXPECT_EQ(saved.effectCode(), onKeyboard.effectCode());      // read before the cut
    EXPECT_EQ(saved.macroSlot(31)[1], inFile.macroSlot(31)[1]);  // never read: the file's own
}

// One data report lost while the keyboard stays: the status line offers to
// read again, and a click there brings the missing part in.
TEST_F(MainWindowTest, AnIncompleteReadIsOfferedAgainFromTheStatusLine) {
    StartOptions o;
    o.faults.loseDataReport = 2;
    start(o);
    ASSERT_EQ(session->linkStatus().lastRead, DeviceConnection::ReadOutcome::Incomplete);
    EXPECT_TRUE(session->linkStatus().commandOpen);
    EXPECT_FALSE(session->state().known.all());
    click(300, 425);  // the offer under the status line
    EXPECT_EQ(session->linkStatus().lastRead, DeviceConnection::ReadOutcome::Complete);
    EXPECT_TRUE(session->state().known.all());
    EXPECT_EQ(working(), synced());
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// A keymap.bin that cannot be read is reported once the window is on screen,
// in words that name the file and say what the program did instead.
TEST_F(MainWindowTest, StartUpNoticesComeOverThePaintedWindowAndNameTheFile) {
    fs::create_directories(root() / "data" / "keymap.bin");  // a folder in its place
    start();
    QTRY_VERIFY(!prompter.informed.isEmpty());
    const QString notice = prompter.informed.front();
    EXPECT_TRUE(notice.contains(QString::fromStdString((data() / "keymap.bin").string())))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("leaves the file as it is"))) << notice.toStdString();
    // Only that: the program does not go on to try (and fail) to save over it.
    EXPECT_EQ(prompter.informed.size(), 1) << prompter.informed.join(QStringLiteral(" | ")).toStdString();
    for (bool visible : prompter.informedOverVisibleWindow) EXPECT_TRUE(visible);
    EXPECT_TRUE(fs::is_directory(data() / "keymap.bin"));  // left alone
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// With the window open, korvexctl's apply runs on the window's own state: the
// window shows it, and its close button then keeps it instead of undoing it.
TEST_F(MainWindowTest, KorvexctlHandsItsCommandToTheWindowAndTheCloseButtonKeepsIt) {
    start();
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    std::string error;
    const fs::path folder = controlFolder(error);
    ASSERT_FALSE(folder.empty()) << error;
    const fs::path state = data() / "virtual-keyboard.bin";
    ControlServer server(*session, *backend, clock);
    ASSERT_TRUE(server.listen(controlSocketPath(folder, data(), controlLinkKey(true, state)), error))
        << error;

    auto a = std::make_unique<WorkingState>();
    ASSERT_TRUE(readStateFile(data() / "keymap.bin", &a->workingImage, a->workingTable).ok);
    a->workingImage.effectCode() = 6;
    a->workingImage.effectBrightness() = 11;
    const fs::path aFile = root() / "A.bin";
    ASSERT_TRUE(writeStateFile(aFile, a->workingImage, a->workingTable).ok);

    std::atomic<int> status{-1};
    std::string out, err;
    std::thread client([&] {
        std::ostringstream o, e;
        CliEnvironment env;
        const int s = runKorvexctl(
            {"--simulate=" + state.string(), "--data-dir", data().string(), "apply", aFile.string()}, o, e,
            env);
        out = o.str();
        err = e.str();
        status = s;
    });
    QTRY_VERIFY_WITH_TIMEOUT(status.load() != -1, 20000);
    client.join();
    EXPECT_EQ(status.load(), kExitOk) << err;
    EXPECT_NE(out.find("Applied"), std::string::npos) << out;
    EXPECT_EQ(working().effectCode(), 6);  // the window's own state took it
    EXPECT_EQ(vk->memory().effectCode(), 6);

    clickRegion(hit::CloseButton);  // the close button: keymap.bin from what the keyboard holds
    EXPECT_EQ(vk->memory().effectBrightness(), 11);
    EXPECT_EQ(fileImage().effectCode(), 6);
    EXPECT_EQ(fileImage().effectBrightness(), 11);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Apply of everything runs on its own thread: the window keeps painting its
// progress, a second Apply and edits are refused, and the outcome is what a
// blocking Apply gave.
TEST_F(MainWindowTest, ApplyRunsBesideTheWindowThatKeepsPaintingAndRefusesASecondApply) {
    StartOptions o;
    o.faults.ackDelay = std::chrono::milliseconds(20);
    start(o);
    dlg->show();
    edit([](SettingsImage& img, KeyAssignmentTable&) {
        for (std::size_t i = 0; i < img.bytes().size(); ++i) img[i] = Byte(img[i] ^ 0x21);
        img.effectCode() = 2, img.effectSpeed() = 4, img.effectBrightness() = 21, img.colourMode() = 3;
        img.effectDirection() = 1, img.gameMode() = 0, img.responseTime() = 7, img.reportRate() = 1;
        img.winLock() = 0;
    });
    const SettingsImage wanted = working();
    PaintCounter counter(dlg.get());

    clickRegionNow(hit::Apply);
    ASSERT_TRUE(dlg->actionRunning());
    QTRY_VERIFY_WITH_TIMEOUT(dlg->actionProgress().step >= 3, 10000);
    const SequenceProgress seen = dlg->actionProgress();
    EXPECT_GT(seen.steps, seen.step);
    clickRegionNow(hit::Apply);      // again
    clickRegionNow(hit::WinLockOn);  // an edit
    EXPECT_EQ(dlg->refusedWhileBusy(), 2);
    EXPECT_EQ(working(), wanted);
    const QImage during = dlg->renderFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->actionRunning(), 20000);

    EXPECT_GE(counter.paints, 3) << "the window painted while the keyboard was written";
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
    EXPECT_TRUE(deviceRegionsEqual(vk->memory(), wanted));
    EXPECT_EQ(synced(), working());
    EXPECT_EQ(fileImage(), working());
    EXPECT_NE(during, dlg->renderFrame()) << "the progress shows while it runs, and goes";
    clickRegion(hit::WinLockOn);  // edits are taken again
    EXPECT_EQ(working().winLock(), 1);
}

// A korvexctl command handed to the window while its Apply runs waits for
// the Apply to end, then runs on the state the Apply left.
TEST_F(MainWindowTest, AHandedOverCommandWaitsForTheWindowsApply) {
    StartOptions o;
    o.faults.ackDelay = std::chrono::milliseconds(20);
    start(o);
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    std::string error;
    const fs::path folder = controlFolder(error);
    ASSERT_FALSE(folder.empty()) << error;
    const fs::path state = data() / "virtual-keyboard.bin";
    ControlServer server(*session, *backend, clock);
    ASSERT_TRUE(server.listen(controlSocketPath(folder, data(), controlLinkKey(true, state)), error))
        << error;

    edit([](SettingsImage& img, KeyAssignmentTable&) {
        for (std::size_t k = 0; k < kDiyTableCount; ++k) img.setDiyColour(k, 5, {1, 2, Byte(k)});
        img.effectBrightness() = 33;
    });
    clickRegionNow(hit::Apply);
    ASSERT_TRUE(dlg->actionRunning());
    std::atomic<int> status{-1};
    std::string err;
    std::thread client([&] {
        std::ostringstream out, e;
        CliEnvironment env;
        status = runKorvexctl(
            {"--simulate=" + state.string(), "--data-dir", data().string(), "set", "brightness=12"}, out, e,
            env);
        err = e.str();
    });
    QTRY_VERIFY_WITH_TIMEOUT(status.load() != -1, 20000);
    client.join();
    EXPECT_EQ(status.load(), kExitOk) << err;
    EXPECT_FALSE(dlg->actionRunning());
    EXPECT_EQ(vk->memory().effectBrightness(), 33) << "the Apply went out whole";
    EXPECT_EQ(synced().effectBrightness(), 33);
    EXPECT_EQ(working().effectBrightness(), 12) << "the command ran after it, on the window's state";
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

// A client of the control socket that sends what korvexctl never would. Its
// socket does not block, so the window (on this same thread) keeps running
// while the test waits for an answer.
class RawClient {
public:
    explicit RawClient(const fs::path& socket) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, socket.c_str(), socket.string().size());
        connected = m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { close(); }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    int fd() const { return m_fd; }
    bool send(const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += std::size_t(n);
            } else if (errno == EAGAIN) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            } else {
                return false;
            }
        }
        return true;
    }
    // The next answer line; nothing when the window closed the connection
    // first (then closedByPeer is set) or no answer came in time.
    std::optional<std::string> line(int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (auto lf = m_buffer.find('\n'); lf != std::string::npos) {
                std::string l = m_buffer.substr(0, lf);
                m_buffer.erase(0, lf + 1);
                return l;
            }
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n > 0) {
                m_buffer.append(buf, std::size_t(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                closedByPeer = true;
                return std::nullopt;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return std::nullopt;
    }
    json::Value answer(const std::string& request) {
        if (!send(request + "\n")) return {};
        const auto l = line();
        if (!l) return {};
        auto r = json::parse(*l);
        return r.value ? *r.value : json::Value();
    }

    bool connected = false;
    bool closedByPeer = false;

private:
    int m_fd = -1;
    std::string m_buffer;
};

class ControlSocketTest : public MainWindowTest {
protected:
    void listen(std::function<bool(int)> peerAllowed = {}) {
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        std::string error;
        const fs::path folder = controlFolder(error);
        ASSERT_FALSE(folder.empty()) << error;
        socket = controlSocketPath(folder, data(), controlLinkKey(true, data() / "virtual-keyboard.bin"));
        server = std::make_unique<ControlServer>(*session, *backend, clock, nullptr, std::move(peerAllowed));
        server->setIdleLimit(std::chrono::milliseconds(300));
        server->setAcceptRetry(std::chrono::milliseconds(20));
        ASSERT_TRUE(server->listen(socket, error)) << error;
    }
    void TearDown() override {
        server.reset();
        if (!socket.empty()) qputenv("XDG_RUNTIME_DIR", oldRuntime);
        MainWindowTest::TearDown();
    }
    bool socketThere() const {
        std::error_code ec;
        return fs::is_socket(socket, ec);
    }
    std::string keymapBytes() const {
        std::ifstream in(data() / "keymap.bin", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir runtime;
    QByteArray oldRuntime;
    fs::path socket;
    std::unique_ptr<ControlServer> server;
};

// Bad requests and bad clients, one after another: each gets its answer (or
// its connection closed), and afterwards the window still answers, its state
// and files are as they were, and the socket is where clients find it.
TEST_F(ControlSocketTest, ControlSocketSurvivesBadClients) {
    start();
    listen();
    const std::string keymapBefore = keymapBytes();
    const SettingsImage workingBefore = working();
    const SettingsImage memoryBefore = vk->memory();

    struct Row {
        std::string sent;
        std::string code;
    };
    const std::vector<Row> rows = {
        {R"({"v":1,"id":1,"op":"frobnicate"})", "unknown-op"},
        {R"({"v":2,"id":2,"op":"profile.list"})", "unsupported-version"},
        {R"({"id":3,"op":"profile.list"})", "unsupported-version"},
        {R"({"v":1,"op":"profile.list")", "bad-request"},
        {R"("just a string")", "bad-request"},
        {R"({"v":1,"id":4,"op":"read","file":"relative.bin"})", "bad-request"},
        {R"({"v":1,"id":5,"op":"set","settings":["brightness=999"]})", "refused"},
        {R"({"v":1,"id":6,"op":"profile.list","unknown":[1,2]})", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sent);
        RawClient c(socket);
        ASSERT_TRUE(c.connected);
        const json::Value r = c.answer(row.sent);
        ASSERT_TRUE(r.isObject());
        if (row.code.empty()) {
            EXPECT_EQ(r["ok"], json::Value(true)) << json::write(r);
        } else {
            EXPECT_EQ(r["ok"], json::Value(false));
            EXPECT_EQ(r["code"], json::Value(row.code)) << json::write(r);
        }
    }

    {  // Two requests on one connection are answered in order.
        RawClient c(socket);
        ASSERT_TRUE(c.send(
            "{\"v\":1,\"id\":\"a\",\"op\":\"profile.list\"}\n{\"v\":1,\"id\":\"b\",\"op\":\"nope\"}\n"));
        const auto first = c.line(), second = c.line();
        ASSERT_TRUE(first && second);
        EXPECT_EQ((*json::parse(*first).value)["id"], json::Value("a"));
        EXPECT_EQ((*json::parse(*second).value)["id"], json::Value("b"));
    }

    {  // One that closes its sending end after its request (as `nc -N` does)
       // still gets the answer, and then its connection is closed.
        RawClient c(socket);
        ASSERT_TRUE(c.send("{\"v\":1,\"id\":\"h\",\"op\":\"profile.list\"}\n"));
        ASSERT_EQ(::shutdown(c.fd(), SHUT_WR), 0);
        const auto l = c.line();
        ASSERT_TRUE(l);
        EXPECT_EQ((*json::parse(*l).value)["id"], json::Value("h"));
        EXPECT_FALSE(c.line(5000));
        EXPECT_TRUE(c.closedByPeer);
    }

    {  // A 10 MB line: refused after its first 64 KiB, and the connection closed.
        RawClient c(socket);
        std::atomic<bool> stop{false};
        std::thread sender([&] {
            const std::string chunk(65536, 'x');
            for (std::size_t total = 0; total < 10u * 1024 * 1024 && !stop;) {
                const ssize_t n = ::send(c.fd(), chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (n > 0)
                    total += std::size_t(n);
                else if (errno == EAGAIN)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                else
                    break;
            }
        });
        const auto l = c.line();
        stop = true;
        sender.join();
        ASSERT_TRUE(l);
        const json::Value r = *json::parse(*l).value;
        EXPECT_EQ(r["code"], json::Value("too-long")) << *l;
        EXPECT_FALSE(c.line(5000));
        EXPECT_TRUE(c.closedByPeer);
    }

    {  // A client that connects and never sends is dropped.
        RawClient c(socket);
        EXPECT_FALSE(c.line(5000));
        EXPECT_TRUE(c.closedByPeer);
    }

    {  // One that goes in the middle of a request changes nothing.
        RawClient c(socket);
        ASSERT_TRUE(c.send(R"({"v":1,"id":1,"op":"reset")"));
        QTest::qWait(50);
        c.close();
        QTest::qWait(100);
    }

    {  // More idle clients than the process may hold files: accepting pauses,
       // the socket stays, and a later client is answered once files are free.
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < 100; ++i) idle.push_back(std::make_unique<RawClient>(socket));
        EXPECT_TRUE(std::all_of(idle.begin(), idle.end(), [](auto& c) { return c->connected; }));
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
        const auto open = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
        const rlimit low{rlim_t(open + 4), old.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        QTRY_VERIFY_WITH_TIMEOUT(server->acceptPauses() > 0, 5000);
        QTest::qWait(100);
        EXPECT_TRUE(socketThere());
        idle.clear();
        RawClient late(socket);
        ASSERT_TRUE(late.connected);
        const json::Value r = late.answer(R"({"v":1,"id":99,"op":"profile.list"})");
        ::setrlimit(RLIMIT_NOFILE, &old);
        EXPECT_EQ(r["id"], json::Value(99)) << json::write(r);
        EXPECT_EQ(r["ok"], json::Value(true));
    }

    EXPECT_TRUE(socketThere());
    EXPECT_EQ(keymapBytes(), keymapBefore);
    EXPECT_EQ(working(), workingBefore);
    EXPECT_TRUE(deviceRegionsEqual(vk->memory(), memoryBefore));
    // Still taking clicks, and still answering.
    const int winLock = working().winLock();
    click(170, 427);
    EXPECT_NE(working().winLock(), winLock);
    RawClient c(socket);
    EXPECT_EQ(c.answer(R"({"v":1,"id":1,"op":"profile.list"})")["ok"], json::Value(true));
}

// A peer another user runs gets its connection closed, unanswered.
TEST_F(ControlSocketTest, AnotherUsersClientIsRefused) {
    start();
    int asked = 0;
    listen([&](int fd) {
        ++asked;
        EXPECT_TRUE(peerIsSameUser(fd)) << "the test runs as one user; the check is what is replaced";
        return false;
    });
    RawClient c(socket);
    ASSERT_TRUE(c.connected);
    c.send(R"({"v":1,"id":1,"op":"reset"})"
           "\n");
    EXPECT_FALSE(c.line(5000));
    EXPECT_TRUE(c.closedByPeer);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(server->connectionCount(), 0);
}

// A client that sends requests one after another and never reads the
// answers: past the limit nothing more of it is read or served, so its
// answers never pile up beyond the limit and one answer; another client is
// served meanwhile; once it reads, it gets every answer, in order.
TEST_F(ControlSocketTest, AClientThatNeverReadsIsNotServedPastTheLimit) {
    start();
    listen();
    server->setIdleLimit(std::chrono::seconds(30));
    constexpr qint64 kLimit = 8 * 1024;
    server->setAnswerBacklog(kLimit);
    RawClient greedy(socket);
    ASSERT_TRUE(greedy.connected);
    int small = 4096;
    ::setsockopt(greedy.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    ::setsockopt(greedy.fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    // Far more answers than the limit and both sockets' buffers hold.
    constexpr int kRequests = 20000;
    std::string burst;
    for (int i = 0; i < kRequests; ++i)
        burst += R"({"v":1,"id":)" + std::to_string(i) + R"(,"op":"profile.active"})" + "\n";
    std::size_t sent = 0;
    QElapsedTimer quiet;
    quiet.start();
    // Sent without blocking, as far as the window takes it (until it has taken nothing for a while).
    while (sent < burst.size() && quiet.elapsed() < 300) {
        const ssize_t n = ::send(greedy.fd(), burst.data() + sent, burst.size() - sent, MSG_NOSIGNAL);
        if (n > 0) sent += std::size_t(n), quiet.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_LT(sent, burst.size()) << "the window kept reading a client that reads nothing";
    const std::size_t longest =
        std::string(R"({"id":19999,"ok":true,"name":"","edited":false,"label":""})").size() + 1;
    EXPECT_LE(server->peakUnreadAnswers(), kLimit + qint64(longest));
    // Another client is answered meanwhile.
    RawClient other(socket);
    EXPECT_EQ(other.answer(R"({"v":1,"id":"x","op":"profile.active"})")["id"], json::Value("x"));
    // The reader wakes up: every answer comes, in order, and the rest is served.
    int next = 0;
    while (next < kRequests) {
        if (sent < burst.size()) {
            const ssize_t n = ::send(greedy.fd(), burst.data() + sent, burst.size() - sent, MSG_NOSIGNAL);
            if (n > 0) sent += std::size_t(n);
        }
        const auto l = greedy.line(5000);
        ASSERT_TRUE(l) << "answer " << next << " did not come";
        const auto r = json::parse(*l);
        ASSERT_TRUE(r.value) << *l;
        ASSERT_EQ((*r.value)["id"], json::Value(next)) << *l;
        ++next;
    }
    EXPECT_LE(server->peakUnreadAnswers(), kLimit + qint64(longest));
}

// An Apply a client asks for runs beside the window: the window's thread
// keeps running its events until the answer comes, and a second request
// waits for the Apply to end.
TEST_F(ControlSocketTest, AnApplyOverTheSocketRunsBesideTheWindow) {
    StartOptions o;
    o.faults.ackDelay = std::chrono::milliseconds(60);
    start(o);
    listen();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    RawClient apply(socket), second(socket);
    ASSERT_TRUE(apply.send(
        R"({"v":1,"id":1,"op":"set","settings":["brightness=12","effect=wave","game-mode=on","win-lock=on",)"
        R"("response-time=10","report-rate=250","colour1=#102030","colour4=#405060"],"apply":true})"
        "\n"));
    QTRY_VERIFY_WITH_TIMEOUT(session->busy(), 5000);
    const int ticksAtStart = ticks;
    ASSERT_TRUE(second.send(R"({"v":1,"id":2,"op":"set","settings":["brightness=30"]})"
                            "\n"));
    const auto first = apply.line();
    ASSERT_TRUE(first);
    EXPECT_GE(ticks - ticksAtStart, 3) << "the window ran its events while the keyboard was written";
    const json::Value r = *json::parse(*first).value;
    EXPECT_EQ(r["ok"], json::Value(true)) << *first;
    EXPECT_EQ(r["sent"], json::Value(true));
    EXPECT_EQ(vk->memory().effectBrightness(), 12);
    const auto next = second.line();
    ASSERT_TRUE(next);
    EXPECT_EQ((*json::parse(*next).value)["ok"], json::Value(true)) << *next;
    EXPECT_EQ(working().effectBrightness(), 30) << "the second request ran after the Apply, on its state";
    EXPECT_EQ(synced().effectBrightness(), 12);
}

// korvexctl run from another folder with a relative --data-dir finds the
// window of that data folder, and its files go where it names them: a path
// it gives relative to its own folder, the data folder's files in the data
// folder. The window's own folder plays no part.
TEST_F(ControlSocketTest, ARelativeDataFolderChangesNothingOfWhereFilesGo) {
    start();
    listen();
    const fs::path elsewhere = root() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path own = fs::current_path();
    fs::current_path(elsewhere);
    const std::string relativeData = fs::relative(data(), elsewhere).string();
    ASSERT_EQ(relativeData.rfind("..", 0), 0u) << relativeData;
    std::atomic<int> status{-1};
    std::string out, err;
    std::thread client([&] {
        std::ostringstream o, e;
        CliEnvironment env;
        int s = runKorvexctl(
            {"--simulate", "--data-dir", relativeData, "profile", "save", "Night", "--export", "night.bin"},
            o, e, env);
        if (s == kExitOk)
            s = runKorvexctl({"--simulate", "--data-dir", relativeData, "macro", "new", "Rel"}, o, e, env);
        out = o.str();
        err = e.str();
        status = s;
    });
    QTRY_VERIFY_WITH_TIMEOUT(status.load() != -1, 20000);
    client.join();
    fs::current_path(own);
    EXPECT_EQ(status.load(), kExitOk) << err;
    EXPECT_EQ(out, "Saved the working state as profile Night and to night.bin\nMade macro 'Rel' (slot 0)\n");
    EXPECT_TRUE(fs::is_regular_file(elsewhere / "night.bin"));
    EXPECT_TRUE(fs::is_regular_file(data() / "Configure" / "Night.bin"));
    EXPECT_FALSE(fs::exists(elsewhere / "Configure"));
    EXPECT_EQ(session->macros().record(0).name(), u"Rel") << "the window's own session took it";
    EXPECT_TRUE(fs::is_regular_file(data() / "MacroDefine.bin"));
    EXPECT_FALSE(fs::exists(elsewhere / "MacroDefine.bin"));
}

// Ending the window while an Apply runs waits for it: what is saved is what
// the keyboard holds.
TEST_F(MainWindowTest, TheCloseButtonDuringAnApplyWaitsForIt) {
    StartOptions o;
    o.faults.ackDelay = std::chrono::milliseconds(10);
    start(o);
    clickRegion(hit::WinLockOn);
    clickRegionNow(hit::Apply);
    ASSERT_TRUE(dlg->actionRunning());
    clickRegionNow(hit::CloseButton);
    EXPECT_FALSE(dlg->actionRunning());
    EXPECT_TRUE(dlg->ended());
    EXPECT_EQ(fileImage().winLock(), 1);
    EXPECT_EQ(vk->memory()[regions::WinLockBitsByte] & 1, 0);
}

}  // namespace
}  // namespace korvex
// ---------------------------------------------------------------- legibility, scale, keyboard, accessibility

TEST_F(MainWindowTest, DiyLabelsFitTheirKeysInTheFontTheyAreDrawnIn) {
    uitest::ensureQApplication();
    const QFontMetrics m(diyLabelFont());
    ASSERT_LE(m.height(), kDiyLabelHeight);
    // The picture's legends are fitted at their own size; both must choose the same form of the name.
    QFont legendFont(QStringLiteral("Arial"));
    legendFont.setPixelSize(kLegendPixelSize);
    const QFontMetricsF lm(legendFont);
    for (int k = 0; k < int(kKeyCount); ++k) {
        SCOPED_TRACE(k);
        const PhysicalKey& g = KeyLayout[static_cast<std::size_t>(k)];
        const KeyLegendLayout l = diyLabelLayout(k);
        if (!g.hasLabel()) {
            EXPECT_TRUE(l.text.empty());
            continue;
        }
        ASSERT_TRUE(l.fits) << g.label;
        EXPECT_TRUE(l.text == g.label || l.text == g.shortLabel);
        // Measured again here, line by line, against the key's rectangle.
        const auto lines = legendLines(l.text);
        const int rows = lines[1].empty() ? 1 : 2;
        for (int i = 0; i < rows; ++i) {
            const QString line = QString::fromUtf8(lines[i].data(), qsizetype(lines[i].size()));
            const int w = m.horizontalAdvance(line);
            const int x = l.box.left + (l.box.width() - w) / 2;
            EXPECT_GT(x, g.rect.left) << line.toStdString();
            EXPECT_LT(x + w - 1, g.rect.right) << line.toStdString();
        }
        EXPECT_GE(l.box.top, g.rect.top);
        EXPECT_LE(l.box.top + rows * m.height() - 1, g.rect.bottom);
        const KeyLegendLayout picture = layoutKeyLegend(
            k,
            [&](std::string_view t) {
                return int(std::ceil(lm.horizontalAdvance(QString::fromUtf8(t.data(), qsizetype(t.size())))));
            },
            kLegendPixelSize + 1);
        EXPECT_EQ(picture.text, l.text);
    }
    // The keys the first users found spilling now take their short form.
    for (int k : {62, 15, 36, 57, 35, 104, 105})
        EXPECT_EQ(diyLabelLayout(k).text, KeyLayout[k].shortLabel) << k;
}

TEST_F(MainWindowTest, DiyLabelInkStandsOutFromEveryKeyColour) {
    struct Case {
        Rgb key;
        Rgb ink;
    };
    const Case cases[] = {
        {{0, 255, 0}, {0, 0, 0}},       {{255, 0, 0}, {0, 0, 0}},
        {{0, 0, 255}, {255, 255, 255}}, {{255, 255, 255}, {0, 0, 0}},
        {{255, 255, 0}, {0, 0, 0}},     {{0, 255, 255}, {0, 0, 0}},
        {{255, 0, 255}, {0, 0, 0}},     {{128, 128, 128}, {0, 0, 0}},
        {{118, 118, 118}, {0, 0, 0}},   {{100, 100, 100}, {255, 255, 255}},
        {{1, 1, 1}, {255, 255, 255}},   {{200, 20, 20}, {255, 255, 255}},
        {{255, 128, 0}, {0, 0, 0}},     {{128, 0, 128}, {255, 255, 255}},
        {{240, 240, 240}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.key.red) << "," << int(c.key.green) << "," << int(c.key.blue));
        EXPECT_EQ(legibleInk(c.key), c.ink);
        EXPECT_GE(contrastRatio(legibleInk(c.key), c.key), 4.5);
    }
    // Every grey and every pure hue at every level: never below 4.5.
    for (int v = 0; v < 256; v += 5)
        for (const Rgb c : {Rgb{Byte(v), Byte(v), Byte(v)}, Rgb{Byte(v), 0, 0}, Rgb{0, Byte(v), 0},
                            Rgb{0, 0, Byte(v)}, Rgb{255, Byte(v), 255}})
            EXPECT_GE(contrastRatio(legibleInk(c), c), 4.5) << v;
    EXPECT_NEAR(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
}

TEST_F(MainWindowTest, DiyLabelsStayInsideTheirKeysOnScreen) {
    start();
    clickRegion(hit::EffectBox);
    clickEffectRow(11);  // DIY1
    ASSERT_TRUE(dlg->model().diyEditMode());
    QTest::mouseMove(dlg.get(), kBackgroundPoint);
    auto paintAll = [&](Rgb c) {
        edit([&](SettingsImage& i, KeyAssignmentTable&) {
            for (int k = 0; k < int(kKeyCount); ++k)
                i.setDiyColour(0, KeyLayout[static_cast<std::size_t>(k)].position, c);
        });
        return dlg->renderFrame();
    };
    const QImage none = paintAll(Rgb{});
    for (const Rgb c : {Rgb{0, 255, 0}, Rgb{240, 240, 240}, Rgb{20, 20, 120}}) {
        const QImage lit = paintAll(c);
        // Anti-aliased strokes: a pixel counts as ink when it lies far from the fill towards the ink.
        const bool white = legibleInk(c).red == 255;
        const int fillGrey = qGray(c.red, c.green, c.blue);
        int spilled = 0, inked = 0;
        for (int y = kKeyboardOrigin.y; y < kKeyboardOrigin.y + kKeyboardPictureHeight; ++y)
            for (int x = kKeyboardOrigin.x; x < kKeyboardOrigin.x + kKeyboardPictureWidth; ++x) {
                bool onKey = false;
                for (std::size_t k = 0; k < kKeyCount; ++k) onKey = onKey || keyWindowRect(k).contains(x, y);
                if (!onKey && lit.pixel(x, y) != none.pixel(x, y)) ++spilled;
                const int grey = qGray(lit.pixel(x, y));
                if (onKey && (white ? grey - fillGrey : fillGrey - grey) > 60) ++inked;
            }
        EXPECT_EQ(spilled, 0);
        EXPECT_GT(inked, 100);  // the labels are there, in the chosen ink
    }
}

TEST_F(MainWindowTest, AtScaleTwoTheFrameIsDrawnFromTheDoubleSizePictures) {
    StartOptions o;
    o.copyPictures = true;
    start(o);
    QTest::mouseMove(dlg.get(), kBackgroundPoint);
    const QImage frame = dlg->renderFrame(2.0);
    ASSERT_EQ(frame.size(), QSize(2 * kMainWidth, 2 * kMainHeight));
    EXPECT_EQ(frame.devicePixelRatio(), 2.0);
    // The logo's pixels are the double-size file's, one to one.
    const QImage sharp = LoadPicture(dlg->pngFolder() + "logo@2x.png");
    ASSERT_EQ(sharp.size(), QSize(2 * pic::Logo.width, 2 * pic::Logo.height));
    int same = 0, total = 0;
    for (int y = 0; y < sharp.height(); y += 3)
        for (int x = 0; x < sharp.width(); x += 3, ++total)
            same += frame.pixel(2 * place::Logo.at.x + x, 2 * place::Logo.at.y + y) == sharp.pixel(x, y);
    EXPECT_EQ(same, total);
    // Without the double-size file the normal one is drawn, scaled up.
    ASSERT_TRUE(QFile::remove(dlg->pngFolder() + "logo@2x.png"));
    const QImage normal = LoadPicture(dlg->pngFolder() + "logo.png");
    const QImage fallback = dlg->renderFrame(2.0);
    // Scaled up smoothly: close to the normal picture everywhere, not the removed file.
    double diff = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb a = fallback.pixel(2 * (place::Logo.at.x + x) + 1, 2 * (place::Logo.at.y + y) + 1);
            const QRgb b = normal.pixel(x, y);
            diff +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(diff / (3.0 * normal.width() * normal.height()), 12.0);
    EXPECT_NE(fallback.copy(2 * place::Logo.at.x, 2 * place::Logo.at.y, sharp.width(), sharp.height()),
              sharp);
    // At scale 1 nothing changes: the normal picture, pixel for pixel.
    EXPECT_EQ(dlg->renderFrame(1.0).size(), QSize(kMainWidth, kMainHeight));
}

namespace {

QStringList accessibleNames(QAccessibleInterface* iface, QAccessible::Role role) {
    QStringList out;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (!c) continue;
        if (c->role() == role) out << c->text(QAccessible::Name);
    }
    return out;
}

QAccessibleInterface* accessibleNamed(QAccessibleInterface* iface, const QString& name) {
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i); c && c->text(QAccessible::Name) == name) return c;
    return nullptr;
}

}  // namespace

TEST_F(MainWindowTest, AccessibilityToolsFindEveryRegionAndKeyByNameAndCanPressThem) {
    start();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Korvex");
    const std::map<RegionRole, QAccessible::Role> roles{
        {RegionRole::Button, QAccessible::Button},     {RegionRole::RadioButton, QAccessible::RadioButton},
        {RegionRole::ComboBox, QAccessible::ComboBox}, {RegionRole::Link, QAccessible::Link},
        {RegionRole::Heading, QAccessible::Heading},   {RegionRole::MenuButton, QAccessible::ButtonMenu},
    };
    // Every hit region that acts or says something, under its name and role.
    int listed = 0;
    for (const RegionRecord& r : kMainRegions) {
        if (r.region == hit::Unused15) continue;
        const QString name = QString::fromUtf8(r.name.data(), qsizetype(r.name.size()));
        ASSERT_FALSE(name.isEmpty()) << r.region;
        EXPECT_TRUE(accessibleNames(window, roles.at(r.role)).contains(name)) << r.name;
        ++listed;
    }
    EXPECT_EQ(listed, int(kMainRegions.size()) - 1);
    for (const char* row : {"Reset", "Update Firmware"})
        EXPECT_TRUE(accessibleNames(window, QAccessible::Button).contains(row)) << row;
    // Every key, and the sliders.
    const QStringList buttons = accessibleNames(window, QAccessible::Button);
    for (int k = 0; k < int(kKeyCount); ++k) EXPECT_TRUE(buttons.contains(keyAccessibleName(k))) << k;
    const QStringList sliders = accessibleNames(window, QAccessible::Slider);
    EXPECT_EQ(sliders, (QStringList{"Brightness", "Speed", "Report Rate"}));
    for (const QString& n : buttons + accessibleNames(window, QAccessible::RadioButton))
        EXPECT_FALSE(n.isEmpty());

    // State and values follow the working state; a press acts like a click.
    QAccessibleInterface* on = accessibleNamed(window, "Game Mode on");
    QAccessibleInterface* off = accessibleNamed(window, "Game Mode off");
    ASSERT_TRUE(on && off);
    const bool wasOn = working().gameMode() == 1;
    EXPECT_EQ(on->state().checked, wasOn);
    EXPECT_EQ(off->state().checked, !wasOn);
    QAccessibleActionInterface* act = (wasOn ? off : on)->actionInterface();
    ASSERT_NE(act, nullptr);
    act->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(working().gameMode() == 1, !wasOn);
    EXPECT_EQ(on->state().checked, !wasOn);
    QAccessibleInterface* effect = accessibleNamed(window, "Effect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->text(QAccessible::Value).toStdString(),
              effectName(working().effectCode()).value_or(""));
    QAccessibleInterface* response = accessibleNamed(window, "Response Time");
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->text(QAccessible::Value), QStringLiteral("%1 ms").arg(2 * working().responseTime()));
    // A key pressed by a screen reader opens the key editor for it.
    int edited = -1;
    dlg->keyEditor = [&](int k) { edited = k; };
    accessibleNamed(window, "Q")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(edited, 42);
}

TEST_F(MainWindowTest, AScreenReaderHearsTheBoxesAndKeysInTheWindowsLanguage) {
    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    struct English {
        ~English() { installLanguage(QString()); }  // as the tests start: English, with its plurals
    } back;
    start();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* effect =
        accessibleNamed(window, QCoreApplication::translate("MainWindow", "Effect"));
    QAccessibleInterface* response =
        accessibleNamed(window, QCoreApplication::translate("MainWindow", "Response Time"));
    ASSERT_TRUE(effect && response);
    const std::string english = std::string(effectName(working().effectCode()).value_or(""));
    ASSERT_FALSE(english.empty());
    const QString shown = effect->text(QAccessible::Value);
    EXPECT_EQ(shown, QCoreApplication::translate("Effects", english.c_str()));
    EXPECT_NE(shown.toStdString(), english);  // every effect has its German name
    EXPECT_EQ(response->text(QAccessible::Value),
              QCoreApplication::translate("MainWindowPainter", "%1 ms").arg(2 * working().responseTime()));
    constexpr int kA = 63;  // A
    AssignmentRequest toB;
    toB.keys[0] = 'B';
    toB.keyCount = 1;
    ASSERT_TRUE(session->applyEditorResult(kA, toB).applied());
    QAccessibleInterface* a = accessibleNamed(window, keyAccessibleName(kA));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("sendet B"));
}

TEST_F(MainWindowTest, TheTrayMenuChoosesTheLanguageAsTheWindowsMenuDoes) {
    start();
    ASSERT_NE(dlg->trayMenu(), nullptr);
    QMenu* languages = nullptr;
    for (QAction* a : dlg->trayMenu()->actions())
        if (a->menu() && a->text() == QCoreApplication::translate("WindowMenu", "Language"))
            languages = a->menu();
    ASSERT_NE(languages, nullptr);
    // The same entries as the window's menu: the desktop's, English, each shipped language.
    QMenu windowMenu;
    addLanguageMenu(&windowMenu, dlg.get(), prompter, session->files().settings);
    ASSERT_EQ(windowMenu.actions().size(), 1);
    QStringList trayItems, windowItems;
    for (QAction* a : languages->actions()) trayItems << a->text();
    for (QAction* a : windowMenu.actions().front()->menu()->actions()) windowItems << a->text();
    EXPECT_EQ(trayItems, windowItems);
    EXPECT_EQ(trayItems.size(), 3 + qsizetype(shippedLanguages().size()));  // with the separator
    auto checked = [](QMenu* m) {
        QStringList on;
        Q_EMIT m->aboutToShow();
        for (QAction* a : m->actions())
            if (a->isChecked()) on << a->text();
        return on;
    };
    EXPECT_EQ(checked(languages), QStringList{QCoreApplication::translate("WindowMenu", "As the desktop")});
    // A choice in the tray is kept in settings.json and said to come with the next start.
    QAction* deutsch = nullptr;
    for (QAction* a : languages->actions())
        if (a->text() == QStringLiteral("Deutsch")) deutsch = a;
    ASSERT_NE(deutsch, nullptr);
    deutsch->trigger();
    EXPECT_EQ(languageSetting(session->files().settings), "de");
    ASSERT_FALSE(prompter.informed.isEmpty());
    EXPECT_TRUE(prompter.informed.back().contains(
        QCoreApplication::translate("WindowMenu", "The language changes the next time Korvex starts.")));
    EXPECT_EQ(checked(languages), QStringList{QStringLiteral("Deutsch")});
    // One made in the window's menu since shows in the tray's the next time it opens.
    for (QAction* a : windowMenu.actions().front()->menu()->actions())
        if (a->text() == QStringLiteral("English")) a->trigger();
    EXPECT_EQ(languageSetting(session->files().settings), "en");
    EXPECT_EQ(checked(languages), QStringList{QStringLiteral("English")});
}

TEST_F(MainWindowTest, TabWalksThePanelAndTheButtonsInReadingOrderAndSpaceActs) {
    start();
    clickRegion(hit::EffectBox);
    clickEffectRow(1);  // Breathing: colours and speed, no direction
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    dlg->setFocus(Qt::OtherFocusReason);
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->accessibleName() : QString();
    };
    // Each section's header ▼ before the section.
    const QStringList order{"Help",
                            "Choose the effect",
                            "Effect",
                            "Colour 1",
                            "Colour 2",
                            "Colour 3",
                            "Colour 4",
                            "Colour 5",
                            "Colour 6",
                            "Colour 7",
                            "Multi-colour",
                            "Brightness",
                            "Speed",
                            "Macro Manager",
                            "Choose Game Mode and Win Lock",
                            "Game Mode on",
                            "Game Mode off",
                            "Win Lock on",
                            "Win Lock off",
                            "Choose the response time",
                            "Response Time",
                            "Choose the report rate",
                            "Report Rate",
                            "Esc",
                            "Profile",
                            "Close",
                            "Apply"};
    QStringList forward;
    for (int i = 0; i < order.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward.mid(0, order.size()), order) << forward.join(", ").toStdString();
    EXPECT_EQ(forward.last(), order.first());  // round again
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), "Apply");

    // The ring shows where the focus is.
    const QRect box(QPoint(place::EffectBox.rect().left, place::EffectBox.rect().top),
                    QPoint(place::EffectBox.rect().right, place::EffectBox.rect().bottom));
    const QImage ringless = dlg->renderFrame();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focused(), "Help");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focused(), "Effect");
    const QImage ringed = dlg->renderFrame();
    EXPECT_NE(ringed.pixel(box.left() - 3, box.center().y()),
              ringless.pixel(box.left() - 3, box.center().y()));

    // Space opens the effect list, Down moves, Enter chooses; Esc closes without choosing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dlg->model().effectListOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dlg->model().effectListOpen());
    EXPECT_EQ(working().effectCode(), kEffects[3].code);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->model().effectListOpen());
    EXPECT_EQ(working().effectCode(), kEffects[3].code);

    // Arrow keys move a focused slider, into the working state.
    dlg->brightnessSlider()->setFocus(Qt::TabFocusReason);
    const int before = working().effectBrightness();
    QTest::keyClick(dlg->brightnessSlider(), before < 50 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(working().effectBrightness(), before < 50 ? before + 1 : before - 1);

    // Space on a radio region acts as its click.
    QWidget* gameOn = dlg->access()->proxyFor(hit::GameModeOn);
    gameOn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gameOn, Qt::Key_Space);
    EXPECT_EQ(working().gameMode(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(working().gameMode(), 0);
    EXPECT_TRUE(dlg->isVisible());

    // The help menu: Space opens it, its two rows join the round after it, Space on Reset asks first.
    QWidget* help = dlg->access()->proxyFor(hit::Help);
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Space);
    ASSERT_TRUE(dlg->model().helpMenuOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "Reset");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "Update Firmware");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The effect, brightness and game mode above are not applied: the question names what the reset drops.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].toStdString(),
              "Factory Setting: Confirm to return Factory Setting?\n\n"
              "Not applied yet and lost by the reset: 3 settings (effect, brightness, game mode).");
    EXPECT_FALSE(dlg->model().helpMenuOpen());
}

// The ▼ of each header from the keyboard: Space on it opens its list or its
// menu, on the entry in effect; the arrows and Enter choose, Esc leaves all as it was.
TEST_F(MainWindowTest, TheHeadersArrowsOpenTheirListsAndMenusFromTheKeyboard) {
    start();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    QWidget* light = dlg->access()->proxyFor(hit::LightArrow);
    light->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(light)->role(), QAccessible::ButtonMenu);
    const int row = dlg->model().effectRow();
    key(Qt::Key_Space);
    ASSERT_TRUE(dlg->model().effectListOpen());
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(dlg->model().effectListOpen());
    EXPECT_EQ(dlg->model().effectRow(), row + 1);

    // A menu runs its own loop: what it shows is read, and keys sent to it, from inside.
    struct Seen {
        QString title, active;
        QStringList entries, ticked;
    };
    auto inMenu = [](std::vector<Qt::Key> keys, Seen& seen) {
        QTimer::singleShot(0, [keys, &seen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return ADD_FAILURE() << "no menu open";
            seen.title = menu->accessibleName();
            seen.active = menu->activeAction() ? menu->activeAction()->text() : QString();
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                seen.entries << a->text();
                if (a->isChecked()) seen.ticked << a->text();
            }
            for (Qt::Key k : keys) QTest::keyClick(menu, k);
        });
    };
    ASSERT_TRUE(session->setGameMode(false).ok);
    QWidget* game = dlg->access()->proxyFor(hit::GameModeArrow);
    game->setFocus(Qt::TabFocusReason);
    Seen seen;
    inMenu({Qt::Key_Up, Qt::Key_Return}, seen);  // from Game Mode off up to on
    key(Qt::Key_Space);
    EXPECT_EQ(seen.title, "Choose Game Mode and Win Lock");
    EXPECT_EQ(seen.entries, (QStringList{"Game Mode on", "Game Mode off", "Win Lock on", "Win Lock off"}));
    EXPECT_EQ(seen.ticked, (QStringList{"Game Mode off", "Win Lock off"}));
    EXPECT_EQ(seen.active, "Game Mode off");
    EXPECT_EQ(working().gameMode(), 1);
    // The focus is back where it was once the window is active again (the
    // offscreen platform hands activation to the menu; a desktop keeps it).
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    EXPECT_EQ(QApplication::focusWidget(), game);

    ASSERT_TRUE(session->setReportRate(1).ok);
    const int rate = working().reportRate();
    dlg->access()->proxyFor(hit::ReportRateArrow)->setFocus(Qt::TabFocusReason);
    Seen rates;
    inMenu({Qt::Key_Down, Qt::Key_Escape}, rates);
    key(Qt::Key_Return);
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    EXPECT_EQ(rates.entries, (QStringList{"125 Hz", "250 Hz", "500 Hz", "1000 Hz"}));
    EXPECT_EQ(rates.ticked, QStringList{rates.entries.value(rate)});
    EXPECT_EQ(working().reportRate(), rate);  // Esc: nothing chosen
    Seen again;
    inMenu({Qt::Key_Down, Qt::Key_Return}, again);
    key(Qt::Key_Space);
    EXPECT_EQ(working().reportRate(), rate + 1);
    EXPECT_EQ(dlg->reportRateSlider()->value(), working().reportRate());
}

// The keyboard picture from the keyboard alone: one Tab stop, the arrows move
// from key to key (the ring and the accessible name go with them), Enter opens
// the key editor on the key reached, Space in DIY colouring asks for its
// colour; Esc closes the help menu however it was opened.
TEST_F(MainWindowTest, TheKeyboardPictureIsOneTabStopWhoseArrowsWalkTheKeys) {
    constexpr int kKeyA = 63;
    start();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    int edited = -1;
    dlg->keyEditor = [&](int k) { edited = k; };
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->accessibleName() : QString();
    };
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    dlg->access()->proxyFor(hit::ReportRateArrow)->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Report Rate");
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Esc");
    const QImage atEsc = dlg->renderFrame();
    // Esc, down to ~, down to Tab, right to Q, down to A.
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) key(k);
    EXPECT_EQ(focused(), "A");
    const Rect a = keyWindowRect(kKeyA);
    const QImage atA = dlg->renderFrame();
    EXPECT_NE(atA.pixel(a.left - 3, (a.top + a.bottom) / 2), atEsc.pixel(a.left - 3, (a.top + a.bottom) / 2))
        << "no ring around the key reached";
    // What the key does, for screen readers.
    AssignmentRequest toB;
    toB.keys[0] = 'B';
    toB.keyCount = 1;
    ASSERT_TRUE(session->applyEditorResult(kKeyA, toB).applied());
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->text(QAccessible::Value), QStringLiteral("sends B"));
    key(Qt::Key_Return);
    EXPECT_EQ(edited, kKeyA);
    // Tab leaves the picture, and Shift+Tab comes back to the key last reached.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Profile");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "A");

    // DIY colouring: Space colours the key reached.
    clickRegion(hit::EffectBox);
    clickEffectRow(11);  // DIY1
    session->setDiyEditMode(true);
    dlg->access()->focusKey(kKeyA);
    prompter.colours.push_back(QColor(10, 20, 30));
    key(Qt::Key_Space);
    EXPECT_EQ(working().diyColour(0, KeyLayout[kKeyA].position), (Rgb{10, 20, 30}));

    // The help menu closes with Esc: from its button, and opened by the mouse.
    QWidget* help = dlg->access()->proxyFor(hit::Help);
    help->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_TRUE(dlg->model().helpMenuOpen());
    key(Qt::Key_Escape);
    EXPECT_FALSE(dlg->model().helpMenuOpen());
    dlg->setFocus(Qt::MouseFocusReason);
    clickRegion(hit::Help);
    ASSERT_TRUE(dlg->model().helpMenuOpen());
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->model().helpMenuOpen());
    EXPECT_TRUE(dlg->isVisible());
}

// The open lists mark the row chosen now (the accent at its left), for the
// effect and the response time alike, and only that row.
TEST_F(MainWindowTest, TheOpenListsMarkWhatIsChosenNow) {
    start();
    const QColor accent(227, 52, 63);
    auto marked = [&](const Rect& area) {
        const QImage f = dlg->renderFrame(1.0);
        std::vector<int> rows;
        for (int i = 0; i * kListRowHeight + kListRowHeight / 2 < area.height(); ++i)
            if (QColor(f.pixel(area.left + 1, area.top + kListRowHeight * i + kListRowHeight / 2)) == accent)
                rows.push_back(i);
        return rows;
    };
    clickRegion(hit::EffectBox);
    EXPECT_EQ(marked(kEffectListRect), std::vector<int>{dlg->model().effectRow()});
    clickEffectRow(1);
    clickRegion(hit::EffectBox);
    EXPECT_EQ(marked(kEffectListRect), std::vector<int>{1});
    clickEffectRow(1);
    clickRegion(hit::ResponseBox);
    EXPECT_EQ(marked(kResponseListRect), std::vector<int>{working().responseTime() - kMinResponseIndex});
}
