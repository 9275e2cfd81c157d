// The desktop's key codes to the VK codes of the tables: every key of the
// layout, the modifiers on both sides and the numeric pad.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
#include "keys/NativeKeys.h"

namespace korvex {
namespace {

// The evdev code each key of the layout sends, by key index. The Fn key (100)
// is handled inside the keyboard and sends nothing.
constexpr unsigned kNoCode = 0;
// clang-format off
constexpr std::array<unsigned, kKeyCount> kEvdevOfKey = {
    1, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88, 99, 70, 119,   // Esc F1..F12 Print Scroll Pause
    114, 171, 164, 115,                                               // Vol- Media Play/Pause Vol+
    41, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 110, 102, 104,    // ` 1..0 - = Back Ins Home PgUp
    69, 98, 55, 74,                                                   // Num / * -
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 43, 111, 107, 109,  // Tab Q..P [ ] \ Del End PgDn
    71, 72, 73, 78,                                                   // pad 7 8 9 +
    58, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 28,               // Caps A..L ; ' Enter
    75, 76, 77,                                                       // pad 4 5 6
    42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 103,              // LShift Z..M , . / RShift Up
    79, 80, 81, 96,                                                   // pad 1 2 3 Enter
    29, 125, 56, 57, 100, kNoCode, 127, 97, 105, 108, 106,            // LCtrl LWin LAlt Space RAlt Fn Menu RCtrl arrows
    82, 83,                                                           // pad 0 .
};
// clang-format on

TEST(NativeKeys, EveryKeyOfTheLayoutComesOutAsItsFactoryCode) {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        SCOPED_TRACE(testing::Message() << "key index " << k);
        const unsigned code = kEvdevOfKey[k];
        if (k == 100) {
            EXPECT_EQ(code, kNoCode);
            continue;
        }
        EXPECT_EQ(vkFromEvdev(code), KeyLayout[k].vkCode);
        // X11 and Wayland report the same key 8 higher.
        EXPECT_EQ(vkFromNativeKeycode(code + kNativeKeycodeOffset), KeyLayout[k].vkCode);
        // Whatever is captured has a name to show and a code for the keyboard.
        EXPECT_FALSE(keyName(vkFromEvdev(code)).empty());
        EXPECT_NE(deviceCode(vkFromEvdev(code)), 0);
    }
    // The table above lists each key once.
    std::set<unsigned> codes(kEvdevOfKey.begin(), kEvdevOfKey.end());
    EXPECT_EQ(codes.size(), kKeyCount);
}

struct Case {
    const char* what;
    unsigned evdev;
    std::uint8_t vk;
};

TEST(NativeKeys, ModifiersKeepTheirSideAndThePadKeepsItsCodes) {
    // NumLock changes the symbol the desktop makes of a pad key, never its
    // code, so one row per pad key holds for NumLock on and off alike.
    const Case cases[] = {
        {"Left Shift", 42, 160},    {"Right Shift", 54, 161},   {"Left Ctrl", 29, 162},
        {"Right Ctrl", 97, 163},    {"Left Alt", 56, 164},      {"Right Alt", 100, 165},
        {"Left Win", 125, 91},      {"Right Win", 126, 92},     {"Menu", 127, 93},
        {"pad 0", 82, 96},          {"pad 1", 79, 97},          {"pad 2", 80, 98},
        {"pad 3", 81, 99},          {"pad 4", 75, 100},         {"pad 5", 76, 101},
        {"pad 6", 77, 102},         {"pad 7", 71, 103},         {"pad 8", 72, 104},
        {"pad 9", 73, 105},         {"pad *", 55, 106},         {"pad +", 78, 107},
        {"pad Enter", 96, 108},     {"pad -", 74, 109},         {"pad .", 83, 110},
        {"pad /", 98, 111},         {"Enter", 28, 13},          {"Home", 102, 36},
        {"End", 107, 35},           {"Insert", 110, 45},        {"Delete", 111, 46},
        {"Page Up", 104, 33},       {"Page Down", 109, 34},     {"Mute", 113, 173},
        {"Next track", 163, 176},   {"Prev track", 165, 177},   {"Stop", 166, 178},
        {"Play/Pause", 164, 179},   {"Media select", 226, 181}, {"Mail", 155, 180},
        {"Browser back", 158, 166}, {"Browser fwd", 159, 167},  {"Refresh", 173, 168},
        {"Search", 217, 170},       {"Bookmarks", 156, 171},    {"Home page", 172, 172},
        {"ISO key", 86, 226},       {"F13", 183, 124},          {"F24", 194, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vkFromEvdev(c.evdev), c.vk);
        EXPECT_EQ(vkFromNativeKeycode(c.evdev + 8), c.vk);
    }
}

TEST(NativeKeys, CodesWithoutAKeyGiveNothing) {
    EXPECT_EQ(vkFromEvdev(0), 0);
    EXPECT_EQ(vkFromEvdev(84), 0);  // a gap in the kernel's codes
    EXPECT_EQ(vkFromEvdev(kMaxEvdevCode + 1), 0);
    EXPECT_EQ(vkFromEvdev(0xFFFFFFFFu), 0);
    for (unsigned native = 0; native < kNativeKeycodeOffset; ++native)
        EXPECT_EQ(vkFromNativeKeycode(native), 0);
    EXPECT_EQ(evdevFromVk(0), 0u);
    EXPECT_EQ(evdevFromVk(250), 0u);
}

TEST(NativeKeys, EveryVkOfTheLayoutLeadsBackToAKeyThatMakesIt) {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (k == 100) continue;
        const std::uint8_t vk = KeyLayout[k].vkCode;
        EXPECT_EQ(vkFromEvdev(evdevFromVk(vk)), vk) << "key index " << k;
    }
}

}  // namespace
}  // namespace korvex
