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

TEST(Kill, KilledAtAnyCallOfAChangeTheNextStartFindsFilesThatAgree) {
    test::TempDir tmp;
    const fs::path runtime = tmp / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    if (!straceWorks(runtime)) GTEST_SKIP() << "strace cannot trace here";
    const fs::path work = tmp.path();
    const fs::path base = work / "base";
    const fs::path data = work / "data";
    const std::string kb = "--simulate=" + (work / "keyboard.bin").string();
    auto ctl = [&](const std::string& folder, std::vector<std::string> args) {
        std::vector<std::string> argv = {KORVEXCTL_PATH, kb, "--data-dir", folder};
        argv.insert(argv.end(), args.begin(), args.end());
        return runIn(work, runtime, argv);
    };
    // What a user has: two macros that keys play, two profiles, a rule, an active profile.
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
        std::vector<std::string> argv = {"strace",
                                         "-f",
                                         "-qq",
                                         "-o",
                                         "/dev/null",
                                         "-e",
                                         "inject=" + call + ":signal=KILL:when=" + std::to_string(when),
                                         KORVEXCTL_PATH,
                                         kb,
                                         "--data-dir",
                                         spelled};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Ran cut = runIn(work, runtime, argv);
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

}  // namespace
}  // namespace korvex
