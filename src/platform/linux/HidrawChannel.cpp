/*
 * Reads input reports straight from a non-blocking hidraw descriptor, keeping those whose id is in
 * the channel's list, and sends feature and output reports over the same descriptor. A read tries
 * the descriptor first and sleeps in waitForInput() only once nothing is waiting, going round
 * until a report matches, the deadline passes or the node fails. The channel owns the descriptor
 * and closes it when destroyed.
 */
#include "platform/linux/HidrawChannel.h"

#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>

#include "platform/HidNames.h"
#include "platform/Readiness.h"

namespace korvex {

namespace {

// The event channel: the hidraw node itself, opened without blocking. Its
// descriptor polls readable when a report is waiting and hangs up when the
// keyboard is pulled.
class HidrawEventChannel final : public HidChannel {
public:
    HidrawEventChannel(int fd, std::vector<std::uint8_t> eventIds)
        : m_fd(fd), m_eventIds(std::move(eventIds)) {}
    ~HidrawEventChannel() override { ::close(m_fd); }

    bool setFeature(std::span<const std::uint8_t> r) override {
        // The request number itself encodes the report's length, so it is built from the size of
        // each call.
        return ::ioctl(m_fd, HIDIOCSFEATURE(r.size()), r.data()) >= 0;
    }
    bool getFeature(std::span<std::uint8_t> r) override {
        return ::ioctl(m_fd, HIDIOCGFEATURE(r.size()), r.data()) > 0;
    }
    bool write(std::span<const std::uint8_t> r) override { return ::write(m_fd, r.data(), r.size()) >= 0; }

    ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds timeout) override {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::array<std::uint8_t, 128> raw{};
        for (;;) {
            const ssize_t n = ::read(m_fd, raw.data(), raw.size());
            if (n > 0) {
                std::span<const std::uint8_t> got(raw.data(), std::size_t(n));
                if (belongsToCollection(got, m_eventIds)) {
                    // Zeroed first so no bytes of an earlier report remain: 9 bytes read into a
                    // buffer of 65 leave 56 zeros behind them. A longer report is cut to fit.
                    std::fill(buf.begin(), buf.end(), std::uint8_t(0));
                    std::copy_n(got.begin(), std::min(buf.size(), got.size()), buf.begin());
                    return ReadResult::Ok;
                }
                continue;  // another collection's report on a shared node
            }
            if (n < 0 && errno == EINTR) continue;
            // errno counts only after a negative return, so end of file is tested before it.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return ReadResult::Error;
            // Checked after the read, so a zero timeout still returns a matching report that is
            // already waiting.
            if (std::chrono::steady_clock::now() >= deadline) return ReadResult::Timeout;
            switch (waitForInput(m_fd, nullptr, deadline)) {
                case InputWait::Ready:
                case InputWait::Woken:
                    break;
                case InputWait::HungUp:
                    return ReadResult::Error;
                case InputWait::TimedOut:
                    return ReadResult::Timeout;
            }
        }
    }
    int readyFd() const override { return m_fd; }

private:
    int m_fd;
    std::vector<std::uint8_t> m_eventIds;
};

}  // namespace

std::unique_ptr<HidChannel> makeHidrawEventChannel(int fd, std::vector<std::uint8_t> eventIds) {
    return std::make_unique<HidrawEventChannel>(fd, std::move(eventIds));
}

}  // namespace korvex
