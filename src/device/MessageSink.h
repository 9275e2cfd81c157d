#pragma once
// How the device link's worker threads reach the thread that owns the
// session: a task queued to run there, in order. The window implements it with
// queued Qt calls; korvexctl and the tests with a queue they drain.

#include <functional>

namespace korvex {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Queue `task` to run on the owning thread, in order. Never blocks the caller.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace korvex
