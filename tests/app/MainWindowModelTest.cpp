// The main window's decisions, driven without a display: region order, the
// popups that swallow clicks, the panel's edits of the working image and the
// keyboard view's overlay.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "app/KeyboardView.h"
#include "app/MainWindowModel.h"

#include <functional>
#include <memory>

#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "session/MessageQueue.h"
#include "sim/VirtualKeyboard.h"
#include "support/TempDir.h"

using namespace korvex;

namespace {

struct RecordingActions : MainWindowActions {
    std::vector<std::string> calls;
    std::deque<std::optional<Rgb>> colours;  // answers of the colour picker
    bool confirmAnswer = false;
    int pickerOpened = 0;

    void minimise() override { calls.push_back("minimise"); }
    void saveOnExit() override { calls.push_back("saveOnExit"); }
    void discardAndHide() override { calls.push_back("discardAndHide"); }
    void apply() override { calls.push_back("apply"); }
    void openMacroManager() override { calls.push_back("macros"); }
    void openProfiles() override { calls.push_back("profiles"); }
    void openHomepage() override { calls.push_back("homepage"); }
    void factoryReset() override { calls.push_back("factoryReset"); }
    void startUpdater() override { calls.push_back("updater"); }
    void editKey(int k) override { calls.push_back("editKey " + std::to_string(k)); }
    std::optional<Rgb> pickColour() override {
        ++pickerOpened;
        if (colours.empty()) return std::nullopt;
        auto c = colours.front();
        colours.pop_front();
        return c;
    }
    bool confirm(const std::string& text, const std::string& title) override {
        calls.push_back("confirm " + title + ": " + text);
        return confirmAnswer;
    }
    std::deque<std::optional<std::size_t>> menuAnswers;  // answers of the ▼ menus
    std::vector<std::vector<MenuChoice>> menus;          // what each showed
    std::optional<std::size_t> chooseFromMenu(hit::Region arrow,
                                              const std::vector<MenuChoice>& choices) override {
        calls.push_back("menu " + std::to_string(arrow));
        menus.push_back(choices);
        if (menuAnswers.empty()) return std::nullopt;
        auto a = menuAnswers.front();
        menuAnswers.pop_front();
        return a;
    }
};

// The model over a real session on a virtual keyboard that is never started:
// every edit goes through the session's edit API.
struct ModelWorld {
    test::TempDir tmp;
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend = keyboard.backend();
    MessageQueue queue;
    Session session{*backend, clock, queue,
                    SessionFiles{tmp.path() / "keymap.bin", tmp.path() / "MacroDefine.bin"}};
    RecordingActions actions;
    MainWindowModel model{session, actions};
};

struct ModelFixture : ::testing::Test, ModelWorld {
    const SettingsImage& image = session.working();

    // Sets up the working image as a profile would bring it in.
    void set(const std::function<void(SettingsImage&)>& change) {
        auto i = std::make_unique<SettingsImage>(image);
        change(*i);
        session.replaceWorking(*i, session.state().workingTable);
    }

