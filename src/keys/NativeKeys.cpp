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

namespace korvex {

namespace {

struct SymbolKey {
    std::uint32_t keysym;
    std::uint8_t vk;
};

// X11 key symbols (X11/keysymdef.h, XF86keysym.h) that name one key.
// clang-format off
constexpr SymbolKey kSymbolKeys[] = {
    {0xff08, 8},   {0xff09, 9},   {0xfe20, 9},   // BackSpace, Tab, ISO_Left_Tab (Shift+Tab)
    {0xff0d, 13},  {0xff13, 19},  {0xff6b, 19},  // Return, Pause, Break (Ctrl+Pause)
    {0xff14, 145}, {0xff15, 44},  {0xff61, 44},  // Scroll_Lock, Sys_Req (Alt+Print), Print
    {0xff1b, 27},  {0x0020, 32},                 // Escape, space
    {0xff55, 33},  {0xff56, 34},  {0xff57, 35},  {0xff50, 36},  // Prior, Next, End, Home
    {0xff51, 37},  {0xff52, 38},  {0xff53, 39},  {0xff54, 40},  // Left, Up, Right, Down
    {0xff63, 45},  {0xffff, 46},  {0xff67, 93},  // Insert, Delete, Menu
    {0xffe5, 20},  {0xff7f, 144},                // Caps_Lock, Num_Lock
    {0xffe1, 160}, {0xffe2, 161}, {0xffe3, 162}, {0xffe4, 163},  // Shift_L/R, Control_L/R
    {0xffe9, 164}, {0xffea, 165}, {0xfe03, 165},  // Alt_L, Alt_R, ISO_Level3_Shift (AltGr)
    {0xffe7, 91},  {0xffe8, 92},  {0xffeb, 91},  {0xffec, 92},  // Meta_L/R, Super_L/R
    // The numeric pad, NumLock on (digits) and off (what its keys do then).
    {0xffb0, 96},  {0xffb1, 97},  {0xffb2, 98},  {0xffb3, 99},  {0xffb4, 100},
    {0xffb5, 101}, {0xffb6, 102}, {0xffb7, 103}, {0xffb8, 104}, {0xffb9, 105},
    {0xff9e, 96},  {0xff9c, 97},  {0xff99, 98},  {0xff9b, 99},  {0xff96, 100},  // KP_Insert .. KP_Left
    {0xff9d, 101}, {0xff98, 102}, {0xff95, 103}, {0xff97, 104}, {0xff9a, 105},  // KP_Begin .. KP_Prior
    {0xffaa, 106}, {0xffab, 107}, {0xff8d, 108}, {0xffad, 109}, {0xffae, 110},  // * + Enter - .
    {0xff9f, 110}, {0xffac, 110}, {0xffaf, 111},                                // KP_Delete, separator, /
    {0x1008ff12, 173}, {0x1008ff11, 174}, {0x1008ff13, 175},  // mute, volume down, up
    {0x1008ff17, 176}, {0x1008ff16, 177}, {0x1008ff15, 178}, {0x1008ff14, 179},  // next, prev, stop, play
};

// Signs by the US key that types them, shifted or not.
constexpr SymbolKey kTypedKeys[] = {
    {';', 186}, {':', 186}, {'=', 187}, {'+', 187}, {',', 188}, {'<', 188}, {'-', 189}, {'_', 189},
    {'.', 190}, {'>', 190}, {'/', 191}, {'?', 191}, {'`', 192}, {'~', 192}, {'[', 219}, {'{', 219},
    {'\\', 220}, {'|', 220}, {']', 221}, {'}', 221}, {'\'', 222}, {'"', 222},
    {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'}, {'*', '8'},
    {'(', '9'}, {')', '0'},
};
// clang-format on

}  // namespace

std::uint8_t vkFromKeysym(std::uint32_t keysym) {
    if (keysym >= 0xffbe && keysym <= 0xffc9)
        return static_cast<std::uint8_t>(112 + (keysym - 0xffbe));  // F1-F12
    for (const SymbolKey& k : kSymbolKeys)
        if (k.keysym == keysym) return k.vk;
    return 0;
}

std::uint8_t vkFromTypedKeysym(std::uint32_t keysym) {
    if (keysym >= 'a' && keysym <= 'z') return static_cast<std::uint8_t>('A' + (keysym - 'a'));
    if (keysym >= 'A' && keysym <= 'Z') return static_cast<std::uint8_t>(keysym);
    if (keysym >= '0' && keysym <= '9') return static_cast<std::uint8_t>(keysym);
    for (const SymbolKey& k : kTypedKeys)
        if (k.keysym == keysym) return k.vk;
    return 0;
}

}  // namespace korvex
