#pragma once
// The three report layouts of the keyboard's HID link.

#include <array>
#include <cstdint>
#include <span>

#include "device/SettingsImage.h"

namespace korvex {

inline constexpr std::size_t kCommandReportSize = 9;
inline constexpr std::size_t kDataReportSize = 65;
inline constexpr std::size_t kDataPayloadSize = 64;
inline constexpr std::size_t kEventReportSize = 4;

// Feature report: id 0, command code, six argument bytes, checksum.
using CommandReport = std::array<Byte, kCommandReportSize>;
// Data report: id 0, then 64 bytes of the region being moved.
using DataReport = std::array<Byte, kDataReportSize>;
using CommandArgs = std::array<Byte, 6>;  // bytes 2..7

// Bytes 1..8 sum to 0xFF modulo 256.
constexpr Byte commandChecksum(std::span<const Byte, kCommandReportSize> r) {
    unsigned sum = 0;
    for (std::size_t i = 1; i <= 7; ++i) sum += r[i];
    return static_cast<Byte>(0xFF - sum);
}

constexpr CommandReport makeCommandReport(Byte code, const CommandArgs& args = {}) {
    CommandReport r{};
    r[1] = code;
    for (std::size_t i = 0; i < args.size(); ++i) r[2 + i] = args[i];
    r[8] = commandChecksum(r);
    return r;
}

constexpr bool checksumValid(std::span<const Byte, kCommandReportSize> r) {
    return commandChecksum(r) == r[8];
}

struct EventReport {
    static constexpr Byte kReportId = 4;
    static constexpr Byte kAcknowledge = 4;
    std::array<Byte, kEventReportSize> bytes{};

    bool wellFormed() const { return bytes[0] == kReportId; }
    bool isAcknowledge() const { return bytes[1] == kAcknowledge; }
    Byte value() const { return bytes[2]; }
};

static_assert(makeCommandReport(0x8D)[8] == 0x72);
static_assert(makeCommandReport(0x0D, {0, 0, 8, 0, 0, 0})[8] == 0xEA);

}  // namespace korvex
