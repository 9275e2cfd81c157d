/*
 * Simulates a keyboard behind the HID backend interface: SimBackend lists and opens a fixed set of
 * nodes, and SimChannel passes reports on to VirtualKeyboard, which holds the memory. A command
 * arrives in setFeature; its short answer waits for getFeature, a long read queues data reports
 * for readData, and a long write collects reports in write() until completeWriteLocked stores
 * them. Accepted changes queue an acknowledgement for readEvent. One mutex guards the keyboard's
 * state, and methods ending in Locked need it held. Channels carry the generation they were opened
 * under, which report calls check first.
 */
#include "sim/VirtualKeyboard.h"

#include <algorithm>
#include <cstdio>

#include "device/CommandSet.h"
#include "device/RegionTable.h"
#include "keys/FactoryState.h"
#include "platform/DeviceDescription.h"
#include "platform/HidNames.h"
#include "platform/PreciseWake.h"
#include "platform/Readiness.h"
#include "platform/WireLog.h"

namespace korvex {

namespace {

// Used at construction, and by loadState for whatever version bytes the file does not hold.
constexpr FirmwareVersion kDefaultVersion{{1, 1, 0, 0}};

// The keyboard's report descriptors, as a keyboard of this kind presents
// them: a boot keyboard; an interface of several top-level collections with
// numbered reports (consumer keys, system control, a full key bitmap, and
// fourth the vendor collection whose input report 4 carries the keyboard's
// events); a mouse-like interface; and the vendor interface 3 without report
// ids for the 9-byte feature reports and the 65-byte data reports.
using Bytes = std::vector<std::uint8_t>;
const Bytes kBootKeyboard = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15,
                             0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08,
                             0x81, 0x01, 0x95, 0x05, 0x75, 0x01, 0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91,
                             0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x01, 0x95, 0x06, 0x75, 0x08, 0x15, 0x00,
                             0x26, 0xFF, 0x00, 0x05, 0x07, 0x19, 0x00, 0x2A, 0xFF, 0x00, 0x81, 0x00, 0xC0};
const Bytes kMultiCollection = {
    // 1: consumer keys, report 1
    0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x03, 0x19, 0x00, 0x2A, 0xFF,
    0x03, 0x75, 0x10, 0x95, 0x01, 0x81, 0x00, 0xC0,
    // 2: system control, report 2
    0x05, 0x01, 0x09, 0x80, 0xA1, 0x01, 0x85, 0x02, 0x19, 0x81, 0x29, 0x83, 0x15, 0x00, 0x25, 0x01, 0x75,
    0x01, 0x95, 0x03, 0x81, 0x02, 0x95, 0x05, 0x81, 0x01, 0xC0,
    // 3: every key as one bit, report 3
    0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x03, 0x05, 0x07, 0x19, 0x00, 0x29, 0x77, 0x15, 0x00, 0x25,
    0x01, 0x75, 0x01, 0x95, 0x78, 0x81, 0x02, 0xC0,
    // 4: vendor events (acknowledgements, key events), report 4: 3 data bytes
    0x06, 0x00, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x04, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95,
    0x03, 0x09, 0x02, 0x81, 0x02, 0xC0};
const Bytes kMouse = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19,
                      0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, 0x81, 0x02,
                      0x95, 0x01, 0x75, 0x05, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15,
                      0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};
const Bytes kVendorCommand = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF,
                              0x00, 0x75, 0x08, 0x95, 0x08, 0x09, 0x01, 0xB1, 0x02, 0x95, 0x40,
                              0x09, 0x02, 0x81, 0x02, 0x95, 0x40, 0x09, 0x03, 0x91, 0x02, 0xC0};

// The descriptor is pointed to, not owned; the tables above live as long as the program.
struct SimNode {
    const char* path;
    std::uint16_t vendorId;
    std::uint16_t productId;
    int interfaceNumber;  // -1: not a USB interface
    const Bytes* descriptor;
    bool keyboard;  // vanishes when the keyboard is unplugged
};

