// Saves replace only what is ours, reads never block, and a killed save
// leaves the old or the new file and nothing else once the next save is done.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The two contents differ in length and in every byte, so a truncated or mixed file equals
// neither, and a comparison tells at once whether a save went through.
const Bytes kOld(300, 0x5A);
const Bytes kNew(700, 0xA5);

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// Makes the thing at `target` (which the save or read is aimed at); returns
// why it could not, for a skip.
using Maker = std::function<std::string(const test::TempDir&, const fs::path& target)>;

// One kind of target, shared by the save test and the read test. The two messages are independent
// because the two operations need different things: a read-only file refuses the save but can be
// read, and an unreadable one is the reverse.
struct Case {
    const char* what;
    Maker make;
    const char* saveMessage;  // in the refusal of a save; null: the save goes through
    const char* readMessage;  // in the refusal of a read; null: the read goes through
};

// The permissions are set after the bytes are written, since a file without owner write could not
// be opened for writing by an ordinary user. The empty result means "made", so a maker can return
// this call directly.
std::string plainFile(const fs::path& p, fs::perms perms) {
    test::writeAll(p, kOld);
    fs::permissions(p, perms);
    return "";
}

const Case kCases[] = {
    {"a symbolic link owned by another user",
     [](const test::TempDir& tmp, const fs::path& target) {
         // The link leads to an ordinary readable file, so the owner of the link is the sole
         // reason for the refusal, and a read through it still succeeds.
         test::writeAll(tmp / "theirs.bin", kOld);
         return test::makeForeignLink(target, tmp / "theirs.bin");
     },
     "symbolic link owned by another user", nullptr},
    {"a device node", [](const test::TempDir&, const fs::path& target) { return test::makeDevice(target); },
     "character device", "character device"},
    {"a FIFO", [](const test::TempDir&, const fs::path& target) { return test::makeFifo(target); }, "a FIFO",
     "a FIFO"},
    {"a socket", [](const test::TempDir&, const fs::path& target) { return test::makeSocket(target); },
     "a socket", "a socket"},
    {"a folder",
     [](const test::TempDir&, const fs::path& target) {
         fs::create_directory(target);
         return std::string();
     },
     "a folder", "a folder"},
    {"a read-only file",
     [](const test::TempDir&, const fs::path& target) { return plainFile(target, fs::perms::owner_read); },
     "read-only", nullptr},
    {"a link of ours to a read-only file",
     [](const test::TempDir& tmp, const fs::path& target) {
         // The relative link resolves against its own folder, so it reaches this file. The refusal
         // comes from the file's permissions, yet the error has to name keymap.bin, the path the
         // caller gave.
         plainFile(tmp / "mine.bin", fs::perms::owner_read | fs::perms::group_read);
         fs::create_symlink("mine.bin", target);
         return std::string();
     },
     "read-only", nullptr},
    {"an unreadable file",
     [](const test::TempDir&, const fs::path& target) {
         if (::geteuid() == 0)
             return std::string("root reads any file, so nothing is unreadable to this test");
         return plainFile(target, fs::perms::owner_write);
     },
     nullptr, "Permission denied"},
    {"a file in a missing folder", [](const test::TempDir&, const fs::path&) { return std::string(); },
     "No such file or directory", "No such file or directory"},
};

// The case is recognised by its text. If that string changes in kCases but not here, the target
// lands in the existing folder and the save succeeds where a refusal is expected. Nothing creates
// "gone".
fs::path targetIn(const test::TempDir& tmp, const Case& c) {
    return std::string(c.what) == "a file in a missing folder" ? tmp / "gone" / "keymap.bin"
                                                               : tmp / "keymap.bin";
}

TEST(SafeSave, WhatIsNotOursIsRefusedAndLeftAsItWas) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        const fs::path target = targetIn(tmp, c);
        if (std::string why = c.make(tmp, target); !why.empty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << why << "\n";
            continue;
        }
        const auto before = test::snapshot(tmp.path());
        const FileResult saved = writeFileAtomically(target, kNew);
        if (!c.saveMessage) {
            // Writable though unreadable: the file is ours to replace.
            EXPECT_TRUE(saved.ok) << saved.error;
            continue;
        }
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(contains(saved.error.english(), c.saveMessage)) << saved.error.english();
        EXPECT_TRUE(contains(saved.error.english(), "keymap.bin")) << saved.error.english();
        EXPECT_EQ(saved.error.english().find('\n'), std::string::npos) << saved.error.english();
        EXPECT_EQ(test::snapshot(tmp.path()), before) << "the refused save changed the folder";
    }
}

