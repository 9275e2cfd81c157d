#include "platform/HidNames.h"

#include <algorithm>
#include <cstdio>

namespace korvex {

std::string describeHidInterface(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber,
                                 int collection, int collectionCount) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "vid_%04x&pid_%04x", vendorId, productId);
    std::string s(buf, std::size_t(n));
    if (interfaceNumber >= 0) {
        std::snprintf(buf, sizeof buf, "&mi_%02d", interfaceNumber % 100);
        s += buf;
    }
    if (collectionCount > 1) {
        std::snprintf(buf, sizeof buf, "&col%02d", collection % 100);
        s += buf;
    }
    return s;
}

InputReportKind classifyInputReport(std::span<const std::uint8_t> raw) {
    if (raw.size() == 4 && raw[0] == 4) return InputReportKind::Event;
    if (raw.size() == 64) return InputReportKind::Data;
    if (raw.size() == 65 && raw[0] == 0) return InputReportKind::Data;
    return InputReportKind::Other;
}

bool toDataReport(std::span<const std::uint8_t> raw, std::span<std::uint8_t> out) {
    if (classifyInputReport(raw) != InputReportKind::Data || out.size() < 65) return false;
    std::fill(out.begin(), out.end(), std::uint8_t(0));
    if (raw.size() == 64)
        std::copy(raw.begin(), raw.end(), out.begin() + 1);
    else
        std::copy(raw.begin(), raw.end(), out.begin());
    return true;
}

}  // namespace korvex
