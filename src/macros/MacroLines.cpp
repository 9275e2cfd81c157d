#include "macros/MacroLines.h"

#include <string>

#include "keys/KeyRecordTable.h"

namespace korvex {

namespace {
std::u16string ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}
}  // namespace

std::u16string formatDelayLine(unsigned ms) {
    return ascii(std::to_string(ms)) + u" ms";
}

std::u16string formatKeyLine(Byte vk, bool released) {
    return std::u16string(keyName(vk)) + (released ? u" up" : u" dn");
}

bool isDelayLineText(std::u16string_view line) {
    return line.find(u" ms") != std::u16string_view::npos;
}

std::vector<std::u16string> renderMacroLines(SequenceView device, SequenceView display) {
    std::vector<std::u16string> lines;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        if (hasDelayLine(e, first)) lines.push_back(formatDelayLine(e.delay));
        lines.push_back(formatKeyLine(display[e.position + 1], e.released));
        first = false;
    }
    return lines;
}

std::size_t macroLineCount(SequenceView device) {
    std::size_t count = 0;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        count += hasDelayLine(e, first) ? 2 : 1;
        first = false;
    }
    return count;
}

std::optional<MacroLine> eventContainingLine(SequenceView device, std::size_t line) {
    std::size_t firstLine = 0;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        const std::size_t count = hasDelayLine(e, first) ? 2 : 1;
        if (line < firstLine + count) return MacroLine{e, firstLine, count, count == 2 && line == firstLine};
        firstLine += count;
        first = false;
    }
    return std::nullopt;
}

std::optional<std::size_t> eventStartingAtLine(SequenceView device, std::size_t line) {
    std::size_t firstLine = 0;
    std::size_t end = 0;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        if (firstLine == line) return e.position;
        if (firstLine > line) return std::nullopt;
        firstLine += hasDelayLine(e, first) ? 2 : 1;
        end = e.end();
        first = false;
    }
    if (firstLine == line) return end;
    return std::nullopt;
}

}  // namespace korvex
