// korvexctl killed at an exact system call of a change (strace's fault
// injection: the Nth rename, flush, write, unlink or open of the run is met
// with SIGKILL) across the macro, key, profile and rule commands, with the
// data folder spelled three ways. After the next start, spelled another way,
// the files always agree: keymap.bin and MacroDefine.bin, the rules, the
// active profile and the profile folder; no journal, note or temporary file
// remains.
//
// KORVEX_KILL_ROUNDS sets how many kills (the default is a representative
// share that crosses every command and every kind of call).
//
// And the same changes on a full disk: a change that does not fit leaves
// every file as it was and says so.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "session/AutoRules.h"
#include "session/Session.h"
#include "support/FilesAgree.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#ifndef KORVEXCTL_PATH
#error KORVEXCTL_PATH names the korvexctl to kill
#endif

namespace korvex {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;  // exit status, or 128 + the signal that ended it
    std::string out;
};

// Runs `argv` in `cwd` with the test's own runtime folder, its output captured.
Ran runIn(const fs::path& cwd, const fs::path& runtime, std::vector<std::string> argv) {
    const fs::path outFile = runtime / "out.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(cwd.c_str()) != 0) ::_exit(120);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) ::_exit(121);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(122);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Ran r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outFile);
    r.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

bool straceWorks(const fs::path& runtime) {
    return runIn(runtime, runtime, {"strace", "-qq", "-o", "/dev/null", "true"}).status == 0;
}

struct Command {
    const char* what;
    std::vector<std::string> args;
};

// Temporary files of our saves, the journal and notes that must not outlive a start.
std::string leftOver(const fs::path& data) {
    std::string found;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        const std::string name = e.path().filename().string();
        if (name.find("~kvx") != std::string::npos || name == kSaveJournalName) found += name + " ";
    }
    return found;
}

