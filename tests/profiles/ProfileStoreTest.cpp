#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "profiles/ProfileStore.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// The two halves of a profile. A full profile file holds both, while an image-only file holds just
// the first, so the tests compare them apart as well as together.
struct State {
    SettingsImage image;
    KeyAssignmentTable table;
};

// A state whose every byte depends on `seed`, so two states never match by chance.
std::unique_ptr<State> makeState(int seed) {
    auto s = std::make_unique<State>();
    // With seed 1 the first image bytes are 31 and 38, with seed 2 they are 62 and 69. The sums
    // are cut to 8 bits, so seeds 256 apart would give the same bytes; keep the seeds in one test
    // closer than that.
    for (std::size_t i = 0; i < kImageSize; ++i) s->image.bytes()[i] = Byte((i * 7 + seed * 31) & 0xFF);
    for (std::size_t i = 0; i < kAssignmentTableSize; ++i)
        s->table.bytes()[i] = Byte((i * 13 + seed * 17) & 0xFF);
    // Without this a state that was saved and loaded again would not match its source byte for
    // byte, because a load resets these codes and the pattern above has overwritten them.
    resetVkCodes(s->table);  // as every load leaves it
    return s;
}

// Gives the exact content a saved profile file must have, so one comparison covers both image and
// table. The tests use it for files on disk and for proving that a state in memory was left alone.
Bytes bytesOf(const State& s) {
    auto v = encodeStateFile(s.image, s.table);
    return Bytes(v.begin(), v.end());
}

// An empty part is found in every text, so an expected message fragment must not be empty or its
// check proves nothing.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Googletest builds a new fixture object for each test, so no folder content passes from one test
// to the next. The profile folder itself is not created here; it appears with the first put, which
// lets tests start from a missing folder.
class ProfileStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return tmp / "Configure"; }
    fs::path file(const std::string& name) const { return folder() / name; }
    void put(const std::string& name, const Bytes& bytes) {
        fs::create_directories(folder());
        test::writeAll(file(name), bytes);
    }
    // Each file in one call gets its own content, counting from seed 100, well away from the small
    // seeds the tests use for working states. A second call starts at 100 again. An empty list
    // creates no folder.
    void putProfiles(const std::vector<std::string>& fileNames) {
        int seed = 100;
        for (const auto& n : fileNames) put(n, bytesOf(*makeState(seed++)));
    }
    // Every entry of the folder with its content: what "nothing changed" compares.
    std::map<std::string, Bytes> snapshot() const {
        // A missing folder and an empty one both give an empty map, so a test that must tell them
        // apart asks fs::exists. Anything that is not a regular file is recorded as a single slash
        // byte: its presence is compared, not its content.
        std::map<std::string, Bytes> m;
        if (!fs::exists(folder())) return m;
        for (const auto& e : fs::directory_iterator(folder()))
            m[e.path().filename().string()] = e.is_regular_file() ? test::readAll(e.path()) : Bytes{'/'};
        return m;
    }
    // Keeps the store's own order, so comparing the result also checks the sorting.
    std::vector<std::string> names(const ProfileStore& store) const {
        std::vector<std::string> v;
        for (const auto& p : store.profiles()) v.push_back(p.name);
        return v;
    }

    test::TempDir tmp;
};

TEST_F(ProfileStoreTest, NewProfileNameTakesTheFirstGap) {
    struct Case {
        std::vector<std::string> files;
        std::string expected;
    };
    // The first case runs on a folder that does not exist. For files 1 and 3 the lowest free
    // number is 2, not one past the highest, and a lone Profile_2 leaves 1 free.
    const std::vector<Case> cases = {
        {{}, "Profile_1"},
        {{"Profile_1.bin", "Profile_3.bin"}, "Profile_2"},
        {{"Profile_1.bin", "Profile_2.bin", "Profile_3.bin"}, "Profile_4"},
        {{"Profile_2.bin"}, "Profile_1"},
        // The same name in another case is the same profile on some file systems.
        {{"profile_1.bin"}, "Profile_2"},
        {{"Profile_1.BIN"}, "Profile_2"},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so leftovers of the case before would take up names. The
        // store is built only after the files are written, as it lists them on construction.
        fs::remove_all(folder());
        putProfiles(c.files);
        ProfileStore store(folder());
        EXPECT_EQ(store.NewProfileName(), c.expected) << ::testing::PrintToString(c.files);
    }
}

