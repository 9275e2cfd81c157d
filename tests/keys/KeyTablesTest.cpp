#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "keys/KeyTables.h"

namespace korvex {
namespace {

// The name is compared verbatim, trailing blank included. An empty name does not imply a zero
// device code: VK 243 has no name but maps to 243, while VK 124 has neither.
struct NameCase {
    std::uint8_t vk;
    std::uint8_t device;
    std::u16string_view name;
};

// Rows chosen at the edges of every run and at every documented quirk.
constexpr NameCase kNameCases[] = {
    {0, 0, u""},
    {48, 39, u"0"},
    {49, 30, u"1 "},
    {57, 38, u"9 "},
    {65, 4, u"A "},
    {90, 29, u"Z "},
    {96, 98, u"0-num "},
    {97, 89, u"1-num "},
    {105, 97, u"9-num "},
    {108, 88, u"Enter "},
    {13, 40, u"Enter "},
    {112, 58, u"F1 "},
    {121, 67, u"F10 "},
    {123, 69, u"F12 "},
    {124, 0, u""},
    {174, 234, u"Volume DOWN "},
    {179, 205, u"Play/Pause"},
    {181, 131, u"Media "},
    {192, 53, u"` "},
    {220, 50, u"\\ "},
    {226, 100, u"\\ "},
    {240, 240, u"MsLB"},
    {243, 243, u""},
    {244, 244, u""},
    {247, 247, u"Mouse pointer Down"},
    {249, 249, u"Mouse Wheel Down"},
    {250, 0, u""},
    {255, 0, u""},
};

TEST(KeyRecordTable, NamesAndDeviceCodesAtTheEdgesOfEveryRun) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(testing::Message() << "vk " << int(c.vk));
        EXPECT_EQ(keyName(c.vk), c.name);
        EXPECT_EQ(deviceCode(c.vk), c.device);
        // Records are indexed by the VK code itself, so a missing or doubled row would shift those
        // behind it and show up here.
        EXPECT_EQ(kKeyRecords[c.vk].vkCode, c.vk);
    }
}

TEST(KeyRecordTable, EveryNamedKeyButTheExceptionsEndsInOneBlank) {
    const std::set<int> noBlank = {48, 179, 240, 241, 242, 245, 246, 247, 248, 249};
    int named = 0;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int vk = 0; vk < 256; ++vk) {
        auto name = keyName(static_cast<std::uint8_t>(vk));
        if (name.empty()) continue;
        ++named;
        SCOPED_TRACE(vk);
        EXPECT_EQ(name.back() == u' ', !noBlank.contains(vk));
        // The name "0" has a single character, for which size() - 2 would wrap to a huge index.
        if (name.size() >= 2) {
            EXPECT_NE(name[name.size() - 2], u' ');  // exactly one blank
        }
    }
    // 26 letters, 10 digits, 12 F keys, 10 keypad digits, 51 others, 8 mouse names.
    EXPECT_EQ(named, 26 + 10 + 12 + 10 + 51 + 8);
}

TEST(KeyLayout, KeysHundredAndHundredOneShareVkAndNameButNotPosition) {
    EXPECT_EQ(KeyLayout[100].vkCode, 93);
    EXPECT_EQ(KeyLayout[101].vkCode, 93);
    EXPECT_EQ(keyName(KeyLayout[100].vkCode), u"Apps ");
    EXPECT_EQ(KeyLayout[100].position, 60);
    EXPECT_EQ(KeyLayout[101].position, 66);
    // An entry is found by position, four bytes each: 60 * 4 = 240 and 66 * 4 = 264. VK code 93
    // alone cannot tell these two keys apart.
    EXPECT_EQ(keyMapOffset(100), 240u);
    EXPECT_EQ(keyMapOffset(101), 264u);
}

