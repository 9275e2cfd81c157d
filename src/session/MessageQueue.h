#pragma once
// A window thread without a window: posted tasks wait in a queue until the
// owning thread drains it. korvexctl runs the device link over it, and the
// tests drive it the same way. Every handled message is recorded.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "device/WindowMessages.h"

namespace korvex {

class MessageQueue final : public MessageSink {
public:
    void send(const WindowMessage& m) override {
        std::function<void(const WindowMessage&)> h;
        {
            std::lock_guard lock(m_mutex);
            m_handled.push_back(m);
            h = m_handler;
        }
        if (h) h(m);
    }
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
    std::vector<WindowMessage> handled() const {
        std::lock_guard lock(m_mutex);
        return m_handled;
    }
    int count(int id) const {
        int n = 0;
        for (auto& m : handled()) n += m.id == id;
        return n;
    }
    void onMessage(std::function<void(const WindowMessage&)> h) {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(h);
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
    std::vector<WindowMessage> m_handled;
    std::function<void(const WindowMessage&)> m_handler;
};

}  // namespace korvex