    void click(int x, int y) {
        model.leftButtonDown(x, y);
        model.leftButtonUp(x, y);
    }
    // Window point inside key k.
    static Point keyPoint(int k) {
        const Rect r = keyWindowRect(static_cast<std::size_t>(k));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

}  // namespace

TEST(HitTest, RegionsInOrderFirstMatchWins) {
    struct Case {
        int x, y, effect, expected;
    };
    constexpr Case cases[] = {
        {944, 10, 1, hit::Help},
        {936, 5, 1, hit::Help},
        {952, 20, 1, hit::Help},
        {953, 10, 1, hit::None},
        {965, 12, 1, hit::Minimise},
        {994, 20, 1, hit::CloseButton},
        {19, 110, 1, hit::LightHeader},
        // The ▼ at each header's right end is a region of its own, before its header.
        {248, 120, 1, hit::LightArrow},
        {238, 120, 1, hit::LightHeader},
        {248, 400, 1, hit::GameModeArrow},
        {248, 455, 1, hit::ResponseArrow},
        {248, 530, 1, hit::ReportRateArrow},
        {261, 130, 1, hit::LightHeader},
        {262, 130, 1, hit::None},
        // The DIY toggles lie over the direction pictures and win only for DIY effects.
        {35, 207, 51, hit::KeymapToggle},
        {35, 207, 1, hit::DirectionTop},
        {137, 207, 55, hit::DiyToggle},
        {137, 207, 13, hit::DirectionRight},
        {90, 205, 3, hit::DirectionBottom},
        {200, 205, 3, hit::DirectionLeft},
        {100, 165, 1, hit::EffectBox},
        {100, 350, 1, hit::MacroManager},
        {28, 223, 1, hit::Swatch0},
        {48, 243, 1, hit::Swatch0},
        {49, 230, 1, hit::None},
        {128, 230, 1, hit::Swatch0 + 4},
        {210, 230, 1, hit::SwatchMulti},
        {40, 427, 1, hit::GameModeOn},
        {100, 427, 1, hit::GameModeOff},
        {150, 400, 1, hit::GameModeHeader},
        {170, 427, 1, hit::WinLockOn},
        {230, 427, 1, hit::WinLockOff},
        {100, 480, 1, hit::ResponseBox},
        {100, 450, 1, hit::ResponseHeader},
        {100, 530, 1, hit::ReportRateHeader},
        {50, 620, 1, hit::Profile},
        {800, 620, 1, hit::Unused15},
        {880, 620, 1, hit::Close},
        {950, 620, 1, hit::Apply},
        {100, 50, 1, hit::Logo},
        {500, 500, 1, hit::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ") effect " << c.effect);
        EXPECT_EQ(MainWindowModel::hitTest(c.x, c.y, c.effect), c.expected);
    }
}

TEST(KeyboardViewTest, KeyHitTestUsesTheGeometryAndSkipsWinAndFnWhenEditingKeys) {
    struct Case {
        int x, y;
        bool diy;
        int expected;
    };
    constexpr Case cases[] = {
        {275 + 25, 88 + 98, false, 0},      {275 + 44, 88 + 118, false, 0},
        {275 + 24, 88 + 98, false, kNoKey}, {275 + 45, 88 + 118, false, kNoKey},
        {275 + 563, 88 + 98, false, 16},    {275 + 420, 88 + 140, false, 33},
        {275 + 660, 88 + 200, false, 61},   {275 + 660, 88 + 270, false, 94},
        {275 + 200, 88 + 260, false, 98},   {275 + 70, 88 + 260, false, kNoKey},
        {275 + 70, 88 + 260, true, 96},     {275 + 360, 88 + 260, false, kNoKey},
        {275 + 360, 88 + 260, true, 100},   {100, 100, true, kNoKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ") diy " << c.diy);
        EXPECT_EQ(KeyboardView::hitTest(c.x, c.y, c.diy), c.expected);
    }
    // Every key is found at its own centre in DIY mode: no key hides behind an earlier one.
    for (int k = 0; k < int(kKeyCount); ++k) {
        const Rect r = keyWindowRect(static_cast<std::size_t>(k));
        EXPECT_EQ(KeyboardView::hitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2, true), k)
            << "key " << k;
    }
}

TEST_F(ModelFixture, EffectListChoosesCodeAndSwallowsTheClick) {
    set([&](SettingsImage& i) { i.effectCode() = 2; });
    set([&](SettingsImage& i) { i.colourMode() = 8; });
    click(100, 165);  // the effect box
    ASSERT_TRUE(model.effectListOpen());
    EXPECT_FALSE(model.speedSliderVisible());
    EXPECT_FALSE(model.brightnessSliderVisible());

    click(100, 173);  // row 0: Static, which has no multi-colour
    EXPECT_FALSE(model.effectListOpen());
    EXPECT_EQ(image.effectCode(), 1);
    EXPECT_EQ(image.colourMode(), 1);
    EXPECT_FALSE(model.speedSliderVisible());
    EXPECT_TRUE(model.brightnessSliderVisible());

    click(100, 165);
    click(100, 173 + 20 * 2 + 19);  // last pixel of row 2: Wave
    EXPECT_EQ(image.effectCode(), 3);
    EXPECT_EQ(image.colourMode(), 8);
    EXPECT_TRUE(model.speedSliderVisible());
    EXPECT_FALSE(model.diyEditMode());

    click(100, 165);
    click(100, 173 + 20 * 13);  // DIY3
    EXPECT_EQ(image.effectCode(), 53);
    EXPECT_TRUE(model.diyEditMode());
    EXPECT_FALSE(model.speedSliderVisible());
    EXPECT_FALSE(model.coloursVisible());
    EXPECT_EQ(model.markedEffectRow(), 13);

    // A click outside the list only closes it, even on a button.
    click(100, 165);
    click(950, 620);
    EXPECT_FALSE(model.effectListOpen());
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(image.effectCode(), 53);
}

TEST_F(ModelFixture, ResponseListRowsStoreIndexPlusOne) {
    click(100, 480);
    ASSERT_TRUE(model.responseListOpen());
    click(100, 272 + 20 * 9 + 5);  // "20ms"
    EXPECT_EQ(image.responseTime(), 10);
    EXPECT_FALSE(model.responseListOpen());
    click(100, 480);
    click(27, 272);  // "2ms"
    EXPECT_EQ(image.responseTime(), 1);
    click(100, 480);
    click(248, 300);  // just right of the list: closes, stores nothing
    EXPECT_EQ(image.responseTime(), 1);
    EXPECT_FALSE(model.responseListOpen());
}

// Each header's ▼ opens what it marks: the effect list, the response-time
// list, a menu of the Game Mode and Win Lock choices, a menu of the report
// rates; each menu opens on what is in effect and its choice is the edit.
TEST_F(ModelFixture, TheHeadersArrowsOpenTheirListsAndMenus) {
    click(248, 120);
    EXPECT_TRUE(model.effectListOpen());
    click(248, 120);  // again: it closes, as a click outside it does
    EXPECT_FALSE(model.effectListOpen());
    click(248, 455);
    EXPECT_TRUE(model.responseListOpen());
    click(100, 272 + 20 * 4 + 5);  // "10 ms"
    EXPECT_EQ(image.responseTime(), 5);

    set([&](SettingsImage& i) { i.gameMode() = 1, i.winLock() = 0, i.reportRate() = 1; });
    actions.menuAnswers = {std::size_t{1}, std::size_t{2}, std::nullopt};
    click(248, 400);  // Game Mode off
    click(248, 400);  // Win Lock on
    click(248, 400);  // closed with no choice
    ASSERT_EQ(actions.menus.size(), 3u);
    const std::vector<MenuChoice>& first = actions.menus[0];
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].text, "Game Mode on");
    EXPECT_EQ(first[3].text, "Win Lock off");
    EXPECT_TRUE(first[0].checked && !first[1].checked && !first[2].checked && first[3].checked);
    EXPECT_TRUE(!first[1].startsGroup && first[2].startsGroup);  // two groups: one per setting
    EXPECT_TRUE(actions.menus[2][1].checked && actions.menus[2][2].checked);
    EXPECT_EQ(image.gameMode(), 0);
    EXPECT_EQ(image.winLock(), 1);

    actions.menus.clear();
    actions.menuAnswers = {std::size_t{3}, std::size_t{9}};
    click(248, 530);
    click(248, 530);  // no such entry: nothing changes
    ASSERT_EQ(actions.menus.size(), 2u);
    ASSERT_EQ(actions.menus[0].size(), kReportRatesHz.size());
    EXPECT_EQ(actions.menus[0][0].text, "125 Hz");
    EXPECT_TRUE(actions.menus[0][1].checked);
    EXPECT_TRUE(actions.menus[1][3].checked);
    EXPECT_EQ(image.reportRate(), 3);
}

