// What starting a key's target means: desktop entries as the desktop starts
// them, executables as themselves, anything else opened; decided against a
// private PATH, so no program of the machine is found by chance.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Launch.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders, so a test can write into apps() without making it first. The
// unnamed stream is closed at the end of its statement, so the text is on file before the mode is
// set. The mode is set on every call because a new file gets no execute bit from the stream, and
// an overwritten one would keep its old mode.
void writeText(const fs::path& p, const std::string& text, bool executable = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    ::chmod(p.c_str(), executable ? 0755 : 0644);
}

// Brackets make the argument boundaries visible in one string: {"a b"} gives [a b], {"a", "b"}
// gives [a][b], and an empty argument still shows as [].
std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += "[" + s + "]";
    return out;
}

// Each test gets a fresh fixture, and so its own temporary folder with bin, home and apps in it.
// The tests only look at the plan that planLaunch returns; the scripts in bin are never run.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeText(bin() / "game", "#!/bin/sh\n", true);
        writeText(bin() / "helper", "#!/bin/sh\n", true);
        writeText(bin() / "notes", "not a program\n");  // on PATH, but not executable
        fs::create_directories(home());
        // The space in the name lets a Path= value with a space be checked as a working folder.
        fs::create_directories(tmp.path() / "work dir");
    }
    fs::path bin() const { return tmp.path() / "bin"; }
    fs::path home() const { return tmp.path() / "home"; }
    fs::path apps() const { return tmp.path() / "apps"; }
    // The values are given by position. The bin folder is the whole search path, so a bare name
    // such as game resolves only to what a test has put there. The terminal test sets the terminal
    // on its own copy.
    LaunchEnvironment env() const { return {bin().string(), "", home().string()}; }

    test::TempDir tmp;
};

