#pragma once
// The order of the sorted name lists (macros, profiles): alphabetical with case
// ignored. Defined once so every sorted list and the records kept in its order
// agree on where a name belongs.

#include <compare>
#include <string_view>

namespace korvex {

// Simple one-to-one case folding for the scripts that names are likely to use
// (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic). Units outside these
// ranges compare as they are.
constexpr char16_t foldCaseForOrder(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x138) {
        // Latin Extended-A pairs upper/lower at even/odd, except the runs that start odd.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun ? (c % 2 == 1) : (c % 2 == 0)) return static_cast<char16_t>(c + 1);
        return c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    return c;
}

constexpr std::weak_ordering compareNamesIgnoringCase(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = foldCaseForOrder(a[i]);
        const char16_t y = foldCaseForOrder(b[i]);
        if (x != y) return x < y ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    return a.size() <=> b.size();
}

constexpr bool nameLessIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return compareNamesIgnoringCase(a, b) < 0;
}

}  // namespace korvex