// An ordinary system: a mouse and another maker's keyboard (which also has an
// interface 3) come before ours. The event collection's interface is listed
// before the command interface, so each channel is found by its own substring.
constexpr std::uint16_t kVid = kKeyboard.vendorId, kPid = kKeyboard.productId;
// The order of the rows is the order of enumeration, and findNode looks rows up by path, so the
// paths must be distinct.
const SimNode kNodes[] = {
    {"sim:hidraw0", 0x046D, 0xC077, -1, &kMouse, false},
    {"sim:hidraw1", 0x1A2C, 0x0E24, 3, &kBootKeyboard, false},
    {"sim:hidraw2", kVid, kPid, 0, &kBootKeyboard, true},
    {"sim:hidraw3", kVid, kPid, 1, &kMultiCollection, true},
    {"sim:hidraw4", kVid, kPid, 2, &kMouse, true},
    {"sim:hidraw5", kVid, kPid, kKeyboard.commandInterface, &kVendorCommand, true},
};

// Every entry the nodes are listed as, named from their descriptors by the
// same code as the real keyboard's.
const std::vector<HidDeviceInfo>& simEntries() {
    // Built once, on first use, and not changed afterwards, so the pointers findEntry returns stay
    // valid. One node may give several entries, which then share its HidNode.
    static const std::vector<HidDeviceInfo> entries = [] {
        std::vector<HidDeviceInfo> all;
        for (const SimNode& n : kNodes) {
            auto node = std::make_shared<HidNode>();
            node->path = n.path;
            node->sysfsPath = std::string("(virtual keyboard) ") + n.path;
            node->vendorId = n.vendorId;
            node->productId = n.productId;
            node->interfaceNumber = n.interfaceNumber;
            node->descriptor = *n.descriptor;
            for (auto& e : describeNode(node)) all.push_back(std::move(e));
        }
        return all;
    }();
    return entries;
}

// Entries of one node lead to the same row, because the path is first reduced to its node path.
// Returns null for a path that is not in the table.
const SimNode* findNode(const std::string& path) {
    const std::string node = nodePathOf(path);
    for (const auto& n : kNodes)
        if (node == n.path) return &n;
    return nullptr;
}

// Compares the whole entry path, unlike findNode, so a known node with an unknown collection is
// not accepted.
const HidDeviceInfo* findEntry(const std::string& path) {
    for (const auto& e : simEntries())
        if (e.path == path) return &e;
    return nullptr;
}

}  // namespace

// One open handle on the keyboard. Its role is fixed when it is opened and decides which calls do
// anything. It refers to the keyboard without owning it, so it must be destroyed first.
class SimChannel final : public HidChannel {
public:
    SimChannel(VirtualKeyboard& kb, VirtualKeyboard::Role role, unsigned generation)
        : m_kb(kb), m_role(role), m_generation(generation) {
        // The keyboard keeps the address of m_ready, which is why the destructor has to take it
        // out again before the member is destroyed.
        if (m_role == VirtualKeyboard::Role::Event) m_kb.watchEvents(m_ready, m_generation);
    }
    ~SimChannel() override {
        if (m_role == VirtualKeyboard::Role::Event) m_kb.unwatchEvents(m_ready);
    }

    bool setFeature(std::span<const Byte> report) override {
        // The role is tested before the keyboard is called, so a report sent to the wrong channel
        // is neither logged nor counted towards an unplug.
        return m_role == VirtualKeyboard::Role::Command && m_kb.setFeature(m_generation, report);
    }
    bool getFeature(std::span<Byte> report) override {
        return m_role == VirtualKeyboard::Role::Command && m_kb.getFeature(m_generation, report);
    }
    bool write(std::span<const Byte> report) override {
        return m_role == VirtualKeyboard::Role::Command && m_kb.write(m_generation, report);
    }
    ReadResult read(std::span<Byte> buf, std::chrono::milliseconds timeout) override {
        switch (m_role) {
            case VirtualKeyboard::Role::Command:
                return m_kb.readData(m_generation, buf, timeout);
            case VirtualKeyboard::Role::Event:
                return m_kb.readEvent(m_generation, buf, timeout);
            case VirtualKeyboard::Role::Other:
                break;
        }
        // A channel that is neither for commands nor for events fails at once instead of waiting
        // out the timeout.
        return ReadResult::Error;
    }
    int readyFd() const override { return m_role == VirtualKeyboard::Role::Event ? m_ready.fd() : -1; }

private:
    VirtualKeyboard& m_kb;
    VirtualKeyboard::Role m_role;
    unsigned m_generation;
    ReadyTimer m_ready;
};

