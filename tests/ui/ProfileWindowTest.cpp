// The profile manager and the tray's profile list over the virtual keyboard,
// on the offscreen platform, with a temporary data folder and every question
// answered in advance.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "QtTestSupport.h"
#include "WindowRig.h"
#include "app/AutoProfilesDlg.h"
#include "app/CConfigureDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ConfigureGeometry.h"
#include "app/ForwardingSink.h"
#include "app/QtShell.h"
#include "keys/StateFile.h"
#include "session/ActiveProfile.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/SpecialFiles.h"
#include "ui/CBitSlider.h"
#include "ui/CTransparentListBox.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

// Reads the file in binary, so comparisons are byte for byte. A file that cannot be opened gives
// an empty string, and two missing files therefore compare equal: one side of a comparison has to
// be known to exist.
std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The code byte of one key's entry in the device key map.
constexpr std::size_t kKeyCodeByte = regions::DeviceKeyMap.offset + keyEntryOffset(30) + 2;

// A profile image that differs from the factory memory in its effect, speed,
// brightness, and in one key of the key map.
SettingsImage profileImage(Byte effect, Byte speed, Byte brightness, Byte keyCode) {
    // Starting from the factory memory and fixing the colour mode makes two of these images differ
    // in the four arguments alone. Tests can then compare a whole image with EXPECT_EQ instead of
    // picking out fields.
    SettingsImage img = VirtualKeyboard::factoryMemory();
    img.effectCode() = effect;
    img.effectSpeed() = speed;
    img.effectBrightness() = brightness;
    img.colourMode() = 1;
    // This byte lies in the device key map region, apart from the effect settings, so a load or a
    // switch that carried over the effect but not the keys is noticed.
    img[kKeyCodeByte] = keyCode;
    return img;
}

