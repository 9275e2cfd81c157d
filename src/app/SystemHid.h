#pragma once
// The HID backend for keyboards plugged into this computer.

#include <memory>

#include "platform/HidBackend.h"

namespace korvex {

std::unique_ptr<HidBackend> makeSystemHidBackend();

}  // namespace korvex
