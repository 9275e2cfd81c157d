#pragma once
// The plain geometry every window's layout table is written in: points,
// rectangles and drawn labels, in layout pixels. Standard library only, so
// the core's tables (the keys), the windows' tables and the tools share one
// set of types.

#include <string_view>

namespace korvex {

struct Point {
    int x = 0;
    int y = 0;
};

// Both bounds inclusive, as every button of the skinned windows is tested.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr bool overlaps(const Rect& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

enum class TextAlign : unsigned char { Left, Centre, Right };

// A text drawn at a fixed place in the shared label style: its top-left
// corner and its character cell height, and the room it has there (edges
// included) for a translation longer than the English: the text keeps its
// alignment in that room, is drawn smaller to fit, wraps onto more lines
// where `wrap` and the room is tall enough, and is shortened only last.
struct Label {
    std::string_view text;
    Point at;
    int height = 0;
    Rect room{};
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    // The smallest cell height it may take; 0: three quarters of `height`.
    // A word on a small button may go smaller before it is shortened.
    int floor = 0;
};

// The room holds the English text's own place.
constexpr bool hasRoom(const Label& l) {
    return l.room.width() > 1 && l.room.contains(l.at.x, l.at.y) && l.room.height() >= l.height;
}

}  // namespace korvex