TEST_F(ModelFixture, SwatchesSelectThenOpenThePicker) {
    set([&](SettingsImage& i) { i.effectCode() = 2; });  // Breathing
    set([&](SettingsImage& i) { i.colourMode() = 1; });
    actions.colours = {Rgb{10, 20, 30}};
    click(28 + 25 * 3 + 5, 230);  // swatch 3 not selected: only selects
    EXPECT_EQ(image.colourMode(), 4);
    EXPECT_EQ(actions.pickerOpened, 0);
    click(28 + 25 * 3 + 5, 230);  // selected: picker, colour stored
    EXPECT_EQ(actions.pickerOpened, 1);
    EXPECT_EQ(image.colour(3), (Rgb{10, 20, 30}));
    click(28 + 25 * 3 + 5, 230);  // cancelled picker keeps the colour
    EXPECT_EQ(image.colour(3), (Rgb{10, 20, 30}));
    click(210, 230);  // multi-colour
    EXPECT_EQ(image.colourMode(), 8);

    set([&](SettingsImage& i) { i.effectCode() = 1; });  // Static: multi-colour swatch does nothing
    set([&](SettingsImage& i) { i.colourMode() = 2; });
    click(210, 230);
    EXPECT_EQ(image.colourMode(), 2);

    set([&](SettingsImage& i) { i.effectCode() = 8; });  // Spectrum: only multi-colour acts
    set([&](SettingsImage& i) { i.colourMode() = 8; });
    click(40, 230);
    EXPECT_EQ(image.colourMode(), 8);

    set([&](SettingsImage& i) {
        i.effectCode() = 52;
    });  // DIY: swatches do nothing (and there is no key there)
    set([&](SettingsImage& i) { i.colourMode() = 3; });
    click(40, 230);
    EXPECT_EQ(image.colourMode(), 3);
    EXPECT_EQ(actions.pickerOpened, 2);
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(ModelFixture, ALoadedColourModeIsPutInRangeByTheSessionNotByPainting) {
    struct Case {
        Byte effect, modeIn, modeOut;
    };
    constexpr Case cases[] = {{2, 0, 1}, {2, 9, 8}, {2, 255, 8}, {2, 5, 5}, {3, 2, 8}, {8, 1, 8}, {51, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << int(c.effect) << " mode " << int(c.modeIn));
        // A profile file brings the values in; loading it puts them in range.
        auto file = std::make_unique<SettingsImage>(image);
        file->effectCode() = c.effect;
        file->colourMode() = c.modeIn;
        ASSERT_TRUE(writeStateFile(tmp.path() / "p.bin", *file, session.state().workingTable).ok);
        ASSERT_TRUE(session.importProfile(tmp.path() / "p.bin", "P").ok);
        EXPECT_EQ(image.effectCode(), c.effect);
        EXPECT_EQ(image.colourMode(), c.modeOut);
    }
}

TEST_F(ModelFixture, PanelRegionsEditTheWorkingImage) {
    struct Case {
        int x, y;
        std::size_t offset;
        Byte value;
    };
    constexpr Case cases[] = {
        {40, 205, regions::EffectDirection, 3},  {90, 205, regions::EffectDirection, 4},
        {140, 205, regions::EffectDirection, 2}, {190, 205, regions::EffectDirection, 1},
        {40, 427, regions::GameMode.offset, 1},  {100, 427, regions::GameMode.offset, 0},
        {170, 427, regions::WinLock.offset, 1},  {230, 427, regions::WinLock.offset, 0},
    };
    set([&](SettingsImage& i) { i.effectCode() = 2; });  // direction pictures are hidden, the areas still act
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        set([&](SettingsImage& i) { i[c.offset] = 77; });
        click(c.x, c.y);
        EXPECT_EQ(image[c.offset], c.value);
    }
    const SettingsImage before = image;
    click(800, 620);  // the unused area
    click(100, 120);  // a header
    EXPECT_EQ(image, before);
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(ModelFixture, ButtonsAskTheWindow) {
    click(965, 12);
    click(985, 12);
    click(100, 350);
    click(50, 620);
    click(880, 620);
    click(950, 620);
    click(100, 50);
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"minimise", "saveOnExit", "macros", "profiles",
                                                       "discardAndHide", "apply", "homepage"}));
}

