/*
 * Checks how macros from a library are laid out in the fixed 192-byte slots of a settings image.
 * Each test builds a library, copies it into an image with CopyMacrosToSlots and reads the slots
 * back as raw bytes. The cases cover the bytes of one slot, where the copy stops, and what stays
 * behind in a slot once its macro is deleted. Slots that the copy does not reach keep their
 * earlier contents, so the tests depend on what the image held beforehand.
 */
#include <gtest/gtest.h>

#include "MacroManagerFixture.h"
#include "macros/MacroSlots.h"

namespace korvex {
namespace {

using namespace test;

// The multiplier is odd, so the pattern runs through all 256 byte values before repeating, and a
// slot that was wrongly cleared differs from one left alone.
SettingsImage patternedImage() {
    SettingsImage image;
    for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<Byte>(i * 13 + 5);
    return image;
}

TEST(MacroSlots, SlotHoldsBigEndianLoopCountAndTheDeviceEvents) {
    struct Case {
        const char* what;
        std::uint16_t loops;
        std::vector<Ev> events;
        Bytes head;  // the slot's first bytes; the rest must be zero
    };
    // An event is a delay byte, with 0x80 added for a release, followed by the device code. Delay
    // 200 does not fit that form: 0x7F marks it, then come code 5 and 0x00C8. The loop count leads
    // the slot, so 300 is 0x01, 0x2C.
    const Case cases[] = {
        {"loop 3, A pressed and released", 3, {dn(VK_A), up(VK_A)}, {0x00, 0x03, 0x01, 0x04, 0x81, 0x04}},
        {"loop 300", 300, {dn(VK_A)}, {0x01, 0x2C, 0x01, 0x04}},
        {"extended delay stays big-endian",
         1,
         {dn(VK_A), dn(VK_B, 200)},
         {0x00, 0x01, 0x01, 0x04, 0x7F, 0x05, 0x00, 0xC8}},
        {"mouse codes as they are", 1, {dn(240), up(240)}, {0x00, 0x01, 0x01, 240, 0x81, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MacroLibrary lib = libraryOf({{u"M", c.events, c.loops}});
        SettingsImage image;
        CopyMacrosToSlots(lib, image);
        const auto slot = image.macroSlot(0);
        ASSERT_EQ(slot.size(), 192u);
        EXPECT_EQ(Bytes(slot.begin(), slot.begin() + static_cast<std::ptrdiff_t>(c.head.size())), c.head);
        EXPECT_TRUE(allZero(slot, c.head.size()));
        // Pins slot 0 to its absolute offset in the image, which macroSlot() alone would not
        // reveal if the region moved.
        EXPECT_EQ(image.bytes()[0x518 + 1], c.head[1]);
    }
}

TEST(MacroSlots, CopyStopsAtTheFirstEmptyNameOrAt32) {
    struct Case {
        const char* what;
        std::size_t used;
        std::size_t gapAt;  // an empty record here; 0 = none
        std::size_t written;
    };
    const Case cases[] = {
        {"no macros writes no slot", 0, 0, 0},
        {"three macros", 3, 0, 3},
        {"stops at an empty record", 5, 2, 2},
        {"never more than 32", 40, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NamedMacro> macros;
        // The loop count doubles as the record's index, so each written slot shows which macro it
        // came from. The gap record still has events; only its name is empty.
        for (std::size_t i = 0; i < c.used; ++i)
            macros.push_back(
                {(c.gapAt && i == c.gapAt) ? u"" : u"M", {dn(VK_A)}, static_cast<std::uint16_t>(i)});
        const MacroLibrary lib = libraryOf(macros);
        const SettingsImage before = patternedImage();
        SettingsImage image = before;
        CopyMacrosToSlots(lib, image);
        for (std::size_t n = 0; n < kMacroSlotCount; ++n) {
            SCOPED_TRACE(n);
            const auto slot = image.macroSlot(n);
            if (n < c.written) {
                EXPECT_EQ(slot[1], static_cast<Byte>(n));
                EXPECT_EQ(slot[3], 4);
            } else {
                EXPECT_TRUE(std::equal(slot.begin(), slot.end(), before.macroSlot(n).begin()));
            }
        }
        // Nothing outside the slots moves.
        for (std::size_t i = 0; i < kImageSize; ++i) {
            // end() is exclusive: the byte at that offset already lies outside the slots and must
            // be unchanged.
            if (i < regions::MacroSlots.offset || i >= regions::MacroSlots.end()) {
                ASSERT_EQ(image[i], before[i]) << i;
            }
        }
    }
}

TEST_F(MacroManagerFixture, SlotsAfterDeletingKeepWhatTheyHeld) {
    struct Case {
        const char* what;
        std::size_t deleted;
        std::vector<Byte> slotCodes;  // device code in slots 0..2 afterwards
    };
    const Case cases[] = {
        {"last of three: slot 2 still holds it", 2, {4, 5, 6}},
        {"first of three: the others move up, slot 2 keeps the old third", 0, {5, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MacroLibrary library =
            libraryOf({{u"Macro_001", {dn(VK_A)}}, {u"Macro_002", {dn(VK_B)}}, {u"Macro_003", {dn(VK_C)}}});
        SettingsImage image;
        CopyMacrosToSlots(library, image);
        manager.open(library);
        manager.selectMacro(c.deleted);
        manager.deleteMacro();
        manager.accept(library);
        // The second copy goes into the same image. With the first macro deleted, B and C land in
        // slots 0 and 1 (codes 5, 6), and slot 2 still has the 6 from the first copy.
        CopyMacrosToSlots(library, image);
        for (std::size_t n = 0; n < 3; ++n) EXPECT_EQ(image.macroSlot(n)[3], c.slotCodes[n]) << n;
    }
}

}  // namespace
}  // namespace korvex