class SimBackend final : public HidBackend {
public:
    explicit SimBackend(VirtualKeyboard& kb) : m_kb(kb) {}

    std::vector<HidDeviceInfo> enumerate() override {
        std::vector<HidDeviceInfo> list;
        const bool present = m_kb.plugged();
        const SimFaults faults = m_kb.faults();
        for (const HidDeviceInfo& e : simEntries()) {
            const SimNode* n = findNode(e.path);
            // The keyboard flag has to be tested first: with no fault set, hiddenInterface is -1,
            // which is also the interface number of the first mouse, and that mouse must stay
            // listed. The row cannot be null, as the entries are built from the same table.
            if (n->keyboard && (!present || n->interfaceNumber == faults.hiddenInterface)) continue;
            list.push_back(e);
        }
        return list;
    }
    std::optional<HidAttributes> probe(const HidDeviceInfo& info) override {
        const SimNode* n = findNode(info.path);
        // A busy interface still gives its ids; only a missing or a forbidden one does not.
        if (!n || !findEntry(info.path) || whyNotOpenable(info) == OpenFailure::Permission ||
            whyNotOpenable(info) == OpenFailure::NotFound)
            return std::nullopt;
        return HidAttributes{n->vendorId, n->productId};
    }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo& info) override {
        const HidDeviceInfo* e = findEntry(info.path);
        if (!e || whyNotOpenable(info) != OpenFailure::None) return nullptr;
        const SimNode* n = findNode(info.path);
        // The keyboard serves commands on its vendor interface and sends its
        // events as the input report its descriptor gives the event collection.
        auto role = VirtualKeyboard::Role::Other;
        // The command role goes to the whole vendor interface, but the event role only to a
        // collection that lists the event report among its inputs. Other collections can be opened
        // but serve no reports.
        if (n->keyboard && n->interfaceNumber == kKeyboard.commandInterface)
            role = VirtualKeyboard::Role::Command;
        else if (n->keyboard && e->collection) {
            const auto ids = e->collection->reportIds(ReportKind::Input);
            if (std::find(ids.begin(), ids.end(), EventReport::kReportId) != ids.end())
                role = VirtualKeyboard::Role::Event;
        }
        // The generation is fixed here, so a channel opened before a replug does not come back to
        // life with the keyboard.
        return std::make_unique<SimChannel>(m_kb, role, m_kb.generation());
    }
    OpenFailure whyNotOpenable(const HidDeviceInfo& info) override {
        const SimNode* n = findNode(info.path);
        // The order of these tests decides what is reported: an interface that is both denied and
        // busy gives Permission, and an unplugged one gives NotFound whatever its other faults.
        if (!n || !findEntry(info.path)) return OpenFailure::NotFound;
        if (!n->keyboard) return OpenFailure::None;
        const SimFaults faults = m_kb.faults();
        if (!m_kb.plugged() || n->interfaceNumber == faults.hiddenInterface) return OpenFailure::NotFound;
        if (n->interfaceNumber == faults.deniedInterface) return OpenFailure::Permission;
        if (n->interfaceNumber == faults.busyInterface) return OpenFailure::Busy;
        return OpenFailure::None;
    }
    std::vector<std::pair<std::string, std::string>> versions() override {
        const FirmwareVersion v = m_kb.version();
        return {{"HID backend", "virtual keyboard"},
                {"virtual keyboard firmware", std::to_string(v.major()) + "." + std::to_string(v.minor())}};
    }

private:
    VirtualKeyboard& m_kb;
};

VirtualKeyboard::VirtualKeyboard(Clock& clock)
    : m_clock(clock), m_memory(factoryMemory()), m_version(kDefaultVersion) {}

VirtualKeyboard::~VirtualKeyboard() = default;

SettingsImage VirtualKeyboard::factoryMemory() {
    return factorySettings();
}

SettingsImage VirtualKeyboard::memory() const {
    std::lock_guard lock(m_mutex);
    return m_memory;
}

// Does not call the memory listener and queues no acknowledgement, so a save driven by the
// listener is not triggered by this change.
void VirtualKeyboard::setMemory(const SettingsImage& image) {
    std::lock_guard lock(m_mutex);
    m_memory = image;
}

