#pragma once
// Where everything of the profile manager window sits. One placement table
// (picture, position, area that reacts, hit result) drives the artwork
// generator, the window's paint and its hit test. No Qt here.

#include <array>
#include <string_view>

#include "app/Geometry.h"

namespace korvex::configure {

inline constexpr int kWidth = 264;
inline constexpr int kHeight = 636;

// Results of the window's hit test.
namespace hit {
inline constexpr int None = -1;
inline constexpr int Close = 0;
inline constexpr int New = 1;
inline constexpr int Delete = 2;
}  // namespace hit

struct Placement {
    PictureSpec picture;
    Point at;
    Rect area;  // reacts to a left-button release; meaningless for hit::None
    int result;

    constexpr Rect pictureRect() const {
        return {at.x, at.y, at.x + picture.width - 1, at.y + picture.height - 1};
    }
};

// Drawn in this order; hit-tested in this order, the first match winning.
inline constexpr std::array<Placement, 4> kPlacements{{
    {{"Config.png", kWidth, kHeight}, {0, 0}, {}, hit::None},
    {{"button-close-normal.png", 17, 16}, {247, 10}, {248, 11, 262, 24}, hit::Close},
    {{"New.png", 67, 50}, {13, 575}, {14, 576, 79, 624}, hit::New},
    {{"Delete.png", 67, 50}, {183, 575}, {184, 576, 249, 624}, hit::Delete},
}};
inline constexpr const Placement& kBackground = kPlacements[0];

// Drawn over the pictures, in the shared label style.
inline constexpr std::array<Label, 3> kLabels{{
    {"Profile", {10, 10}, 15},
    {"New", {30, 578}, 16},
    {"Delete", {200, 578}, 16},
}};

// The profile list: left, top, and its size of 260 x 540.
inline constexpr Rect kListRect{1, 34, 260, 573};
inline constexpr int kListControlId = 1016;
// Rows of the list, and the room left of their text; the artwork's row
// rules follow the same numbers.
inline constexpr int kListRowHeight = 26;
inline constexpr int kListTextIndent = 12;

// The result for a left-button release at (x, y) in the window.
constexpr int hitTest(int x, int y) {
    for (const Placement& p : kPlacements)
        if (p.result != hit::None && p.area.contains(x, y)) return p.result;
    return hit::None;
}

constexpr bool placementsFit() {
    for (const Placement& p : kPlacements) {
        const Rect r = p.pictureRect();
        if (r.left < 0 || r.top < 0 || r.right >= kWidth || r.bottom >= kHeight) return false;
        if (p.result != hit::None && (p.area.left < r.left || p.area.top < r.top || p.area.right > r.right ||
                                      p.area.bottom > r.bottom))
            return false;
    }
    return true;
}
static_assert(placementsFit(), "every picture lies in the window and every reacting area on its picture");
static_assert(kListRect.width() == 260 && kListRect.height() == 540);

}  // namespace korvex::configure
