// The key editor window over the main window and the virtual keyboard, driven
// by mouse events and by key events that carry the desktop's native keycodes,
// with a temporary data folder and a prompter answered in advance.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "QtTestSupport.h"
#include "WindowRig.h"
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/Geometry.h"
#include "app/QtShell.h"
#include "keys/FunctionTable.h"
#include "keys/HostAction.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
#include "keys/NativeKeys.h"
#include "keys/StateFile.h"
#include "session/ProfileKey.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/CKeyMap.h"
#include "ui/Picture.h"
#include "ui/VividTree.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

// Window points of the editor (see the editor's placement table).
const QPoint kTabSingle(40, 45), kTabMacro(120, 45), kTabBasic(200, 45), kTabAdvance(283, 45);
const QPoint kDefault(176, 257), kCancel(230, 257), kSave(284, 257), kDisableBox(24, 255);
// Rows count from 0 in the order sound, program, file, folder. The point lies 8 pixels below the
// top of the row, so for row 3 it is advanceRowTop(3) + 8 at x 280.
QPoint browseOf(int row) {
    return {280, keyeditor::advanceRowTop(row) + 8};
}
// These index KeyLayout and the assignment tables. They are not virtual key codes: index 42 is the
// key whose code is 'Q'.
constexpr int kKeyQ = 42;  // key indices of the layout
constexpr int kKeyA = 63;

class KeyEditorWindowTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    // The order matters: the window needs the folders, and the editor is built from the session,
    // the main window and the picture folder that the window reports.
    void SetUp() override {
        makeFolders();
        openWindow();
        editor = std::make_unique<CKeyMap>(*session, prompter, dlg->pngFolder() + QStringLiteral("Custom/"),
                                           dlg.get());
        // The main window hands over the clicked key's index through this callback. It uses the
        // editor member, so no key may be clicked once TearDown has reset the editor.
        dlg->keyEditor = [this](int k) { editor->open(static_cast<std::size_t>(k)); };
    }

    void TearDown() override {
        // The editor was built on the session, the prompter and the main window, so it is
        // destroyed before closeWindow runs.
        editor.reset();
        closeWindow();
    }

    // Gives the centre in main window coordinates, the ones a click on dlg needs. KeyLayout's own
    // rectangles are in keyboard picture coordinates and would miss by kKeyboardOrigin.
    static QPoint keyCentre(int k) {
        const Rect r = keyWindowRect(static_cast<std::size_t>(k));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void clickKey(int k) { QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, keyCentre(k)); }
    void click(QPoint at) { QTest::mouseClick(editor.get(), Qt::LeftButton, {}, at); }
    // Unlike click(), the point is relative to the field itself. The click gives the field the
    // focus, which decides where the following press() calls arrive.
    void clickField(QWidget* field) { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5)); }

    // A key press and release as the desktop delivers them: native keycode = evdev code + 8.
    void press(unsigned evdev, int qtKey = 0, Qt::KeyboardModifiers mods = {}, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : editor.get();
        QKeyEvent down(QEvent::KeyPress, qtKey, mods, evdev + kNativeKeycodeOffset, 0, 0, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, mods, evdev + kNativeKeycodeOffset, 0, 0, text);
        QApplication::sendEvent(target, &up);
    }
    void pressVk(std::uint8_t code) { press(evdevFromVk(code)); }
    // Keys held together, as a combination is pressed: all down in order, then all up.
    void chord(std::initializer_list<unsigned> evdevs) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : editor.get();
        for (unsigned evdev : evdevs) {
            QKeyEvent down(QEvent::KeyPress, 0, {}, evdev + kNativeKeycodeOffset, 0, 0);
            QApplication::sendEvent(target, &down);
        }
        for (unsigned evdev : evdevs) {
            QKeyEvent up(QEvent::KeyRelease, 0, {}, evdev + kNativeKeycodeOffset, 0, 0);
            QApplication::sendEvent(target, &up);
        }
    }

    // Opens the editor on key k from the main window and waits until it can take keys.
    void openOn(int k) {
        // Goes through a real click on the main window rather than calling open(), so the hit test
        // and the keyEditor callback are exercised too.
        clickKey(k);
        ASSERT_TRUE(editor->isVisible());
        // The offscreen platform activates windows late: the main window's
        // activation by the click may still be on its way.
        QCoreApplication::processEvents();
        editor->activateWindow();
        // A field takes the keyboard focus only in an active window, and press() sends its events
        // to the focused widget. Without this wait the keys could go elsewhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    // Returns a reference into the live table. A test that compares with an earlier value must
    // copy the record first, or it compares the record with itself.
    const KeyAssignment& record(int k) const {
        return session->state().workingTable[static_cast<std::size_t>(k)];
    }
    // Reads the file afresh on each call, so it shows what was really written and not what the
    // session holds in memory. It uses EXPECT because a gtest ASSERT can't be used in a function
    // that returns a value.
    KeyAssignmentTable fileTable() {
        auto img = std::make_unique<SettingsImage>();
        auto table = std::make_unique<KeyAssignmentTable>();
        EXPECT_TRUE(
            readStateFile(fs::path(tmp.path().toStdString()) / "data" / "keymap.bin", img.get(), *table).ok);
        return *table;
    }
    // A stored assignment, made the way the editor makes it: through the session.
    void assign(int k, AssignmentRequest r) {
        // A request the session turns down fails here, at the setup, and not later as a puzzling
        // difference in the editor.
        ASSERT_TRUE(session->applyEditorResult(static_cast<std::size_t>(k), r).applied());
    }

    // A pick from the key list leaves the focus on the list; a click back into
    // the field gives it back. However often that happens, Save stores the key
    // the field shows. (One opening per test: the offscreen platform hands the
    // activation back to the main window late after a Save.)
    void pickFromTheListThenSave(bool combine, std::vector<unsigned> picks, QString shown, Byte kind,
                                 Byte saved) {
        openOn(kKeyA);
        // Both fields are on the page the editor opens with for this key, so no tab click is
        // needed. The field clicked last is the one that a pick from the list fills.
        QLineEdit* field = combine ? editor->combineField() : editor->singleField();
        clickField(field);
        QComboBox* list = editor->keyChooser();
        for (unsigned picked : picks) {
            // As a click on the list does: it takes the focus, then a choice is made.
            list->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(list->hasFocus());
            // The signal is emitted by hand because setting the index from code does not emit
            // activated, which Qt reserves for a user's choice. findData turns the virtual key
            // code into the row.
            list->activated(list->findData(picked));
            clickField(field);
            ASSERT_TRUE(field->hasFocus());
        }
        // With picks 44 and 145 the field must show just "Scrol ": going back into the field after
        // a pick makes the next pick start over, in Combine as well as in Single.
        EXPECT_EQ(field->text(), shown);
        click(kSave);
        EXPECT_EQ(record(kKeyA).kind, kind);
        EXPECT_EQ(record(kKeyA).data[0], saved);
        // A zero second key shows that the earlier pick was replaced and not kept as part of a
        // combination.
        EXPECT_EQ(record(kKeyA).data[1], 0);
        EXPECT_EQ(fileTable()[kKeyA], record(kKeyA));
    }

    std::unique_ptr<CKeyMap> editor;
};

