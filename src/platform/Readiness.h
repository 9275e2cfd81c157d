#pragma once
// Sleeping until something happens: a thread blocks in one poll() on a
// device's descriptor and on a wake-up handle, with no timeout, instead of
// waking on a timer to look. linux/Readiness.cpp.

#include <chrono>
#include <optional>

namespace korvex {

// A handle one thread signals to wake another out of waitForInput (an eventfd).
class WakeHandle {
public:
    WakeHandle();
    ~WakeHandle();
    WakeHandle(const WakeHandle&) = delete;
    WakeHandle& operator=(const WakeHandle&) = delete;

    int fd() const { return m_fd; }
    // Wakes the waiter; the handle stays signalled until drain().
    void signal();
    void drain();

private:
    int m_fd = -1;
};

enum class InputWait {
    Ready,     // the descriptor has input
    HungUp,    // the descriptor reports a hang-up or an error (the device is gone)
    Woken,     // the wake-up handle was signalled
    TimedOut,  // the deadline passed first
};

// Blocks until `fd` has input or hangs up, `wake` (if any) is signalled, or
// `deadline` (if any) passes. With fd < 0 only the handle and the deadline
// count. A signalled handle wins over input, so a stop is never starved.
InputWait waitForInput(int fd, const WakeHandle* wake,
                       std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

// A descriptor that turns readable at a chosen moment of the steady clock and
// stays readable until it is moved or cleared (a timerfd). A stand-in device
// uses it to look like one that has a report waiting.
class ReadyTimer {
public:
    ReadyTimer();
    ~ReadyTimer();
    ReadyTimer(const ReadyTimer&) = delete;
    ReadyTimer& operator=(const ReadyTimer&) = delete;

    int fd() const { return m_fd; }
    // Readable from `when` on (at once if it has passed).
    void readyAt(std::chrono::steady_clock::time_point when);
    void clear();

private:
    int m_fd = -1;
};

}  // namespace korvex
