#include <gtest/gtest.h>

#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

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
