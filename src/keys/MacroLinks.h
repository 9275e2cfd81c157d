#pragma once
// Keys are linked to macros by slot number, and a macro's slot is its place in
// the sorted macro list. So when the library changes (a new macro sorts in
// before others, one is deleted, one is renamed and moves), the macros behind
// the slots move, and the links must move with them or a key silently plays a
// different macro. This re-points every link after such a change.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "keys/WorkingState.h"

namespace korvex {

// Where each of the keyboard's macro slots went when the library changed: the
// new slot of the macro that slot n held, or kMacroDeleted. A slot that held no
// macro of the library maps to itself: whatever a key bound to it plays is left
// as it was.
class MacroSlotMap {
public:
    static constexpr int kMacroDeleted = -1;

    MacroSlotMap() {
        for (std::size_t n = 0; n < kMacroSlotCount; ++n) m_to[n] = static_cast<int>(n);
    }

    int target(std::size_t slot) const { return m_to.at(slot); }
    // A macro that lands past the last slot no longer reaches the keyboard.
    void move(std::size_t from, std::size_t to) {
        m_to.at(from) = to < kMacroSlotCount ? static_cast<int>(to) : kMacroDeleted;
    }
    void remove(std::size_t slot) { m_to.at(slot) = kMacroDeleted; }
    bool isIdentity() const;

    friend bool operator==(const MacroSlotMap&, const MacroSlotMap&) = default;

private:
    std::array<int, kMacroSlotCount> m_to{};
};

struct RepointedKeys {
    std::vector<std::size_t> moved;  // key indices now naming their macro's new slot
    std::vector<std::size_t> reset;  // key indices whose macro was deleted: back to their default
};

// Every key assignment record of kind macro and every key-map entry of type
// macro (keys 0..107, and key-map positions without a key) follows `map`. A key
// whose macro was deleted gets what the key editor's "Default" gives it; a
// position without a key gets its factory entry (zero). The key-changed marks
// are recomputed. Nothing is saved.
RepointedKeys repointMacroKeys(WorkingState& state, const MacroSlotMap& map);

// Clears every macro slot from `usedSlots` on that no key-map entry plays, so
// a deleted macro's events do not stay in the image (nor, after the next
// Apply, on the keyboard). Slots a key still plays are kept.
void clearUnusedMacroSlots(WorkingState& state, std::size_t usedSlots);

// "Esc", "F1", "A" ...: the key's name for a message to the user.
std::string keyNameForMessage(std::size_t keyIndex);

}  // namespace korvex
