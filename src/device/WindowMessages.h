#pragma once
// Messages from the device link to the main window, and the small sink through
// which they travel. The numbers are fixed: the window treats them like its own
// user-range messages.

#include <cstdint>
#include <functional>

namespace korvex {

inline constexpr int WM_DEVICE_KEY_EVENT = 1912;
inline constexpr int WM_READ_DONE = 1915;

struct WindowMessage {
    int id = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

// Implemented by the window (Qt events) and by tests (a queue they drain).
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Handle `message` at once. Only ever called on the window thread.
    virtual void send(const WindowMessage& message) = 0;
    // Queue `task` to run on the window thread, in order. Never blocks the caller.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace korvex
