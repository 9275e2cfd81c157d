#pragma once
// One KeyAssignment per key index (0..107); records 108..254 belong to no key
// but are kept as a file gives them, and still take part in host actions.

#include <array>
#include <cstddef>
#include <span>

#include "keys/KeyAssignment.h"

namespace korvex {

inline constexpr std::size_t kAssignmentRecordCount = 255;
inline constexpr std::size_t kAssignmentTableSize = kAssignmentRecordCount * sizeof(KeyAssignment);

struct KeyAssignmentTable {
    std::array<KeyAssignment, kAssignmentRecordCount> records{};

    KeyAssignment& operator[](std::size_t i) { return records[i]; }
    const KeyAssignment& operator[](std::size_t i) const { return records[i]; }

    // The table as it lies in keymap.bin: record 0 first, no padding.
    std::span<Byte, kAssignmentTableSize> bytes() {
        return std::span<Byte, kAssignmentTableSize>(reinterpret_cast<Byte*>(records.data()),
                                                     kAssignmentTableSize);
    }
    std::span<const Byte, kAssignmentTableSize> bytes() const {
        return std::span<const Byte, kAssignmentTableSize>(reinterpret_cast<const Byte*>(records.data()),
                                                           kAssignmentTableSize);
    }

    void clear() { records.fill(KeyAssignment{}); }

    friend bool operator==(const KeyAssignmentTable&, const KeyAssignmentTable&) = default;
};

static_assert(sizeof(KeyAssignmentTable) == kAssignmentTableSize);
static_assert(kAssignmentTableSize == 196860);

// vkCode of records 0..107 <- the key's factory VK code; nothing else changes.
void resetVkCodes(KeyAssignmentTable& table);

}  // namespace korvex