// Adds the profile manager to the main window, session and recording prompter of the rig. A test
// calls start() first, writes its profiles straight to disk, then calls open(). The prompter takes
// its replies from okAnswers, fileAnswers and keepAnswers, which must be filled before the command
// that asks, and records what was said in asked, informed and fileQuestions.
class ProfileWindowTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    // Widgets cannot be constructed without a QApplication, so it is made once before the first
    // test of the suite.
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    // The manager was built with the session, the prompter and a pointer to the main window, so it
    // has to be destroyed while they still exist. The reset does nothing in a test that never
    // called start() or that already dropped the manager.
    void TearDown() override {
        configure.reset();
        closeWindow();
    }

    fs::path folder() const { return data() / "Configure"; }
    // A profile is one file whose stem is the name shown in the list: "Game" is Configure/Game.bin
    // in the data folder.
    fs::path profile(const std::string& name) const { return folder() / (name + ".bin"); }

    // Creates the folders, the main window and the manager, but does not show the manager. With
    // plugged false the virtual keyboard is unplugged before the window opens, so the window never
    // meets a connected one.
    void start(bool plugged = true) {
        makeFolders();
        if (!plugged) makeKeyboard().unplug();
        openWindow({}, plugged);
        const AppPaths paths = appPaths();
        // As the application wires it.
        configure = std::make_unique<CConfigureDlg>(
            *session, QString::fromStdString((paths.pngFolder() / "Config").string()),
            QString::fromStdString((root() / "exports").string()), prompter, dlg.get());
        // A click on the main window's profile area arrives here and runs the manager modally,
        // which blocks until it closes. The lambda reads the configure member when it is called,
        // so the manager must be alive by then.
        dlg->profileManager = [this](QRect r) { configure->runModal(r); };
    }

    // Opens the manager without its modal loop.
    void open() {
        // The main window is moved away from the screen corner so that the manager's offset from
        // it is a real position. Calling open() again after a hide() shows the files now on disk
        // with no row selected, and the table-driven tests rely on both.
        dlg->move(300, 200);
        configure->initDialog(dlg->frameGeometry());
        configure->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(configure.get()));
    }

    // Writes the file directly, bypassing the manager, and creates the folder if needed. The
    // default table assigns nothing to any key. A failed ASSERT returns from this helper alone:
    // the failure is recorded, but the calling test goes on.
    void writeProfile(const std::string& name, const SettingsImage& img,
                      const KeyAssignmentTable& table = KeyAssignmentTable{}) {
        fs::create_directories(folder());
        ASSERT_TRUE(writeStateFile(profile(name), img, table).ok);
    }
    void writeProfiles(std::initializer_list<const char*> names) {
        // These profiles all have the same factory content, so they suit tests about names and
        // counts, not tests that must tell one profile's settings from another's.
        for (const char* n : names) writeProfile(n, VirtualKeyboard::factoryMemory());
    }

    CTransparentListBox* list() const { return configure->list(); }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->text(i);
        return out;
    }
    // Clicks the row as a user would, so the selection goes through the list's own mouse handling.
    // The index is the row in the sorted list, not the order in which the files were written:
    // after Race and then Calm, Race is row 1.
    void select(int index) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(index).center());
    }
    void clickWindow(int x, int y) { QTest::mouseClick(configure.get(), Qt::LeftButton, {}, QPoint(x, y)); }
    // A click in the middle of a region's area, through the window's hit test.
    void clickRegion(ProfileRegion region) {
        const Rect r = configure::areaOf(region);
        clickWindow((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Finds an action by the command number in its data, so the lookup does not depend on the
    // entry's text or position. Gives null when no entry carries the number.
    QAction* menuAction(int id) const {
        for (QAction* a : configure->contextMenu()->actions())
            if (a->data().toInt() == id) return a;
        return nullptr;
    }
    // Runs the command as choosing the entry would, but without opening the menu. What it acts on
    // is the list's current selection, so select() has to come first where one is needed.
    void command(int id) {
        QAction* a = menuAction(id);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    QAction* trayProfile(const QString& name) const {
        // Emitting the signal by hand stands for opening the tray menu, which is the moment the
        // profile entries are brought up to date. Without it the lookup could miss a file written
        // just before. The result is null when no entry has that text.
        Q_EMIT dlg->trayMenu()->aboutToShow();
        for (QAction* a : dlg->trayMenu()->actions())
            if (a->text() == name) return a;
        return nullptr;
    }

    // Null until start() has run.
    std::unique_ptr<CConfigureDlg> configure;
};

}  // namespace

TEST_F(ProfileWindowTest, OpensOnePixelUpAndLeftOfTheMainWindowInItsLayout) {
    start();
    writeProfiles({"Game", "desk", "Work"});
    open();
    // The frame's corner is the reference, not the client area's. With the main window moved to
    // 300,200 the manager is expected one pixel less in both directions.
    EXPECT_EQ(configure->pos(), dlg->frameGeometry().topLeft() - QPoint(1, 1));
    EXPECT_EQ(configure->size(), QSize(configure::kWidth, configure::kHeight));
    EXPECT_EQ(list()->geometry(), QRect(1, 34, 260, 540));
    EXPECT_EQ(list()->mode(), CTransparentListBox::ProfileMode);
    // The order ignores case. Sorting by character code would put "desk" last, because lower-case
    // letters follow the capitals.
    EXPECT_EQ(names(), (QStringList{"desk", "Game", "Work"}));
    EXPECT_EQ(list()->selectedIndex(), -1);
    QStringList menu;
    for (QAction* a : configure->contextMenu()->actions())
        if (!a->isSeparator()) menu << a->text() + QLatin1Char('=') + QString::number(a->data().toInt());
    EXPECT_EQ(menu, (QStringList{"New=32785", "Copy=32817", "Save=32786", "Load=32787", "Delete=32788"}));
    // The close area ends the window; Escape does too.
    clickRegion(ProfileRegion::Close);
    EXPECT_FALSE(configure->isVisible());
    EXPECT_EQ(configure->result(), QDialog::Accepted);
    // Closing hides the window without ending its life, so the same object is opened a second time
    // to try the keys.
    open();
    select(0);
    QTest::keyClick(list(), Qt::Key_Return);  // Enter never closes the window
    EXPECT_TRUE(configure->isVisible());
    QTest::keyClick(configure.get(), Qt::Key_Escape);
    EXPECT_FALSE(configure->isVisible());
}

TEST_F(ProfileWindowTest, ContextMenuActsOnTheSelectionNotTheRowUnderTheCursor) {
    start();
    writeProfiles({"Alpha", "Beta"});
    open();
    select(1);  // Beta
    // Right-click on Alpha's row, then below the last name: the menu opens,
    // the selection stays.
    for (QPoint at : {list()->rowRect(0).center(), QPoint(40, 400)}) {
        // Hidden before each click, so a visible menu afterwards was opened by this click and is
        // not left from the previous round.
        configure->contextMenu()->hide();
        QTest::mousePress(list()->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(list()->viewport(), Qt::RightButton, {}, at);
        EXPECT_TRUE(configure->contextMenu()->isVisible());
        EXPECT_EQ(list()->selectedIndex(), 1);
    }
    configure->contextMenu()->hide();
    command(CConfigureDlg::kCopyCommand);
    // The copy lands after "Beta" because the list is sorted by name. Had the command followed the
    // cursor instead of the selection, "Copy of Alpha" would appear here.
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta", "Copy of Beta"}));
    EXPECT_EQ(fileBytes(profile("Copy of Beta")), fileBytes(profile("Beta")));
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
}

TEST_F(ProfileWindowTest, EachRefusalHasItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<const char*> profiles;
        int selected;  // -1: none
        int command;
        QString message;  // empty: nothing is said
    };
    // The rows also fix which check wins. With a single profile, Delete says that one must be kept
    // whether or not a row is selected, so the count is looked at before the selection. With none
    // listed the missing selection is what it reports. Copy at the limit of six is refused
    // silently, while New at the same limit says why.
    const std::vector<Case> cases = {
        {"New with six",
         {"a", "b", "c", "d", "e", "f"},
         -1,
         CConfigureDlg::kNewCommand,
         "Profile: Only Create Six Profile mostly\n"},
        {"Copy without a selection",
         {"a"},
         -1,
         CConfigureDlg::kCopyCommand,
         "Profile: Please select a profile to copy\n"},
        {"Copy with six does nothing", {"a", "b", "c", "d", "e", "f"}, 0, CConfigureDlg::kCopyCommand, ""},
        {"Save without a selection",
         {"a"},
         -1,
         CConfigureDlg::kSaveCommand,
         "Profile: Please select a profile to Save\n"},
        {"Load without a selection",
         {"a"},
         -1,
         CConfigureDlg::kLoadCommand,
         "Profile: Please select a profile to Open\n"},
        {"Delete the only one, nothing selected",
         {"a"},
         -1,
         CConfigureDlg::kDeleteCommand,
         "Profile: Please keep a profile\n"},
        {"Delete the only one, selected",
         {"a"},
         0,
         CConfigureDlg::kDeleteCommand,
         "Profile: Please keep a profile\n"},
        {"Delete without a selection",
         {"a", "b"},
         -1,
         CConfigureDlg::kDeleteCommand,
         "Profile: Please select a profile to delete\n"},
        {"Delete with none listed",
         {},
         -1,
         CConfigureDlg::kDeleteCommand,
         "Profile: Please select a profile to delete\n"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        // Made again even for the row without profiles, because the directory iterator used for
        // the count below throws on a folder that does not exist.
        fs::create_directories(folder());
        for (const char* n : c.profiles) writeProfile(n, VirtualKeyboard::factoryMemory());
        open();
        // A row with -1 relies on open() having dropped the selection. The silent Copy row selects
        // row 0, and the Save row right after it expects nothing to be selected.
        if (c.selected >= 0) select(c.selected);
        // The prompter's records add up across commands, so they are emptied after the window has
        // opened and just before the command under test.
        prompter.informed.clear();
        prompter.asked.clear();
        prompter.fileQuestions.clear();
        command(c.command);
        EXPECT_EQ(prompter.informed, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_TRUE(prompter.asked.isEmpty());
        EXPECT_TRUE(prompter.fileQuestions.isEmpty());
        // Counts files rather than list rows: a Copy that slipped past the limit would leave seven
        // files here instead of six.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder()), {})),
                  c.profiles.size());
        configure->hide();
    }
}

TEST_F(ProfileWindowTest, NewHoldsTheWorkingStateAndTheButtonsHitTheirAreas) {
    start();
    open();  // no profile folder yet
    EXPECT_EQ(list()->count(), 0);
    // The folder does not exist at this point, so New has to create it as well as the file.
    clickRegion(ProfileRegion::New);
    ASSERT_EQ(names(), (QStringList{"Profile_1"}));
    EXPECT_EQ(fs::file_size(profile("Profile_1")), kStateFileSize);
    // keymap.bin holds the working state on disk, so equal bytes show that the new profile was
    // taken from the current settings, key assignments included.
    EXPECT_EQ(fileBytes(profile("Profile_1")), fileBytes(data() / "keymap.bin"));
    EXPECT_EQ(list()->selectedIndex(), 0) << "the new profile is selected";
    clickRegion(ProfileRegion::Delete);  // with one listed
    EXPECT_EQ(prompter.informed, QStringList{"Profile: Please keep a profile\n"});
    // Just outside the areas: nothing.
    const Rect newArea = configure::areaOf(ProfileRegion::New);
    const Rect deleteArea = configure::areaOf(ProfileRegion::Delete);
    // One pixel beyond the side edge, at the same middle height that clickRegion() uses, so it is
    // the horizontal limit of each area that is tried.
    clickWindow(newArea.left - 1, (newArea.top + newArea.bottom) / 2);
    clickWindow(deleteArea.right + 1, (deleteArea.top + deleteArea.bottom) / 2);
    // A hit on New would have added a row, and a hit on Delete a second message. The one message
    // counted below is still the one from the Delete click above.
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(prompter.informed.size(), 1);
}

// The question names the selected profile (not the active one) and a Cancel
// keeps it selected, so Delete right after asks about it again.
TEST_F(ProfileWindowTest, DeleteNamesTheProfileAndCancelKeepsTheFileAndTheSelection) {
    start();
    writeProfiles({"Alpha", "Beta", "Gamma"});
    // Makes Alpha active while Beta is selected, so a question that named the active profile
    // instead of the selected one would read "Alpha" and fail.
    ASSERT_TRUE(session->loadProfile("Alpha").ok);  // the active one
    open();
    select(1);
    prompter.okAnswers = {false};
    command(CConfigureDlg::kDeleteCommand);
    EXPECT_EQ(prompter.asked, QStringList{"Profile: Delete current profile ?\n\nBeta"});
    EXPECT_TRUE(fs::exists(profile("Beta")));
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(list()->selectedIndex(), 1);

    // The row is deliberately not selected again. This Delete can reach Beta only if the cancelled
    // one left the selection in place.
    prompter.okAnswers = {true};
    command(CConfigureDlg::kDeleteCommand);
    EXPECT_FALSE(fs::exists(profile("Beta")));
    EXPECT_EQ(names(), (QStringList{"Alpha", "Gamma"}));
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(ProfileWindowTest, SaveWritesTheProfileAndExportsToANewFile) {
    start();
    writeProfiles({"Game"});
    // Moves the working state away from what Game.bin holds, so a write that happened in spite of
    // the cancelled chooser would change the file's bytes.
    session->setBrightness(9);
    open();
    select(0);
    // Cancelled chooser: nothing is written.
    const std::string gameBefore = fileBytes(profile("Game"));
    command(CConfigureDlg::kSaveCommand);
    ASSERT_EQ(prompter.fileQuestions.size(), 1);
    // The recorded question is made of the kind of chooser, the title, the starting folder, the
    // suggested file name and the filter. Save starts in the export folder given to the manager's
    // constructor, whereas Load starts in the profile folder.
    EXPECT_EQ(prompter.fileQuestions.front(),
              QStringLiteral("save Save: %1 | Game.bin | bin Files(*.bin)")
                  .arg(QString::fromStdString((root() / "exports").string())));
    EXPECT_TRUE(fileBytes(profile("Game")) == gameBefore);
    SettingsImage img;
    KeyAssignmentTable table;
    // A file that does not exist yet takes the export.
    const fs::path exported = root() / "elsewhere.bin";
    prompter.fileAnswers = {QString::fromStdString(exported.string())};
    // A value that neither file has held yet. Finding 3 in the export, together with equal bytes
    // in Game.bin, shows that one Save wrote the current state to both places.
    session->setBrightness(3);
    command(CConfigureDlg::kSaveCommand);
    EXPECT_EQ(fileBytes(exported), fileBytes(profile("Game")));
    ASSERT_TRUE(readStateFile(exported, &img, table).ok);
    EXPECT_EQ(img.effectBrightness(), 3);
    EXPECT_EQ(list()->selectedIndex(), 0);
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
}

TEST_F(ProfileWindowTest, TheRealChoosersTakeNewFilesOnSaveAndAskBeforeReplacing) {
    // This test opens no window. It prepares real file dialogs and reads their settings without
    // running them, so nothing waits for a user.
    uitest::ensureQApplication();
    QFileDialog save;
    QtPrompter::prepareFileDialog(save, QtPrompter::FileChoice::Save, tmp.path(), QStringLiteral("Game.bin"),
                                  QStringLiteral("bin Files(*.bin)"));
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    // AnyFile lets a name be typed that does not exist yet. ExistingFile, which the Open chooser
    // uses below, would refuse it.
    EXPECT_EQ(save.fileMode(), QFileDialog::AnyFile);
    // With this option off, Qt itself asks before an existing file is replaced.
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));
    // A name typed without an extension gets this one, so "Arena" is saved as "Arena.bin".
    EXPECT_EQ(save.defaultSuffix(), QStringLiteral("bin"));
    QFileDialog load;
    QtPrompter::prepareFileDialog(load, QtPrompter::FileChoice::Open, tmp.path(), QStringLiteral("Game.bin"),
                                  QStringLiteral("bin Files(*.bin)"));
    EXPECT_EQ(load.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(load.fileMode(), QFileDialog::ExistingFile);
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, and then two spellings name the same place.
    EXPECT_EQ(QDir(load.directory()).canonicalPath(), QDir(tmp.path()).canonicalPath());
}

TEST_F(ProfileWindowTest, LoadOpensOnTheSelectedProfileAndACancelChangesNothing) {
    start();
    writeProfile("Race", profileImage(2, 6, 40, 0x15));
    writeProfile("Calm", profileImage(5, 1, 10, 0x16));
    open();
    select(1);  // Race
    // Whole copies of the state and the file are kept, so any change after the cancelled chooser
    // shows, not just one in the effect fields.
    const SettingsImage before = session->working();
    const std::string raceBytes = fileBytes(profile("Race"));
    command(CConfigureDlg::kLoadCommand);  // cancelled
    ASSERT_EQ(prompter.fileQuestions.size(), 1);
    // The chooser starts in the profile folder with the selected profile's own file suggested, so
    // accepting it as it stands loads that profile.
    EXPECT_EQ(prompter.fileQuestions.front(), QStringLiteral("open Load: %1 | Race.bin | bin Files(*.bin)")
                                                  .arg(QString::fromStdString(folder().string())));
    EXPECT_EQ(session->working(), before);
    EXPECT_EQ(fileBytes(profile("Race")), raceBytes);

    // Confirmed on the profile itself: its content becomes the working state.
    prompter.fileAnswers = {QString::fromStdString(profile("Race").string())};
    command(CConfigureDlg::kLoadCommand);
    EXPECT_EQ(session->working(), profileImage(2, 6, 40, 0x15));
    EXPECT_EQ(fileBytes(profile("Race")), raceBytes);

    // A foreign file is refused with a message; nothing changes.
    const fs::path foreign = root() / "notes.bin";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it. One byte is no valid profile size.
    std::ofstream(foreign, std::ios::binary) << "x";
    prompter.fileAnswers = {QString::fromStdString(foreign.string())};
    command(CConfigureDlg::kLoadCommand);
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_TRUE(prompter.informed.front().contains("not a keyboard profile"))
        << prompter.informed.front().toStdString();
    // The state to keep here is the one from the Race load just above, not the one from before the
    // test.
    EXPECT_EQ(session->working(), profileImage(2, 6, 40, 0x15));
    EXPECT_EQ(fileBytes(profile("Race")), raceBytes);
}

// Every profile file, keymap.bin and the working state, as bytes: what a
// cancelled or refused action must leave as it found them.
std::map<std::string, std::string> everyFile(const fs::path& data) {
    // Keyed by the path relative to the data folder and filled recursively, so an added, removed,
    // renamed or altered file makes two of these maps differ. It covers what is on disk. The state
    // in memory is compared separately by the caller.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file()) out[fs::relative(e.path(), data).string()] = fileBytes(e.path());
    return out;
}

TEST_F(ProfileWindowTest, CancelledAndRefusedActionsLeaveEveryProfileFileAsItWas) {
    const fs::path elsewhere = root() / "shared.bin";
    const fs::path zeros = root() / "zeros.bin";
    const fs::path odd = root() / "odd.bin";
    struct Case {
        const char* name;
        int command;
        std::optional<fs::path> chosen;  // none: the chooser is cancelled
        std::deque<bool> okAnswers;
        QStringList asked;
        QStringList informed;
    };
    auto path = [](const fs::path& p) { return QString::fromStdString(p.string()); };
    // This list ends both questions because the key table stored in Race and in the shared file
    // gives the Space key, entry 98, a program to start. It is asked about even when the chosen
    // file is the selected profile itself.
    const QString runs =
        QStringLiteral("\n\nIts keys start programs or open files:\n  Space: starts /usr/bin/miner");
    // The messages depend on where the file lies: a profile in the folder is called by its name,
    // another file by its full path. The rows that end without a question are those refused or
    // cancelled before anything could be replaced.
    const std::vector<Case> cases = {
        {"Save, chooser cancelled", CConfigureDlg::kSaveCommand, std::nullopt, {}, {}, {}},
        {"Load, chooser cancelled", CConfigureDlg::kLoadCommand, std::nullopt, {}, {}, {}},
        {"Load of another file, Cancel to the question",
         CConfigureDlg::kLoadCommand,
         elsewhere,
         {false},
         {"Profile: Replace profile Race with " + path(elsewhere) + "?" + runs},
         {}},
        {"Load of the profile itself, which starts a program, Cancel",
         CConfigureDlg::kLoadCommand,
         profile("Race"),
         {false},
         {"Profile: Load profile Race?" + runs},
         {}},
        {"Load of an empty file",
         CConfigureDlg::kLoadCommand,
         zeros,
         {},
         {},
         {"Profile: \"" + path(zeros) +
          "\" is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was "
          "loaded."}},
        {"Load of an empty profile",
         CConfigureDlg::kLoadCommand,
         profile("Blank"),
         {},
         {},
         {"Profile: The profile \"Blank\" is empty: it holds only zeros, no settings (older versions made "
          "new "
          "profiles so). Nothing was loaded."}},
        {"Load of a file of another size",
         CConfigureDlg::kLoadCommand,
         odd,
         {},
         {},
         {"Profile: \"" + path(odd) +
          "\" is not a keyboard profile: it holds 3 bytes, and a profile holds 206920 bytes (10060 in an old "
          "one "
          "without key assignments)."}},
    };
    start();
    // A shared profile whose Space key starts a program.
    auto table = std::make_unique<KeyAssignmentTable>();
    (*table)[98].kind = AssignmentKind::Startup;
    ASSERT_TRUE((*table)[98].setPathText(u"/usr/bin/miner"));
    ASSERT_TRUE(writeStateFile(elsewhere, profileImage(3, 3, 30, 0x17), *table).ok);
    writeProfile("Race", profileImage(2, 6, 40, 0x15), *table);
    writeProfile("Calm", profileImage(5, 1, 10, 0x16));
    // The image alone, without key assignments, while the zeros file below has the full length.
    // Both are accepted sizes and are refused for holding only zeros. The three bytes of the odd
    // file fail earlier, on the size.
    std::ofstream(profile("Blank"), std::ios::binary) << std::string(kImageSize, '\0');
    std::ofstream(zeros, std::ios::binary) << std::string(kStateFileSize, '\0');
    std::ofstream(odd, std::ios::binary) << "abc";
    session->setBrightness(9);  // the working state differs from every profile
    // What a box says is not printed on the error output too (nothing is, in normal use).
    static QStringList printed;
    // The list is static because the message handler must be a plain function, which a lambda with
    // captures cannot become. Being static it outlives the test, so it is cleared in case the test
    // is repeated in the same process.
    printed.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Only the program's own categories count, so a warning from Qt does not fail the
            // test. The category pointer may be null and is replaced by an empty string before it
            // is compared.
            if (type != QtDebugMsg &&
                QByteArray(context.category ? context.category : "").startsWith("korvex."))
                printed << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Rows are looked up by name because the extra profile named Blank shifts the sorted
        // positions.
        const int race = static_cast<int>(names().indexOf(QStringLiteral("Race")));
        const int blank = static_cast<int>(names().indexOf(QStringLiteral("Blank")));
        // An optional without a value is unequal to any path, so the rows with a cancelled chooser
        // select Race.
        select(c.chosen == profile("Blank") ? blank : race);
        // Taken after the window has opened and the row is selected, so what is measured is the
        // effect of the command alone.
        const auto before = everyFile(data());
        const SettingsImage working = session->working();
        prompter.asked.clear();
        prompter.informed.clear();
        prompter.okAnswers = c.okAnswers;
        // Exactly one answer is queued in either case. An entry without a value is an explicit
        // cancel of the chooser.
        prompter.fileAnswers = {c.chosen ? std::optional<QString>(path(*c.chosen)) : std::nullopt};
        command(c.command);
        EXPECT_EQ(prompter.asked, c.asked);
        EXPECT_EQ(prompter.informed, c.informed);
        EXPECT_TRUE(everyFile(data()) == before) << "a profile file, keymap.bin or the macros changed";
        EXPECT_EQ(session->working(), working);
        configure->hide();
    }
    // Control reaches this line because the loop body has no ASSERT of its own and those in the
    // helpers leave only the helper. An ASSERT placed directly in the loop could return early and
    // leave the handler installed for later tests.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(printed.isEmpty()) << printed.join('\n').toStdString();
    // The list says which profile is empty.
    open();
    EXPECT_TRUE(
        QString::fromStdString(configure->model().note()).startsWith("Empty, nothing to load: Blank."))
        << configure->model().note();
}

TEST_F(ProfileWindowTest, AProfileFolderLinkedByAnotherUserIsNotUsed) {
    start();
    const fs::path theirs = root() / "theirs";
    fs::create_directories(theirs);
    // Puts a link owned by someone else where the profile folder belongs. The returned text is
    // empty on success and otherwise says why it could not be done, in which case the test is
    // skipped.
    const std::string why = test::makeForeignLink(folder(), theirs);
    if (!why.empty()) GTEST_SKIP() << why;
    writeProfile("Game", VirtualKeyboard::factoryMemory());  // through the link, as its owner could
    const auto before = everyFile(theirs);
    open();
    // A profile does exist behind the link, so an empty list shows that the folder was refused and
    // not merely found empty.
    EXPECT_TRUE(names().isEmpty());
    EXPECT_NE(configure->model().note().find("is a symbolic link owned by another user"), std::string::npos)
        << configure->model().note();
    // Refusing to read is not enough: New must not write through the link either, which the
    // comparison at the end confirms.
    clickRegion(ProfileRegion::New);
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_TRUE(prompter.informed.front().contains("not using the profile folder"))
        << prompter.informed.front().toStdString();
    EXPECT_TRUE(everyFile(theirs) == before);
}

TEST_F(ProfileWindowTest, LoadOfAnotherFileReplacesTheProfileOnceConfirmed) {
    start();
    writeProfile("Race", profileImage(2, 6, 40, 0x15));
    writeProfile("Calm", profileImage(5, 1, 10, 0x16));
    const fs::path elsewhere = root() / "shared.bin";
    // The effect matches that of Race, but speed, brightness and the key code differ, so the final
    // comparison tells the two apart.
    ASSERT_TRUE(writeStateFile(elsewhere, profileImage(2, 3, 30, 0x17), KeyAssignmentTable{}).ok);
    const std::string calm = fileBytes(profile("Calm"));
    open();
    select(1);  // Race
    prompter.fileAnswers = {QString::fromStdString(elsewhere.string())};
    // Replacing a profile by a different file needs a yes. The expected question has no list of
    // programs, since the key table written here is empty.
    prompter.okAnswers = {true};
    command(CConfigureDlg::kLoadCommand);
    EXPECT_EQ(prompter.asked, QStringList{QStringLiteral("Profile: Replace profile Race with %1?")
                                              .arg(QString::fromStdString(elsewhere.string()))});
    // The profile holds the file's settings (its key table with the key codes
    // every load fills in), and so does the working state.
    EXPECT_TRUE(fileBytes(profile("Race")).substr(0, kImageSize) ==
                fileBytes(elsewhere).substr(0, kImageSize));
    // The neighbouring profile is checked as well, so a load that wrote to the wrong file would be
    // caught.
    EXPECT_TRUE(fileBytes(profile("Calm")) == calm);
    EXPECT_EQ(session->working(), profileImage(2, 3, 30, 0x17));
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
}

TEST_F(ProfileWindowTest, DoubleClickRenamesAndEnterCommitsWithTheWindowOpen) {
    struct Case {
        const char* name;
        QString typed;
        QStringList after;
        QString message;  // empty: none
    };
    // Only the first row is accepted. The comparison of names ignores case, so "ZEN" is refused
    // because of "Zen" even on a file system that would keep both, and the message quotes the
    // existing name rather than the typed one.
    const Case cases[] = {
        {"a new name", "Arena", {"Arena", "Zen"}, ""},
        {"another profile's name",
         "Zen",
         {"Base", "Zen"},
         "Profile: There is already a profile named \"Zen\"."},
        {"the same name in other case",
         "ZEN",
         {"Base", "Zen"},
         "Profile: There is already a profile named \"Zen\"."},
        {"a slash", "a/b", {"Base", "Zen"}, "Profile: A profile name cannot contain \"/\"."},
        {"dot dot", "..", {"Base", "Zen"}, "Profile: \"..\" cannot be a profile name."},
        {"empty", "", {"Base", "Zen"}, "Profile: A profile needs a name."},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each row because the accepted rename turns Base into Arena, and the
        // following rows expect Base at row 0.
        fs::remove_all(folder());
        writeProfiles({"Base", "Zen"});
        open();
        prompter.informed.clear();
        select(0);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(0).center());
        ASSERT_NE(list()->editor(), nullptr);
        // Whatever text the editor starts with is removed first, so the typed text is the complete
        // new name. For the empty row nothing is typed, and Enter commits an empty field.
        list()->editor()->selectAll();
        QTest::keyClick(list()->editor(), Qt::Key_Delete);
        QTest::keyClicks(list()->editor(), c.typed);
        QTest::keyClick(list()->editor(), Qt::Key_Return);
        EXPECT_TRUE(configure->isVisible());
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(prompter.informed, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        for (const QString& n : c.after) EXPECT_TRUE(fs::exists(profile(n.toStdString()))) << n.toStdString();
        // Exactly two files must remain. A rename that copied without removing the old file would
        // leave three.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(folder()), {})), 2u);
        configure->hide();
    }
}

TEST_F(ProfileWindowTest, ClosingTheProgramDuringARenameRenamesNothing) {
    start();
    writeProfiles({"Base", "Zen"});
    open();
    select(0);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(0).center());
    ASSERT_NE(list()->editor(), nullptr);
    QTest::keyClicks(list()->editor(), "Other");
    // The window is destroyed with the editor still open and its text not confirmed. Tearing down
    // the editor must not count as a commit.
    configure.reset();
    EXPECT_TRUE(fs::exists(profile("Base")));
    EXPECT_FALSE(fs::exists(profile("Other")));
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(ProfileWindowTest, MoreThanSixFilesAreSaidInTheWindow) {
    start();
    writeProfiles({"a", "b", "c", "d", "e", "f"});
    open();
    // The picture with six profiles is the reference for the one with eight. The window is then
    // hidden and opened again so that it takes in the two added files.
    const QImage six = configure->renderFrame();
    configure->hide();
    writeProfiles({"g", "h"});
    open();
    // The list stops at six rows although eight files exist, and the note tells about the rest.
    EXPECT_EQ(list()->count(), 6);
    EXPECT_FALSE(configure->model().listNote().empty());
    const QImage eight = configure->renderFrame();
    // The note is drawn in the empty lower part of the list area; the rows are the same.
    const QRect rows(1, 34, 260, list()->rowRect(5).bottom() + 1);
    // The list covers heights 34 to 573 of the window, and this strip covers 480 to 569, which is
    // inside it and below the sixth row.
    const QRect lower(1, 480, 260, 90);
    EXPECT_EQ(six.copy(rows), eight.copy(rows));
    EXPECT_NE(six.copy(lower), eight.copy(lower));
}

TEST_F(ProfileWindowTest, AfterTheManagerClosesTheMainWindowShowsTheLoadedProfile) {
    start();
    writeProfile("Race", profileImage(2, 6, 40, 0x15));
    // Guards the checks below: if the window had started with effect 2 already, they would pass
    // without any load.
    ASSERT_NE(session->working().effectCode(), 2);
    QSignalSpy reads(dlg.get(), &CZerkalDlg::readDone);
    // The manager runs modally: act in it once it is up, then close it.
    QTimer::singleShot(0, configure.get(), [this] {
        ASSERT_TRUE(configure->isVisible());
        EXPECT_EQ(configure->pos(), dlg->frameGeometry().topLeft() - QPoint(1, 1));
        select(0);
        prompter.fileAnswers = {QString::fromStdString(profile("Race").string())};
        command(CConfigureDlg::kLoadCommand);
        clickRegion(ProfileRegion::Close);
    });
    QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, uitest::regionCentre(hit::Profile));
    EXPECT_FALSE(configure->isVisible());
    // One read is expected once the manager has closed, and the widget values checked below show
    // that the main window took over the loaded state.
    ASSERT_EQ(reads.count(), 1);
    EXPECT_EQ(reads.front().front().toInt(), 1);
    EXPECT_EQ(session->working().effectCode(), 2);
    EXPECT_EQ(dlg->model().effectRow(), 1);  // "Breathing"
    EXPECT_EQ(dlg->speedSlider()->value(), 6);
    EXPECT_EQ(dlg->brightnessSlider()->value(), 40);
    SettingsImage saved;
    KeyAssignmentTable table;
    // The load must reach the disk too: keymap.bin is read back and holds the effect and the key
    // code of Race.
    ASSERT_TRUE(readStateFile(data() / "keymap.bin", &saved, table).ok);
    EXPECT_EQ(saved.effectCode(), 2);
    EXPECT_EQ(saved[kKeyCodeByte], 0x15);
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
}

TEST_F(ProfileWindowTest, TrayMenuSwitchesTheKeyboardBetweenProfiles) {
    start();
    // Describes the whole menu as text, with "--" for a separator and parentheses around a
    // disabled entry. The signal is emitted first, as in trayProfile(), so each call sees the
    // current files.
    auto entries = [this] {
        QStringList out;
        Q_EMIT dlg->trayMenu()->aboutToShow();
        for (QAction* a : dlg->trayMenu()->actions())
            out << (a->isSeparator() ? QStringLiteral("--")
                    : a->isEnabled() ? a->text()
                                     : "(" + a->text() + ")");
        return out;
    };
    // Without profiles a disabled line holds their place.
    EXPECT_EQ(entries(), (QStringList{"(No profiles yet)", "--", "Start with the session", "Language",
                                      "Automatic profiles...", "Exit"}));
    const SettingsImage race = profileImage(2, 6, 40, 0x15);
    const SettingsImage calm = profileImage(5, 1, 10, 0x16);
    writeProfile("Race", race);
    writeProfile("Calm", calm);
    EXPECT_EQ(entries(),
              (QStringList{"Calm", "Race", "--", "Start with the session", "Language", "Automatic profiles...",
                           "Exit"}));
    // The rules' window opens from the tray as from the window's own menu.
    for (QAction* a : dlg->trayMenu()->actions())
        if (a->text() == QStringLiteral("Automatic profiles...")) a->trigger();
    ASSERT_NE(dlg->autoProfilesDialog(), nullptr);
    EXPECT_TRUE(dlg->autoProfilesDialog()->isVisible());
    dlg->autoProfilesDialog()->close();

    // The second round matters for Race: in the first it replaces the starting state, in the
    // second it has to replace what Calm left on the keyboard.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, img] : {std::pair{"Race", &race}, std::pair{"Calm", &calm}}) {
            SCOPED_TRACE(name);
            QAction* a = trayProfile(QString::fromLatin1(name));
            ASSERT_NE(a, nullptr);
            a->trigger();
            // The switch is not finished when trigger() returns, so the keyboard's memory may be
            // read only after this wait.
            dlg->waitForAction();
            const SettingsImage mem = vk->memory();
            EXPECT_EQ(mem.effectCode(), img->effectCode());
            EXPECT_EQ(mem.effectSpeed(), img->effectSpeed());
            EXPECT_EQ(mem.effectBrightness(), img->effectBrightness());
            EXPECT_TRUE(mem.regionEquals(*img, regions::DeviceKeyMap));
            // Equal images mean that nothing in the working state is still waiting to be sent to
            // the keyboard.
            EXPECT_EQ(session->state().workingImage, session->state().syncedImage);
            EXPECT_EQ(dlg->speedSlider()->value(), img->effectSpeed());
        }
    }
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
}

