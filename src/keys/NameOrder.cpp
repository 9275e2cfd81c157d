#include "keys/NameOrder.h"

#include <string>

#include "keys/Utf16.h"

namespace korvex {

namespace {

// Base letters of U+00C0..U+00FF; '*' keeps the unit (× and ÷ are no letters).
constexpr std::u16string_view kLatin1Base =
    u"aaaaaaaceeeeiiiidnooooo*ouuuuyts"
    u"aaaaaaaceeeeiiiidnooooo*ouuuuyty";
// Base letters of U+0100..U+017F (Latin Extended-A).
constexpr std::u16string_view kLatinExtendedABase =
    u"aaaaaa"
    u"cccccccc"
    u"dddd"
    u"eeeeeeeeee"
    u"gggggggg"
    u"hhhh"
    u"iiiiiiiiii"
    u"ii"
    u"jj"
    u"kkk"
    u"llllllllll"
    u"nnnnnnnnn"
    u"oooooooo"
    u"rrrrrr"
    u"ssssssss"
    u"tttttt"
    u"uuuuuuuuuuuu"
    u"ww"
    u"yyy"
    u"zzzzzz"
    u"s";
static_assert(kLatin1Base.size() == 0x40);
static_assert(kLatinExtendedABase.size() == 0x80);

struct Fold {
    char16_t from;
    char16_t to;
};

// Greek letters with tonos or dialytika, final sigma; Cyrillic letters that
// sort with the letter they are written on (after case folding).
constexpr Fold kOtherBase[] = {
    {0x390, 0x3B9}, {0x3AC, 0x3B1}, {0x3AD, 0x3B5}, {0x3AE, 0x3B7}, {0x3AF, 0x3B9},
    {0x3B0, 0x3C5}, {0x3C2, 0x3C3}, {0x3CA, 0x3B9}, {0x3CB, 0x3C5}, {0x3CC, 0x3BF},
    {0x3CD, 0x3C5}, {0x3CE, 0x3C9}, {0x450, 0x435}, {0x451, 0x435}, {0x453, 0x433},
    {0x457, 0x456}, {0x45C, 0x43A}, {0x45D, 0x438}, {0x45E, 0x443},
};

// Greek capitals with tonos lie outside the +32 run of the others.
constexpr Fold kGreekTonosCapitals[] = {
    {0x386, 0x3AC}, {0x388, 0x3AD}, {0x389, 0x3AE}, {0x38A, 0x3AF},
    {0x38C, 0x3CC}, {0x38E, 0x3CD}, {0x38F, 0x3CE},
};

template <typename Text, typename Key>
std::weak_ordering compareBy(Text a, Text b, Key key) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = key(a[i]);
        const char16_t y = key(b[i]);
        if (x != y) return x < y ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    return a.size() <=> b.size();
}

}  // namespace

char16_t foldCaseForOrder(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x138) {
        // Latin Extended-A pairs upper/lower at even/odd, except the runs that start odd.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun ? (c % 2 == 1) : (c % 2 == 0)) return static_cast<char16_t>(c + 1);
        return c;
    }
    for (const Fold& f : kGreekTonosCapitals)
        if (f.from == c) return f.to;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    return c;
}

char16_t baseLetterForOrder(char16_t c) {
    c = foldCaseForOrder(c);
    if (c >= 0xC0 && c <= 0xFF) {
        const char16_t base = kLatin1Base[c - 0xC0];
        return base == u'*' ? c : base;
    }
    if (c >= 0x100 && c <= 0x17F) return kLatinExtendedABase[c - 0x100];
    for (const Fold& f : kOtherBase)
        if (f.from == c) return f.to;
    return c;
}

std::strong_ordering compareNames(std::u16string_view a, std::u16string_view b) {
    if (auto o = compareBy(a, b, baseLetterForOrder); o != 0)
        return o < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    if (auto o = compareBy(a, b, foldCaseForOrder); o != 0)
        return o < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    return a <=> b;
}

std::strong_ordering compareNames(std::string_view a, std::string_view b) {
    const std::u16string wa = fromUtf8(a);
    const std::u16string wb = fromUtf8(b);
    if (auto o = compareNames(std::u16string_view(wa), std::u16string_view(wb)); o != 0) return o;
    // Two byte strings that decode alike (malformed UTF-8) still get an order.
    return a <=> b;
}

}  // namespace korvex