FirmwareVersion VirtualKeyboard::version() const {
    std::lock_guard lock(m_mutex);
    return m_version;
}

void VirtualKeyboard::setVersion(Byte major, Byte minor) {
    std::lock_guard lock(m_mutex);
    m_version = FirmwareVersion{{major, minor, 0, 0}};
}

// Loads the image followed by the version bytes, the layout stateBytes produces. A missing file
// gives a factory-fresh keyboard; another read failure returns before the memory is touched.
FileResult VirtualKeyboard::loadState(const std::filesystem::path& file) {
    auto r = readFileBounded(file, kSimStateSize);
    if (!r.ok && !r.missing) return {false, r.error};
    std::lock_guard lock(m_mutex);
    m_memory = factoryMemory();
    m_version = kDefaultVersion;
    // A short file is laid over the factory image: ten bytes replace the first ten and the rest
    // keeps its factory values. The version loop below then has nothing to do.
    std::size_t n = std::min(r.bytes.size(), kImageSize);
    std::copy_n(r.bytes.begin(), n, m_memory.bytes().begin());
    // Only major and minor mean anything; the two bytes after them are always 0.
    for (std::size_t i = kImageSize; i < std::min(r.bytes.size(), kImageSize + 2); ++i)
        m_version.bytes[i - kImageSize] = r.bytes[i];
    return {true, {}};
}

std::vector<Byte> VirtualKeyboard::stateBytes() const {
    // The buffer is allocated before the lock is taken, so the link waits only for the copying.
    std::vector<Byte> bytes(kSimStateSize);
    std::lock_guard lock(m_mutex);
    std::copy(m_memory.bytes().begin(), m_memory.bytes().end(), bytes.begin());
    std::copy(m_version.bytes.begin(), m_version.bytes.end(), bytes.begin() + kImageSize);
    return bytes;
}

FileResult VirtualKeyboard::saveState(const std::filesystem::path& file) const {
    // stateBytes takes and releases the lock itself, so a slow disk does not hold up the reports.
    return writeFileAtomically(file, stateBytes());
}

// The listener is called with m_mutex held, so it must not call back into methods that take it.
// For the same reason no call is still running once a replacement, or null, has been set here.
void VirtualKeyboard::setMemoryListener(std::function<void()> listener) {
    std::lock_guard lock(m_mutex);
    m_memoryListener = std::move(listener);
}

void VirtualKeyboard::setFaults(const SimFaults& faults) {
    std::lock_guard lock(m_mutex);
    m_faults = faults;
    // The counters start again, so limits such as "the first N acknowledgements" count from this
    // call and not from the plugging in.
    m_reports = 0;
    m_acksSeen = 0;
    m_dataSent = 0;
    if (m_faults.unplugAfter == 0 && m_plugged) {
        // Disarmed before the unplug, so that a later plug() is not undone by the first report.
        m_faults.unplugAfter = -1;  // gone before the first report
        unplugLocked();
    }
    // Skipped when the keyboard has just gone; plug() queues the garbage when it returns.
    if (m_plugged) queueGarbageLocked();
}

SimFaults VirtualKeyboard::faults() const {
    std::lock_guard lock(m_mutex);
    return m_faults;
}

// The sink runs with m_mutex held, like the memory listener, so it must not call back into the
// keyboard.
void VirtualKeyboard::setWireLog(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(m_mutex);
    m_log = std::move(sink);
}

void VirtualKeyboard::plug() {
    std::lock_guard lock(m_mutex);
    // Plugging in twice changes nothing: a second step of the generation would cut off the
    // channels already open.
    if (m_plugged) return;
    m_plugged = true;
    ++m_generation;
    queueGarbageLocked();
    // Needed even though queueGarbageLocked does this too, since that does so only when it has
    // queued something.
    updateReadyLocked();
}

void VirtualKeyboard::unplug() {
    std::lock_guard lock(m_mutex);
    unplugLocked();
}

