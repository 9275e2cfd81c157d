#pragma once
// What sysfs tells about each hidraw node, with no device opened: its
// vendor and product id, the USB interface it belongs to and its report
// descriptor. Read from a folder given by the caller, so tests stand a
// folder of files in for /sys/class/hidraw.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/HidBackend.h"

namespace korvex {

// Every hidraw node under classDir (normally /sys/class/hidraw), in node
// number order (hidraw2 before hidraw10); each node's device file is
// devDir/<its name>. A node whose facts cannot be read is still listed, its
// readError saying what was missing.
std::vector<std::shared_ptr<const HidNode>> scanHidrawNodes(const std::filesystem::path& classDir,
                                                            const std::filesystem::path& devDir);

// One node: classNode is /sys/class/hidraw/hidrawN (or its stand-in).
HidNode readHidrawNode(const std::filesystem::path& classNode, const std::filesystem::path& devNode);

}  // namespace korvex
