#pragma once
// One event of a macro's event sequence and its byte encoding. The same encoding
// is stored in MacroDefine.bin and sent to the keyboard inside a macro slot, so
// it must stay byte-exact:
//   byte 0: bit 7 = released, bits 0..6 = delay in ms before the event (0..126),
//           or 127 when the delay is extended and stands big-endian in bytes 2..3;
//   byte 1: key code, 0 ends the sequence.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "device/SettingsImage.h"

namespace korvex {

inline constexpr std::size_t kMacroSequenceSize = 190;
// The largest delay anywhere in the system; longer pauses are clamped to it.
inline constexpr unsigned kMaxMacroDelay = 60000;
inline constexpr Byte kReleasedBit = 0x80;
inline constexpr Byte kExtendedDelay = 0x7F;

using MacroSequence = std::array<Byte, kMacroSequenceSize>;
using SequenceView = std::span<const Byte, kMacroSequenceSize>;

// Mouse buttons travel as events like keys, with the same code in both sequences.
inline constexpr Byte kMouseLeft = 240;
inline constexpr Byte kMouseRight = 241;
inline constexpr Byte kMouseMiddle = 242;

struct MacroEvent {
    bool released = false;
    unsigned delay = 0;  // ms, as stored (a file may hold any 16-bit value)
    Byte code = 0;
    std::size_t position = 0;
    std::size_t size = 0;  // 2, or 4 with an extended delay

    std::size_t end() const { return position + size; }
};

// The event at `position`, or nothing when the sequence ends there: a zero key
// code, the end of the 190 bytes, or an extended event whose delay bytes would
// lie beyond them (one starting at byte 188 or 189).
std::optional<MacroEvent> decodeMacroEvent(SequenceView sequence, std::size_t position);

// Byte position just after the last event (0 for an empty sequence).
std::size_t macroEventDataEnd(SequenceView sequence);

// Range over the events of a sequence: for (const MacroEvent& e : MacroEventRange(seq)).
class MacroEventRange {
public:
    explicit MacroEventRange(SequenceView sequence) : m_sequence(sequence) {}

    class Iterator {
    public:
        using value_type = MacroEvent;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(SequenceView sequence, std::optional<MacroEvent> event)
            : m_sequence(sequence), m_event(event) {}
        const MacroEvent& operator*() const { return *m_event; }
        const MacroEvent* operator->() const { return &*m_event; }
        Iterator& operator++() {
            m_event = decodeMacroEvent(m_sequence, m_event->end());
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return !m_event.has_value(); }

    private:
        SequenceView m_sequence{static_cast<const Byte*>(nullptr), kMacroSequenceSize};
        std::optional<MacroEvent> m_event;
    };

    Iterator begin() const { return Iterator(m_sequence, decodeMacroEvent(m_sequence, 0)); }
    std::default_sentinel_t end() const { return {}; }

private:
    SequenceView m_sequence;
};

struct EncodedMacroEvent {
    std::array<Byte, 4> bytes{};
    std::size_t size = 0;

    std::span<const Byte> view() const { return std::span<const Byte>(bytes).first(size); }
};

// Inline form below 127 ms, extended form from 127 ms; longer than 60000 ms is clamped.
EncodedMacroEvent encodeMacroEvent(bool released, unsigned delay, Byte code);

}  // namespace korvex
