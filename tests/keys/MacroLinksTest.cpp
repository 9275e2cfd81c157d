#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/KeyRecordTable.h"
#include "keys/MacroLinks.h"

namespace korvex {
namespace {

// A key binding as the test states it: the slot in the key's assignment
// record and in its key-map entry, or nothing when the key plays no macro.
using Slot = std::optional<int>;

struct Binding {
    std::size_t key;
    Slot slot;
};

void bindMacro(WorkingState& s, std::size_t k, int slot) {
    AssignmentRequest r;
    r.kind = AssignmentKind::Macro;
    r.macroSlot = slot;
    ASSERT_TRUE(buildKeyMapEntry(s, k, r, nullptr).applied());
}

Slot recordSlot(const WorkingState& s, std::size_t k) {
    const KeyAssignment& r = s.workingTable[k];
    if (r.kind != AssignmentKind::Macro) return std::nullopt;
    return r.dataEntry().code;
}

Slot entrySlot(const WorkingState& s, std::size_t k) {
    const KeyMapEntry e = s.workingImage.keyMapEntry(KeyLayout[k].position);
    if (e.type != +EntryType::Macro) return std::nullopt;
    return e.code;
}

bool atDefault(const WorkingState& s, std::size_t k) {
    const KeyAssignment& r = s.workingTable[k];
    return r.kind == AssignmentKind::Single && r.keyCount == 0 &&
           s.workingImage.keyMapEntry(KeyLayout[k].position) ==
               KeyMapEntry{+EntryType::Keys, 0, deviceCode(KeyLayout[k].vkCode), 0} &&
           s.workingImage.keyEnabled(KeyLayout[k].position) && s.keyChanged[k] == 0;
}

struct Move {
    std::size_t from;
    int to;  // kMacroDeleted: the macro is gone
};

struct RepointCase {
    const char* what;
    std::vector<Move> moves;
    std::vector<Binding> before;
    std::vector<Binding> after;  // keys still playing a macro
    std::vector<std::size_t> moved;
    std::vector<std::size_t> reset;
};

constexpr int kDeleted = MacroSlotMap::kMacroDeleted;

TEST(MacroLinks, KeysFollowTheirMacroOrGoBackToTheirDefault) {
    const RepointCase cases[] = {
        {"nothing moved", {}, {{1, 0}, {2, 1}}, {{1, 0}, {2, 1}}, {}, {}},
        // "Alpha" sorts in before "Beta" (slot 0) and "Gamma" (slot 1).
        {"a new macro sorts in first",
         {{0, 1}, {1, 2}},
         {{1, 0}, {2, 1}, {3, 5}},
         {{1, 1}, {2, 2}, {3, 5}},
         {1, 2},
         {}},
        {"the first of three is deleted",
         {{0, kDeleted}, {1, 0}, {2, 1}},
         {{1, 0}, {2, 1}, {3, 2}, {4, 1}},
         {{2, 0}, {3, 1}, {4, 0}},
         {2, 3, 4},
         {1}},
        {"the last of three is deleted", {{2, kDeleted}}, {{1, 0}, {2, 2}}, {{1, 0}}, {}, {2}},
        {"a rename moves slot 0 to the end",
         {{0, 2}, {1, 0}, {2, 1}},
         {{5, 0}, {6, 2}},
         {{5, 2}, {6, 1}},
         {5, 6},
         {}},
        // A slot past the library's macros holds no macro that could move.
        {"a stale slot stays", {{0, 1}}, {{1, 31}}, {{1, 31}}, {}, {}},
    };
    for (const RepointCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<WorkingState>();
        resetVkCodes(s->workingTable);
        for (const Binding& b : c.before) bindMacro(*s, b.key, *b.slot);
        MacroSlotMap map;
        for (const Move& m : c.moves) {
            if (m.to == kDeleted)
                map.remove(m.from);
            else
                map.move(m.from, static_cast<std::size_t>(m.to));
        }
        const RepointedKeys r = repointMacroKeys(*s, map);
        EXPECT_EQ(r.moved, c.moved);
        EXPECT_EQ(r.reset, c.reset);
        for (const Binding& b : c.after) {
            EXPECT_EQ(recordSlot(*s, b.key), b.slot) << "key " << b.key;
            EXPECT_EQ(entrySlot(*s, b.key), b.slot) << "key " << b.key;
            EXPECT_EQ(s->keyChanged[b.key], 1);
        }
        for (std::size_t k : c.reset) EXPECT_TRUE(atDefault(*s, k)) << "key " << k;
    }
}

TEST(MacroLinks, OnlyMacroLinksChange) {
    auto s = std::make_unique<WorkingState>();
    resetVkCodes(s->workingTable);
    bindMacro(*s, 1, 0);
    // A key chosen as "Macro" without a slot keeps its record and has no entry to move.
    AssignmentRequest none;
    none.kind = AssignmentKind::Macro;
    ASSERT_TRUE(buildKeyMapEntry(*s, 2, none, nullptr).applied());
    // A key that maps to another key with the same code byte as a slot must not move.
    AssignmentRequest single;
    single.kind = AssignmentKind::Single;
    single.keys[0] = 'A';
    single.keyCount = 1;
    ASSERT_TRUE(buildKeyMapEntry(*s, 3, single, nullptr).applied());
    // A position without a key that a file bound to slot 0.
    unsigned freePosition = 0;
    while (keyIndexAtPosition(freePosition)) ++freePosition;
    s->workingImage.setKeyMapEntry(freePosition, {+EntryType::Macro, 1, 0, 0});
    const auto before = std::make_unique<WorkingState>(*s);

    MacroSlotMap map;
    map.move(0, 4);
    const RepointedKeys r = repointMacroKeys(*s, map);
    EXPECT_EQ(r.moved, std::vector<std::size_t>{1});
    EXPECT_EQ(recordSlot(*s, 1), Slot(4));
    EXPECT_EQ(entrySlot(*s, 1), Slot(4));
    EXPECT_EQ(s->workingImage.keyMapEntry(freePosition), (KeyMapEntry{+EntryType::Macro, 1, 4, 0}));
    EXPECT_EQ(s->workingTable[2], before->workingTable[2]);
    EXPECT_EQ(s->workingTable[3], before->workingTable[3]);
    EXPECT_EQ(s->workingImage.keyMapEntry(KeyLayout[3].position),
              before->workingImage.keyMapEntry(KeyLayout[3].position));

    map = MacroSlotMap{};
    map.remove(4);
    const RepointedKeys gone = repointMacroKeys(*s, map);
    EXPECT_EQ(gone.reset, std::vector<std::size_t>{1});
    EXPECT_EQ(s->workingImage.keyMapEntry(freePosition), KeyMapEntry{});
    EXPECT_EQ(s->workingTable[2], before->workingTable[2]);
}

TEST(MacroLinks, KeyNamesForMessages) {
    EXPECT_EQ(keyNameForMessage(0), "Esc");
    EXPECT_EQ(keyNameForMessage(kKeyCount), "key 108");
}

}  // namespace
}  // namespace korvex
