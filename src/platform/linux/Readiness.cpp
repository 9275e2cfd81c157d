#include "platform/Readiness.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace korvex {

namespace {

timespec toTimespec(std::chrono::nanoseconds d) {
    if (d.count() < 0) d = std::chrono::nanoseconds(0);
    timespec t{};
    t.tv_sec = time_t(d.count() / 1'000'000'000);
    t.tv_nsec = long(d.count() % 1'000'000'000);
    return t;
}

}  // namespace

WakeHandle::WakeHandle() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeHandle::~WakeHandle() {
    if (m_fd >= 0) ::close(m_fd);
}

void WakeHandle::signal() {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(m_fd, &one, sizeof one);
}

void WakeHandle::drain() {
    std::uint64_t count = 0;
    [[maybe_unused]] ssize_t n = ::read(m_fd, &count, sizeof count);
}

InputWait waitForInput(int fd, const WakeHandle* wake,
                       std::optional<std::chrono::steady_clock::time_point> deadline) {
    pollfd p[2]{};
    nfds_t n = 0;
    int wakeAt = -1, fdAt = -1;
    if (wake && wake->fd() >= 0) {
        p[n] = {wake->fd(), POLLIN, 0};
        wakeAt = int(n++);
    }
    if (fd >= 0) {
        p[n] = {fd, POLLIN, 0};
        fdAt = int(n++);
    }
    for (;;) {
        timespec left{};
        if (deadline) left = toTimespec(*deadline - std::chrono::steady_clock::now());
        // ppoll: a deadline to the nanosecond (poll() would round it to milliseconds).
        const int r = ::ppoll(p, n, deadline ? &left : nullptr, nullptr);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return r == 0 ? InputWait::TimedOut : InputWait::HungUp;
        if (wakeAt >= 0 && p[wakeAt].revents != 0) return InputWait::Woken;
        if (fdAt >= 0 && (p[fdAt].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return InputWait::HungUp;
        if (fdAt >= 0 && (p[fdAt].revents & POLLIN) != 0) return InputWait::Ready;
    }
}

ReadyTimer::ReadyTimer() : m_fd(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}

ReadyTimer::~ReadyTimer() {
    if (m_fd >= 0) ::close(m_fd);
}

void ReadyTimer::readyAt(std::chrono::steady_clock::time_point when) {
    clear();
    // The steady clock is CLOCK_MONOTONIC; a time that has passed expires at
    // once. A zero time would disarm, so the earliest is 1 ns.
    itimerspec s{};
    s.it_value = toTimespec(when.time_since_epoch());
    if (s.it_value.tv_sec == 0 && s.it_value.tv_nsec == 0) s.it_value.tv_nsec = 1;
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &s, nullptr);
}

void ReadyTimer::clear() {
    // Disarmed, and an expiry not yet read is taken, so the descriptor polls quiet.
    const itimerspec none{};
    ::timerfd_settime(m_fd, 0, &none, nullptr);
    std::uint64_t expiries = 0;
    [[maybe_unused]] ssize_t n = ::read(m_fd, &expiries, sizeof expiries);
}

}  // namespace korvex
