#pragma once
// Where everything of the main window sits, as plain tables. The hit tests and
// the artwork generator both read these, so a picture can never drift away
// from the area that reacts to the mouse. No Qt here: tests and tools use it
// without a display.

#include <array>
#include <cstdint>
#include <string_view>

#include "device/Effects.h"
#include "ui/SliderGeometry.h"

namespace korvex {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// Both bounds inclusive, as every button of the skinned windows is tested.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr PixelRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// ---------------------------------------------------------------- the keyboard

inline constexpr int kViewKeyCount = 108;
inline constexpr std::uint8_t kNoKey = 255;
// The keyboard picture's top-left corner in the window.
inline constexpr PixelPoint kKeyboardOrigin{275, 88};
inline constexpr int kKeyboardPictureWidth = 700;
inline constexpr int kKeyboardPictureHeight = 300;

struct KeyGeometry {
    PixelRect rect;       // relative to the keyboard picture
    PixelPoint labelPos;  // relative to the keyboard picture; meaningless without a label
    bool hasLabel;
    std::string_view label;       // the key's name where it fits
    std::string_view shortLabel;  // a shorter form of the same name, "\n" between two lines; empty: none

    constexpr PixelRect windowRect() const { return rect.moved(kKeyboardOrigin.x, kKeyboardOrigin.y); }
};

// Indexed by key index; rows run top to bottom, keys left to right.
inline constexpr std::array<KeyGeometry, kViewKeyCount> kKeyGeometry{{
    {{25, 98, 44, 118}, {28, 103}, true, "Esc", ""},             // 0
    {{82, 98, 101, 118}, {86, 103}, true, "F1", ""},             // 1
    {{111, 98, 130, 118}, {115, 103}, true, "F2", ""},           // 2
    {{140, 98, 159, 118}, {144, 103}, true, "F3", ""},           // 3
    {{169, 98, 188, 118}, {173, 103}, true, "F4", ""},           // 4
    {{212, 98, 231, 118}, {216, 103}, true, "F5", ""},           // 5
    {{241, 98, 260, 118}, {245, 103}, true, "F6", ""},           // 6
    {{270, 98, 289, 118}, {274, 103}, true, "F7", ""},           // 7
    {{299, 98, 318, 118}, {303, 103}, true, "F8", ""},           // 8
    {{342, 98, 361, 118}, {346, 103}, true, "F9", ""},           // 9
    {{371, 98, 390, 118}, {373, 103}, true, "F10", ""},          // 10
    {{400, 98, 419, 118}, {402, 103}, true, "F11", ""},          // 11
    {{429, 98, 448, 118}, {431, 103}, true, "F12", ""},          // 12
    {{468, 98, 487, 118}, {470, 103}, true, "Prnt", "Prt\nSc"},  // 13
    {{497, 98, 516, 118}, {499, 103}, true, "Scrl", "Scr\nLk"},  // 14
    {{526, 98, 545, 118}, {528, 103}, true, "Pause", "Pse"},     // 15
    {{563, 98, 582, 118}, {0, 0}, false, "", ""},                // 16
    {{593, 98, 612, 118}, {0, 0}, false, "", ""},                // 17
    {{623, 98, 642, 118}, {0, 0}, false, "", ""},                // 18
    {{653, 98, 672, 118}, {0, 0}, false, "", ""},                // 19
    {{25, 135, 44, 155}, {32, 140}, true, "~", ""},              // 20
    {{54, 135, 73, 155}, {61, 140}, true, "1", ""},              // 21
    {{83, 135, 102, 155}, {90, 140}, true, "2", ""},             // 22
    {{113, 135, 132, 155}, {120, 140}, true, "3", ""},           // 23
    {{142, 135, 161, 155}, {149, 140}, true, "4", ""},           // 24
    {{171, 135, 190, 155}, {178, 140}, true, "5", ""},           // 25
    {{200, 135, 219, 155}, {207, 140}, true, "6", ""},           // 26
    {{229, 135, 248, 155}, {236, 140}, true, "7", ""},           // 27
    {{258, 135, 277, 155}, {265, 140}, true, "8", ""},           // 28
    {{287, 135, 306, 155}, {294, 140}, true, "9", ""},           // 29
    {{317, 135, 336, 155}, {324, 140}, true, "0", ""},           // 30
    {{346, 135, 365, 155}, {354, 140}, true, "-", ""},           // 31
    {{375, 135, 394, 155}, {382, 140}, true, "=", ""},           // 32
    {{404, 135, 448, 155}, {414, 140}, true, "Back", ""},        // 33
    {{468, 135, 487, 155}, {471, 140}, true, "Ins", ""},         // 34
    {{497, 135, 516, 155}, {499, 140}, true, "Home", "Hm"},      // 35
    {{526, 135, 545, 155}, {528, 140}, true, "PgUp", "Pg\nUp"},  // 36
    {{563, 135, 582, 155}, {565, 140}, true, "Num", "NL"},       // 37
    {{593, 135, 612, 155}, {602, 140}, true, "/", ""},           // 38
    {{623, 135, 642, 155}, {631, 140}, true, "*", ""},           // 39
    {{653, 135, 672, 155}, {661, 140}, true, "-", ""},           // 40
    {{25, 165, 59, 185}, {34, 170}, true, "Tab", ""},            // 41
    {{69, 165, 88, 185}, {75, 170}, true, "Q", ""},              // 42
    {{98, 165, 117, 185}, {103, 170}, true, "W", ""},            // 43
    {{127, 165, 146, 185}, {134, 170}, true, "E", ""},           // 44
    {{156, 165, 175, 185}, {162, 170}, true, "R", ""},           // 45
    {{185, 165, 204, 185}, {192, 170}, true, "T", ""},           // 46
    {{214, 165, 233, 185}, {221, 170}, true, "Y", ""},           // 47
    {{243, 165, 262, 185}, {249, 170}, true, "U", ""},           // 48
    {{272, 165, 291, 185}, {281, 170}, true, "I", ""},           // 49
    {{301, 165, 320, 185}, {307, 170}, true, "O", ""},           // 50
    {{330, 165, 349, 185}, {337, 170}, true, "P", ""},           // 51
    {{359, 165, 378, 185}, {368, 170}, true, "[", ""},           // 52
    {{388, 165, 407, 185}, {397, 170}, true, "]", ""},           // 53
    {{417, 165, 448, 185}, {432, 170}, true, "\\", ""},          // 54
    {{468, 165, 487, 185}, {470, 170}, true, "Del", ""},         // 55
    {{497, 165, 516, 185}, {499, 170}, true, "End", ""},         // 56
    {{526, 165, 545, 185}, {528, 170}, true, "PgDn", "Pg\nDn"},  // 57
    {{563, 165, 582, 185}, {570, 170}, true, "7", ""},           // 58
    {{593, 165, 612, 185}, {600, 170}, true, "8", ""},           // 59
    {{623, 165, 642, 185}, {630, 170}, true, "9", ""},           // 60
    {{653, 164, 672, 212}, {661, 185}, true, "+", ""},           // 61
    {{25, 193, 66, 213}, {27, 198}, true, "Caps Lock", "Caps"},  // 62
    {{76, 193, 95, 213}, {83, 198}, true, "A", ""},              // 63
    {{105, 193, 124, 213}, {112, 198}, true, "S", ""},           // 64
    {{134, 193, 153, 213}, {140, 198}, true, "D", ""},           // 65
    {{163, 193, 182, 213}, {170, 198}, true, "F", ""},           // 66
    {{192, 193, 211, 213}, {198, 198}, true, "G", ""},           // 67
    {{221, 193, 240, 213}, {227, 198}, true, "H", ""},           // 68
    {{250, 193, 269, 213}, {258, 198}, true, "J", ""},           // 69
    {{279, 193, 298, 213}, {286, 198}, true, "K", ""},           // 70
    {{308, 193, 327, 213}, {315, 198}, true, "L", ""},           // 71
    {{337, 193, 356, 213}, {346, 198}, true, ";", ""},           // 72
    {{366, 193, 385, 213}, {375, 198}, true, "'", ""},           // 73
    {{395, 193, 448, 213}, {414, 198}, true, "Ent", ""},         // 74
    {{563, 193, 582, 213}, {570, 198}, true, "4", ""},           // 75
    {{593, 193, 612, 213}, {600, 198}, true, "5", ""},           // 76
    {{623, 193, 642, 213}, {630, 198}, true, "6", ""},           // 77
    {{25, 222, 81, 242}, {43, 227}, true, "Shift", ""},          // 78
    {{91, 222, 110, 242}, {98, 227}, true, "Z", ""},             // 79
    {{120, 222, 139, 242}, {127, 227}, true, "X", ""},           // 80
    {{149, 222, 168, 242}, {155, 227}, true, "C", ""},           // 81
    {{178, 222, 197, 242}, {185, 227}, true, "V", ""},           // 82
    {{207, 222, 226, 242}, {214, 227}, true, "B", ""},           // 83
    {{236, 222, 255, 242}, {242, 227}, true, "N", ""},           // 84
    {{265, 222, 284, 242}, {271, 227}, true, "M", ""},           // 85
    {{294, 222, 313, 242}, {303, 227}, true, ",", ""},           // 86
    {{323, 222, 342, 242}, {332, 227}, true, ".", ""},           // 87
    {{352, 222, 371, 242}, {361, 227}, true, "/", ""},           // 88
    {{381, 222, 448, 242}, {405, 227}, true, "Shift", ""},       // 89
    {{497, 222, 516, 242}, {501, 227}, true, "Up", ""},          // 90
    {{563, 222, 582, 242}, {570, 227}, true, "1", ""},           // 91
    {{593, 222, 612, 242}, {600, 227}, true, "2", ""},           // 92
    {{623, 222, 642, 242}, {630, 227}, true, "3", ""},           // 93
    {{652, 222, 671, 271}, {657, 243}, true, "Ent", ""},         // 94
    {{25, 252, 50, 272}, {30, 257}, true, "Ctrl", ""},           // 95
    {{62, 252, 87, 272}, {65, 257}, true, "Win", ""},            // 96
    {{99, 252, 124, 272}, {106, 257}, true, "Alt", ""},          // 97
    {{135, 252, 306, 272}, {199, 257}, true, "Space", ""},       // 98
    {{316, 252, 341, 272}, {323, 257}, true, "Alt", ""},         // 99
    {{353, 252, 378, 272}, {360, 257}, true, "Fn", ""},          // 100
    {{389, 252, 414, 272}, {393, 257}, true, "App", ""},         // 101
    {{423, 252, 448, 272}, {428, 257}, true, "Ctrl", ""},        // 102
    {{468, 252, 487, 272}, {470, 257}, true, "Left", "Lt"},      // 103
    {{497, 252, 516, 272}, {499, 257}, true, "Down", "Dn"},      // 104
    {{526, 252, 545, 272}, {528, 257}, true, "Right", "Rt"},     // 105
    {{563, 252, 612, 272}, {585, 257}, true, "0", ""},           // 106
    {{623, 252, 642, 272}, {632, 257}, true, ".", ""},           // 107
}};

// Keys shown but never edited from the keyboard view: the four keys above the
// numeric pad.
constexpr bool isMediaKeyIndex(int k) {
    return k >= 16 && k <= 19;
}
inline constexpr int kWinKeyIndex = 96;
inline constexpr int kFnKeyIndex = 100;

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
    PixelPoint at;
    constexpr PixelRect rect() const {
        return {at.x, at.y, at.x + picture.width - 1, at.y + picture.height - 1};
    }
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

// Results of the main window's hit test.
namespace hit {
inline constexpr int Help = 0;
inline constexpr int Minimise = 1;
inline constexpr int CloseButton = 2;
inline constexpr int EffectBox = 3;
inline constexpr int DirectionTop = 4;
inline constexpr int DirectionBottom = 5;
inline constexpr int DirectionRight = 6;
inline constexpr int DirectionLeft = 7;
inline constexpr int MacroManager = 9;
inline constexpr int GameModeOn = 10;
inline constexpr int GameModeOff = 11;
inline constexpr int ResponseBox = 12;
inline constexpr int Profile = 14;
inline constexpr int Unused15 = 15;
inline constexpr int Close = 16;
inline constexpr int Apply = 17;
inline constexpr int LightHeader = 18;
inline constexpr int GameModeHeader = 19;
inline constexpr int ResponseHeader = 20;
inline constexpr int ReportRateHeader = 21;
inline constexpr int Swatch0 = 22;  // 22..28 the seven colours, 29 multi-colour
inline constexpr int SwatchMulti = 29;
inline constexpr int Logo = 30;
inline constexpr int WinLockOn = 31;
inline constexpr int WinLockOff = 32;
inline constexpr int KeymapToggle = 33;
inline constexpr int DiyToggle = 34;
inline constexpr int None = -1;
}  // namespace hit

struct HitRegion {
    PixelRect rect;
    int result;
    bool diyEffectsOnly;  // reacts only while a DIY effect is chosen
};

constexpr PixelRect swatchRect(int k) {
    return {28 + 25 * k, 223, 48 + 25 * k, 243};
}

// Tested in this order; the first match wins.
inline constexpr std::array<HitRegion, 33> kHitRegions{{
    {place::HelpButton.rect(), hit::Help, false},
    {place::MinButton.rect(), hit::Minimise, false},
    {place::CloseButton.rect(), hit::CloseButton, false},
    {place::LightHeader.rect(), hit::LightHeader, false},
    {{28, 200, 42, 214}, hit::KeymapToggle, true},
    {{130, 200, 144, 214}, hit::DiyToggle, true},
    {place::EffectBox.rect(), hit::EffectBox, false},
    {place::DirTop.rect(), hit::DirectionTop, false},
    {place::DirBottom.rect(), hit::DirectionBottom, false},
    {place::DirRight.rect(), hit::DirectionRight, false},
    {place::DirLeft.rect(), hit::DirectionLeft, false},
    {place::MacroButton.rect(), hit::MacroManager, false},
    {swatchRect(0), hit::Swatch0 + 0, false},
    {swatchRect(1), hit::Swatch0 + 1, false},
    {swatchRect(2), hit::Swatch0 + 2, false},
    {swatchRect(3), hit::Swatch0 + 3, false},
    {swatchRect(4), hit::Swatch0 + 4, false},
    {swatchRect(5), hit::Swatch0 + 5, false},
    {swatchRect(6), hit::Swatch0 + 6, false},
    {swatchRect(7), hit::Swatch0 + 7, false},
    {{34, 423, 44, 432}, hit::GameModeOn, false},
    {{88, 423, 115, 432}, hit::GameModeOff, false},
    {{19, 390, 261, 410}, hit::GameModeHeader, false},
    {{164, 423, 174, 432}, hit::WinLockOn, false},
    {{218, 423, 245, 432}, hit::WinLockOff, false},
    {{28, 473, 248, 489}, hit::ResponseBox, false},
    {{19, 445, 261, 465}, hit::ResponseHeader, false},
    {{19, 520, 261, 540}, hit::ReportRateHeader, false},
    {{19, 605, 89, 633}, hit::Profile, false},
    {{800, 605, 857, 635}, hit::Unused15, false},
    {{861, 605, 918, 635}, hit::Close, false},
    {{923, 605, 980, 635}, hit::Apply, false},
    {{19, 32, 261, 102}, hit::Logo, false},
}};

// The help menu and its rows.
inline constexpr PixelRect kHelpMenuRect = place::HelpWindow.rect();
inline constexpr int kHelpRowHeight = 25;

// The two drop-down lists drawn in place.
inline constexpr PixelRect kEffectListRect{28, 173, 248, 492};
inline constexpr int kEffectListRows = 16;
inline constexpr PixelRect kResponseListRect{27, 272, 247, 471};
inline constexpr int kResponseListRows = 10;
inline constexpr int kListRowHeight = 20;

// The effect list shows kEffects (device/Effects.h) in its order.

// ---------------------------------------------------------------- sliders

inline constexpr int kSpeedSliderId = 1007;
inline constexpr int kReportRateSliderId = 1010;
inline constexpr int kBrightnessSliderId = 1017;
inline constexpr PixelPoint kBrightnessSliderPos{28, 260};
inline constexpr PixelPoint kSpeedSliderPos{28, 303};
inline constexpr PixelPoint kReportRateSliderCreatePos{28, 530};
inline constexpr PixelPoint kReportRateSliderPos{28, 543};

// Every key lies inside the keyboard picture.
constexpr bool keysInsidePicture() {
    for (const auto& k : kKeyGeometry)
        if (k.rect.left < 0 || k.rect.top < 0 || k.rect.right >= kKeyboardPictureWidth ||
            k.rect.bottom >= kKeyboardPictureHeight)
            return false;
    return true;
}
static_assert(keysInsidePicture());
static_assert(kKeyboardOrigin.x + kKeyboardPictureWidth <= kMainWidth);
static_assert(kKeyboardOrigin.y + kKeyboardPictureHeight < 605);

}  // namespace korvex
