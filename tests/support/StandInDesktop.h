#pragma once
// A focus watcher over a desktop the test (or benchmark) drives: each push()
// is written to a pipe, so it arrives through the owner's event loop as a
// real desktop's would, and is reported when the owner reads it.

#include <fcntl.h>
#include <unistd.h>

#include <deque>

#include "platform/focus/FocusWatcher.h"

namespace korvex::test {

class StandInDesktop final : public FocusWatcher {
public:
    // `queue`: outlives the watcher; what is in it at start is reported at start.
    explicit StandInDesktop(std::deque<FocusEvent>* queue) : m_queue(queue) {
        if (::pipe2(m_pipe, O_NONBLOCK | O_CLOEXEC) != 0) m_pipe[0] = m_pipe[1] = -1;
    }
    ~StandInDesktop() override {
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }
    std::string_view backend() const override { return "x11"; }
    bool start() override {
        readable();
        return true;
    }
    int fd() const override { return m_pipe[0]; }
    bool readable() override {
        char buf[64];
        while (::read(m_pipe[0], buf, sizeof buf) > 0) {
        }
        while (!m_queue->empty()) {
            report(m_queue->front());
            m_queue->pop_front();
        }
        return true;
    }
    void push(const FocusEvent& e) {
        m_queue->push_back(e);
        (void)::write(m_pipe[1], "x", 1);
    }

private:
    std::deque<FocusEvent>* m_queue;
    int m_pipe[2];
};

}  // namespace korvex::test
