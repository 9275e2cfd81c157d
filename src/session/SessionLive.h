#pragma once
// The session's live lighting state (SessionLighting.cpp), where Session.cpp
// sees it too. Only the owner's thread touches it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "session/Session.h"

namespace korvex {

struct Session::Live {
    // What the client wants on the keys (its lighting units count), while one drives them.
    std::optional<SettingsImage> target;
    std::string client;
    // The client went and the user's lighting is on its way back: live ends once it is written.
    bool restoring = false;
    // What the keys show for the lighting units, and which of them that is known for.
    SettingsImage shown;
    UnitMask shownKnown;
    // The write in flight, if any: at most one, run by the worker; its
    // serial tells its end from that of a write taken in already.
    std::unique_ptr<CommandSequence> write;
    std::uint64_t writeSerial = 0;
    // One thread runs every write: it learns how late its timers fire, so
    // its pauses keep the link's pace from the first frame to the last.
    struct Worker {
        std::mutex mutex;
        std::condition_variable cv;
        CommandSequence* job = nullptr;  // handed over, not yet run to its end
        std::uint64_t serial = 0;
        bool stop = false;
        std::function<void(std::uint64_t)> ended;  // called on the worker after each job
        std::thread thread;
        ~Worker() {
            {
                std::lock_guard lock(mutex);
                stop = true;
            }
            cv.notify_all();
            if (thread.joinable()) thread.join();
        }
        void run(CommandSequence* sequence, std::uint64_t s) {
            {
                std::lock_guard lock(mutex);
                job = sequence;
                serial = s;
            }
            cv.notify_all();
        }
        // Until the job handed over has run to its end.
        void waitIdle() {
            std::unique_lock lock(mutex);
            cv.wait(lock, [this] { return job == nullptr; });
        }
        void loop() {
            std::unique_lock lock(mutex);
            for (;;) {
                cv.wait(lock, [this] { return stop || job != nullptr; });
                if (stop) return;
                CommandSequence* s = job;
                const std::uint64_t n = serial;
                lock.unlock();
                s->run();
                lock.lock();
                job = nullptr;
                cv.notify_all();
                lock.unlock();
                ended(n);
                lock.lock();
            }
        }
    };
    std::unique_ptr<Worker> worker;
    // A write failed: the next one waits for a new frame, so a keyboard that
    // stopped answering is not written again and again.
    bool stalled = false;
    // When the newest frame came in (for the stats).
    std::chrono::steady_clock::time_point newestFrame;
    std::chrono::steady_clock::time_point writeStarted;
    LiveLightingStats stats;
};

}  // namespace korvex
