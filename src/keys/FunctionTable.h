#pragma once
// The named functions of the key editor's Basic page and the key-map entry each
// one writes. The same four bytes are kept in the key's assignment record so the
// editor can find the function again.

#include <array>
#include <optional>
#include <string_view>

#include "device/SettingsImage.h"

namespace korvex {

struct NamedFunction {
    std::u16string_view name;
    KeyMapEntry entry;
};

inline constexpr std::array<NamedFunction, 23> kFunctionTable = {{
    {u"Search", {0, 227, 9, 0}},              // Left Win + F
    {u"Run", {0, 227, 21, 0}},                // Left Win + R
    {u"Media Player", {3, 0, 131, 1}},        // Consumer 0x183
    {u"Prev", {3, 0, 182, 0}},                // Consumer 0xB6
    {u"Next", {3, 0, 181, 0}},                // Consumer 0xB5
    {u"Stop/Play", {3, 0, 205, 0}},           // Consumer 0xCD
    {u"Pause", {3, 0, 183, 0}},               // Consumer 0xB7
    {u"Vol+", {3, 0, 233, 0}},                // Consumer 0xE9
    {u"Vol-", {3, 0, 234, 0}},                // Consumer 0xEA
    {u"Mute", {3, 0, 226, 0}},                // Consumer 0xE2
    {u"New", {0, 224, 17, 0}},                // Left Ctrl + N
    {u"Cut", {0, 224, 27, 0}},                // Left Ctrl + X
    {u"Copy", {0, 224, 6, 0}},                // Left Ctrl + C
    {u"Paste", {0, 224, 25, 0}},              // Left Ctrl + V
    {u"Save", {0, 224, 22, 0}},               // Left Ctrl + S
    {u"Print", {0, 224, 19, 0}},              // Left Ctrl + P
    {u"Select All", {0, 224, 4, 0}},          // Left Ctrl + A
    {u"Max", {0, 226, 44, 27}},               // Left Alt + Space, then X
    {u"Min", {0, 226, 44, 17}},               // Left Alt + Space, then N
    {u"Computer", {3, 0, 148, 1}},            // Consumer 0x194
    {u"Task Management", {0, 224, 226, 76}},  // Left Ctrl + Left Alt + Delete
    {u"Homepage", {3, 0, 35, 2}},             // Consumer 0x223
    {u"Close", {0, 226, 61, 0}},              // Left Alt + F4
}};

// Exact, case-sensitive match of the whole name.
constexpr std::optional<KeyMapEntry> entryForFunction(std::u16string_view name) {
    for (const NamedFunction& f : kFunctionTable)
        if (f.name == name) return f.entry;
    return std::nullopt;
}

// All four bytes must match.
constexpr std::optional<std::u16string_view> functionForEntry(const KeyMapEntry& entry) {
    for (const NamedFunction& f : kFunctionTable)
        if (f.entry == entry) return f.name;
    return std::nullopt;
}

}  // namespace korvex
