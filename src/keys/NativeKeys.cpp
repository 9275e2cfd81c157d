#include "keys/NativeKeys.h"

#include <array>

namespace korvex {

namespace {

struct EvdevVk {
    unsigned evdev;
    std::uint8_t vk;
};

// evdev code -> VK code. Codes are the kernel's (KEY_*); the comments name them.
// clang-format off
constexpr EvdevVk kPairs[] = {
    {1, 27},                                                    // ESC
    {2, '1'}, {3, '2'}, {4, '3'}, {5, '4'}, {6, '5'}, {7, '6'}, {8, '7'}, {9, '8'}, {10, '9'}, {11, '0'},
    {12, 189}, {13, 187},                                       // MINUS, EQUAL
    {14, 8}, {15, 9},                                           // BACKSPACE, TAB
    {16, 'Q'}, {17, 'W'}, {18, 'E'}, {19, 'R'}, {20, 'T'}, {21, 'Y'}, {22, 'U'}, {23, 'I'}, {24, 'O'}, {25, 'P'},
    {26, 219}, {27, 221},                                       // LEFTBRACE, RIGHTBRACE
    {28, 13},                                                   // ENTER
    {29, 162},                                                  // LEFTCTRL
    {30, 'A'}, {31, 'S'}, {32, 'D'}, {33, 'F'}, {34, 'G'}, {35, 'H'}, {36, 'J'}, {37, 'K'}, {38, 'L'},
    {39, 186}, {40, 222}, {41, 192},                            // SEMICOLON, APOSTROPHE, GRAVE
    {42, 160},                                                  // LEFTSHIFT
    {43, 220},                                                  // BACKSLASH
    {44, 'Z'}, {45, 'X'}, {46, 'C'}, {47, 'V'}, {48, 'B'}, {49, 'N'}, {50, 'M'},
    {51, 188}, {52, 190}, {53, 191},                            // COMMA, DOT, SLASH
    {54, 161},                                                  // RIGHTSHIFT
    {55, 106},                                                  // KPASTERISK
    {56, 164},                                                  // LEFTALT
    {57, 32},                                                   // SPACE
    {58, 20},                                                   // CAPSLOCK
    {59, 112}, {60, 113}, {61, 114}, {62, 115}, {63, 116},      // F1..F5
    {64, 117}, {65, 118}, {66, 119}, {67, 120}, {68, 121},      // F6..F10
    {69, 144}, {70, 145},                                       // NUMLOCK, SCROLLLOCK
    {71, 103}, {72, 104}, {73, 105}, {74, 109},                 // KP7 KP8 KP9 KPMINUS
    {75, 100}, {76, 101}, {77, 102}, {78, 107},                 // KP4 KP5 KP6 KPPLUS
    {79, 97}, {80, 98}, {81, 99}, {82, 96}, {83, 110},          // KP1 KP2 KP3 KP0 KPDOT
    {86, 226},                                                  // 102ND (the ISO key beside Left Shift)
    {87, 122}, {88, 123},                                       // F11, F12
    {96, 108},                                                  // KPENTER: the tables' pad Enter
    {97, 163},                                                  // RIGHTCTRL
    {98, 111},                                                  // KPSLASH
    {99, 44},                                                   // SYSRQ: Print Screen
    {100, 165},                                                 // RIGHTALT
    {102, 36}, {103, 38}, {104, 33}, {105, 37}, {106, 39},      // HOME UP PAGEUP LEFT RIGHT
    {107, 35}, {108, 40}, {109, 34}, {110, 45}, {111, 46},      // END DOWN PAGEDOWN INSERT DELETE
    {113, 173}, {114, 174}, {115, 175},                         // MUTE VOLUMEDOWN VOLUMEUP
    {119, 19},                                                  // PAUSE
    {125, 91}, {126, 92},                                       // LEFTMETA, RIGHTMETA
    {127, 93},                                                  // COMPOSE: the Menu key
    {128, 178},                                                 // STOP (AC Stop): media stop
    {140, 183},                                                 // CALC: launch application 2
    {142, 95},                                                  // SLEEP
    {144, 182},                                                 // FILE: launch application 1
    {150, 172},                                                 // WWW: browser home
    {155, 180},                                                 // MAIL
    {156, 171},                                                 // BOOKMARKS: browser favourites
    {157, 182},                                                 // COMPUTER: launch application 1
    {158, 166}, {159, 167},                                     // BACK, FORWARD
    {163, 176}, {164, 179}, {165, 177}, {166, 178},             // NEXTSONG PLAYPAUSE PREVIOUSSONG STOPCD
    {171, 181},                                                 // CONFIG (Consumer 0x183): media select
    {172, 172},                                                 // HOMEPAGE: browser home
    {173, 168},                                                 // REFRESH
    {183, 124}, {184, 125}, {185, 126}, {186, 127}, {187, 128}, {188, 129},  // F13..F18
    {189, 130}, {190, 131}, {191, 132}, {192, 133}, {193, 134}, {194, 135},  // F19..F24
    {200, 179}, {201, 179},                                     // PLAYCD, PAUSECD
    {217, 170},                                                 // SEARCH: browser search
    {226, 181},                                                 // MEDIA: media select
};
// clang-format on

constexpr std::array<std::uint8_t, kMaxEvdevCode + 1> buildTable() {
    std::array<std::uint8_t, kMaxEvdevCode + 1> t{};
    for (const EvdevVk& p : kPairs) t[p.evdev] = p.vk;
    return t;
}

constexpr std::array<std::uint8_t, kMaxEvdevCode + 1> kEvdevToVk = buildTable();

constexpr bool pairsAreUnique() {
    for (std::size_t i = 0; i < std::size(kPairs); ++i)
        for (std::size_t j = i + 1; j < std::size(kPairs); ++j)
            if (kPairs[i].evdev == kPairs[j].evdev) return false;
    return true;
}
static_assert(pairsAreUnique(), "an evdev code is listed twice");

}  // namespace

std::uint8_t vkFromEvdev(unsigned code) {
    return code <= kMaxEvdevCode ? kEvdevToVk[code] : 0;
}

std::uint8_t vkFromNativeKeycode(unsigned keycode) {
    return keycode >= kNativeKeycodeOffset ? vkFromEvdev(keycode - kNativeKeycodeOffset) : 0;
}

unsigned evdevFromVk(std::uint8_t vk) {
    if (vk == 0) return 0;
    for (unsigned code = 0; code <= kMaxEvdevCode; ++code)
        if (kEvdevToVk[code] == vk) return code;
    return 0;
}

}  // namespace korvex
