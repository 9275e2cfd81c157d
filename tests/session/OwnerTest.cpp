#include <gtest/gtest.h>

#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

TEST(ControlChannel, RequestsAndRepliesSurviveEveryCharacterAndRefuseGarbage) {
    const ControlRequest r{"/home/me/some dir", {"--data-dir", "a\tb", "apply", "50%\nnew\rline.bin", ""}};
    const auto back = decodeRequest(encodeRequest(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cwd, r.cwd);
    EXPECT_EQ(back->args, r.args);
    EXPECT_EQ(encodeRequest(r).find('\n'), encodeRequest(r).size() - 1);  // one line

    const ControlReply reply{"Applied x\nsecond line\n", "korvexctl: 100% wrong\n", 3};
    const auto got = decodeReply(encodeReply(reply));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->out, reply.out);
    EXPECT_EQ(got->err, reply.err);
    EXPECT_EQ(got->status, 3);

    for (const char* bad : {"", "hello\t/x\tread\n", "korvexctl/1\n", "korvexctl/1\trelative/dir\tread\n",
                            "korvexctl/1\t/x\t%zz\n", "korvexctl/1\t/x\t%4\n"})
        EXPECT_FALSE(decodeRequest(bad)) << bad;
    for (const char* bad :
         {"", "out hi\n", "exit 300\n", "exit 1\nout late\n", "what 1\nexit 0\n", "exit x\n"})
        EXPECT_FALSE(decodeReply(bad)) << bad;
}

TEST(ControlChannel, EachDataFolderAndKeyboardHasItsOwnSocket) {
    const std::filesystem::path f = "/run/user/1000/korvex";
    const auto a = controlSocketPath(f, "/data/one", "real");
    EXPECT_EQ(a, controlSocketPath(f, "/data/one/", "real"));
    EXPECT_NE(a, controlSocketPath(f, "/data/two", "real"));
    EXPECT_NE(a, controlSocketPath(f, "/data/one", controlLinkKey(true, "/data/one/virtual-keyboard.bin")));
    EXPECT_EQ(controlLinkKey(false, "/anything"), "real");
    EXPECT_EQ(controlLinkKey(true, "/a/b/../c.bin"), "/a/c.bin");
}

TEST(DataFolderLock, ASecondHolderWaitsNamesTheFirstAndGivesUp) {
    test::TempDir tmp;
    std::string error;
    auto first = DataFolderLock::acquire(tmp.path(), "korvex (pid 1)", 0ms, nullptr, error);
    ASSERT_TRUE(first) << error;
    int told = 0;
    std::string who;
    auto second = DataFolderLock::acquire(
        tmp.path(), "korvexctl (pid 2)", 200ms, [&](const std::string& holder) { ++told, who = holder; },
        error);
    EXPECT_FALSE(second);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(who, "korvex (pid 1)");
    EXPECT_NE(error.find("in use by korvex (pid 1)"), std::string::npos) << error;
    first.reset();
    auto third = DataFolderLock::acquire(tmp.path(), "korvexctl (pid 3)", 0ms, nullptr, error);
    EXPECT_TRUE(third) << error;
}

}  // namespace
}  // namespace korvex
