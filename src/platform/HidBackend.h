#pragma once
// The HID services the device link needs, as a small interface with one
// implementation per platform (hidapi on Linux) and one virtual keyboard.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/ReportDescriptor.h"

namespace korvex {

// One hidraw node as the system shows it: whose it is, which USB interface it
// belongs to and its report descriptor, the facts every name is built from.
struct HidNode {
    std::string path;       // the device node, e.g. /dev/hidraw3
    std::string sysfsPath;  // where its facts were read, e.g. /sys/class/hidraw/hidraw3
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    int interfaceNumber = -1;  // -1: not a USB interface
    std::vector<std::uint8_t> descriptor;
    std::string readError;  // why the descriptor could not be read; empty when it was
};

struct HidDeviceInfo {
    // What open() takes (e.g. /dev/hidraw3, or /dev/hidraw3#4 for the 4th
    // top-level collection of a node that has several).
    std::string path;
    // Windows-style descriptive name, e.g. "vid_04d9&pid_a125&mi_03&col04", so the
    // keyboard's channels are found by the same substring rule on every platform.
    std::string name;
    // The node the entry was made from, and the top-level collection it stands
    // for; none when the node's descriptor could not be read or parsed
    // (descriptorProblem says why). Backends that know no nodes leave both empty.
    std::shared_ptr<const HidNode> node;
    std::optional<HidCollection> collection;
    std::string descriptorProblem;
};

// Why an entry cannot be opened, as far as the system tells.
enum class OpenFailure { None, NotFound, Permission, Busy, Other };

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
    // Read one input report into buf (report id first), waiting at most
    // timeout (0: only what is there already).
    virtual ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds timeout) = 0;
    // A descriptor that polls readable while a report can be read at once,
    // and readable or hung up (POLLHUP, POLLERR) once the device is gone (a
    // read then fails), so a reader can sleep in poll() until something
    // happens. -1 when the channel has none: its reader then reads with a
    // time limit, over and over.
    virtual int readyFd() const { return -1; }
};

class HidBackend {
public:
    virtual ~HidBackend() = default;
    // Present HID interfaces in the system's order.
    virtual std::vector<HidDeviceInfo> enumerate() = 0;
    // Open for probing and read vendor and product id; none when the path cannot be opened.
    virtual std::optional<HidAttributes> probe(const HidDeviceInfo& info) = 0;
    virtual std::unique_ptr<HidChannel> open(const HidDeviceInfo& info) = 0;
    // Why probe() or open() of info fails now (None when it would not). Only
    // for telling the user; nothing decides on it.
    virtual OpenFailure whyNotOpenable(const HidDeviceInfo& info) {
        (void)info;
        return OpenFailure::Other;
    }
    // What the backend rests on, as (what, version) pairs for a developer's
    // report: the HID library, the kernel.
    virtual std::vector<std::pair<std::string, std::string>> versions() { return {}; }
};

// A backend that sees no keyboard: a build without HID support, or korvexctl
// when its system module cannot be loaded. --simulate still works.
class NoHardwareBackend final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};

}  // namespace korvex
