#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "cli/Korvexctl.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "keys/WorkingState.h"
#include "profiles/ProfileStore.h"
#include "sim/VirtualKeyboard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;

// gtest builds a new fixture for each test, so a test starts with its own empty folder plus what
// SetUp puts there, and no profile carries over.
class ProfileCommands : public ::testing::Test {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so no test runs without its working
    // state.
    void SetUp() override {
        env.clock = &clock;
        env.exeDir = dir / "bin";
        env.ackTimeout = 200ms;
        // The working state as a read of the virtual keyboard leaves it.
        ASSERT_EQ(run({"--simulate=" + state().string(), "read"}).status, kExitOk);
    }

    struct Run {
        int status;
        std::string out, err;
    };
    // args is taken by value, so the insertion changes a copy. The data folder goes in front of
    // everything else: profile({"list"}) ends up as --data-dir, the folder, profile, list.
    Run run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data().string()});
        std::ostringstream out, err;
        int s = runKorvexctl(args, out, err, env);
        return {s, out.str(), err.str()};
    }
    // Tests that need an option ahead of the word profile, such as --simulate, call run()
    // directly.
    Run profile(std::vector<std::string> args) {
        args.insert(args.begin(), "profile");
        return run(args);
    }
    fs::path data() const { return dir / "data"; }
    fs::path keymap() const { return data() / "keymap.bin"; }
    fs::path profileFile(const std::string& name) const { return data() / "Configure" / (name + ".bin"); }
    fs::path state() const { return dir / "keyboard.bin"; }

    // A function that returns a value cannot use ASSERT, so a failed read is recorded and the
    // caller still gets a state object to work with.
    std::unique_ptr<WorkingState> load(const fs::path& p) {
        auto st = std::make_unique<WorkingState>();
        EXPECT_TRUE(readStateFile(p, &st->workingImage, st->workingTable).ok) << p;
        return st;
    }
    // keymap.bin with its effect brightness and key 30's enable bit changed.
    void editWorkingState(Byte brightness, bool key30) {
        // Reads the file, changes two fields and writes it back, so profiles saved after two such
        // edits differ in those fields alone.
        auto st = load(keymap());
        st->workingImage.effectBrightness() = brightness;
        st->workingImage.setKeyEnabled(KeyLayout[30].position, key30);
        // A failure here leaves this helper only; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(writeStateFile(keymap(), st->workingImage, st->workingTable));
    }
    // Every file under the temporary folder with its content.
    std::map<std::string, Bytes> snapshot() const {
        // Folders are entries too, with empty content, so a folder that a refused command creates
        // shows up as a difference even when no file is in it.
        std::map<std::string, Bytes> m;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            m[e.path().string()] = e.is_regular_file() ? test::readAll(e.path()) : Bytes{};
        return m;
    }

    test::TempDir tmp;
    // A reference into tmp, which therefore has to be declared first: members are built in the
    // order of their declaration.
    const fs::path& dir = tmp.path();
    ManualClock clock;
    // Holds the address of clock once SetUp has run, so the two have to live equally long.
    CliEnvironment env;
};

TEST_F(ProfileCommands, ManageProfilesFromTheWorkingState) {
    const Bytes working = test::readAll(keymap());
    Run made = profile({"new"});
    ASSERT_EQ(made.status, kExitOk) << made.err;
    EXPECT_NE(made.out.find("Profile_1"), std::string::npos);
    EXPECT_EQ(test::readAll(profileFile("Profile_1")), working);  // the working state, not zeros

    // Without a change here, a load that did nothing would still pass the comparison with the
    // first working state further down.
    editWorkingState(7, false);
    ASSERT_EQ(profile({"save", "Game", "--export", (dir / "game-export.bin").string()}).status, kExitOk);
    EXPECT_EQ(test::readAll(profileFile("Game")), test::readAll(keymap()));
    EXPECT_EQ(test::readAll(dir / "game-export.bin"), test::readAll(keymap()));
    ASSERT_EQ(profile({"copy", "Game"}).status, kExitOk);
    EXPECT_EQ(test::readAll(profileFile("Copy of Game")), test::readAll(profileFile("Game")));
    ASSERT_EQ(profile({"rename", "Copy of Game", "Race"}).status, kExitOk);
    // Sorted by name: the profiles were made in the order Profile_1, Game, Copy of Game, and the
    // last one is listed under its new name.
    EXPECT_EQ(profile({"list"}).out, "Game\nProfile_1\nRace\n");

    ASSERT_EQ(profile({"export", "Profile_1", (dir / "p1.bin").string()}).status, kExitOk);
    EXPECT_EQ(test::readAll(dir / "p1.bin"), working);
    ASSERT_EQ(profile({"delete", "Race"}).status, kExitOk);
    EXPECT_FALSE(fs::exists(profileFile("Race")));

    // Loading brings the profile back into keymap.bin; import makes a profile and loads it.
    ASSERT_EQ(profile({"load", "Profile_1"}).status, kExitOk);
    EXPECT_EQ(test::readAll(keymap()), working);
    // keymap.bin holds the first working state at this point, so finding Game's bytes in it
    // afterwards shows that the import also loaded the profile.
    ASSERT_EQ(profile({"import", (dir / "game-export.bin").string(), "Again"}).status, kExitOk);
    EXPECT_EQ(test::readAll(keymap()), test::readAll(profileFile("Game")));
    EXPECT_EQ(test::readAll(profileFile("Again")), test::readAll(profileFile("Game")));
}

