/*
 * Finds control characters in names, by code unit in UTF-16 and by byte pattern in UTF-8, and
 * masks them for one-line output.
 */
#include "keys/NameText.h"

namespace korvex {

bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool hasControlCharacter(std::u16string_view name) {
    for (char16_t c : name)
        if (isControlCharacter(c)) return true;
    return false;
}

bool hasControlCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) return true;
        // U+0080..U+009F are C2 80..C2 9F.
        if (b == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

std::string oneLine(std::string text) {
    // Bytes of multi-byte UTF-8 characters are 0x80 or higher, so swapping single bytes leaves
    // those sequences whole and the length unchanged.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

}  // namespace korvex