TEST_F(LaunchTest, DesktopEntriesStartTheirExecLine) {
    // Rows may leave out the trailing members: then the working folder is expected to be home and
    // the launch to succeed. The markers in angle brackets stand for paths known only at run time,
    // which the loop below fills in.
    struct Case {
        const char* name;
        std::string entry;  // the file's text after its first line, "[Desktop Entry]"
        std::string argv;   // what is started, "[arg][arg]"; "<game>" stands for the program's path
        std::string folder = "<home>";
        std::string refusal = {};  // non-empty: refused, and the message is this
    };
    // The text %k must expand to: the full path of the entry that the loop writes, built from the
    // same parts as apps().
    const std::string k = (tmp.path() / "apps" / "k.desktop").string();
    // Escapes are undone in two passes, first those of the string value, then those of the quoted
    // argument. In the raw strings below, "a\\\\b" becomes "a\\b" after the first pass and a\b
    // after the second. A file code standing alone vanishes with its argument, while --file=%f
    // leaves --file= behind. Single quotes do not quote, so they stay in the argument.
    const std::vector<Case> cases = {
        {"no field codes", "Exec=game --fast\n", "[<game>][--fast]"},
        {"every file and address code goes", "Exec=game %f %F %u %U --end\n", "[<game>][--end]"},
        {"an icon becomes two arguments", "Exec=game %i\nIcon=game-icon\n", "[<game>][--icon][game-icon]"},
        {"no icon, no arguments", "Exec=game %i x\n", "[<game>][x]"},
        {"name and location", "Exec=game %c %k\nName=My Game\n", "[<game>][My Game][" + k + "]"},
        {"codes inside a word", "Exec=game --file=%f --at=%k 100%%\n",
         "[<game>][--file=][--at=" + k + "][100%]"},
        {"deprecated codes go", "Exec=game %d %D %n %N %v %m x\n", "[<game>][x]"},
        {"a quoted argument keeps its spaces", "Exec=game \"two  words\" 'single'\n",
         "[<game>][two  words]['single']"},
        {"escaped characters in quotes",
         R"(Exec=game "say \\"hi\\"" "\\$HOME" "back\\`tick" "a\\\\b")"
         "\n",
         R"([<game>][say "hi"][$HOME][back`tick][a\b])"},
        {"the string escapes come first",
         R"(Exec=game\sx "tab\there")"
         "\n",
         "[<game>][x][tab\there]"},
        {"an empty quoted argument stays", "Exec=game \"\" end\n", "[<game>][][end]"},
        {"a program by its full path", "Exec=" + (tmp.path() / "bin" / "helper").string() + " a\n",
         "[" + (tmp.path() / "bin" / "helper").string() + "][a]"},
        {"Path is the working folder", "Exec=game\nPath=" + (tmp.path() / "work dir").string() + "\n",
         "[<game>]", (tmp.path() / "work dir").string()},
        {"TryExec that is installed", "Exec=game\nTryExec=helper\n", "[<game>]"},
        {"a localised Exec is not the Exec", "Exec[de]=helper\nExec=game\n", "[<game>]"},
        {"keys of other groups are not the entry's", "Exec=game\n[Desktop Action New]\nExec=helper --new\n",
         "[<game>]"},
        {"Terminal=false", "Exec=game\nTerminal=false\n", "[<game>]"},
        // Refused, with what the user reads.
        {"no Exec line", "Name=Nothing\n", "", "", "k.desktop has no Exec line: it names nothing to start."},
        {"an empty Exec line", "Exec=  \n", "", "", "k.desktop has no Exec line: it names nothing to start."},
        {"TryExec that is not installed", "Exec=game\nTryExec=/nonexistent/tool\n", "", "",
         "k.desktop cannot start: the program it needs (TryExec=/nonexistent/tool) is not installed."},
        {"TryExec that is not executable", "Exec=game\nTryExec=notes\n", "", "",
         "k.desktop cannot start: the program it needs (TryExec=notes) is not installed."},
        {"a program that is not there", "Exec=missing-tool --x\n", "", "",
         "k.desktop cannot start: its program missing-tool was not found."},
        {"Terminal=true and no terminal", "Exec=game\nTerminal=true\n", "", "",
         "k.desktop runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or "
         "install "
         "xterm."},
        {"a quote never closed", "Exec=game \"open\n", "", "",
         "k.desktop: its Exec line has a quote that is never closed."},
        {"an unknown field code", "Exec=game %z\n", "", "",
         "k.desktop: its Exec line has the unknown field code %z."},
        {"a Path that is not there", "Exec=game\nPath=/nonexistent/dir\n", "", "",
         "k.desktop cannot start: its folder (Path=/nonexistent/dir) does not exist."},
        {"a directory entry", "Type=Directory\nName=Games\n", "", "",
         "k.desktop is a launcher of type Directory, which starts nothing."},
        {"a value with a line break stays one line", "Type=Odd\\nline\tx\n", "", "",
         "k.desktop is a launcher of type Odd\\nline\\tx, which starts nothing."},
    };
    // Every row overwrites the same k.desktop, so no key of an earlier row can reach a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(apps() / "k.desktop", "[Desktop Entry]\n" + c.entry);
        const Launch l = planLaunch(apps(), "k.desktop", env());
        if (!c.refusal.empty()) {
            EXPECT_EQ(l.kind, Launch::Kind::Refused);
            EXPECT_EQ(l.message, c.refusal);
            // The refused rows carry an empty argv and folder only to reach the refusal member, so
            // the checks below must not see them.
            continue;
        }
        // This ends the whole test, not just the row, and prints the refusal that came instead of
        // a plan.
        ASSERT_EQ(l.kind, Launch::Kind::Start) << l.message;
        std::string expected = c.argv;
        const std::string game = (bin() / "game").string();
        // Replaces until no marker is left; this ends because the program's path does not itself
        // contain the marker.
        for (std::size_t at; (at = expected.find("<game>")) != std::string::npos;)
            expected.replace(at, 6, game);
        EXPECT_EQ(join(l.argv), expected);
        EXPECT_EQ(l.folder.string(), c.folder == "<home>" ? home().string() : c.folder);
        // A launcher has no fallback to being opened, unlike the plain executable in the last
        // test.
        EXPECT_FALSE(l.openIfStartFails);
    }
}

