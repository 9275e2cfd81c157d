/*
 * Filters on subsystem and devtype before the action, so a "usb_interface" add yields nothing and
 * unlisted actions end in nullopt.
 */
#include "platform/DeviceWatcher.h"

namespace korvex {

std::optional<DeviceChange> classifyUevent(std::string_view action, std::string_view subsystem,
                                           std::string_view devtype) {
    if (subsystem != "usb" || devtype != "usb_device") return std::nullopt;
    if (action == "add") return DeviceChange::Arrival;
    if (action == "remove") return DeviceChange::Removal;
    return std::nullopt;
}

}  // namespace korvex
