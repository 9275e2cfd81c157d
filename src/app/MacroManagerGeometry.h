#pragma once
// Where everything of the macro manager window sits. One table of regions
// (rectangle, picture per state) drives the artwork generator, the window's
// paint and its hit test, so a button's picture can never drift away from the
// area that reacts to the mouse. No Qt here.

#include <array>
#include <string_view>

#include "app/Geometry.h"

namespace korvex::macrowin {

inline constexpr int kWidth = 412;
inline constexpr int kHeight = 436;
// The title bar ends here; the window can be dragged by it as by any spot
// that is not a button or a control.
inline constexpr int kTitleBottom = 34;

inline constexpr PictureSpec kBackground{"MacroManagement.png", kWidth, kHeight};
inline constexpr PictureSpec kRecordNormal{"Record-normal.png", 90, 25};
inline constexpr PictureSpec kRecordOver{"Record-over.png", 90, 25};
inline constexpr PictureSpec kPane{"Pane.png", 15, 15};
inline constexpr PictureSpec kPaneTicked{"PaneMakingTick.png", 15, 15};
inline constexpr PictureSpec kButtonNormal{"button-new-normal.png", 58, 25};
inline constexpr PictureSpec kButtonOver{"button-new-over.png", 58, 25};

// The regions, in hit-test order.
namespace region {
inline constexpr int None = -1;
inline constexpr int Record = 0;       // the recording button
inline constexpr int RecordDelay = 1;  // "Record Delay" check box
inline constexpr int Loops = 2;        // "Number of Loops" check box
inline constexpr int New = 3;
inline constexpr int Delete = 4;
inline constexpr int Ok = 5;
inline constexpr int Cancel = 6;
}  // namespace region
inline constexpr int kRegionCount = 7;

struct Region {
    Rect rect;               // edges included; the picture's top-left corner is its top-left
    PictureSpec state0;      // not hovered / not ticked
    PictureSpec state1;      // hovered (buttons) / ticked (check boxes)
    std::string_view label;  // drawn over the picture; empty for none
    Point labelAt;           // in the window
};

inline constexpr std::array<Region, kRegionCount> kRegions{{
    {{290, 100, 379, 124}, kRecordNormal, kRecordOver, {}, {293, 103}},
    {{378, 168, 392, 182}, kPane, kPaneTicked, {}, {}},
    {{378, 299, 392, 313}, kPane, kPaneTicked, {}, {}},
    {{20, 368, 77, 392}, kButtonNormal, kButtonOver, KORVEX_TR_NOOP("MacroManager", "New"), {35, 372}},
    {{80, 368, 137, 392}, kButtonNormal, kButtonOver, KORVEX_TR_NOOP("MacroManager", "Delete"), {95, 372}},
    {{280, 400, 337, 424}, kButtonNormal, kButtonOver, KORVEX_TR_NOOP("MacroManager", "OK"), {300, 404}},
    {{340, 400, 397, 424}, kButtonNormal, kButtonOver, KORVEX_TR_NOOP("MacroManager", "Cancel"), {352, 404}},
}};

// Buttons show the pointer over them; the two check boxes show their tick instead.
constexpr bool hasHoverState(int r) {
    return r == region::Record || r >= region::New;
}

// The region at a window point, region::None for none.
constexpr int hitTest(int x, int y) {
    for (int r = 0; r < kRegionCount; ++r)
        if (kRegions[static_cast<std::size_t>(r)].rect.contains(x, y)) return r;
    return region::None;
}

inline constexpr std::string_view kStartRecording = KORVEX_TR_NOOP("MacroManager", "Start Recording");
inline constexpr std::string_view kStopRecording = KORVEX_TR_NOOP("MacroManager", "Stop Recording");
inline constexpr int kTextHeight = 15;

// Drawn on the background, in the shared label style.
inline constexpr std::array<Label, 6> kLabels{{
    {KORVEX_TR_NOOP("MacroManager", "Macro Manager"), {16, 9}, 18, {16, 8, 380, 30}},
    // Over the lists, two lines high where they need them.
    {KORVEX_TR_NOOP("MacroManager", "Select Macro"),
     {39, 60},
     kTextHeight,
     {20, 56, 132, 79},
     TextAlign::Centre,
     true},
    {KORVEX_TR_NOOP("MacroManager", "Keystrobe Sequence"),
     {151, 60},
     kTextHeight,
     {146, 56, 268, 79},
     TextAlign::Centre,
     true},
    {KORVEX_TR_NOOP("MacroManager", "Options"),
     {311, 60},
     kTextHeight,
     {280, 56, 399, 79},
     TextAlign::Centre,
     true},
    // One sentence on three lines, beside its check box.
    {KORVEX_TR_NOOP("MacroManager", "Record Delay\nbetween\nkeystrokes"),
     {290, 153},
     kTextHeight,
     {290, 151, 374, 198},
     TextAlign::Left,
     true},
    // Beside its check box, as the sentence above, two lines high where it
    // needs them (over its box it ran to the panel's edge and sat on the box).
    {KORVEX_TR_NOOP("MacroManager", "Number of Loops"),
     {290, 298},
     kTextHeight,
     {290, 297, 374, 328},
     TextAlign::Left,
     true},
}};

// The child controls: x, y, width, height.
struct ControlPlace {
    int x, y, width, height;
    constexpr Rect rect() const { return {x, y, x + width - 1, y + height - 1}; }
};
inline constexpr ControlPlace kMacroList{20, 80, 113, 275};
inline constexpr ControlPlace kEventList{150, 80, 113, 275};
inline constexpr ControlPlace kLoopField{296, 331, 84, 18};
inline constexpr int kMacroListId = 1001;
inline constexpr int kEventListId = 1000;
inline constexpr int kLoopFieldId = 1002;

// The panel behind the options, and where the window's quiet notes go: how
// keys are captured (in the options panel) and what the event list offers
// (under it).
inline constexpr Rect kOptionsPanel{280, 80, 399, 354};
inline constexpr Rect kCaptureNote{286, 200, 393, 292};
inline constexpr Rect kEventListNote{150, 359, 263, 396};

constexpr bool layoutFits() {
    for (const Label& l : kLabels)
        if (!hasRoom(l) || l.room.right >= kWidth || l.room.bottom >= kHeight) return false;
    for (const Region& r : kRegions) {
        if (r.rect.width() != r.state0.width || r.rect.height() != r.state0.height) return false;
        if (r.state1.width != r.state0.width || r.state1.height != r.state0.height) return false;
        if (r.rect.left < 0 || r.rect.top < 0 || r.rect.right >= kWidth || r.rect.bottom >= kHeight)
            return false;
    }
    for (const ControlPlace& c : {kMacroList, kEventList, kLoopField})
        if (c.x < 0 || c.y < kTitleBottom || c.x + c.width > kWidth || c.y + c.height > kHeight) return false;
    return true;
}
static_assert(layoutFits(), "every picture is its region's size and lies in the window");

}  // namespace korvex::macrowin
