/*
 * Checks how the desktop entry that starts the program at login is located, written, read back and
 * removed. The path comes from two environment values passed in as a struct, so the tests point
 * them at a temporary folder and leave the real configuration alone. The fixture tests drive
 * setAutostart and autostartStatus in turn and compare their answers with what is on disk.
 * Failures are expected as error texts in the results, not as exceptions.
 */
#include "session/Autostart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    auto bytes = test::readAll(p);
    return {bytes.begin(), bytes.end()};
}

// An ofstream does not create folders, so the parents are made first. An existing file is
// replaced, and the temporary stream closes at the end of the statement, so the text is on disk
// before the next read.
void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// An absolute config folder wins, otherwise .config under home is used. When neither value is
// usable the result is an empty path, not one relative to the working directory.
TEST(AutostartPath, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/autostart/korvex.desktop"},
        {"", "/home/u", "/home/u/.config/autostart/korvex.desktop"},
        {"relative/cfg", "/home/u", "/home/u/.config/autostart/korvex.desktop"},  // ignored when relative
        {"/cfg", "", "/cfg/autostart/korvex.desktop"},
        {"", "", ""},
        {"relative", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autostartFile({c.xdg, c.home}), fs::path(c.expected)) << c.xdg << " | " << c.home;
}

class Autostart : public ::testing::Test {
protected:
    // dir must stay declared before env, whose initialiser uses it. Neither config nor home is
    // created here, and each test gets a new fixture and so a new folder.
    test::TempDir dir;
    AutostartEnvironment env{(dir / "config").string(), (dir / "home").string()};
    // Spelled out by hand and not taken from autostartFile, so the tests compare against an
    // independent path.
    fs::path file() const { return dir / "config" / "autostart" / "korvex.desktop"; }
};

TEST_F(Autostart, OnWritesTheEntryStatusSeesItOffRemovesIt) {
    // Neither config nor its autostart folder exists yet.
    AutostartStatus before = autostartStatus(env);
    EXPECT_TRUE(before.error.empty()) << before.error;
    EXPECT_FALSE(before.enabled);
    EXPECT_EQ(before.file, file());

    AutostartResult on = setAutostart(env, true);
    ASSERT_TRUE(on.ok) << on.error;
    EXPECT_EQ(on.file, file());
    const std::string text = readText(file());
    // rfind with position 0 can match only at the very start, so this checks that the group header
    // is the first line.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    // The newlines on both sides make this a whole-line match; an Exec line with further arguments
    // would fail.
    EXPECT_NE(text.find("\nExec=korvex --background\n"), std::string::npos) << text;
    EXPECT_TRUE(autostartStatus(env).enabled);

    // A neighbour in the folder belongs to someone else and stays.
    writeText(dir / "config" / "autostart" / "other.desktop", "[Desktop Entry]\nExec=other\n");
    AutostartResult off = setAutostart(env, false);
    ASSERT_TRUE(off.ok) << off.error;
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(fs::exists(dir / "config" / "autostart" / "other.desktop"));
    EXPECT_FALSE(autostartStatus(env).enabled);

    // Off when already off is still a success.
    EXPECT_TRUE(setAutostart(env, false).ok);
}

TEST_F(Autostart, WithoutXdgConfigHomeTheEntryGoesUnderHome) {
    env.xdgConfigHome.clear();
    ASSERT_TRUE(setAutostart(env, true).ok);
    EXPECT_TRUE(fs::is_regular_file(dir / "home" / ".config" / "autostart" / "korvex.desktop"));
    // The unused config folder must not appear as a side effect.
    EXPECT_FALSE(fs::exists(dir / "config"));
    EXPECT_TRUE(autostartStatus(env).enabled);
}

// Either key can disable the entry, blanks around the equals sign are accepted, and commented
// lines do not count. An entry without either key is enabled.
TEST_F(Autostart, StatusHonoursTheKeysThatDisableAnEntry) {
    struct Case {
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nExec=korvex --background\n", true},
        {"[Desktop Entry]\nExec=korvex\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=korvex\nHidden = true\n", false},
        {"[Desktop Entry]\nExec=korvex\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=korvex\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=korvex\nX-GNOME-Autostart-enabled=true\n", true},
        // Only the main group counts.
        {"[Desktop Entry]\nExec=korvex\n[Desktop Action x]\nHidden=true\n", true},
        {"# Hidden=true\n[Desktop Entry]\nExec=korvex\n", true},
        {"", true},  // present but empty: the desktop would still consider it
    };
    for (const Case& c : cases) {
        writeText(file(), c.text);
        AutostartStatus s = autostartStatus(env);
        EXPECT_TRUE(s.error.empty()) << s.error;
        EXPECT_EQ(s.enabled, c.enabled) << c.text;
    }
}

TEST_F(Autostart, OnReplacesADisabledEntryAndLeavesNoTemporaryFile) {
    writeText(file(), "[Desktop Entry]\nExec=korvex\nHidden=true\n");
    ASSERT_FALSE(autostartStatus(env).enabled);
    ASSERT_TRUE(setAutostart(env, true).ok);
    EXPECT_TRUE(autostartStatus(env).enabled);
    // The file is written anew, not edited: the old Hidden line must be gone, or the entry would
    // stay disabled.
    EXPECT_EQ(readText(file()), autostartEntry());
    int entries = 0;
    // Counting what is in the folder catches a leftover temporary file under whatever name.
    for (const auto& e : fs::directory_iterator(file().parent_path())) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "korvex.desktop");
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(Autostart, FailuresAreReportedNotThrown) {
    // No place for the entry at all.
    AutostartEnvironment none{"", ""};
    // Without a path both directions fail. Off is no silent success here, unlike removing an entry
    // that is already absent.
    EXPECT_FALSE(setAutostart(none, true).ok);
    EXPECT_FALSE(setAutostart(none, false).ok);
    AutostartStatus s = autostartStatus(none);
    EXPECT_FALSE(s.enabled);
    EXPECT_NE(s.error.find("HOME"), std::string::npos) << s.error;

    // "autostart" is a file, so the folder cannot be made.
    writeText(dir / "config" / "autostart", "not a folder");
    AutostartResult r = setAutostart(env, true);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.english().find("autostart"), std::string::npos) << r.error;
    // The blocking file has to go first, or the folders for the next step could not be created.
    fs::remove(dir / "config" / "autostart");

    // The entry's name is taken by a folder: status and on say so.
    fs::create_directories(file() / "inside");
    s = autostartStatus(env);
    EXPECT_FALSE(s.enabled);
    EXPECT_NE(s.error.find("not a regular file"), std::string::npos) << s.error;
    r = setAutostart(env, true);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(fs::is_directory(file() / "inside"));  // nothing removed on the way
    r = setAutostart(env, false);                      // a non-empty folder cannot be removed as an entry
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

}  // namespace
}  // namespace korvex
