// Any bytes as a report descriptor, as a keyboard (or a user's attached
// report) might hand them over: the parse ends in a descriptor or an error,
// and what it yields is consistent, whatever the input.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/HidNames.h"
#include "platform/ReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex;
    const std::span<const std::uint8_t> bytes(data, size);
    DescriptorParse r = parseReportDescriptor(bytes);
    if (!r) {
        if (r.error.rfind("byte ", 0) != 0) __builtin_trap();
    } else {
        const auto& collections = r.descriptor->collections;
        if (collections.empty()) __builtin_trap();
        for (std::size_t i = 0; i < collections.size(); ++i) {
            if (collections[i].number != int(i) + 1) __builtin_trap();
            for (const ReportUse& u : collections[i].reports)
                if (u.id != 0 && !r.descriptor->numbered) __builtin_trap();
            (void)describeCollection(collections[i]);
        }
    }
    // The same bytes as a node's descriptor: one entry per collection, or one with the problem.
    auto node = std::make_shared<HidNode>();
    node->path = "/dev/hidraw0";
    node->vendorId = 0x04D9;
    node->productId = 0xA125;
    node->interfaceNumber = 1;
    node->descriptor.assign(bytes.begin(), bytes.end());
    const auto entries = describeNode(node);
    const std::size_t want = r ? r.descriptor->collections.size() : 1;
    if (entries.size() != want) __builtin_trap();
    return 0;
}
