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
            m_set = true;
        }
        m_cv.notify_all();
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_set = false;
    }
    bool isSet() const {
        std::lock_guard lock(m_mutex);
        return m_set;
    }
    // True as soon as the flag is set (at once if it already is); false when
    // `limit` passes first.
    bool wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        ++m_waits;
        return m_cv.wait_for(lock, limit, [this] { return m_set; });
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
    bool m_set = false;
};

}  // namespace korvex
