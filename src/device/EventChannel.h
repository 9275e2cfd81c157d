#pragma once
// The keyboard's event channel, and the one thread that reads it at a time.
//
// While the link is idle the event reader thread reads it. The reader sleeps
// in one poll() on the channel and on a wake-up handle, with no timeout, so an
// idle keyboard costs no wake-up at all: a report, a stop or an unplug wakes
// it. While an Apply waits for acknowledgements, the Apply's own thread reads
// the channel instead (it holds a Loan), so the keyboard's answer wakes the
// thread that waits for it and no second thread stands in between. Whoever
// reads, every report is handled the same way: an acknowledgement sets the
// AckFlag, a key event goes to the key-event function (which must not wait
// for the owner's thread), anything else is logged and dropped.
//
// A channel without a pollable descriptor is read with a time limit of
// kEventWait over and over instead.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "device/AckFlag.h"
#include "device/Reports.h"
#include "platform/HidBackend.h"
#include "platform/Readiness.h"

namespace korvex {

inline constexpr std::chrono::milliseconds kEventWait{200};

class EventChannel {
public:
    using KeyEventFn = std::function<void(Byte)>;
    EventChannel(std::shared_ptr<HidChannel> channel, AckFlag& ack, KeyEventFn keyEvent);
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    // The reader thread's body; returns once stop() was called.
    void runReader();
    // Ends runReader() soon, from any thread.
    void stop();
    // The reader's thread id while runReader() runs (0 before), for whoever
    // checks what the reader costs.
    int readerThreadId() const { return m_readerTid.load(); }
    // The channel failed (the keyboard was pulled).
    bool lost() const;

    // While a Loan lives the thread that holds it reads the channel and the
    // reader keeps off it; when it ends, the reader takes over again. One
    // loan at a time.
    class Loan {
    public:
        explicit Loan(EventChannel& channel);
        ~Loan();
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        // Reads and handles one report, waiting until `deadline` at most.
        Pumped pump(std::chrono::steady_clock::time_point deadline);

    private:
        EventChannel& m_channel;
    };

private:
    // Reads and handles one report, waiting at most `wait` (0 when the
    // channel said it has one; kEventWait for a channel without a descriptor).
    void readOne(std::chrono::milliseconds wait);
    void handle(const EventReport& e);

    std::shared_ptr<HidChannel> m_channel;
    AckFlag& m_ack;
    KeyEventFn m_keyEvent;
    WakeHandle m_wake;
    std::atomic<int> m_readerTid{0};
    // Guards the flags below and every read by the reader, so a loan never
    // begins while the reader is half-way through a report.
    mutable std::mutex m_mutex;
    bool m_stop = false;
    bool m_lent = false;
    bool m_lost = false;
};

}  // namespace korvex
