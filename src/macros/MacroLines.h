#pragma once
// A macro's events as the lines of the macro manager's event list, and the way
// back from a line to the event it belongs to. Each event gives its key line
// ("A  dn", "MsLB up"), preceded by a delay line ("250 ms") unless it is the
// first event or its delay is 1 ms. Every walk here counts lines exactly as the
// rendering produces them, so a line number always finds the event it shows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "macros/MacroEvent.h"

namespace korvex {

std::u16string formatDelayLine(unsigned ms);
std::u16string formatKeyLine(Byte vk, bool released);
// A line whose text contains " ms" is a delay line; every other line is a key line.
bool isDelayLineText(std::u16string_view line);

// Whether an event shows a delay line before its key line.
inline bool hasDelayLine(const MacroEvent& e, bool isFirst) {
    return !isFirst && e.delay != 1;
}

// Delays and flags come from the device sequence, key names from the display
// sequence at the same positions. Never more than 190 lines.
std::vector<std::u16string> renderMacroLines(SequenceView device, SequenceView display);
std::size_t macroLineCount(SequenceView device);

// The event a line belongs to, where that event's lines start, and whether the
// line is its delay line.
struct MacroLine {
    MacroEvent event;
    std::size_t firstLine = 0;
    std::size_t lineCount = 1;  // 1 or 2
    bool isDelayLine = false;
};

// The event containing line `line`; nothing past the last line.
std::optional<MacroLine> eventContainingLine(SequenceView device, std::size_t line);
// The byte position of the event whose first line is `line`, or the end of the
// event data when `line` is the line count (where an appended event goes).
// Nothing for a line that does not start an event.
std::optional<std::size_t> eventStartingAtLine(SequenceView device, std::size_t line);

}  // namespace korvex
