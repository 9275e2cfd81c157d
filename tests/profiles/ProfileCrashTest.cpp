// `korvexctl profile save` killed at random moments: the profile file is
// always the old or the new content, never a torn mix, never missing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "keys/KeyAssignmentTable.h"
#include "keys/StateFile.h"
#include "profiles/ProfileStore.h"
#include "support/TempDir.h"

extern char** environ;

namespace korvex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// keymap.bin <- a state every byte of which depends on `seed`.
Bytes writeWorkingState(const fs::path& keymap, int seed) {
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyAssignmentTable>();
    for (std::size_t i = 0; i < kImageSize; ++i) image->bytes()[i] = Byte(i * 3 + seed);
    for (std::size_t i = 0; i < kAssignmentTableSize; ++i) table->bytes()[i] = Byte(i * 5 + seed * 7);
    // Each key's record names its own key, as every keymap.bin the program writes does.
    resetVkCodes(*table);
    const FileResult written = writeStateFile(keymap, *image, *table);
    EXPECT_TRUE(written.ok) << written.error.english();
    auto bytes = encodeStateFile(*image, *table);
    return Bytes(bytes.begin(), bytes.end());
}

pid_t startProfileCommand(const fs::path& data, const std::vector<std::string>& command) {
    std::vector<std::string> args = {KORVEXCTL, "--data-dir", data.string(), "profile"};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, KORVEXCTL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

pid_t startSave(const fs::path& data) {
    return startProfileCommand(data, {"save", "Game"});
}

// The hidden files in the profile folder: what killed saves left.
int hiddenFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().filename().string().front() == '.';
    return n;
}

TEST(ProfileCrash, AKilledSaveLeavesTheOldOrTheNewProfile) {
    test::TempDir tmp;
    const fs::path data = tmp / "data";
    const fs::path profile = data / "Configure" / "Game.bin";
    fs::create_directories(data);
    Bytes current = writeWorkingState(data / "keymap.bin", 0);
    {
        // The first save runs to its end; its length sets the range of kill moments.
        auto start = std::chrono::steady_clock::now();
        pid_t pid = startSave(data);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(test::readAll(profile), current);
        auto length =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        std::mt19937 random(12345);
        std::uniform_int_distribution<long> moment(0, length.count() * 5 / 4);

        int killed = 0, becameNew = 0;
        for (int round = 1; round <= 250; ++round) {
            const Bytes next = writeWorkingState(data / "keymap.bin", round);
            pid = startSave(data);
            ASSERT_GT(pid, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(pid, SIGKILL);
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            if (WIFSIGNALED(status)) ++killed;
            const Bytes now = test::readAll(profile);
            ASSERT_TRUE(now == current || now == next)
                << "round " << round << ": the profile is torn (" << now.size() << " bytes)";
            if (now == next) ++becameNew, current = next;
        }
        // Both ends were reached: kills that came first and saves that came first.
        EXPECT_GT(killed, 0);
        EXPECT_GT(becameNew, 0);
    }
    // Temporary files a kill left behind are not profiles.
    ProfileStore store(data / "Configure");
    ASSERT_EQ(store.profiles().size(), 1u);
    EXPECT_EQ(store.profiles()[0].fileName, "Game.bin");
}

// `profile new` and `profile copy` killed mid-save leave a temporary file
// under a name that is never saved again; the next save into the folder
// clears them all.
TEST(ProfileCrash, TemporaryFilesOfKilledNewAndCopyAreClearedByTheNextSave) {
    test::TempDir tmp;
    const fs::path data = tmp / "data";
    const fs::path folder = data / "Configure";
    fs::create_directories(data);
    writeWorkingState(data / "keymap.bin", 1);
    pid_t pid = startSave(data);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Forty rounds, and then on until a kill has left a file for the last
    // save to clear (a slow machine may let a few runs finish first).
    for (int round = 1; round <= 400 && (round <= 40 || hiddenFiles(folder) == 0); ++round) {
        const bool copy = round % 2 == 0;
        const std::string made = copy ? "Copy of Game" : "New " + std::to_string(round);
        const int before = hiddenFiles(folder);
        pid = startProfileCommand(
            data, copy ? std::vector<std::string>{"copy", "Game"} : std::vector<std::string>{"new", made});
        ASSERT_GT(pid, 0);
        // Killed the moment its temporary file is there, before the rename.
        bool exited = false;
        while (!exited && hiddenFiles(folder) == before) exited = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!exited) {
            ::kill(pid, SIGKILL);
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        }
        // A run that finished made its profile: it goes, so the next round
        // makes the same again.
        fs::remove(folder / (made + ".bin"));
    }
    const int left = hiddenFiles(folder);
    EXPECT_GT(left, 0) << "no kill came while a temporary file was there";
    pid = startProfileCommand(data, {"new", "After"});
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(hiddenFiles(folder), 0) << left << " left by the kills";
    ProfileStore store(folder);
    EXPECT_EQ(store.profiles().size(), 2u);
}

}  // namespace
}  // namespace korvex
