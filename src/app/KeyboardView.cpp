/*
 * Maps a window point to a key and works out what is painted over the keyboard picture, keeping no
 * state between calls. Outside DIY editing the result holds lit keys alone; in DIY editing it
 * holds colour fills and a frame around the current key, or nothing when the effect has no colour
 * table.
 */
#include "app/KeyboardView.h"

#include "keys/KeyLayout.h"

namespace korvex {

std::uint8_t KeyboardView::hitTest(int x, int y, bool diyEditMode) {
    for (int k = 0; k < int(kKeyCount); ++k) {
        if (!keyWindowRect(static_cast<std::size_t>(k)).contains(x, y)) continue;
        if (!diyEditMode && (k == kWinKeyIndex || k == kFnKeyIndex)) return kNoKey;
        return static_cast<std::uint8_t>(k);
    }
    return kNoKey;
}

KeyboardView::Overlay KeyboardView::overlay(const SettingsImage& image, std::span<const Byte> keyChanged,
                                            bool diyEditMode, std::uint8_t currentKey) {
    Overlay out;
    // Rejects an index past the table, so KeyLayout[currentKey] below stays in range.
    const bool isKey = currentKey < int(kKeyCount);
    if (!diyEditMode) {
        if (isKey) out.litKeys.push_back(currentKey);
        // The Win key never shows a re-assignment mark.
        for (int k = 0; k < int(kKeyCount) && static_cast<std::size_t>(k) < keyChanged.size(); ++k)
            if (k != kWinKeyIndex && keyChanged[static_cast<std::size_t>(k)]) out.litKeys.push_back(k);
        return out;
    }
    const int code = image.effectCode();
    if (!isDiyEffect(code)) return out;
    if (diyTableOf(code) < 0) return out;  // codes past DIY5 have no table
    const std::size_t table = static_cast<std::size_t>(diyTableOf(code));
    for (int k = 0; k < int(kKeyCount); ++k) {
        // Of the media keys only volume down has a light of its own.
        if (isMediaKeyIndex(k) && k != 16) continue;
        const Rgb c = image.diyColour(table, KeyLayout[static_cast<std::size_t>(k)].position);
        // Black counts as unpainted: the key gets no fill.
        if (c.red == 0 && c.green == 0 && c.blue == 0) continue;
        out.fills.push_back({k, c, KeyLayout[static_cast<std::size_t>(k)].hasLabel()});
    }
    if (isKey) {
        const Rect r = KeyLayout[currentKey].rect;
        // Right and bottom move 3 further than left and top: a key spanning 10 to 40 gets a frame
        // from 283 to 316.
        out.outline = Rect{r.left + 273, r.top + 86, r.right + 276, r.bottom + 89};
    }
    return out;
}

}  // namespace korvex
