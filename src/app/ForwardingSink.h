#pragma once
// The session needs its message sink before the window that runs the
// queued tasks exists; this hands them on once the window is there. The
// link's threads post through it, so the target is swapped atomically.

#include <atomic>

#include "device/MessageSink.h"

namespace korvex {

class ForwardingSink final : public MessageSink {
public:
    std::atomic<MessageSink*> target{nullptr};
    void post(std::function<void()> task) override {
        if (MessageSink* t = target.load()) t->post(std::move(task));
    }
};

}  // namespace korvex
