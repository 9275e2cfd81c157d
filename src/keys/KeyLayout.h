#pragma once
// The 108 physical keys by key index (the keyboard view's numbering), one
// record each: the VK code a key has in its factory state, its position in the
// keyboard's 21 x 6 key matrix (position = 6 * column + row, row 0 = bottom
// row), where it sits in the keyboard picture, its names and what kind of key
// it is. The device code, the key editor, korvexctl, the window's paint, hit
// test and accessibility and the artwork generator all read this one table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "device/SettingsImage.h"
#include "platform/Layout.h"

namespace korvex {

// What kind of key a key is, where that changes what may be done with it.
enum class KeyRole : std::uint8_t {
    Plain,
    Media,  // shows a picture, not a name; never edited from the keyboard view
    Win,    // its enable bit also carries the Win lock
    Fn,     // the key between Right Alt and Menu; not re-assigned from the view
};

struct PhysicalKey {
    std::uint8_t vkCode = 0;
    std::uint8_t position = 0;
    Rect rect;       // in the keyboard picture
    Point labelPos;  // in the keyboard picture; where the name is drawn
    // The key's name where it fits; on a media key what its picture means
    // (the name accessibility tools read; nothing is drawn).
    std::string_view label;
    std::string_view shortLabel;  // a shorter form of the same name, "\n" between two lines; empty: none
    KeyRole role = KeyRole::Plain;

