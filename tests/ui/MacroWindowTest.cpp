// The macro manager window over the virtual keyboard, on the offscreen
// platform, with a temporary data folder, a clock the test moves by hand and
// every question answered in advance. Keys arrive as the desktop delivers
// them: key events with native keycodes (evdev code + 8).

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "QtTestSupport.h"
#include "WindowRig.h"
#include "app/CMacroRecordDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/MacroManagerGeometry.h"
#include "app/QtShell.h"
#include "keys/KeyLayout.h"
#include "keys/NativeKeys.h"
#include "macros/MacroLines.h"
#include "macros/MacroSlots.h"
#include "macros/MacroTestSupport.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "ui/CKeyMap.h"
#include "ui/CTransparentListBox.h"
#include "ui/Picture.h"

using namespace korvex;
using namespace korvex::test;
namespace fs = std::filesystem;
namespace mw = korvex::macrowin;

namespace {

using Names = QStringList;
constexpr Byte VK_LCTRL = 162;
constexpr unsigned kEvdevLeftCtrl = 29, kEvdevC = 46, kEvdevD = 32, kEvdevF13 = 183;
const QPoint kMacroManagerButton = uitest::regionCentre(hit::MacroManager),
             kApplyButton = uitest::regionCentre(hit::Apply);

QPoint centre(int region) {
    const Rect& r = mw::kRegions[static_cast<std::size_t>(region)].rect;
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lines the event list shows for these events.
Names linesOf(const std::vector<Ev>& events) {
    MacroRecord r;
    writeEvents(r, events);
    Names out;
    for (const std::u16string& l : renderMacroLines(r.deviceEvents(), r.displayEvents()))
        out << QString::fromStdU16String(l);
    return out;
}

QString qline(std::u16string s) {
    return QString::fromStdU16String(s);
}

// A base macro for the editing commands: "A dn", "A up", "200 ms", "B dn", "B up".
const std::vector<Ev> kBase = {dn(VK_A), up(VK_A), dn(VK_B, 200), up(VK_B)};

class MacroWindowTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void SetUp() override { makeFolders(); }

    void TearDown() override {
        keyMap.reset();
        manager.reset();
        closeWindow();
    }

    // The program's start over the virtual keyboard, with `macros` in MacroDefine.bin.
    void start(const std::vector<NamedMacro>& macros = {}) {
        // A table's cases each start from a fresh data folder.
        fs::remove_all(data());
        fs::create_directories(data());
        if (!macros.empty()) {
            const std::vector<Byte> bytes = libraryOf(macros).toBytes();
            std::ofstream(data() / "MacroDefine.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        makeKeyboard();
        openWindow();
        const AppPaths paths = appPaths();
        // As the application wires them.
        manager = std::make_unique<CMacroRecordDlg>(
            *session, clock, QString::fromStdString((paths.pngFolder() / "MacroManagement").string()),
            prompter, dlg.get());
        // The X11 way of repeating a held key, which the tests below show (the
        // offscreen platform has none of its own).
        manager->setUnmarkedRepeats(true);
        dlg->macroManager = [this] { return manager->runModal(dlg->frameGeometry()) == QDialog::Accepted; };
        keyMap = std::make_unique<CKeyMap>(*session, prompter, dlg->pngFolder() + QStringLiteral("Custom/"),
                                           dlg.get());
        dlg->keyEditor = [this](int k) { keyMap->open(static_cast<std::size_t>(k)); };
    }

    // Opens the manager without its modal loop, as each opening sets it up.
    void open() {
        dlg->move(300, 200);
        manager->initDialog(dlg->frameGeometry());
        manager->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.get()));
    }
    void startAndOpen(const std::vector<NamedMacro>& macros = {}) {
        start(macros);
        open();
    }

    // The Macro Manager button opens the window modally; `steps` are what the
    // user does in it. A window the steps leave open is cancelled, so a
    // failing test ends instead of waiting for ever.
    void runManager(std::function<void()> steps) {
        QTimer::singleShot(0, manager.get(), std::move(steps));
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, manager.get(), [this] {
            ADD_FAILURE() << "the steps left the manager open";
            manager->reject();
        });
        guard.start(15000);
        QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, kMacroManagerButton);
    }

    CTransparentListBox* macroList() const { return manager->macroList(); }
    CTransparentListBox* eventList() const { return manager->eventList(); }
    static Names texts(const CTransparentListBox* list) {
        Names out;
        for (int i = 0; i < list->count(); ++i) out << list->text(i);
        return out;
    }
    Names names() const { return texts(macroList()); }
    Names lines() const { return texts(eventList()); }
    const MacroRecord& record(std::size_t i) const { return manager->manager().workingCopy().record(i); }
    const MacroRecord& selectedRecord() const {
        return record(static_cast<std::size_t>(macroList()->selectedIndex()));
    }

    void click(QPoint at) { QTest::mouseClick(manager.get(), Qt::LeftButton, {}, at); }
    void clickRegion(int region) { click(centre(region)); }
    static void clickRow(CTransparentListBox* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
    }
    // Selects the row and double-clicks it, as a user opens the in-place editor.
    static void editRow(CTransparentListBox* list, int row, const QString& typed) {
        clickRow(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
        ASSERT_NE(list->editor(), nullptr);
        list->editor()->selectAll();
        QTest::keyClick(list->editor(), Qt::Key_Delete);
        QTest::keyClicks(list->editor(), typed);
        QTest::keyClick(list->editor(), Qt::Key_Return);
    }

    // One key event as the desktop delivers it to the focused widget of
    // `window`, each at an instant of its own; then the event loop turns, as
    // it does between two key events of a user.
    void key(unsigned evdev, bool released, bool autoRepeat = false, QWidget* window = nullptr) {
        sendKey(evdev, released, autoRepeat, window, ++stamp);
        if (released)
            settle();
        else
            QCoreApplication::processEvents();
    }
    // The window holds a release back a moment (to tell X11's repeats from
    // real releases); a user's next key comes later than that.
    static void settle() { QTest::qWait(40); }
    // How X11 repeats a held key without detectable auto-repeat: a release and
    // a press at one instant, neither marked as a repeat.
    void unmarkedRepeat(unsigned evdev) {
        ++stamp;
        sendKey(evdev, true, false, nullptr, stamp);
        sendKey(evdev, false, false, nullptr, stamp);
        settle();
    }
    void sendKey(unsigned evdev, bool released, bool autoRepeat, QWidget* window, quint64 timestamp) {
        if (!window) window = manager.get();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent e(released ? QEvent::KeyRelease : QEvent::KeyPress, 0, {}, evdev + kNativeKeycodeOffset, 0,
                    0, {}, autoRepeat);
        e.setTimestamp(timestamp);
        QApplication::sendEvent(target, &e);
    }
    void tap(unsigned evdev) {
        key(evdev, false);
        key(evdev, true);
    }
    void wait(unsigned ms) { clock.advance(std::chrono::milliseconds(ms)); }

    // Opens the event list's menu over `row` and runs the command with `id`.
    void menuCommand(int row, int id) {
        const int selected = eventList()->selectedIndex();
        QTest::mousePress(eventList()->viewport(), Qt::RightButton, {}, eventList()->rowRect(row).center());
        ASSERT_TRUE(manager->contextMenu()->isVisible());
        EXPECT_EQ(eventList()->selectedIndex(), selected);  // the right button selects nothing
        QAction* action = findAction(manager->contextMenu(), id);
        ASSERT_NE(action, nullptr) << id;
        manager->contextMenu()->hide();
        action->trigger();
    }
    static QAction* findAction(QMenu* menu, int id) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                if (QAction* inner = findAction(a->menu(), id)) return inner;
            if (!a->isSeparator() && !a->menu() && a->data().toInt() == id) return a;
        }
        return nullptr;
    }

    // The selected macro holds exactly these events in both sequences, and
    // the list shows what they render to.
    void expectEvents(const std::vector<Ev>& events) {
        MacroRecord expected;
        writeEvents(expected, events);
        const MacroRecord& r = selectedRecord();
        EXPECT_EQ(bytesOf(r.displayEvents()), bytesOf(expected.displayEvents()));
        EXPECT_EQ(bytesOf(r.deviceEvents()), bytesOf(expected.deviceEvents()));
        EXPECT_EQ(lines(), linesOf(events));
    }

    std::unique_ptr<CMacroRecordDlg> manager;
    std::unique_ptr<CKeyMap> keyMap;
    quint64 stamp = 1000;
};

}  // namespace