TEST_F(ProfileCommands, RefusedCommandsExitOneAndWriteNothing) {
    // The cases below need both names. Renaming Game to "work" collides with Work because
    // duplicates are found without regard to case, while deleting "game" finds nothing because a
    // lookup wants the exact spelling.
    ASSERT_EQ(profile({"new", "Game"}).status, kExitOk);
    ASSERT_EQ(profile({"new", "Work"}).status, kExitOk);
    // One byte tests the singular in the message. The other file has 300 * 1024 = 307200 bytes,
    // the number its message has to give.
    test::writeAll(dir / "one.bin", Bytes(1, 0x11));
    test::writeAll(dir / "big.bin", Bytes(300 * 1024, 0x11));
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The control characters come in three kinds: a tab, an escape that would start a terminal
    // sequence, and C2 85, the UTF-8 form of U+0085. The bytes of the last are both above 0x7F, so
    // a check for bytes below 0x20 would let it through. The empty list at the end stands for the
    // bare word profile.
    const std::vector<Case> cases = {
        {{"rename", "Game", "work"}, "already a profile named \"Work\""},
        {{"rename", "Game", "a/b"}, "\"/\""},
        {{"rename", "Game", ".."}, "cannot be a profile name"},
        {{"rename", "Game", ""}, "needs a name"},
        {{"new", "../outside"}, "\"/\""},
        {{"new", ""}, "needs a name"},
        {{"save", "x\ty"}, "control characters"},
        {{"new", "next\xC2\x85line"}, "control characters"},
        {{"rename", "Game", "esc\x1b[2J"}, "control characters"},
        {{"import", (dir / "one.bin").string()}, "holds 1 byte,"},
        {{"import", (dir / "big.bin").string(), "Big"}, "holds 307200 bytes,"},
        {{"import", (dir / "missing.bin").string()}, "does not exist"},
        {{"load", "Missing"}, "no profile named \"Missing\""},
        {{"delete", "game"}, "no profile named \"game\""},
        {{"export", "Game"}, "takes NAME and FILE"},
        {{"save", "Game", "--export"}, "--export needs a FILE"},
        {{"list", "extra"}, "takes no arguments"},
        {{"frobnicate"}, "unknown profile command"},
        {{}, "needs a command"},
    };
    // Taken after the profiles and input files are in place. As no case may change anything, this
    // one snapshot serves them all and their order does not matter.
    const auto before = snapshot();
    for (const Case& c : cases) {
        Run r = profile(c.args);
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.status, kExitUsage) << shown;
        // rfind with position 0 can match at the start only, which makes this a test for the
        // prefix.
        EXPECT_EQ(r.err.rfind("korvexctl: ", 0), 0u) << shown << r.err;
        // A message is a single line even when the refused name holds a line break or an escape.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << shown << r.err;
        EXPECT_TRUE(r.out.empty()) << shown << r.out;
        EXPECT_EQ(snapshot(), before) << shown;
    }
    // The limit of six and the last profile, with the window's own texts.
    for (const char* name : {"c", "d", "e", "f"}) ASSERT_EQ(profile({"new", name}).status, kExitOk);
    // Game and Work plus the four just made give six.
    const auto six = snapshot();
    // These are four ways to add a profile, and each meets the limit. The import reads a valid
    // profile, so its content gives no other reason to refuse it.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"new"},
                                               {"copy", "Game"},
                                               {"save", "Seventh"},
                                               {"import", profileFile("Game").string(), "Seventh"}}) {
        Run r = profile(args);
        EXPECT_EQ(r.status, kExitUsage) << args[0];
        EXPECT_EQ(r.err, "korvexctl: Only Create Six Profile mostly\n") << args[0];
        EXPECT_EQ(snapshot(), six);
    }
    // Five of the six go, which leaves f as the last.
    for (const char* name : {"Game", "Work", "c", "d", "e"})
        ASSERT_EQ(profile({"delete", name}).status, kExitOk);
    Run last = profile({"delete", "f"});
    EXPECT_EQ(last.status, kExitUsage);
    EXPECT_EQ(last.err, "korvexctl: Please keep a profile\n");
    EXPECT_TRUE(fs::exists(profileFile("f")));
}

