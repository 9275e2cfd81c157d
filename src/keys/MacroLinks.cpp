/*
 * Keeps key bindings pointing at the right macros when slots are renumbered or deleted, and blanks
 * slots no binding plays. A key's link is held twice, in its assignment record and in the image's
 * key map, so one pass over the keys updates both and a second covers matrix positions without a
 * key. Slot clearing reads the key map as it stands, so it must follow repointing to judge by the
 * new slot numbers.
 */
#include "keys/MacroLinks.h"

#include <algorithm>
#include <array>

#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/KeyRecordTable.h"
#include "keys/Utf16.h"

namespace korvex {

namespace {

// Where a link to `slot` goes: kStays, kMacroDeleted, or the new slot.
constexpr int kStays = -2;
static_assert(kStays != MacroSlotMap::kMacroDeleted);
// An unchanged slot also gives kStays, so callers test one value; codes from 32 up never reach the
// map.
int newSlot(const MacroSlotMap& map, Byte slot) {
    if (slot >= kMacroSlotCount) return kStays;  // not a slot the keyboard has
    const int to = map.target(slot);
    return to == slot ? kStays : to;
}

bool isMacroEntry(const KeyMapEntry& e) {
    return e.type == +EntryType::Macro;
}

}  // namespace

bool MacroSlotMap::isIdentity() const {
    for (std::size_t n = 0; n < kMacroSlotCount; ++n)
        if (m_to[n] != static_cast<int>(n)) return false;
    return true;
}

RepointedKeys repointMacroKeys(WorkingState& state, const MacroSlotMap& map) {
    RepointedKeys result;
    if (map.isIdentity()) return result;
    std::array<bool, kKeyPositions> keyAt{};

    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const unsigned position = KeyLayout[k].position;
        // Keeps the second pass off this position: with slots 2 and 5 swapped, a link mapped twice
        // would return to 2.
        keyAt[position] = true;
        KeyAssignment& record = state.workingTable[k];
        const KeyMapEntry entry = state.workingImage.keyMapEntry(position);
        const bool recordIsMacro = record.kind == AssignmentKind::Macro && isMacroEntry(record.dataEntry());
        // Record and entry can differ: a macro request with slot -1 stores 255 in the record and
        // leaves the entry alone, so each is mapped by itself.
        const int recordTo = recordIsMacro ? newSlot(map, record.dataEntry().code) : kStays;
        const int entryTo = isMacroEntry(entry) ? newSlot(map, entry.code) : kStays;
        if (recordTo == kStays && entryTo == kStays) continue;

        const bool deleted = recordTo == MacroSlotMap::kMacroDeleted || entryTo == MacroSlotMap::kMacroDeleted;
        if (deleted) {
            AssignmentRequest toDefault;
            toDefault.keyCount = AssignmentRequest::kDefaultButton;
            // The default path never calls the macro copier, so null is enough here.
            buildKeyMapEntry(state, k, toDefault, nullptr);
            result.reset.push_back(k);
            continue;
        }
        if (recordTo != kStays) {
            KeyMapEntry e = record.dataEntry();
            e.code = static_cast<Byte>(recordTo);
            record.setDataEntry(e);
        }
        if (entryTo != kStays) {
            KeyMapEntry e = entry;
            e.code = static_cast<Byte>(entryTo);
            state.workingImage.setKeyMapEntry(position, e);
        }
        result.moved.push_back(k);
    }

    // A file may bind a macro at a position that has no key; it follows too.
    for (unsigned position = 0; position < kKeyPositions; ++position) {
        if (keyAt[position]) continue;
        KeyMapEntry e = state.workingImage.keyMapEntry(position);
        const int to = isMacroEntry(e) ? newSlot(map, e.code) : kStays;
        if (to == kStays) continue;
        if (to == MacroSlotMap::kMacroDeleted)
            e = KeyMapEntry{};
        else
            e.code = static_cast<Byte>(to);
        state.workingImage.setKeyMapEntry(position, e);
    }
    // Moved links were written without touching their marks.
    recomputeChanged(state);
    return result;
}

std::string keyNameForMessage(std::size_t keyIndex) {
    if (keyIndex >= kKeyCount) return "key " + std::to_string(keyIndex);
    std::string name = toUtf8(keyName(KeyLayout[keyIndex].vkCode));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? "key " + std::to_string(keyIndex) : name;
}

// Slots below usedSlots are left alone, and later ones survive while an entry plays them: with
// usedSlots 3 and an entry on slot 7, slots 3 to 6 and 8 to 31 are zeroed.
void clearUnusedMacroSlots(WorkingState& state, std::size_t usedSlots) {
    std::array<bool, kMacroSlotCount> played{};
    for (unsigned p = 0; p < kKeyPositions; ++p) {
        const KeyMapEntry e = state.workingImage.keyMapEntry(p);
        if (isMacroEntry(e) && e.code < kMacroSlotCount) played[e.code] = true;
    }
    for (std::size_t n = usedSlots; n < kMacroSlotCount; ++n) {
        if (played[n]) continue;
        auto slot = state.workingImage.macroSlot(n);
        std::fill(slot.begin(), slot.end(), Byte(0));
    }
}

}  // namespace korvex
