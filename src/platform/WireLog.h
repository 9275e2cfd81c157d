#pragma once
// One line per report crossing the link: "<ms, 3 decimals> <KIND> <hex bytes>".

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/Clock.h"
#include "platform/HidBackend.h"

namespace korvex {

std::string formatWireLine(std::chrono::nanoseconds since, const char* kind, std::span<const std::uint8_t> bytes);

using WireSink = std::function<void(const std::string&)>;

// Wraps a backend so every report on every channel it opens is logged:
// SET, GET (the answer), WRITE, READ (65-byte data reports) and EVENT (event reports).
std::unique_ptr<HidBackend> makeLoggingBackend(HidBackend& inner, Clock& clock, WireSink sink);

}  // namespace korvex
