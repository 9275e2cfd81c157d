/*
 * Keeps a message as its English source with its values apart until a reader asks for words, so
 * one Text can be rendered in English or through the installed lookup. Rendering picks the
 * pattern, puts the count in, and only then fills the numbered places. The lookup is a single
 * shared function read without a lock, so it has to be installed before other threads render.
 */
#include "platform/UserText.h"

#include <utility>

namespace korvex {

namespace {

UserTextLookup& lookup() {
    static UserTextLookup installed;
    return installed;
}

std::string fillValues(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A place with no value falls through and is copied as it stands. Scanning goes on in the
        // pattern, not in the inserted value. One digit is read: with "a" as the first value,
        // "%10" gives "a0".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string withCount(std::string text, long n) {
    if (n < 0) return text;
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

}  // namespace

void setUserTextLookup(UserTextLookup l) {
    lookup() = std::move(l);
}

std::string userText(const char* context, const char* text) {
    const UserTextLookup& l = lookup();
    return l ? l(context, text, nullptr, -1) : std::string(text);
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::vector<std::string> values;
    for (std::string_view a : args) values.emplace_back(a);
    return fillValues(pattern, values);
}

Text Text::plain(std::string value) {
    Text t;
    t.m_plain = std::move(value);
    return t;
}

Text Text::marked(const char* context, const char* source) {
    Text t;
    t.m_context = context;
    t.m_source = source;
    return t;
}

Text Text::counted(const char* context, const char* many, const char* one, long n) {
    Text t = marked(context, many);
    t.m_one = one;
    t.m_n = n;
    return t;
}

Text& Text::arg(Text value) & {
    m_args.push_back(std::move(value));
    return *this;
}

Text&& Text::arg(Text value) && {
    m_args.push_back(std::move(value));
    return std::move(*this);
}

std::string Text::english() const {
    return render(false);
}

std::string Text::shown() const {
    return render(true);
}

std::string Text::render(bool translated) const {
    if (!m_source) return m_plain;
    const std::string english = withCount(m_n == 1 && m_one ? m_one : m_source, m_n);
    std::string pattern = english;
    if (const UserTextLookup& l = lookup(); translated && l) {
        // A language without this text gives the source back: English, then,
        // with its own form for one.
        std::string found = l(m_context, m_source, m_one, int(m_n));
        // An answer equal to the source with its count filled counts as untranslated: for n = 1,
        // "%n more profile files" comes back as "1 more profile files", and the English form for
        // one is kept instead.
        if (found != withCount(m_source, m_n)) pattern = std::move(found);
    }
    std::vector<std::string> values;
    values.reserve(m_args.size());
    // Nested texts are rendered in the same mode, so english() on a message asks for no
    // translation of its values either.
    for (const Text& a : m_args) values.push_back(a.render(translated));
    return fillValues(pattern, values);
}

}  // namespace korvex