TEST_F(ModelFixture, HelpMenuSwallowsEveryClick) {
    click(944, 10);
    ASSERT_TRUE(model.helpMenuOpen());
    click(950, 620);  // Apply under an open help menu: only closes it
    EXPECT_FALSE(model.helpMenuOpen());
    EXPECT_TRUE(actions.calls.empty());

    click(944, 10);
    click(900, 22 + 25 + 3);  // "Update Firmware"
    EXPECT_EQ(actions.calls, std::vector<std::string>{"updater"});

    actions.calls.clear();
    click(944, 10);
    click(900, 30);  // "Reset", declined
    actions.confirmAnswer = true;
    click(944, 10);
    click(900, 30);  // "Reset", confirmed
    EXPECT_EQ(actions.calls,
              (std::vector<std::string>{"confirm Factory Setting: Confirm to return Factory Setting?",
                                        "confirm Factory Setting: Confirm to return Factory Setting?",
                                        "factoryReset"}));

    actions.calls.clear();
    click(944, 10);
    click(900, 22 + 25 * 2 + 5);  // the version row does nothing
    const Point k = keyPoint(40);
    click(944, 10);
    click(k.x, k.y);  // a key under the closed menu's click opens no editor
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_FALSE(model.helpMenuOpen());
    click(944, 10);
    click(944, 10);  // the help button itself also just closes the menu
    EXPECT_FALSE(model.helpMenuOpen());
}

