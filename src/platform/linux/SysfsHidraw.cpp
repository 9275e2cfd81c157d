// sysfs layout relied on (Documentation/ABI and drivers/hid/hidraw.c):
//   /sys/class/hidraw/hidrawN/device  -> the HID device, e.g. .../1-1:1.3/0003:04D9:A125.0005
//     device/uevent                   HID_ID=0003:000004D9:0000A125, HID_PHYS=usb-0000:00:14.0-1/input3
//     device/report_descriptor        the descriptor as the device sent it (at most 4096 bytes)
//   the HID device's parent is the USB interface, whose bInterfaceNumber holds "03" (hex).
// Kernel quirks handled here:
// - report_descriptor reports a size of 4096 to stat whatever its length; it
//   is read until end of file, never by its stated size.
// - Devices that are not USB (Bluetooth, uhid, I2C) have no bInterfaceNumber;
//   HID_PHYS may still end in "/inputN", which is the interface number for
//   USB and taken only when bInterfaceNumber is missing.

#include "platform/linux/SysfsHidraw.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace korvex {

namespace {

namespace fs = std::filesystem;

// The kernel's own limit for a report descriptor (HID_MAX_DESCRIPTOR_SIZE).
constexpr std::size_t kMaxDescriptor = 4096;

bool readSmallFile(const fs::path& file, std::size_t limit, std::string& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    out.assign(limit + 1, '\0');
    in.read(out.data(), std::streamsize(out.size()));
    out.resize(std::size_t(in.gcount()));
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    if (out.size() > limit) {
        error = file.string() + " is longer than " + std::to_string(limit) + " bytes";
        return false;
    }
    return true;
}

std::string ueventValue(const std::string& uevent, const std::string& key) {
    std::istringstream in(uevent);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

// "0003:000004D9:0000A125": bus, vendor, product in hex.
bool parseHidId(const std::string& id, std::uint16_t& vendor, std::uint16_t& product) {
    unsigned bus = 0;
    unsigned long v = 0, p = 0;
    char tail = 0;
    if (std::sscanf(id.c_str(), "%x:%lx:%lx%c", &bus, &v, &p, &tail) != 3 || v > 0xFFFF || p > 0xFFFF)
        return false;
    vendor = std::uint16_t(v);
    product = std::uint16_t(p);
    return true;
}

int interfaceFromPhys(const std::string& phys) {
    const auto at = phys.rfind("/input");
    if (at == std::string::npos) return -1;
    const std::string digits = phys.substr(at + 6);
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return -1;
    return std::stoi(digits);
}

int interfaceNumberOf(const fs::path& hidDevice, const std::string& uevent) {
    std::error_code ec;
    const fs::path real = fs::canonical(hidDevice, ec);
    if (!ec) {
        std::string text, error;
        if (readSmallFile(real.parent_path() / "bInterfaceNumber", 16, text, error)) {
            unsigned n = 0;
            if (std::sscanf(text.c_str(), "%x", &n) == 1 && n <= 0xFF) return int(n);
        }
    }
    return interfaceFromPhys(ueventValue(uevent, "HID_PHYS"));
}

unsigned long nodeNumber(const std::string& name) {
    const auto digits = name.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::strtoul(name.c_str() + digits, nullptr, 10);
}

}  // namespace

HidNode readHidrawNode(const fs::path& classNode, const fs::path& devNode) {
    HidNode node;
    node.path = devNode.string();
    node.sysfsPath = classNode.string();
    const fs::path device = classNode / "device";
    std::string uevent, error;
    if (!readSmallFile(device / "uevent", 8192, uevent, error)) {
        node.readError = error;
        return node;
    }
    if (!parseHidId(ueventValue(uevent, "HID_ID"), node.vendorId, node.productId)) {
        node.readError = "no HID_ID in " + (device / "uevent").string();
        return node;
    }
    node.interfaceNumber = interfaceNumberOf(device, uevent);
    std::string descriptor;
    if (!readSmallFile(device / "report_descriptor", kMaxDescriptor, descriptor, error)) {
        node.readError = error;
        return node;
    }
    node.descriptor.assign(descriptor.begin(), descriptor.end());
    return node;
}

std::vector<std::shared_ptr<const HidNode>> scanHidrawNodes(const fs::path& classDir,
                                                            const fs::path& devDir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(classDir, ec))
        if (entry.path().filename().string().rfind("hidraw", 0) == 0)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return nodeNumber(a) != nodeNumber(b) ? nodeNumber(a) < nodeNumber(b) : a < b;
    });
    std::vector<std::shared_ptr<const HidNode>> nodes;
    for (const std::string& name : names)
        nodes.push_back(std::make_shared<HidNode>(readHidrawNode(classDir / name, devDir / name)));
    return nodes;
}

}  // namespace korvex
