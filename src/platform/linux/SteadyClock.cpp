#include <sys/prctl.h>
#include <time.h>

#include <cerrno>
#include <thread>

#include "platform/Clock.h"

namespace korvex {

namespace {

// The kernel may defer a sleeper's wake-up by the thread's timer slack (50 µs
// by default) to batch wake-ups; over the hundred pauses of a full Apply that
// adds up. The protocol's pauses are short and few, so ask for none.
void smallTimerSlack() {
    thread_local bool done = false;
    if (done) return;
    done = true;
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
}

}  // namespace

void SteadyClock::pause(std::chrono::milliseconds ms) {
    if (ms.count() <= 0) {
        std::this_thread::yield();
        return;
    }
    smallTimerSlack();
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
