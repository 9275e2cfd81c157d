#pragma once
// The acknowledgement flag between the event reader (which sets it) and Apply
// (which clears it before each step and waits for it). Waiting blocks on a
// condition variable, so Apply moves on the moment the keyboard answers
// instead of on the next polling tick.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace korvex {

class AckFlag {
public:
    void set() {
        {
            std::lock_guard lock(m_mutex);
            ++m_count;
        }
        m_cv.notify_all();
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
    bool waitBatch(int writes, std::chrono::milliseconds limit, std::chrono::milliseconds quiet) {
        if (!wait(limit)) return false;
        std::unique_lock lock(m_mutex);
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
    int m_count = 0;  // acknowledgements since the last clear
};

}  // namespace korvex
