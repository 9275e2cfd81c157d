/*
 * Turns one hidraw node into the entries the channel lookup searches, and sorts the raw input
 * reports read from such a node. describeNode parses the descriptor and names each collection
 * through describeHidInterface; nodePathOf undoes the "#N" it may add to a path. toDataReport
 * relies on classifyInputReport, so both agree on what a data report is.
 */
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
    // The count decides, not the number: a sole collection gets no suffix, while 4 of 5 gives
    // "&col04". The remainder keeps the number to two digits.
    if (collectionCount > 1) {
        std::snprintf(buf, sizeof buf, "&col%02d", collection % 100);
        s += buf;
    }
    return s;
}

std::vector<HidDeviceInfo> describeNode(const std::shared_ptr<const HidNode>& node) {
    std::vector<HidDeviceInfo> list;
    const HidNode& n = *node;
    std::string problem = n.readError;
    if (problem.empty()) {
        DescriptorParse parsed = parseReportDescriptor(n.descriptor);
        if (parsed) {
            const auto& collections = parsed.descriptor->collections;
            const int count = int(collections.size());
            for (const HidCollection& c : collections) {
                HidDeviceInfo info;
                info.path = count > 1 ? n.path + "#" + std::to_string(c.number) : n.path;
                info.name = describeHidInterface(n.vendorId, n.productId, n.interfaceNumber, c.number, count);
                info.node = node;
                info.collection = c;
                list.push_back(std::move(info));
            }
            return list;
        }
        // A failed parse joins the unreadable case below, so the node still yields one entry.
        problem = "report descriptor: " + parsed.error;
    }
    HidDeviceInfo info;
    info.path = n.path;
    info.name = describeHidInterface(n.vendorId, n.productId, n.interfaceNumber, 1, 1);
    info.node = node;
    info.descriptorProblem = problem;
    list.push_back(std::move(info));
    return list;
}

std::string nodePathOf(const std::string& entryPath) {
    // Without a '#', rfind gives npos and substr returns the whole path.
    return entryPath.substr(0, entryPath.rfind('#'));
}

bool belongsToCollection(std::span<const std::uint8_t> raw, std::span<const std::uint8_t> ids) {
    if (raw.empty() || ids.empty()) return false;
    if (std::find(ids.begin(), ids.end(), std::uint8_t(0)) != ids.end()) return true;
    return std::find(ids.begin(), ids.end(), raw[0]) != ids.end();
}

InputReportKind classifyInputReport(std::span<const std::uint8_t> raw) {
    if (raw.size() == 4 && raw[0] == 4) return InputReportKind::Event;
    // An unnumbered payload has no id byte, so its first byte may be anything and is not checked.
    if (raw.size() == 64) return InputReportKind::Data;
    if (raw.size() == 65 && raw[0] == 0) return InputReportKind::Data;
    return InputReportKind::Other;
}

bool toDataReport(std::span<const std::uint8_t> raw, std::span<std::uint8_t> out) {
    if (classifyInputReport(raw) != InputReportKind::Data || out.size() < 65) return false;
    std::fill(out.begin(), out.end(), std::uint8_t(0));
    // A bare payload shifts up by one, leaving the zero from the fill as its id.
    if (raw.size() == 64)
        std::copy(raw.begin(), raw.end(), out.begin() + 1);
    else
        std::copy(raw.begin(), raw.end(), out.begin());
    return true;
}

}  // namespace korvex
