#pragma once
// The keyboard plays macros from 32 slots of 192 bytes in the settings image:
// loop count big-endian, then the record's device events byte for byte.

#include <array>

#include "device/SettingsImage.h"
#include "macros/MacroLibrary.h"

namespace korvex {

using MacroSlot = std::array<Byte, kMacroSlotSize>;
static_assert(kMacroSlotSize == 2 + kMacroSequenceSize);

MacroSlot encodeMacroSlot(const MacroRecord& record);

// Writes slot n from record n for every record from 0 up to the first empty
// name (at most 32). Slots after that keep whatever they held: keys link to
// slots by number, and the keyboard may still hold a macro there.
void CopyMacrosToSlots(const MacroLibrary& library, SettingsImage& image);

}  // namespace korvex
