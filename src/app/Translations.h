#pragma once
// The language the windows speak: the desktop's (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them), or the one chosen in the window's
// menu and kept as "language" in settings.json. The translations are built
// into the program; Qt's own (the standard buttons of its dialogs) come from
// the system's Qt translations where they are installed. A choice takes
// effect at the next start: the windows and their menus are made once.

#include <QString>
#include <QStringList>
#include <span>

namespace korvex {

struct Language {
    const char* code;        // the translation file's suffix and the setting's value
    const char* nativeName;  // as the menu lists it, in the language itself
};

// Every language shipped, in the menu's order.
std::span<const Language> shippedLanguages();

// The setting's two values that are no language code.
inline constexpr const char* kFollowDesktop = "";  // the member absent or empty
inline constexpr const char* kEnglish = "en";
// Every text lengthened by 40 % and its letters accented, to find texts that
// are left untranslated or do not fit their box; for developers and tests.
inline constexpr const char* kPseudoLanguage = "pseudo";

// The shipped language for the desktop's languages in order of preference
// (QLocale::uiLanguages: "de-DE", "de", "zh-Hant-TW", ...): the first one
// that is shipped or English; empty for English (also when none matches).
QString matchLanguage(const QStringList& uiLanguages);

// What a setting asks for: the setting's language when it names a shipped one
// (or the pseudo language), English for "en", else the desktop's match.
QString resolveLanguage(const QString& setting, const QStringList& uiLanguages);

// Puts `language` (resolveLanguage's answer) into effect for this process:
// translators for the windows and Qt's dialogs, and the core's text lookup.
// Empty: English. Returns false when the language is not shipped (nothing
// changes then). Window thread, before any window is made.
bool installLanguage(const QString& language);
// Back to English (tests).
void removeLanguage();

// The pseudo language's form of a text: letters accented, every line 40 %
// longer and bracketed, so a cut at either end shows. Places (%1, %n, %L1),
// markup and accelerator marks stay as they are.
QString pseudoText(const QString& text);

}  // namespace korvex
