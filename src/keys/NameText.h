#pragma once
// What a name the user gives (a macro, a profile) may hold. Names are shown
// one per row in the windows and printed one per line by korvexctl, so a
// control character in one could break a row in two or forge another: C0
// controls (line feed, tab, escape ...), DEL and the C1 controls are refused.

#include <string>
#include <string_view>

namespace korvex {

bool isControlCharacter(char32_t c);
bool hasControlCharacter(std::u16string_view name);
// UTF-8 text; bytes that are not UTF-8 are not controls.
bool hasControlCharacter(std::string_view utf8);

// `text` with its C0 controls and DEL as '?', so that it prints as one line
// whatever a file handed in (a name kept by an older version, a path).
std::string oneLine(std::string text);

}  // namespace korvex
