#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "device/RegionTable.h"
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

// What the user edited before the keyboard was first read stays; every other
// setting becomes the keyboard's, however the bytes share a unit: the
// brightness beside an edited speed, the DIY colour of the key beside an
// edited one; a key map entry stays whole (it goes with its key's record).
TEST(SettingsImage, AReadFillsInEveryFieldTheUserDidNotTouch) {
    struct Case {
        const char* what;
        std::function<void(SettingsImage&)> edit;      // the user's, on the baseline
        std::function<void(SettingsImage&)> elsewhere;  // the keyboard's own
        std::function<bool(const SettingsImage& merged)> right;
    };
    const std::vector<Case> cases = {
        {"speed edited, brightness set elsewhere", [](SettingsImage& i) { i.effectSpeed() = 1; },
         [](SettingsImage& i) { i.effectBrightness() = 1, i.effectSpeed() = 3; },
         [](const SettingsImage& m) { return m.effectSpeed() == 1 && m.effectBrightness() == 1; }},
        {"a DIY key edited, its neighbour set elsewhere",
         [](SettingsImage& i) { i.setDiyColour(2, 10, {0, 255, 0}); },
         [](SettingsImage& i) { i.setDiyColour(2, 11, {1, 2, 3}), i.setDiyColour(2, 10, {7, 7, 7}); },
         [](const SettingsImage& m) {
             return m.diyColour(2, 10) == Rgb{0, 255, 0} && m.diyColour(2, 11) == Rgb{1, 2, 3};
         }},
        {"one channel of a DIY colour edited: the colour stays whole",
         [](SettingsImage& i) { i.setDiyColour(0, 5, {200, 0, 0}); },
         [](SettingsImage& i) { i.setDiyColour(0, 5, {0, 50, 60}); },
         [](const SettingsImage& m) { return m.diyColour(0, 5) == Rgb{200, 0, 0}; }},
        {"a key map entry edited: the entry stays whole",
         [](SettingsImage& i) { i.deviceKeyMap()[4 * 7 + 2] = 0x20; },
         [](SettingsImage& i) { i.deviceKeyMap()[4 * 7 + 1] = 0x05, i.deviceKeyMap()[4 * 9 + 2] = 0x30; },
         [](const SettingsImage& m) {
             return m.deviceKeyMap()[4 * 7 + 2] == 0x20 && m.deviceKeyMap()[4 * 7 + 1] == 0 &&
                    m.deviceKeyMap()[4 * 9 + 2] == 0;
         }},
        {"nothing edited: all of it", [](SettingsImage&) {},
         [](SettingsImage& i) { i.effectCode() = 9, i.setColour(3, {4, 5, 6}), i.gameMode() = 1; },
         [](const SettingsImage& m) {
             return m.effectCode() == 9 && m.colour(3) == Rgb{4, 5, 6} && m.gameMode() == 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto baseline = std::make_unique<SettingsImage>();
        auto working = std::make_unique<SettingsImage>(*baseline);
        c.edit(*working);
        auto read = std::make_unique<SettingsImage>(*baseline);
        c.elsewhere(*read);
        takeUntouchedFields(*read, *working, *baseline, allUnits());
        EXPECT_TRUE(c.right(*working));
        // The baseline follows the read wherever the user had not edited:
        // what still differs from it is the user's edit only.
        auto edited = std::make_unique<SettingsImage>(*read);
        c.edit(*edited);
        EXPECT_EQ(differingUnits(*working, *baseline), differingUnits(*edited, *read));
    }
}

}  // namespace
}  // namespace korvex