TEST_F(LaunchTest, ATerminalIsFoundTheUsualWay) {
    const fs::path entry = apps() / "top.desktop";
    // The quoted "a b" shows that the command reaches the terminal as separate arguments: it must
    // arrive as [a b], not be split at the space or glued into one command line.
    writeText(entry, "[Desktop Entry]\nType=Application\nExec=game \"a b\"\nTerminal=true\n");
    const std::string game = (bin() / "game").string();
    struct Case {
        const char* name;
        // The order within a row has no effect, since these only become files in one folder; which
        // one wins is planLaunch's choice.
        std::vector<const char*> terminals;  // put on PATH
        std::string terminalVariable;
        std::string argv;  // "<bin>" stands for the PATH folder
    };
    const std::vector<Case> cases = {
        {"$TERMINAL first", {"xterm", "my-term"}, "my-term", "[<bin>/my-term][-e][" + game + "][a b]"},
        {"the system's choice next",
         {"xterm", "x-terminal-emulator"},
         "",
         "[<bin>/x-terminal-emulator][-e][" + game + "][a b]"},
        {"a $TERMINAL that is not there is passed over",
         {"xterm"},
         "gone-term",
         "[<bin>/xterm][-e][" + game + "][a b]"},
        {"each terminal with its own way to take a command",
         {"gnome-terminal"},
         "",
         "[<bin>/gnome-terminal][--][" + game + "][a b]"},
        {"one that takes the command as it is",
         {"xdg-terminal-exec", "xterm"},
         "",
         "[<bin>/xdg-terminal-exec][" + game + "][a b]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A terminal left from the previous row could win over the one expected now. Removing a
        // file that is not there is no error, so the first row passes too. A new terminal name
        // used in a row has to be added to this list.
        for (const char* t :
             {"xterm", "my-term", "x-terminal-emulator", "gnome-terminal", "xdg-terminal-exec"})
            fs::remove(bin() / t);
        for (const char* t : c.terminals) writeText(bin() / t, "#!/bin/sh\n", true);
        LaunchEnvironment e = env();
        e.terminal = c.terminalVariable;
        const Launch l = planLaunch(apps(), "top.desktop", e);
        ASSERT_EQ(l.kind, Launch::Kind::Start) << l.message;
        std::string expected = c.argv;
        for (std::size_t at; (at = expected.find("<bin>")) != std::string::npos;)
            expected.replace(at, 5, bin().string());
        EXPECT_EQ(join(l.argv), expected);
    }
}

TEST_F(LaunchTest, OtherFilesStartAsThemselvesOrOpen) {
    writeText(apps() / "tool", "#!/bin/sh\n", true);
    writeText(apps() / "readme.txt", "text\n");
    writeText(apps() / "site.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.org/\n");
    // The Exec line names an installed program, so only the missing group header can cause the
    // refusal.
    writeText(apps() / "broken.desktop", "Exec=game\n");

    Launch l = planLaunch(apps(), "tool", env());
    EXPECT_EQ(l.kind, Launch::Kind::Start);
    EXPECT_EQ(join(l.argv), "[" + (apps() / "tool").string() + "]");
    // An executable started as itself runs in the folder it lies in, whereas a desktop entry
    // without Path runs in home.
    EXPECT_EQ(l.folder, apps());
    // The execute bit alone does not prove that a file can be started, so the plan lets the caller
    // open it instead if the start fails.
    EXPECT_TRUE(l.openIfStartFails);

    l = planLaunch(apps(), "readme.txt", env());
    EXPECT_EQ(l.kind, Launch::Kind::Open);
    EXPECT_EQ(l.target, (apps() / "readme.txt").string());

    l = planLaunch(apps(), "site.desktop", env());
    EXPECT_EQ(l.kind, Launch::Kind::Open);
    // For a link entry the thing to open is its URL, not the path of the .desktop file.
    EXPECT_EQ(l.target, "https://example.org/");

    l = planLaunch(apps(), "broken.desktop", env());
    EXPECT_EQ(l.kind, Launch::Kind::Refused);
    EXPECT_EQ(l.message, "broken.desktop is not a launcher: it does not begin with a [Desktop Entry] group.");

    l = planLaunch(apps(), "gone", env());
    EXPECT_EQ(l.kind, Launch::Kind::Refused);
    EXPECT_EQ(l.message, (apps() / "gone").string() + " does not exist.");

    // A FIFO named like a launcher is refused, never waited on.
    ASSERT_EQ(::mkfifo((apps() / "fifo.desktop").c_str(), 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, and here none ever does,
    // so a plan that simply opened the file would hang the test.
    l = planLaunch(apps(), "fifo.desktop", env());
    EXPECT_EQ(l.kind, Launch::Kind::Refused);
    EXPECT_NE(l.message.english().find("not a regular file"), std::string::npos) << l.message;
}

}  // namespace
}  // namespace korvex
