#pragma once
// Who the keyboard is on the bus: its USB ids, the interface and collection
// its two channels live on, and the names built from them. The HID backends,
// the virtual keyboard, and korvexctl take it from here (a test holds the udev rule to it).

#include <cstdint>
#include <string>
#include <string_view>

namespace korvex {

struct DeviceDescription {
    std::uint16_t vendorId;
    std::uint16_t productId;
    std::string_view productName;
    // The command channel is the interface whose descriptive name contains
    // commandFilter; the event channel the collection whose name contains eventFilter.
    int commandInterface;
    std::string_view commandFilter;
    int eventCollection;
    std::string_view eventFilter;
};

inline constexpr DeviceDescription kKeyboard{0x04D9, 0xA125, "Korvex", 3, "mi_03", 4, "ol04"};

// "vid_04d9&pid_a125": how every descriptive name of the keyboard begins.
std::string keyboardNamePrefix(const DeviceDescription& d = kKeyboard);

}  // namespace korvex
