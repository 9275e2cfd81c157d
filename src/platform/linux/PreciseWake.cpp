#include "platform/PreciseWake.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

namespace korvex::precise {

namespace {

using std::chrono::nanoseconds;

// How late this thread's timers fire, learnt from its last wake-ups.
constexpr nanoseconds kMaxLead = std::chrono::microseconds(200);
thread_local nanoseconds t_lead = std::chrono::microseconds(50);

void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace

TimePoint timerFor(TimePoint point) {
    return point - t_lead;
}

void finish(TimePoint timer, TimePoint point) {
    TimePoint now = std::chrono::steady_clock::now();
    if (now < timer) return;  // woken by something else; nothing to learn
    const nanoseconds late = std::clamp<nanoseconds>(now - timer, nanoseconds::zero(), kMaxLead);
    t_lead += (late - t_lead) / 8;
    while (now < point) {
        cpuRelax();
        now = std::chrono::steady_clock::now();
    }
}

void sleepUntil(TimePoint point) {
    const TimePoint timer = timerFor(point);
    const auto ns = std::chrono::duration_cast<nanoseconds>(timer.time_since_epoch()).count();
    const timespec at{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    // An absolute point (steady_clock is CLOCK_MONOTONIC): a signal that
    // interrupts the sleep resumes it without lengthening it.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
    finish(timer, point);
}

}  // namespace korvex::precise
