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
// A sleep longer than this ends with one of this length (see sleepUntil).
constexpr nanoseconds kLastStretch = std::chrono::milliseconds(2);

void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// To an absolute point (steady_clock is CLOCK_MONOTONIC): a signal that
// interrupts the sleep resumes it without lengthening it.
void sleepTo(TimePoint point) {
    const auto ns = std::chrono::duration_cast<nanoseconds>(point.time_since_epoch()).count();
    const timespec at{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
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
    // A long sleep ends with a short one. While other programs keep every
    // core busy, a thread woken after sleeping 10 ms was seen to wait for the
    // scheduler's next tick (up to 4 ms at 250 Hz) about once in a hundred
    // wake-ups; after sleeping 2 ms or less, hardly ever.
    if (point - std::chrono::steady_clock::now() > kLastStretch) sleepTo(point - kLastStretch);
    const TimePoint timer = timerFor(point);
    sleepTo(timer);
    finish(timer, point);
}

}  // namespace korvex::precise
