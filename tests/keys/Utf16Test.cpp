#include <gtest/gtest.h>

#include "keys/Utf16.h"

namespace korvex {
namespace {

TEST(Utf16, RoundTripAndMalformedInput) {
    const std::u16string text = u"a\u00e9\u20ac\U0001F3B5/";
    EXPECT_EQ(toUtf8(text), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb5/");
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);

    EXPECT_EQ(toUtf8(u"\xDC00"), "\xef\xbf\xbd");  // low surrogate alone
    EXPECT_EQ(toUtf8(u"\xD800"), "\xef\xbf\xbd");  // high surrogate at the end
    EXPECT_EQ(fromUtf8("\xff"
                       "a"),
              u"\uFFFD"
              u"a");                                             // stray byte
    EXPECT_EQ(fromUtf8("\xc0\xaf"), u"\uFFFD\uFFFD");            // overlong slash
    EXPECT_EQ(fromUtf8("\xed\xa0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
    EXPECT_EQ(fromUtf8("\xe2\x82"), u"\uFFFD\uFFFD");            // cut short
}

}  // namespace
}  // namespace korvex
