#pragma once
// The 108 physical keys by key index (the keyboard view's numbering): the VK
// code a key has in its factory state and its position in the keyboard's
// 21 x 6 key matrix (position = 6 * column + row, row 0 = bottom row).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "device/SettingsImage.h"

namespace korvex {

struct KeyLayoutEntry {
    std::uint8_t vkCode = 0;
    std::uint8_t position = 0;
};

inline constexpr std::size_t kKeyCount = 108;

// clang-format off
inline constexpr std::array<KeyLayoutEntry, kKeyCount> KeyLayout = {{
    {27, 5},  // 0 Esc
    {112, 17},  // 1 F1
    {113, 23},  // 2 F2
    {114, 29},  // 3 F3
    {115, 35},  // 4 F4
    {116, 41},  // 5 F5
    {117, 47},  // 6 F6
    {118, 53},  // 7 F7
    {119, 59},  // 8 F8
    {120, 65},  // 9 F9
    {121, 71},  // 10 F10
    {122, 77},  // 11 F11
    {123, 83},  // 12 F12
    {44, 89},  // 13 Print Screen
    {145, 95},  // 14 Scroll Lock
    {19, 101},  // 15 Pause
    {174, 107},  // 16 Volume down
    {181, 113},  // 17 Media
    {179, 119},  // 18 Play/Pause
    {175, 125},  // 19 Volume up
    {192, 4},  // 20 Grave accent
    {49, 10},  // 21 1
    {50, 16},  // 22 2
    {51, 22},  // 23 3
    {52, 28},  // 24 4
    {53, 34},  // 25 5
    {54, 40},  // 26 6
    {55, 46},  // 27 7
    {56, 52},  // 28 8
    {57, 58},  // 29 9
    {48, 64},  // 30 0
    {189, 70},  // 31 Minus
    {187, 76},  // 32 Equals
    {8, 82},  // 33 Backspace
    {45, 88},  // 34 Insert
    {36, 94},  // 35 Home
    {33, 100},  // 36 Page Up
    {144, 106},  // 37 Num Lock
    {111, 112},  // 38 Keypad slash
    {106, 118},  // 39 Keypad asterisk
    {109, 124},  // 40 Keypad minus
    {9, 3},  // 41 Tab
    {81, 9},  // 42 Q
    {87, 15},  // 43 W
    {69, 21},  // 44 E
    {82, 27},  // 45 R
    {84, 33},  // 46 T
    {89, 39},  // 47 Y
    {85, 45},  // 48 U
    {73, 51},  // 49 I
    {79, 57},  // 50 O
    {80, 63},  // 51 P
    {219, 69},  // 52 Left bracket
    {221, 75},  // 53 Right bracket
    {220, 81},  // 54 Backslash
    {46, 87},  // 55 Delete
    {35, 93},  // 56 End
    {34, 99},  // 57 Page Down
    {103, 105},  // 58 Keypad 7
    {104, 111},  // 59 Keypad 8
    {105, 117},  // 60 Keypad 9
    {107, 122},  // 61 Keypad plus
    {20, 2},  // 62 Caps Lock
    {65, 8},  // 63 A
    {83, 14},  // 64 S
    {68, 20},  // 65 D
    {70, 26},  // 66 F
    {71, 32},  // 67 G
    {72, 38},  // 68 H
    {74, 44},  // 69 J
    {75, 50},  // 70 K
    {76, 56},  // 71 L
    {186, 62},  // 72 Semicolon
    {222, 68},  // 73 Quote
    {13, 80},  // 74 Enter
    {100, 104},  // 75 Keypad 4
    {101, 110},  // 76 Keypad 5
    {102, 116},  // 77 Keypad 6
    {160, 1},  // 78 Left Shift
    {90, 7},  // 79 Z
    {88, 13},  // 80 X
    {67, 19},  // 81 C
    {86, 25},  // 82 V
    {66, 31},  // 83 B
    {78, 37},  // 84 N
    {77, 43},  // 85 M
    {188, 49},  // 86 Comma
    {190, 55},  // 87 Period
    {191, 61},  // 88 Slash
    {161, 73},  // 89 Right Shift
    {38, 91},  // 90 Up arrow
    {97, 103},  // 91 Keypad 1
    {98, 109},  // 92 Keypad 2
    {99, 115},  // 93 Keypad 3
    {108, 120},  // 94 Keypad Enter
    {162, 0},  // 95 Left Ctrl
    {91, 6},  // 96 Left Win
    {164, 12},  // 97 Left Alt
    {32, 30},  // 98 Space
    {165, 54},  // 99 Right Alt
    {93, 60},  // 100 key between Right Alt and Menu
    {93, 66},  // 101 Menu
    {163, 78},  // 102 Right Ctrl
    {37, 84},  // 103 Left arrow
    {40, 90},  // 104 Down arrow
    {39, 96},  // 105 Right arrow
    {96, 102},  // 106 Keypad 0
    {110, 114},  // 107 Keypad period
}};
// clang-format on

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

namespace detail {
constexpr bool positionsAreDistinct() {
    std::array<bool, kKeyPositions> used{};
    for (const KeyLayoutEntry& e : KeyLayout) {
        if (e.position >= kKeyPositions || used[e.position]) return false;
        used[e.position] = true;
    }
    return true;
}
}  // namespace detail
static_assert(detail::positionsAreDistinct(), "two keys share a key-map position");

}  // namespace korvex