TEST_F(KeyEditorWindowTest, AKeyClickOpensTheEditorForThatKeyOnly) {
    struct Case {
        int key;
        bool opens;
    };
    // Both sides of the limits are tried: 95 opens while 96 does not, and the block 16 to 19 in
    // the middle of the range is refused as well.
    const Case cases[] = {{kKeyQ, true}, {0, true},   {95, true},  {16, false}, {17, false},
                          {18, false},   {19, false}, {96, false}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        clickKey(c.key);
        EXPECT_EQ(editor->isVisible(), c.opens);
        // A refused key leaves the editor closed, so there is no key index to check and no Cancel
        // button to click.
        if (!c.opens) continue;
        EXPECT_EQ(editor->keyIndex(), static_cast<std::size_t>(c.key));
        EXPECT_EQ(editor->editor().editedVk(), KeyLayout[static_cast<std::size_t>(c.key)].vkCode);
        // The editor has to be closed again before the next case, or a refused key would find it
        // still visible and seem to have opened it.
        click(kCancel);
        EXPECT_FALSE(editor->isVisible());
    }
}

TEST_F(KeyEditorWindowTest, OpensOnEachKindOfRecordWithItsControls) {
    // The macro list shows the named macros: two names set here give the count of 2 checked below.
    session->macros().record(0).setName(u"Rotation");
    session->macros().record(1).setName(u"Build");
    AssignmentRequest single;
    single.keys[0] = 'B';
    single.keyCount = 1;
    AssignmentRequest combo;
    combo.kind = AssignmentKind::Combine;
    // Virtual key codes in the order they are shown: 162 is LCtrl, 164 is LAlt and 46 is Del,
    // which gives "LCtrl + LAlt + Del ".
    combo.keys = {162, 164, 46};
    combo.keyCount = 3;
    AssignmentRequest macro;
    macro.kind = AssignmentKind::Macro;
    macro.macroSlot = 1;
    AssignmentRequest function;
    function.kind = AssignmentKind::Basic;
    function.functionName = u"Paste";
    AssignmentRequest folder;
    folder.kind = AssignmentKind::OpenFolder;
    folder.path = u"/home/ana/Music";
    assign(1, single);
    assign(2, combo);
    assign(3, macro);
    assign(4, function);
    assign(5, folder);

    for (int k : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(k);
        openOn(k);
        const int page = editor->editor().page();
        // The page expected for keys 1 to 5, looked up with k - 1. Keys 1 and 2 both expect page 0
        // because Single and Combine share a page.
        constexpr std::array<int, 5> kPages{0, 0, 1, 2, 3};
        EXPECT_EQ(page, kPages[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(editor->singleField()->isVisible(), page == 0);
        EXPECT_EQ(editor->combineField()->isVisible(), page == 0);
        EXPECT_EQ(editor->keyChooser()->isVisible(), page == 0);
        EXPECT_EQ(editor->macroList()->isVisible(), page == 1);
        EXPECT_EQ(editor->tree()->isVisible(), page == 2);
        if (k == 1) {
            EXPECT_EQ(editor->singleField()->text(), QStringLiteral("B "));
            // The cursor stands after the trailing space that belongs to the shown name, so "B "
            // gives position 2.
            EXPECT_EQ(editor->singleField()->cursorPosition(), 2);
        }
        if (k == 2) {
            EXPECT_EQ(editor->combineField()->text(), QStringLiteral("LCtrl + LAlt + Del "));
        }
        if (k == 3) {
            EXPECT_EQ(editor->macroList()->count(), 2);
            // The key was assigned macro slot 1, so row 1 and not the first row must be selected.
            EXPECT_EQ(editor->macroList()->currentRow(), 1);
        }
        if (k == 4) {
            ASSERT_NE(editor->tree()->currentItem(), nullptr);
            EXPECT_EQ(editor->tree()->currentItem()->text(0), QStringLiteral("Paste"));
            // Paste sits below a category. If that stayed collapsed, the item would be current but
            // out of sight.
            EXPECT_TRUE(editor->tree()->currentItem()->parent()->isExpanded());
        }
        if (k == 5) {
            EXPECT_EQ(editor->editor().advancedRow(), 3);
        }
        // Save without touching anything keeps what the key had.
        const KeyAssignment before = record(k);
        // Opening must load the complete record into the editor's request. Anything lost on the
        // way in would be written back changed by this untouched Save.
        click(kSave);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(record(k), before);
    }
}

TEST_F(KeyEditorWindowTest, CapturedKeysFromNativeCodesAreSavedMarkedAndWritten) {
    openOn(kKeyA);
    clickField(editor->combineField());  // the click arms the field
    ASSERT_TRUE(editor->editor().armed());
    chord({16u, 17u, 18u});  // Q W E held together
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("Q + W + E "));
    // Let go, the field is disarmed: a key is no longer taken.
    EXPECT_FALSE(editor->editor().armed());
    press(19);
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("Q + W + E "));
    // Enter arms it again; a fourth key held starts over.
    QTest::keyClick(editor->combineField(), Qt::Key_Return);
    ASSERT_TRUE(editor->editor().armed());
    chord({16u, 17u, 18u, 19u});
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("R "));
    QTest::keyClick(editor->combineField(), Qt::Key_Return);
    chord({19u, 29u, 100u});  // R, Left Ctrl, Right Alt
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("R + LCtrl + RAlt "));
    // While armed, Enter and Esc are keys like any other: taken, and the editor stays open.
    QTest::keyClick(editor->combineField(), Qt::Key_Return);
    chord({1u, 29u, 28u});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("Esc + LCtrl + Enter "));

    const QImage litBefore = dlg->renderFrame();
    click(kSave);
    EXPECT_FALSE(editor->isVisible());
    const KeyAssignment& r = record(kKeyA);
    EXPECT_EQ(r.kind, AssignmentKind::Combine);
    EXPECT_EQ(r.data[0], 27);
    EXPECT_EQ(r.data[1], 162);
    EXPECT_EQ(r.data[2], 13);
    EXPECT_EQ(fileTable()[kKeyA], r);
    EXPECT_EQ(session->state().keyChanged[kKeyA], 1);

    // The main window marks the key from the highlighted picture.
    const QImage lit = LoadPicture(dlg->pngFolder() + QStringLiteral("kb_hl.png"));
    const QImage frame = dlg->renderFrame();
    const Rect kr = KeyLayout[kKeyA].rect;
    for (int y = kr.top; y <= kr.bottom; ++y)
        for (int x = kr.left; x <= kr.right; ++x)
            ASSERT_EQ(frame.pixel(x + kKeyboardOrigin.x, y + kKeyboardOrigin.y), lit.pixel(x, y))
                << x << "," << y;
    EXPECT_NE(frame, litBefore);
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
}

