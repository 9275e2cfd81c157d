#pragma once
// Things that can stand where a data file should be: FIFOs, sockets, device
// nodes, links owned by someone else. Each maker says why it could not make
// one, so a test can skip with that reason.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace korvex::test {

// The uid of "nobody", which no test runs as.
inline constexpr uid_t kOtherUser = 65534;

inline std::string makeFifo(const std::filesystem::path& p) {
    return ::mkfifo(p.c_str(), 0644) == 0 ? "" : std::string("mkfifo: ") + std::strerror(errno);
}

// A bound socket, closed again: the socket file stays in the folder.
inline std::string makeSocket(const std::filesystem::path& p) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (p.native().size() >= sizeof(addr.sun_path)) return "the socket's path is too long";
    std::strcpy(addr.sun_path, p.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return std::string("socket: ") + std::strerror(errno);
    const int rc = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    const int err = errno;
    ::close(fd);
    return rc == 0 ? "" : std::string("bind: ") + std::strerror(err);
}

// A character device like /dev/null: made with mknod where allowed (root),
// otherwise a link of ours to /dev/null, which a save must not follow into /dev.
inline std::string makeDevice(const std::filesystem::path& p) {
    if (::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) return "";
    std::error_code ec;
    std::filesystem::create_symlink("/dev/null", p, ec);
    return ec ? "neither mknod nor a link to /dev/null: " + ec.message() : "";
}

// A link to `target` owned by another user; only root can give a link away.
inline std::string makeForeignLink(const std::filesystem::path& p, const std::filesystem::path& target) {
    if (::geteuid() != 0) return "only root can make a link owned by another user";
    std::error_code ec;
    std::filesystem::create_symlink(target, p, ec);
    if (ec) return "symlink: " + ec.message();
    if (::lchown(p.c_str(), kOtherUser, kOtherUser) != 0)
        return std::string("lchown: ") + std::strerror(errno);
    return "";
}

// Everything in a folder, so a test can say that nothing changed: each
// entry's type, mode, owner and, for files and links, content or target.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " ";
        if (S_ISREG(st.st_mode) && (st.st_mode & S_IRUSR)) {
            auto bytes = readAll(e.path());
            what += std::string(bytes.begin(), bytes.end());
        } else if (S_ISLNK(st.st_mode)) {
            what += std::filesystem::read_symlink(e.path()).string();
        }
        out[std::filesystem::relative(e.path(), folder).string()] = what;
    }
    return out;
}

// Runs `work` in a child process and gives its exit status, or -1 when it was
// still running after `limit` (it is killed then): a test of something that
// must not block cannot hang the test run.
inline int runWithin(std::chrono::milliseconds limit, const std::function<int()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(work());
    if (pid < 0) return -2;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// Runs `work` in a child process as an ordinary user, for what root's rights
// would hide (root reads and writes a file of any mode): as root the child
// takes nobody's uid and gid (kOtherUser) and no other groups first; anyone
// else runs it as themselves. Whatever `work` makes, it makes as that user,
// so it makes its own folder. The exit status as runWithin gives it; 100
// when the child could not leave root.
inline int runAsOrdinaryUser(std::chrono::milliseconds limit, const std::function<int()>& work) {
    return runWithin(limit, [&] {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kOtherUser, kOtherUser, kOtherUser) != 0 ||
             ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0))
            return 100;
        const int status = work();
        // What the child printed (a test's failures among it) before _exit drops it.
        std::fflush(nullptr);
        return status;
    });
}

// Gives `folder` and everything in it to the user runAsOrdinaryUser runs as
// (nothing to do unless root); false when it could not.
inline bool giveToOrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return true;
    bool ok = ::lchown(folder.c_str(), kOtherUser, kOtherUser) == 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        ok = ::lchown(e.path().c_str(), kOtherUser, kOtherUser) == 0 && ok;
    return ok;
}

// How many of the running test's checks have failed so far: a child running
// checks returns whether it added any.
inline int failedChecks() {
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed();
    return n;
}

}  // namespace korvex::test
