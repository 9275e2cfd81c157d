/*
 * Converts between the bytes of an event sequence and single events. Walking a sequence means
 * decoding at 0 and then at each event's end until nothing comes back, which is how the data end
 * is found.
 */
#include "macros/MacroEvent.h"

#include <algorithm>

namespace korvex {

std::optional<MacroEvent> decodeMacroEvent(SequenceView sequence, std::size_t position) {
    if (position + 2 > kMacroSequenceSize) return std::nullopt;
    const Byte head = sequence[position];
    const Byte code = sequence[position + 1];
    if (code == 0) return std::nullopt;
    MacroEvent e;
    e.released = (head & kReleasedBit) != 0;
    e.code = code;
    e.position = position;
    // The released bit is masked off first, so bytes FF 04 01 F4 read as a release of code 4 after
    // 1 * 256 + 244 = 500 ms.
    const unsigned shortDelay = head & 0x7F;
    if (shortDelay == kExtendedDelay) {
        // Reading the delay bytes of an event cut off by the end of the buffer
        // would run past it; such an event is where the sequence ends.
        if (position + 4 > kMacroSequenceSize) return std::nullopt;
        e.delay = (unsigned{sequence[position + 2]} << 8) | sequence[position + 3];
        e.size = 4;
    } else {
        e.delay = shortDelay;
        e.size = 2;
    }
    return e;
}

std::size_t macroEventDataEnd(SequenceView sequence) {
    std::size_t end = 0;
    for (const MacroEvent& e : MacroEventRange(sequence)) end = e.end();
    return end;
}

EncodedMacroEvent encodeMacroEvent(bool released, unsigned delay, Byte code) {
    // Clamping keeps the delay within two bytes. A release after 300 ms becomes FF, code, 01, 2C;
    // 126 ms still fits the 2-byte form.
    delay = std::min(delay, kMaxMacroDelay);
    const Byte flag = released ? kReleasedBit : 0;
    EncodedMacroEvent out;
    if (delay < kExtendedDelay) {
        out.bytes = {static_cast<Byte>(flag | delay), code, 0, 0};
        out.size = 2;
    } else {
        out.bytes = {static_cast<Byte>(flag | kExtendedDelay), code, static_cast<Byte>(delay >> 8),
                     static_cast<Byte>(delay & 0xFF)};
        out.size = 4;
    }
    return out;
}

}  // namespace korvex
