#pragma once
// Runs a focus watcher as its owner's event loop would, until a condition
// holds (a liveness bound, not a timing check).

#include <poll.h>

#include <chrono>
#include <functional>

#include "platform/focus/FocusWatcher.h"

namespace korvex::test {

// False when `limit` passed first, or the watcher lost its desktop.
inline bool pumpUntil(FocusWatcher& w, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pollfd p{w.fd(), POLLIN, 0};
        if (::poll(&p, 1, 20) > 0 && !w.readable()) return false;
    }
    return true;
}

}  // namespace korvex::test
