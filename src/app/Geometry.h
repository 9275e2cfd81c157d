#pragma once
// Where everything of the main window sits, as plain tables. The hit tests and
// the artwork generator both read these, so a picture can never drift away
// from the area that reacts to the mouse. No Qt here: tests and tools use it
// without a display.

#include <array>
#include <cstdint>
#include <string_view>

#include "device/Effects.h"
#include "keys/KeyLayout.h"
#include "platform/Layout.h"
#include "platform/UserText.h"
#include "ui/SliderGeometry.h"

namespace korvex {

// ---------------------------------------------------------------- the keyboard

inline constexpr std::uint8_t kNoKey = 255;
// The keyboard picture's top-left corner in the window.
inline constexpr Point kKeyboardOrigin{275, 88};
inline constexpr int kKeyboardPictureWidth = 700;
inline constexpr int kKeyboardPictureHeight = 300;

// Where key k (KeyLayout's index) lies in the window.
constexpr Rect keyWindowRect(std::size_t k) {
    return KeyLayout[k].rect.moved(kKeyboardOrigin.x, kKeyboardOrigin.y);
}

// ---------------------------------------------------------------- the window

inline constexpr int kMainWidth = 1010;
inline constexpr int kMainHeight = 650;

// ---------------------------------------------------------------- pictures

// Every picture of the main window, at the size the layout needs.
struct PictureSpec {
    std::string_view file;
    int width;
    int height;
};

namespace pic {
inline constexpr PictureSpec Main{"main.png", kMainWidth, kMainHeight};
inline constexpr PictureSpec HelpButton{"button-help-normal.png", 17, 16};
inline constexpr PictureSpec MinButton{"button-min-normal.png", 17, 16};
inline constexpr PictureSpec CloseButton{"button-close-normal.png", 17, 16};
inline constexpr PictureSpec HelpWindow{"HelpWindow.png", 167, 78};
inline constexpr PictureSpec Logo{"logo.png", 243, 64};
inline constexpr PictureSpec Keyboard{"kb_BK.png", kKeyboardPictureWidth, kKeyboardPictureHeight};
inline constexpr PictureSpec KeyboardLit{"kb_hl.png", kKeyboardPictureWidth, kKeyboardPictureHeight};
inline constexpr PictureSpec CancelButton{"button-cancel-normal.png", 57, 31};
inline constexpr PictureSpec SaveButton{"button-save-normal.png", 57, 31};
inline constexpr PictureSpec Config{"Config.png", 73, 31};
inline constexpr PictureSpec ItemHeader{"itemBK.png", 243, 21};
inline constexpr PictureSpec EffectSection{"LEDEffect_open.png", 243, 205};
inline constexpr PictureSpec ItemBox{"Light_Item.png", 221, 16};
inline constexpr PictureSpec Freq{"freq.png", 243, 90};
inline constexpr PictureSpec MultiColour{"8.png", 21, 21};
inline constexpr PictureSpec DirTopOff{"Direction-T-Disable.png", 36, 16};
inline constexpr PictureSpec DirBottomOff{"Direction-B-Disable.png", 36, 16};
inline constexpr PictureSpec DirRightOff{"Direction-R-Disable.png", 36, 16};
inline constexpr PictureSpec DirLeftOff{"Direction-L-Disable.png", 36, 16};
inline constexpr PictureSpec DirTopOn{"Direction-T-Enable.png", 36, 16};
inline constexpr PictureSpec DirBottomOn{"Direction-B-Enable.png", 36, 16};
inline constexpr PictureSpec DirRightOn{"Direction-R-Enable.png", 36, 16};
inline constexpr PictureSpec DirLeftOn{"Direction-L-Enable.png", 36, 16};
inline constexpr PictureSpec Enable{"Enable.png", 15, 15};
inline constexpr PictureSpec Disable{"Disable.png", 15, 15};
inline constexpr PictureSpec MacroSection{"MacroManagementBK.png", 243, 45};
inline constexpr PictureSpec MacroButton{"MacroButton3.png", 241, 19};
inline constexpr PictureSpec GameModeSection{"gamemode_open.png", 243, 50};
inline constexpr PictureSpec ResponseSection{"responsetime_open.png", 243, 70};
inline constexpr PictureSpec ReportRateSection{"reportrate_Open.png", 243, 50};
inline constexpr PictureSpec Thumb{"Thumb.png", kThumbWidth, kThumbHeight};
}  // namespace pic

inline constexpr std::array<PictureSpec, 32> kMainPictures{{
    pic::Main,
    pic::HelpButton,
    pic::MinButton,
    pic::CloseButton,
    pic::HelpWindow,
    pic::Logo,
    pic::Keyboard,
    pic::KeyboardLit,
    pic::CancelButton,
    pic::SaveButton,
    pic::Config,
    pic::ItemHeader,
    pic::EffectSection,
    pic::ItemBox,
    pic::Freq,
    pic::MultiColour,
    pic::DirTopOff,
    pic::DirBottomOff,
    pic::DirRightOff,
    pic::DirLeftOff,
    pic::DirTopOn,
    pic::DirBottomOn,
    pic::DirRightOn,
    pic::DirLeftOn,
    pic::Enable,
    pic::Disable,
    pic::MacroSection,
    pic::MacroButton,
    pic::GameModeSection,
    pic::ResponseSection,
    pic::ReportRateSection,
    pic::Thumb,
}};

// Where the window draws each picture. The artwork generator cuts every
// picture's background from the window at this place, the paint draws it here,
// and a button whose hit region is the picture itself takes its rectangle, so
// picture, position and hit area cannot drift apart. Pictures that change with
// the state (radios, direction arrows) are placed by their "off" picture; the
// "on" one has the same size and is drawn at the same place.
struct Placement {
    PictureSpec picture;
    Point at;
    constexpr Rect rect() const { return {at.x, at.y, at.x + picture.width - 1, at.y + picture.height - 1}; }
};

namespace place {
inline constexpr Placement Main{pic::Main, {0, 0}};
inline constexpr Placement HelpButton{pic::HelpButton, {936, 5}};
inline constexpr Placement MinButton{pic::MinButton, {957, 5}};
inline constexpr Placement CloseButton{pic::CloseButton, {978, 5}};
inline constexpr Placement HelpWindow{pic::HelpWindow, {830, 22}};
inline constexpr Placement Logo{pic::Logo, {19, 35}};
inline constexpr Placement Keyboard{pic::Keyboard, kKeyboardOrigin};
inline constexpr Placement CancelButton{pic::CancelButton, {862, 605}};
inline constexpr Placement SaveButton{pic::SaveButton, {924, 605}};
inline constexpr Placement Config{pic::Config, {17, 603}};
inline constexpr Placement LightHeader{pic::ItemHeader, {19, 110}};
inline constexpr Placement EffectSection{pic::EffectSection, {19, 130}};
inline constexpr Placement EffectBox{pic::ItemBox, {28, 158}};
inline constexpr Placement Freq{pic::Freq, {19, 245}};
inline constexpr Placement MultiColour{pic::MultiColour, {203, 223}};
inline constexpr Placement DirTop{pic::DirTopOff, {29, 197}};
inline constexpr Placement DirBottom{pic::DirBottomOff, {79, 197}};
inline constexpr Placement DirRight{pic::DirRightOff, {129, 197}};
inline constexpr Placement DirLeft{pic::DirLeftOff, {179, 197}};
inline constexpr Placement KeymapRadio{pic::Disable, {28, 199}};
inline constexpr Placement DiyRadio{pic::Disable, {130, 199}};
inline constexpr Placement MacroSection{pic::MacroSection, {19, 335}};
inline constexpr Placement MacroButton{pic::MacroButton, {19, 345}};
inline constexpr Placement GameModeSection{pic::GameModeSection, {19, 390}};
inline constexpr Placement GameModeOnRadio{pic::Disable, {34, 423}};
inline constexpr Placement GameModeOffRadio{pic::Disable, {88, 423}};
inline constexpr Placement WinLockOnRadio{pic::Disable, {164, 423}};
inline constexpr Placement WinLockOffRadio{pic::Disable, {218, 423}};
inline constexpr Placement ResponseSection{pic::ResponseSection, {19, 445}};
inline constexpr Placement ResponseBox{pic::ItemBox, {28, 473}};
inline constexpr Placement ReportRateSection{pic::ReportRateSection, {19, 520}};
}  // namespace place

static_assert(pic::Enable.width == pic::Disable.width && pic::Enable.height == pic::Disable.height);
static_assert(pic::DirTopOn.width == pic::DirTopOff.width && pic::DirTopOn.height == pic::DirTopOff.height);
static_assert(pic::KeyboardLit.width == pic::Keyboard.width);

// The main window's regions: what a hit test finds under a point. The numbers
// are the hit test's results; the help menu's two rows that act are regions
// of their own, hit only while the menu is open.
namespace hit {
enum Region : int {
    Help = 0,
    Minimise = 1,
    CloseButton = 2,
    EffectBox = 3,
    DirectionTop = 4,
    DirectionBottom = 5,
    DirectionRight = 6,
    DirectionLeft = 7,
    MacroManager = 9,
    GameModeOn = 10,
    GameModeOff = 11,
    ResponseBox = 12,
    Profile = 14,
    Unused15 = 15,
    Close = 16,
    Apply = 17,
    LightHeader = 18,
    GameModeHeader = 19,
    ResponseHeader = 20,
    ReportRateHeader = 21,
    Swatch0 = 22,  // 22..28 the seven colours, 29 multi-colour
    SwatchMulti = 29,
    Logo = 30,
    WinLockOn = 31,
    WinLockOff = 32,
    KeymapToggle = 33,
    DiyToggle = 34,
    // The ▼ at the right end of each section header: the section's list or menu.
    LightArrow = 35,
    GameModeArrow = 36,
    ResponseArrow = 37,
    ReportRateArrow = 38,
    HelpReset = 1000,
    HelpUpdateFirmware = 1001,
    None = -1,
};
}  // namespace hit

constexpr hit::Region swatchRegion(int k) {
    return static_cast<hit::Region>(hit::Swatch0 + k);
}

// What accessibility tools are told a region is.
enum class RegionRole { Button, RadioButton, ComboBox, Link, Heading, Key, MenuButton };

// When a region reacts to the mouse.
enum class RegionHit {
    Always,
    DiyEffect,  // only while a DIY effect is chosen
    HelpMenu,   // a row of the help menu: only while the menu is open
};

struct RegionRecord {
    hit::Region region;
    Rect rect;
    RegionHit when;
    std::string_view name;  // for accessibility tools; empty: not told about
    RegionRole role;
    int tabStop;  // place in the Tab order, from 1; 0: never focused
    Label label;  // drawn over the region; empty: none
};

// The ▼ drawn at the right end of a section header whose top is `top`
// (itemBK.png's marker, 225..234 across, 7..13 down), with room to hit it.
constexpr Rect headerArrowRect(int top) {
    return {239, top + 1, 259, top + 19};
}

constexpr Rect swatchRect(int k) {
    return {28 + 25 * k, 223, 48 + 25 * k, 243};
}

// The help menu and its rows.
inline constexpr Rect kHelpMenuRect = place::HelpWindow.rect();
inline constexpr int kHelpRowHeight = 25;
constexpr Rect helpRowRect(int row) {
    return {kHelpMenuRect.left, kHelpMenuRect.top + kHelpRowHeight * row, kHelpMenuRect.right,
            kHelpMenuRect.top + kHelpRowHeight * (row + 1) - 1};
}

// Every region of the main window, once. The hit test tries them in this
// order and the first match wins (the Keymap and DIY radios lie over the
// direction arrows, which show only for other effects). Tab visits the
// regions with a tab stop in the order of their numbers; the sliders join in
// between (MainWindowAccess).
inline constexpr std::array<RegionRecord, 39> kMainRegions{{
    {hit::Help,
     place::HelpButton.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Help"),
     RegionRole::Button,
     1,
     {}},
    {hit::Minimise,
     place::MinButton.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Minimise to the tray"),
     RegionRole::Button,
     0,
     {}},
    {hit::CloseButton,
     place::CloseButton.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Exit"),
     RegionRole::Button,
     0,
     {}},
    {hit::LightArrow,
     headerArrowRect(110),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Choose the effect"),
     RegionRole::MenuButton,
     4,
     {}},
    {hit::GameModeArrow,
     headerArrowRect(390),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Choose Game Mode and Win Lock"),
     RegionRole::MenuButton,
     21,
     {}},
    {hit::ResponseArrow,
     headerArrowRect(445),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Choose the response time"),
     RegionRole::MenuButton,
     26,
     {}},
    {hit::ReportRateArrow,
     headerArrowRect(520),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Choose the report rate"),
     RegionRole::MenuButton,
     28,
     {}},
    {hit::LightHeader,
     place::LightHeader.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Light"),
     RegionRole::Heading,
     0,
     {KORVEX_TR_NOOP("MainWindow", "Light"), {19, 110}, 15, {19, 110, 236, 128}}},
    {hit::KeymapToggle,
     {28, 200, 42, 214},
     RegionHit::DiyEffect,
     KORVEX_TR_NOOP("MainWindow", "Keymap"),
     RegionRole::RadioButton,
     10,
     {KORVEX_TR_NOOP("MainWindow", "Keymap"), {45, 197}, 15, {45, 196, 127, 214}}},
    {hit::DiyToggle,
     {130, 200, 144, 214},
     RegionHit::DiyEffect,
     KORVEX_TR_NOOP("MainWindow", "DIY"),
     RegionRole::RadioButton,
     11,
     {KORVEX_TR_NOOP("MainWindow", "DIY"), {147, 197}, 15, {147, 196, 258, 214}}},
    {hit::EffectBox,
     place::EffectBox.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Effect"),
     RegionRole::ComboBox,
     5,
     {}},
    {hit::DirectionTop,
     place::DirTop.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Direction up"),
     RegionRole::RadioButton,
     6,
     {}},
    {hit::DirectionBottom,
     place::DirBottom.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Direction down"),
     RegionRole::RadioButton,
     7,
     {}},
    {hit::DirectionRight,
     place::DirRight.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Direction right"),
     RegionRole::RadioButton,
     8,
     {}},
    {hit::DirectionLeft,
     place::DirLeft.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Direction left"),
     RegionRole::RadioButton,
     9,
     {}},
    {hit::MacroManager,
     place::MacroButton.rect(),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Macro Manager"),
     RegionRole::Button,
     20,
     {KORVEX_TR_NOOP("MainWindow", "Macro Manager"), {21, 347}, 15, {21, 346, 236, 363}}},
    {swatchRegion(0),
     swatchRect(0),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 1"),
     RegionRole::RadioButton,
     12,
     {}},
    {swatchRegion(1),
     swatchRect(1),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 2"),
     RegionRole::RadioButton,
     13,
     {}},
    {swatchRegion(2),
     swatchRect(2),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 3"),
     RegionRole::RadioButton,
     14,
     {}},
    {swatchRegion(3),
     swatchRect(3),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 4"),
     RegionRole::RadioButton,
     15,
     {}},
    {swatchRegion(4),
     swatchRect(4),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 5"),
     RegionRole::RadioButton,
     16,
     {}},
    {swatchRegion(5),
     swatchRect(5),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 6"),
     RegionRole::RadioButton,
     17,
     {}},
    {swatchRegion(6),
     swatchRect(6),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Colour 7"),
     RegionRole::RadioButton,
     18,
     {}},
    {hit::SwatchMulti,
     swatchRect(7),
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Multi-colour"),
     RegionRole::RadioButton,
     19,
     {}},
    {hit::GameModeOn,
     {34, 423, 44, 432},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Game Mode on"),
     RegionRole::RadioButton,
     22,
     {KORVEX_TR_NOOP("MainWindow", "ON"), {51, 421}, 15, {51, 420, 86, 438}}},
    {hit::GameModeOff,
     {88, 423, 115, 432},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Game Mode off"),
     RegionRole::RadioButton,
     23,
     {KORVEX_TR_NOOP("MainWindow", "OFF"), {105, 421}, 15, {105, 420, 160, 438}}},
    {hit::GameModeHeader,
     {19, 390, 261, 410},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Game Mode"),
     RegionRole::Heading,
     0,
     {KORVEX_TR_NOOP("MainWindow", "Game Mode"), {19, 390}, 15, {19, 389, 145, 407}}},
    {hit::WinLockOn,
     {164, 423, 174, 432},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Win Lock on"),
     RegionRole::RadioButton,
     24,
     {KORVEX_TR_NOOP("MainWindow", "ON"), {181, 421}, 15, {181, 420, 216, 438}}},
    {hit::WinLockOff,
     {218, 423, 245, 432},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Win Lock off"),
     RegionRole::RadioButton,
     25,
     {KORVEX_TR_NOOP("MainWindow", "OFF"), {235, 421}, 15, {235, 420, 266, 438}}},
    {hit::ResponseBox,
     {28, 473, 248, 489},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Response Time"),
     RegionRole::ComboBox,
     27,
     {}},
    {hit::ResponseHeader,
     {19, 445, 261, 465},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Response Time settings"),
     RegionRole::Heading,
     0,
     {KORVEX_TR_NOOP("MainWindow", "Response Time"), {19, 445}, 15, {19, 444, 236, 462}}},
    {hit::ReportRateHeader,
     {19, 520, 261, 540},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Report Rate"),
     RegionRole::Heading,
     0,
     {KORVEX_TR_NOOP("MainWindow", "Report Rate"), {19, 520}, 15, {19, 519, 236, 537}}},
    {hit::Profile,
     {19, 605, 89, 633},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Profile"),
     RegionRole::Button,
     29,
     {KORVEX_TR_NOOP("MainWindow", "Profile"), {45, 610}, 16, {42, 605, 88, 631}, TextAlign::Left, true, 10}},
    {hit::Unused15, {800, 605, 857, 635}, RegionHit::Always, {}, RegionRole::Button, 0, {}},
    {hit::Close,
     {861, 605, 918, 635},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Close"),
     RegionRole::Button,
     30,
     {KORVEX_TR_NOOP("MainWindow", "Close"),
      {872, 612},
      16,
      {863, 606, 917, 634},
      TextAlign::Centre,
      true,
      10}},
    {hit::Apply,
     {923, 605, 980, 635},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Apply"),
     RegionRole::Button,
     31,
     {KORVEX_TR_NOOP("MainWindow", "Apply"),
      {934, 612},
      16,
      {925, 606, 979, 634},
      TextAlign::Centre,
      true,
      10}},
    {hit::Logo,
     {19, 32, 261, 102},
     RegionHit::Always,
     KORVEX_TR_NOOP("MainWindow", "Homepage"),
     RegionRole::Link,
     0,
     {}},
    {hit::HelpReset,
     helpRowRect(0),
     RegionHit::HelpMenu,
     KORVEX_TR_NOOP("MainWindow", "Reset"),
     RegionRole::Button,
     2,
     {KORVEX_TR_NOOP("MainWindow", "Reset"), {850, 25}, 15, {850, 24, 992, 45}}},
    {hit::HelpUpdateFirmware,
     helpRowRect(1),
     RegionHit::HelpMenu,
     KORVEX_TR_NOOP("MainWindow", "Update Firmware"),
     RegionRole::Button,
     3,
     {KORVEX_TR_NOOP("MainWindow", "Update Firmware"), {850, 50}, 15, {850, 49, 992, 70}}},
}};

// The record of a region (every hit::Region but None has one).
constexpr const RegionRecord& regionRecord(hit::Region r) {
    for (const RegionRecord& rec : kMainRegions)
        if (rec.region == r) return rec;
    return kMainRegions[0];  // not reached for a listed region (checked below)
}

constexpr bool regionsListedOnce() {
    for (std::size_t i = 0; i < kMainRegions.size(); ++i)
        for (std::size_t j = i + 1; j < kMainRegions.size(); ++j)
            if (kMainRegions[i].region == kMainRegions[j].region ||
                (kMainRegions[i].tabStop != 0 && kMainRegions[i].tabStop == kMainRegions[j].tabStop))
                return false;
    return true;
}
static_assert(regionsListedOnce(), "one record per region, one region per tab stop");

constexpr bool regionLabelsHaveRoom() {
    for (const RegionRecord& r : kMainRegions)
        if (!r.label.text.empty() && !hasRoom(r.label)) return false;
    return true;
}
static_assert(regionLabelsHaveRoom(), "every label has its room around its place");

// Texts drawn at fixed places that belong to no region.
namespace label {
inline constexpr Label Effect{KORVEX_TR_NOOP("MainWindow", "Effect"), {28, 137}, 15, {28, 136, 250, 155}};
inline constexpr Label Direction{
    KORVEX_TR_NOOP("MainWindow", "Direction"), {29, 177}, 15, {29, 176, 250, 195}};
inline constexpr Label Brightness{
    KORVEX_TR_NOOP("MainWindow", "Brightness"), {28, 247}, 13, {28, 246, 196, 260}};
inline constexpr Label Dark{KORVEX_TR_NOOP("MainWindow", "Dark"), {28, 274}, 13, {28, 273, 140, 288}};
inline constexpr Label Bright{
    KORVEX_TR_NOOP("MainWindow", "Bright"), {230, 274}, 13, {142, 273, 262, 288}, TextAlign::Right};
inline constexpr Label Speed{KORVEX_TR_NOOP("MainWindow", "Speed"), {28, 290}, 13, {28, 289, 196, 302}};
inline constexpr Label Slow{KORVEX_TR_NOOP("MainWindow", "Slow"), {28, 317}, 13, {28, 316, 140, 330}};
inline constexpr Label Fast{
    KORVEX_TR_NOOP("MainWindow", "Fast"), {230, 317}, 13, {142, 316, 262, 330}, TextAlign::Right};
inline constexpr Label WinLock{
    KORVEX_TR_NOOP("MainWindow", "Win Lock"), {149, 390}, 15, {149, 389, 236, 407}};
inline constexpr Label HelpVersion{
    KORVEX_TR_NOOP("MainWindow", "Ver: 1.1"), {850, 75}, 15, {850, 74, 992, 97}};
// Under the keyboard's title: what a click on a key does.
inline constexpr Label KeyboardHint{
    KORVEX_TR_NOOP(
        "MainWindow",
        "Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it."),
    {289, 130},
    13,
    {289, 129, 975, 160},
    TextAlign::Left,
    true};
// The legend of the keyboard view's marks, each beside its swatch.
inline constexpr Label LegendChanged{
    KORVEX_TR_NOOP("MainWindow", "Re-assigned key, or the key under the mouse"),
    {312, 566},
    13,
    {312, 565, 574, 581}};
inline constexpr Label LegendDiy{
    KORVEX_TR_NOOP("MainWindow", "DIY: the key being coloured"), {602, 566}, 13, {602, 565, 975, 581}};
// In the bottom bar, beside the buttons, in the middle of its height.
inline constexpr Label ApplyNote{
    KORVEX_TR_NOOP("MainWindow", "Changes take effect on the keyboard when you press Apply."),
    {300, 613},
    13,
    {300, 601, 850, 639},
    TextAlign::Left,
    true};
}  // namespace label

constexpr bool labelsHaveRoom() {
    for (const Label& l : {label::Effect, label::Direction, label::Brightness, label::Dark, label::Bright,
                           label::Speed, label::Slow, label::Fast, label::WinLock, label::HelpVersion,
                           label::KeyboardHint, label::LegendChanged, label::LegendDiy, label::ApplyNote})
        if (!hasRoom(l)) return false;
    return true;
}
static_assert(labelsHaveRoom(), "every label has its room around its place");

// The rooms of the texts drawn with the panel's values.
inline constexpr Rect kEffectNameRoom{28, 158, 230, 173};      // the effect chosen, in its box
inline constexpr Rect kResponseValueRoom{100, 473, 230, 488};  // the response time chosen
inline constexpr int kReportRateLabelWidth = 60;               // each rate, centred under its stop

// The two drop-down lists drawn in place.
inline constexpr Rect kEffectListRect{28, 173, 248, 492};
inline constexpr int kEffectListRows = static_cast<int>(kEffects.size());
inline constexpr Rect kResponseListRect{27, 272, 247, 471};
inline constexpr int kResponseListRows = kMaxResponseIndex - kMinResponseIndex + 1;
inline constexpr int kListRowHeight = 20;

// The effect list shows kEffects (device/Effects.h) in its order.

// The status line under the keyboard, and under it the offer to read the
// keyboard again (acts only while it is shown).
inline constexpr Point kStatusLineAt{290, 400};
inline constexpr Rect kStatusLineRoom{290, 399, 975, 417};
inline constexpr Rect kReadAgainRect{290, 420, 809, 437};
// Where the status line says how to get a tray, on a desktop without one.
inline constexpr Rect kTrayHintRect{290, 420, 860, 460};

// ---------------------------------------------------------------- sliders

inline constexpr int kSpeedSliderId = 1007;
inline constexpr int kReportRateSliderId = 1010;
inline constexpr int kBrightnessSliderId = 1017;
inline constexpr Point kBrightnessSliderPos{28, 260};
inline constexpr Point kSpeedSliderPos{28, 303};
inline constexpr Point kReportRateSliderCreatePos{28, 530};
inline constexpr Point kReportRateSliderPos{28, 543};
// The sliders count as the keyboard does.
inline constexpr int kSpeedSliderMax = kMaxSpeed;
inline constexpr int kBrightnessSliderMax = kMaxBrightness;
inline constexpr int kReportRateSliderMax = static_cast<int>(kReportRatesHz.size()) - 1;

// Every key lies inside the keyboard picture.
constexpr bool keysInsidePicture() {
    for (const auto& k : KeyLayout)
        if (k.rect.left < 0 || k.rect.top < 0 || k.rect.right >= kKeyboardPictureWidth ||
            k.rect.bottom >= kKeyboardPictureHeight)
            return false;
    return true;
}
static_assert(keysInsidePicture());
static_assert(kKeyboardOrigin.x + kKeyboardPictureWidth <= kMainWidth);
static_assert(kKeyboardOrigin.y + kKeyboardPictureHeight < 605);

}  // namespace korvex