TEST_F(ProfileWindowTest, TrayChoiceSaysWhatApplySaysAndChangesNothingTheKeyboardDidNotTake) {
    start(false);  // no keyboard
    writeProfile("Race", profileImage(2, 6, 40, 0x15));
    const Byte effectBefore = session->working().effectCode();
    // The profile has effect 2, so the state has to start with another one for the check that it
    // is unchanged to mean anything.
    ASSERT_NE(effectBefore, 2);
    const auto keymapBefore = test::readAll(data() / "keymap.bin");
    QAction* a = trayProfile(QStringLiteral("Race"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    dlg->waitForAction();
    // The message may come after the action has ended, so it is awaited for up to two seconds and
    // not expected at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.informed.isEmpty(); }, 2000));
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_TRUE(prompter.informed.front().startsWith("Apply: ")) << prompter.informed.front().toStdString();
    // Nothing reached the keyboard: the working state, keymap.bin and the active profile are as they were.
    EXPECT_EQ(session->working().effectCode(), effectBefore);
    EXPECT_EQ(test::readAll(data() / "keymap.bin"), keymapBefore);
    EXPECT_EQ(session->activeProfile().name(), "");

    // A profile that went away between showing the menu and choosing it.
    fs::remove(profile("Race"));
    prompter.informed.clear();
    // The same action is triggered again without emitting aboutToShow, as if the menu had stayed
    // open while the file disappeared. The answer is expected before trigger() returns, so there
    // is no wait.
    a->trigger();
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_TRUE(prompter.informed.front().contains("no longer")) << prompter.informed.front().toStdString();
}

TEST_F(ProfileWindowTest, ScreenshotWithTheContextMenuShowsTheSelectionInCyan) {
    start();
    writeProfile("Arena", profileImage(2, 6, 40, 0x15));
    writeProfile("Desk", profileImage(1, 3, 30, 0x16));
    writeProfile("Night", profileImage(5, 1, 10, 0x17));
    writeProfile("Stream", profileImage(3, 4, 50, 0x18));
    open();
    select(1);
    // The right-click falls on row 2, Night, while Desk in row 1 is selected. The cyan is then
    // looked for in row 1, which shows that the colour follows the selection.
    const QPoint at = list()->rowRect(2).center() + QPoint(40, 0);
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, at);
    QMenu* menu = configure->contextMenu();
    ASSERT_TRUE(menu->isVisible());
    menu->setActiveAction(menuAction(CConfigureDlg::kLoadCommand));

    QImage shot = configure->renderFrame();
    // The menu is a window of its own and is not part of the manager's rendered frame, so it is
    // grabbed separately and painted in at its offset from the manager.
    const QImage menuImage = menu->grab().toImage();
    {
        // The inner block ends the painter before the picture's pixels are read and the file is
        // saved.
        QPainter p(&shot);
        p.drawImage(menu->pos() - configure->pos(), menuImage);
    }
    int cyan = 0;
    // The row rectangle is relative to the list, so it is shifted by the list's position in the
    // window to match the screenshot.
    const QRect row = list()->rowRect(1).translated(list()->pos());
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) cyan += shot.pixelColor(x, y) == QColor(0, 255, 255);
    // Only pixels of exactly this colour are counted. A modest minimum is used because smoothed
    // edges of the letters blend with the background.
    EXPECT_GT(cyan, 20);
    EXPECT_GT(menuImage.width(), 60);
    // KORVEX_SCREENSHOT_DIR keeps the picture for the documentation.
    const QString dir = qEnvironmentVariable("KORVEX_SCREENSHOT_DIR", tmp.path());
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/profile-manager.png")));
    menu->hide();
}

