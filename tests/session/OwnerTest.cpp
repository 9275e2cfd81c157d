/*
 * Checks who may own a data folder or a keyboard's lock file at a given moment, and how the
 * control socket's path is derived. Ownership lasts as long as the object returned by the acquire
 * call: the lock tests take it, contend for it, drop it with reset() and take it again. A refusal
 * comes back as an empty result, and the error string tells the reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "session/InstanceLock.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

TEST(ControlChannel, EachDataFolderAndKeyboardHasItsOwnSocket) {
    const std::filesystem::path f = "/run/user/1000/korvex";
    const auto a = controlSocketPath(f, "/data/one", "real");
    // A trailing slash changes nothing, so two processes that spell the same folder differently
    // still arrive at one socket path.
    EXPECT_EQ(a, controlSocketPath(f, "/data/one/", "real"));
    EXPECT_NE(a, controlSocketPath(f, "/data/two", "real"));
    EXPECT_NE(a, controlSocketPath(f, "/data/one", controlLinkKey(true, "/data/one/virtual-keyboard.bin")));
    EXPECT_EQ(controlLinkKey(false, "/anything"), "real");
    // The virtual keyboard's key is its file path with dot segments folded: "/a/b/.." becomes
    // "/a", giving "/a/c.bin".
    EXPECT_EQ(controlLinkKey(true, "/a/b/../c.bin"), "/a/c.bin");
}

TEST(DataFolderLock, ASecondHolderWaitsNamesTheFirstAndGivesUp) {
    test::TempDir tmp;
    std::string error;
    auto first = DataFolderLock::acquire(tmp.path(), "korvex (pid 1)", 0ms, nullptr, error);
    ASSERT_TRUE(first) << error;
    int told = 0;
    std::string who;
    // The callback must run once over the whole 200 ms wait, however often the lock is retried,
    // and it is handed the text the first holder registered.
    auto second = DataFolderLock::acquire(
        tmp.path(), "korvexctl (pid 2)", 200ms, [&](const std::string& holder) { ++told, who = holder; },
        error);
    EXPECT_FALSE(second);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(who, "korvex (pid 1)");
    EXPECT_NE(error.find("in use by korvex (pid 1)"), std::string::npos) << error;
    // The release has to come first, because the third attempt waits 0 ms and would be refused at
    // once.
    first.reset();
    auto third = DataFolderLock::acquire(tmp.path(), "korvexctl (pid 3)", 0ms, nullptr, error);
    EXPECT_TRUE(third) << error;
}

TEST(InstanceLock, OneHolderAtATimeAndTheFileGoesWithIt) {
    test::TempDir tmp;
    const auto file = tmp.path() / "virtual-keyboard.bin.lock";
    std::string error;
    auto first = InstanceLock::tryAcquire(file, error);
    ASSERT_TRUE(first) << error;
    // Named as QLockFile names its holder: the pid first.
    std::string pid;
    std::getline(std::ifstream(file), pid);
    EXPECT_EQ(pid, std::to_string(::getpid()));
    auto second = InstanceLock::tryAcquire(file, error);
    EXPECT_FALSE(second);
    // Callers tell the two refusals apart by this string: empty means another holder, text means
    // the lock file could not be used.
    EXPECT_EQ(error, "") << "a held lock is no error";
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(file));
    // A file left by a holder that is gone holds nothing.
    std::ofstream(file) << "999999\nkorvex\nelsewhere\n";
    auto third = InstanceLock::tryAcquire(file, error);
    EXPECT_TRUE(third) << error;
}

TEST(InstanceLock, ALockFileThatCannotBeHadIsAnErrorNotAnotherCopy) {
    test::TempDir tmp;
    // The link dangles on purpose. An open that followed it could create "elsewhere", which the
    // last check would find.
    std::filesystem::create_symlink(tmp.path() / "elsewhere", tmp.path() / "link.lock");
    for (const auto& file : {tmp.path() / "missing" / "a.lock", tmp.path() / "link.lock"}) {
        std::string error;
        EXPECT_FALSE(InstanceLock::tryAcquire(file, error));
        EXPECT_NE(error.find("cannot open the lock file " + file.string()), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "elsewhere")) << "a link was followed";
}

}  // namespace
}  // namespace korvex
