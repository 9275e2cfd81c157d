/*
 * Shares one HID channel between a long-running reader thread and a temporary Loan, using three
 * flags under m_mutex and a wake handle. A change of m_stop or m_lent is followed by a signal, so
 * the reader leaves its wait, looks at the flags again and then sleeps, reads or exits. Reports
 * read on either side go through handle(), and a read error on either side sets m_lost, which
 * stays set from then on.
 */
#include "device/EventChannel.h"

#include "platform/LinkThread.h"
#include "platform/Log.h"

namespace korvex {

EventChannel::EventChannel(std::shared_ptr<HidChannel> channel, AckFlag& ack, KeyEventFn keyEvent)
    : m_channel(std::move(channel)), m_ack(ack), m_keyEvent(std::move(keyEvent)) {}

bool EventChannel::lost() const {
    std::lock_guard lock(m_mutex);
    return m_lost;
}

// The flag is set before the signal. The other way round, the reader could drain the signal, still
// see m_stop false and go back to sleep.
void EventChannel::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.signal();
}

void EventChannel::runReader() {
    tuneLinkThread();
    m_readerTid = currentThreadId();
    const int fd = m_channel->readyFd();
    for (;;) {
        bool away = false;  // lent, or nothing left to read
        {
            std::lock_guard lock(m_mutex);
            if (m_stop) break;
            away = m_lent || m_lost;
        }
        if (away) {
            // Sleep until the loan ends or a stop comes.
            waitForInput(-1, &m_wake);
            // Drained before the flags are read again, so a signal that arrives after this point
            // still ends the next wait.
            m_wake.drain();
            continue;
        }
        traceLink("Slave Read");
        if (fd < 0) {
            // readOne holds m_mutex while it waits, so stop(), lost() or a new Loan may block here
            // for up to 200 ms.
            readOne(kEventWait);
            continue;
        }
        switch (waitForInput(fd, &m_wake)) {
            case InputWait::Woken:
                m_wake.drain();
                break;
            case InputWait::HungUp: {
                std::lock_guard lock(m_mutex);
                // From here on the reader waits on m_wake alone; a hung-up descriptor would end
                // every wait at once and make this loop spin.
                m_lost = true;
                break;
            }
            case InputWait::Ready:
                readOne(std::chrono::milliseconds(0));
                break;
            case InputWait::TimedOut:
                break;
        }
    }
}

void EventChannel::readOne(std::chrono::milliseconds wait) {
    std::lock_guard lock(m_mutex);
    // A loan that began meanwhile reads this report itself.
    if (m_lent || m_stop) return;
    EventReport e;
    switch (m_channel->read(e.bytes, wait)) {
        case ReadResult::Ok:
            handle(e);
            break;
        case ReadResult::Error:
            m_lost = true;
            break;
        case ReadResult::Timeout:  // nothing yet, or another collection's report on a shared node
            break;
    }
}

// The reader calls this with m_mutex held, so the key-event function must not call stop() or
// lost() or start a Loan: the mutex is not recursive. pump() calls it without the lock.
void EventChannel::handle(const EventReport& e) {
    if (!e.wellFormed()) {
        traceLink("the keyboard sent an event report with an unknown id; ignored");
        logLine(LogCategory::Device, "an event report with an unknown id was ignored");
        return;
    }
    if (e.isAcknowledge())
        m_ack.set();
    else if (m_keyEvent)
        m_keyEvent(e.value());
}

EventChannel::Loan::Loan(EventChannel& channel) : m_channel(channel) {
    {
        std::lock_guard lock(m_channel.m_mutex);
        m_channel.m_lent = true;
    }
    // Off the channel: a reader still in poll() would wake for the same report.
    m_channel.m_wake.signal();
}

// The reader may be asleep on m_wake with no timeout, so without this signal it would not notice
// that the channel is its own again.
EventChannel::Loan::~Loan() {
    {
        std::lock_guard lock(m_channel.m_mutex);
        m_channel.m_lent = false;
    }
    m_channel.m_wake.signal();
}

Pumped EventChannel::Loan::pump(std::chrono::steady_clock::time_point deadline) {
    EventChannel& c = m_channel;
    if (c.lost()) return Pumped::ChannelLost;
    // Rounded up, so 0.4 ms left becomes a 1 ms wait instead of 0. A deadline already past gives a
    // wait of 0, and the channel is still read once.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    EventReport e;
    switch (c.m_channel->read(e.bytes, std::max(left, std::chrono::milliseconds(0)))) {
        case ReadResult::Ok:
            c.handle(e);
            return Pumped::Report;
        case ReadResult::Timeout:
            return Pumped::TimedOut;
        case ReadResult::Error:
            break;
    }
    std::lock_guard lock(c.m_mutex);
    c.m_lost = true;
    return Pumped::ChannelLost;
}

}  // namespace korvex