// The manager from the keyboard alone: Tab visits the list and the drawn
// buttons with a ring, the arrows select, the Menu key opens the menu at the
// selection (offering only New with no profile), F2 renames, Space on New
// makes a profile.
TEST_F(ProfileWindowTest, EveryCommandIsReachableFromTheKeyboard) {
    start();
    open();
    configure->activateWindow();
    // Until the window is active the application has no focus widget, and the key helper below
    // sends its keys to that widget without checking it for null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(configure.get()));
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->accessibleName() : QString();
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    list()->setFocus(Qt::TabFocusReason);
    QStringList round{focused()};
    // Four steps: three drawn buttons and then back to the list, which shows that the round is
    // closed.
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        round << focused();
    }
    EXPECT_EQ(round, (QStringList{"Profiles", "New", "Delete", "Close", "Profiles"}));
    // No profile: the menu offers New alone.
    key(Qt::Key_Menu);
    ASSERT_TRUE(configure->contextMenu()->isVisible());
    EXPECT_TRUE(menuAction(CConfigureDlg::kNewCommand)->isEnabled());
    for (int id : {CConfigureDlg::kCopyCommand, CConfigureDlg::kSaveCommand, CConfigureDlg::kLoadCommand,
                   CConfigureDlg::kDeleteCommand})
        EXPECT_FALSE(menuAction(id)->isEnabled()) << id;
    configure->contextMenu()->hide();

    // Space on New makes one; the ring is on the button.
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "New");
    // Taken while the focus is on New, so the picture contains the ring around that button for the
    // comparison further down.
    const QImage ringed = configure->renderFrame();
    const Rect nr = configure::areaOf(ProfileRegion::New);
    key(Qt::Key_Space);
    EXPECT_EQ(names().size(), 1);
    key(Qt::Key_Space);
    EXPECT_EQ(names().size(), 2);
    key(Qt::Key_Tab);
    // The pixel lies three to the left of New's area, at middle height. The Tab just before moved
    // the focus on, so the ring is gone there and the colour has to differ from the earlier
    // picture.
    EXPECT_NE(configure->renderFrame().pixel(nr.left - 3, (nr.top + nr.bottom) / 2),
              ringed.pixel(nr.left - 3, (nr.top + nr.bottom) / 2));

    // The arrows select; the menu then offers every command, at the selection.
    list()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    ASSERT_EQ(list()->selectedIndex(), 1);
    // Shift+F10 is the other usual way to open a context menu and has to work like the Menu key
    // used above.
    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(configure->contextMenu()->isVisible());
    EXPECT_TRUE(menuAction(CConfigureDlg::kDeleteCommand)->isEnabled());
    // The point is two pixels right of and below the centre of the selected row. It lies inside
    // the menu only if the menu opened at that row and not, say, at the mouse position.
    EXPECT_TRUE(configure->contextMenu()->geometry().contains(
        list()->viewport()->mapToGlobal(list()->rowRect(1).center()) + QPoint(2, 2)));
    configure->contextMenu()->hide();
    // F2 renames the selected name in place.
    key(Qt::Key_F2);
    EXPECT_TRUE(list()->editing());
    list()->endEdit(false);
}

