#pragma once
// Where everything of the key editor window sits, as one placement table:
// picture, position and what a click there means. The editor's hit test, its
// paint and the artwork generator all read it, so a picture can never drift
// away from the area that reacts to the mouse. Plain constexpr data, no Qt.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Layout.h"
#include "platform/UserText.h"

namespace korvex::keyeditor {

struct Picture {
    std::string_view file;  // in png/Custom/
    int width = 0;
    int height = 0;
};

inline constexpr std::uint8_t kNoRegion = 255;

// The window's regions in hit-test order (the Disable box is tested first).
enum Region : std::uint8_t {
    Close = 0,
    TabSingle = 1,
    TabMacro = 2,
    TabBasic = 3,
    TabAdvance = 4,
    PageBar = 5,
    DisableBox = 6,
    DefaultButton = 7,
    CancelButton = 8,
    SaveButton = 9,
};
inline constexpr int kRegionCount = 10;

struct RegionSpec {
    Rect rect;
    Picture normal;  // hover flag 0 (for the Disable box: not ticked)
    Picture over;    // hover flag 1 (for the Disable box: ticked)
};

inline constexpr Picture kBackground{"Custom_BK.png", 326, 280};
inline constexpr Picture kTab{"large_button.png", 82, 27};
inline constexpr Picture kTabMark{"cursor.png", 12, 7};
inline constexpr Picture kPageBar{"single_combine_option.png", 326, 7};
inline constexpr Picture kBoxClear{"Disable.png", 11, 10};
inline constexpr Picture kBoxTicked{"Enable.png", 11, 10};
inline constexpr Picture kCloseNormal{"button-close-normal.png", 16, 16};
inline constexpr Picture kCloseOver{"button-close-over.png", 16, 16};
inline constexpr Picture kButtonNormal{"button-cancel-normal.png", 42, 23};
inline constexpr Picture kButtonOver{"button-cancel-over.png", 42, 23};
inline constexpr Picture kSaveNormal{"button-save-normal.png", 42, 23};
inline constexpr Picture kSaveOver{"button-save-over.png", 42, 23};

inline constexpr std::array<RegionSpec, kRegionCount> kRegions{{
    {{303, 2, 318, 17}, kCloseNormal, kCloseOver},
    {{0, 31, 81, 57}, kTab, kTab},
    {{81, 31, 162, 57}, kTab, kTab},
    {{162, 31, 243, 57}, kTab, kTab},
    {{243, 31, 324, 57}, kTab, kTab},
    {{0, 30, 325, 36}, kPageBar, kPageBar},
    {{19, 251, 29, 260}, kBoxClear, kBoxTicked},
    {{156, 246, 197, 268}, kButtonNormal, kButtonOver},
    {{210, 246, 251, 268}, kButtonNormal, kButtonOver},
    {{264, 246, 305, 268}, kSaveNormal, kSaveOver},
}};

// The Disable box reacts a little outside its picture.
inline constexpr int kDisableBoxSlack = 5;

// The region at a window point, kNoRegion for none.
constexpr std::uint8_t hitRegion(int x, int y) {
    if (kRegions[DisableBox].rect.grown(kDisableBoxSlack).contains(x, y)) return DisableBox;
    for (int r = 0; r < kRegionCount; ++r)
        if (r != DisableBox && kRegions[r].rect.contains(x, y)) return static_cast<std::uint8_t>(r);
    return kNoRegion;
}

// ---------------------------------------------------------------- texts

struct TextSpot {
    int x = 0;
    int y = 0;
};
inline constexpr int kTextHeight = 14;
inline constexpr TextSpot kCurrentKeyText{2, 2};
inline constexpr std::array<TextSpot, 4> kTabMarks{{{35, 30}, {115, 30}, {200, 30}, {280, 30}}};
inline constexpr std::array<TextSpot, 4> kTabLabels{{{6, 39}, {110, 39}, {187, 39}, {259, 39}}};
inline constexpr std::array<std::u16string_view, 4> kTabNames{
    KORVEX_TR_NOOP16("KeyEditor", "Single/Combine"), KORVEX_TR_NOOP16("KeyEditor", "Macro"),
    KORVEX_TR_NOOP16("KeyEditor", "Basic"), KORVEX_TR_NOOP16("KeyEditor", "Advance")};
inline constexpr TextSpot kSingleLabel{20, 69};
inline constexpr TextSpot kCombineLabel{20, 119};
inline constexpr TextSpot kDisableLabel{34, 249};
inline constexpr TextSpot kDefaultLabel{158, 248};
inline constexpr TextSpot kCancelLabel{213, 248};
inline constexpr TextSpot kSaveLabel{270, 248};
// Where the Disable box's label is wiped before it is drawn again.
inline constexpr Rect kDisableLabelArea{34, 249, 133, 268};
// The room each text has, for a translation longer than the English.
inline constexpr Rect kCurrentKeyRoom{8, 6, 300, 26};
inline constexpr Rect kSingleLabelRoom{20, 68, 300, 86};
inline constexpr Rect kCombineLabelRoom{20, 118, 300, 136};
inline constexpr Rect kDisableLabelRoom{34, 247, 152, 268};

// ---------------------------------------------------------------- child controls (x, y, width, height)

struct ControlPlace {
    int x, y, width, height;
};
inline constexpr ControlPlace kTreePlace{10, 60, 295, 160};
inline constexpr ControlPlace kSingleFieldPlace{20, 89, 280, 15};
inline constexpr ControlPlace kCombineFieldPlace{20, 139, 280, 15};
inline constexpr ControlPlace kMacroListPlace{20, 79, 280, 150};
// Beside capture: the list of key names for keys the desktop keeps to itself.
inline constexpr TextSpot kCaptureHint{20, 164};
inline constexpr Rect kCaptureHintRoom{20, 164, 300, 207};
inline constexpr ControlPlace kKeyChooserPlace{20, 208, 280, 22};

// ---------------------------------------------------------------- the Advance page

inline constexpr int kAdvanceRowCount = 4;
inline constexpr int kAdvanceRowTop = 68;
inline constexpr int kAdvanceRowPitch = 30;
inline constexpr std::array<std::u16string_view, kAdvanceRowCount> kAdvanceRowLabels{
    KORVEX_TR_NOOP16("KeyEditor", "Play Sound"), KORVEX_TR_NOOP16("KeyEditor", "Startup"),
    KORVEX_TR_NOOP16("KeyEditor", "Open File"), KORVEX_TR_NOOP16("KeyEditor", "Open Folder")};

inline constexpr Picture kAdvancePanel{"Macro_BK.png", 290, 112};
inline constexpr TextSpot kAdvancePanelAt{15, 66};
inline constexpr Picture kRadioClear{"disable.png", 11, 10};
inline constexpr Picture kRadioMarked{"enable.png", 11, 10};
inline constexpr Picture kPathField{"Advanced.png", 159, 16};
inline constexpr Picture kBrowse{"view.png", 47, 16};
inline constexpr Picture kBrowseOver{"view02.png", 47, 16};

struct AdvanceRow {
    Rect radio, label, field, browse;
};

constexpr AdvanceRow advanceRow(int r) {
    const int y = kAdvanceRowTop + kAdvanceRowPitch * r;
    return {{15, y + 4, 25, y + 13}, {30, y + 1, 72, y + 16}, {83, y, 243, y + 15}, {256, y, 302, y + 15}};
}
constexpr int advanceRowTop(int r) {
    return kAdvanceRowTop + kAdvanceRowPitch * r;
}
inline constexpr int kRowLabelX = 26;
inline constexpr int kPathTextX = 85;
inline constexpr int kRadioX = 15;
inline constexpr int kPathFieldX = 85;
inline constexpr int kBrowseX = 256;

// What a point of the Advance page is.
struct AdvanceHit {
    enum Part : std::uint8_t { None, Radio, Label, Field, Browse };
    Part part = None;
    int row = -1;
};
constexpr AdvanceHit advanceHit(int x, int y) {
    for (int r = 0; r < kAdvanceRowCount; ++r) {
        const AdvanceRow row = advanceRow(r);
        if (row.radio.contains(x, y)) return {AdvanceHit::Radio, r};
        if (row.label.contains(x, y)) return {AdvanceHit::Label, r};
        if (row.field.contains(x, y)) return {AdvanceHit::Field, r};
        if (row.browse.contains(x, y)) return {AdvanceHit::Browse, r};
    }
    return {};
}

// Every picture of png/Custom/, for the artwork generator and the tests.
// (The tree's expand and collapse pictures are built into the program.)
inline constexpr std::array<Picture, 18> kAllPictures{{
    kBackground,
    kTab,
    kTabMark,
    kPageBar,
    kBoxClear,
    kBoxTicked,
    kCloseNormal,
    kCloseOver,
    kButtonNormal,
    kButtonOver,
    kSaveNormal,
    kSaveOver,
    kAdvancePanel,
    kRadioClear,
    kRadioMarked,
    kPathField,
    kBrowse,
    kBrowseOver,
}};

}  // namespace korvex::keyeditor
