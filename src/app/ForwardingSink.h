#pragma once
// The device link needs its message sink before the window that handles the
// messages exists; this hands them on once the window is there.

#include "device/WindowMessages.h"

namespace korvex {

class ForwardingSink final : public MessageSink {
public:
    MessageSink* target = nullptr;
    void send(const WindowMessage& m) override {
        if (target) target->send(m);
    }
    void post(std::function<void()> task) override {
        if (target) target->post(std::move(task));
    }
};

}  // namespace korvex