TEST_F(ProfileStoreTest, CopyNamesCountUpAndTheCopyHoldsTheSameBytes) {
    struct Case {
        std::vector<std::string> files;
        std::string expected;
    };
    // The first copy carries no number, and the count then starts at 1. A copy that differs only
    // in case also takes the name, so "copy of game.bin" pushes the next one to "Copy of Game 1".
    const std::vector<Case> cases = {
        {{"Game.bin"}, "Copy of Game"},
        {{"Game.bin", "Copy of Game.bin"}, "Copy of Game 1"},
        {{"Game.bin", "Copy of Game.bin", "Copy of Game 1.bin"}, "Copy of Game 2"},
        {{"Game.bin", "copy of game.bin"}, "Copy of Game 1"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder());
        putProfiles(c.files);
        ProfileStore store(folder());
        EXPECT_EQ(store.CopyProfileName("Game"), c.expected);
        ProfileResult r = store.CopyProfile(*store.find("Game"));
        ASSERT_TRUE(r) << r.line();
        EXPECT_EQ(r.name, c.expected);
        EXPECT_EQ(test::readAll(file(c.expected + ".bin")), test::readAll(file("Game.bin")));
        // The new profile is found without a Refresh, so the store must renew its listing after a
        // copy.
        EXPECT_TRUE(store.find(c.expected));
    }
}

TEST_F(ProfileStoreTest, ANewProfileHoldsTheWorkingStateAndMakesAPrivateFolder) {
    ProfileStore store(folder());
    EXPECT_TRUE(store.profiles().empty());
    EXPECT_FALSE(fs::exists(folder()));  // listing a missing folder creates nothing
    auto st = makeState(1);
    ProfileResult r = store.CreateProfile(st->image, st->table);
    ASSERT_TRUE(r) << r.line();
    EXPECT_EQ(r.name, "Profile_1");
    EXPECT_EQ(test::readAll(file("Profile_1.bin")), bytesOf(*st));
    struct stat info {};
    ASSERT_EQ(::stat(folder().c_str(), &info), 0);
    // The mask drops the file type bits and keeps the nine permission bits: the owner may do
    // everything, group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(names(store), std::vector<std::string>{"Profile_1"});
    // A name given by the caller is checked like any other.
    ProfileResult named = store.CreateProfile(st->image, st->table, "Race");
    EXPECT_TRUE(named) << named.line();
    EXPECT_EQ(names(store), (std::vector<std::string>{"Profile_1", "Race"}));
    // "Race" is taken exactly and "race" differs only in case; the other two contain a slash. The
    // profile folder is tmp/Configure, so "../outside" would land at tmp/outside.bin, which a
    // snapshot of the folder cannot show and the check after the loop looks for.
    for (const std::string bad : {"../outside", "Race", "race", "a/b"}) {
        auto before = snapshot();
        EXPECT_FALSE(store.CreateProfile(st->image, st->table, bad)) << bad;
        EXPECT_EQ(snapshot(), before) << bad;
    }
    EXPECT_FALSE(fs::exists(tmp / "outside.bin"));
}