TEST_F(KeyEditorWindowTest, ThePadGivesPadCodesWhateverNumLockSaysAndTheSidesStayApart) {
    struct Case {
        const char* what;
        unsigned evdev;
        int qtKey;
        Qt::KeyboardModifiers mods;
        const char* text;
        std::uint8_t vk;
    };
    const Case cases[] = {
        {"pad 7, NumLock on", 71, Qt::Key_7, Qt::KeypadModifier, "7", 103},
        {"pad 7, NumLock off", 71, Qt::Key_Home, Qt::KeypadModifier, "", 103},
        {"pad 0, NumLock on", 82, Qt::Key_0, Qt::KeypadModifier, "0", 96},
        {"pad 0, NumLock off", 82, Qt::Key_Insert, Qt::KeypadModifier, "", 96},
        {"pad ., NumLock on", 83, Qt::Key_Period, Qt::KeypadModifier, ".", 110},
        {"pad ., NumLock off", 83, Qt::Key_Delete, Qt::KeypadModifier, "", 110},
        {"pad Enter", 96, Qt::Key_Enter, Qt::KeypadModifier, "\r", 108},
        {"Home", 102, Qt::Key_Home, {}, "", 36},
        {"Left Shift", 42, Qt::Key_Shift, {}, "", 160},
        {"Right Shift", 54, Qt::Key_Shift, {}, "", 161},
        {"Left Ctrl", 29, Qt::Key_Control, {}, "", 162},
        {"Right Ctrl", 97, Qt::Key_Control, {}, "", 163},
        {"Left Alt", 56, Qt::Key_Alt, {}, "", 164},
        {"Right Alt", 100, Qt::Key_AltGr, {}, "", 165},
        {"Left Win", 125, Qt::Key_Meta, {}, "", 91},
        {"Right Win", 126, Qt::Key_Meta, {}, "", 92},
        {"Play/Pause", 164, Qt::Key_MediaTogglePlayPause, {}, "", 179},
        {"Volume down", 114, Qt::Key_VolumeDown, {}, "", 174},
        // The keycode is the key's place, whatever the layout makes it type (AZERTY here).
        {"AZERTY A, at Q's place", 16, Qt::Key_A, {}, "a", 'Q'},
        {"AZERTY &, at 1's place", 2, Qt::Key_Ampersand, {}, "&", '1'},
        {"Dvorak S, at ;'s place", 39, Qt::Key_S, {}, "s", 186},
        // A virtual keyboard's own keymap (wtype numbers its keys from 1, Esc's
        // code): a letter or digit from a key that types it on no layout is that letter.
        {"a from a virtual keyboard, at Esc's place", 1, Qt::Key_A, {}, "a", 'A'},
        {"b from a virtual keyboard, at 1's place", 2, Qt::Key_B, {}, "b", 'B'},
        {"7 from a virtual keyboard, at F1's place", 59, Qt::Key_7, {}, "7", '7'},
    };
    openOn(kKeyA);
    clickField(editor->singleField());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickField(editor->singleField());  // each key into an armed field
        const QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods, c.evdev + kNativeKeycodeOffset, 0, 0,
                          QString::fromLatin1(c.text));
        EXPECT_EQ(CKeyMap::vkForKeyEvent(e), c.vk);
        press(c.evdev, c.qtKey, c.mods, QString::fromLatin1(c.text));
        EXPECT_EQ(editor->editor().request().keys[0], c.vk);
        EXPECT_EQ(editor->singleField()->text(), QString::fromStdU16String(std::u16string(keyName(c.vk))));
    }
    // A key the tables cannot send is refused where the user looks.
    const QString before = editor->singleField()->text();
    clickField(editor->singleField());
    press(183);  // F13
    EXPECT_EQ(editor->singleField()->text(), before);
}

