#include "device/DeviceConnection.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace korvex {

namespace {

// Traces for whoever debugs the link; off unless KORVEX_DEBUG is set.
void trace(const char* line) {
    static const bool on = std::getenv("KORVEX_DEBUG") != nullptr;
    if (on) std::fprintf(stderr, "korvex: %s\n", line);
}

}  // namespace

struct DeviceConnection::ReadHandover {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    bool cancelled = false;
};

DeviceConnection::DeviceConnection(HidBackend& backend, Clock& clock, MessageSink& sink, SettingsImage& working,
                                   SettingsImage& synced, UnitMask& known, FirmwareVersion& version,
                                   ConnectionOptions options)
    : m_backend(backend),
      m_clock(clock),
      m_sink(sink),
      m_working(working),
      m_synced(synced),
      m_known(known),
      m_version(version),
      m_options(options) {}

DeviceConnection::~DeviceConnection() { shutdown(); }

std::optional<HidDeviceInfo> DeviceConnection::FindDevicePath(std::string_view filter) {
    for (const HidDeviceInfo& info : m_backend.enumerate()) {
        // An interface that cannot be opened has no attributes and never matches.
        auto attrs = m_backend.probe(info);
        if (!attrs || attrs->vendorId != kKeyboard.vendorId || attrs->productId != kKeyboard.productId) continue;
        if (info.name.find(filter) == std::string::npos) continue;
        return info;
    }
    return std::nullopt;
}

std::shared_ptr<HidChannel> DeviceConnection::openChannel(std::string_view filter) {
    auto info = FindDevicePath(filter);
    if (!info) return nullptr;
    std::shared_ptr<HidChannel> channel = m_backend.open(*info);
    if (channel && filter == kCommandChannelFilter) m_devicePath = info->path;
    return channel;
}

void DeviceConnection::openCommandChannel() {
    if (!m_command) m_command = openChannel(kCommandChannelFilter);
}

bool DeviceConnection::openEventChannel() {
    if (!m_event) m_event = openChannel(kEventChannelFilter);
    return m_event != nullptr;
}

bool DeviceConnection::start() {
    if (m_shutDown) return false;
    openCommandChannel();
    logLine(LogCategory::Device, m_command ? "command channel " + m_devicePath + " open"
                                           : std::string("no command channel found"));
    if (m_command && !m_fullReadStarted) {
        m_fullReadStarted = true;
        m_fullReadRunning = true;
        m_handover = std::make_shared<ReadHandover>();
        m_fullRead = std::thread(&DeviceConnection::fullRead, this, m_command, m_working);
    }
    if (openEventChannel() && !m_readerRunning) startReader();
    return connected();
}

UnitMask DeviceConnection::readAll(KeyboardProtocol& p, SettingsImage& image, bool pauseBetweenSlots) {
    UnitMask arrived;
    for (const RegionSpec& r : kRegionTable) {
        for (std::size_t n = 0; n < r.units(); ++n) {
            if (p.readUnit(r.id, Byte(n), image)) arrived.set(r.firstUnit + n);
            if (pauseBetweenSlots && r.id == RegionId::MacroSlots) p.clock().pause(std::chrono::milliseconds(0));
        }
    }
    return arrived;
}

DeviceConnection::ReadOutcome DeviceConnection::settleIncompleteRead() {
    if (m_command) {
        KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
        FirmwareVersion probe;
        if (p.readVersion(probe)) return ReadOutcome::Incomplete;
    }
    // Nothing answers: the keyboard was pulled or hangs. Holding the channels
    // would only let Apply fail part-way later; say "not connected" instead.
    trace("the keyboard stopped answering during a read; channels closed");
    logLine(LogCategory::Device, "the keyboard stopped answering; its channels are closed");
    stopReader();
    closeChannels();
    return ReadOutcome::KeyboardLost;
}

void DeviceConnection::fullRead(std::shared_ptr<HidChannel> channel, SettingsImage image) {
    KeyboardProtocol p(*channel, m_clock, m_options.dataReadTimeout);
    p.gameModeOnWrite();
    FirmwareVersion version;
    bool versionRead = p.readVersion(version);
    const UnitMask arrived = readAll(p, image, true);

    // The working image belongs to the window thread: what was read is copied
    // there, then WM_READ_DONE is handled, and only then does this thread end.
    auto handover = m_handover;
    m_sink.post([this, handover, image, arrived, version, versionRead] {
        {
            std::lock_guard lock(handover->mutex);
            if (handover->cancelled) return;
        }
        copyUnits(image, m_working, arrived);
        if (versionRead) m_version = version;
        // What the keyboard holds in a unit that did not arrive is unknown:
        // the mask says so, and the next Apply sends the working bytes for it.
        // The synced image never holds bytes the keyboard was not seen to hold
        // for a known unit.
        m_synced = m_working;
        m_known = arrived;
        const bool complete = versionRead && arrived.all();
        logLine(LogCategory::Device, "start-up read: " + std::to_string(arrived.count()) + " of " +
                                         std::to_string(kUnitCount) + " regions arrived");
        m_lastRead = complete ? ReadOutcome::Complete : settleIncompleteRead();
        m_fullReadRunning = false;
        m_sink.send({WM_READ_DONE, 0, 0});
        {
            std::lock_guard lock(handover->mutex);
            handover->done = true;
        }
        handover->cv.notify_all();
    });
    std::unique_lock lock(handover->mutex);
    handover->cv.wait(lock, [&] { return handover->done || handover->cancelled; });
    m_fullReadRunning = false;
}