TEST_F(ProfileStoreTest, SixAreListedByNameAndNoSeventhIsMade) {
    // Created out of order: the directory's own order must not decide.
    putProfiles({"h.bin", "B.bin", "g.bin", "a.bin", "F.bin", "c.bin", "e.bin", "D.bin"});
    ProfileStore store(folder());
    EXPECT_EQ(names(store), (std::vector<std::string>{"a", "B", "c", "D", "e", "F"}));
    EXPECT_EQ(store.unlistedCount(), 2u);
    EXPECT_TRUE(contains(store.listNote().english(), "2 more")) << store.listNote().english();
    EXPECT_TRUE(contains(store.Refresh().message.english(), "2 more"));

    auto st = makeState(1);
    const auto before = snapshot();
    for (ProfileResult r : {store.CreateProfile(st->image, st->table), store.CopyProfile(0),
                            store.ImportProfile(file("a.bin"), "New", st->image, st->table)}) {
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message.english(), profile_messages::kSixProfiles);
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(1)));  // the refused import changed nothing

    fs::remove_all(folder());
    putProfiles({"1.bin", "2.bin", "3.bin", "4.bin", "5.bin", "6.bin"});
    ProfileStore six(folder());
    EXPECT_EQ(six.unlistedCount(), 0u);
    EXPECT_TRUE(six.listNote().empty());
}

TEST_F(ProfileStoreTest, NamesAreListedInTheMacroListsOrder) {
    // Accented names stand beside their base letters; case only breaks ties,
    // and the two files that differ in their extension's case both keep a place.
    putProfiles({"Zeta.bin",
                 "\xc3\x81"
                 "bc.bin",
                 "abc.bin", "Abc.bin", "Abd.bin", "abc.BIN"});
    ProfileStore store(folder());
    // File names are compared rather than profile names, because abc.bin and abc.BIN both show as
    // "abc". The test needs a file system that keeps names differing only in case apart.
    std::vector<std::string> fileNames;
    for (const auto& p : store.profiles()) fileNames.push_back(p.fileName);
    // The bytes c3 81 are the UTF-8 form of an accented capital A. The literal is split after them
    // because b and c are hex digits and would otherwise be read as part of the escape.
    EXPECT_EQ(fileNames, (std::vector<std::string>{"Abc.bin", "abc.BIN", "abc.bin",
                                                   "\xc3\x81"
                                                   "bc.bin",
                                                   "Abd.bin", "Zeta.bin"}));
}

TEST_F(ProfileStoreTest, RenameRefusalsChangeNothing) {
    putProfiles({"Alpha.bin", "Beta.bin"});
    fs::create_directories(file("Gamma.bin"));  // not a profile, but its name is taken
    struct Case {
        std::string name;
        std::string says;
    };
    // The typed extension is dropped before comparing, so "BETA.bin" clashes with Beta. The string
    // with a NUL needs its length of 8 spelled out, since the plain constructor would stop at
    // "nul" and give a valid name. The bytes C2 85 are one control character in UTF-8, U+0085, so
    // a check of single ASCII bytes would not find it.
    const std::vector<Case> cases = {
        {"Beta", "already a profile named \"Beta\""},
        {"beta", "already a profile named \"Beta\""},
        {"BETA.bin", "already a profile named \"Beta\""},
        {"Gamma", "already holds a file named \"Gamma.bin\""},
        {"a/b", "\"/\""},
        {"../Alpha", "\"/\""},
        {"..", "cannot be a profile name"},
        {".", "cannot be a profile name"},
        {"", "needs a name"},
        {"line\nbreak", "control characters"},
        {std::string("nul\0byte", 8), "control characters"},
        {"delete\x7f", "control characters"},
        {"next\xC2\x85line", "control characters"},
        {std::string(255, 'x'), "too long"},
        {std::string(kMaxProfileNameBytes + 1, 'x'), "too long"},
    };
    ProfileStore store(folder());
    const auto before = snapshot();
    for (const Case& c : cases) {
        ProfileResult r = store.RenameProfile(*store.find("Alpha"), c.name);
        EXPECT_FALSE(r) << c.name;
        EXPECT_TRUE(contains(r.line(), c.says)) << c.name << ": " << r.line();
        // The result is shown as one line, so a refused name containing a line break must not
        // bring that break into the message.
        EXPECT_EQ(r.line().find('\n'), std::string::npos);
        EXPECT_EQ(snapshot(), before) << c.name;
        EXPECT_EQ(names(store), (std::vector<std::string>{"Alpha", "Beta"}));
    }
}

