/*
 * Checks how the macro library is loaded from and saved to a file that is a plain image of its
 * records, and how fields sit inside a record. The file is 169860 bytes, 190 records of 894 bytes
 * with no header. Loading tolerates files of other lengths and reports failures through a status
 * with an error text. The record tests work on raw bytes next to the accessors, so a shifted
 * offset or byte order is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MacroTestSupport.h"
#include "macros/MacroLibrary.h"

namespace korvex {
namespace {

using namespace test;

TEST(MacroLibraryFile, MissingFileIsCreatedAllZero) {
    ScratchDir dir;
    const auto path = dir / kMacroLibraryFileName;
    MacroLibrary lib;
    lib.record(0).setName(u"stale");  // load must not keep what was there before

    const MacroLibraryLoad r = lib.load(path);

    EXPECT_EQ(r.status, MacroLibraryLoadStatus::Created) << r.error;
    const Bytes file = readFile(path);
    ASSERT_EQ(file.size(), 169860u);
    EXPECT_TRUE(allZero(file));
    EXPECT_TRUE(lib.allUsedMacros().empty());
}

// The sizes lie around the end of the first record and the end of the file. A short file may stop
// in the middle of a record; what it has is kept and the rest of the image is zero. Bytes beyond
// the full size are not loaded but stay in the file.
TEST(MacroLibraryFile, ShortAndLongFilesLoadAsFarAsTheyGoWithoutTouchingTheFile) {
    struct Case {
        std::size_t size;
    };
    for (const Case c : {Case{0}, Case{1}, Case{893}, Case{894}, Case{1000}, Case{169859}, Case{169860},
                         Case{169860 + 500}}) {
        SCOPED_TRACE(c.size);
        ScratchDir dir;
        const auto path = dir / kMacroLibraryFileName;
        Bytes file(c.size);
        // Multiplying by an odd number gives 256 different values before repeating, so data loaded
        // at a wrong offset would not match by chance.
        for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<Byte>(i * 7 + 1);
        writeFile(path, file);

        MacroLibrary lib;
        const MacroLibraryLoad r = lib.load(path);

        EXPECT_EQ(r.status, MacroLibraryLoadStatus::Loaded);
        const Bytes image = lib.toBytes();
        ASSERT_EQ(image.size(), kMacroLibraryFileSize);
        const std::size_t kept = std::min(c.size, kMacroLibraryFileSize);
        EXPECT_TRUE(
            std::equal(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(kept), file.begin()));
        EXPECT_TRUE(allZero(image, kept));
        EXPECT_EQ(readFile(path), file);
    }
}

TEST(MacroLibraryFile, UnreadableFileIsLeftAloneAndReported) {
    ScratchDir dir;
    const auto path = dir / kMacroLibraryFileName;
    // Something that exists but cannot be read must not be treated as missing, or loading would
    // try to create a new file in its place.
    std::filesystem::create_directory(path);  // exists, cannot be read as a file

    MacroLibrary lib;
    const MacroLibraryLoad r = lib.load(path);

    EXPECT_EQ(r.status, MacroLibraryLoadStatus::Unreadable);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(lib.allUsedMacros().empty());
}

TEST(MacroLibraryFile, MissingFileThatCannotBeCreatedLeavesAnEmptyLibrary) {
    ScratchDir dir;
    MacroLibrary lib;
    const MacroLibraryLoad r = lib.load(dir / "no-such-folder" / kMacroLibraryFileName);
    EXPECT_EQ(r.status, MacroLibraryLoadStatus::CreateFailed);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(lib, MacroLibrary{});
}

TEST(MacroLibraryFile, SaveWritesTheRawImageAndReloadsIdentically) {
    ScratchDir dir;
    const auto path = dir / kMacroLibraryFileName;
    MacroLibrary lib = libraryOf({{u"Zwei", {dn(VK_A), up(VK_A, 200)}, 300, true}, {u"Eins", {dn(VK_B)}}});
    // The last byte of the last record is also the last byte of the file, 189 * 894 + 893 =
    // 169859, so a save that stops early would lose it.
    lib.record(189).bytes()[893] = 0x5A;  // reserved bytes travel too

    const FileResult saved = lib.save(path);
    ASSERT_TRUE(saved) << saved.error;
    const Bytes file = readFile(path);
    ASSERT_EQ(file.size(), 169860u);
    EXPECT_EQ(file, lib.toBytes());
    EXPECT_EQ(file[894 + 0], 'E');  // record 1 starts at byte 894

    MacroLibrary back;
    EXPECT_EQ(back.load(path).status, MacroLibraryLoadStatus::Loaded);
    EXPECT_EQ(back, lib);
}

TEST(MacroLibraryFile, FailedSaveReportsAndKeepsTheLibrary) {
    ScratchDir dir;
    MacroLibrary lib = libraryOf({{u"Keep", {dn(VK_A)}}});
    const MacroLibrary before = lib;
    const FileResult saved = lib.save(dir / "missing" / kMacroLibraryFileName);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error.empty());
    EXPECT_EQ(lib, before);
}

TEST(MacroRecordFields, NameIsUtf16LittleEndianWithTerminator) {
    MacroRecord r;
    r.setName(u"A\u00e9\u4e2d");
    const Bytes expected = {0x41, 0x00, 0xE9, 0x00, 0x2D, 0x4E, 0x00, 0x00};
    EXPECT_EQ(Bytes(r.bytes().begin(), r.bytes().begin() + 8), expected);
    EXPECT_EQ(r.name(), u"A\u00e9\u4e2d");
    EXPECT_FALSE(r.isEmpty());
}

// The name field is 510 bytes, room for 255 units, and the last unit is kept for the terminator.
// That leaves 254.
TEST(MacroRecordFields, NamesAreCutToWhatTheRecordHolds) {
    struct Case {
        const char* what;
        std::u16string in;
        std::size_t storedLength;
    };
    // The first half of the pair would still fit as unit 254, but half a pair is not a valid
    // character, so both halves are dropped and 253 units remain.
    std::u16string pairAcrossLimit(253, u'x');
    pairAcrossLimit += u"\U0001F600";  // units 253 and 254: the pair would be split at 254
    const Case cases[] = {
        {"empty", u"", 0},
        {"short", u"Macro_001", 9},
        {"exactly 254", std::u16string(254, u'n'), 254},
        {"255 cut", std::u16string(255, u'n'), 254},
        {"600 cut", std::u16string(600, u'n'), 254},
        {"surrogate pair not split", pairAcrossLimit, 253},
        {"embedded NUL ends it", std::u16string(u"ab\0cd", 5), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MacroRecord r;
        // Set before the name is stored, so the zero check below shows that the field is cleared
        // to its last byte and not merely terminated.
        r.bytes().first(510)[509] = 0xEE;  // whatever was there is overwritten
        r.setName(c.in);
        EXPECT_EQ(r.name().size(), c.storedLength);
        EXPECT_EQ(r.name(), c.in.substr(0, c.storedLength));
        // The terminator and everything after the name is zero.
        EXPECT_TRUE(allZero(r.bytes().first(510), 2 * c.storedLength));
        EXPECT_EQ(r.isEmpty(), c.storedLength == 0);
    }
}

// With no zero unit to stop at, reading must end at the field's limit of 255 units and not run on
// into the loop count at byte 510.
TEST(MacroRecordFields, StoredNameWithoutTerminatorReadsAllUnits) {
    MacroRecord r;
    std::fill_n(r.bytes().begin(), 510, Byte{0x41});
    EXPECT_EQ(r.name().size(), 255u);
}

// 300 is 0x012C, so 2C comes first. Reading the option looks at one bit, while setting it replaces
// the whole byte: 0x03 becomes 1.
TEST(MacroRecordFields, LoopCountIsLittleEndianAndOptionsAreExactlyZeroOrOne) {
    MacroRecord r;
    r.setLoopCount(300);
    EXPECT_EQ(r.bytes()[510], 0x2C);
    EXPECT_EQ(r.bytes()[511], 0x01);
    EXPECT_EQ(r.loopCount(), 300);

    r.bytes()[512] = 0xFE;
    EXPECT_FALSE(r.recordDelay());  // only bit 0 counts
    r.bytes()[512] = 0x03;
    EXPECT_TRUE(r.recordDelay());
    r.setRecordDelay(true);
    EXPECT_EQ(r.bytes()[512], 1);
    r.setRecordDelay(false);
    EXPECT_EQ(r.bytes()[512], 0);
}

// The first and last bytes of both sequences are marked, since they are neighbours: 513 + 189 =
// 702, and the display sequence begins at 703. Byte 893 belongs to neither and must stay zero.
TEST(MacroRecordFields, SequencesSitAtTheirOffsets) {
    MacroRecord r;
    r.deviceEvents()[0] = 0x11;
    r.deviceEvents()[189] = 0x22;
    r.displayEvents()[0] = 0x33;
    r.displayEvents()[189] = 0x44;
    EXPECT_EQ(r.bytes()[513], 0x11);
    EXPECT_EQ(r.bytes()[702], 0x22);
    EXPECT_EQ(r.bytes()[703], 0x33);
    EXPECT_EQ(r.bytes()[892], 0x44);
    EXPECT_EQ(r.bytes()[893], 0);
}

// A record with an empty name counts as unused. The full list skips it and reports the record's
// own index, 2 for the third, while the leading count ends at the first gap and gives 1.
TEST(MacroLibraryEnumeration, ManagerListSeesPastAnEmptyRecordWhileTheSlotCopyStops) {
    MacroLibrary lib = libraryOf({{u"First", {}}, {u"", {}}, {u"Third", {}}});
    const auto all = lib.allUsedMacros();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].index, 0u);
    EXPECT_EQ(all[0].name, u"First");
    EXPECT_EQ(all[1].index, 2u);
    EXPECT_EQ(all[1].name, u"Third");
    EXPECT_EQ(lib.leadingUsedCount(), 1u);
    EXPECT_EQ(lib.leadingUsedNames(), std::vector<std::u16string>{u"First"});
}

}  // namespace
}  // namespace korvex