void DeviceConnection::startReader() {
    if (m_reader.joinable()) m_reader.join();  // a reader that ended on its own
    m_stop = false;
    m_readerRunning = true;
    m_reader = std::thread(&DeviceConnection::eventReader, this, m_event);
}

void DeviceConnection::stopReader() {
    {
        std::lock_guard lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
    if (m_reader.joinable()) m_reader.join();
}

void DeviceConnection::eventReader(std::shared_ptr<HidChannel> channel) {
    while (!m_stop) {
        trace("Slave Read");
        EventReport e;
        ReadResult r = channel->read(e.bytes, kEventWait);
        if (r == ReadResult::Timeout) continue;
        if (r == ReadResult::Error) {
            // The channel is dead (keyboard pulled); wait for the stop flag
            // without spinning instead of hammering a closed handle.
            std::unique_lock lock(m_stopMutex);
            m_stopWake.wait_for(lock, kEventWait, [this] { return m_stop.load(); });
            continue;
        }
        if (!e.wellFormed()) {
            trace("the keyboard sent an event report with an unknown id; ignored");
            logLine(LogCategory::Device, "an event report with an unknown id was ignored");
            continue;
        }
        if (e.isAcknowledge()) {
            m_ack.set();
        } else {
            MessageSink* sink = &m_sink;
            WindowMessage m{WM_DEVICE_KEY_EVENT, e.value(), 0};
            m_sink.post([sink, m] { sink->send(m); });
        }
    }
    m_readerRunning = false;
}

void DeviceConnection::closeChannels() {
    m_command.reset();
    m_event.reset();
}

UnitMask DeviceConnection::ReloadImage() {
    if (!m_command) return {};
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    const bool opened = p.gameModeOnWrite();
    m_clock.pause(std::chrono::milliseconds(10));
    const UnitMask arrived = readAll(p, m_working, false);
    return opened ? arrived : UnitMask{};
}

UnitMask DeviceConnection::readAgain() {
    if (canRunSequence().status != OperationStatus::Done) return {};
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    p.gameModeOnWrite();
    m_clock.pause(std::chrono::milliseconds(10));
    SettingsImage image = m_working;
    FirmwareVersion version;
    const bool versionRead = p.readVersion(version);
    const UnitMask arrived = readAll(p, image, false);
    copyUnits(image, m_working, arrived);
    copyUnits(image, m_synced, arrived);
    m_known |= arrived;
    if (versionRead) m_version = version;
    m_lastRead = versionRead && m_known.all() ? ReadOutcome::Complete : settleIncompleteRead();
    return arrived;
}

bool DeviceConnection::readEffect() {
    if (!m_command) return false;
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    return p.readEffect(m_working);
}

DeviceConnection::Arrival DeviceConnection::onDeviceArrival() {
    Arrival a;
    if (m_shutDown) return a;
    m_clock.pause(m_options.arrivalSettle);
    if (!m_command) {
        openCommandChannel();
        if (m_command) {
            ReloadImage();
            KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
            p.readVersion(m_version);
            a.reloaded = true;
        }
    }
    if (!m_event && openEventChannel()) {
        if (!m_readerRunning) startReader();
        a.eventOpened = true;
        m_sink.send({WM_READ_DONE, 0, 0});
    }
    return a;
}

bool DeviceConnection::onDeviceRemoval() {
    if (!m_command && !m_event) return false;
    // Any USB device's removal lands here. Keep the channels while the
    // keyboard is still there and still answers on the handle we hold.
    if (FindDevicePath(kCommandChannelFilter) && FindDevicePath(kEventChannelFilter)) {
        if (m_fullReadRunning) return false;  // the read owns the channel; it will fail fast if the keyboard went
        if (m_command && m_event) {
            KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
            FirmwareVersion probe;
            if (p.readVersion(probe)) return false;
        }
    }
    stopReader();
    closeChannels();
    trace("DBT_DEVICEREMOVECOMPLETE");
    logLine(LogCategory::Device, "the keyboard went away; its channels are closed");
    return true;
}

void DeviceConnection::shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;
    stopReader();
    if (m_handover) {
        {
            std::lock_guard lock(m_handover->mutex);
            m_handover->cancelled = true;
        }
        m_handover->cv.notify_all();
    }
    if (m_fullRead.joinable()) m_fullRead.join();
    closeChannels();
}

OperationResult DeviceConnection::canRunSequence() const {
    if (m_shutDown || !m_command || !m_event) return {OperationStatus::NotConnected};
    if (m_fullReadRunning) return {OperationStatus::ReadInProgress};
    return {OperationStatus::Done};
}

OperationResult DeviceConnection::apply() {
    if (auto r = canRunSequence(); !r.ok()) return r;
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    const OperationResult r = applyImage(p, m_ack, m_working, m_synced, m_known, m_options.ackTimeout);
    logLine(LogCategory::Device, r.ok() ? (r.status == OperationStatus::Done ? "Apply: done" : "Apply: nothing to send")
                                        : "Apply: " + r.message());
    // A write that could not even be sent: if nothing answers any more, the
    // keyboard is gone, and the window should say so rather than "connected".
    if (r.status == OperationStatus::TransferFailed && settleIncompleteRead() == ReadOutcome::KeyboardLost)
        m_lastRead = ReadOutcome::KeyboardLost;
    return r;
}

OperationResult DeviceConnection::factoryReset() {
    if (auto r = canRunSequence(); !r.ok()) return r;
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    bool ok = p.factoryResetSequence();
    ok = ReloadImage().all() && ok;
    return {ok ? OperationStatus::Done : OperationStatus::TransferFailed};
}

}  // namespace korvex