TEST_F(KeyEditorWindowTest, TheKeyListAssignsKeysTheDesktopKeepsForItself) {
    openOn(kKeyA);
    clickField(editor->singleField());
    QComboBox* list = editor->keyChooser();
    const int print = list->findData(44u);  // Print Screen, often taken by the desktop
    // findData returns -1 for a code that is not listed, and row 0 is the resting entry to which
    // the list returns after a pick. A real key therefore has an index above 0.
    ASSERT_GT(print, 0);
    EXPECT_EQ(list->itemText(print), QStringLiteral("Prscr"));
    list->activated(print);
    EXPECT_EQ(editor->singleField()->text(), QStringLiteral("Prscr "));
    // The list goes back to its resting row, so it does not go on showing the last pick as if it
    // were the key's present assignment.
    EXPECT_EQ(list->currentIndex(), 0);
    // Names two keys share are told apart.
    EXPECT_EQ(list->itemText(list->findData(109u)), QStringLiteral("- (numeric pad)"));
    click(kSave);
    EXPECT_EQ(record(kKeyA).kind, AssignmentKind::Single);
    EXPECT_EQ(record(kKeyA).data[0], 44);
}

TEST_F(KeyEditorWindowTest, AKeyPickedFromTheListIsTheKeySavedInSingle) {
    // Two picks are made, 44 and then 145. The second one has to win in the field, in the record
    // and in the file.
    pickFromTheListThenSave(false, {44u, 145u}, QStringLiteral("Scrol "), AssignmentKind::Single, 145);
}

TEST_F(KeyEditorWindowTest, AKeyPickedFromTheListIsTheKeySavedInCombine) {
    // A combination of a single key stays of kind Combine; Save does not turn it into Single.
    pickFromTheListThenSave(true, {44u, 145u}, QStringLiteral("Scrol "), AssignmentKind::Combine, 145);
}

TEST_F(KeyEditorWindowTest, SaveOnTheMacroAndBasicPages) {
    session->macros().record(0).setName(u"Rotation");
    session->macros().record(1).setName(u"Build");
    openOn(kKeyA);
    click(kTabMacro);
    ASSERT_TRUE(editor->macroList()->isVisible());
    QListWidget* list = editor->macroList();
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    click(kSave);
    EXPECT_EQ(record(kKeyA).kind, AssignmentKind::Macro);
    EXPECT_EQ(record(kKeyA).data[0], 4);
    // Row 1 was clicked, and the third byte carries that macro's slot number.
    EXPECT_EQ(record(kKeyA).data[2], 1);

    openOn(kKeyA + 1);
    click(kTabBasic);
    VividTree* tree = editor->tree();
    ASSERT_TRUE(tree->isVisible());
    QTreeWidgetItem* media = tree->findItems(QStringLiteral("Media"), Qt::MatchExactly).front();
    // This selects the category itself, which has no function behind it, so the Save that follows
    // must be refused and leave the editor open.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(media).center());
    click(kSave);
    EXPECT_TRUE(editor->isVisible());  // a category is no function
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_EQ(prompter.informed.front(), QStringLiteral("Korvex: Please select Sub item"));
    // The category must be expanded before the rectangle of Mute is asked for: a child of a
    // collapsed item has no visible rectangle to click.
    tree->expandItem(media);
    // Mute is not a top-level item, so the search needs MatchRecursive; the one for Media above
    // did without it.
    QTreeWidgetItem* mute =
        tree->findItems(QStringLiteral("Mute"), Qt::MatchExactly | Qt::MatchRecursive).front();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(mute).center());
    click(kSave);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(record(kKeyA + 1).kind, AssignmentKind::Basic);
    EXPECT_EQ(record(kKeyA + 1).dataEntry(), *entryForFunction(u"Mute"));
    EXPECT_EQ(fileTable()[kKeyA + 1], record(kKeyA + 1));
}

