/*
 * Reads and writes a macro's name and loop count inside its raw bytes, low byte first whatever the
 * host's byte order. Storing a name and checking one share the same cut, so a name counts as blank
 * by what would really be stored.
 */
#include "macros/MacroRecord.h"

#include <algorithm>

#include "keys/NameText.h"

namespace korvex {

std::u16string_view fitMacroName(std::u16string_view name) {
    // Without a NUL, find gives npos and substr keeps the whole name.
    name = name.substr(0, name.find(u'\0'));
    if (name.size() > kMacroNameMaxLength) {
        name = name.substr(0, kMacroNameMaxLength);
        // A high surrogate left without its partner would make the stored name invalid UTF-16.
        if (name.back() >= 0xD800 && name.back() <= 0xDBFF) name.remove_suffix(1);
    }
    return name;
}

std::u16string_view macroNameRefusal(std::u16string_view name) {
    // A name that starts with a NUL is cut to nothing here, so it is refused as blank before the
    // control character check.
    const std::u16string_view fitted = fitMacroName(name);
    if (fitted.find_first_not_of(u" \t") == std::u16string_view::npos) return u"A macro needs a name.";
    // A NUL ends the stored name; what follows it would be lost without a word.
    if (hasControlCharacter(name)) return u"A macro name cannot contain control characters.";
    return {};
}

std::u16string MacroRecord::name() const {
    std::u16string out;
    for (std::size_t i = 0; i + 1 < kNameBytes; i += 2) {
        const char16_t unit =
            static_cast<char16_t>(m_bytes[kNameOffset + i] | (m_bytes[kNameOffset + i + 1] << 8));
        if (unit == 0) break;
        out.push_back(unit);
    }
    return out;
}

void MacroRecord::setName(std::u16string_view name) {
    name = fitMacroName(name);
    // Clears what a longer old name left behind; 254 units fill 508 bytes, so the last two stay
    // zero as the terminator.
    std::fill_n(m_bytes.begin() + kNameOffset, kNameBytes, Byte{0});
    for (std::size_t i = 0; i < name.size(); ++i) {
        m_bytes[kNameOffset + 2 * i] = static_cast<Byte>(name[i] & 0xFF);
        m_bytes[kNameOffset + 2 * i + 1] = static_cast<Byte>(name[i] >> 8);
    }
}

std::uint16_t MacroRecord::loopCount() const {
    // Bytes 0x2C, 0x01 read as 0x012C, or 300 loops.
    return static_cast<std::uint16_t>(m_bytes[kLoopCountOffset] | (m_bytes[kLoopCountOffset + 1] << 8));
}

void MacroRecord::setLoopCount(std::uint16_t count) {
    m_bytes[kLoopCountOffset] = static_cast<Byte>(count & 0xFF);
    m_bytes[kLoopCountOffset + 1] = static_cast<Byte>(count >> 8);
}

}  // namespace korvex