// Drops what is in flight (the answer, queued data, a half-sent region, events) but keeps the
// memory. Waiting readers are woken so that they return an error now and not after their timeout.
// The generation stays; plug() raises it.
void VirtualKeyboard::unplugLocked() {
    m_plugged = false;
    m_haveAnswer = false;
    m_dataOut.clear();
    m_writesExpected = 0;
    m_events.clear();
    m_wake.notify_all();
    updateReadyLocked();
}

bool VirtualKeyboard::plugged() const {
    std::lock_guard lock(m_mutex);
    return m_plugged;
}

unsigned VirtualKeyboard::generation() const {
    std::lock_guard lock(m_mutex);
    return m_generation;
}

void VirtualKeyboard::watchEvents(ReadyTimer& timer, unsigned generation) {
    std::lock_guard lock(m_mutex);
    m_watches.push_back({&timer, generation});
    // Events may be waiting already, and the new timer has to show them without another event
    // arriving.
    updateReadyLocked();
}

void VirtualKeyboard::unwatchEvents(ReadyTimer& timer) {
    std::lock_guard lock(m_mutex);
    // Once this returns the timer can be destroyed, because updateReadyLocked walks the list under
    // the same lock.
    std::erase_if(m_watches, [&](const EventWatch& w) { return w.timer == &timer; });
}

// Sets each watcher's timer from the front event, so it has to run after a change to the event
// queue, the plugged state or the generation. With a delayed acknowledgement in front, the timer
// becomes ready only when that is due.
void VirtualKeyboard::updateReadyLocked() {
    for (const EventWatch& w : m_watches) {
        if (!aliveLocked(w.generation))
            w.timer->readyAt(std::chrono::steady_clock::time_point{});  // gone: a read fails at once
        else if (!m_events.empty())
            w.timer->readyAt(m_events.front().due);
        else
            w.timer->clear();
    }
}

void VirtualKeyboard::sendKeyEvent(Byte value, Byte kind) {
    std::lock_guard lock(m_mutex);
    if (!m_plugged) return;
    // A key event must not pass for an acknowledgement, which would confirm a write that never
    // happened, so that kind is changed to 1.
    if (kind == EventReport::kAcknowledge) kind = 1;
    // Events leave in queue order: one that is due now still waits behind an acknowledgement
    // queued earlier with a delay.
    m_events.push_back({std::chrono::steady_clock::now(), {EventReport::kReportId, kind, value, 0}});
    m_wake.notify_all();
    updateReadyLocked();
}

// Counts reports of the wrong size or with a bad checksum; a well-formed command with an unknown
// code is ignored without being counted here.
int VirtualKeyboard::rejectedCommands() const {
    std::lock_guard lock(m_mutex);
    return m_rejected;
}

// Counts the acknowledgements queued for the host; those lost through dropAcks are left out.
int VirtualKeyboard::acknowledgements() const {
    std::lock_guard lock(m_mutex);
    return m_acks;
}

std::size_t VirtualKeyboard::pendingEvents() const {
    std::lock_guard lock(m_mutex);
    return m_events.size();
}

// The backend, and the channels it opens, refer to this object, so it must outlive them.
std::unique_ptr<HidBackend> VirtualKeyboard::backend() {
    return std::make_unique<SimBackend>(*this);
}

void VirtualKeyboard::logLocked(const char* kind, std::span<const Byte> bytes) {
    if (m_log) m_log(formatWireLine(m_clock.now(), kind, bytes));
}

// Called last for each report, so the report that reaches the limit still takes effect. With
// unplugAfter at 3, a third report that is a write changes the memory, but its acknowledgement is
// cleared by the unplug before the host can read it.
void VirtualKeyboard::countReportLocked() {
    ++m_reports;
    if (m_faults.unplugAfter >= 0 && m_reports >= m_faults.unplugAfter) {
        m_faults.unplugAfter = -1;  // once; a replug brings it back for good
        unplugLocked();
    }
}

void VirtualKeyboard::acknowledgeLocked() {
    // Every write the memory took ends here: it is kept before it is confirmed.
    if (m_memoryListener) m_memoryListener();
    // With dropAcks at 2, the counter is 0 and then 1 for the lost ones, and the third
    // acknowledgement goes out.
    if (m_faults.dropAcks == SimFaults::kAll || m_acksSeen < m_faults.dropAcks) {
        ++m_acksSeen;
        return;
    }
    ++m_acksSeen;
    ++m_acks;
    m_events.push_back({std::chrono::steady_clock::now() + m_faults.ackDelay,
                        {EventReport::kReportId, EventReport::kAcknowledge, 0, 0}});
    m_wake.notify_all();
    updateReadyLocked();
}