// The arrow keys walk the keyboard picture as the keys lie: rows stay rows,
// Up and Down find the key under the middle (across the gaps of the arrow
// block), the edges hold.
TEST(KeyLayout, ArrowKeysMoveToTheNeighbourThatLiesThatWay) {
    auto byVk = [](unsigned vk) {
        for (std::size_t k = 0; k < kKeyCount; ++k)
            if (KeyLayout[k].vkCode == vk) return k;
        return kKeyCount;
    };
    struct Case {
        unsigned from;
        int dx, dy;
        unsigned to;
    };
    const Case cases[] = {
        {27, 1, 0, 112},  // Esc -> F1
        {27, -1, 0, 27},  // Esc: the left edge holds
        {27, 0, -1, 27},  // and the top
        {27, 0, 1, 192},  // Esc -> ~
        {'A', 1, 0, 'S'},  {'A', -1, 0, 20}, {'A', 0, -1, 'Q'},
        {'A', 0, 1, 'Z'},  {32, 0, -1, 'B'},  // the space bar up to the key over its middle
        {38, 0, -1, 35},                      // Up -> End, across the empty row
        {46, 0, 1, 37},                       // Delete -> Left, across the empty rows
        {38, 0, 1, 40},                       // Up -> Down
        {39, 1, 0, 96},                       // Right -> pad 0
        {105, 1, 0, 107},                     // pad 9 -> pad +, the tall key beside it
        {107, -1, 0, 105},                    // pad + -> pad 9, the upper of its two neighbours
        {107, 0, 1, 108},                     // pad + -> pad Enter under it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.dx << "," << c.dy);
        const std::size_t from = byVk(c.from);
        ASSERT_LT(from, kKeyCount);
        EXPECT_EQ(KeyLayout[keyNeighbour(from, c.dx, c.dy)].vkCode, c.to);
    }
    // Every key is reached from Esc by the arrows alone.
    std::set<std::size_t> seen{0};
    std::vector<std::size_t> todo{0};
    while (!todo.empty()) {
        const std::size_t k = todo.back();
        todo.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (seen.insert(keyNeighbour(k, dx, dy)).second) todo.push_back(keyNeighbour(k, dx, dy));
    }
    EXPECT_EQ(seen.size(), kKeyCount);
}

TEST(KeyLayout, PositionsThatBelongToNoKey) {
    const std::set<unsigned> expected = {11, 18, 24, 36, 42, 48,  67,  72,  74,  79,
                                         85, 86, 92, 97, 98, 108, 121, 123, 126, 127};
    std::set<unsigned> free;
    for (unsigned p = 0; p < kKeyPositions; ++p)
        if (!keyIndexAtPosition(p)) free.insert(p);
    EXPECT_EQ(free, expected);
    // Two keys on one position would fail here, since the lookup can return only one of their
    // indices.
    for (std::size_t k = 0; k < kKeyCount; ++k) EXPECT_EQ(keyIndexAtPosition(KeyLayout[k].position), k);
}

TEST(FactoryKeyMap, ExceptionsAndPlainEntries) {
    struct Case {
        std::size_t k;
        KeyMapEntry entry;
    };
    const Case cases[] = {
        {0, {0, 0, 41, 0}},     // Esc
        {16, {3, 0, 234, 0}},   // Volume down
        {17, {3, 0, 131, 1}},   // Media
        {18, {3, 0, 205, 0}},   // Play/Pause
        {19, {3, 0, 233, 0}},   // Volume up
        {54, {0, 0, 49, 0}},    // Backslash: not 50
        {100, {2, 0, 0, 0}},    // between Right Alt and Menu
        {101, {0, 0, 101, 0}},  // Menu
        {107, {0, 0, 99, 0}},   // Keypad period
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(factoryEntry(c.k), c.entry);
        EXPECT_EQ(factoryCode(c.k), c.entry.code);
    }
    // The record table gives 50 for this same key, so a factory entry derived from deviceCode()
    // would be wrong for key 54.
    EXPECT_EQ(deviceCode(KeyLayout[54].vkCode), 50);
}

TEST(FactoryKeyMap, WholeMapPutsEachEntryAtItsPositionAndLeavesFreePositionsZero) {
    const KeyMapBytes map = factoryKeyMap();
    for (unsigned p = 0; p < kKeyPositions; ++p) {
        SCOPED_TRACE(p);
        const auto k = keyIndexAtPosition(p);
        const KeyMapEntry want = k ? factoryEntry(*k) : KeyMapEntry{};
        const KeyMapEntry got{map[4 * p], map[4 * p + 1], map[4 * p + 2], map[4 * p + 3]};
        EXPECT_EQ(got, want);
    }
    // Esc sits at position 5: offset 20.
    EXPECT_EQ(map[20 + 2], 41);
}

TEST(FunctionTable, LookupsBothWays) {
    EXPECT_EQ(entryForFunction(u"Task Management"), (KeyMapEntry{0, 224, 226, 76}));
    EXPECT_EQ(entryForFunction(u"Homepage"), (KeyMapEntry{3, 0, 35, 2}));
    EXPECT_FALSE(entryForFunction(u""));
    EXPECT_FALSE(entryForFunction(u"close"));
    EXPECT_FALSE(entryForFunction(u"Close "));
    EXPECT_FALSE(entryForFunction(u"Media"));  // a category, not a function
    EXPECT_EQ(functionForEntry({0, 226, 44, 27}), u"Max");
    // All four bytes take part in the match: this entry differs from the one for "Max" only in its
    // last byte.
    EXPECT_FALSE(functionForEntry({0, 226, 44, 0}));
    for (const NamedFunction& f : kFunctionTable) {
        SCOPED_TRACE(std::string(f.name.begin(), f.name.end()));
        EXPECT_EQ(functionForEntry(f.entry), f.name);  // no two functions share an entry
    }
}

}  // namespace
}  // namespace korvex
