#pragma once
// What the user chose for one key in the key editor, kept on the host beside the
// keyboard's own key map. Stored byte for byte in keymap.bin and in profiles, so
// every field is a byte (array) and the layout must not move.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "device/SettingsImage.h"

namespace korvex {

// Values of KeyAssignment::kind. A plain byte in the record: a loaded file may
// hold any value, and every reader has to cope with it.
struct AssignmentKind {
    enum : Byte {
        Single = 0,
        Combine = 1,
        Macro = 2,
        Basic = 3,
        PlaySound = 4,
        Startup = 5,
        OpenFile = 6,
        OpenFolder = 7,
        Reset = 8,  // only in an editor request: back to the factory assignment
        AdvanceUnset = 255,
    };
};

// The kinds whose key the host acts on (the record's path is opened).
constexpr bool isHostActionKind(Byte kind) {
    return kind >= AssignmentKind::PlaySound && kind <= AssignmentKind::OpenFolder;
}

inline constexpr std::size_t kAssignmentDataSize = 255;
inline constexpr std::size_t kPathUnits = 256;
// Characters a stored path may have before its terminator.
inline constexpr std::size_t kMaxPathLength = kPathUnits - 1;

struct KeyAssignment {
    Byte vkCode = 0;
    Byte kind = AssignmentKind::Single;
    std::array<Byte, kAssignmentDataSize> data{};
    Byte keyCount = 0;
    std::array<Byte, 2> reserved{};
    std::array<Byte, 2 * kPathUnits> path{};  // UTF-16 little-endian, zero-terminated

    // The stored path up to its terminator, or the whole field when a file
    // gave it none: never read past the field.
    std::u16string pathText() const;
    // Stores `text` up to its first zero unit and a terminator; units after the
    // terminator keep what they held. A text longer than kMaxPathLength is
    // refused and nothing changes.
    bool setPathText(std::u16string_view text);

    // data bytes 0..3, where Macro, Basic and the host actions keep an entry.
    KeyMapEntry dataEntry() const { return {data[0], data[1], data[2], data[3]}; }
    void setDataEntry(const KeyMapEntry& e);

    // kind Single, no keys, zero data: a key in its factory state. path and
    // the reserved bytes are left alone.
    void resetToFactory();

    friend bool operator==(const KeyAssignment&, const KeyAssignment&) = default;
};

static_assert(sizeof(KeyAssignment) == 772);
static_assert(offsetof(KeyAssignment, keyCount) == 257);
static_assert(offsetof(KeyAssignment, path) == 260);
static_assert(std::is_trivially_copyable_v<KeyAssignment> && std::is_standard_layout_v<KeyAssignment>);

// Length of `text` up to its first zero unit.
constexpr std::u16string_view untilTerminator(std::u16string_view text) {
    return text.substr(0, text.find(u'\0'));
}

}  // namespace korvex
