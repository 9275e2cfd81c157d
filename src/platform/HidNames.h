#pragma once
// The parts of the Linux HID layer that need no device: naming what hidraw
// enumerates the way the keyboard's channels are looked for, and sorting the
// input reports of a hidraw node that carries both channels.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/HidBackend.h"

namespace korvex {

// "vid_04d9&pid_a125&mi_03", with "&col04" when the interface has several
// top-level collections (collection is 1-based). Lower-case hex, as the
// channel filters expect.
std::string describeHidInterface(std::uint16_t vendorId, std::uint16_t productId, int interfaceNumber,
                                 int collection, int collectionCount);

// The entries a node is listed as: one per top-level collection of its
// report descriptor, numbered in descriptor order as the names the channel
// filters were written for number them, so nothing depends on the order a HID
// library happens to list things in. A node with several collections gets
// "#N" after its path to pick one. A node whose descriptor cannot be read or
// parsed is one entry without a collection number (its problem kept), so an
// interface-wide channel is still found on it.
std::vector<HidDeviceInfo> describeNode(const std::shared_ptr<const HidNode>& node);

// The node an entry's path opens ("/dev/hidraw3#4" -> "/dev/hidraw3").
std::string nodePathOf(const std::string& entryPath);

// Whether an input report read on a node belongs to a collection whose input
// reports carry `ids`: with numbered reports the first byte is the id; a
// collection without ids (id 0) takes every report of its node.
bool belongsToCollection(std::span<const std::uint8_t> raw, std::span<const std::uint8_t> ids);

// hidraw hands every open file of a node every input report, so two channels
// on one node each see the other's reports. Each keeps only its own:
// the event channel takes 4-byte reports with id 4; the command channel takes
// 64-byte payloads (unnumbered, given id 0 here) or 65-byte reports with id 0.
enum class InputReportKind { Event, Data, Other };
InputReportKind classifyInputReport(std::span<const std::uint8_t> raw);

// Copies an accepted data report into the 65-byte layout (id 0, payload).
bool toDataReport(std::span<const std::uint8_t> raw, std::span<std::uint8_t> out);

}  // namespace korvex
