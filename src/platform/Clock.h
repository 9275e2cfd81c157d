#pragma once
// Every protocol pause goes through a Clock so tests run instantly and
// benchmarks measure the real thing.

#include <atomic>
#include <chrono>
#include <thread>

namespace korvex {

class Clock {
public:
    virtual ~Clock() = default;
    // Sleep for ms; a pause of 0 does not wait.
    virtual void pause(std::chrono::milliseconds ms) = 0;
    // Time since an arbitrary fixed start.
    virtual std::chrono::nanoseconds now() const = 0;
};

class SteadyClock final : public Clock {
public:
    // Sleeps to an absolute deadline on the monotonic clock, waking on time
    // to the microsecond (PreciseWake.h): never early, and spinning only the
    // few microseconds by which the timer's lateness is not known.
    // linux/SteadyClock.cpp.
    void pause(std::chrono::milliseconds ms) override;
    std::chrono::nanoseconds now() const override { return std::chrono::steady_clock::now() - m_start; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Test clock: a pause advances virtual time at once. Safe to share between threads.
class ManualClock final : public Clock {
public:
    void pause(std::chrono::milliseconds ms) override {
        m_now.fetch_add(std::chrono::nanoseconds(ms).count());
        std::this_thread::yield();
    }
    std::chrono::nanoseconds now() const override { return std::chrono::nanoseconds(m_now.load()); }
    void advance(std::chrono::nanoseconds d) { m_now.fetch_add(d.count()); }

private:
    std::atomic<long long> m_now{0};
};

}  // namespace korvex
