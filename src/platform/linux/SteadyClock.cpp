#include <time.h>

#include <cerrno>
#include <thread>

#include "platform/Clock.h"
#include "platform/LinkThread.h"

namespace korvex {


void SteadyClock::pause(std::chrono::milliseconds ms) {
    if (ms.count() <= 0) {
        std::this_thread::yield();
        return;
    }
    tuneLinkThread();
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    const long long ns = deadline.tv_nsec + std::chrono::nanoseconds(ms).count();
    deadline.tv_sec += time_t(ns / 1'000'000'000);
    deadline.tv_nsec = long(ns % 1'000'000'000);
    // An absolute deadline: a signal that interrupts the sleep resumes it
    // without lengthening the pause, and the pause never ends early.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

}  // namespace korvex