TEST_F(KeyEditorWindowTest, AdvanceRowsGoThroughTheChooser) {
    const fs::path root = tmp.path().toStdString();
    const QString program = QString::fromStdString((root / "tool.sh").string());
    const QString text = QString::fromStdString((root / "notes.txt").string());
    {
        std::ofstream(root / "tool.sh") << "#!/bin/sh\n";
        fs::permissions(root / "tool.sh", fs::perms::owner_exec, fs::perm_options::add);
        std::ofstream(root / "notes.txt") << "x";
    }
    struct Case {
        const char* what;
        int row;
        std::optional<QString> answer;
        bool taken;
        bool message;
    };
    const QString tooLong = QStringLiteral("/") + QString(kMaxPathLength, QLatin1Char('x'));
    const Case cases[] = {
        {"sound", 0, QStringLiteral("/home/ana/Music/bell.ogg"), true, false},
        {"cancelled", 0, std::nullopt, false, false},
        {"program", 1, program, true, false},
        {"launcher", 1, QStringLiteral("/usr/share/applications/gimp.desktop"), true, false},
        {"a text file is no program", 1, text, false, true},
        {"file", 2, text, true, false},
        {"folder", 3, QStringLiteral("/home/ana"), true, false},
        {"a path too long", 3, tooLong, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickField(editor->singleField());  // each key into an armed field
        prompter.informed.clear();
        prompter.choosers.clear();
        openOn(kKeyA);
        click(kTabAdvance);
        const KeyAssignment before = record(kKeyA);
        if (c.row == 3)
            prompter.folders.push_back(c.answer);
        else
            prompter.files.push_back(c.answer);
        click(browseOf(c.row));
        ASSERT_EQ(prompter.choosers.size(), 1);
        if (c.row == 0) {
            EXPECT_TRUE(prompter.choosers.front().contains(QStringLiteral("*.ogg")));
        }
        if (c.row == 2) {
            EXPECT_TRUE(prompter.choosers.front().contains(QStringLiteral("| txt Files(*.txt)")));
        }
        if (c.row == 3) {
            EXPECT_EQ(prompter.choosers.front(), QStringLiteral("modification path"));
        }
        EXPECT_EQ(prompter.informed.size(), c.message ? 1 : 0);
        click(kSave);
        if (c.taken) {
            EXPECT_EQ(record(kKeyA).kind, AssignmentKind::PlaySound + c.row);
            EXPECT_EQ(QString::fromStdU16String(record(kKeyA).pathText()), *c.answer);
        } else {
            EXPECT_EQ(record(kKeyA), before);  // the row the key had stays
        }
    }
}

// The Startup row offers the profile key: "Next profile" and "Previous
// profile" store the launcher the package installs as the key's program; the
// page names what it does. Cancelling the choice changes nothing; "A program…"
// is the file chooser as before.
TEST_F(KeyEditorWindowTest, TheStartupRowOffersTheProfileKey) {
    const QString launchers = QString::fromStdString((fs::path(KORVEX_ASSET_DIR)).string());
    editor->setProfileLaunchers(launchers);
    struct Case {
        const char* what;
        std::optional<int> choice;
        const char* file;  // what the key starts afterwards; empty: unchanged
        int fileDialogs;
    };
    const Case cases[] = {
        {"next", 1, kProfileNextLauncher, 0},
        {"previous", 2, kProfilePreviousLauncher, 0},
        {"cancelled", std::nullopt, "", 0},
        {"a program", 0, "", 1},  // the chooser is cancelled: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickField(editor->singleField());  // each key into an armed field
        prompter.choosers.clear();
        prompter.choiceQuestions.clear();
        openOn(kKeyA);
        click(kTabAdvance);
        const KeyAssignment before = record(kKeyA);
        prompter.choices.push_back(c.choice);
        click(browseOf(1));
        ASSERT_EQ(prompter.choiceQuestions.size(), 1);
        EXPECT_TRUE(
            prompter.choiceQuestions.front().contains(QStringLiteral("Next profile;;Previous profile")));
        EXPECT_EQ(prompter.choosers.size(), c.fileDialogs);
        click(kSave);
        if (*c.file) {
            EXPECT_EQ(record(kKeyA).kind, AssignmentKind::Startup);
            EXPECT_EQ(QString::fromStdU16String(record(kKeyA).pathText()),
                      launchers + QLatin1Char('/') + QLatin1String(c.file));
        } else {
            EXPECT_EQ(record(kKeyA), before);
        }
    }
}

TEST_F(KeyEditorWindowTest, DraggingABareSpotMovesTheWindowAndClicksNothing) {
    openOn(kKeyA);
    const QPoint start = editor->pos();
    const QPoint bare(150, 237);  // neither a region nor a control
    // Builds the events by hand with both local and global positions. A move names no button of
    // its own and reports the left one as held, which is how Qt describes a drag.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), editor->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(editor.get(), &e);
    };
    send(QEvent::MouseButtonPress, bare, Qt::LeftButton);
    send(QEvent::MouseMove, bare + QPoint(30, 20), Qt::LeftButton);
    // The window follows the pointer one to one: 30 to the right and 20 down from where it stood.
    EXPECT_EQ(editor->pos(), start + QPoint(30, 20));
    // The release uses the original point again, because the window moved along and the pointer is
    // back over the same spot of it.
    send(QEvent::MouseButtonRelease, bare, Qt::NoButton);
    EXPECT_TRUE(editor->isVisible());
    // The window is still open on its first page, so neither the press nor the release set off a
    // button or a tab.
    EXPECT_EQ(editor->editor().page(), KeyEditor::SingleCombinePage);
}

TEST_F(KeyEditorWindowTest, DefaultWithDisableTickedEndsEnabledAndFactory) {
    AssignmentRequest r;
    r.keys[0] = 'Z';
    r.keyCount = 1;
    r.keyEnabled = false;
    assign(kKeyQ, r);
    // The enabled flags are looked up by the key's position on the device, not by its index in the
    // layout.
    ASSERT_FALSE(session->state().workingImage.keyEnabled(KeyLayout[kKeyQ].position));
    openOn(kKeyQ);
    EXPECT_TRUE(editor->editor().disableTicked());
    // Two clicks toggle the box off and on again, so it is ticked when Default is clicked. Default
    // must win over that tick.
    click(kDisableBox);
    click(kDisableBox);
    EXPECT_TRUE(editor->editor().disableTicked());
    click(kDefault);
    // Default takes effect and closes the editor by itself, without a Save.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(session->state().workingImage.keyEnabled(KeyLayout[kKeyQ].position));
    EXPECT_EQ(record(kKeyQ).data[0], 0);
    EXPECT_EQ(session->state().keyChanged[kKeyQ], 0);
}