TEST(SafeSave, ReadsRefuseWhatIsNotARegularFileWithoutBlocking) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        const fs::path target = targetIn(tmp, c);
        if (std::string why = c.make(tmp, target); !why.empty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << why << "\n";
            continue;
        }
        const auto before = test::snapshot(tmp.path());
        // In a child, so a read that blocks (a FIFO nobody writes) fails the
        // test instead of hanging it.
        const int status = test::runWithin(std::chrono::seconds(10), [&] {
            const ReadFileResult r = readFileBounded(target, 4096);
            if (!c.readMessage) return r.ok && r.bytes == kOld ? 0 : 1;
            if (r.ok || r.missing != contains(c.readMessage, "No such file")) return 2;
            return contains(r.error.english(), c.readMessage) && contains(r.error.english(), "keymap.bin")
                       ? 0
                       : 3;
        });
        EXPECT_NE(status, -1) << "the read blocked";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(test::snapshot(tmp.path()), before);
    }
}

TEST(SafeSave, OurLinksAreFollowedAndStayLinks) {
    test::TempDir tmp;
    fs::create_directory(tmp / "real");
    test::writeAll(tmp / "real" / "keymap.bin", kOld);
    fs::create_symlink("real/keymap.bin", tmp / "hop.bin");
    fs::create_symlink("hop.bin", tmp / "keymap.bin");  // a chain of two
    ASSERT_TRUE(writeFileAtomically(tmp / "keymap.bin", kNew));
    EXPECT_TRUE(fs::is_symlink(tmp / "keymap.bin"));
    EXPECT_TRUE(fs::is_symlink(tmp / "hop.bin"));
    EXPECT_EQ(test::readAll(tmp / "real" / "keymap.bin"), kNew);
    // A dangling link of ours: the file it names is created.
    fs::create_symlink("real/new.bin", tmp / "dangling.bin");
    ASSERT_TRUE(writeFileAtomically(tmp / "dangling.bin", kOld));
    EXPECT_EQ(test::readAll(tmp / "real" / "new.bin"), kOld);
    // A loop is refused, not followed for ever.
    fs::create_symlink("loop-b", tmp / "loop-a");
    fs::create_symlink("loop-a", tmp / "loop-b");
    const FileResult loop = writeFileAtomically(tmp / "loop-a", kNew);
    EXPECT_FALSE(loop.ok);
    EXPECT_TRUE(contains(loop.error.english(), "loop-a")) << loop.error.english();
}

// A replacement prepared ahead (a profile switch writes keymap.bin while the
// keyboard is written): the target keeps its old content until the commit,
// a prepared file no longer wanted leaves nothing behind, and the commit
// checks the target again, as a save at that moment would.
TEST(SafeSave, APreparedReplacementTouchesTheTargetOnlyWhenCommitted) {
    test::TempDir tmp;
    const fs::path target = tmp / "keymap.bin";
    auto temporaries = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(tmp.path()))
            n += e.path().filename().string().rfind(temporaryPrefixFor(target), 0) == 0;
        return n;
    };
    test::writeAll(target, kOld);
    {
        PreparedReplacement dropped = PreparedReplacement::prepare(target, kNew);
        EXPECT_TRUE(dropped.holds(target, kNew));
        EXPECT_FALSE(dropped.holds(target, kOld));
        EXPECT_FALSE(dropped.holds(tmp / "other.bin", kNew));
        EXPECT_EQ(temporaries(), 1);
    }
    EXPECT_EQ(test::readAll(target), kOld);
    EXPECT_EQ(temporaries(), 0) << "a prepared file never committed stays behind";

    PreparedReplacement kept = PreparedReplacement::prepare(target, kNew);
    EXPECT_EQ(test::readAll(target), kOld);
    ASSERT_TRUE(kept.commit());
    EXPECT_EQ(test::readAll(target), kNew);
    EXPECT_EQ(temporaries(), 0);
    EXPECT_FALSE(kept.holds(target, kNew)) << "a committed replacement is spent";

    // Put in place at once, finished later: until then the old content
    // waits under the temporary name, and nothing is left after.
    {
        PreparedReplacement swapped = PreparedReplacement::prepare(target, kOld);
        ASSERT_TRUE(swapped.commit(true));
        EXPECT_EQ(test::readAll(target), kOld);
        EXPECT_LE(temporaries(), 1);
        swapped.finish();
        EXPECT_EQ(temporaries(), 0);
        PreparedReplacement again = PreparedReplacement::prepare(target, kNew);
        ASSERT_TRUE(again.commit(true));
        EXPECT_EQ(test::readAll(target), kNew);
    }
    EXPECT_EQ(temporaries(), 0) << "a replacement never finished is finished when it goes";

    // Made read-only between the two steps: refused then, the file as it was.
    PreparedReplacement late = PreparedReplacement::prepare(target, kOld);
    fs::permissions(target, fs::perms::owner_read);
    if (::geteuid() == 0 || ::access(target.c_str(), W_OK) != 0) {
        const FileResult r = late.commit();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(contains(r.error.english(), "read-only")) << r.error;
        EXPECT_EQ(test::readAll(target), kNew);
        EXPECT_EQ(temporaries(), 0);
    }
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // Preparing for what cannot be replaced fails at once and says why at the commit.
    PreparedReplacement folder = PreparedReplacement::prepare(tmp.path(), kNew);
    EXPECT_FALSE(folder.holds(tmp.path(), kNew));
    const FileResult r = folder.commit();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(contains(r.error.english(), "not a regular file")) << r.error;
}