TEST_F(ModelFixture, KeyClickEditsOrColours) {
    Point p = keyPoint(42);  // Q
    click(p.x, p.y);
    EXPECT_EQ(actions.calls, std::vector<std::string>{"editKey 42"});
    EXPECT_EQ(model.currentKeyIndex(), 42);

    actions.calls.clear();
    for (int k : {16, 17, 18, 19, 96, 100}) {  // media keys, and Win/Fn while editing keys
        p = keyPoint(k);
        click(p.x, p.y);
    }
    EXPECT_TRUE(actions.calls.empty());

    set([&](SettingsImage& i) { i.effectCode() = 54; });  // DIY4, colouring
    click(137, 207);
    ASSERT_TRUE(model.diyEditMode());
    actions.colours = {Rgb{1, 2, 3}, std::nullopt};
    p = keyPoint(96);
    click(p.x, p.y);
    EXPECT_EQ(image.diyColour(3, KeyLayout[96].position), (Rgb{1, 2, 3}));
    EXPECT_EQ(image.diyTable(3)[4 * KeyLayout[96].position], 0);
    p = keyPoint(0);
    click(p.x, p.y);  // cancelled
    EXPECT_EQ(image.diyColour(3, KeyLayout[0].position), (Rgb{}));
    EXPECT_TRUE(actions.calls.empty());

    // Colouring on while a non-DIY effect came in (say from a profile): no
    // table to write, nothing happens.
    set([&](SettingsImage& i) { i.effectCode() = 2; });
    const SettingsImage before = image;
    actions.colours = {Rgb{9, 9, 9}};
    click(p.x, p.y);
    EXPECT_EQ(image, before);
}

