#pragma once
// The order of the sorted name lists (macros, profiles), as a user expects it
// whatever letters a name uses: case is ignored and accented letters stand
// beside their base letters ("Ábc" next to "Abc", not after "Zeta"). Names that
// still compare equal are told apart by their accents, then by their case, then
// by their raw code units, so the order is total: two different names never tie
// and a sorted list comes out the same every time. Defined once so every sorted
// list and the records kept in its order agree on where a name belongs.

#include <compare>
#include <string_view>

namespace korvex {

// Simple one-to-one case folding for the scripts that names are likely to use
// (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic). Units outside these
// ranges compare as they are.
char16_t foldCaseForOrder(char16_t c);

// Case folding, then the accented letters of those scripts to their base letter
// ('Á' and 'á' to 'a', 'Ł' to 'l', 'Ё' to 'е', 'Ά' to 'α'). Letters of their own
// ('ß', 'æ') go to the base letter they sort with.
char16_t baseLetterForOrder(char16_t c);

std::strong_ordering compareNames(std::u16string_view a, std::u16string_view b);
// UTF-8 names (profile file names) in the same order.
std::strong_ordering compareNames(std::string_view a, std::string_view b);

inline bool nameLess(std::u16string_view a, std::u16string_view b) {
    return compareNames(a, b) < 0;
}
inline bool nameLess(std::string_view a, std::string_view b) {
    return compareNames(a, b) < 0;
}

}  // namespace korvex
