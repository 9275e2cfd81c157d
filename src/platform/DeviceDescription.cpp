/*
 * Passes interface -1 and one collection, so neither suffix is appended.
 */
#include "platform/DeviceDescription.h"

#include "platform/HidNames.h"

namespace korvex {

std::string keyboardNamePrefix(const DeviceDescription& d) {
    return describeHidInterface(d.vendorId, d.productId, -1, 1, 1);
}

}  // namespace korvex