// Temporary files beside a target: which ones the next save removes.
TEST(SafeSave, TheNextSaveRemovesOnlyOurStaleTemporaryFiles) {
    test::TempDir tmp;
    const fs::path target = tmp / "keymap.bin";
    // Taken from the code under test rather than spelled out, so the names below follow any change
    // of the prefix.
    const std::string prefix = temporaryPrefixFor(target);
    EXPECT_EQ(prefix.front(), '.');  // hidden, as temporary files are
    struct Leftover {
        const char* what;
        std::string name;
        bool removed;
    };
    // The names that should go have six characters after the prefix. "Locked" also has six, so its
    // lock alone keeps it, while "abc" has three and is kept for its length.
    const std::vector<Leftover> leftovers = {
        {"a killed save's file", prefix + "a1B2c3", true},
        {"another killed save's file", prefix + "zzzzzz", true},
        {"a save still running (it holds the lock)", prefix + "Locked", false},
        {"a name of ours with a different length", prefix + "abc", false},
        {"the temporary file of another target", temporaryPrefixFor(tmp / "other.bin") + "a1B2c3", false},
        {"a killed save's file of an earlier version", "keymap.bin.tmp-Q1w2E3", true},
        {"a user's file", "keymap.bin.bak", false},
    };
    for (const auto& l : leftovers) test::writeAll(tmp / l.name, kOld);
    // An flock lock belongs to this open file description, so a second open of the same file
    // conflicts with it even within one process. The descriptor has to stay open until the first
    // save below is done.
    const int running = ::open((tmp / (prefix + "Locked")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    // Someone else's file with our name is not ours to remove (root only can make one).
    const bool foreign = ::geteuid() == 0;
    if (foreign) {
        // "Theirs" has the six characters of a stale file and no lock, which leaves the owner as
        // the one thing that protects it.
        test::writeAll(tmp / (prefix + "Theirs"), kOld);
        ASSERT_EQ(::chown((tmp / (prefix + "Theirs")).c_str(), test::kOtherUser, test::kOtherUser), 0);
    }

    ASSERT_TRUE(writeFileAtomically(target, kNew));
    EXPECT_EQ(test::readAll(target), kNew);
    for (const auto& l : leftovers) EXPECT_EQ(!fs::exists(tmp / l.name), l.removed) << l.what;
    if (foreign) {
        EXPECT_TRUE(fs::exists(tmp / (prefix + "Theirs"))) << "another user's file was removed";
    }
    ::close(running);
    // Once that save has ended, its file is stale too.
    ASSERT_TRUE(writeFileAtomically(target, kOld));
    // Closing the descriptor released the lock, so the same name that survived the first save is
    // now removed.
    EXPECT_FALSE(fs::exists(tmp / (prefix + "Locked")));
}

// Each round kills a child in the middle of its saves, checks that the target is whole, then saves
// once in the parent and expects no temporary file to remain.
TEST(SafeSave, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextSaveCleansUp) {
    test::TempDir tmp;
    const fs::path target = tmp / "keymap.bin";
    // Large enough that a save takes a while, so kills land in all its steps.
    const Bytes a(65536, 0x11), b(65536, 0x22);
    // The target exists before the first kill, so there is complete content for a killed save to
    // leave in place.
    ASSERT_TRUE(writeFileAtomically(target, a));
    const std::string prefix = temporaryPrefixFor(target);
    auto temporaries = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(tmp.path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    };
    // The fixed seed repeats the same sequence of delays on each run, though the point at which
    // the child is hit still depends on scheduling.
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> moment(0, 2000);
    int leftBehind = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end, b first and then a, so it cannot fall through into the
            // test framework's code. Alternating the contents makes each save change the file.
            for (int i = 0;; ++i) writeFileAtomically(target, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone matters: it can write no more, and the locks its
        // descriptors held are released, so its file counts as stale.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const Bytes now = test::readAll(target);
        ASSERT_TRUE(now == a || now == b)
            << "round " << round << ": a torn file of " << now.size() << " bytes";
        // Each round ends with no temporary files, so this adds just what the latest kill left.
        // The sum is printed, not checked.
        leftBehind += temporaries();
        ASSERT_TRUE(writeFileAtomically(target, round % 2 ? a : b));
        ASSERT_EQ(temporaries(), 0) << "round " << round << ": a temporary file survived the next save";
    }
    std::cout << "[          ] " << leftBehind << " of 300 kills left a temporary file\n";
}

}  // namespace
}  // namespace korvex
