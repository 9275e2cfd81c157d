/*
 * Pairs an in-memory queue with a pipe: push() fills the queue and writes a byte, the owner sees
 * fd() become readable and calls readable(), which empties both.
 */
#include "platform/focus/PipedFocusWatcher.h"

#include <fcntl.h>
#include <unistd.h>

namespace korvex {

PipedFocusWatcher::PipedFocusWatcher() {
    if (::pipe2(m_pipe, O_NONBLOCK | O_CLOEXEC) != 0) m_pipe[0] = m_pipe[1] = -1;
}

PipedFocusWatcher::~PipedFocusWatcher() {
    if (m_pipe[0] >= 0) ::close(m_pipe[0]);
    if (m_pipe[1] >= 0) ::close(m_pipe[1]);
}

void PipedFocusWatcher::push(FocusEvent e) {
    m_queue.push_back(std::move(e));
    wake();
}

void PipedFocusWatcher::wake() {
    // A full pipe already has the owner's attention.
    if (m_pipe[1] >= 0) (void)::write(m_pipe[1], "x", 1);
}

bool PipedFocusWatcher::readable() {
    char buf[64];
    // Emptied before the queue, so a wake() made from inside report() leaves its byte and brings
    // another call.
    while (m_pipe[0] >= 0 && ::read(m_pipe[0], buf, sizeof buf) > 0) {
    }
    while (!m_queue.empty()) {
        FocusEvent e = std::move(m_queue.front());
        m_queue.pop_front();
        report(std::move(e));
    }
    return true;
}

}  // namespace korvex
