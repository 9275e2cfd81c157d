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

namespace korvex {

// The way back from the event list's text to events, for korvexctl: one line
// per event as the list shows it, separated by commas or line breaks
// ("LCtrl dn, 20 ms, C dn, C up, LCtrl up"). A delay line gives the next
// event its delay; every other event plays after 1 ms. Also understood:
// "Left click", "Right click", "Middle click" (a press and a release of that
// mouse button), "NAME (vk N) dn" for keys that share a name, and lines
// starting with '#', which are skipped.
struct ParsedMacroLines {
    MacroSequence device{};
    MacroSequence display{};
    std::size_t events = 0;
    std::size_t bytes = 0;  // what the events need; more than 190 is an error
    std::string error;      // one line; empty when the text was understood and fits
    bool ok() const { return error.empty(); }
};
ParsedMacroLines parseMacroLines(std::u16string_view text);

// The lines of a sequence in the form parseMacroLines reads back to the same
// bytes: the event list's lines, with "(vk N)" added to a key whose name alone
// would stand for another key.
std::vector<std::u16string> renderMacroLinesForText(SequenceView device, SequenceView display);

}  // namespace korvex
