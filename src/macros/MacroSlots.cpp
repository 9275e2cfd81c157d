/*
 * Lays macro records out as keyboard slots and copies them into the settings image.
 */
#include "macros/MacroSlots.h"

#include <algorithm>

namespace korvex {

MacroSlot encodeMacroSlot(const MacroRecord& record) {
    MacroSlot slot{};
    const std::uint16_t loops = record.loopCount();
    // 300 loops (0x012C) become 0x01, 0x2C, the reverse of the record's order.
    slot[0] = static_cast<Byte>(loops >> 8);
    slot[1] = static_cast<Byte>(loops & 0xFF);
    const SequenceView events = record.deviceEvents();
    std::copy(events.begin(), events.end(), slot.begin() + 2);
    return slot;
}

void CopyMacrosToSlots(const MacroLibrary& library, SettingsImage& image) {
    // The bound is tested first, so no record past the last slot is asked for.
    for (std::size_t n = 0; n < kMacroSlotCount && !library.record(n).isEmpty(); ++n) {
        const MacroSlot slot = encodeMacroSlot(library.record(n));
        std::copy(slot.begin(), slot.end(), image.macroSlot(n).begin());
    }
}

}  // namespace korvex