void VirtualKeyboard::queueGarbageLocked() {
    std::uniform_int_distribution<int> byte(0, 255);
    for (long i = 0; i < m_faults.garbageEvents; ++i) {
        std::array<Byte, kEventReportSize> e{};
        for (auto& b : e) b = Byte(byte(m_random));
        // Garbage never looks like an acknowledgement: nothing could tell it apart.
        if (e[0] == EventReport::kReportId && e[1] == EventReport::kAcknowledge) e[1] = 5;
        m_events.push_back({std::chrono::steady_clock::now(), e});
    }
    if (m_faults.garbageEvents > 0) {
        m_wake.notify_all();
        updateReadyLocked();
    }
}

// Returns false only when the channel is no longer alive; a report that is rejected or ignored
// still returns true. Commands that read prepare an answer, multi-report writes are only noted,
// and single-report writes change the memory here.
bool VirtualKeyboard::setFeature(unsigned generation, std::span<const Byte> report) {
    std::lock_guard lock(m_mutex);
    if (!aliveLocked(generation)) return false;
    logLocked("SET", report);
    // A new command abandons whatever the previous one left unfinished.
    m_haveAnswer = false;
    // This happens before the report is checked, so even a malformed one ends an unfinished
    // transfer.
    m_dataOut.clear();
    m_writesExpected = 0;
    // The size has to be tested first, because first<>() needs at least that many bytes.
    if (report.size() != kCommandReportSize || !checksumValid(report.first<kCommandReportSize>())) {
        ++m_rejected;
        countReportLocked();
        return true;  // the host cannot tell: the keyboard just stays silent
    }
    CommandReport c{};
    std::copy(report.begin(), report.end(), c.begin());
    const CommandSpec* command = findCommand(c[1]);
    // An unknown code is met with silence: no answer is stored, so a following getFeature fails.
    if (!command) {
        countReportLocked();
        return true;
    }

    // Cuts a region into the fixed number of reports its command has, padding with zeros. With
    // 64-byte payloads, 100 bytes in three reports give 64 bytes, then 36 and padding, then zeros
    // alone.
    auto queueRegion = [&](std::span<const Byte> region, int reports) {
        for (int k = 0; k < reports; ++k) {
            std::array<Byte, kDataPayloadSize> p{};
            std::size_t from = std::size_t(k) * kDataPayloadSize;
            if (from < region.size())
                std::copy_n(region.begin() + std::ptrdiff_t(from),
                            std::min(kDataPayloadSize, region.size() - from), p.begin());
            m_dataOut.push_back(p);
        }
    };

    if (command->isRead()) {
        CommandReport a{};
        // The answer repeats the command code. If known turns false, nothing is stored and the
        // host's request stalls.
        a[1] = c[1];
        bool known = true;
        switch (c[1]) {
            case cmd::ReadVersion.code:
                a[2] = m_version.bytes[0], a[3] = m_version.bytes[1];
                break;
            case cmd::ReadReportRate.code:
                a[2] = m_memory.reportRate();
                break;
            case cmd::ReadResponseTime.code:
                a[2] = m_memory.responseTime();
                break;
            case cmd::ReadEffect.code:
                a[3] = m_memory.effectCode();
                // The speed travels reversed: a stored 3 is sent as 7, and WriteEffect turns 7
                // back into 3. The two must stay in step.
                a[4] = Byte(10 - m_memory.effectSpeed());
                a[5] = m_memory.effectBrightness();
                a[6] = m_memory.colourMode();
                a[7] = m_memory.effectDirection();
                break;
            case cmd::ReadGameMode.code:
                a[2] = m_memory.gameMode();
                break;
            case cmd::ReadColour.code:
                if (c[3] >= kColourTripleCount) {
                    known = false;
                    break;
                }
                a[3] = c[3];
                a[4] = m_memory.colour(c[3]).red;
                a[5] = m_memory.colour(c[3]).green;
                a[6] = m_memory.colour(c[3]).blue;
                break;
            default:
                // The regions that travel in data reports, element by element.
                if (const RegionSpec* r = regionForCommand(c[1]); r && command->transfer == Transfer::Read) {
                    // Byte 3 picks the element only where the region has several; for a single one
                    // it is ignored and element 0 is meant.
                    const std::size_t n = r->units() > 1 ? c[3] : 0;
                    if (n < r->units())
                        queueRegion(m_memory.element(r->bytes, n), command->reports);
                    else
                        known = false;
                    break;
                }
                known = false;
        }
        if (known) {
            // The checksum comes last because it covers the finished answer. A region read gets
            // this short answer as well as its data reports, holding just the code and the
            // checksum.
            a[8] = commandChecksum(a);
            m_answer = a;
            m_haveAnswer = true;
        }
        countReportLocked();
        return true;
    }

    if (command->transfer == Transfer::Write) {
        // Nothing is stored or acknowledged yet: the command is kept so that completeWriteLocked
        // knows the region once the last data report is in.
        m_writeCommand = c;
        m_writesExpected = command->reports;
        m_writeBuffer.clear();
        countReportLocked();
        return true;
    }

    // Writes that fit in one report. Where done turns false the memory is unchanged and no
    // acknowledgement follows, which is how the host notices.
    bool done = true;
    switch (c[1]) {
        case cmd::WriteReportRate.code:
            m_memory.reportRate() = c[2];
            break;
        case cmd::WriteResponseTime.code:
            m_memory.responseTime() = c[2];
            break;
        case cmd::WriteEffect.code:
            // Phase 1 opens an update with the lights dimmed; the brightness lands with phase 2.
            m_memory.effectCode() = c[3];
            m_memory.effectSpeed() = Byte(10 - c[4]);
            // The other fields are stored in either phase, and both phases are acknowledged.
            if (c[2] == 2) m_memory.effectBrightness() = c[5];
            m_memory.colourMode() = c[6];
            m_memory.effectDirection() = c[7];
            break;
        case cmd::WriteGameMode.code:
            m_memory.gameMode() = c[2];
            break;
        case cmd::WriteColour.code:
            if (c[3] < kColourTripleCount)
                m_memory.setColour(c[3], {c[4], c[5], c[6]});
            else
                done = false;
            break;
        case cmd::FactoryReset.code:
            // Without this value in byte 2 the reset is ignored. The firmware version is kept
            // apart from the memory and survives a reset.
            if (c[2] == 0xFF)
                m_memory = factoryMemory();
            else
                done = false;
            break;
        default:
            done = false;
    }
    if (done) acknowledgeLocked();
    countReportLocked();
    return true;
}

