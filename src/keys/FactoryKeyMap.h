#pragma once
// What each key's DeviceKeyMap entry holds in the keyboard's factory state.
// Deciding whether a key counts as re-assigned compares against this, and the
// virtual keyboard restores it on a factory reset.

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/SettingsImage.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"

namespace korvex {

struct FactoryEntryException {
    std::uint8_t keyIndex;
    KeyMapEntry entry;
};

// Keys whose factory entry is not simply {0, 0, deviceCode(vk), 0}: the media
// keys send Consumer usages, Backslash sits on the non-US usage 49, and the key
// between Right Alt and Menu carries the keyboard's own Fn entry.
inline constexpr std::array<FactoryEntryException, 6> kFactoryEntryExceptions = {{
    {16, {3, 0, 234, 0}},
    {17, {3, 0, 131, 1}},
    {18, {3, 0, 205, 0}},
    {19, {3, 0, 233, 0}},
    {54, {0, 0, 49, 0}},
    {100, {2, 0, 0, 0}},
}};

constexpr KeyMapEntry factoryEntry(std::size_t k) {
    for (const FactoryEntryException& x : kFactoryEntryExceptions)
        if (x.keyIndex == k) return x.entry;
    return {0, 0, deviceCode(KeyLayout[k].vkCode), 0};
}

// Only the code byte of a factory entry is ever compared.
constexpr std::uint8_t factoryCode(std::size_t k) {
    return factoryEntry(k).code;
}

using KeyMapBytes = std::array<Byte, regions::DeviceKeyMap.size>;

// The whole 512-byte factory key map; positions without a key stay zero.
constexpr KeyMapBytes factoryKeyMap() {
    KeyMapBytes bytes{};
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const KeyMapEntry e = factoryEntry(k);
        const std::size_t o = keyMapOffset(k);
        bytes[o] = e.type;
        bytes[o + 1] = e.lead;
        bytes[o + 2] = e.code;
        bytes[o + 3] = e.extra;
    }
    return bytes;
}

}  // namespace korvex
