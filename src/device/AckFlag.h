#pragma once
// The acknowledgement flag between whoever reads the event channel (which
// sets it) and Apply (which clears it before each step and waits for it).
// Apply waits by reading the event channel itself through a pump, so the
// keyboard's answer wakes the thread that waits for it and no other; without
// a pump it blocks on a condition variable until another thread sets the flag.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace korvex {

// What one turn of a pump did: handled one report (an acknowledgement or
// not), saw none before the deadline, or found the channel gone.
enum class Pumped { Report, TimedOut, ChannelLost };
// Reads and handles one report of the event channel on the calling thread,
// waiting until the deadline at most.
using AckPump = std::function<Pumped(std::chrono::steady_clock::time_point deadline)>;

enum class AckWait { Acknowledged, TimedOut, ChannelLost };

//
// The keyboard acknowledges writes in the order they were sent. Some writes
// are never waited for (the read's opening game-mode write, Apply's closing
// write) and a write whose wait ran out may still be acknowledged late; their
// acknowledgements are expected and absorbed when they come, so none is ever
// taken for the acknowledgement of a later write. An expected one that has not
// come within its limit is given up (the keyboard lost it).
class AckFlag {
public:
    void set() {
        {
            std::lock_guard lock(m_mutex);
            const auto now = std::chrono::steady_clock::now();
            while (!m_unawaited.empty() && m_unawaited.front() < now) m_unawaited.pop_front();
            if (!m_unawaited.empty()) {
                m_unawaited.pop_front();
                ++m_absorbed;
            } else {
                ++m_count;
            }
        }
        m_cv.notify_all();
    }
    // Sends `writes` writes that nobody will wait for: their
    // acknowledgements, arriving within `limit`, are absorbed. They are
    // expected before `send` runs, as the keyboard may answer at once; a send
    // that fails withdraws them. Returns what `send` returned.
    template <class Send>
    bool sendUnawaited(int writes, std::chrono::milliseconds limit, Send send) {
        {
            std::lock_guard lock(m_mutex);
            const auto until = std::chrono::steady_clock::now() + limit;
            for (int i = 0; i < writes; ++i) m_unawaited.push_back(until);
        }
        const bool sent = send();
        if (!sent) {
            std::lock_guard lock(m_mutex);
            for (int i = 0; i < writes && !m_unawaited.empty(); ++i) m_unawaited.pop_back();
        }
        return sent;
    }
    // Before a sequence whose writes are waited for: waits until every
    // acknowledgement still expected has come or been given up. An
    // acknowledgement says nothing of which write it confirms, so one still
    // expected when the sequence's first write goes out would take that
    // write's acknowledgement for itself (after a write whose wait ran out,
    // or one the keyboard lost, for up to the late limit), and the sequence
    // would fail on a keyboard that answered every write. Returns at once when
    // none is expected, as after every sequence that ended well but the last
    // write's own, which comes within milliseconds.
    void settle(const AckPump& pump = {}) {
        std::unique_lock lock(m_mutex);
        bool lost = false;
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            while (!m_unawaited.empty() && m_unawaited.front() <= now) m_unawaited.pop_front();
            if (m_unawaited.empty() || lost) return;
            // The latest is the last pushed; once it is given up, so are all.
            const auto until = m_unawaited.back();
            const std::size_t expected = m_unawaited.size();
            waitUntil(lock, until, pump, lost, [&] { return m_unawaited.size() < expected; });
            if (lost) m_unawaited.clear();
        }
    }
    // Acknowledgements absorbed so far (the tests count them).
    int absorbed() const {
        std::lock_guard lock(m_mutex);
        return m_absorbed;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_count = 0;
    }
    // The keyboard went away: nothing it was sent before will be acknowledged,
    // so no acknowledgement is expected any more (one that was would swallow
    // the first acknowledgement after the keyboard is back).
    void forgetExpected() {
        std::lock_guard lock(m_mutex);
        m_count = 0;
        m_unawaited.clear();
    }
    bool isSet() const {
        std::lock_guard lock(m_mutex);
        return m_count > 0;
    }
    // True as soon as the flag is set (at once if it already is); false when
    // `limit` passes first.
    bool wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        ++m_waits;
        return m_cv.wait_for(lock, limit, [this] { return m_count > 0; });
    }

    // For a step that sent `writes` writes and waits once: true at the first
    // acknowledgement, but before returning it also lets the acknowledgements
    // of the other writes come in (until there are `writes` of them, or none
    // arrives for `quiet`), so none of them is taken later for the
    // acknowledgement of the next step's write.
    // A wait that runs out expects the missing acknowledgement late, within
    // `lateLimit`, and absorbs it then (decided under the lock, so one that
    // arrives from that moment on cannot count for anything else).
    // With a pump, this thread reads the event channel while it waits; a
    // channel found gone ends the wait at once (ChannelLost).
    AckWait waitBatch(int writes, std::chrono::milliseconds limit, std::chrono::milliseconds quiet,
                      std::chrono::milliseconds lateLimit, const AckPump& pump = {}) {
        std::unique_lock lock(m_mutex);
        ++m_waits;
        bool lost = false;
        if (!waitUntil(lock, std::chrono::steady_clock::now() + limit, pump, lost,
                       [this] { return m_count > 0; })) {
            m_unawaited.push_back(std::chrono::steady_clock::now() + lateLimit);
            return lost ? AckWait::ChannelLost : AckWait::TimedOut;
        }
        for (;;) {
            int seen = m_count;
            if (seen >= writes) return AckWait::Acknowledged;
            if (!waitUntil(lock, std::chrono::steady_clock::now() + quiet, pump, lost,
                           [&] { return m_count != seen; }))
                return AckWait::Acknowledged;
        }
    }

    // How many waits began (the tests count them per Apply).
    int waits() const {
        std::lock_guard lock(m_mutex);
        return m_waits;
    }

private:
    // Until `done` holds or `deadline` passes. A pump runs with the lock
    // released, as handling a report sets the flag.
    template <class Done>
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point deadline,
                   const AckPump& pump, bool& lost, Done done) {
        if (!pump) return m_cv.wait_until(lock, deadline, done);
        while (!done()) {
            if (lost || std::chrono::steady_clock::now() >= deadline) return false;
            lock.unlock();
            const Pumped p = pump(deadline);
            lock.lock();
            if (p == Pumped::ChannelLost) lost = true;
        }
        return true;
    }

    mutable std::mutex m_mutex;
    int m_waits = 0;
    std::condition_variable m_cv;
    int m_count = 0;                                                // acknowledgements since the last clear
    std::deque<std::chrono::steady_clock::time_point> m_unawaited;  // until when each is expected
    int m_absorbed = 0;
};

}  // namespace korvex
