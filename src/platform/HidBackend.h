#pragma once
// The HID services the device link needs, as a small interface with one
// implementation per platform (hidapi on Linux) and one virtual keyboard.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvex {

struct HidDeviceInfo {
    // What open() takes (e.g. /dev/hidraw3).
    std::string path;
    // Windows-style descriptive name, e.g. "vid_04d9&pid_a125&mi_03&col04", so the
    // keyboard's channels are found by the same substring rule on every platform.
    std::string name;
};

struct HidAttributes {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

enum class ReadResult { Ok, Timeout, Error };

// One opened channel. Calls on one channel come from one thread at a time,
// except close(), which may come from any thread and makes pending reads return.
class HidChannel {
public:
    virtual ~HidChannel() = default;
    virtual bool setFeature(std::span<const std::uint8_t> report) = 0;
    // report[0] holds the report id on entry; the answer fills the buffer.
    virtual bool getFeature(std::span<std::uint8_t> report) = 0;
    virtual bool write(std::span<const std::uint8_t> report) = 0;
    // Read one input report into buf (report id first), waiting at most timeout.
    virtual ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds timeout) = 0;
};

class HidBackend {
public:
    virtual ~HidBackend() = default;
    // Present HID interfaces in the system's order.
    virtual std::vector<HidDeviceInfo> enumerate() = 0;
    // Open for probing and read vendor and product id; none when the path cannot be opened.
    virtual std::optional<HidAttributes> probe(const HidDeviceInfo& info) = 0;
    virtual std::unique_ptr<HidChannel> open(const HidDeviceInfo& info) = 0;
};

}  // namespace korvex