// Stores a region once its last data report has arrived. A command without a region, or an element
// past the end, is dropped without an acknowledgement.
void VirtualKeyboard::completeWriteLocked() {
    const RegionSpec* r = regionForCommand(m_writeCommand[1]);
    const std::size_t n = r && r->units() > 1 ? m_writeCommand[3] : 0;
    if (!r || n >= r->units()) return;
    const std::span<Byte> target = m_memory.element(r->bytes, n);
    // The reports carry whole payloads, so the padding is cut here: for a 100-byte region sent as
    // two 64-byte payloads, 100 of the 128 bytes are copied.
    std::copy_n(m_writeBuffer.begin(), std::min(target.size(), m_writeBuffer.size()), target.begin());
    // Has to follow the copy, as it works on the new bits, and precede the acknowledgement, which
    // tells the listener that the memory is ready to save.
    if (r->id == RegionId::KeyEnableBits) m_memory.unfoldWinLock();
    acknowledgeLocked();
}

bool VirtualKeyboard::getFeature(unsigned generation, std::span<Byte> report) {
    std::lock_guard lock(m_mutex);
    if (!aliveLocked(generation)) return false;
    if (!m_haveAnswer) {
        // Nothing to answer: the request stalls, as a real device's would.
        logLocked("GET", {});
        countReportLocked();
        return false;
    }
    // The answer is not used up: asking again gives the same one until the next command or an
    // unplug. A shorter buffer gets just its beginning.
    std::copy_n(m_answer.begin(), std::min(report.size(), m_answer.size()), report.begin());
    logLocked("GET", m_answer);
    countReportLocked();
    return true;
}

