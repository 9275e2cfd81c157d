/*
 * Collects the keyboard's HID entries into one survey and prints it as a short listing or a full
 * report. surveyKeyboard() does the probing and asks the session about both channels; the printers
 * only read the result, so they can run on it repeatedly. In the survey, `entries` and `openable`
 * run in parallel, and the printers use one index for both. The versions and firmware fields are
 * not set here: the caller fills them before printDeviceReport().
 */
#include "session/DeviceReport.h"

#include "session/Session.h"

#include <algorithm>

#include "platform/DeviceDescription.h"
#include "platform/HidNames.h"

namespace korvex {

namespace {

// The USB ids decide when the node is known. The name is only the fallback, and rfind() from
// position 0 makes it a plain prefix test.
bool isKeyboard(const HidDeviceInfo& i) {
    if (i.node) return i.node->vendorId == kKeyboard.vendorId && i.node->productId == kKeyboard.productId;
    return i.name.rfind(keyboardNamePrefix(), 0) == 0;
}

// Path and name must both agree; a channel without an entry matches nothing.
bool same(const std::optional<HidDeviceInfo>& a, const HidDeviceInfo& b) {
    return a && a->path == b.path && a->name == b.name;
}

// The command channel is asked first, so an entry that served both would be shown as that one.
const char* channelOf(const DeviceSurvey& s, const HidDeviceInfo& i) {
    if (same(s.command.entry, i)) return "command channel";
    if (same(s.event.entry, i)) return "event channel";
    return "-";
}

// The texts carry their own leading spaces because callers append them directly to the line.
std::string openNote(OpenFailure f) {
    switch (f) {
        case OpenFailure::None:
            return {};
        case OpenFailure::NotFound:
            return "  (gone)";
        case OpenFailure::Permission:
            return "  (permission denied: see korvexctl udev-rules)";
        case OpenFailure::Busy:
            return "  (busy: another program holds it)";
        case OpenFailure::Other:
            break;
    }
    return "  (cannot be opened)";
}

// The keyboard's entries grouped by node, nodes in order of first appearance.
std::vector<std::vector<std::size_t>> byNode(const DeviceSurvey& s) {
    // Holds indexes into s.entries, and groups[n] belongs to nodes[n]. Entries on nodes A, B, A
    // give {0, 2} and {1}. A group starts with one index, so callers may take front() unchecked.
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::string> nodes;
    for (std::size_t k = 0; k < s.entries.size(); ++k) {
        const std::string node = nodePathOf(s.entries[k].path);
        auto it = std::find(nodes.begin(), nodes.end(), node);
        if (it == nodes.end()) {
            nodes.push_back(node);
            groups.push_back({k});
        } else {
            groups[std::size_t(it - nodes.begin())].push_back(k);
        }
    }
    return groups;
}

std::string interfaceText(const HidDeviceInfo& i) {
    if (!i.node) return "interface unknown";
    // A negative number marks a node that has no USB interface.
    if (i.node->interfaceNumber < 0) return "not a USB interface";
    return "interface " + std::to_string(i.node->interfaceNumber);
}

void printChannels(std::ostream& out, const DeviceSurvey& s) {
    out << describeChannelStatus("command", kKeyboard.commandFilter, s.command) << "\n"
        << describeChannelStatus("event", kKeyboard.eventFilter, s.event) << "\n";
}

}  // namespace

DeviceSurvey surveyKeyboard(HidBackend& backend, Session& session) {
    DeviceSurvey s;
    for (HidDeviceInfo& i : backend.enumerate()) {
        if (!isKeyboard(i)) continue;
        // Has to come before the move below, which leaves `i` without its contents. Both pushes
        // happen for each kept entry, which keeps the two lists in step; the reason is asked for
        // only when the probe failed.
        s.openable.push_back(backend.probe(i) ? OpenFailure::None : backend.whyNotOpenable(i));
        s.entries.push_back(std::move(i));
    }
    // channelOf() later finds these channels' entries in the list by path and name.
    s.command = session.checkChannel(kKeyboard.commandFilter);
    s.event = session.checkChannel(kKeyboard.eventFilter);
    return s;
}

bool keyboardPresent(const DeviceSurvey& s) {
    return !s.entries.empty();
}

void printDeviceListing(std::ostream& out, const DeviceSurvey& s) {
    for (const auto& group : byNode(s)) {
        const HidDeviceInfo& first = s.entries[group.front()];
        out << nodePathOf(first.path) << "  " << interfaceText(first);
        // The count appears only when several entries share the node.
        if (group.size() > 1) out << ", " << group.size() << " top-level collections";
        out << "\n";
        for (std::size_t k : group) {
            const HidDeviceInfo& i = s.entries[k];
            out << "  " << i.name << "  " << i.path << "  " << channelOf(s, i) << openNote(s.openable[k])
                << "\n";
            // An entry with neither a collection nor a problem gets no second line here, while the
            // full report says "not known".
            if (i.collection)
                out << "      " << describeCollection(*i.collection) << "\n";
            else if (!i.descriptorProblem.empty())
                out << "      " << i.descriptorProblem << "\n";
        }
    }
    printChannels(out, s);
}

void printDeviceReport(std::ostream& out, const DeviceSurvey& s) {
    out << "Korvex device report: keyboard " << keyboardNamePrefix() << "\n"
        << "korvexctl " << s.programVersion << "\n";
    for (const auto& [what, version] : s.versions) out << what << " " << version << "\n";
    // The report goes on without entries: the loop below then prints nothing, but the channel and
    // ReadVersion lines still follow.
    if (!keyboardPresent(s)) out << "\nNo node of the keyboard is present.\n";
    for (const auto& group : byNode(s)) {
        const HidDeviceInfo& first = s.entries[group.front()];
        out << "\nnode " << nodePathOf(first.path) << "\n";
        if (first.node) {
            out << "  sysfs: " << first.node->sysfsPath << "\n"
                << "  " << interfaceText(first) << "\n";
            if (first.node->readError.empty()) {
                const auto& d = first.node->descriptor;
                out << "  report descriptor, " << d.size() << " bytes:\n";
                // Sixteen bytes to a row. The min() keeps the last row inside the descriptor,
                // since subspan() must not reach past the end: 35 bytes print as 16, 16 and 3.
                for (std::size_t at = 0; at < d.size(); at += 16)
                    out << "    "
                        << hexBytes(std::span(d).subspan(at, std::min<std::size_t>(16, d.size() - at)))
                        << "\n";
            }
        }
        for (std::size_t k : group) {
            const HidDeviceInfo& i = s.entries[k];
            if (i.collection)
                out << "  collection " << i.collection->number << ": " << describeCollection(*i.collection)
                    << "\n";
            else
                out << "  no collections: "
                    << (i.descriptorProblem.empty() ? "not known" : i.descriptorProblem) << "\n";
            out << "    name " << i.name << ", path " << i.path << ", " << channelOf(s, i)
                << openNote(s.openable[k]) << "\n";
        }
    }
    out << "\n";
    printChannels(out, s);
    out << "ReadVersion: ";
    // The int() conversions matter if the parts are byte-sized, which a stream would print as
    // characters. Without an answer, the note takes the place of the bytes.
    if (s.firmware)
        out << hexBytes(s.firmware->bytes) << " (firmware " << int(s.firmware->major()) << "."
            << int(s.firmware->minor()) << ")\n";
    else
        out << s.firmwareNote << "\n";
}

}  // namespace korvex
