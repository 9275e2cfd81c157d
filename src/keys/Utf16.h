#pragma once
// Texts in the stored records are UTF-16; Linux paths and the standard library
// want UTF-8. Malformed input (an unpaired surrogate from a file, a stray byte
// from the command line) becomes U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace korvex {

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

}  // namespace korvex
