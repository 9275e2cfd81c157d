#include "device/DeviceConnection.h"

#include "platform/LinkThread.h"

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

namespace {

ChannelProblem problemOf(OpenFailure f) {
    switch (f) {
        case OpenFailure::NotFound:
            return ChannelProblem::NotFound;
        case OpenFailure::Permission:
            return ChannelProblem::Permission;
        case OpenFailure::Busy:
            return ChannelProblem::Busy;
        case OpenFailure::None:  // it opens now: it did not a moment ago
        case OpenFailure::Other:
            break;
    }
    return ChannelProblem::OpenFailed;
}

}  // namespace

std::string describeChannelStatus(std::string_view channel, std::string_view filter,
                                  const ChannelStatus& status) {
    std::string s = std::string("the ") + std::string(channel) + " channel (" + std::string(filter) + ")";
    const std::string where = status.entry ? " on " + status.entry->path : "";
    switch (status.problem) {
        case ChannelProblem::None:
            return s + " opens" + where;
        case ChannelProblem::KeyboardAbsent:
            return s + ": No Gaming Keyboard Detected!";
        case ChannelProblem::NotFound:
            return s +
                   " was not found: the keyboard is there, but none of its interfaces carries that name "
                   "(korvexctl devices --report FILE writes what it has)";
        case ChannelProblem::Permission:
            return s + where +
                   " may not be opened (permission denied): install the udev rule, see korvexctl "
                   "udev-rules";
        case ChannelProblem::Busy:
            return s + where + " is busy: another program holds it";
        case ChannelProblem::OpenFailed:
            return s + where + " could not be opened";
    }
    return s;
}

std::string DeviceConnection::channelProblem() const {
    const bool commandAbsent = !m_command && m_commandStatus.problem == ChannelProblem::KeyboardAbsent;
    const bool eventAbsent = !m_event && m_eventStatus.problem == ChannelProblem::KeyboardAbsent;
    if ((commandAbsent && eventAbsent) || (commandAbsent && m_event) || (eventAbsent && m_command))
        return "No Gaming Keyboard Detected!";
    if (!m_command) return describeChannelStatus("command", kCommandChannelFilter, m_commandStatus);
    if (!m_event) return describeChannelStatus("event", kEventChannelFilter, m_eventStatus);
    return {};
}

ChannelStatus DeviceConnection::diagnoseMissing(std::string_view filter) {
    ChannelStatus status;
    const std::string prefix = keyboardNamePrefix();
    for (const HidDeviceInfo& info : m_backend.enumerate()) {
        if (info.name.rfind(prefix, 0) != 0) continue;
        status.problem = ChannelProblem::NotFound;
        if (info.name.find(filter) == std::string::npos) continue;
        // Named as the channel but not matched: it could not be opened for probing.
        status.entry = info;
        status.problem = problemOf(m_backend.whyNotOpenable(info));
        return status;
    }
    return status;
}

std::shared_ptr<HidChannel> DeviceConnection::openChannel(std::string_view filter, ChannelStatus& status) {
    auto info = FindDevicePath(filter);
    if (!info) {
        status = diagnoseMissing(filter);
        return nullptr;
    }
    status.entry = info;
    std::shared_ptr<HidChannel> channel = m_backend.open(*info);
    if (!channel) {
        status.problem = problemOf(m_backend.whyNotOpenable(*info));
        return nullptr;
    }
    status.problem = ChannelProblem::None;
    if (filter == kCommandChannelFilter) m_devicePath = info->path;
    return channel;
}

ChannelStatus DeviceConnection::checkChannel(std::string_view filter) {
    ChannelStatus status;
    auto info = FindDevicePath(filter);
    if (!info) return diagnoseMissing(filter);
    status.entry = info;
    // A channel this connection holds already counts as open.
    const bool held =
        (filter == kCommandChannelFilter && m_command) || (filter == kEventChannelFilter && m_event);
    if (held || m_backend.open(*info))
        status.problem = ChannelProblem::None;
    else
        status.problem = problemOf(m_backend.whyNotOpenable(*info));
    return status;
}

void DeviceConnection::openCommandChannel() {
    if (!m_command) m_command = openChannel(kCommandChannelFilter, m_commandStatus);
}

