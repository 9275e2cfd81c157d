// A folder laid out as sysfs lays out hidraw nodes (class links into the
// device tree, the HID device under its USB interface) stands in for /sys:
// from it come the nodes, their interfaces and descriptors, and the names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HidNames.h"
#include "platform/linux/SysfsHidraw.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v);
    return s;
}

// Two top-level collections, report ids 1 and 4.
const std::string kTwoCollections =
    bytes({0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0,
           0x06, 0x00, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x04, 0x95, 0x03, 0x81, 0x02, 0xC0});
const std::string kVendor =
    bytes({0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x08, 0xB1, 0x02, 0xC0});

class FakeSysfs {
public:
    explicit FakeSysfs(const fs::path& root) : m_root(root) { fs::create_directories(classDir()); }
    fs::path classDir() const { return m_root / "class/hidraw"; }
    fs::path devDir() const { return m_root / "dev"; }

    // A USB interface holding one HID device with one hidraw node, linked from the class folder.
    // interfaceText empty: no bInterfaceNumber file (not a USB device).
    fs::path add(const std::string& node, const std::string& hidId, const std::string& interfaceText,
                 const std::string& phys, const std::string* descriptor) {
        const fs::path usbInterface = m_root / "devices/usb1/1-1" / ("1-1:1." + node);
        const fs::path hid = usbInterface / ("0003:04D9:A125." + node);
        fs::create_directories(hid / "hidraw" / node);
        if (!interfaceText.empty()) writeFile(usbInterface / "bInterfaceNumber", interfaceText);
        writeFile(hid / "uevent", "DRIVER=hid-generic\nHID_ID=" + hidId +
                                      "\nHID_NAME=Some Keyboard\nHID_PHYS=" + phys + "\n");
        if (descriptor) writeFile(hid / "report_descriptor", *descriptor);
        fs::create_directory_symlink("../../../0003:04D9:A125." + node, hid / "hidraw" / node / "device");
        fs::create_directory_symlink(hid / "hidraw" / node, classDir() / node);
        return hid;
    }

private:
    fs::path m_root;
};

TEST(SysfsHidraw, NodesInNumberOrderWithInterfaceAndDescriptor) {
    test::TempDir dir;
    FakeSysfs sys(dir.path());
    sys.add("hidraw10", "0003:000004D9:0000A125", "03\n", "usb-0000:00:14.0-1/input3", &kVendor);
    sys.add("hidraw2", "0003:000004D9:0000A125", "01\n", "usb-0000:00:14.0-1/input1", &kTwoCollections);
    // Not USB: no bInterfaceNumber; HID_PHYS names no input either.
    sys.add("hidraw3", "0005:0000046D:0000B023", "", "aa:bb:cc:dd:ee:ff", &kVendor);
    // A USB interface whose bInterfaceNumber is missing: HID_PHYS still tells.
    sys.add("hidraw4", "0003:000004D9:0000A125", "", "usb-0000:00:14.0-1/input2", &kVendor);

    auto nodes = scanHidrawNodes(sys.classDir(), sys.devDir());
    ASSERT_EQ(nodes.size(), 4u);
    struct Want {
        const char* name;
        std::uint16_t vid, pid;
        int iface;
        std::size_t descriptorSize;
    } want[] = {
        {"hidraw2", 0x04D9, 0xA125, 1, kTwoCollections.size()},
        {"hidraw3", 0x046D, 0xB023, -1, kVendor.size()},
        {"hidraw4", 0x04D9, 0xA125, 2, kVendor.size()},
        {"hidraw10", 0x04D9, 0xA125, 3, kVendor.size()},
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(nodes[i]->path, (sys.devDir() / want[i].name).string());
        EXPECT_EQ(nodes[i]->sysfsPath, (sys.classDir() / want[i].name).string());
        EXPECT_EQ(nodes[i]->vendorId, want[i].vid);
        EXPECT_EQ(nodes[i]->productId, want[i].pid);
        EXPECT_EQ(nodes[i]->interfaceNumber, want[i].iface);
        EXPECT_EQ(nodes[i]->descriptor.size(), want[i].descriptorSize);
        EXPECT_EQ(nodes[i]->readError, "");
    }

    // From the files to the names the channels are found by.
    std::vector<std::string> names;
    for (const auto& n : nodes)
        for (const auto& e : describeNode(n))
            names.push_back(e.name + " " + e.path.substr(sys.devDir().string().size()));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "vid_04d9&pid_a125&mi_01&col01 /hidraw2#1",
                         "vid_04d9&pid_a125&mi_01&col02 /hidraw2#2",
                         "vid_046d&pid_b023 /hidraw3",
                         "vid_04d9&pid_a125&mi_02 /hidraw4",
                         "vid_04d9&pid_a125&mi_03 /hidraw10",
                     }));
}

TEST(SysfsHidraw, WhatCannotBeReadIsSaidNotGuessed) {
    test::TempDir dir;
    FakeSysfs sys(dir.path());
    const std::string tooLong(4097, char(0xC0));
    sys.add("hidraw0", "0003:000004D9:0000A125", "03\n", "", nullptr);
    sys.add("hidraw1", "garbage", "03\n", "", &kVendor);
    sys.add("hidraw2", "0003:000004D9:0000A125", "03\n", "", &tooLong);
    fs::create_directories(sys.classDir() / "hidraw3");  // no device link at all

    auto nodes = scanHidrawNodes(sys.classDir(), sys.devDir());
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_NE(nodes[0]->readError.find("report_descriptor"), std::string::npos) << nodes[0]->readError;
    EXPECT_NE(nodes[1]->readError.find("no HID_ID"), std::string::npos) << nodes[1]->readError;
    EXPECT_NE(nodes[2]->readError.find("longer than 4096 bytes"), std::string::npos) << nodes[2]->readError;
    EXPECT_NE(nodes[3]->readError.find("uevent"), std::string::npos) << nodes[3]->readError;
    // The one with ids still gets its interface name, so the command channel stays findable.
    auto entries = describeNode(nodes[0]);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "vid_04d9&pid_a125&mi_03");
    EXPECT_EQ(entries[0].descriptorProblem, nodes[0]->readError);

    EXPECT_TRUE(scanHidrawNodes(dir.path() / "no-such-folder", sys.devDir()).empty());
}

}  // namespace
}  // namespace korvex