TEST_F(ProfileStoreTest, RenameMovesTheFileUnderItsNewName) {
    putProfiles({"Alpha.bin", "Beta.bin"});
    const Bytes alpha = test::readAll(file("Alpha.bin"));
    ProfileStore store(folder());
    struct Case {
        std::string from, typed, listed;
    };
    // The cases form a chain: each starts from the name the case before left behind, so their
    // order matters. The last one brings the file back to Alpha, still with its first content.
    const std::vector<Case> cases = {
        {"Alpha", "Race.bin", "Race"},  // the extension typed is not doubled
        {"Race", "race", "race"},       // a profile may change its own case
        {"race", std::string(kMaxProfileNameBytes, 'r'), std::string(kMaxProfileNameBytes, 'r')},
        {std::string(kMaxProfileNameBytes, 'r'), "Alpha", "Alpha"},
    };
    for (const Case& c : cases) {
        ProfileResult r = store.RenameProfile(*store.find(c.from), c.typed);
        // A failed rename must end the test here, since the next case would look up a name that is
        // not in the list and dereference an empty result.
        ASSERT_TRUE(r) << c.typed << ": " << r.line();
        EXPECT_EQ(test::readAll(file(c.listed + ".bin")), alpha) << c.listed;
        EXPECT_FALSE(fs::exists(file(c.from + ".bin")) && c.from != c.listed) << c.from;
        EXPECT_TRUE(store.find(c.listed));
        EXPECT_EQ(store.profiles().size(), 2u);
    }
}

TEST_F(ProfileStoreTest, AnUpperCaseExtensionIsActedOnAsItself) {
    put("X.BIN", bytesOf(*makeState(7)));
    putProfiles({"Other.bin"});
    ProfileStore store(folder());
    ASSERT_EQ(names(store), (std::vector<std::string>{"Other", "X"}));
    // The index stays valid through the load, save and export below, because none of them adds,
    // removes or renames an entry.
    const std::size_t x = *store.find("X");
    EXPECT_EQ(store.profiles()[x].fileName, "X.BIN");

    auto st = makeState(1);
    ASSERT_TRUE(store.LoadProfile(x, st->image, st->table));
    EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(7)));

    auto mine = makeState(2);
    ASSERT_TRUE(store.SaveProfile(x, mine->image, mine->table));
    EXPECT_EQ(test::readAll(file("X.BIN")), bytesOf(*mine));
    EXPECT_FALSE(fs::exists(file("X.BIN.bin")));
    EXPECT_FALSE(fs::exists(file("X.bin")));

    ASSERT_TRUE(store.ExportProfile(x, tmp / "out.bin"));
    EXPECT_EQ(test::readAll(tmp / "out.bin"), bytesOf(*mine));

    // A rename writes the extension in lower case, so X.BIN becomes Y.bin. The profile is then
    // looked up by name again, as a rename may move an entry within the sorted list.
    ASSERT_TRUE(store.RenameProfile(x, "Y"));
    EXPECT_EQ(test::readAll(file("Y.bin")), bytesOf(*mine));
    EXPECT_FALSE(fs::exists(file("X.BIN")));
    ASSERT_TRUE(store.DeleteProfile(*store.find("Y")));
    EXPECT_EQ(snapshot().size(), 1u);
}

TEST_F(ProfileStoreTest, OnlyRegularFilesAreProfiles) {
    putProfiles({"Real.bin", "notes.txt"});
    fs::create_directories(file("Folder.bin"));
    // The link points to a file that is written on the next line. By the time the store lists the
    // folder it leads to a valid profile, so it can be left out only for being a link.
    fs::create_symlink(tmp / "elsewhere.bin", file("Link.bin"));
    test::writeAll(tmp / "elsewhere.bin", bytesOf(*makeState(3)));
    ProfileStore store(folder());
    EXPECT_EQ(names(store), std::vector<std::string>{"Real"});
    // Their names are still taken: a new profile must not write through the link.
    auto st = makeState(1);
    EXPECT_FALSE(store.CreateProfile(st->image, st->table, "Link"));
    EXPECT_EQ(test::readAll(tmp / "elsewhere.bin"), bytesOf(*makeState(3)));
}

