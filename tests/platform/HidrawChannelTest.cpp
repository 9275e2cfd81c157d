// The event channel read from a hidraw node directly. A socket pair that
// delivers one packet per read stands in for the node: its other end plays
// the keyboard, and closing it plays the keyboard being pulled.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "platform/Readiness.h"
#include "platform/linux/HidrawChannel.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

class HidrawChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        ASSERT_EQ(::fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
        channel = makeHidrawEventChannel(fds[0], {4});  // takes fds[0]
    }
    void TearDown() override {
        if (fds[1] >= 0) ::close(fds[1]);
    }
    void send(std::initializer_list<std::uint8_t> report) {
        const std::vector<std::uint8_t> r(report);
        ASSERT_EQ(::write(fds[1], r.data(), r.size()), ssize_t(r.size()));
    }
    int fds[2] = {-1, -1};
    std::unique_ptr<HidChannel> channel;
    std::array<std::uint8_t, 4> buf{};
};

TEST_F(HidrawChannelTest, KeepsOnlyItsCollectionsReports) {
    EXPECT_EQ(channel->readyFd(), fds[0]);
    EXPECT_EQ(channel->read(buf, 0ms), ReadResult::Timeout);
    send({1, 0x30, 0x00});  // another collection of the same node
    send({4, 1, 0x21});
    ASSERT_EQ(channel->read(buf, 0ms), ReadResult::Ok);
    EXPECT_EQ(buf, (std::array<std::uint8_t, 4>{4, 1, 0x21, 0}));
    send({1, 0x30, 0x00});
    EXPECT_EQ(channel->read(buf, 0ms), ReadResult::Timeout);
    EXPECT_EQ(waitForInput(channel->readyFd(), nullptr, std::chrono::steady_clock::now()),
              InputWait::TimedOut);
}

TEST_F(HidrawChannelTest, AReadWaitsForAReportThatComesLater) {
    std::thread keyboard([this] {
        std::this_thread::sleep_for(50ms);
        send({4, 4, 0, 0});
    });
    EXPECT_EQ(channel->read(buf, 10s), ReadResult::Ok);
    keyboard.join();
    EXPECT_EQ(buf[1], 4);
}

TEST_F(HidrawChannelTest, APulledNodeHangsUpAndFailsReads) {
    ::close(fds[1]);
    fds[1] = -1;
    EXPECT_EQ(waitForInput(channel->readyFd(), nullptr, std::chrono::steady_clock::now() + 5s),
              InputWait::HungUp);
    EXPECT_EQ(channel->read(buf, 10s), ReadResult::Error);
}

TEST(WakeHandle, WakesAWaiterAndWinsOverInput) {
    WakeHandle wake;
    ReadyTimer timer;
    EXPECT_EQ(waitForInput(timer.fd(), &wake, std::chrono::steady_clock::now()), InputWait::TimedOut);
    std::thread stopper([&] {
        std::this_thread::sleep_for(50ms);
        wake.signal();
    });
    EXPECT_EQ(waitForInput(timer.fd(), &wake), InputWait::Woken);  // no deadline: only the handle ends it
    stopper.join();
    timer.readyAt(std::chrono::steady_clock::now());
    EXPECT_EQ(waitForInput(timer.fd(), &wake), InputWait::Woken);  // still signalled
    wake.drain();
    EXPECT_EQ(waitForInput(timer.fd(), &wake), InputWait::Ready);
    timer.clear();
    EXPECT_EQ(waitForInput(timer.fd(), &wake, std::chrono::steady_clock::now()), InputWait::TimedOut);
}

}  // namespace
}  // namespace korvex
