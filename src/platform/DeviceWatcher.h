#pragma once
// USB devices coming and going. The window watches fd() (a QSocketNotifier)
// and calls receive() when it is readable, so changes arrive on its thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

enum class DeviceChange { Arrival, Removal };

class DeviceWatcher {
public:
    virtual ~DeviceWatcher() = default;
    virtual int fd() const = 0;
    // The changes waiting now; never blocks.
    virtual std::vector<DeviceChange> receive() = 0;
};

// A uevent of any USB device becomes an arrival ("add") or a removal
// ("remove"); everything else (interfaces, bind, change) is ignored, so one
// plug-in is one arrival.
std::optional<DeviceChange> classifyUevent(std::string_view action, std::string_view subsystem,
                                           std::string_view devtype);

// The libudev implementation; null with `error` set when the monitor cannot be created.
std::unique_ptr<DeviceWatcher> makeUdevWatcher(std::string* error);

}  // namespace korvex
