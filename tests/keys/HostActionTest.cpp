/*
 * Follows a device key code from the assignment table to the shell: a record is found by code and
 * action kind, its path is split into folder and file, and the shell is asked to open them. The
 * tests pass in a recorder as the shell, so nothing is started and the calls can be inspected. The
 * split and the listing of a profile's actions are also checked on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "keys/HostAction.h"

namespace korvex {
namespace {

// Keeps the arguments of the open calls in order and reports success, so a false result from
// onDeviceKeyEvent comes from the lookup or the path, not from the shell.
struct RecordingShell : Shell {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> calls;
    ShellResult open(const std::filesystem::path& folder, const std::filesystem::path& file) override {
        calls.emplace_back(folder, file);
        return {true, {}};
    }
};

void setAction(KeyAssignmentTable& t, std::size_t i, Byte vk, Byte kind, std::u16string_view path) {
    t[i].vkCode = vk;
    t[i].kind = kind;
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(t[i].setPathText(path));
}

class HostActionTest : public testing::Test {
protected:
    std::unique_ptr<KeyAssignmentTable> table = std::make_unique<KeyAssignmentTable>();
    RecordingShell shell;
};

TEST_F(HostActionTest, LowerRecordWins) {
    // Record 101 is filled first, so the order of the writes can't explain why 100 wins.
    setAction(*table, 101, 93, AssignmentKind::OpenFile, u"/home/u/b.txt");
    setAction(*table, 100, 93, AssignmentKind::Startup, u"/usr/bin/gedit");
    EXPECT_TRUE(onDeviceKeyEvent(*table, 93, shell));
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].first, "/usr/bin");
    EXPECT_EQ(shell.calls[0].second, "gedit");
}

TEST_F(HostActionTest, RecordAboveTheKeysActs) {
    setAction(*table, 200, 77, AssignmentKind::Startup, u"/opt/tool/run");
    EXPECT_TRUE(onDeviceKeyEvent(*table, 77, shell));
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0], (std::pair<std::filesystem::path, std::filesystem::path>{"/opt/tool", "run"}));
}

TEST_F(HostActionTest, RootFolderAndPathsWithoutFileNameOpenNothing) {
    for (std::u16string_view path : {u"/", u"", u"relative", u"/home/u/Music/"}) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        setAction(*table, 5, 116, AssignmentKind::OpenFolder, path);
        // The record is still found; it is the empty file part of the split that keeps the shell
        // from being asked.
        EXPECT_TRUE(hostActionFor(*table, 116));
        EXPECT_FALSE(onDeviceKeyEvent(*table, 116, shell));
    }
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(HostActionTest, NoMatchDoesNothing) {
    setAction(*table, 5, 116, AssignmentKind::Basic, u"/usr/bin/gedit");  // not an action kind
    setAction(*table, 6, 117, AssignmentKind::Startup, u"/usr/bin/gedit");
    setAction(*table, 150, 0, AssignmentKind::Startup, u"/usr/bin/gedit");  // code 0 never matches
    // Code 118 matches here, but kind 8 is not an action kind.
    table->records[7].kind = 8;
    table->records[7].vkCode = 118;
    for (Byte code : {Byte{116}, Byte{0}, Byte{118}, Byte{200}}) {
        SCOPED_TRACE(int(code));
        EXPECT_FALSE(findHostActionRecord(*table, code));
        EXPECT_FALSE(onDeviceKeyEvent(*table, code, shell));
    }
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(findHostActionRecord(*table, 117), 6u);
}

TEST_F(HostActionTest, PathWithoutTerminatorIsUsedUpToTheFieldsEnd) {
    auto& r = table->records[9];
    r.vkCode = 57;
    r.kind = AssignmentKind::OpenFile;
    // Filled byte by byte, low byte first, so that no zero unit ends the path. Of the 256 units,
    // 100 before the slash form the folder and 155 after it the file.
    for (std::size_t i = 0; i < kPathUnits; ++i) {
        r.path[2 * i] = i == 100 ? '/' : 'x';
        r.path[2 * i + 1] = 0;
    }
    // Whatever follows the field must not leak into the name.
    r.path.back() = 0;
    table->records[10].vkCode = 'Z';
    const auto action = hostActionFor(*table, 57);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->folder, std::string(100, 'x'));
    EXPECT_EQ(action->file, std::string(155, 'x'));
}

TEST(SplitActionPath, AtTheLastSlash) {
    struct Case {
        std::u16string_view path;
        const char* folder;
        const char* file;
    };
    const Case cases[] = {
        {u"/home/u/song.mp3", "/home/u", "song.mp3"},
        {u"/home/u/Music", "/home/u", "Music"},
        {u"/vmlinuz", "/", "vmlinuz"},
        {u"/", "/", ""},
        {u"song.mp3", "song.mp3", ""},
        {u"", "", ""},
        {u"a/b/", "a/b", ""},
        {u"C:\\Music\\song.mp3", "C:\\Music\\song.mp3", ""},  // a backslash is an ordinary character here
        {u"/home/\u00fc/\u20ac \U0001F3B5.mp3", "/home/\xc3\xbc", "\xe2\x82\xac \xf0\x9f\x8e\xb5.mp3"},
        {u"/tmp/\xD800x", "/tmp", "\xef\xbf\xbdx"},  // unpaired surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Without a slash the whole text becomes the folder and the file stays empty; when the
        // last slash is the first character, it is kept as the folder. The results are UTF-8.
        const HostAction a = splitActionPath(c.path);
        EXPECT_EQ(a.folder.native(), c.folder);
        EXPECT_EQ(a.file.native(), c.file);
    }
}

// What a profile from elsewhere would make its keys do, as the profile
// manager and korvexctl show it before the profile is taken.
TEST_F(HostActionTest, ActionLinesNameEveryKeyThatStartsOrOpensSomething) {
    // The codes have nothing to do with the keys named below: record 98 with code 1 is listed as
    // Space, so the name comes from the record's index.
    setAction(*table, 98, 1, AssignmentKind::Startup, u"/usr/bin/game --fast");
    setAction(*table, 0, 2, AssignmentKind::PlaySound, u"/snd/a.wav");
    setAction(*table, 41, 3, AssignmentKind::OpenFolder, u"/srv");
    // The line break must come out as a question mark, or the rest of the path would pass for an
    // entry of its own.
    setAction(*table, 63, 4, AssignmentKind::OpenFile, u"/a\nW: starts /forged");
    setAction(*table, 200, 5, AssignmentKind::Startup, u"/opt/hidden");
    setAction(*table, 7, 6, AssignmentKind::Startup, u"");              // names nothing
    setAction(*table, 8, 7, AssignmentKind::Basic, u"/usr/bin/gedit");  // a path, but no action kind
    const std::vector<std::string> expected = {
        "Esc: plays /snd/a.wav",
        "Tab: opens the folder /srv",
        "A: opens the file /a?W: starts /forged",
        "Space: starts /usr/bin/game --fast",
        "key record 200: starts /opt/hidden",
    };
    // The lines follow record order, not the order in which the records were set.
    EXPECT_EQ(hostActionLines(*table), expected);
    EXPECT_TRUE(hostActionLines(KeyAssignmentTable{}).empty());
}

}  // namespace
}  // namespace korvex
