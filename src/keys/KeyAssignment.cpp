/*
 * Converts a record's path between stored byte pairs and UTF-16 text, and sets its data and kind.
 * Shifts and masks fix the low byte first on any host.
 */
#include "keys/KeyAssignment.h"

namespace korvex {

std::u16string KeyAssignment::pathText() const {
    std::u16string text;
    for (std::size_t i = 0; i < kPathUnits; ++i) {
        const char16_t unit = static_cast<char16_t>(path[2 * i] | (path[2 * i + 1] << 8));
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

bool KeyAssignment::setPathText(std::u16string_view text) {
    text = untilTerminator(text);
    if (text.size() > kMaxPathLength) return false;
    // Runs one step past the text to write the terminator: 255 units put it in bytes 510 and 511,
    // the field's last.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char16_t unit = i < text.size() ? text[i] : u'\0';
        path[2 * i] = static_cast<Byte>(unit & 0xFF);
        path[2 * i + 1] = static_cast<Byte>(unit >> 8);
    }
    return true;
}

void KeyAssignment::setDataEntry(const KeyMapEntry& e) {
    data[0] = e.type;
    data[1] = e.lead;
    data[2] = e.code;
    data[3] = e.extra;
}

void KeyAssignment::resetToFactory() {
    kind = AssignmentKind::Single;
    keyCount = 0;
    data.fill(0);
}

}  // namespace korvex
