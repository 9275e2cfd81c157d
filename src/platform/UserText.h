#pragma once
// Texts a person reads, in their language.
//
// Two kinds, both written in English where they are made and marked with the
// context a translator sees them in:
//
// - A message the core hands to whoever asked (a file that cannot be written,
//   a keyboard that stopped answering, a profile that was not made) is a Text:
//   its English source and the values of its places, kept apart, so that each
//   reader gets it in its own language. korvexctl, the socket, D-Bus and the
//   logs take english(), which scripts parse; the windows translate it at the
//   edge (trText in ui/UserTextQt.h, or shown()).
//       KORVEX_TEXT("Files", "cannot write %1: %2").arg(path.string()).arg(why)
//       KORVEX_TEXT_N("Profiles", "%n more profile files", "%n more profile file", n)
//   A value is either plain (a name, a path, the system's words for an
//   error: the same in every language) or a Text of its own, translated too.
//   KORVEX_TEXT_N's third text is the English for one, which the translator
//   sees as the entry's comment; its translation has the language's plural forms.
//
// - A text only a window shows, made by a window's Qt-free model:
//   KORVEX_TR("ProfileManager", "Please select a profile to copy") is already
//   in the window's language (the window installs the lookup once at start,
//   before any window is made); without one installed it is the English text.
//   KORVEX_TR_NOOP / KORVEX_TR_NOOP16 only mark: the text stays English where
//   it is kept (a table that also names things in files or on the command
//   line) and the window translates it where it shows it.
//
// lupdate collects all of them as it collects QCoreApplication::translate,
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP3 (the build passes it the aliases).
//
// Sentences are never built from pieces: a text with values has numbered
// places (%1, %2) filled after the lookup, so a translation can put them in
// its own order, and a count is %n, with the language's plural forms.

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#define KORVEX_TR(context, text) ::korvex::userText(context, text)
#define KORVEX_TR_NOOP(context, text) text
#define KORVEX_TR_NOOP16(context, text) u"" text
#define KORVEX_TEXT(context, source) ::korvex::Text::marked(context, source)
#define KORVEX_TEXT_N(context, many, one, n) ::korvex::Text::counted(context, many, one, n)

namespace korvex {

class Text {
public:
    Text() = default;  // no text
    // A value that reads the same in every language: a name, a path, the
    // system's words for an error, or a line only korvexctl prints. A string
    // is taken as such a value where a Text is asked for.
    static Text plain(std::string value);
    Text(std::string value) : m_plain(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    Text(const char* value) : m_plain(value) {}             // NOLINT(google-explicit-constructor)
    // Through KORVEX_TEXT / KORVEX_TEXT_N, which lupdate collects; the texts
    // are string literals (they are kept by address).
    static Text marked(const char* context, const char* source);
    static Text counted(const char* context, const char* many, const char* one, long n);

    // The value of the next free place: %1, then %2, ...
    Text& arg(Text value) &;
    Text&& arg(Text value) &&;

    bool empty() const { return !m_source && m_plain.empty(); }
    // For korvexctl, the socket, D-Bus and the logs.
    std::string english() const;
    // In the language the windows speak (english() when none is installed).
    std::string shown() const;

    // What a translator looks up (none for a plain value).
    const char* context() const { return m_context; }
    const char* source() const { return m_source; }

    friend std::ostream& operator<<(std::ostream& out, const Text& t) { return out << t.english(); }
    // The same message: the same words in English.
    friend bool operator==(const Text& a, const Text& b) { return a.english() == b.english(); }

private:
    std::string render(bool translated) const;

    const char* m_context = nullptr;
    const char* m_source = nullptr;  // none: a plain value
    const char* m_one = nullptr;     // the English for a count of one
    long m_n = -1;                   // the count, -1 for none
    std::string m_plain;
    std::vector<Text> m_args;
};

// The lookup: context, English text (UTF-8), its comment (the English for one,
// or none) and the count (-1 for none) in; the text to show out, its %n filled.
using UserTextLookup =
    std::function<std::string(const char* context, const char* text, const char* comment, int n)>;

// Installed once, on the window thread, before any other thread starts or
// any window is made; an empty function removes it (tests).
void setUserTextLookup(UserTextLookup lookup);

std::string userText(const char* context, const char* text);

// %1 .. %9 replaced by args[0] .. args[8] in one pass: a value that itself
// holds "%2" stays as it is. A place with no value is left standing.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace korvex
