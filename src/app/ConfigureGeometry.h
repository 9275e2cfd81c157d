#pragma once
// Where everything of the profile manager window sits. One placement table
// (picture, position, area that reacts, the region it is) drives the artwork
// generator, the window's paint and its hit test: the only place the window
// knows pixels. What a press of a region does is ProfileManagerModel's. No Qt
// here.

#include <array>
#include <optional>
#include <string_view>

#include "app/Geometry.h"
#include "profiles/ProfileManagerModel.h"

namespace korvex::configure {

inline constexpr int kWidth = 264;
inline constexpr int kHeight = 636;

struct Placement {
    PictureSpec picture;
    Point at;
    Rect area;  // reacts to a left-button release; meaningless without a region
    std::optional<ProfileRegion> region;

    constexpr Rect pictureRect() const {
        return {at.x, at.y, at.x + picture.width - 1, at.y + picture.height - 1};
    }
};

// Drawn in this order; hit-tested in this order, the first match winning.
inline constexpr std::array<Placement, 4> kPlacements{{
    {{"Config.png", kWidth, kHeight}, {0, 0}, {}, std::nullopt},
    // Four pixels in from the right edge: at (247, 10) the 17-pixel button
    // ended on the window's last column and was cut there at a scale of 2.
    {{"button-close-normal.png", 17, 16}, {243, 10}, {244, 11, 258, 24}, ProfileRegion::Close},
    {{"New.png", 67, 50}, {13, 575}, {14, 576, 79, 624}, ProfileRegion::New},
    {{"Delete.png", 67, 50}, {183, 575}, {184, 576, 249, 624}, ProfileRegion::Delete},
}};
inline constexpr const Placement& kBackground = kPlacements[0];
static_assert(kPlacements[1].pictureRect().right <= kWidth - 4,
              "the close button keeps clear of the window's right edge");

// Drawn over the pictures, in the shared label style.
inline constexpr std::array<Label, 3> kLabels{{
    {KORVEX_TR_NOOP("ProfileManager", "Profile"), {10, 10}, 15, {10, 9, 240, 27}},
    {KORVEX_TR_NOOP("ProfileManager", "New"), {30, 578}, 16, {15, 577, 77, 596}, TextAlign::Centre},
    {KORVEX_TR_NOOP("ProfileManager", "Delete"), {200, 578}, 16, {185, 577, 247, 596}, TextAlign::Centre},
}};

// The profile list: left, top, and its size of 260 x 540.
inline constexpr Rect kListRect{1, 34, 260, 573};
inline constexpr int kListControlId = 1016;
// Rows of the list, and the room left of their text; the artwork's row
// rules follow the same numbers.
inline constexpr int kListRowHeight = 26;
inline constexpr int kListTextIndent = 12;
// The model's note is drawn in the empty lower part of the list area, where
// no entry can ever be: the list holds at most six rows.
inline constexpr Rect kNoteRect{kListRect.left + 10, kListRect.bottom - 74, kListRect.right - 10,
                                kListRect.bottom - 5};
static_assert(kListRect.top + 6 * kListRowHeight <= kNoteRect.top, "six rows end above the note");

// The region under a left-button release at (x, y) in the window, if any.
constexpr std::optional<ProfileRegion> hitTest(int x, int y) {
    for (const Placement& p : kPlacements)
        if (p.region && p.area.contains(x, y)) return p.region;
    return std::nullopt;
}

// The area that reacts for `region`.
constexpr Rect areaOf(ProfileRegion region) {
    for (const Placement& p : kPlacements)
        if (p.region == region) return p.area;
    return {};
}

constexpr bool placementsFit() {
    for (const Placement& p : kPlacements) {
        const Rect r = p.pictureRect();
        if (r.left < 0 || r.top < 0 || r.right >= kWidth || r.bottom >= kHeight) return false;
        if (p.region && (p.area.left < r.left || p.area.top < r.top || p.area.right > r.right ||
                         p.area.bottom > r.bottom))
            return false;
    }
    return true;
}
static_assert(placementsFit(), "every picture lies in the window and every reacting area on its picture");
static_assert(kListRect.width() == 260 && kListRect.height() == 540);
static_assert(hitTest(areaOf(ProfileRegion::New).left, areaOf(ProfileRegion::New).top) ==
                      ProfileRegion::New &&
                  hitTest(areaOf(ProfileRegion::Delete).right, areaOf(ProfileRegion::Delete).bottom) ==
                      ProfileRegion::Delete &&
                  hitTest(areaOf(ProfileRegion::Close).left, areaOf(ProfileRegion::Close).top) ==
                      ProfileRegion::Close,
              "every region is found by the hit test at its own area");

}  // namespace korvex::configure