TEST_F(ProfileCommands, NoWorkingStateMakesNoProfile) {
    fs::remove(keymap());
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"new"}, {"save", "Game"}}) {
        Run r = profile(args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_NE(r.err.find("no working state"), std::string::npos) << r.err;
        // The refusal comes before the profile folder is created, so not even an empty folder
        // stays behind.
        EXPECT_FALSE(fs::exists(data() / "Configure"));
    }
    // A working state that exists but holds only zeros is refused as well; otherwise new would
    // make an empty profile.
    test::writeAll(keymap(), Bytes(kImageSize, 0));
    EXPECT_EQ(profile({"new"}).status, kExitUsage);
    EXPECT_FALSE(fs::exists(profileFile("Profile_1")));
}

// A name that is not UTF-8 text is refused, as the window refuses it, and
// "profile active" with none active says so to a person, not to a script.
TEST_F(ProfileCommands, ANameThatIsNotTextIsRefusedAndNoActiveProfileIsSaid) {
    editWorkingState(12, false);
    const auto before = snapshot();
    Run bad = profile({"new", "Caf\xe9"});
    EXPECT_EQ(bad.status, kExitUsage);
    EXPECT_NE(bad.err.find("not valid UTF-8"), std::string::npos) << bad.err;
    EXPECT_EQ(snapshot(), before);
    Run none = profile({"active"});
    EXPECT_EQ(none.status, kExitOk) << none.err;
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no profile is active"), std::string::npos) << none.err;
}

TEST_F(ProfileCommands, LoadApplyPutsEachProfileOnTheKeyboard) {
    editWorkingState(12, false);
    ASSERT_EQ(profile({"save", "Bright"}).status, kExitOk);
    editWorkingState(3, true);
    ASSERT_EQ(profile({"save", "Dim"}).status, kExitOk);
    const std::string simulate = "--simulate=" + state().string();

    for (auto [name, brightness, key30] :
         {std::tuple{"Bright", 12, false}, std::tuple{"Dim", 3, true}, std::tuple{"Bright", 12, false}}) {
        const Bytes memoryBefore = test::readAll(state());
        Run r = run({simulate, "profile", "load", name, "--apply"});
        ASSERT_EQ(r.status, kExitOk) << name << r.err;
        EXPECT_NE(test::readAll(state()), memoryBefore) << name;
        VirtualKeyboard kb(clock);
        ASSERT_TRUE(kb.loadState(state()));
        EXPECT_EQ(kb.memory().effectBrightness(), brightness) << name;
        EXPECT_EQ(kb.memory().keyEnabled(KeyLayout[30].position), key30) << name;
        EXPECT_EQ(test::readAll(keymap()), test::readAll(profileFile(name))) << name;
    }
    // A keyboard that does not take the Apply: the apply's own status, and
    // the working state is still the profile the keyboard took last.
    const Bytes settingsBefore = test::readAll(data() / "settings.json");
    Run lost = run({simulate, "--sim-faults", "drop-acks=all", "profile", "load", "Dim", "--apply"});
    EXPECT_EQ(lost.status, kExitNoAcknowledge) << lost.err;
    EXPECT_EQ(test::readAll(keymap()), test::readAll(profileFile("Bright")));
    EXPECT_EQ(test::readAll(data() / "settings.json"), settingsBefore);
    EXPECT_EQ(run({"profile", "active"}).out, "Bright\n");
}

TEST_F(ProfileCommands, AnImageOnlyProfileKeepsTheKeyTable) {
    auto st = load(keymap());
    // Marks one entry of the key table, so that a load that cleared the table would be noticed.
    st->workingTable[30].kind = 3;
    ASSERT_TRUE(writeStateFile(keymap(), st->workingImage, st->workingTable));
    fs::create_directories(data() / "Configure");
    Bytes image(kImageSize, 0);
    // One byte other than zero is needed: a profile of nothing but zeros is refused as empty.
    image[regions::EffectBrightness] = 9;
    test::writeAll(profileFile("Old"), image);
    ASSERT_EQ(profile({"load", "Old"}).status, kExitOk);
    auto loaded = load(keymap());
    EXPECT_EQ(loaded->workingImage.effectBrightness(), 9);
    // The profile has no table to offer, so the one in keymap.bin has to survive while the image
    // around it is replaced.
    EXPECT_EQ(loaded->workingTable, st->workingTable);
    EXPECT_EQ(fs::file_size(profileFile("Old")), kImageSize);  // loading leaves the profile alone
}

