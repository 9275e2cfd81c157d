// A key's "Startup" target really started: desktop entries, a terminal entry
// and a plain program, each reaching a test program that writes down the
// folder it runs in and the arguments it was given.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "QtTestSupport.h"
#include "app/QtShell.h"
#include "keys/HostAction.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first, so callers can name any path under the test root. The mode
// is set explicitly and does not depend on the umask; only files that are to be run ask for 0755.
void writeText(const fs::path& p, const std::string& text, bool executable = false) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the mode changes or anything runs the file.
    std::ofstream(p, std::ios::binary) << text;
    ::chmod(p.c_str(), executable ? 0755 : 0644);
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes its working folder on the first line and "[argv0][argv1]..." on the
// second, into the file named by KORVEX_ARGV_OUT, in one rename.
constexpr const char* kArgvWriter =
    "#!/bin/sh\n"
    "out=\"$KORVEX_ARGV_OUT\"\n"
    "{ printf '%s\\n' \"$PWD\"; printf '[%s]' \"$0\" \"$@\"; printf '\\n'; } > \"$out.part\" && mv "
    "\"$out.part\" "
    "\"$out\"\n";

// Each test gets a new fixture, so the folder tree and the round counter start afresh and the
// temporary folder goes away with it.
class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    fs::path root() const { return fs::path(tmp.path().toStdString()); }
    fs::path bin() const { return root() / "bin"; }

    // Starts `file` in `folder` and returns what the test program wrote, or
    // "(nothing)" when it was not started within a few seconds.
    std::string started(QtShell& shell, const fs::path& folder, const fs::path& file,
                        ShellResult* result = nullptr) {
        // A new name for each start (argv-1, argv-2, ...) keeps the output of an earlier start
        // from being taken for this one.
        const fs::path out = root() / ("argv-" + std::to_string(++m_round));
        // The script finds its output path in its environment, so this has to be set before the
        // shell starts it.
        qputenv("KORVEX_ARGV_OUT", QByteArray::fromStdString(out.string()));
        const ShellResult r = shell.open(folder, file);
        if (result) *result = r;
        // A refusal returns at once with its reason instead of waiting for a file that will not
        // come.
        if (!r) return "(refused) " + r.message.english();
        // Up to 100 waits of 50 ms, about five seconds, with Qt's events still handled. Existence
        // is enough to stop on, because the script renames its finished file into place.
        for (int i = 0; i < 100 && !fs::exists(out); ++i) QTest::qWait(50);
        return fs::exists(out) ? readText(out) : "(nothing)";
    }

    QTemporaryDir tmp;
    int m_round = 0;
};

}  // namespace

TEST_F(ShellTest, DesktopEntriesProgramsAndTerminalsStartWithTheirArguments) {
    writeText(bin() / "argv-writer", kArgvWriter, true);
    // The same script stands in for the terminal: it does not run the command it is given, it only
    // records it.
    writeText(bin() / "my-term", kArgvWriter, true);
    const fs::path apps = root() / "apps";
    const fs::path work = root() / "work dir";
    fs::create_directories(work);
    const fs::path home = root() / "home";
    fs::create_directories(home);
    const std::string writer = (bin() / "argv-writer").string();
    // The file holds \\"hi\\": undoing the entry's string escapes leaves \"hi\", and undoing the
    // Exec quoting leaves "hi". %f and %U vanish since no files are passed, %i becomes two
    // arguments, %k the entry's own path and %% a single percent sign.
    writeText(apps / "game.desktop",
              "[Desktop Entry]\nType=Application\nName=Game\nIcon=game-icon\n"
              "Exec=argv-writer %f \"two words\" \"say \\\\\"hi\\\\\"\" %i --at=%k %U 100%%\n"
              "Path=" +
                  work.string() + "\n");
    // With no Path line, this entry is expected to run in the home folder.
    writeText(apps / "top.desktop", "[Desktop Entry]\nExec=argv-writer --once\nTerminal=true\n");
    writeText(apps / "empty.desktop", "[Desktop Entry]\nName=Nothing\n");
    writeText(apps / "tool", kArgvWriter, true);

    QtShell shell(LaunchEnvironment{bin().string(), "my-term", home.string()});
    struct Case {
        const char* name;
        const char* file;
        std::string expected;
    };
    const Case cases[] = {
        {"an entry's Exec line, in its Path", "game.desktop",
         work.string() + "\n[" + writer + "][two words][say \"hi\"][--icon][game-icon][--at=" +
             (apps / "game.desktop").string() + "][100%]\n"},
        {"a terminal entry through the user's terminal", "top.desktop",
         home.string() + "\n[" + (bin() / "my-term").string() + "][-e][" + writer + "][--once]\n"},
        {"a program as itself, in its folder", "tool",
         apps.string() + "\n[" + (apps / "tool").string() + "]\n"},
        {"an entry without Exec starts nothing", "empty.desktop",
         "(refused) empty.desktop has no Exec line: it names nothing to start."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(started(shell, apps, c.file), c.expected);
    }
}

TEST_F(ShellTest, AKeyThatCannotStartSaysWhy) {
    const fs::path apps = root() / "apps";
    // The program is sh, which is put on the search path below, so the missing terminal is the
    // only reason left to refuse.
    writeText(apps / "top.desktop", "[Desktop Entry]\nExec=sh -c true\nTerminal=true\n");
    auto table = std::make_unique<KeyAssignmentTable>();
    (*table)[5].kind = AssignmentKind::Startup;
    (*table)[5].vkCode = 0x70;
    ASSERT_TRUE(
        (*table)[5].setPathText(QString::fromStdString((apps / "top.desktop").string()).toStdU16String()));
    // No terminal anywhere on this PATH.
    writeText(bin() / "sh", "#!/bin/sh\n", true);
    QtShell shell(LaunchEnvironment{bin().string(), "", root().string()});
    // Goes in through the key event, which finds the assignment by the code stored in slot 5, not
    // by calling the shell directly.
    const std::optional<ShellResult> r = onDeviceKeyEvent(*table, 0x70, shell);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->message,
              "top.desktop runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or "
              "install xterm.");
}