TEST_F(ProfileStoreTest, LoadReadsTheProfileAndAnImageOnlyOneKeepsTheKeyTable) {
    auto full = makeState(5);
    const Bytes image(full->image.bytes().begin(), full->image.bytes().end());
    put("Full.bin", bytesOf(*full));
    put("Old.bin", image);
    ProfileStore store(folder());
    const auto before = snapshot();

    auto st = makeState(1);
    ProfileResult r = store.LoadProfile(*store.find("Old"), st->image, st->table);
    ASSERT_TRUE(r) << r.line();
    EXPECT_EQ(st->image, full->image);
    EXPECT_EQ(st->table, makeState(1)->table);

    // Starts from a fresh state, because the load above has already put the same image in place
    // and a load that did nothing to it would go unnoticed.
    st = makeState(1);
    ASSERT_TRUE(store.LoadProfile(*store.find("Full"), st->image, st->table));
    EXPECT_EQ(bytesOf(*st), bytesOf(*full));
    // Loading reads; it never writes the profile (nor does choosing its own file to import).
    ASSERT_TRUE(store.LoadProfile(*store.find("Old"), st->image, st->table, file("Old.bin")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ProfileStoreTest, ForeignFilesAreRefusedAndTheStateIsKept) {
    putProfiles({"Game.bin"});
    struct Case {
        const char* what;
        Bytes bytes;  // empty with `missing`
        bool missing;
        std::string says;
    };
    // A whole profile is 206920 bytes, so one more gives the 206921 expected here, and 300 times
    // 1024 gives 307200. The files of zeros have sizes that are accepted, so their content must be
    // the reason for refusing them.
    const std::vector<Case> cases = {
        {"one byte", Bytes(1, 0x42), false, "1 byte,"},
        {"300 KB", Bytes(300 * 1024, 0x42), false, "307200 bytes,"},
        {"one byte too long", Bytes(kStateFileSize + 1, 0x42), false, "206921 bytes,"},
        {"empty", Bytes{}, false, "0 bytes,"},
        {"missing", Bytes{}, true, "does not exist"},
        {"zeros as old versions made them", Bytes(kImageSize, 0), false, "is empty: it holds only zeros"},
        {"zeros of a whole profile's size", Bytes(kStateFileSize, 0), false, "is empty: it holds only zeros"},
    };
    ProfileStore store(folder());
    const auto before = snapshot();
    for (const Case& c : cases) {
        const fs::path src = tmp / "import.bin";
        // Clears the file of the case before; otherwise the "missing" case would find it.
        fs::remove(src);
        if (!c.missing) test::writeAll(src, c.bytes);
        auto st = makeState(1);
        // The same source is offered to an existing profile, to a new name and to a load that
        // imports. All the calls share one state, so the check after the loop shows that none of
        // them touched it.
        for (ProfileResult r : {store.ImportProfile(src, "Game", st->image, st->table),
                                store.ImportProfile(src, "Fresh", st->image, st->table),
                                store.LoadProfile(*store.find("Game"), st->image, st->table, src)}) {
            EXPECT_FALSE(r) << c.what;
            EXPECT_TRUE(contains(r.line(), c.says)) << c.what << ": " << r.line();
        }
        EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(1))) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
    // A profile of a foreign size in the folder is refused the same way.
    put("Broken.bin", Bytes(5, 1));
    // The file was added behind the store's back, so without this find would return nothing for
    // "Broken".
    store.Refresh();
    auto st = makeState(1);
    ProfileResult r = store.LoadProfile(*store.find("Broken"), st->image, st->table);
    EXPECT_FALSE(r);
    EXPECT_TRUE(contains(r.line(), "\"Broken\" is not a keyboard profile: it holds 5 bytes")) << r.line();
    EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(1)));
    EXPECT_FALSE(store.CopyProfile(*store.find("Broken")));
}