TEST_F(MacroWindowTest, OpensCentredWithItsLayoutAndTheFirstMacroSelected) {
    startAndOpen({{u"Beta", {dn(VK_B), up(VK_B, 40)}, 3, true}, {u"Alpha", {dn(VK_A)}}});
    EXPECT_EQ(manager->size(), QSize(mw::kWidth, mw::kHeight));
    EXPECT_LE((manager->geometry().center() - dlg->frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(macroList()->geometry(), QRect(20, 80, 113, 275));
    EXPECT_EQ(eventList()->geometry(), QRect(150, 80, 113, 275));
    EXPECT_EQ(manager->loopField()->geometry(), QRect(296, 331, 84, 18));
    EXPECT_EQ(macroList()->mode(), CTransparentListBox::PlainMode);
    EXPECT_EQ(eventList()->mode(), CTransparentListBox::MacroEventMode);
    // Records out of list order are laid out in it; the first line is selected.
    EXPECT_EQ(names(), (Names{"Alpha", "Beta"}));
    EXPECT_EQ(macroList()->selectedIndex(), 0);
    EXPECT_EQ(lines(), linesOf({dn(VK_A)}));
    EXPECT_FALSE(manager->loopField()->isEnabled());
    clickRow(macroList(), 1);
    EXPECT_EQ(lines(), linesOf({dn(VK_B), up(VK_B, 40)}));
    EXPECT_TRUE(manager->loopField()->isEnabled());
    EXPECT_EQ(manager->loopField()->text(), QStringLiteral("3"));
    EXPECT_TRUE(manager->manager().recordDelay());

    QStringList menu;
    std::function<void(QMenu*, QString)> walk = [&](QMenu* m, const QString& path) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu())
                walk(a->menu(), path + a->text() + QStringLiteral(" > "));
            else
                menu << path + a->text() + QLatin1Char('=') + QString::number(a->data().toInt());
        }
    };
    walk(manager->contextMenu(), {});
    EXPECT_EQ(menu,
              (QStringList{"Record Before=32790", "Record After=32791",
                           "Insert Mouse Key > Left > Down=32800", "Insert Mouse Key > Left > Up=32801",
                           "Insert Mouse Key > Left > Click=32802", "Insert Mouse Key > Right > Down=32804",
                           "Insert Mouse Key > Right > Up=32806", "Insert Mouse Key > Right > Click=32807",
                           "Insert Mouse Key > Middle > Down=32811", "Insert Mouse Key > Middle > Up=32812",
                           "Insert Mouse Key > Middle > Click=32813", "Insert Delay=32793", "Delete=32815"}));
}