TEST_F(ProfileCommands, ImportSaysWhatTheFilesKeysStartAndEmptyProfilesAreNamed) {
    // A profile shared by someone else, whose Space key starts a program.
    auto shared = load(keymap());
    // Entry 98 is the key that the output below calls Space.
    shared->workingTable[98].kind = AssignmentKind::Startup;
    ASSERT_TRUE(shared->workingTable[98].setPathText(u"/usr/bin/miner --pool x"));
    ASSERT_TRUE(writeStateFile(dir / "shared.bin", shared->workingImage, shared->workingTable));
    Run imported = profile({"import", (dir / "shared.bin").string(), "Shared"});
    ASSERT_EQ(imported.status, kExitOk) << imported.err;
    EXPECT_EQ(imported.out, "Imported " + (dir / "shared.bin").string() +
                                " as profile Shared; it is now the working state\n"
                                "Its keys start programs or open files:\n"
                                "  Space: starts /usr/bin/miner --pool x\n");
    // One that starts nothing says nothing more.
    ASSERT_TRUE(writeStateFile(dir / "plain.bin", shared->workingImage, KeyAssignmentTable{}));
    // This file has the same image but a default table, so the missing list of programs comes from
    // the table alone.
    imported = profile({"import", (dir / "plain.bin").string(), "Plain"});
    ASSERT_EQ(imported.status, kExitOk) << imported.err;
    EXPECT_EQ(imported.out, "Imported " + (dir / "plain.bin").string() +
                                " as profile Plain; it is now the working state\n");

    // A profile of zeros, as older versions made them: listed as empty, never loaded.
    test::writeAll(profileFile("Blank"), Bytes(kImageSize, 0));
    // Blank has the size of an image and this file that of a full state, so both sizes are tested
    // for being empty.
    test::writeAll(dir / "zeros.bin", Bytes(kStateFileSize, 0));
    Run list = profile({"list"});
    EXPECT_EQ(list.status, kExitOk);
    EXPECT_EQ(list.out, "Blank\nPlain\nShared\n");
    // The notice goes to the error stream, which leaves the names on standard output for a script
    // to read.
    EXPECT_EQ(list.err,
              "korvexctl: profile Blank is empty (it holds only zeros); load refuses it, save fills it\n");
    const auto before = snapshot();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"load", "Blank"}, {"import", (dir / "zeros.bin").string(), "Z"}}) {
        Run r = profile(args);
        EXPECT_EQ(r.status, kExitUsage) << args[0];
        EXPECT_NE(r.err.find("is empty: it holds only zeros, no settings"), std::string::npos) << r.err;
        EXPECT_EQ(snapshot(), before) << args[0];
    }
}

TEST_F(ProfileCommands, AProfileFolderLinkedByAnotherUserIsRefused) {
    const fs::path theirs = dir / "theirs";
    fs::create_directories(theirs);
    // A valid profile, so the link is the one thing left to object to.
    test::writeAll(theirs / "Game.bin", test::readAll(keymap()));
    const std::string why = test::makeForeignLink(data() / "Configure", theirs);
    // A text in why means that the link could not be made here; the test is then skipped instead
    // of failing.
    if (!why.empty()) GTEST_SKIP() << why;
    const auto before = snapshot();
    // Reading through the link is refused like writing. The import names its source by the real
    // path, so it is the destination that stops it.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"list"},
                                               {"save", "Mine"},
                                               {"new"},
                                               {"load", "Game"},
                                               {"import", (theirs / "Game.bin").string(), "X"}}) {
        Run r = profile(args);
        EXPECT_EQ(r.status, kExitUsage) << args[0];
        EXPECT_NE(r.err.find("is a symbolic link owned by another user"), std::string::npos)
            << args[0] << r.err;
        EXPECT_TRUE(r.out.empty()) << args[0] << r.out;
        // The folder behind the link lies under dir as well, so a file written through the link
        // would show here.
        EXPECT_EQ(snapshot(), before) << args[0];
    }
}

}  // namespace
}  // namespace korvex