bool VirtualKeyboard::write(unsigned generation, std::span<const Byte> report) {
    std::lock_guard lock(m_mutex);
    if (!aliveLocked(generation)) return false;
    logLocked("WRITE", report);
    // A report that no command asked for, or one of the wrong size, is logged and counted but not
    // stored, and the host still sees success.
    if (m_writesExpected > 0 && report.size() == kDataReportSize) {
        // Byte 0 is the place of the report id and not part of the region.
        m_writeBuffer.insert(m_writeBuffer.end(), report.begin() + 1, report.end());
        if (--m_writesExpected == 0) completeWriteLocked();
    }
    countReportLocked();
    return true;
}

ReadResult VirtualKeyboard::readData(unsigned generation, std::span<Byte> buf,
                                     std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // The lock is released while waiting, so a command on another thread can queue data; an unplug
    // ends the wait too.
    m_wake.wait_for(lock, timeout, [&] { return !aliveLocked(generation) || !m_dataOut.empty(); });
    if (!aliveLocked(generation)) return ReadResult::Error;
    if (m_dataOut.empty()) return ReadResult::Timeout;
    // Lost reports count too. With loseDataReport at 2, the second report is dropped and the third
    // takes its place. The default 0 never matches, as the count is at least 1 here. The second
    // wait may take the full timeout again.
    if (++m_dataSent == m_faults.loseDataReport) {
        // Lost on the way: the host gets the next one in its place, or nothing.
        m_dataOut.pop_front();
        m_wake.wait_for(lock, timeout, [&] { return !aliveLocked(generation) || !m_dataOut.empty(); });
        if (!aliveLocked(generation)) return ReadResult::Error;
        if (m_dataOut.empty()) return ReadResult::Timeout;
    }
    // Byte 0 stays zero in the place of the report id, with the payload after it, matching what
    // write() skips.
    DataReport r{};
    std::copy(m_dataOut.front().begin(), m_dataOut.front().end(), r.begin() + 1);
    m_dataOut.pop_front();
    // Clears the whole buffer so that a longer one keeps no bytes from an earlier read.
    std::fill(buf.begin(), buf.end(), Byte(0));
    std::copy_n(r.begin(), std::min(buf.size(), r.size()), buf.begin());
    logLocked("READ", r);
    countReportLocked();
    return ReadResult::Ok;
}

ReadResult VirtualKeyboard::readEvent(unsigned generation, std::span<Byte> buf,
                                      std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // Fixed once, so that wake-ups which bring nothing do not lengthen the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (!aliveLocked(generation)) return ReadResult::Error;
        auto now = std::chrono::steady_clock::now();
        // Tested before the deadline, so a read with a zero timeout still gets an event that is
        // already due.
        if (!m_events.empty() && m_events.front().due <= now) break;
        if (now >= deadline) return ReadResult::Timeout;
        // Nothing queued can come due before the deadline, so wait until then; a new event or an
        // unplug wakes the thread earlier and the loop looks again.
        if (m_events.empty() || deadline <= m_events.front().due) {
            m_wake.wait_until(lock, deadline);
            continue;
        }
        // A keyboard's report is on the wire when it is due, not when this
        // thread's timer gets round to it: waking to the microsecond keeps the
        // timer's lateness out of what the link is measured to cost.
        const auto due = m_events.front().due;
        const auto timer = precise::timerFor(due);
        // Only a wait that ran to its end goes on to the precise finish. That is done unlocked so
        // other threads can use the keyboard, and the loop then checks again, since the queue may
        // have been cleared meanwhile.
        if (m_wake.wait_until(lock, timer) == std::cv_status::timeout) {
            lock.unlock();
            precise::finish(timer, due);
            lock.lock();
        }
    }
    auto e = m_events.front().bytes;
    m_events.pop_front();
    // The timer still stands for the event just taken; without this the descriptor would stay
    // ready with nothing to read.
    updateReadyLocked();
    std::fill(buf.begin(), buf.end(), Byte(0));
    std::copy_n(e.begin(), std::min(buf.size(), e.size()), buf.begin());
    logLocked("EVENT", e);
    countReportLocked();
    return ReadResult::Ok;
}

}  // namespace korvex