TEST_F(MacroWindowTest, NewTakesTheFirstFreeNumberAtItsSortedPlace) {
    struct Case {
        std::vector<std::u16string> existing;
        Names after;
        int selected;
    };
    const Case cases[] = {
        {{}, {"Macro_001"}, 0},
        {{u"Macro_001", u"Macro_003"}, {"Macro_001", "Macro_002", "Macro_003"}, 1},
        // A name that differs in case does not take the number.
        {{u"macro_001", u"Zeta"}, {"Macro_001", "macro_001", "Zeta"}, 0},
        {{u"Macro_001", u"Macro_002", u"Macro_003", u"Macro_004", u"Macro_005", u"Macro_006", u"Macro_007",
          u"Macro_008", u"Macro_009"},
         {"Macro_001", "Macro_002", "Macro_003", "Macro_004", "Macro_005", "Macro_006", "Macro_007",
          "Macro_008", "Macro_009", "Macro_010"},
         9},
    };
    for (const Case& c : cases) {
        std::vector<NamedMacro> macros;
        for (const auto& n : c.existing) macros.push_back({n, {dn(VK_C)}, 4});
        startAndOpen(macros);
        clickRegion(mw::region::New);
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(macroList()->selectedIndex(), c.selected);
        // The new record stands at its line with loop count 1 and no events;
        // the others kept theirs.
        for (int i = 0; i < names().size(); ++i) {
            EXPECT_EQ(qline(record(std::size_t(i)).name()), names()[i]);
            EXPECT_EQ(record(std::size_t(i)).loopCount(), i == c.selected ? 1 : 4) << i;
        }
        EXPECT_TRUE(lines().isEmpty());
        EXPECT_EQ(manager->loopField()->text(), QStringLiteral("1"));
        EXPECT_FALSE(manager->loopField()->isEnabled());
        EXPECT_TRUE(prompter.informed.isEmpty());
        TearDown();
    }
}

