#pragma once
// The session needs its message sink before the window that runs the
// queued tasks exists; this hands them on once the window is there.

#include "device/MessageSink.h"

namespace korvex {

class ForwardingSink final : public MessageSink {
public:
    MessageSink* target = nullptr;
    void post(std::function<void()> task) override {
        if (target) target->post(std::move(task));
    }
};

}  // namespace korvex