std::string settingsDisagree(const fs::path& data) {
    std::ifstream in(data / "settings.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const json::ParseResult p = json::parse(text);
    if (!p.value || !p.value->isObject()) return "settings.json is not a JSON object: " + text;
    const json::Value& s = *p.value;
    if (!s["profileFolderChange"].isNull()) return "a profile change note remains";
    auto exists = [&](const std::string& name) { return fs::exists(data / "Configure" / (name + ".bin")); };
    const AutoProfileSettings rules = autoProfileSettingsFrom(s[kAutoProfilesKey]);
    for (const AutoRule& r : rules.rules)
        if (r.enabled && !exists(r.profile))
            return "an enabled rule names \"" + r.profile + "\", which is gone";
    // The user's rule, and the one auto add makes when it got that far.
    if (rules.rules.empty() || rules.rules.size() > 2 || rules.rules.back().pattern != "steam")
        return "the user's rule is gone, or a rule came twice";
    const json::Value& active = s["activeProfile"]["name"];
    if (active.isString() && !active.asString().empty() && !exists(active.asString()))
        return "the active profile \"" + active.asString() + "\" is gone";
    return {};
}

// A test's own folder: its runtime folder, the virtual keyboard's memory, and
// `base`, a data folder with what a user has (two macros that keys play, two
// profiles, a rule, an active profile), made by korvexctl.
struct UsersFolder {
    test::TempDir tmp;
    fs::path runtime = tmp / "run";
    fs::path work = tmp.path();
    fs::path base = work / "base";
    fs::path data = work / "data";
    std::string kb = "--simulate=" + (work / "keyboard.bin").string();

    UsersFolder() {
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }
    // korvexctl with `args` on the data folder spelled `folder`.
    std::vector<std::string> argv(const std::string& folder, const std::vector<std::string>& args) const {
        std::vector<std::string> all = {KORVEXCTL_PATH, kb, "--data-dir", folder};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    Ran ctl(const std::string& folder, const std::vector<std::string>& args) const {
        return runIn(work, runtime, argv(folder, args));
    }
    void make() {
        const std::vector<std::vector<std::string>> setUp = {
            {"read"},
            {"macro", "new", "B2"},
            {"macro", "new", "C3"},
            {"map", "F2", "macro:B2"},
            {"map", "F3", "macro:C3"},
            {"profile", "save", "P1"},
            {"set", "brightness=3"},
            {"profile", "save", "P2"},
            {"profile", "load", "P1"},
            {"auto", "add", "class:steam", "P2"},
        };
        for (const auto& args : setUp) {
            const Ran r = ctl(base.string(), args);
            ASSERT_EQ(r.status, 0) << args[0] << ": " << r.out;
        }
        fs::copy_file(base / "Configure" / "P2.bin", work / "import.bin");
    }
};

TEST(Kill, KilledAtAnyCallOfAChangeTheNextStartFindsFilesThatAgree) {
    UsersFolder f;
    if (!straceWorks(f.runtime)) GTEST_SKIP() << "strace cannot trace here";
    const fs::path& work = f.work;
    const fs::path& base = f.base;
    const fs::path& data = f.data;
    auto ctl = [&](const std::string& folder, const std::vector<std::string>& args) { return f.ctl(folder, args); };
    ASSERT_NO_FATAL_FAILURE(f.make());

    const std::vector<Command> commands = {
        {"macro new", {"macro", "new", "Aaa"}},  // sorts first: every key's macro moves
        {"map", {"map", "F10", "key:End"}},
        {"profile rename", {"profile", "rename", "P2", "Zed"}},
        {"profile delete", {"profile", "delete", "P2"}},
        {"profile import", {"profile", "import", (work / "import.bin").string(), "Imp"}},
        {"profile load", {"profile", "load", "P2"}},
        {"profile save", {"profile", "save", "P1"}},
        {"profile new", {"profile", "new"}},
        {"profile copy", {"profile", "copy", "P1"}},
        {"auto add", {"auto", "add", "class:game", "P1", "--position", "1"}},
    };
    const std::vector<std::string> calls = {"rename,renameat,renameat2", "fsync,fdatasync", "write",
                                            "unlink,unlinkat", "openat"};
    // The data folder as a start may spell it: absolute, with "." and a
    // trailing slash, relative to the working folder.
    const std::vector<std::string> spellings = {data.string(), (work / "." / "data").string() + "/", "data"};
    const char* env = std::getenv("KORVEX_KILL_ROUNDS");
    const int rounds = env ? std::atoi(env) : 50;
    const int perCall = int(commands.size() * calls.size());
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
        const Command& c = commands[std::size_t(round) % commands.size()];
        const std::string& call = calls[std::size_t(round / int(commands.size())) % calls.size()];
        // Which of those calls: a command makes few renames, flushes and
        // unlinks, and many writes and opens.
        const int spread = call == "write" || call == "openat" ? 12 : 4;
        const int when = 1 + (round / perCall + round % 3) % spread;
        const std::string& spelled = spellings[std::size_t(round) % spellings.size()];
        const std::string& next = spellings[std::size_t(round + 1) % spellings.size()];
        SCOPED_TRACE(std::string(c.what) + ", killed at " + call + " #" + std::to_string(when) + ", folder " +
                     spelled + ", next start " + next);
        fs::remove_all(data);
        fs::copy(base, data, fs::copy_options::recursive);
        std::vector<std::string> argv = {
            "strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + call + ":signal=KILL:when=" + std::to_string(when)};
        const std::vector<std::string> command = f.argv(spelled, c.args);
        argv.insert(argv.end(), command.begin(), command.end());
        const Ran cut = runIn(work, f.runtime, argv);
        if (cut.status == 128 + SIGKILL || cut.status == SIGKILL) ++killed;
        // The next start, another spelling.
        const Ran start = ctl(next, {"profile", "active"});
        ASSERT_EQ(start.status, 0) << start.out;
        EXPECT_EQ(leftOver(data), "");
        EXPECT_EQ(test::disagreement(data), "");
        EXPECT_EQ(settingsDisagree(data), "");
        // The active profile was loaded whole or not at all: never "edited" by half a change.
        const std::string what = c.what;
        if (what == "profile load" || what == "profile import" || what == "profile rename" ||
            what == "profile delete") {
            EXPECT_EQ(start.out.find("edited"), std::string::npos) << start.out;
        }
        if (what == "profile rename") {
            EXPECT_NE(fs::exists(data / "Configure" / "P2.bin"), fs::exists(data / "Configure" / "Zed.bin"));
        }
    }
    std::printf("%d rounds, %d killed mid-run\n", rounds, killed);
    // Most rounds must really cut a change short, or the test proves little.
    EXPECT_GT(killed, rounds / 2);
}

// Runs `argv` with `data` a small tmpfs of its own holding a copy of `base`,
// filled until only `free` bytes are left: a mount namespace of its own
// (unshare as root, or with a user namespace where an ordinary user may make
// one). What the folder held afterwards is copied to `after`, the filling left out.
Ran onFullDisk(const std::vector<std::string>& unshare, const fs::path& work, const fs::path& runtime,
               const fs::path& data, const fs::path& base, const fs::path& after, std::size_t free,
               const std::vector<std::string>& argv) {
    static const char* const script = R"(set -e
data=$1 base=$2 after=$3 free=$4; shift 4
mount -t tmpfs -o size=4m korvex-full-disk "$data"
cp -a "$base/." "$data/"
avail=$(stat -f -c '%a * %S' "$data")
head -c $(( $avail - free )) /dev/zero > "$data/.filling" || true
rc=0; "$@" || rc=$?
rm -f "$data/.filling"
mkdir -p "$after"; cp -a "$data/." "$after/"
exit $rc)";
    std::vector<std::string> all = unshare;
    all.insert(all.end(), {"sh", "-c", script, "sh", data.string(), base.string(), after.string(),
                           std::to_string(free)});
    all.insert(all.end(), argv.begin(), argv.end());
    return runIn(work, runtime, all);
}

// A change on a disk too full for it: korvexctl says so (the system's "No
// space left on device") and exits non-zero, every file of the data folder is
// as it was byte for byte, no temporary remains, and the next start finds it
// so. The space left: none, less than one data file, and room for the save
// journal but not for the files after it (the journal of a macro change is
// about 377 KB).
TEST(FullDisk, AChangeThatDoesNotFitLeavesEveryFileAsItWasAndSaysSo) {
    UsersFolder f;
    const fs::path& work = f.work;
    const fs::path& data = f.data;
    fs::create_directories(data);
    std::vector<std::string> unshare;
    for (std::vector<std::string> tried :
         {std::vector<std::string>{"unshare", "--mount"}, {"unshare", "--user", "--map-root-user", "--mount"}}) {
        std::vector<std::string> probe = tried;
        probe.insert(probe.end(), {"mount", "-t", "tmpfs", "-o", "size=64k", "korvex-probe", data.string()});
        if (runIn(work, f.runtime, probe).status == 0) {
            unshare = tried;
            break;
        }
    }
    if (unshare.empty()) GTEST_SKIP() << "neither root nor a user namespace may mount a tmpfs here";
    ASSERT_NO_FATAL_FAILURE(f.make());
    const auto before = test::snapshot(f.base);

    // Each change with the room it needs: a macro change its journal (about
    // 377 KB) and then the files; a key, lighting or profile change one file
    // of 207 KB; a rename or a rule only settings.json.
    struct Change {
        Command command;
        std::size_t needs;
    };
    constexpr std::size_t KiB = 1024;
    const std::vector<Change> changes = {
        {{"macro new", {"macro", "new", "Aaa"}}, 500 * KiB},
        {{"map", {"map", "F10", "key:End"}}, 200 * KiB},
        {{"set", {"set", "colour4=#444444"}}, 200 * KiB},
        {{"profile save", {"profile", "save", "P3"}}, 200 * KiB},
        {{"profile import", {"profile", "import", (work / "import.bin").string(), "Imp"}}, 200 * KiB},
        {{"profile rename", {"profile", "rename", "P2", "Zed"}}, 4 * KiB},
        {{"auto add", {"auto", "add", "class:game", "P1", "--position", "1"}}, 4 * KiB},
    };
    for (const std::size_t free : {std::size_t{0}, 96 * KiB, 464 * KiB}) {
        for (const auto& [c, needs] : changes) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(free / KiB) + " KiB free");
            const fs::path after = work / "after";
            fs::remove_all(after);
            const Ran r = onFullDisk(unshare, work, f.runtime, data, f.base, after, free, f.argv(data.string(), c.args));
            ASSERT_TRUE(fs::exists(after / "keymap.bin")) << r.out;
            EXPECT_EQ(leftOver(after), "");
            if (free >= needs) {
                // Room enough: the change goes through whole.
                EXPECT_EQ(r.status, 0) << r.out;
                EXPECT_FALSE(test::snapshot(after) == before) << "nothing changed";
                EXPECT_EQ(test::disagreement(after), "");
                EXPECT_EQ(settingsDisagree(after), "");
                continue;
            }
            EXPECT_EQ(r.status, 1) << r.out;
            EXPECT_NE(r.out.find("No space left on device"), std::string::npos) << r.out;
            EXPECT_TRUE(test::snapshot(after) == before) << "a file changed: " << r.out;
            // The next start, on a disk with room again, finds them so and changes nothing.
            const Ran start = f.ctl(after.string(), {"profile", "active"});
            EXPECT_EQ(start.status, 0) << start.out;
            EXPECT_TRUE(test::snapshot(after) == before) << "the next start changed a file: " << start.out;
        }
    }
}

}  // namespace
}  // namespace korvex