TEST_F(KeyEditorWindowTest, CancelAndTabClicksLeaveTheWorkingStateAlone) {
    AssignmentRequest r;
    r.kind = AssignmentKind::Combine;
    r.keys = {'Q', 'W'};
    r.keyCount = 2;
    assign(kKeyQ, r);
    // This and the file table below are copies taken before the editor opens, so they can't change
    // along with what they are compared with.
    const KeyAssignment before = record(kKeyQ);
    const KeyAssignmentTable fileBefore = fileTable();
    openOn(kKeyQ);
    // Visits pages of other kinds and ends on the macro page, so that a page change written
    // through to the session would show up after Cancel.
    click(kTabAdvance);
    click(kTabSingle);
    click(kTabMacro);
    click(kCancel);
    EXPECT_EQ(record(kKeyQ), before);
    EXPECT_EQ(fileTable(), fileBefore);
    // The same editor opens again on the stored combination.
    openOn(kKeyQ);
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("Q + W "));
}

TEST_F(KeyEditorWindowTest, EveryPageIsDrawnFromTheEditorsPictures) {
    const QString folder = dlg->pngFolder() + QStringLiteral("Custom/");
    const QByteArray shots = qgetenv("KORVEX_KEY_EDITOR_SHOTS");  // a folder to keep the pictures in
    AssignmentRequest folderKey;
    folderKey.kind = AssignmentKind::OpenFolder;
    folderKey.path = u"/home/ana/Projects";
    assign(kKeyA, folderKey);
    session->macros().record(0).setName(u"Rotation");
    session->macros().record(1).setName(u"Build order");
    const QPoint tabs[] = {kTabSingle, kTabMacro, kTabBasic, kTabAdvance};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        openOn(page == 3 ? kKeyA : kKeyQ);
        if (page < 3) click(tabs[page]);
        if (page == 0) {
            clickField(editor->combineField());
            chord({29u, 42u, 32u});
        }
        if (page == 2) {
            QTreeWidgetItem* media =
                editor->tree()->findItems(QStringLiteral("Media"), Qt::MatchExactly).front();
            editor->tree()->expandItem(media);
            editor->tree()->setCurrentItem(media->child(5));
        }
        const QImage frame = editor->renderFrame();
        ASSERT_EQ(frame.size(), QSize(keyeditor::kBackground.width, keyeditor::kBackground.height));
        // The Save button and the tab mark come from their pictures.
        const QImage save = LoadPicture(folder + QStringLiteral("button-save-normal.png"));
        ASSERT_FALSE(save.isNull());
        const Rect saveAt = keyeditor::kRegions[keyeditor::SaveButton].rect;
        EXPECT_EQ(frame.pixel(saveAt.left + 2, saveAt.top + 20), save.pixel(2, 20));
        const QImage mark = LoadPicture(folder + QStringLiteral("cursor.png"));
        const keyeditor::TextSpot at = keyeditor::kTabMarks[static_cast<std::size_t>(page)];
        EXPECT_EQ(frame.pixel(at.x + 5, at.y + 5), mark.pixel(5, 5));
        if (!shots.isEmpty())
            frame.save(QString::fromLocal8Bit(shots) + QStringLiteral("/key-editor-%1.png").arg(page + 1));
        click(kCancel);
    }
}

// Keeps what it was asked to open instead of opening it.
class RecordingShell final : public Shell {
public:
    // Folder and file are kept apart, just as the caller passed them, so a test can check how
    // often open() was called and with what.
    std::vector<std::pair<fs::path, fs::path>> opened;
    ShellResult open(const fs::path& folder, const fs::path& file) override {
        opened.emplace_back(folder, file);
        return {true, {}};
    }
};

TEST_F(KeyEditorWindowTest, AssignmentsMadeInTheWindowReachTheVirtualKeyboard) {
    session->macros().record(0).setName(u"Rotation");
    constexpr int kQ = 42, kW = 43, kE = 44, kR = 45;

    openOn(kQ);  // a combination: Left Ctrl + C
    clickField(editor->combineField());
    chord({29u, 46u});
    click(kSave);

    openOn(kW);  // the first macro
    click(kTabMacro);
    QListWidget* list = editor->macroList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    click(kSave);

    openOn(kE);  // a function
    click(kTabBasic);
    QTreeWidgetItem* shortcut =
        editor->tree()->findItems(QStringLiteral("Shortcut"), Qt::MatchExactly).front();
    editor->tree()->expandItem(shortcut);
    QTreeWidgetItem* paste = shortcut->child(3);
    ASSERT_EQ(paste->text(0), QStringLiteral("Paste"));
    QTest::mouseClick(editor->tree()->viewport(), Qt::LeftButton, {},
                      editor->tree()->visualItemRect(paste).center());
    click(kSave);

    openOn(kR);  // "Open Folder"
    click(kTabAdvance);
    prompter.folders.push_back(QStringLiteral("/home/ana/Projects"));
    click(browseOf(3));
    click(kSave);
    ASSERT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();

    QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, uitest::regionCentre(hit::Apply));
    dlg->waitForAction();
    const SettingsImage& held = vk->memory();
    auto entry = [&](int k) { return held.keyMapEntry(KeyLayout[static_cast<std::size_t>(k)].position); };
    EXPECT_EQ(entry(kQ), (KeyMapEntry{0, deviceCode(162), deviceCode('C'), 0}));
    EXPECT_EQ(entry(kW), (KeyMapEntry{4, 1, 0, 0}));
    EXPECT_EQ(entry(kE), *entryForFunction(u"Paste"));
    EXPECT_EQ(entry(kR), (KeyMapEntry{10, 0, 'R', 0}));
    EXPECT_TRUE(held.regionEquals(session->state().workingImage, regions::DeviceKeyMap));
    EXPECT_TRUE(held.regionEquals(session->state().workingImage, regions::MacroSlots));
    EXPECT_EQ(session->state().workingTable, session->state().syncedTable);

    // The keyboard reports the "Open Folder" key; the window's handler opens the folder.
    RecordingShell shell2;
    EXPECT_TRUE(onDeviceKeyEvent(session->state().workingTable, 'R', shell2));
    ASSERT_EQ(shell2.opened.size(), 1u);
    EXPECT_EQ(shell2.opened[0].first / shell2.opened[0].second, fs::path("/home/ana/Projects"));
    EXPECT_FALSE(onDeviceKeyEvent(session->state().workingTable, 'Q', shell2));
}

}  // namespace

