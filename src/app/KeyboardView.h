#pragma once
// The keyboard picture's decisions: which key a window point is on and what is
// drawn over the keys. The window paints what this says; no Qt here.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/Geometry.h"
#include "device/SettingsImage.h"

namespace korvex {

class KeyboardView {
public:
    // Key index under a window point, or kNoKey. In key-editing mode the Win and
    // Fn keys count as no key: neither can be re-assigned from here.
    static std::uint8_t hitTest(int x, int y, bool diyEditMode);

    struct Fill {
        int key;
        Rgb colour;
        bool label;  // write the key's label over the fill
    };
    struct Overlay {
        std::vector<int> litKeys;     // copy these keys' rectangles from kb_hl.png
        std::vector<Fill> fills;      // DIY colouring
        std::optional<Rect> outline;  // white frame around the current key (window coordinates)
    };

    // What to draw over the keyboard. Clears the Win key's changed mark: its
    // enable bit also carries the Win lock, which is not a re-assignment.
    static Overlay overlay(const SettingsImage& image, std::span<const Byte> keyChanged, bool diyEditMode,
                           std::uint8_t currentKey);
};

}  // namespace korvex
