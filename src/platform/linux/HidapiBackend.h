#pragma once

#include <memory>

#include "platform/HidBackend.h"

namespace korvex {

// The real keyboard through hidapi's hidraw backend.
std::unique_ptr<HidBackend> makeHidapiBackend();

}  // namespace korvex
