#pragma once
// A window thread without a window: posted tasks wait in a queue until the
// owning thread drains it. korvexctl runs the device link over it, and the
// tests drive it the same way.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "device/MessageSink.h"

namespace korvex {

class MessageQueue final : public MessageSink {
public:
    void post(std::function<void()> task) override {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_posted.notify_one();
    }
    // Runs what is queued now; returns how many tasks ran.
    int drain() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_mutex);
            tasks.swap(m_tasks);
        }
        for (auto& t : tasks) t();
        return int(tasks.size());
    }
    // Drains until `done` holds or `limit` passes (a liveness bound, not a timing check).
    // A posted task wakes the wait at once (the full read hands its regions
    // over that way); what `done` looks at otherwise is looked at again every
    // millisecond.
    template <class Pred>
    bool drainUntil(Pred done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (drain() == 0) {
                std::unique_lock lock(m_mutex);
                m_posted.wait_for(lock, std::chrono::milliseconds(1), [this] { return !m_tasks.empty(); });
            }
        }
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace korvex
