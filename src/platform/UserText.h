#pragma once
// Texts a person reads in the windows, in their language.
//
// The core writes such texts in English and marks them where they are
// written, with the context a translator sees them in:
//   KORVEX_TR("ProfileManager", "Please select a profile to copy")
// looks the text up in the program's translations (the window installs the
// lookup once at start, before any window is made); without one installed,
// as in korvexctl, whose output scripts read, it is the English text itself.
//   KORVEX_TR_NOOP / KORVEX_TR_NOOP16 only mark: the text stays English where
// it is kept (a table that also names things in files or on the command
// line) and the window translates it where it shows it.
// lupdate collects all three as it collects QCoreApplication::translate and
// QT_TRANSLATE_NOOP (the build passes it the aliases).
//
// Sentences are never built from pieces: a text with values has numbered
// places (%1, %2) filled by fillText after the lookup, so a translation can
// put them in its own order.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#define KORVEX_TR(context, text) ::korvex::userText(context, text)
#define KORVEX_TR_NOOP(context, text) text
#define KORVEX_TR_NOOP16(context, text) u"" text

namespace korvex {

// The lookup: context and English text (UTF-8) in, the text to show out.
using UserTextLookup = std::function<std::string(const char* context, const char* text)>;

// Installed once, on the window thread, before any other thread starts or
// any window is made; an empty function removes it (tests).
void setUserTextLookup(UserTextLookup lookup);

std::string userText(const char* context, const char* text);

// %1 .. %9 replaced by args[0] .. args[8] in one pass: a value that itself
// holds "%2" stays as it is. A place with no value is left standing.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace korvex
