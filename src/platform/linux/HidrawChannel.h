#pragma once
// The keyboard's event channel read from its hidraw node directly (hidapi's
// reads cannot be woken, so a reader could not sleep on them).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/HidBackend.h"

namespace korvex {

// Takes `fd`, a hidraw node opened for reading and writing without blocking
// (or anything that delivers one report per read the same way), and keeps
// only the input reports whose id is in `eventIds`. Its readyFd() is `fd`.
std::unique_ptr<HidChannel> makeHidrawEventChannel(int fd, std::vector<std::uint8_t> eventIds);

}  // namespace korvex