    constexpr bool hasLabel() const { return role != KeyRole::Media; }
};

inline constexpr std::size_t kKeyCount = 108;

// clang-format off
inline constexpr std::array<PhysicalKey, kKeyCount> KeyLayout = {{
    {27, 5, {25, 98, 44, 118}, {28, 103}, "Esc", "", KeyRole::Plain},  // 0 Esc
    {112, 17, {82, 98, 101, 118}, {86, 103}, "F1", "", KeyRole::Plain},  // 1 F1
    {113, 23, {111, 98, 130, 118}, {115, 103}, "F2", "", KeyRole::Plain},  // 2 F2
    {114, 29, {140, 98, 159, 118}, {144, 103}, "F3", "", KeyRole::Plain},  // 3 F3
    {115, 35, {169, 98, 188, 118}, {173, 103}, "F4", "", KeyRole::Plain},  // 4 F4
    {116, 41, {212, 98, 231, 118}, {216, 103}, "F5", "", KeyRole::Plain},  // 5 F5
    {117, 47, {241, 98, 260, 118}, {245, 103}, "F6", "", KeyRole::Plain},  // 6 F6
    {118, 53, {270, 98, 289, 118}, {274, 103}, "F7", "", KeyRole::Plain},  // 7 F7
    {119, 59, {299, 98, 318, 118}, {303, 103}, "F8", "", KeyRole::Plain},  // 8 F8
    {120, 65, {342, 98, 361, 118}, {346, 103}, "F9", "", KeyRole::Plain},  // 9 F9
    {121, 71, {371, 98, 390, 118}, {373, 103}, "F10", "", KeyRole::Plain},  // 10 F10
    {122, 77, {400, 98, 419, 118}, {402, 103}, "F11", "", KeyRole::Plain},  // 11 F11
    {123, 83, {429, 98, 448, 118}, {431, 103}, "F12", "", KeyRole::Plain},  // 12 F12
    {44, 89, {468, 98, 487, 118}, {470, 103}, "Prnt", "Prt\nSc", KeyRole::Plain},  // 13 Print Screen
    {145, 95, {497, 98, 516, 118}, {499, 103}, "Scrl", "Scr\nLk", KeyRole::Plain},  // 14 Scroll Lock
    {19, 101, {526, 98, 545, 118}, {528, 103}, "Pause", "Pse", KeyRole::Plain},  // 15 Pause
    {174, 107, {563, 98, 582, 118}, {0, 0}, "Volume down", "", KeyRole::Media},  // 16 Volume down
    {181, 113, {593, 98, 612, 118}, {0, 0}, "Media player", "", KeyRole::Media},  // 17 Media
    {179, 119, {623, 98, 642, 118}, {0, 0}, "Play/Pause", "", KeyRole::Media},  // 18 Play/Pause
    {175, 125, {653, 98, 672, 118}, {0, 0}, "Volume up", "", KeyRole::Media},  // 19 Volume up
    {192, 4, {25, 135, 44, 155}, {32, 140}, "~", "", KeyRole::Plain},  // 20 Grave accent
    {49, 10, {54, 135, 73, 155}, {61, 140}, "1", "", KeyRole::Plain},  // 21 1
    {50, 16, {83, 135, 102, 155}, {90, 140}, "2", "", KeyRole::Plain},  // 22 2
    {51, 22, {113, 135, 132, 155}, {120, 140}, "3", "", KeyRole::Plain},  // 23 3
    {52, 28, {142, 135, 161, 155}, {149, 140}, "4", "", KeyRole::Plain},  // 24 4
    {53, 34, {171, 135, 190, 155}, {178, 140}, "5", "", KeyRole::Plain},  // 25 5
    {54, 40, {200, 135, 219, 155}, {207, 140}, "6", "", KeyRole::Plain},  // 26 6
    {55, 46, {229, 135, 248, 155}, {236, 140}, "7", "", KeyRole::Plain},  // 27 7
    {56, 52, {258, 135, 277, 155}, {265, 140}, "8", "", KeyRole::Plain},  // 28 8
    {57, 58, {287, 135, 306, 155}, {294, 140}, "9", "", KeyRole::Plain},  // 29 9
    {48, 64, {317, 135, 336, 155}, {324, 140}, "0", "", KeyRole::Plain},  // 30 0
    {189, 70, {346, 135, 365, 155}, {354, 140}, "-", "", KeyRole::Plain},  // 31 Minus
    {187, 76, {375, 135, 394, 155}, {382, 140}, "=", "", KeyRole::Plain},  // 32 Equals
    {8, 82, {404, 135, 448, 155}, {414, 140}, "Back", "", KeyRole::Plain},  // 33 Backspace
    {45, 88, {468, 135, 487, 155}, {471, 140}, "Ins", "", KeyRole::Plain},  // 34 Insert
    {36, 94, {497, 135, 516, 155}, {499, 140}, "Home", "Hm", KeyRole::Plain},  // 35 Home
    {33, 100, {526, 135, 545, 155}, {528, 140}, "PgUp", "Pg\nUp", KeyRole::Plain},  // 36 Page Up
    {144, 106, {563, 135, 582, 155}, {565, 140}, "Num", "NL", KeyRole::Plain},  // 37 Num Lock
    {111, 112, {593, 135, 612, 155}, {602, 140}, "/", "", KeyRole::Plain},  // 38 Keypad slash
    {106, 118, {623, 135, 642, 155}, {631, 140}, "*", "", KeyRole::Plain},  // 39 Keypad asterisk
    {109, 124, {653, 135, 672, 155}, {661, 140}, "-", "", KeyRole::Plain},  // 40 Keypad minus
    {9, 3, {25, 165, 59, 185}, {34, 170}, "Tab", "", KeyRole::Plain},  // 41 Tab
    {81, 9, {69, 165, 88, 185}, {75, 170}, "Q", "", KeyRole::Plain},  // 42 Q
    {87, 15, {98, 165, 117, 185}, {103, 170}, "W", "", KeyRole::Plain},  // 43 W
    {69, 21, {127, 165, 146, 185}, {134, 170}, "E", "", KeyRole::Plain},  // 44 E
    {82, 27, {156, 165, 175, 185}, {162, 170}, "R", "", KeyRole::Plain},  // 45 R
    {84, 33, {185, 165, 204, 185}, {192, 170}, "T", "", KeyRole::Plain},  // 46 T
    {89, 39, {214, 165, 233, 185}, {221, 170}, "Y", "", KeyRole::Plain},  // 47 Y
    {85, 45, {243, 165, 262, 185}, {249, 170}, "U", "", KeyRole::Plain},  // 48 U
    {73, 51, {272, 165, 291, 185}, {281, 170}, "I", "", KeyRole::Plain},  // 49 I
    {79, 57, {301, 165, 320, 185}, {307, 170}, "O", "", KeyRole::Plain},  // 50 O
    {80, 63, {330, 165, 349, 185}, {337, 170}, "P", "", KeyRole::Plain},  // 51 P
    {219, 69, {359, 165, 378, 185}, {368, 170}, "[", "", KeyRole::Plain},  // 52 Left bracket
    {221, 75, {388, 165, 407, 185}, {397, 170}, "]", "", KeyRole::Plain},  // 53 Right bracket
    {220, 81, {417, 165, 448, 185}, {432, 170}, "\\", "", KeyRole::Plain},  // 54 Backslash
    {46, 87, {468, 165, 487, 185}, {470, 170}, "Del", "", KeyRole::Plain},  // 55 Delete
    {35, 93, {497, 165, 516, 185}, {499, 170}, "End", "", KeyRole::Plain},  // 56 End
    {34, 99, {526, 165, 545, 185}, {528, 170}, "PgDn", "Pg\nDn", KeyRole::Plain},  // 57 Page Down
    {103, 105, {563, 165, 582, 185}, {570, 170}, "7", "", KeyRole::Plain},  // 58 Keypad 7
    {104, 111, {593, 165, 612, 185}, {600, 170}, "8", "", KeyRole::Plain},  // 59 Keypad 8
    {105, 117, {623, 165, 642, 185}, {630, 170}, "9", "", KeyRole::Plain},  // 60 Keypad 9
    {107, 122, {653, 164, 672, 212}, {661, 185}, "+", "", KeyRole::Plain},  // 61 Keypad plus
    {20, 2, {25, 193, 66, 213}, {27, 198}, "Caps Lock", "Caps", KeyRole::Plain},  // 62 Caps Lock
    {65, 8, {76, 193, 95, 213}, {83, 198}, "A", "", KeyRole::Plain},  // 63 A
    {83, 14, {105, 193, 124, 213}, {112, 198}, "S", "", KeyRole::Plain},  // 64 S
    {68, 20, {134, 193, 153, 213}, {140, 198}, "D", "", KeyRole::Plain},  // 65 D
    {70, 26, {163, 193, 182, 213}, {170, 198}, "F", "", KeyRole::Plain},  // 66 F
    {71, 32, {192, 193, 211, 213}, {198, 198}, "G", "", KeyRole::Plain},  // 67 G
    {72, 38, {221, 193, 240, 213}, {227, 198}, "H", "", KeyRole::Plain},  // 68 H
    {74, 44, {250, 193, 269, 213}, {258, 198}, "J", "", KeyRole::Plain},  // 69 J
    {75, 50, {279, 193, 298, 213}, {286, 198}, "K", "", KeyRole::Plain},  // 70 K
    {76, 56, {308, 193, 327, 213}, {315, 198}, "L", "", KeyRole::Plain},  // 71 L
    {186, 62, {337, 193, 356, 213}, {346, 198}, ";", "", KeyRole::Plain},  // 72 Semicolon
    {222, 68, {366, 193, 385, 213}, {375, 198}, "'", "", KeyRole::Plain},  // 73 Quote
    {13, 80, {395, 193, 448, 213}, {414, 198}, "Ent", "", KeyRole::Plain},  // 74 Enter
    {100, 104, {563, 193, 582, 213}, {570, 198}, "4", "", KeyRole::Plain},  // 75 Keypad 4
    {101, 110, {593, 193, 612, 213}, {600, 198}, "5", "", KeyRole::Plain},  // 76 Keypad 5
    {102, 116, {623, 193, 642, 213}, {630, 198}, "6", "", KeyRole::Plain},  // 77 Keypad 6
    {160, 1, {25, 222, 81, 242}, {43, 227}, "Shift", "", KeyRole::Plain},  // 78 Left Shift
    {90, 7, {91, 222, 110, 242}, {98, 227}, "Z", "", KeyRole::Plain},  // 79 Z
    {88, 13, {120, 222, 139, 242}, {127, 227}, "X", "", KeyRole::Plain},  // 80 X
    {67, 19, {149, 222, 168, 242}, {155, 227}, "C", "", KeyRole::Plain},  // 81 C
    {86, 25, {178, 222, 197, 242}, {185, 227}, "V", "", KeyRole::Plain},  // 82 V
    {66, 31, {207, 222, 226, 242}, {214, 227}, "B", "", KeyRole::Plain},  // 83 B
    {78, 37, {236, 222, 255, 242}, {242, 227}, "N", "", KeyRole::Plain},  // 84 N
    {77, 43, {265, 222, 284, 242}, {271, 227}, "M", "", KeyRole::Plain},  // 85 M
    {188, 49, {294, 222, 313, 242}, {303, 227}, ",", "", KeyRole::Plain},  // 86 Comma
    {190, 55, {323, 222, 342, 242}, {332, 227}, ".", "", KeyRole::Plain},  // 87 Period
    {191, 61, {352, 222, 371, 242}, {361, 227}, "/", "", KeyRole::Plain},  // 88 Slash
    {161, 73, {381, 222, 448, 242}, {405, 227}, "Shift", "", KeyRole::Plain},  // 89 Right Shift
    {38, 91, {497, 222, 516, 242}, {501, 227}, "Up", "", KeyRole::Plain},  // 90 Up arrow
    {97, 103, {563, 222, 582, 242}, {570, 227}, "1", "", KeyRole::Plain},  // 91 Keypad 1
    {98, 109, {593, 222, 612, 242}, {600, 227}, "2", "", KeyRole::Plain},  // 92 Keypad 2
    {99, 115, {623, 222, 642, 242}, {630, 227}, "3", "", KeyRole::Plain},  // 93 Keypad 3
    {108, 120, {652, 222, 671, 271}, {657, 243}, "Ent", "", KeyRole::Plain},  // 94 Keypad Enter
    {162, 0, {25, 252, 50, 272}, {30, 257}, "Ctrl", "", KeyRole::Plain},  // 95 Left Ctrl
    {91, 6, {62, 252, 87, 272}, {65, 257}, "Win", "", KeyRole::Win},  // 96 Left Win
    {164, 12, {99, 252, 124, 272}, {106, 257}, "Alt", "", KeyRole::Plain},  // 97 Left Alt
    {32, 30, {135, 252, 306, 272}, {199, 257}, "Space", "", KeyRole::Plain},  // 98 Space
    {165, 54, {316, 252, 341, 272}, {323, 257}, "Alt", "", KeyRole::Plain},  // 99 Right Alt
    {93, 60, {353, 252, 378, 272}, {360, 257}, "Fn", "", KeyRole::Fn},  // 100 key between Right Alt and Menu
    {93, 66, {389, 252, 414, 272}, {393, 257}, "App", "", KeyRole::Plain},  // 101 Menu
    {163, 78, {423, 252, 448, 272}, {428, 257}, "Ctrl", "", KeyRole::Plain},  // 102 Right Ctrl
    {37, 84, {468, 252, 487, 272}, {470, 257}, "Left", "Lt", KeyRole::Plain},  // 103 Left arrow
    {40, 90, {497, 252, 516, 272}, {499, 257}, "Down", "Dn", KeyRole::Plain},  // 104 Down arrow
    {39, 96, {526, 252, 545, 272}, {528, 257}, "Right", "Rt", KeyRole::Plain},  // 105 Right arrow
    {96, 102, {563, 252, 612, 272}, {585, 257}, "0", "", KeyRole::Plain},  // 106 Keypad 0
    {110, 114, {623, 252, 642, 272}, {632, 257}, ".", "", KeyRole::Plain},  // 107 Keypad period
}};
// clang-format on

// The single key of a role (Win, Fn).
constexpr std::size_t keyWithRole(KeyRole role) {
    for (std::size_t k = 0; k < KeyLayout.size(); ++k)
        if (KeyLayout[k].role == role) return k;
    return kKeyCount;
}
inline constexpr int kWinKeyIndex = static_cast<int>(keyWithRole(KeyRole::Win));
inline constexpr int kFnKeyIndex = static_cast<int>(keyWithRole(KeyRole::Fn));

// Keys shown but never edited from the keyboard view: the four media keys.
constexpr bool isMediaKeyIndex(int k) {
    return k >= 0 && k < static_cast<int>(kKeyCount) &&
           KeyLayout[static_cast<std::size_t>(k)].role == KeyRole::Media;
}

// Byte offset of key k's entry inside the 512-byte DeviceKeyMap region.
constexpr std::size_t keyMapOffset(std::size_t k) {
    return keyEntryOffset(KeyLayout[k].position);
}

// The key at a matrix position, if any: 20 positions carry no key.
constexpr std::optional<std::uint8_t> keyIndexAtPosition(unsigned position) {
    for (std::size_t k = 0; k < KeyLayout.size(); ++k)
        if (KeyLayout[k].position == position) return static_cast<std::uint8_t>(k);
    return std::nullopt;
}

// The key an arrow key moves to from key k, by where the keys lie in the
// picture; (dx, dy) is (1, 0) for Right, (0, -1) for Up and so on. Left and
// Right stay in k's row (keys level with it); Up and Down take the nearest
// row with a key near k's middle, else the nearest row. k itself when no key
// lies that way.
constexpr std::size_t keyNeighbour(std::size_t k, int dx, int dy) {
    if (k >= kKeyCount) return k;
    const Rect from = KeyLayout[k].rect;
    const Point c = from.centre();
    std::size_t best = k;
    long bestScore = 0;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (i == k) continue;
        const Rect r = KeyLayout[i].rect;
        const Point o = r.centre();
        long score = 0;
        if (dx != 0) {
            const long ahead = dx > 0 ? o.x - c.x : c.x - o.x;
            if (ahead <= 0 || r.bottom < from.top || r.top > from.bottom) continue;
            // The nearest that way; of two beside a tall key, the upper one.
            score = ahead * 1000 + (o.y < c.y ? c.y - o.y : o.y - c.y);
        } else {
            const long ahead = dy > 0 ? o.y - c.y : c.y - o.y;
            if (ahead <= 0 || (dy > 0 ? r.top <= from.bottom : r.bottom >= from.top)) continue;
            const long across = o.x < c.x ? c.x - o.x : o.x - c.x;
            const bool near = (r.left <= c.x && c.x <= r.right) || across <= from.width();
            // The nearest row with a key near k's middle (under it, or less than
            // a key's width aside), in it the nearest key; where there is none
            // (the gaps around the arrow block), the nearest key of the nearest row.
            score = (near ? 0 : 1000000) + ahead * 1000 + across;
        }
        if (best == k || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

namespace detail {
constexpr bool positionsAreDistinct() {
    std::array<bool, kKeyPositions> used{};
    for (const PhysicalKey& e : KeyLayout) {
        if (e.position >= kKeyPositions || used[e.position]) return false;
        used[e.position] = true;
    }
    return true;
}
}  // namespace detail
static_assert(detail::positionsAreDistinct(), "two keys share a key-map position");

}  // namespace korvex