bool DeviceConnection::openEventChannel() {
    if (!m_event) m_event = openChannel(kEventChannelFilter, m_eventStatus);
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

UnitMask DeviceConnection::readAll(KeyboardProtocol& p, SettingsImage& image, bool pauseBetweenSlots,
                                   const std::function<void(const RegionSpec&)>& beforeRegion) {
    UnitMask arrived;
    for (const RegionSpec& r : kRegionTable) {
        if (beforeRegion) beforeRegion(r);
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
    keyboardLost();
    return ReadOutcome::KeyboardLost;
}

void DeviceConnection::keyboardLost() {
    // Nothing answers: the keyboard was pulled or hangs. Holding the channels
    // would only let Apply fail part-way later; say "not connected" instead.
    trace("the keyboard stopped answering; channels closed");
    logLine(LogCategory::Device, "the keyboard stopped answering; its channels are closed");
    stopReader();
    closeChannels();
}

void DeviceConnection::fullRead(std::shared_ptr<HidChannel> channel, SettingsImage image) {
    tuneLinkThread();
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
    tuneLinkThread();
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
    if (m_command) m_commandStatus = {};
    if (m_event) m_eventStatus = {};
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
    if (m_sequenceRunning) return {OperationStatus::Busy};
    return {OperationStatus::Done};
}

CommandSequence::CommandSequence(Kind kind, std::shared_ptr<HidChannel> channel, Clock& clock, AckFlag& ack,
                                 const ConnectionOptions& options, const SettingsImage& working,
                                 const SettingsImage& synced, const UnitMask& known)
    : m_kind(kind),
      m_channel(std::move(channel)),
      m_clock(clock),
      m_ack(ack),
      m_options(options),
      m_working(working),
      m_synced(synced),
      m_known(known) {}

void CommandSequence::run(const ProgressFn& progress) {
    if (m_ran) return;
    m_ran = true;
    tuneLinkThread();
    KeyboardProtocol p(*m_channel, m_clock, m_options.dataReadTimeout);
    if (m_kind == Kind::Apply) {
        m_result = applyImage(p, m_ack, m_working, m_synced, m_known, m_options.ackTimeout, progress);
    } else {
        // The reset's own writes, then every region read back, as one step each.
        const std::size_t steps = 1 + kRegionTable.size();
        if (progress) progress({1, steps, "reset"});
        bool ok = p.factoryResetSequence();
        const bool opened = p.gameModeOnWrite();
        m_clock.pause(std::chrono::milliseconds(10));
        std::size_t step = 1;
        m_arrived = DeviceConnection::readAll(p, m_working, false, [&](const RegionSpec& r) {
            if (progress) progress({++step, steps, r.name});
        });
        if (!opened) m_arrived.reset();
        ok = m_arrived.all() && ok;
        m_result = {ok ? OperationStatus::Done : OperationStatus::TransferFailed};
    }
    // A write that could not even be sent: does anything still answer?
    if (m_kind == Kind::Apply && m_result.status == OperationStatus::TransferFailed) {
        FirmwareVersion probe;
        m_answers = p.readVersion(probe);
    }
}

SequenceStart DeviceConnection::begin(CommandSequence::Kind kind) {
    SequenceStart s;
    if (s.refused = canRunSequence(); !s.refused.ok()) return s;
    s.sequence.reset(new CommandSequence(kind, m_command, m_clock, m_ack, m_options, m_working, m_synced, m_known));
    m_sequenceRunning = true;
    return s;
}

SequenceStart DeviceConnection::beginApply() { return begin(CommandSequence::Kind::Apply); }
SequenceStart DeviceConnection::beginFactoryReset() { return begin(CommandSequence::Kind::FactoryReset); }

OperationResult DeviceConnection::finish(std::unique_ptr<CommandSequence> s) {
    if (!s) return {OperationStatus::NotConnected};
    m_sequenceRunning = false;
    if (!s->m_ran) return {OperationStatus::Busy};
    const OperationResult r = s->m_result;
    if (s->m_kind == CommandSequence::Kind::Apply) {
        m_working = s->m_working;  // the Win lock folded in
        m_synced = s->m_synced;
        m_known = s->m_known;
        logLine(LogCategory::Device, r.ok() ? (r.status == OperationStatus::Done ? "Apply: done" : "Apply: nothing to send")
                                            : "Apply: " + r.message());
        // The keyboard is gone: the window should say so rather than "connected".
        if (!s->m_answers) {
            keyboardLost();
            m_lastRead = ReadOutcome::KeyboardLost;
        }
    } else {
        // What the reload read over the units it reached; the others keep their bytes.
        copyUnits(s->m_working, m_working, s->m_arrived);
        logLine(LogCategory::Device, r.ok() ? "Factory reset: done" : "Factory reset: " + r.message());
    }
    return r;
}

OperationResult DeviceConnection::apply() {
    SequenceStart s = beginApply();
    if (!s.sequence) return s.refused;
    s.sequence->run();
    return finish(std::move(s.sequence));
}

OperationResult DeviceConnection::factoryReset() {
    SequenceStart s = beginFactoryReset();
    if (!s.sequence) return s.refused;
    s.sequence->run();
    return finish(std::move(s.sequence));
}

}  // namespace korvex
