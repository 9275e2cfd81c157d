#pragma once
// What a key says on the keyboard picture and in the DIY view, and in which
// ink. Both read the names of KeyLayout and fit them the same way, so the
// picture and the DIY labels never name a key differently. No Qt: the caller
// measures text with the font it draws in.

#include <algorithm>
#include <array>
#include <string_view>

#include "app/Geometry.h"
#include "device/SettingsImage.h"

namespace korvex {

// The pixel size of the keyboard picture's legends (names longer than one
// character); single characters are drawn larger.
inline constexpr int kLegendPixelSize = 9;
// The DIY view's label height (character cell, as DrawLabel takes it).
inline constexpr int kDiyLabelHeight = 10;

struct KeyLegendLayout {
    std::string_view text;  // one or two lines, "\n" between
    Rect box;               // where the text goes, relative to the keyboard picture
    bool fits = false;      // false: not even the short form fits (a table fault)
};

// Splits a legend into its lines (at most two).
inline std::array<std::string_view, 2> legendLines(std::string_view text) {
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return {text, {}};
    return {text.substr(0, nl), text.substr(nl + 1)};
}

// The key's name where it fits inside the key with a pixel to spare on each
// side, else its short form; at the label position where the text fits from
// there, else centred in the key. `width(line)` is the drawn width of one line
// in pixels, `lineHeight` the height of a line.
template <class Width>
KeyLegendLayout layoutKeyLegend(int key, Width&& width, int lineHeight) {
    const PhysicalKey& g = KeyLayout[static_cast<std::size_t>(key)];
    if (!g.hasLabel()) return {};
    const Rect r = g.rect;
    KeyLegendLayout out;
    for (std::string_view candidate : {g.label, g.shortLabel}) {
        if (candidate.empty()) continue;
        const auto lines = legendLines(candidate);
        const int rows = lines[1].empty() ? 1 : 2;
        int w = 0;
        for (int i = 0; i < rows; ++i)
            w = std::max(w, static_cast<int>(width(lines[static_cast<std::size_t>(i)])));
        const int h = rows * lineHeight;
        const int x = (rows == 1 && g.labelPos.x >= r.left + 1 && g.labelPos.x + w <= r.right)
                          ? g.labelPos.x
                          : r.left + (r.width() - w) / 2;
        const int y = (rows == 1 && g.labelPos.y >= r.top + 1 && g.labelPos.y + h <= r.bottom)
                          ? g.labelPos.y
                          : r.top + (r.height() - h) / 2;
        out = {candidate, {x, y, x + w - 1, y + h - 1}, false};
        out.fits = out.box.left >= r.left + 1 && out.box.right <= r.right - 1 && out.box.top >= r.top &&
                   out.box.bottom <= r.bottom;
        if (out.fits) return out;
    }
    return out;
}

// Relative luminance of an sRGB colour (0 black .. 1 white), as the usual
// contrast guidelines define it.
double relativeLuminance(Rgb c);
// Contrast ratio of two colours, 1 (none) .. 21 (black on white).
double contrastRatio(Rgb a, Rgb b);
// Black or white, whichever stands out more against `background`. One of the
// two always reaches a ratio of 4.58 or more.
Rgb legibleInk(Rgb background);

}  // namespace korvex
