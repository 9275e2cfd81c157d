#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <random>

#include "keys/FactoryKeyMap.h"
#include "keys/KeyLayout.h"
#include "support/TempDir.h"
#include "keys/WorkingState.h"

namespace korvex {
namespace {

using test::readAll;
using test::TempDir;
using test::writeAll;
using Bytes = std::vector<unsigned char>;

// A record starts with its VK code, and the kind follows in the next byte; the tests below patch
// raw files through these two offsets.
constexpr std::size_t recordOffset(std::size_t i) {
    return kImageSize + i * sizeof(KeyAssignment);
}

// The generator's sequence is fixed by the standard, so a seed gives the same bytes on every run
// and a failure can be repeated.
Bytes randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<unsigned char>(rng());
    return b;
}

class StateFileTest : public testing::Test {
protected:
    // Must stay declared before keymap, whose initializer uses it: members are initialized in
    // order of declaration.
    TempDir dir;
    std::filesystem::path keymap = dir / "keymap.bin";
    std::unique_ptr<WorkingState> state = std::make_unique<WorkingState>();

    // What the main window does at start.
    LoadWorkingStateResult start() {
        state->workingTable.clear();
        auto r = loadWorkingState(*state, keymap, true);
        // Needed when no file existed: loadWorkingState() then saves the table as it stands, with
        // zero VK codes, and leaves memory without them.
        resetVkCodes(state->workingTable);
        // The synced pair is taken last, after the VK codes are in; otherwise the table would
        // count as edited right after start.
        state->syncedImage = state->workingImage;
        commitTable(*state);
        return r;
    }
};

TEST_F(StateFileTest, StartWithoutFileCreatesItWithZeroTableWhileMemoryHasVkCodes) {
    // These two settings must outlive start(): without a file the image in memory is the source of
    // the new file, not its target.
    state->workingImage.reportRate() = 2;
    state->workingImage.setKeyMapEntry(5, {0, 0, 41, 0});
    const auto r = start();

    EXPECT_TRUE(r.created);
    EXPECT_TRUE(r.save.ok) << r.save.error;
    const Bytes file = readAll(keymap);
    ASSERT_EQ(file.size(), 206920u);
    EXPECT_TRUE(
        std::equal(state->workingImage.bytes().begin(), state->workingImage.bytes().end(), file.begin()));
    EXPECT_TRUE(std::all_of(file.begin() + kImageSize, file.end(), [](unsigned char b) { return b == 0; }));
    for (std::size_t k = 0; k < kKeyCount; ++k) EXPECT_EQ(state->workingTable[k].vkCode, KeyLayout[k].vkCode);
    // Record 108 is the first one past the last key, so the VK codes from the layout stop before
    // it.
    EXPECT_EQ(state->workingTable[108].vkCode, 0);
    EXPECT_EQ(state->syncedTable, state->workingTable);
    EXPECT_EQ(state->syncedImage, state->workingImage);
}

// Any content survives load then save, except the VK codes of the key records,
// which are rewritten from the layout: record 5 with VK code 0 comes back as F5.
TEST_F(StateFileTest, ArbitraryFileSurvivesLoadAndSaveExceptKeyVkCodes) {
    Bytes original = randomBytes(206920, 7);
    original[recordOffset(5)] = 0;
    // A record that belongs to no key, with a host action.
    original[recordOffset(200)] = 77;
    original[recordOffset(200) + 1] = AssignmentKind::Startup;
    writeAll(keymap, original);

    const auto r = start();
    EXPECT_TRUE(r.fromFile);
    EXPECT_EQ(r.bytesRead, 206920u);
    EXPECT_EQ(state->workingTable[5].vkCode, 116);
    EXPECT_EQ(state->workingTable[200].vkCode, 77);
    EXPECT_EQ(state->workingTable[200].kind, AssignmentKind::Startup);

    ASSERT_TRUE(saveWorkingState(*state, keymap).ok);
    Bytes expected = original;
    // Only the first byte of records 0 to 107 may differ from the input. Record 200 keeps its 77
    // because no key owns it.
    for (std::size_t k = 0; k < kKeyCount; ++k) expected[recordOffset(k)] = KeyLayout[k].vkCode;
    EXPECT_EQ(readAll(keymap), expected);  // reserved image bytes and records 108..254 included
}

TEST_F(StateFileTest, WrittenFileReloadsByteIdentical) {
    const Bytes content = randomBytes(206920, 11);
    // Decoding directly skips the VK code rewrite that loading does, which is why this save gives
    // back the content unchanged and the reload below does not.
    decodeStateFile(content, &state->workingImage, state->workingTable);
    ASSERT_TRUE(saveWorkingState(*state, keymap).ok);
    EXPECT_EQ(readAll(keymap), content);

    auto other = std::make_unique<WorkingState>();
    const auto r = loadWorkingState(*other, keymap, true);
    ASSERT_TRUE(r.fromFile);
    // The += works on a temporary copy of the path, so keymap itself keeps its name.
    ASSERT_TRUE(saveWorkingState(*other, std::filesystem::path(keymap) += ".copy").ok);
    Bytes expected = content;
    for (std::size_t k = 0; k < kKeyCount; ++k) expected[recordOffset(k)] = KeyLayout[k].vkCode;
    EXPECT_EQ(readAll(std::filesystem::path(keymap) += ".copy"), expected);
    EXPECT_EQ(encodeStateFile(other->workingImage, other->workingTable), expected);
}

// A short file fills as far as it reaches; the rest keeps what it held.
TEST_F(StateFileTest, ShortAndLongFiles) {
    // The lengths end inside the image, on its border, one byte into the table, ten bytes into the
    // fourth record, one byte short of the full size, and beyond it.
    const std::size_t lengths[] = {
        0, 1, 5000, kImageSize, kImageSize + 1, kImageSize + 772 * 3 + 10, 206919, 206920, 206920 + 4096};
    for (std::size_t n : lengths) {
        SCOPED_TRACE(n);
        auto s = std::make_unique<WorkingState>();
        // Different fillers for image and table, neither equal to the file's 0x11, show for each
        // byte whether it was read or left alone.
        std::fill(s->workingImage.bytes().begin(), s->workingImage.bytes().end(), 0xAA);
        std::fill(s->workingTable.bytes().begin(), s->workingTable.bytes().end(), 0xBB);
        writeAll(keymap, Bytes(n, 0x11));

        const auto r = loadWorkingState(*s, keymap, true);
        ASSERT_TRUE(r.fromFile);
        EXPECT_EQ(r.bytesRead, std::min<std::size_t>(n, 206920));
        EXPECT_EQ(readAll(keymap).size(), n);  // loading never rewrites a file it could read
        const Bytes got = encodeStateFile(s->workingImage, s->workingTable);
        for (std::size_t i = 0; i < got.size(); ++i) {
            Byte want = i < n ? 0x11 : i < kImageSize ? 0xAA : 0xBB;
            // The VK code bytes of the layout's keys come from the layout whatever the file's
            // length, even for an empty file.
            if (i >= kImageSize && (i - kImageSize) % sizeof(KeyAssignment) == 0 &&
                (i - kImageSize) / sizeof(KeyAssignment) < kKeyCount)
                want = KeyLayout[(i - kImageSize) / sizeof(KeyAssignment)].vkCode;
            // Stops at the first difference, as a shifted half would otherwise report many
            // thousands of bytes.
            if (got[i] != want) {
                ADD_FAILURE() << "byte " << i << " is " << int(got[i]) << ", expected " << int(want);
                break;
            }
        }
    }
}

TEST_F(StateFileTest, ReloadBeforeEditorReplacesOnlyTheTable) {
    writeAll(keymap, randomBytes(206920, 3));
    state->workingImage.reportRate() = 3;
    const SettingsImage before = state->workingImage;
    const auto r = loadWorkingState(*state, keymap, false);
    ASSERT_TRUE(r.fromFile);
    EXPECT_EQ(state->workingImage, before);
    auto expected = std::make_unique<KeyAssignmentTable>();
    decodeStateFile(readAll(keymap), nullptr, *expected);
    // The load rewrites VK codes and plain decoding does not, so the expected table needs this
    // step to match.
    resetVkCodes(*expected);
    EXPECT_EQ(state->workingTable, *expected);
}

TEST_F(StateFileTest, UnreadableFileIsNotReplaced) {
    std::filesystem::create_directory(keymap);  // something that opens but cannot be read as a file
    state->workingTable[3].kind = AssignmentKind::Basic;
    const auto r = loadWorkingState(*state, keymap, true);
    EXPECT_FALSE(r.fromFile);
    EXPECT_FALSE(r.created);
    EXPECT_FALSE(r.error.empty());
    // A failed read leaves an empty table, so the kind set on record 3 above is gone, and no VK
    // codes are filled in.
    EXPECT_EQ(state->workingTable, KeyAssignmentTable{});
    EXPECT_TRUE(std::filesystem::is_directory(keymap));
}

// A full disk mid-save: the write fails, the old file stays whole and no
// temporary file is left behind.
TEST_F(StateFileTest, FailedSaveLeavesOldFileIntactAndSaysSo) {
    const Bytes old = randomBytes(206920, 5);
    writeAll(keymap, old);
    state->workingImage.reportRate() = 1;

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult r = saveWorkingState(*state, keymap);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.english().find("keymap.bin"), std::string::npos) << r.error.english();
    EXPECT_EQ(readAll(keymap), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(StateFileTest, SaveIntoMissingFolderFailsAndLoadCreatesNothing) {
    const auto nowhere = dir / "missing" / "keymap.bin";
    EXPECT_FALSE(saveWorkingState(*state, nowhere).ok);
    const auto r = loadWorkingState(*state, nowhere, true);
    // The created flag tells that no file was found and a new one was attempted; save.ok tells
    // whether the write worked.
    EXPECT_TRUE(r.created);
    EXPECT_FALSE(r.save.ok);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(StateFileTest, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    const Bytes old = randomBytes(206920, 9);
    writeAll(keymap, old);
    std::filesystem::permissions(keymap, std::filesystem::perms::owner_read);
    // Replacing a file by rename needs write access only to its folder, so the refusal has to come
    // from the file's own permissions.
    EXPECT_FALSE(saveWorkingState(*state, keymap).ok);
    EXPECT_EQ(readAll(keymap), old);
}

TEST_F(StateFileTest, DiscardAfterApplyReturnsToAppliedStateAndExitSavesSynced) {
    start();
    state->workingTable[10].kind = AssignmentKind::Basic;  // applied edit
    state->syncedImage = state->workingImage;
    commitTable(*state);
    state->workingTable[11].kind = AssignmentKind::Combine;  // unapplied edit
    const Byte appliedRate = state->syncedImage.reportRate();
    // Flipping the lowest bit gives a rate that differs from the applied one whatever its value.
    state->workingImage.reportRate() = appliedRate ^ 1;

    ASSERT_TRUE(saveSyncedState(*state, keymap).ok);
    auto reread = std::make_unique<WorkingState>();
    // Read into a separate state, so the unapplied edit still held in memory cannot hide what the
    // file contains.
    readStateFile(keymap, &reread->workingImage, reread->workingTable);
    EXPECT_EQ(reread->workingTable[10].kind, AssignmentKind::Basic);
    EXPECT_EQ(reread->workingTable[11].kind, AssignmentKind::Single);
    EXPECT_EQ(reread->workingImage.reportRate(), appliedRate);

    // Discarding takes both steps: the image is copied back here, the table by revertTable().
    // Undoing just one would mix applied and unapplied settings.
    state->workingImage = state->syncedImage;
    revertTable(*state);
    EXPECT_EQ(state->workingTable[10].kind, AssignmentKind::Basic);
    EXPECT_EQ(state->workingTable[11].kind, AssignmentKind::Single);
}

TEST(KeyAssignment, PathIsReadWithinTheFieldAndLongPathsAreRefused) {
    KeyAssignment r;
    r.path.fill(0x41);  // no terminator anywhere: 256 units of U+4141
    EXPECT_EQ(r.pathText(), std::u16string(256, u'\x4141'));

    // The field holds 256 two-byte units including the terminator, so 255 characters are the most
    // that fit: 255 * 2 = 510, with the closing zero in bytes 510 and 511.
    EXPECT_FALSE(r.setPathText(std::u16string(256, u'a')));
    EXPECT_EQ(r.path[0], 0x41);  // unchanged
    EXPECT_TRUE(r.setPathText(std::u16string(255, u'a')));
    EXPECT_EQ(r.pathText(), std::u16string(255, u'a'));
    EXPECT_EQ(r.path[510], 0);
    EXPECT_EQ(r.path[511], 0);

    // Little-endian units; an embedded zero ends the text; the bytes after the
    // terminator keep what they held.
    ASSERT_TRUE(r.setPathText(std::u16string(u"/\u20ac") + u'\0' + u"junk"));
    EXPECT_EQ(r.path[0], '/');
    EXPECT_EQ(r.path[2], 0xAC);
    EXPECT_EQ(r.path[3], 0x20);
    EXPECT_EQ(r.path[4], 0);
    // Unit 3 still holds the 'a' of the earlier path; copying past the embedded zero would have
    // put the 'j' of "junk" here.
    EXPECT_EQ(r.path[6], 'a');
    EXPECT_EQ(r.pathText(), u"/\u20ac");
}

}  // namespace
}  // namespace korvex
