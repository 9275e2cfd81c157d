#pragma once
// The two sequences of the macro being worked on, changed together: every edit
// moves the same bytes in both, so they keep holding the same events at the
// same positions and differ only in the key codes. Where an event ends is read
// from the device sequence, which is also what the event list is drawn from.

#include <cstddef>
#include <span>

#include "macros/MacroEvent.h"
#include "macros/MacroRecord.h"

namespace korvex {

enum class SequenceEdit {
    Done,
    Unchanged,    // nothing to do at that position (no event there)
    DroppedTail,  // done, but whole events at the end had to go to make room
    NoRoom,       // the change itself would not fit; nothing was changed
};

inline bool sequenceWasFull(SequenceEdit e) {
    return e == SequenceEdit::DroppedTail || e == SequenceEdit::NoRoom;
}

struct EventSequences {
    MacroSequence device{};
    MacroSequence display{};

    void clear() {
        device.fill(0);
        display.fill(0);
    }
    void loadFrom(const MacroRecord& record);
    void storeTo(MacroRecord& record) const;
    std::size_t dataEnd() const { return macroEventDataEnd(device); }

    // Writes one event at `position` without moving anything (recording appends this way).
    // Nothing is written when the event would not fit.
    bool write(std::size_t position, const EncodedMacroEvent& device, const EncodedMacroEvent& display);

    // Inserts the given bytes (one or more whole events, the same length in both)
    // at `position`. The bytes from there move towards the end; events pushed
    // past the 190 bytes are dropped whole, never cut in half.
    SequenceEdit insert(std::size_t position, std::span<const Byte> deviceBytes,
                        std::span<const Byte> displayBytes);
    // Removes the event at `position`, closing up and zeroing the freed bytes.
    SequenceEdit removeEvent(std::size_t position);
    // Gives the event at `position` a new delay (clamped to 0..60000), switching
    // between the 2- and 4-byte forms as the value needs.
    SequenceEdit setDelay(std::size_t position, unsigned delay);
    // The first event always plays after 1 ms. An extended first event loses its
    // delay bytes so the next event still starts where it should.
    void imposeFirstEventDelay();

private:
    void removeBytes(std::size_t position, std::size_t count);
    // Zero everything from the end of the last event that lies wholly inside the buffer.
    void dropPartialTail();
};

// True when the two sequences hold the same events: every byte equal except the
// key code of each event, and a key code zero in one exactly where it is zero
// in the other.
bool sequencesAgree(SequenceView device, SequenceView display);

}  // namespace korvex
