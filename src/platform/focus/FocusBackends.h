#pragma once
// The focus watcher for a backend name (see FocusBackendChoice), or why
// there is none for it yet.
//
// Plain interface; the owner's thread.

#include <memory>
#include <string>

#include "platform/focus/FocusWatcher.h"

namespace korvex {

struct FocusWatcherMade {
    std::unique_ptr<FocusWatcher> watcher;
    Text problem;  // when there is no watcher: why, one line
};

FocusWatcherMade makeFocusWatcher(const std::string& backend);

}  // namespace korvex