TEST_F(MacroWindowTest, NewWith32MacrosDoesNothingAndSaysNothing) {
    std::vector<NamedMacro> macros;
    for (int i = 0; i < 32; ++i)
        macros.push_back({u"M" + std::u16string(1, char16_t(u'A' + i % 26)) + (i >= 26 ? u"x" : u""), {}});
    startAndOpen(macros);
    const Names before = names();
    ASSERT_EQ(before.size(), 32);
    clickRegion(mw::region::New);
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(MacroWindowTest, DeleteAsksFirstAndSelectsTheNextLine) {
    struct Case {
        int selected;
        bool confirm;
        Names after;
        int selectedAfter;
        Names eventsAfter;
    };
    const std::vector<NamedMacro> three = {{u"A", {dn(VK_A)}}, {u"B", {dn(VK_B)}}, {u"C", {dn(VK_C)}}};
    const Case cases[] = {
        {0, true, {"B", "C"}, 0, linesOf({dn(VK_B)})},
        {1, true, {"A", "C"}, 1, linesOf({dn(VK_C)})},
        {2, true, {"A", "B"}, 1, linesOf({dn(VK_B)})},  // the last line: the new last is selected
        {1, false, {"A", "B", "C"}, 1, linesOf({dn(VK_B)})},
    };
    for (const Case& c : cases) {
        startAndOpen(three);
        clickRow(macroList(), c.selected);
        prompter.okAnswers = {c.confirm};
        clickRegion(mw::region::Delete);
        EXPECT_EQ(prompter.asked, (QStringList{"Macro Manager: Confirm to delete?"}));
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(macroList()->selectedIndex(), c.selectedAfter);
        EXPECT_EQ(lines(), c.eventsAfter);
        for (int i = 0; i < c.after.size(); ++i) EXPECT_EQ(qline(record(std::size_t(i)).name()), c.after[i]);
        EXPECT_TRUE(record(std::size_t(c.after.size())).isEmpty());
        TearDown();
        prompter = {};
    }

    // The last macro: nothing is left selected; with none, Delete says so.
    startAndOpen({{u"Only", {dn(VK_A)}}});
    prompter.okAnswers = {true, true};
    clickRegion(mw::region::Delete);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(macroList()->selectedIndex(), -1);
    EXPECT_TRUE(lines().isEmpty());
    clickRegion(mw::region::Delete);
    EXPECT_EQ(prompter.informed, (QStringList{"Macro Manager: Please select a Macro file to delete\n"}));
}

TEST_F(MacroWindowTest, RenamingInPlaceMovesTheMacroWithItsEventsAndLoopCount) {
    startAndOpen({{u"Macro_001", {dn(VK_A), up(VK_A, 30)}, 7, true}, {u"Macro_002", {dn(VK_B)}}});
    editRow(macroList(), 0, QStringLiteral("Zeta"));
    EXPECT_EQ(names(), (Names{"Macro_002", "Zeta"}));
    EXPECT_EQ(macroList()->selectedIndex(), 1);
    EXPECT_EQ(record(1).name(), u"Zeta");
    EXPECT_EQ(record(1).loopCount(), 7);
    EXPECT_EQ(lines(), linesOf({dn(VK_A), up(VK_A, 30)}));
    EXPECT_EQ(record(0).name(), u"Macro_002");
    EXPECT_EQ(record(0).displayEvents()[1], VK_B);

    // Refused names: the old one shows again and the user is told why.
    struct Case {
        QString typed;
        QString message;
    };
    const Case refused[] = {
        {QStringLiteral(""), QStringLiteral("Macro Manager: A macro needs a name.")},
        {QStringLiteral("   "), QStringLiteral("Macro Manager: A macro needs a name.")},
        {QStringLiteral("Macro_002"),
         QStringLiteral("Macro Manager: There is already a macro with that name.")},
    };
    for (const Case& c : refused) {
        prompter.informed.clear();
        editRow(macroList(), 1, c.typed);
        EXPECT_EQ(names(), (Names{"Macro_002", "Zeta"})) << c.typed.toStdString();
        EXPECT_EQ(prompter.informed, QStringList{c.message});
    }
    // Control characters cannot be typed, but they can be pasted: a line feed
    // would split the macro's row in korvexctl's list, an escape would drive
    // the terminal showing it.
    for (const QString& pasted : {QStringLiteral("two\nlines"), QStringLiteral("tab\there"),
                                  QStringLiteral("esc\x1b[2J"), QString::fromUtf16(u"next\u0085line")}) {
        prompter.informed.clear();
        clickRow(macroList(), 1);
        QTest::mouseDClick(macroList()->viewport(), Qt::LeftButton, {}, macroList()->rowRect(1).center());
        ASSERT_NE(macroList()->editor(), nullptr);
        QGuiApplication::clipboard()->setText(pasted);
        macroList()->editor()->selectAll();
        QTest::keyClick(macroList()->editor(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(macroList()->editor()->text(), pasted) << "the editor took the pasted text as it is";
        QTest::keyClick(macroList()->editor(), Qt::Key_Return);
        EXPECT_EQ(names(), (Names{"Macro_002", "Zeta"})) << pasted.toStdString();
        EXPECT_EQ(
            prompter.informed,
            QStringList{QStringLiteral("Macro Manager: A macro name cannot contain control characters.")});
    }
    // A name differing in case is another name; Escape keeps the old one.
    prompter.informed.clear();
    editRow(macroList(), 1, QStringLiteral("macro_002"));
    EXPECT_EQ(names(), (Names{"Macro_002", "macro_002"}));
    clickRow(macroList(), 0);
    QTest::mouseDClick(macroList()->viewport(), Qt::LeftButton, {}, macroList()->rowRect(0).center());
    ASSERT_NE(macroList()->editor(), nullptr);
    QTest::keyClicks(macroList()->editor(), QStringLiteral("xyz"));
    QTest::keyClick(macroList()->editor(), Qt::Key_Escape);
    EXPECT_EQ(names(), (Names{"Macro_002", "macro_002"}));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(MacroWindowTest, LoopFieldFollowsTheOptionAndTheSelectedMacro) {
    startAndOpen({{u"A", {}, 0}, {u"B", {}, 0}, {u"C", {}, 5}});
    QLineEdit* field = manager->loopField();
    // A stored 0 shows as 0 for the first macro at opening, as 1 when selected later.
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    EXPECT_FALSE(field->isEnabled());
    clickRow(macroList(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_FALSE(field->isEnabled());

    struct Step {
        const char* what;
        std::function<void()> act;
        QString field;
        bool enabled;
        std::uint16_t stored;  // record 2's loop count
    };
    const Step steps[] = {
        {"select C", [&] { clickRow(macroList(), 2); }, "5", true, 5},
        {"type 12",
         [&] {
             field->selectAll();
             QTest::keyClicks(field, QStringLiteral("12"));
         },
         "12", true, 12},
        {"letters and a fourth digit are refused", [&] { QTest::keyClicks(field, QStringLiteral("a34")); },
         "123", true, 123},
        {"loops off", [&] { clickRegion(mw::region::Loops); }, "1", false, 1},
        {"loops on keeps 1", [&] { clickRegion(mw::region::Loops); }, "1", true, 1},
        {"an empty field stores 0",
         [&] {
             field->selectAll();
             QTest::keyClick(field, Qt::Key_Delete);
         },
         "", true, 0},
        {"type 9", [&] { QTest::keyClicks(field, QStringLiteral("9")); }, "9", true, 9},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(field->text(), s.field) << s.what;
        EXPECT_EQ(field->isEnabled(), s.enabled) << s.what;
        EXPECT_EQ(record(2).loopCount(), s.stored) << s.what;
    }
    // OK keeps what the field says.
    clickRegion(mw::region::Ok);
    EXPECT_EQ(session->macros().record(2).loopCount(), 9);
}

TEST_F(MacroWindowTest, RecordsPressesAndReleasesWithDelaysFromTheClock) {
    startAndOpen({{u"Macro_001", {dn(VK_A)}}});
    clickRegion(mw::region::RecordDelay);
    EXPECT_TRUE(manager->manager().recordDelay());
    clickRegion(mw::region::Record);
    EXPECT_TRUE(manager->manager().recording());
    EXPECT_TRUE(manager->capturingKeys());
    EXPECT_TRUE(lines().isEmpty());  // a recording starts from nothing

    // The release of a key pressed before the recording began is no keystroke.
    key(kEvdevD, true);
    EXPECT_TRUE(lines().isEmpty());
    key(kEvdevLeftCtrl, false);
    wait(20);
    key(kEvdevC, false);
    // Held: the desktop repeats the key as release and press pairs, marked
    // as repeats or (X11) only by their common instant.
    for (int i = 0; i < 3; ++i) {
        wait(30);
        key(kEvdevC, true, true);
        key(kEvdevC, false, true);
        unmarkedRepeat(kEvdevC);
    }
    wait(140);  // 230 ms after the press: the long form
    key(kEvdevC, true);
    wait(5);
    key(kEvdevLeftCtrl, true);
    // A key aimed at another window is not this window's to record.
    key(kEvdevD, false, false, dlg.get());
    key(kEvdevD, true, false, dlg.get());
    expectEvents({dn(VK_LCTRL), dn(VK_C, 20), up(VK_C, 230), up(VK_LCTRL, 5)});
    EXPECT_EQ(usedBytes(selectedRecord().displayEvents(), 10),
              (Bytes{0x01, VK_LCTRL, 20, VK_C, 0xFF, VK_C, 0x00, 230, 0x85, VK_LCTRL}));
    EXPECT_EQ(eventList()->selectedIndex(), eventList()->count() - 1);

    // Enter and Esc while recording are keys like any other; the window stays.
    wait(10);
    tap(28);  // Enter
    tap(1);   // Esc
    EXPECT_TRUE(manager->isVisible());
    expectEvents({dn(VK_LCTRL), dn(VK_C, 20), up(VK_C, 230), up(VK_LCTRL, 5), dn(13, 10), up(13, 0),
                  dn(27, 0), up(27, 0)});

    clickRegion(mw::region::Record);
    EXPECT_FALSE(manager->manager().recording());
    EXPECT_FALSE(manager->capturingKeys());
    const Names stopped = lines();
    tap(kEvdevD);
    EXPECT_EQ(lines(), stopped);
}

// Where a held key repeats as marked events (Wayland), a release and a press
// at one instant are two keystrokes: a virtual keyboard types the double l of
// "hello" that way, with no time between its events.
TEST_F(MacroWindowTest, WithoutUnmarkedRepeatsADoubledLetterAtOneInstantIsTwoKeystrokes) {
    startAndOpen({{u"Macro_001", {}}});
    manager->setUnmarkedRepeats(false);
    clickRegion(mw::region::Record);
    ASSERT_TRUE(manager->capturingKeys());
    constexpr unsigned kH = 35, kE = 18, kL = 38, kO = 24;
    ++stamp;  // every event at one instant, as wtype sends them
    for (unsigned evdev : {kH, kE, kL, kL, kO}) {
        sendKey(evdev, false, false, nullptr, stamp);
        sendKey(evdev, true, false, nullptr, stamp);
    }
    settle();
    clickRegion(mw::region::Record);
    expectEvents({dn('H'), up('H'), dn('E'), up('E'), dn('L'), up('L'), dn('L'), up('L'), dn('O'), up('O')});
}

TEST_F(MacroWindowTest, RecordDelayOffStoresEveryEventAt1Ms) {
    startAndOpen({{u"Macro_001", {}}});
    clickRegion(mw::region::Record);
    key(kEvdevC, false);
    wait(300);
    key(kEvdevC, true);
    expectEvents({dn(VK_C), up(VK_C)});
}

TEST_F(MacroWindowTest, RecordingWithoutAMacroSelectedSaysSo) {
    startAndOpen();
    clickRegion(mw::region::Record);
    EXPECT_EQ(prompter.informed, (QStringList{"Macro Manager: Please select a Macro file to record \n"}));
    EXPECT_FALSE(manager->capturingKeys());
}

TEST_F(MacroWindowTest, RecordBeforeAndAfterInsertTheCapturedKeyAt1Ms) {
    struct Case {
        const char* name;
        int line;
        int id;
        std::vector<Ev> after;
    };
    const Case cases[] = {
        // On the key line of an event with a delay: before its delay line.
        {"before B dn", 3, 32790, {dn(VK_A), up(VK_A), dn(VK_D), up(VK_D), dn(VK_B, 200), up(VK_B)}},
        {"before the delay line",
         2,
         32790,
         {dn(VK_A), up(VK_A), dn(VK_D), up(VK_D), dn(VK_B, 200), up(VK_B)}},
        {"after A dn", 0, 32791, {dn(VK_A), dn(VK_D), up(VK_D), up(VK_A), dn(VK_B, 200), up(VK_B)}},
        {"after the last line", 4, 32791, {dn(VK_A), up(VK_A), dn(VK_B, 200), up(VK_B), dn(VK_D), up(VK_D)}},
    };
    for (const Case& c : cases) {
        startAndOpen({{u"M", kBase}});
        clickRow(eventList(), c.line);
        menuCommand(c.line, c.id);
        EXPECT_TRUE(manager->capturingKeys()) << c.name;
        EXPECT_FALSE(manager->manager().recording()) << c.name;
        // The Enter that chose the command in the menu comes back as a lone
        // release: it neither goes in nor ends the insertion.
        key(28, true);
        EXPECT_TRUE(manager->capturingKeys()) << c.name;
        key(kEvdevD, false);
        // No repeat filter here: each repeat of the held key inserts one more
        // press, and the release that X11 puts before it ends nothing.
        key(kEvdevD, false, true);
        unmarkedRepeat(kEvdevD);
        EXPECT_TRUE(manager->capturingKeys()) << c.name;
        key(kEvdevD, true);
        std::vector<Ev> expected = c.after;
        // The repeats went in beside the first press.
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i].vk == VK_D && !expected[i].released) {
                expected.insert(expected.begin() + std::ptrdiff_t(i) + 1, {dn(VK_D), dn(VK_D)});
                break;
            }
        expectEvents(expected);
        // The release ended the insertion and the capture.
        EXPECT_FALSE(manager->capturingKeys()) << c.name;
        tap(kEvdevC);
        expectEvents(expected);
        TearDown();
    }

    // A key without a code for the keyboard (F13) is not inserted, but its
    // release ends the insertion as any release does.
    startAndOpen({{u"M", kBase}});
    clickRow(eventList(), 4);
    menuCommand(4, 32791);
    tap(kEvdevF13);
    EXPECT_FALSE(manager->capturingKeys());
    expectEvents(kBase);
}

TEST_F(MacroWindowTest, EveryContextMenuCommandEditsTheSelectedEvent) {
    struct Case {
        int line;
        int id;
        std::vector<Ev> after;
        QString message;
    };
    const Case cases[] = {
        {1, 32800, {dn(VK_A), up(VK_A), dn(240), dn(VK_B, 200), up(VK_B)}, {}},
        {1, 32801, {dn(VK_A), up(VK_A), up(240), dn(VK_B, 200), up(VK_B)}, {}},
        {1, 32802, {dn(VK_A), up(VK_A), dn(240), up(240), dn(VK_B, 200), up(VK_B)}, {}},
        {4, 32804, {dn(VK_A), up(VK_A), dn(VK_B, 200), up(VK_B), dn(241)}, {}},
        {4, 32806, {dn(VK_A), up(VK_A), dn(VK_B, 200), up(VK_B), up(241)}, {}},
        {4, 32807, {dn(VK_A), up(VK_A), dn(VK_B, 200), up(VK_B), dn(241), up(241)}, {}},
        // On a delay line: after the event it belongs to.
        {2, 32811, {dn(VK_A), up(VK_A), dn(VK_B, 200), dn(242), up(VK_B)}, {}},
        {2, 32812, {dn(VK_A), up(VK_A), dn(VK_B, 200), up(242), up(VK_B)}, {}},
        {0, 32813, {dn(VK_A), dn(242), up(242), up(VK_A), dn(VK_B, 200), up(VK_B)}, {}},
        {0, 32793, {dn(VK_A), up(VK_A, 50), dn(VK_B, 200), up(VK_B)}, {}},
        {1, 32793, {dn(VK_A), up(VK_A), dn(VK_B, 50), up(VK_B)}, {}},
        {2, 32793, kBase, QStringLiteral("Macro Manager: Please edit current delay\n")},
        {4, 32793, kBase, {}},  // the last line: nothing
        {2, 32815, {dn(VK_A), up(VK_A), dn(VK_B), up(VK_B)}, {}},
        {3, 32815, {dn(VK_A), up(VK_A), up(VK_B)}, {}},
        {0, 32815, {up(VK_A), dn(VK_B, 200), up(VK_B)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.id << " on line " << c.line);
        startAndOpen({{u"M", kBase}});
        clickRow(eventList(), c.line);
        menuCommand(c.line, c.id);
        expectEvents(c.after);
        EXPECT_EQ(prompter.informed, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // What the window shows is what OK keeps.
        clickRegion(mw::region::Ok);
        MacroRecord expected;
        writeEvents(expected, c.after);
        EXPECT_EQ(bytesOf(session->macros().record(0).displayEvents()), bytesOf(expected.displayEvents()));
        TearDown();
        prompter = {};
    }

    // Without a selected line the commands do nothing and say nothing.
    startAndOpen({{u"M", kBase}});
    menuCommand(0, 32815);
    menuCommand(0, 32802);
    expectEvents(kBase);
    EXPECT_TRUE(prompter.informed.isEmpty());
}

TEST_F(MacroWindowTest, DelaysAreEditedInPlaceAsNumbers) {
    struct Case {
        QString typed;
        unsigned delay;
    };
    const Case cases[] = {{"250", 250}, {"126", 126}, {"127", 127}, {"1", 2}, {"99999", 60000}, {"", 2}};
    for (const Case& c : cases) {
        startAndOpen({{u"M", kBase}});
        clickRow(eventList(), 2);
        QTest::mouseDClick(eventList()->viewport(), Qt::LeftButton, {}, eventList()->rowRect(2).center());
        ASSERT_NE(eventList()->editor(), nullptr);
        EXPECT_EQ(eventList()->editor()->text(), QStringLiteral("200"));  // the number alone
        editRow(eventList(), 2, c.typed);
        expectEvents({dn(VK_A), up(VK_A), dn(VK_B, c.delay), up(VK_B)});
        TearDown();
    }

    // Key lines open no editor; an edit stops a recording.
    startAndOpen({{u"M", kBase}});
    clickRow(eventList(), 3);
    QTest::mouseDClick(eventList()->viewport(), Qt::LeftButton, {}, eventList()->rowRect(3).center());
    EXPECT_EQ(eventList()->editor(), nullptr);
    clickRegion(mw::region::Record);
    tap(kEvdevC);
    ASSERT_EQ(lines().size(), 2);
    EXPECT_TRUE(manager->manager().recording());
    clickRow(macroList(), 0);
    QTest::mouseDClick(macroList()->viewport(), Qt::LeftButton, {}, macroList()->rowRect(0).center());
    ASSERT_NE(macroList()->editor(), nullptr);
    EXPECT_FALSE(manager->manager().recording());
    EXPECT_FALSE(manager->capturingKeys());
}

TEST_F(MacroWindowTest, EnterAndEscNeverCloseTheWindow) {
    startAndOpen({{u"M", kBase}});
    for (QWidget* w : std::initializer_list<QWidget*>{manager.get(), macroList(), eventList()}) {
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        QTest::keyClick(w, Qt::Key_Escape);
    }
    clickRegion(mw::region::Loops);
    QTest::keyClick(manager->loopField(), Qt::Key_Return);
    QTest::keyClick(manager->loopField(), Qt::Key_Escape);
    EXPECT_TRUE(manager->isVisible());
}

TEST_F(MacroWindowTest, CancelLeavesTheFilesTheSlotsAndTheLibraryAlone) {
    start({{u"Keep", {dn(VK_A), up(VK_A)}, 2}});
    const std::string macroFile = fileBytes(data() / "MacroDefine.bin");
    const std::string keymapFile = fileBytes(data() / "keymap.bin");
    const SettingsImage working = session->state().workingImage;
    const MacroLibrary library = session->macros();
    open();
    clickRegion(mw::region::Record);
    tap(kEvdevC);
    clickRegion(mw::region::New);
    prompter.okAnswers = {true};
    clickRegion(mw::region::Delete);
    clickRegion(mw::region::Cancel);
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(manager->result(), QDialog::Rejected);
    EXPECT_FALSE(manager->capturingKeys());
    EXPECT_EQ(fileBytes(data() / "MacroDefine.bin"), macroFile);
    EXPECT_EQ(fileBytes(data() / "keymap.bin"), keymapFile);
    EXPECT_EQ(session->state().workingImage, working);
    EXPECT_TRUE(session->macros() == library);
    // The next opening starts from the library again.
    open();
    EXPECT_EQ(names(), (Names{"Keep"}));
    EXPECT_EQ(lines(), linesOf({dn(VK_A), up(VK_A)}));
}

TEST_F(MacroWindowTest, ButtonsShowThePointerAndTheBackgroundDragsTheWindow) {
    startAndOpen({{u"M", kBase}});
    const mw::Region& newButton = mw::kRegions[mw::region::New];
    const QString folder =
        QString::fromStdString((root() / "assets" / "png" / "MacroManagement").string()) + '/';
    const QImage normal = CachedPicture(folder, QString::fromLatin1(newButton.state0.file.data()));
    const QImage over = CachedPicture(folder, QString::fromLatin1(newButton.state1.file.data()));
    ASSERT_FALSE(normal.isNull());
    const QPoint edge(0, 12);  // the button's frame, away from its label
    ASSERT_NE(normal.pixel(edge), over.pixel(edge));
    const QPoint at(newButton.rect.left + edge.x(), newButton.rect.top + edge.y());
    EXPECT_EQ(manager->renderFrame().pixel(at), normal.pixel(edge));
    QTest::mouseMove(manager.get(), centre(mw::region::New));
    EXPECT_EQ(manager->renderFrame().pixel(at), over.pixel(edge));
    QTest::mouseMove(manager.get(), QPoint(200, 20));
    EXPECT_EQ(manager->renderFrame().pixel(at), normal.pixel(edge));
    // Straight from the button onto a list, where the window sees no move.
    QTest::mouseMove(manager.get(), centre(mw::region::New));
    ASSERT_EQ(manager->renderFrame().pixel(at), over.pixel(edge));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(macroList(), &enter);
    EXPECT_EQ(manager->renderFrame().pixel(at), normal.pixel(edge));

    // A press on the title drags the window until the release, and no longer.
    const QPoint start = manager->pos();
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, manager->mapToGlobal(p),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(manager.get(), &e);
    };
    send(QEvent::MouseButtonPress, QPoint(200, 20), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(230, 40), Qt::LeftButton);
    const QPoint moved = manager->pos();
    EXPECT_NE(moved, start);
    send(QEvent::MouseButtonRelease, QPoint(230, 40) - (moved - start), Qt::NoButton);
    send(QEvent::MouseMove, QPoint(260, 60), Qt::NoButton);
    EXPECT_EQ(manager->pos(), moved);
    EXPECT_TRUE(manager->isVisible());  // a drag is no click
}

TEST_F(MacroWindowTest, OkReportsKeysWhoseMacroWasDeleted) {
    start({{u"Alpha", {dn(VK_A)}}, {u"Beta", {dn(VK_B)}}});
    AssignmentRequest bind;
    bind.kind = AssignmentKind::Macro;
    bind.macroSlot = 1;                                           // Beta
    ASSERT_TRUE(session->applyEditorResult(63, bind).applied());  // the A key
    open();
    clickRow(macroList(), 1);
    prompter.okAnswers = {true};
    clickRegion(mw::region::Delete);
    clickRegion(mw::region::Ok);
    EXPECT_EQ(manager->result(), QDialog::Accepted);
    ASSERT_EQ(prompter.informed.size(), 1);
    EXPECT_EQ(prompter.informed.front(),
              QStringLiteral("Macro Manager: This key played a deleted macro and is back to its default: ") +
                  QString::fromStdString(keyNameForMessage(63)));
    EXPECT_NE(session->state().workingTable[63].kind, AssignmentKind::Macro);
}

// A click on the record button right after a key's release, before the window
// would let the held-back release through on its own, still records it first.
TEST_F(MacroWindowTest, AReleaseRightBeforeTheStopClickIsRecorded) {
    start();
    runManager([this] {
        clickRegion(mw::region::New);
        clickRegion(mw::region::RecordDelay);
        clickRegion(mw::region::Record);
        key(kEvdevC, false);
        wait(10);
        sendKey(kEvdevC, true, false, nullptr, ++stamp);  // no pause before the click
        clickRegion(mw::region::Record);
        editRow(macroList(), 0, QStringLiteral("Quick"));
        clickRegion(mw::region::Ok);
    });
    ASSERT_EQ(manager->result(), QDialog::Accepted);
    EXPECT_EQ(usedBytes(session->macros().record(0).displayEvents(), 4), (Bytes{0x01, VK_C, 0x8A, VK_C}));
}

// Recorded in the window, bound in the key editor, applied: the keyboard
// holds it. A macro that sorts before it moves it to the next slot, and the
// key follows it there.
TEST_F(MacroWindowTest, ARecordedMacroReachesTheKeyboardAndItsKeyFollowsIt) {
    start();
    constexpr int kKeyQ = 42;
    runManager([this] {
        clickRegion(mw::region::New);
        clickRegion(mw::region::RecordDelay);
        clickRegion(mw::region::Record);
        key(kEvdevLeftCtrl, false);
        wait(40);
        key(kEvdevC, false);
        wait(10);
        key(kEvdevC, true);
        wait(200);
        key(kEvdevLeftCtrl, true);
        clickRegion(mw::region::Record);
        editRow(macroList(), 0, QStringLiteral("Zeta"));
        clickRegion(mw::region::Ok);
    });
    ASSERT_EQ(manager->result(), QDialog::Accepted);
    ASSERT_EQ(session->macros().record(0).name(), u"Zeta");
    const MacroRecord zeta = session->macros().record(0);
    EXPECT_EQ(usedBytes(zeta.displayEvents(), 10),
              (Bytes{0x01, VK_LCTRL, 40, VK_C, 0x8A, VK_C, 0xFF, VK_LCTRL, 0, 200}));

    // Bound to Q in the key editor.
    QTest::mouseClick(dlg.get(), Qt::LeftButton, {},
                      QPoint(keyWindowRect(kKeyQ).centre().x, keyWindowRect(kKeyQ).centre().y));
    ASSERT_TRUE(keyMap->isVisible());
    QTest::mouseClick(keyMap.get(), Qt::LeftButton, {}, QPoint(120, 45));  // the Macro tab
    QListWidget* names = keyMap->macroList();
    ASSERT_EQ(names->count(), 1);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
    QTest::mouseClick(keyMap.get(), Qt::LeftButton, {}, QPoint(284, 257));  // Save
    ASSERT_FALSE(keyMap->isVisible());

    const std::uint8_t position = KeyLayout[kKeyQ].position;
    auto keyboardHolds = [&](std::size_t slot, const MacroRecord& macro) {
        const SettingsImage& held = vk->memory();
        const MacroSlot expected = encodeMacroSlot(macro);
        const auto s = held.macroSlot(slot);
        return held.keyMapEntry(position) == (KeyMapEntry{4, 1, Byte(slot), 0}) &&
               std::equal(s.begin(), s.end(), expected.begin(), expected.end());
    };
    QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, kApplyButton);
    // Apply runs beside the window; nothing else opens until it has ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->actionRunning(); }, 5000));
    EXPECT_TRUE(keyboardHolds(0, zeta));

    // A new macro sorts before Zeta; OK, Apply: Q still plays Zeta, from slot 1.
    runManager([this] {
        clickRegion(mw::region::New);
        clickRegion(mw::region::Ok);
    });
    ASSERT_EQ(manager->result(), QDialog::Accepted);
    EXPECT_EQ(session->macros().record(0).name(), u"Macro_001");
    EXPECT_EQ(session->macros().record(1), zeta);
    EXPECT_TRUE(prompter.informed.isEmpty()) << prompter.informed.join('\n').toStdString();
    QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, kApplyButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->actionRunning(); }, 5000));
    EXPECT_TRUE(keyboardHolds(1, zeta));
    EXPECT_EQ(session->state().workingTable[kKeyQ].data[2], 1);
}

// The manager from the keyboard alone: Tab visits the lists, the drawn buttons
// and the loop field; Space on New makes a macro, on the recording button
// starts recording; keys then go into the macro until Pause stops it (Pause
// itself is no keystroke); the Menu key opens the event list's menu; Space on
// OK hands the macro over.
TEST_F(MacroWindowTest, RecordingAndSavingAMacroWorksFromTheKeyboard) {
    start();
    open();
    manager->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manager.get()));
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->accessibleName() : QString();
    };
    auto keyTo = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    macroList()->setFocus(Qt::TabFocusReason);
    QStringList round{focused()};
    for (int i = 0; i < 10; ++i) {
        keyTo(Qt::Key_Tab);
        round << focused();
    }
    EXPECT_EQ(round, (QStringList{"Select Macro", "New", "Delete", "Keystrobe Sequence", "Start Recording",
                                  "Record Delay between keystrokes", "Number of Loops", "OK", "Cancel",
                                  "Select Macro", "New"}))
        << "the loop field is disabled until Number of Loops is ticked";
    keyTo(Qt::Key_Space);  // New
    ASSERT_EQ(names(), (Names{"Macro_001"}));
    keyTo(Qt::Key_Tab);
    keyTo(Qt::Key_Tab);
    keyTo(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Start Recording");
    const Rect rec = mw::kRegions[mw::region::Record].rect;
    const QImage ringed = manager->renderFrame();
    keyTo(Qt::Key_Space);
    ASSERT_TRUE(manager->manager().recording());
    EXPECT_EQ(focused(), "Stop Recording");
    tap(kEvdevC);
    tap(kEvdevD);
    // Pause stops the recording, and is no keystroke of the macro.
    key(119, false);  // Pause
    key(119, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(manager->manager().recording());
    EXPECT_EQ(lines(), linesOf({dn(VK_C), up(VK_C), dn(VK_D), up(VK_D)}));
    // The ring moved with the focus only; Tab goes on to the options.
    keyTo(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "Keystrobe Sequence");
    EXPECT_NE(manager->renderFrame().pixel(rec.left - 3, (rec.top + rec.bottom) / 2),
              ringed.pixel(rec.left - 3, (rec.top + rec.bottom) / 2));
    // The Menu key opens the event list's menu.
    keyTo(Qt::Key_Down);
    keyTo(Qt::Key_Menu);
    EXPECT_TRUE(manager->contextMenu()->isVisible());
    manager->contextMenu()->hide();
    // Number of Loops ticked by Space: the loop field joins the round.
    manager->macroList()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 6; ++i) keyTo(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Number of Loops");
    keyTo(Qt::Key_Space);
    EXPECT_TRUE(manager->manager().numberOfLoops());
    keyTo(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), manager->loopField());
    keyTo(Qt::Key_Tab);
    ASSERT_EQ(focused(), "OK");
    keyTo(Qt::Key_Space);
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(session->macros().record(0).name(), u"Macro_001");
}