TEST_F(ModelFixture, DraggingOnlyFromTheBackground) {
    model.leftButtonDown(600, 500);  // background
    EXPECT_TRUE(model.mouseMove(605, 505, true).startDrag);
    model.leftButtonUp(605, 505);

    model.leftButtonDown(950, 620);  // Apply button, slides onto background
    EXPECT_FALSE(model.mouseMove(700, 500, true).startDrag);
    model.mouseMove(700, 500, false);

    const Point k = keyPoint(50);
    model.leftButtonDown(k.x, k.y);
    EXPECT_FALSE(model.mouseMove(700, 500, true).startDrag);
    model.leftButtonUp(700, 500);
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(ModelFixture, HoverRepaintsOnKeyChangeAndListRows) {
    const Point a = keyPoint(10), b = keyPoint(11);
    EXPECT_TRUE(model.mouseMove(a.x, a.y, false).repaint);
    EXPECT_FALSE(model.mouseMove(a.x + 1, a.y, false).repaint);
    EXPECT_TRUE(model.mouseMove(b.x, b.y, false).repaint);
    EXPECT_EQ(model.currentKeyIndex(), 11);
    EXPECT_TRUE(model.mouseMove(600, 500, false).repaint);   // left the key
    EXPECT_FALSE(model.mouseMove(601, 500, false).repaint);  // bare background
    EXPECT_TRUE(model.mouseMove(950, 620, false).repaint);   // over a button
    click(100, 165);
    model.mouseMove(100, 173 + 20 * 4 + 3, false);
    EXPECT_EQ(model.hoveredRow(), 4);
}

TEST(KeyboardViewTest, OverlayInKeyModeLightsCurrentAndChangedButNeverWin) {
    SettingsImage image;
    std::array<Byte, 255> changed{};
    changed[5] = 1;
    changed[96] = 1;  // Win lock went through the key's enable bit
    changed[107] = 1;
    const auto before = changed;
    auto o = KeyboardView::overlay(image, changed, false, 33);
    EXPECT_EQ(o.litKeys, (std::vector<int>{33, 5, 107}));
    EXPECT_EQ(changed, before);  // drawing reads the marks, never writes them
    EXPECT_TRUE(o.fills.empty());
    EXPECT_FALSE(o.outline);
    o = KeyboardView::overlay(image, changed, false, kNoKey);
    EXPECT_EQ(o.litKeys, (std::vector<int>{5, 107}));
}

TEST(KeyboardViewTest, DiyOverlayFillsColouredKeysOnly) {
    SettingsImage image;
    std::array<Byte, 255> changed{};
    changed[5] = 1;
    image.effectCode() = 52;
    for (int k = 0; k < int(kKeyCount); ++k)
        image.setDiyColour(1, KeyLayout[static_cast<std::size_t>(k)].position, Rgb{200, 10, 10});
    image.setDiyColour(1, KeyLayout[42].position, Rgb{0, 0, 0});  // black: shown unfilled
    image.setDiyColour(0, KeyLayout[43].position, Rgb{5, 5, 5});  // another table
    auto o = KeyboardView::overlay(image, changed, true, 42);
    EXPECT_TRUE(o.litKeys.empty());
    ASSERT_EQ(o.fills.size(), 108u - 3 - 1);
    for (const auto& f : o.fills) {
        EXPECT_NE(f.key, 42);
        EXPECT_FALSE(f.key >= 17 && f.key <= 19);
        EXPECT_EQ(f.label, f.key != 16) << "key " << f.key;
    }
    ASSERT_TRUE(o.outline);
    const Rect r = KeyLayout[42].rect;
    EXPECT_EQ(o.outline->left, r.left + 273);
    EXPECT_EQ(o.outline->bottom, r.bottom + 89);

    image.effectCode() = 2;  // colouring on, not a DIY effect: nothing over the keys
    o = KeyboardView::overlay(image, changed, true, 42);
    EXPECT_TRUE(o.fills.empty() && o.litKeys.empty() && !o.outline);
    image.effectCode() = 60;  // past DIY5: no table to read
    o = KeyboardView::overlay(image, changed, true, 42);
    EXPECT_TRUE(o.fills.empty());
}

namespace {

// Two windows' models over two sessions in the same state: one is driven by
// mouse clicks, the other by the commands the keyboard and accessibility
// tools give.
struct Twin : ModelWorld {
    Twin(std::uint8_t effect, bool diy, hit::Region opened) {
        auto i = std::make_unique<SettingsImage>(session.working());
        i->effectCode() = effect;
        session.replaceWorking(*i, session.state().workingTable);
        session.setDiyEditMode(diy);
        if (opened != hit::None) model.press(opened);
    }
    auto state() const {
        return std::make_tuple(actions.calls, actions.pickerOpened, session.working(), session.diyEditMode(),
                               model.effectListOpen(), model.responseListOpen(), model.helpMenuOpen(),
                               model.hoveredRow(), model.markedEffectRow(), model.currentKeyIndex());
    }
};

}  // namespace

// Whatever is open and whatever effect is chosen, pressing a region or a key
// by name does exactly what a click on it does.
TEST(MainWindowCommands, APressByNameDoesWhatAClickOnItDoes) {
    struct Setting {
        std::uint8_t effect;
        bool diy;
        hit::Region opened;  // the popup opened first, None for none
    };
    const std::vector<Setting> settings{
        {kEffectWave, false, hit::None},           {kEffectBreathing, false, hit::None},
        {kEffectStatic, false, hit::None},         {kFirstDiyEffect, false, hit::None},
        {kFirstDiyEffect, true, hit::None},        {kEffectWave, false, hit::Help},
        {kEffectBreathing, false, hit::EffectBox}, {kEffectBreathing, false, hit::ResponseBox},
    };
    for (const Setting& s : settings) {
        for (const RegionRecord& r : kMainRegions) {
            Twin clicked(s.effect, s.diy, s.opened), pressed(s.effect, s.diy, s.opened);
            // Only what is drawn can be reached by the keyboard or a screen reader.
            if (!pressed.model.regionShown(r.region)) continue;
            SCOPED_TRACE(std::to_string(s.effect) + (s.diy ? " diy " : " ") + std::to_string(s.opened) +
                         " region " + std::string(r.name));
            const Point c = r.rect.centre();
            clicked.model.leftButtonDown(c.x, c.y);
            clicked.model.leftButtonUp(c.x, c.y);
            pressed.model.press(r.region);
            EXPECT_EQ(clicked.state(), pressed.state());
        }
        for (int k : {0, 16, 42, kWinKeyIndex, kFnKeyIndex, 107}) {
            Twin clicked(s.effect, s.diy, s.opened), pressed(s.effect, s.diy, s.opened);
            SCOPED_TRACE(std::to_string(s.effect) + (s.diy ? " diy " : " ") + std::to_string(s.opened) +
                         " key " + std::to_string(k));
            const Point c = keyWindowRect(static_cast<std::size_t>(k)).centre();
            clicked.model.leftButtonDown(c.x, c.y);
            clicked.model.leftButtonUp(c.x, c.y);
            pressed.model.pressKey(k);
            EXPECT_EQ(clicked.state(), pressed.state());
        }
    }
}

// The keyboard's way through an open list: the marked row moves within the
// list and a choice stores what a click on that row stores.
TEST(MainWindowCommands, ListsAreWalkedAndChosenByRow) {
    Twin t(kEffectBreathing, false, hit::EffectBox);
    EXPECT_TRUE(t.model.moveInList(1));  // from Breathing (row 1) to Wave
    EXPECT_EQ(t.model.hoveredRow(), 2);
    for (int i = 0; i < 30; ++i) t.model.moveInList(1);
    EXPECT_EQ(t.model.hoveredRow(), kEffectListRows - 1);
    EXPECT_TRUE(t.model.chooseInList());
    EXPECT_EQ(t.session.working().effectCode(), kEffects.back().code);
    EXPECT_FALSE(t.model.effectListOpen());
    EXPECT_FALSE(t.model.moveInList(1));  // nothing open
    EXPECT_FALSE(t.model.chooseInList());

    t.model.press(hit::ResponseBox);
    EXPECT_TRUE(t.model.moveInList(-1));
    for (int i = 0; i < 30; ++i) t.model.moveInList(-1);
    EXPECT_EQ(t.model.hoveredRow(), 0);
    EXPECT_TRUE(t.model.chooseInList());
    EXPECT_EQ(t.session.working().responseTime(), kMinResponseIndex);

    // Closed with nothing marked: what was chosen stays.
    t.model.press(hit::EffectBox);
    EXPECT_TRUE(t.model.chooseInList());
    EXPECT_EQ(t.session.working().effectCode(), kEffects.back().code);
    t.model.press(hit::ResponseBox);
    EXPECT_TRUE(t.model.closeList());
    EXPECT_FALSE(t.model.responseListOpen());
    EXPECT_FALSE(t.model.closeList());
}
