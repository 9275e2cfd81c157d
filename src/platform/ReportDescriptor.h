#pragma once
// A HID report descriptor read the way the channel names need it: the
// top-level collections in descriptor order (numbered from 1, the number a
// "colNN" name carries), each with its usage and the reports it declares.
// Nothing else of the descriptor (logical ranges, units, field layouts) is kept.
//
// The bytes come from outside (a device, or a file a user sent), so every
// malformed input ends in an error naming the byte offset; nothing is trusted.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvex {

enum class ReportKind : std::uint8_t { Input, Output, Feature };

// One report a collection declares: its kind, id (0 when the descriptor uses
// no report ids) and the bits of its fields inside this collection.
struct ReportUse {
    ReportKind kind;
    std::uint8_t id;
    std::uint32_t bits;

    // Length on the wire with the report id byte, which hidraw and the
    // keyboard's reports always count (a feature of 8 data bytes is 9 long).
    std::uint32_t length() const { return (bits + 7) / 8 + 1; }
    bool operator==(const ReportUse&) const = default;
};

struct HidCollection {
    int number = 0;  // 1-based among the top-level collections
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
    std::vector<ReportUse> reports;  // in order of first appearance

    std::vector<std::uint8_t> reportIds(ReportKind kind) const;
    bool operator==(const HidCollection&) const = default;
};

struct ReportDescriptor {
    std::vector<HidCollection> collections;
    // Whether the descriptor declares report ids (then every report starts with its id).
    bool numbered = false;
};

struct DescriptorParse {
    std::optional<ReportDescriptor> descriptor;
    std::string error;  // set when descriptor is not
    explicit operator bool() const { return descriptor.has_value(); }
};

// Limits beyond which a descriptor is refused, the same the Linux HID core
// applies (so a descriptor refused here is one the kernel refuses too), plus
// a bound on nesting so hostile input cannot make the parse deep.
inline constexpr std::uint32_t kMaxReportSizeBits = 256;
inline constexpr std::uint32_t kMaxReportCount = 12288;
inline constexpr std::size_t kMaxGlobalStack = 32;
inline constexpr std::size_t kMaxCollectionDepth = 64;

DescriptorParse parseReportDescriptor(std::span<const std::uint8_t> bytes);

// "usage page 0xff00 usage 0x0001, input 4 (4 bytes), feature 0 (9 bytes)"
std::string describeCollection(const HidCollection& c);
// "05 01 09 06 ..." (lower-case, one blank between bytes)
std::string hexBytes(std::span<const std::uint8_t> bytes);

}  // namespace korvex
