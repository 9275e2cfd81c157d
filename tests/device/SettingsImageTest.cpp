/*
 * Pins down the byte layout of the settings image by writing through its accessors and reading raw
 * offsets, or the other way round. The tests share no state, since each works on images it creates
 * itself. The Win lock tests cover both directions between the lock byte and bit 0 of the second
 * enable byte; the others check the strides and far ends of the regions.
 */
#include <gtest/gtest.h>

#include "device/SettingsImage.h"

namespace korvex {
namespace {

TEST(SettingsImage, WinLockFoldAndUnfold) {
    struct Fold {
        Byte winLock, before, after;
    } folds[] = {
        {1, 0xFF, 0x3E},  // bit 0 and the two keyless high bits cleared
        {0, 0x3E, 0x3F},
        {1, 0x01, 0x00},
        {0, 0xC0, 0xC1},
    };
    for (const auto& f : folds) {
        SCOPED_TRACE(int(f.before));
        SettingsImage img;
        img.winLock() = f.winLock;
        img[0x1D36] = f.before;
        // With the lock on, bits 1 to 5 survive; with it off, bit 0 is set and the rest stays, so
        // 0xC0 becomes 0xC1.
        img.foldWinLock();
        EXPECT_EQ(img[0x1D36], f.after);
        EXPECT_EQ(img.winLock(), f.winLock);
    }
    struct Unfold {
        Byte byte1, winLock;
    } unfolds[] = {{0xFE, 1}, {0x01, 0}, {0x3E, 1}, {0xFF, 0}};
    for (const auto& u : unfolds) {
        SettingsImage img;
        img.keyEnableBits()[1] = u.byte1;
        img.unfoldWinLock();
        EXPECT_EQ(img.winLock(), u.winLock) << int(u.byte1);
    }
}

TEST(SettingsImage, KeyPositionsAddressEntriesBitsAndDiyColours) {
    EXPECT_EQ(regions::DeviceKeyMap.offset + keyEntryOffset(6), 0x318u + 24);
    EXPECT_EQ(regions::KeyEnableBits.offset + enableBitsByte(6), 0x1D36u);
    EXPECT_EQ(enableBitsMask(6), 0x01);
    // An enable byte serves six positions: 125 / 6 is 20 with remainder 5, hence byte 20 and mask
    // 0x20.
    EXPECT_EQ(enableBitsByte(125), 20u);
    EXPECT_EQ(enableBitsMask(125), 0x20);

    SettingsImage img;
    img.setKeyMapEntry(6, {1, 2, 3, 4});
    EXPECT_EQ(img[0x318 + 24], 1);
    EXPECT_EQ(img[0x318 + 27], 4);
    img.setDiyColour(2, 127, {10, 20, 30});
    // A DIY entry takes four bytes and its colour starts at the second.
    EXPECT_EQ(img[0x1D4B + 512 * 2 + 4 * 127 + 1], 10);
    EXPECT_EQ(img[0x1D4B + 512 * 2 + 4 * 127 + 3], 30);
    EXPECT_EQ(img.diyColour(2, 127), (Rgb{10, 20, 30}));

    std::fill(img.keyEnableBits().begin(), img.keyEnableBits().end(), Byte(0xFF));
    img.setKeyEnabled(6, false);
    EXPECT_EQ(img[0x1D36], 0xFE);
    EXPECT_FALSE(img.keyEnabled(6));
    // Positions 126 and 127 have no bit: nothing outside the bitmap changes.
    SettingsImage before = img;
    img.setKeyEnabled(127, false);
    EXPECT_EQ(img, before);
    EXPECT_TRUE(img.keyEnabled(127));
}

TEST(SettingsImage, ColourTriplesAndSlotsSitWhereTheFileSaysTheyDo) {
    SettingsImage img;
    img.setColour(6, {1, 2, 3});
    EXPECT_EQ(img[0x1D1F + 18], 1);
    EXPECT_EQ(img[0x1D1F + 20], 3);
    img.macroSlot(31)[191] = 0x77;
    EXPECT_EQ(img[0x518 + 192 * 31 + 191], 0x77);
    img.diyTable(4)[511] = 0x66;
    // 0x1D4B + 512 * 4 + 511, the last byte of table 4.
    EXPECT_EQ(img[0x274A], 0x66);
}

}  // namespace
}  // namespace korvex