// "Automatic profiles..." from the profile manager's menu, while the manager
// is modal: the window is a modal child of the manager, so its box ticks and
// its close works, and the manager is blocked until it closes; opened again
// from the main window it is free beside it.
TEST_F(ProfileWindowTest, TheAutomaticProfilesWindowFromTheModalManagerTakesClicks) {
    start();
    configure->addMenuItem(QStringLiteral("Automatic profiles..."), [this] { dlg->openAutoProfiles(); });
    // open() does not go through runModal(), so the modality is set by hand before the window is
    // shown. The next check makes sure that it took effect.
    configure->setWindowModality(Qt::ApplicationModal);
    open();
    ASSERT_EQ(QApplication::activeModalWidget(), configure.get());
    QAction* item = configure->contextMenu()->actions().back();
    ASSERT_EQ(item->text(), QStringLiteral("Automatic profiles..."));
    item->trigger();
    AutoProfilesDlg* autoDlg = dlg->autoProfilesDialog();
    ASSERT_NE(autoDlg, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(autoDlg));
    // Being a child of the modal manager is what keeps this window usable: Qt blocks windows
    // outside the modal one's family, so with the main window as its parent it would take no
    // clicks.
    EXPECT_EQ(autoDlg->parentWidget(), configure.get());
    EXPECT_EQ(QApplication::activeModalWidget(), autoDlg);
    auto* on = autoDlg->findChild<QCheckBox*>(QStringLiteral("autoOn"));
    ASSERT_NE(on, nullptr);
    QSignalSpy clicked(on, &QCheckBox::clicked);
    // Clicks as the window system delivers them, where a blocked window takes none.
    auto clickOn = [](QWidget* window, QPoint at) {
        // A right button an earlier test pressed and never released would make this no click.
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    // Six pixels from the left edge and at half height is on the tick mark of the box rather than
    // on its text.
    clickOn(autoDlg, on->mapTo(autoDlg, QPoint(6, on->height() / 2)));
    EXPECT_EQ(clicked.count(), 1) << "the box did not take the click";
    // The manager waits: a click on its New makes nothing while the window is open.
    const Rect newArea = configure::areaOf(ProfileRegion::New);
    const QPoint newButton((newArea.left + newArea.right) / 2, (newArea.top + newArea.bottom) / 2);
    clickOn(configure.get(), newButton);
    EXPECT_TRUE(names().isEmpty());
    autoDlg->close();
    // Closing the child gives modality back to the manager, so the very same click that did
    // nothing above now makes a profile.
    EXPECT_EQ(QApplication::activeModalWidget(), configure.get());
    clickOn(configure.get(), newButton);
    EXPECT_EQ(names().size(), 1) << prompter.informed.join(" | ").toStdString();
    configure->hide();
    // From the main window's own menu: beside it, blocking nothing.
    dlg->openAutoProfiles();
    // The pointer from before is still used: the window is kept after closing, and opening it from
    // elsewhere changes its parent and its modality.
    EXPECT_EQ(autoDlg->parentWidget(), dlg.get());
    EXPECT_EQ(autoDlg->windowModality(), Qt::NonModal);
    autoDlg->close();
}

// The tray's profiles over edits of the active profile that no profile keeps:
// asked first, as the profile manager's Load asks. Cancel keeps the edits and
// the keyboard as they were; Save keeps them in the active profile, then the
// chosen one is loaded and sent.
TEST_F(ProfileWindowTest, TheTrayAsksBeforeAProfileReplacesEditsNoProfileKeeps) {
    start();
    const SettingsImage race = profileImage(2, 6, 40, 0x15);
    const SettingsImage calm = profileImage(5, 1, 10, 0x16);
    writeProfile("Race", race);
    writeProfile("Calm", calm);
    trayProfile(QStringLiteral("Race"))->trigger();
    dlg->waitForAction();
    ASSERT_EQ(session->activeProfile().name(), "Race");
    ASSERT_TRUE(prompter.asked.isEmpty());  // nothing unkept: no question
    ASSERT_TRUE(session->setSpeed(9).ok);   // an edit of Race, in no profile
    // Taken after the edit, so the comparison below shows that the cancelled choice sent nothing
    // to the keyboard.
    const SettingsImage before = vk->memory();

    prompter.keepAnswers = {Prompter::KeepChoice::Cancel};
    trayProfile(QStringLiteral("Calm"))->trigger();
    dlg->waitForAction();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked.front(),
              QStringLiteral("Profile: Loading Calm replaces changes that no profile keeps.\n\n"
                             "Save keeps them in Race first; Discard loads Calm without them."));
    // Speed 9 is the unsaved edit, where Race has 6 on disk and Calm has 1, so the value tells
    // which of the three states is in force.
    EXPECT_EQ(session->working().effectSpeed(), 9);
    EXPECT_EQ(vk->memory(), before);
    EXPECT_EQ(session->activeProfile().name(), "Race");

    prompter.keepAnswers = {Prompter::KeepChoice::Save};
    trayProfile(QStringLiteral("Calm"))->trigger();
    dlg->waitForAction();
    // The records are not cleared between the two choices, so two entries mean one question for
    // each.
    EXPECT_EQ(prompter.asked.size(), 2);
    SettingsImage kept;
    KeyAssignmentTable keptTable;
    ASSERT_TRUE(readStateFile(profile("Race"), &kept, keptTable).ok);
    EXPECT_EQ(kept.effectSpeed(), 9);  // the edit went into Race
    EXPECT_EQ(session->activeProfile().name(), "Calm");
    // Calm's speed on the keyboard shows that saving the edit into Race was followed by loading
    // and sending the chosen profile.
    EXPECT_EQ(vk->memory().effectSpeed(), calm.effectSpeed());
}
