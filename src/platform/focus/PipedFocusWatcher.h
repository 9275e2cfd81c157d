#pragma once
// A focus watcher whose events are handed in by its own code (a D-Bus call
// or signal, a test) rather than read from a desktop's socket: each one is
// queued and a byte written to a pipe, so it reaches the owner through the
// same descriptor-and-readable() path as every other backend's.
//
// The owner's thread.

#include <deque>

#include "platform/focus/FocusWatcher.h"

namespace korvex {

class PipedFocusWatcher : public FocusWatcher {
public:
    PipedFocusWatcher();
    ~PipedFocusWatcher() override;
    PipedFocusWatcher(const PipedFocusWatcher&) = delete;
    PipedFocusWatcher& operator=(const PipedFocusWatcher&) = delete;

    int fd() const override { return m_pipe[0]; }
    bool readable() override;
    // Queues `e`; it is reported at the next readable().
    void push(FocusEvent e);
    // Has the owner call readable() with nothing queued: problem() changed.
    void wake();

private:
    std::deque<FocusEvent> m_queue;
    int m_pipe[2] = {-1, -1};
};

}  // namespace korvex
