#pragma once
// The HID backend for keyboards plugged into this computer. The build picks
// its one definition: hidapi over hidraw (linux/SystemHidHidapi.cpp) or, in a
// build without HID support, a backend that finds nothing (none/NoSystemHid.cpp).
// Test programs link a third one that aborts, so no test can reach real hardware.

#include <memory>

#include "platform/HidBackend.h"

namespace korvex {

std::unique_ptr<HidBackend> makeSystemHidBackend();

}  // namespace korvex
