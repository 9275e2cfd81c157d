/*
 * Checks the text form of macros in both directions: events rendered to lines, and lines parsed
 * back to bytes. Records are filled with writeEvents(), rendered from their device and display
 * sequences, and the joined lines go through parseMacroLines(). The last test starts from
 * handwritten text instead and compares only the display bytes.
 */
#include <gtest/gtest.h>

#include "MacroTestSupport.h"
#include "keys/Utf16.h"
#include "macros/MacroLines.h"

namespace korvex {
namespace {

using namespace test;

std::u16string joined(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const auto& l : lines) text += l + u"\n";
    return text;
}

// Every key the keyboard can play, pressed and released, comes back from its
// text as the same bytes: no two keys are written alike.
TEST(MacroText, EveryPlayableKeyReadsBackAsItself) {
    for (unsigned vk = 1; vk < kKeyRecordCount; ++vk) {
        if (deviceCode(static_cast<Byte>(vk)) == 0) continue;
        SCOPED_TRACE(vk);
        MacroRecord r;
        // The default delay of 1 takes the two-byte form and 300 the four-byte form, so each key
        // passes through both, which makes the 6 bytes expected below.
        writeEvents(r, {dn(static_cast<Byte>(vk)), up(static_cast<Byte>(vk), 300)});
        const auto lines = renderMacroLinesForText(r.deviceEvents(), r.displayEvents());
        const ParsedMacroLines p = parseMacroLines(joined(lines));
        ASSERT_TRUE(p.ok()) << p.error << " in " << toUtf8(joined(lines));
        EXPECT_EQ(bytesOf(p.device), bytesOf(r.deviceEvents()));
        EXPECT_EQ(bytesOf(p.display), bytesOf(r.displayEvents()));
        EXPECT_EQ(p.events, 2u);
        EXPECT_EQ(p.bytes, 6u);
    }
}

TEST(MacroText, TheEventListsLinesAreTheTextForAllButSharedNames) {
    MacroRecord r;
    // A delay of 1 gets no line of its own, while 0 does. Keys 13 and 108 are both called Enter,
    // so the text form must add the code to the second or it would read back as 13.
    writeEvents(r, {dn(162), dn(VK_C, 20), up(VK_C), up(162, 0), dn(13, 127), dn(108)});
    const auto shown = renderMacroLines(r.deviceEvents(), r.displayEvents());
    const auto text = renderMacroLinesForText(r.deviceEvents(), r.displayEvents());
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"LCtrl  dn", u"20 ms", u"C  dn", u"C  up", u"0 ms",
                                                  u"LCtrl  up", u"127 ms", u"Enter  dn", u"Enter  dn"}));
    std::vector<std::u16string> expected = shown;
    expected.back() = u"Enter (vk 108) dn";
    EXPECT_EQ(text, expected);
}

TEST(MacroText, ReadingIsForgivingAboutSpacingCaseAndSeparators) {
    struct Case {
        std::u16string text;
        Bytes display;
    };
    // A click stands for a press and a release, and a delay before it applies to the press alone:
    // 5 ms gives 0x05, 242, then 0x81, 242. A note runs to the end of its line, commas included. A
    // comma where a key name is due is the comma key, 188. In the second case 250 ms on a release
    // becomes 0xFF, the key, 0x00, 0xFA.
    const Case cases[] = {
        {u"lctrl dn,c dn ,  c up,LCTRL up", {0x01, 162, 0x01, VK_C, 0x81, VK_C, 0x81, 162}},
        {u"A dn\r\n# a note, with commas\r\n250ms\r\nA up\r\n", {0x01, VK_A, 0xFF, VK_A, 0x00, 0xFA}},
        {u"left click, 5 ms, Middle CLICK", {0x01, 240, 0x81, 240, 0x05, 242, 0x81, 242}},
        {u",  dn, , up", {0x01, 188, 0x81, 188}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        const ParsedMacroLines p = parseMacroLines(c.text);
        ASSERT_TRUE(p.ok()) << p.error;
        EXPECT_EQ(usedBytes(p.display, c.display.size()), c.display);
        EXPECT_TRUE(allZero(p.display, c.display.size()));
    }
}

}  // namespace
}  // namespace korvex
