#pragma once
// The acknowledgement flag between the event reader (which sets it) and Apply
// (which clears it before each step and waits for it). Waiting blocks on a
// condition variable, so Apply moves on the moment the keyboard answers
// instead of on the next polling tick.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace korvex {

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
                return;
            }
            ++m_count;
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
    // Acknowledgements absorbed so far (the tests count them).
    int absorbed() const {
        std::lock_guard lock(m_mutex);
        return m_absorbed;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_count = 0;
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
    bool waitBatch(int writes, std::chrono::milliseconds limit, std::chrono::milliseconds quiet,
                   std::chrono::milliseconds lateLimit) {
        std::unique_lock lock(m_mutex);
        ++m_waits;
        if (!m_cv.wait_for(lock, limit, [this] { return m_count > 0; })) {
            m_unawaited.push_back(std::chrono::steady_clock::now() + lateLimit);
            return false;
        }
        for (;;) {
            int seen = m_count;
            if (seen >= writes) return true;
            if (!m_cv.wait_for(lock, quiet, [&] { return m_count != seen; })) return true;
        }
    }

    // How many waits began (the tests count them per Apply).
    int waits() const {
        std::lock_guard lock(m_mutex);
        return m_waits;
    }

private:
    mutable std::mutex m_mutex;
    int m_waits = 0;
    std::condition_variable m_cv;
    int m_count = 0;                                                // acknowledgements since the last clear
    std::deque<std::chrono::steady_clock::time_point> m_unawaited;  // until when each is expected
    int m_absorbed = 0;
};

}  // namespace korvex
