#pragma once
// A focus watcher over a desktop the test (or benchmark) drives: each push()
// arrives through the owner's event loop as a real desktop's event would.

#include "platform/focus/PipedFocusWatcher.h"

namespace korvex::test {

class StandInDesktop final : public PipedFocusWatcher {
public:
    std::string_view backend() const override { return "x11"; }
    bool start() override { return true; }
};

}  // namespace korvex::test