TEST_F(ProfileStoreTest, AProfileOfZerosIsListedAsEmptyAndNeverLoaded) {
    put("Blank.bin", Bytes(kImageSize, 0));
    put("Zeros.bin", Bytes(kStateFileSize, 0));
    Bytes almost(kImageSize, 0);
    almost[kImageSize - 1] = 1;
    put("Almost.bin", almost);
    putProfiles({"Game.bin"});
    ProfileStore store(folder());
    std::map<std::string, bool> empty;
    for (const ProfileEntry& p : store.profiles()) empty[p.name] = p.empty;
    EXPECT_EQ(empty, (std::map<std::string, bool>{
                         {"Almost", false}, {"Blank", true}, {"Game", false}, {"Zeros", true}}));

    const auto before = snapshot();
    for (const char* name : {"Blank", "Zeros"}) {
        SCOPED_TRACE(name);
        auto st = makeState(1);
        const ProfileResult r = store.LoadProfile(*store.find(name), st->image, st->table);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.line(), std::string("The profile \"") + name +
                                "\" is empty: it holds only zeros, no settings (older versions made new "
                                "profiles so). Nothing was loaded.");
        EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(1)));
        const ProfilePreview preview = ProfileStore::Inspect(file(std::string(name) + ".bin"), "It");
        EXPECT_TRUE(contains(preview.error.english(), "It is empty")) << preview.error.english();
    }
    EXPECT_EQ(snapshot(), before);
    // Copying and exporting move the file as it is; only loading it is refused.
    ASSERT_TRUE(store.ExportProfile(*store.find("Blank"), tmp / "out.bin"));
    EXPECT_EQ(test::readAll(tmp / "out.bin"), Bytes(kImageSize, 0));
}

TEST_F(ProfileStoreTest, InspectTellsWhatAFileWouldStartWithoutTakingIt) {
    auto st = makeState(3);
    for (std::size_t i = 0; i < kAssignmentRecordCount; ++i) st->table[i].kind = AssignmentKind::Single;
    st->table[98].kind = AssignmentKind::Startup;
    ASSERT_TRUE(st->table[98].setPathText(u"/usr/bin/miner"));
    put("Shared.bin", bytesOf(*st));
    put("Old.bin", Bytes(st->image.bytes().begin(), st->image.bytes().end()));
    const auto before = snapshot();
    const ProfilePreview shared = ProfileStore::Inspect(file("Shared.bin"), "Shared");
    EXPECT_TRUE(shared.ok()) << shared.error;
    EXPECT_EQ(shared.actions, std::vector<std::string>{"Space: starts /usr/bin/miner"});
    // An image-only file keeps the key table it is loaded over: it brings no actions.
    const ProfilePreview old = ProfileStore::Inspect(file("Old.bin"), "Old");
    EXPECT_TRUE(old.ok()) << old.error;
    EXPECT_TRUE(old.actions.empty());
    const ProfilePreview foreign = ProfileStore::Inspect(tmp / "none.bin", "\"none.bin\"");
    EXPECT_EQ(foreign.error.english(), "\"none.bin\" does not exist.");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ProfileStoreTest, AProfileFolderThatIsAnotherUsersLinkIsNeverUsed) {
    const fs::path theirs = tmp / "theirs";
    fs::create_directories(theirs);
    test::writeAll(theirs / "Game.bin", bytesOf(*makeState(7)));
    const std::string why = test::makeForeignLink(folder(), theirs);
    if (!why.empty()) GTEST_SKIP() << why;
    const fs::path import = tmp / "import.bin";
    test::writeAll(import, bytesOf(*makeState(8)));
    auto snapshotOf = [](const fs::path& f) {
        std::map<std::string, Bytes> m;
        for (const auto& e : fs::directory_iterator(f))
            m[e.path().filename().string()] = test::readAll(e.path());
        return m;
    };
    const auto before = snapshotOf(theirs);

    ProfileStore store(folder());
    EXPECT_TRUE(store.profiles().empty());
    const std::string refusal = "not using the profile folder " + folder().string() + ": " +
                                folder().string() + " is a symbolic link owned by another user";
    EXPECT_EQ(store.listNote().english(), refusal);
    EXPECT_EQ(store.folderRefusal().english(), refusal);
    auto st = makeState(1);
    const std::vector<std::pair<const char*, ProfileResult>> results = {
        {"new", store.CreateProfile(st->image, st->table, "Mine")},
        {"save", store.SaveProfile(0, st->image, st->table)},
        {"load", store.LoadProfile(0, st->image, st->table)},
        {"import", store.ImportProfile(import, "Game", st->image, st->table)},
        {"export", store.ExportProfile(0, tmp / "out.bin")},
        {"copy", store.CopyProfile(0)},
        {"rename", store.RenameProfile(0, "Other")},
        {"delete", store.DeleteProfile(0)},
    };
    for (const auto& [what, r] : results) {
        EXPECT_FALSE(r) << what;
        EXPECT_EQ(r.line(), refusal) << what;
    }
    EXPECT_EQ(snapshotOf(theirs), before);
    EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(1)));
    EXPECT_FALSE(fs::exists(tmp / "out.bin"));

    // The user's own link is followed, as for any data file.
    fs::remove(folder());
    fs::create_directory_symlink(theirs, folder());
    store.Refresh();
    EXPECT_EQ(names(store), std::vector<std::string>{"Game"});
    EXPECT_TRUE(store.folderRefusal().empty());
}