namespace {

// The skinned tree on its own: background, selection bar and expander pictures.
class VividTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void SetUp() override {
        // The size is fixed because a test reads the pixel at (190, 110), which has to lie inside
        // the viewport and below the rows.
        tree.resize(200, 120);
        // The items belong to the tree they are created in, and the child to its parent item, so
        // the raw pointers need no delete.
        leaf = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Leaf")});
        parent = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Parent")});
        new QTreeWidgetItem(parent, QStringList{QStringLiteral("Child")});
        tree.show();
    }
    // Converted to RGB32, like the pictures it is compared with, so that equal colours also have
    // equal pixel values.
    QImage shot() { return tree.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The top-left corner where the expander picture of `item` is drawn.
    QPoint expanderAt(QTreeWidgetItem* item) {
        // Works out the place from the text: the row's rectangle is shifted by kTextShift, then
        // the picture ends 2 pixels left of it and is centred in the row's height.
        const QRect text = tree.visualItemRect(item).translated(VividTree::kTextShift, 0);
        const QImage& pic = builtinBitmap(bitmap::TreePlus);
        return {text.left() - pic.width() - 2, text.top() + (text.height() - pic.height()) / 2};
    }
    bool pictureAt(const QImage& frame, const QImage& pic, QPoint at) {
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if (frame.pixel(at.x() + x, at.y() + y) != pic.pixel(x, y)) return false;
        return true;
    }

    VividTree tree;
    QTreeWidgetItem* leaf = nullptr;
    QTreeWidgetItem* parent = nullptr;
};

TEST_F(VividTreeTest, ExpandersOnlyBesideItemsWithChildrenAndTheirStateShows) {
    const QImage plus = builtinBitmap(bitmap::TreePlus).convertToFormat(QImage::Format_RGB32);
    const QImage minus = builtinBitmap(bitmap::TreeMinus).convertToFormat(QImage::Format_RGB32);
    QImage frame = shot();
    EXPECT_TRUE(pictureAt(frame, plus, expanderAt(parent)));
    // The leaf has no picture: where one would be, the background stays.
    const QPoint none = expanderAt(leaf);
    // Runs over the area a picture would cover beside the leaf, using the size of the plus
    // picture.
    for (int y = 0; y < plus.height(); ++y)
        for (int x = 0; x < plus.width(); ++x)
            ASSERT_EQ(QColor(frame.pixel(none.x() + x, none.y() + y)), VividTree::kBackground)
                << x << "," << y;
    EXPECT_EQ(QColor(frame.pixel(190, 110)), VividTree::kBackground);
    tree.expandItem(parent);
    // Takes a new shot, since the earlier frame still shows the collapsed state. The child appears
    // below its parent, so the parent's row stays where it was.
    EXPECT_TRUE(pictureAt(shot(), minus, expanderAt(parent)));
}

TEST_F(VividTreeTest, TheSelectionBarSpansTheRowAndHidesWithoutFocusUnlessKept) {
    tree.setCurrentItem(leaf);
    tree.clearFocus();
    // The row's middle is sampled near the left and right edges, away from the text, so a
    // highlight behind the text alone would not pass as a bar across the row.
    const int y = tree.visualItemRect(leaf).center().y();
    EXPECT_EQ(QColor(shot().pixel(1, y)), VividTree::kBackground);
    tree.setKeepSelectionVisible(true);
    const QImage kept = shot();
    EXPECT_EQ(QColor(kept.pixel(1, y)), VividTree::kSelection);
    EXPECT_EQ(QColor(kept.pixel(tree.viewport()->width() - 2, y)), VividTree::kSelection);
    // The bar covers the selected row alone; the parent's row keeps the background colour.
    EXPECT_EQ(QColor(kept.pixel(1, tree.visualItemRect(parent).center().y())), VividTree::kBackground);
}

}  // namespace

// The editor from the keyboard alone: an unarmed field lets Tab move on and
// Esc cancel; Enter arms it for the next combination; every drawn button is
// a Tab stop that Space presses, with the ring on it.
TEST_F(KeyEditorWindowTest, TheWholeEditorWorksFromTheKeyboard) {
    AssignmentRequest toB;
    toB.keys[0] = 'B';
    toB.keyCount = 1;
    assign(kKeyA, toB);
    openOn(kKeyA);
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? (w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName()) : QString();
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    ASSERT_EQ(focused(), "singleField");
    EXPECT_FALSE(editor->editor().armed());
    // Tab and Shift+Tab move on, the field keeps its key.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "combineField");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "singleField");
    EXPECT_EQ(editor->singleField()->text(), QStringLiteral("B "));
    const QImage unarmed = editor->renderFrame();
    // Enter arms the Combine field; Ctrl, Alt and Del held together are the combination.
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_TRUE(editor->editor().armed());
    EXPECT_NE(editor->renderFrame(), unarmed) << "an armed field looks like any other";
    chord({29u, 56u, 111u});
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("LCtrl + LAlt + Del "));
    EXPECT_FALSE(editor->editor().armed());
    // Tab through to Save; Space presses it.
    QStringList passed;
    for (int i = 0; i < 12 && focused() != "Save"; ++i) {
        key(Qt::Key_Tab);
        passed << focused();
    }
    EXPECT_EQ(passed, (QStringList{"keyChooser", "Disable", "Default", "Cancel", "Save"}));
    const Rect save = keyeditor::kRegions[keyeditor::SaveButton].rect;
    const QImage ringed = editor->renderFrame();
    key(Qt::Key_Tab);  // to Close: the ring leaves Save
    EXPECT_NE(editor->renderFrame().pixel(save.left - 3, (save.top + save.bottom) / 2),
              ringed.pixel(save.left - 3, (save.top + save.bottom) / 2));
    key(Qt::Key_Backtab);
    key(Qt::Key_Space);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(record(kKeyA).kind, AssignmentKind::Combine);
    EXPECT_EQ(record(kKeyA).data[0], 162);
    EXPECT_EQ(record(kKeyA).data[1], 164);
    EXPECT_EQ(record(kKeyA).data[2], 46);
}

