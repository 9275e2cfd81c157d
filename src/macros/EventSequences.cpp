/*
 * Edits a macro's two byte sequences in step, so that an event keeps the same position and size in
 * both. Event sizes are decoded from the device sequence alone, and the display sequence then gets
 * the same shift. An edit that lengthens the data first works out whether the end will overflow,
 * then shifts, writes the new bytes and last zeroes what no longer forms a whole event.
 */
#include "macros/EventSequences.h"

#include <algorithm>

namespace korvex {

// std::copy of whole sequences: one memmove (std::ranges::copy went byte by
// byte in unoptimised and lightly optimised builds).
void EventSequences::loadFrom(const MacroRecord& record) {
    std::copy(record.deviceEvents().begin(), record.deviceEvents().end(), device.begin());
    std::copy(record.displayEvents().begin(), record.displayEvents().end(), display.begin());
}

void EventSequences::storeTo(MacroRecord& record) const {
    std::copy(device.begin(), device.end(), record.deviceEvents().begin());
    std::copy(display.begin(), display.end(), record.displayEvents().begin());
}

bool EventSequences::write(std::size_t position, const EncodedMacroEvent& d, const EncodedMacroEvent& v) {
    if (d.size != v.size || position + d.size > kMacroSequenceSize) return false;
    std::ranges::copy(d.view(), device.begin() + static_cast<std::ptrdiff_t>(position));
    std::ranges::copy(v.view(), display.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

SequenceEdit EventSequences::insert(std::size_t position, std::span<const Byte> d, std::span<const Byte> v) {
    const std::size_t n = d.size();
    if (n == 0 || v.size() != n || position + n > kMacroSequenceSize) return SequenceEdit::NoRoom;
    // Read before the shift, which changes what dataEnd finds. With data ending at 188, inserting
    // 4 bytes needs 192 of the 190, so the tail will be cut.
    const bool full = dataEnd() + n > kMacroSequenceSize;
    for (MacroSequence* s : {&device, &display}) {
        auto at = s->begin() + static_cast<std::ptrdiff_t>(position);
        std::shift_right(at, s->end(), static_cast<std::ptrdiff_t>(n));
    }
    std::ranges::copy(d, device.begin() + static_cast<std::ptrdiff_t>(position));
    std::ranges::copy(v, display.begin() + static_cast<std::ptrdiff_t>(position));
    // A 4-byte event pushed from 186 to 188 has lost its delay bytes. Decoding stops there, so
    // bytes 188 and 189 are zeroed in both sequences.
    if (full) dropPartialTail();
    return full ? SequenceEdit::DroppedTail : SequenceEdit::Done;
}

SequenceEdit EventSequences::removeEvent(std::size_t position) {
    const auto e = decodeMacroEvent(device, position);
    if (!e) return SequenceEdit::Unchanged;
    removeBytes(position, e->size);
    return SequenceEdit::Done;
}

SequenceEdit EventSequences::setDelay(std::size_t position, unsigned delay) {
    const auto e = decodeMacroEvent(device, position);
    if (!e) return SequenceEdit::Unchanged;
    delay = std::min(delay, kMaxMacroDelay);
    if (delay < kExtendedDelay) {
        // Left in place, the two delay bytes would be read as the next event.
        if (e->size == 4) removeBytes(position + 2, 2);
        // Keeps the released bit and replaces the seven delay bits: 0xFF with a delay of 20
        // becomes 0x94.
        for (MacroSequence* s : {&device, &display})
            (*s)[position] = static_cast<Byte>(((*s)[position] & kReleasedBit) | delay);
        return SequenceEdit::Done;
    }
    bool full = false;
    if (e->size == 2) {
        // The event itself must fit whole in its new size; otherwise it stays as it was.
        if (position + 4 > kMacroSequenceSize) return SequenceEdit::NoRoom;
        full = dataEnd() + 2 > kMacroSequenceSize;
        for (MacroSequence* s : {&device, &display})
            std::shift_right(s->begin() + static_cast<std::ptrdiff_t>(position + 2), s->end(), 2);
    }
    // OR with 0x7F marks the extended form whatever the old delay was and leaves bit 7 alone; 1000
    // ms is then stored as 0x03, 0xE8.
    for (MacroSequence* s : {&device, &display}) {
        (*s)[position] = static_cast<Byte>((*s)[position] | kExtendedDelay);
        (*s)[position + 2] = static_cast<Byte>(delay >> 8);
        (*s)[position + 3] = static_cast<Byte>(delay & 0xFF);
    }
    // Has to follow the marking above, because dataEnd steps over this event by its new size.
    if (full) dropPartialTail();
    return full ? SequenceEdit::DroppedTail : SequenceEdit::Done;
}

void EventSequences::imposeFirstEventDelay() {
    // The result needs no check: 1 ms uses the inline form, which takes no extra room, and an
    // empty sequence stays as it is.
    setDelay(0, 1);
}

void EventSequences::removeBytes(std::size_t position, std::size_t count) {
    for (MacroSequence* s : {&device, &display}) {
        auto at = s->begin() + static_cast<std::ptrdiff_t>(position);
        std::shift_left(at, s->end(), static_cast<std::ptrdiff_t>(count));
        // The shift leaves stale bytes at the end, which could decode as events if they were not
        // zeroed.
        std::fill(s->end() - static_cast<std::ptrdiff_t>(count), s->end(), Byte{0});
    }
}

void EventSequences::dropPartialTail() {
    const auto end = static_cast<std::ptrdiff_t>(dataEnd());
    std::fill(device.begin() + end, device.end(), Byte{0});
    std::fill(display.begin() + end, display.end(), Byte{0});
}

bool sequencesAgree(SequenceView device, SequenceView display) {
    std::size_t p = 0;
    for (const MacroEvent& e : MacroEventRange(display)) {
        for (std::size_t i = e.position; i < e.end(); ++i)
            if (i != e.position + 1 && device[i] != display[i]) return false;
        // The display code is nonzero here, or the range would have ended, so a zero device code
        // means that the device sequence stops earlier.
        if (device[e.position + 1] == 0) return false;
        p = e.end();
    }
    // Past the last event: the terminator (or the end), then the unused rest.
    if (p + 1 < kMacroSequenceSize && (device[p + 1] == 0) != (display[p + 1] == 0)) return false;
    // Byte p + 1 is left out because it is a key code position: an extended event cut off at 188
    // may still hold different nonzero codes there.
    for (std::size_t i = p; i < kMacroSequenceSize; ++i)
        if (i != p + 1 && device[i] != display[i]) return false;
    return true;
}

}  // namespace korvex