TEST_F(ProfileStoreTest, TemporaryFilesOfKilledSavesAreClearedByTheNextSave) {
    putProfiles({"Game.bin"});
    // What a save killed before its rename leaves: a hidden, full-size file.
    const Bytes whole = bytesOf(*makeState(2));
    const std::string newOne = temporaryPrefixFor("Profile_1.bin") + "Ab12Cd";
    const std::string copyOne = temporaryPrefixFor("Copy of Game.bin") + "zz99ZZ";
    const std::string running = temporaryPrefixFor("Work.bin") + "RUNNIN";
    const std::string others = temporaryPrefixFor("Theirs.bin") + "OTHERS";
    for (const std::string& n : {newOne, copyOne, running, others}) put(n, whole);
    put(".notes~kvx", Bytes{1});  // not a temporary file's name
    put("readme.txt", Bytes{2});
    // A save still running holds its file locked; another user's file is not ours.
    const int held = ::open(file(running).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Giving a file to another user takes root. Without it the file stays ours and is cleared like
    // the other leftovers, so the expected list holds it only when the change succeeded.
    const bool chowned =
        ::geteuid() == 0 && ::chown(file(others).c_str(), test::kOtherUser, test::kOtherUser) == 0;

    ProfileStore store(folder());
    auto st = makeState(3);
    // Listing and loading read; they leave the folder as it is.
    ASSERT_TRUE(store.LoadProfile(*store.find("Game"), st->image, st->table).ok);
    EXPECT_TRUE(fs::exists(file(newOne)));
    // The save clears leftovers meant for other profiles too, not just those for Profile_1.bin.
    // The leftover for that name does not count as taking it either, so the new profile still
    // becomes Profile_1.
    ASSERT_TRUE(store.CreateProfile(st->image, st->table));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {".notes~kvx", running, "Game.bin", "Profile_1.bin", "readme.txt"};
    if (chowned) expected.push_back(others);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    ::close(held);
}

TEST_F(ProfileStoreTest, ImportReplacesTheStateAndTheProfile) {
    putProfiles({"Game.bin"});
    ProfileStore store(folder());
    auto imported = makeState(9);
    test::writeAll(tmp / "full.bin", bytesOf(*imported));
    const Bytes image(imported->image.bytes().begin(), imported->image.bytes().end());
    test::writeAll(tmp / "image.bin", image);

    auto st = makeState(1);
    // With a source file, a load takes the state from that file and also writes it over the listed
    // profile, so both must match the import afterwards.
    ASSERT_TRUE(store.LoadProfile(*store.find("Game"), st->image, st->table, tmp / "full.bin"));
    EXPECT_EQ(bytesOf(*st), bytesOf(*imported));
    EXPECT_EQ(test::readAll(file("Game.bin")), bytesOf(*imported));

    // An image-only file under a new name: the key table stays, the profile is whole.
    st = makeState(1);
    ProfileResult r = store.ImportProfile(tmp / "image.bin", "Old", st->image, st->table);
    ASSERT_TRUE(r) << r.line();
    EXPECT_EQ(st->image, imported->image);
    EXPECT_EQ(st->table, makeState(1)->table);
    // The file written is the imported image joined with the table already in memory, not a copy
    // of the shorter source.
    EXPECT_EQ(test::readAll(file("Old.bin")), bytesOf(*st));
    // A bad name for the new profile refuses the import as a whole.
    st = makeState(1);
    // The name has to be refused before the state is replaced. With the profile folder at
    // tmp/Configure, this one would lead to tmp/escape.bin.
    EXPECT_FALSE(store.ImportProfile(tmp / "full.bin", "../escape", st->image, st->table));
    EXPECT_EQ(bytesOf(*st), bytesOf(*makeState(1)));
    EXPECT_FALSE(fs::exists(tmp / "escape.bin"));
}

TEST_F(ProfileStoreTest, SaveWritesTheProfileAndExportsAndSaysWhatFailed) {
    putProfiles({"Game.bin", "Work.bin"});
    ProfileStore store(folder());
    auto st = makeState(4);
    ASSERT_TRUE(store.SaveProfile(*store.find("Game"), st->image, st->table, tmp / "export.bin"));
    EXPECT_EQ(test::readAll(file("Game.bin")), bytesOf(*st));
    EXPECT_EQ(test::readAll(tmp / "export.bin"), bytesOf(*st));
    EXPECT_EQ(snapshot().size(), 2u);  // no temporary file left behind

    // An export that cannot be written: the profile is saved, the result says the export failed.
    auto next = makeState(5);
    // The parent folders of the export do not exist, so writing it fails after the profile itself
    // is saved. A false result from a save therefore does not mean that the profile is unchanged.
    ProfileResult r =
        store.SaveProfile(*store.find("Game"), next->image, next->table, tmp / "no" / "such" / "x.bin");
    EXPECT_FALSE(r);
    EXPECT_TRUE(contains(r.line(), "saved, but not exported")) << r.line();
    EXPECT_EQ(test::readAll(file("Game.bin")), bytesOf(*next));

    // A read-only profile is not replaced, and the result says so.
    fs::permissions(file("Work.bin"), fs::perms::owner_read);
    const Bytes work = test::readAll(file("Work.bin"));
    if (::access(file("Work.bin").c_str(), W_OK) != 0) {  // root may write anyway
        ProfileResult ro = store.SaveProfile(*store.find("Work"), next->image, next->table);
        EXPECT_FALSE(ro);
        EXPECT_TRUE(contains(ro.line(), "\"Work\" was not saved")) << ro.line();
        EXPECT_EQ(test::readAll(file("Work.bin")), work);
    }
}

TEST_F(ProfileStoreTest, DeleteKeepsTheLastProfile) {
    putProfiles({"Game.bin", "Work.bin"});
    ProfileStore store(folder());
    ASSERT_TRUE(store.DeleteProfile(*store.find("Game")));
    EXPECT_FALSE(fs::exists(file("Game.bin")));
    EXPECT_EQ(names(store), std::vector<std::string>{"Work"});
    ProfileResult r = store.DeleteProfile(0);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message.english(), profile_messages::kKeepOne);
    EXPECT_TRUE(fs::exists(file("Work.bin")));
    EXPECT_FALSE(store.DeleteProfile(5));  // no such entry
}

}  // namespace
}  // namespace korvex