// The tabs by the keyboard: Space on one turns the page and the focus goes to
// the page's control; Esc cancels the editor.
TEST_F(KeyEditorWindowTest, TabsTurnFromTheKeyboardAndEscCancels) {
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? (w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName()) : QString();
    };
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    openOn(kKeyQ);
    ASSERT_EQ(focused(), "singleField");
    key(Qt::Key_Backtab);  // from the field back to the tabs
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "Macro");
    key(Qt::Key_Space);
    EXPECT_EQ(editor->editor().page(), KeyEditor::MacroPage);
    EXPECT_EQ(focused(), "macroList");
    key(Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(record(kKeyQ).kind, AssignmentKind::Single);  // cancelled: as it was
}

// Keys typed through a virtual keyboard whose keycodes are its own (wtype
// numbers its keys from Esc's code up, in the order it first uses them): the
// key symbol tells the key. Modifiers it reports only with the key join the
// combination; a key still unknown is refused, never stored as another.
TEST_F(KeyEditorWindowTest, AVirtualKeyboardsKeysAreTheKeysTheirSymbolsName) {
    struct Case {
        const char* what;
        unsigned keycode;  // native keycode as the virtual keyboard numbers it
        int qtKey;
        quint32 keysym;
        Qt::KeyboardModifiers mods;
        std::uint8_t vk;
    };
    const Case cases[] = {
        {"F5 at Esc's place", 9, Qt::Key_F5, 0xffc2, {}, 116},
        {"Return at 1's place", 10, Qt::Key_Return, 0xff0d, {}, 13},
        {"Escape at 2's place", 11, Qt::Key_Escape, 0xff1b, {}, 27},
        {"Home", 12, Qt::Key_Home, 0xff50, {}, 36},
        {"Left", 13, Qt::Key_Left, 0xff51, {}, 37},
        {"Shift_R", 14, Qt::Key_Shift, 0xffe2, {}, 161},
        {"space", 15, Qt::Key_Space, 0x20, {}, 32},
        {"Print", 16, Qt::Key_Print, 0xff61, {}, 44},
        {"Super_L", 17, Qt::Key_Meta, 0xffeb, {}, 91},
        {"Caps_Lock", 18, Qt::Key_CapsLock, 0xffe5, {}, 20},
        {"KP_1 at 3's place", 12, Qt::Key_1, 0xffb1, Qt::KeypadModifier, 97},
        {"KP_End, NumLock off", 19, Qt::Key_End, 0xff9c, Qt::KeypadModifier, 97},
        {"comma at F1's place", 67, Qt::Key_Comma, ',', {}, 188},
        // The keyboard's own keymap: a sign keeps its key's place (AZERTY's ; on M's).
        {"AZERTY ; at M's place", 58, Qt::Key_Semicolon, ';', {}, 'M'},
    };
    openOn(kKeyA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods, c.keycode, c.keysym, 0);
        EXPECT_EQ(CKeyMap::vkForKeyEvent(e), c.vk);
        clickField(editor->singleField());
        QKeyEvent down(QEvent::KeyPress, c.qtKey, c.mods, c.keycode, c.keysym, 0);
        QApplication::sendEvent(editor->singleField(), &down);
        QKeyEvent up(QEvent::KeyRelease, c.qtKey, c.mods, c.keycode, c.keysym, 0);
        QApplication::sendEvent(editor->singleField(), &up);
        EXPECT_EQ(editor->editor().request().keys[0], c.vk);
    }
    // Ctrl+Shift+A with the modifiers only reported: all three are the combination.
    clickField(editor->combineField());
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 9, 'a', 0);
    QApplication::sendEvent(editor->combineField(), &a);
    QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 9, 'a', 0);
    QApplication::sendEvent(editor->combineField(), &aUp);
    EXPECT_EQ(editor->combineField()->text(), QStringLiteral("LCtrl + LShift + A "));
    // A symbol no key of the tables has, at a keycode of its own: refused.
    clickField(editor->singleField());
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, 12, 0xffb1, 0);
    QApplication::sendEvent(editor->singleField(), &one);
    QKeyEvent oneUp(QEvent::KeyRelease, Qt::Key_1, Qt::KeypadModifier, 12, 0xffb1, 0);
    QApplication::sendEvent(editor->singleField(), &oneUp);
    clickField(editor->singleField());
    const QString before = editor->singleField()->text();
    ASSERT_FALSE(before.isEmpty());
    QKeyEvent odd(QEvent::KeyPress, Qt::Key_F20, {}, 30, 0xffd1, 0);  // F20
    QApplication::sendEvent(editor->singleField(), &odd);
    EXPECT_EQ(editor->singleField()->text(), before);
    EXPECT_TRUE(editor->editor().armed());
    click(kSave);
    EXPECT_EQ(record(kKeyA).data[0], 97);  // the last key taken, not F20 as another key
}

