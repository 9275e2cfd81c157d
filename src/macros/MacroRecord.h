#pragma once
// One macro as MacroDefine.bin stores it: 894 raw bytes. The record keeps the
// file's bytes as they are, so a record that is loaded and saved unchanged comes
// back byte for byte; accessors read and write the documented fields in place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "macros/MacroEvent.h"

namespace korvex {

inline constexpr std::size_t kMacroRecordSize = 894;
// 254 UTF-16 units and a terminating NUL fill the 510-byte name field.
inline constexpr std::size_t kMacroNameMaxLength = 254;

class MacroRecord {
public:
    static constexpr std::size_t kNameOffset = 0;
    static constexpr std::size_t kNameBytes = 510;
    static constexpr std::size_t kLoopCountOffset = 510;
    static constexpr std::size_t kOptionsOffset = 512;
    static constexpr std::size_t kDeviceEventsOffset = 513;
    static constexpr std::size_t kDisplayEventsOffset = kDeviceEventsOffset + kMacroSequenceSize;

    MacroRecord() { m_bytes.fill(0); }

    // An empty name (first unit 0) marks an empty record.
    bool isEmpty() const { return m_bytes[0] == 0 && m_bytes[1] == 0; }
    // The name up to its terminator; a stored name without one yields all 255 units.
    std::u16string name() const;
    // Stores at most 254 units (never splitting a surrogate pair) and zero-fills
    // the rest of the field, so the terminator is always there.
    void setName(std::u16string_view name);

    // Little-endian in the file (big-endian in the device slot).
    std::uint16_t loopCount() const;
    void setLoopCount(std::uint16_t count);

    bool recordDelay() const { return (m_bytes[kOptionsOffset] & 0x01) != 0; }
    // The options byte is written as exactly 0 or 1.
    void setRecordDelay(bool on) { m_bytes[kOptionsOffset] = on ? 1 : 0; }

    // Key codes as the keyboard knows them; this is what reaches a macro slot.
    std::span<Byte, kMacroSequenceSize> deviceEvents() {
        return std::span<Byte, kMacroSequenceSize>(m_bytes.data() + kDeviceEventsOffset, kMacroSequenceSize);
    }
    SequenceView deviceEvents() const {
        return SequenceView(m_bytes.data() + kDeviceEventsOffset, kMacroSequenceSize);
    }
    // The same events with Windows virtual-key codes, from which the event list is drawn.
    std::span<Byte, kMacroSequenceSize> displayEvents() {
        return std::span<Byte, kMacroSequenceSize>(m_bytes.data() + kDisplayEventsOffset, kMacroSequenceSize);
    }
    SequenceView displayEvents() const {
        return SequenceView(m_bytes.data() + kDisplayEventsOffset, kMacroSequenceSize);
    }

    void clear() { m_bytes.fill(0); }

    std::span<Byte, kMacroRecordSize> bytes() { return m_bytes; }
    std::span<const Byte, kMacroRecordSize> bytes() const { return m_bytes; }

    friend bool operator==(const MacroRecord&, const MacroRecord&) = default;

private:
    std::array<Byte, kMacroRecordSize> m_bytes;
};

static_assert(sizeof(MacroRecord) == kMacroRecordSize);
static_assert(MacroRecord::kDisplayEventsOffset + kMacroSequenceSize + 1 == kMacroRecordSize);

// Cuts a name to what a record can hold: at most 254 units, never half a
// surrogate pair, nothing from an embedded NUL on.
std::u16string_view fitMacroName(std::u16string_view name);

// Why `name` cannot name a macro, whoever gives it (the macro manager's
// in-place rename, korvexctl), or empty when it can: a blank name would make
// the record read as empty, and a control character would break the macro's
// row in the lists. Whether another macro has the name is the caller's check.
std::u16string_view macroNameRefusal(std::u16string_view name);

}  // namespace korvex
