/*
 * Finds a keyboard's command and event channels among the HID interfaces, opens them and runs
 * reads and write sequences over them. A read goes through KeyboardProtocol into a SettingsImage
 * and comes back with a mask of the units that arrived; the start-up read does this on its own
 * thread and hands its report over through a posted task. Write sequences pass through begin(),
 * run() and finish(), with flags between begin and finish that keep a second one out and put off
 * device removals. When the keyboard stops answering, the reader thread is stopped first and the
 * channels are released after it.
 */
#include "device/DeviceConnection.h"

#include <utility>
#include "device/LiveLighting.h"

#include "platform/LinkThread.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace korvex {

// Shared by the full-read thread, its posted task and shutdown(). It is held through shared_ptr
// because the posted task may still be queued after the connection is gone and must then be able
// to read `cancelled`. Both flags are read and written under `mutex`.
struct DeviceConnection::ReadHandover {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    bool cancelled = false;
};

DeviceConnection::DeviceConnection(HidBackend& backend, Clock& clock, MessageSink& sink,
                                   LinkListener& listener, ConnectionOptions options)
    : m_backend(backend), m_clock(clock), m_sink(sink), m_listener(listener), m_options(options) {}

DeviceConnection::~DeviceConnection() {
    shutdown();
}

std::optional<HidDeviceInfo> DeviceConnection::FindDevicePath(std::string_view filter) {
    for (const HidDeviceInfo& info : m_backend.enumerate()) {
        // An interface that cannot be opened has no attributes and never matches.
        auto attrs = m_backend.probe(info);
        if (!attrs || attrs->vendorId != kKeyboard.vendorId || attrs->productId != kKeyboard.productId)
            continue;
        if (info.name.find(filter) == std::string::npos) continue;
        return info;
    }
    return std::nullopt;
}

namespace {

// The result is never ChannelProblem::None, even for OpenFailure::None, so a failed attempt cannot
// be reported as an open channel.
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

Text describeChannelStatus(std::string_view channel, std::string_view filter, const ChannelStatus& status) {
    const std::string f(filter);
    // Anything other than "command" gets the event channel's wording.
    const Text s = channel == "command" ? KORVEX_TEXT("Keyboard", "the command channel (%1)").arg(f)
                                        : KORVEX_TEXT("Keyboard", "the event channel (%1)").arg(f);
    const bool at = status.entry.has_value();
    const std::string where = at ? status.entry->path : std::string();
    // Picks the wording with the path when an entry is known, filling %1 with the channel and %2
    // with the path. Without an entry the second text is used, which has only %1.
    auto on = [&](Text here, Text anywhere) {
        return at ? std::move(here.arg(s).arg(where)) : std::move(anywhere.arg(s));
    };
    switch (status.problem) {
        case ChannelProblem::None:
            return on(KORVEX_TEXT("Keyboard", "%1 opens on %2"), KORVEX_TEXT("Keyboard", "%1 opens"));
        case ChannelProblem::KeyboardAbsent:
            return KORVEX_TEXT("Keyboard", "%1: No Gaming Keyboard Detected!").arg(s);
        case ChannelProblem::NotFound:
            return KORVEX_TEXT(
                       "Keyboard",
                       "%1 was not found: the keyboard is there, but none of its interfaces carries that "
                       "name (korvexctl devices --report FILE writes what it has)")
                .arg(s);
        case ChannelProblem::Permission:
            return on(KORVEX_TEXT("Keyboard",
                                  "%1 on %2 may not be opened (permission denied): install the udev "
                                  "rule, see korvexctl udev-rules"),
                      KORVEX_TEXT("Keyboard",
                                  "%1 may not be opened (permission denied): install the udev rule, "
                                  "see korvexctl udev-rules"));
        case ChannelProblem::Busy:
            return on(KORVEX_TEXT("Keyboard", "%1 on %2 is busy: another program holds it"),
                      KORVEX_TEXT("Keyboard", "%1 is busy: another program holds it"));
        case ChannelProblem::OpenFailed:
            return on(KORVEX_TEXT("Keyboard", "%1 on %2 could not be opened"),
                      KORVEX_TEXT("Keyboard", "%1 could not be opened"));
    }
    // Reached only with a value outside the enumerators, as each case above returns.
    return s;
}

Text DeviceConnection::channelProblem() const {
    const bool commandAbsent = !m_command && m_commandStatus.problem == ChannelProblem::KeyboardAbsent;
    const bool eventAbsent = !m_event && m_eventStatus.problem == ChannelProblem::KeyboardAbsent;
    // The plain "no keyboard" text is used when both channels are closed as KeyboardAbsent, or one
    // is and the other is open. With the command channel absent and the event channel closed for
    // Permission, none of the three pairs holds, and the command channel is described by name
    // below.
    if ((commandAbsent && eventAbsent) || (commandAbsent && m_event) || (eventAbsent && m_command))
        return Text::marked("Keyboard", kNoKeyboardText);
    if (!m_command) return describeChannelStatus("command", kCommandChannelFilter, m_commandStatus);
    if (!m_event) return describeChannelStatus("event", kEventChannelFilter, m_eventStatus);
    return {};
}

// Goes by names alone, because an interface that cannot be opened gives no vendor or product id.
// The answer sharpens as the loop runs: KeyboardAbsent by default, NotFound once a name has the
// keyboard's prefix, and the reason for the failed open once a name also contains the filter.
ChannelStatus DeviceConnection::diagnoseMissing(std::string_view filter) {
    ChannelStatus status;
    const std::string prefix = keyboardNamePrefix();
    for (const HidDeviceInfo& info : m_backend.enumerate()) {
        // rfind with position 0 can match only at the start, so this is a "starts with" test.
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

// Each path writes `status`, and a failed open keeps the entry in it, so the message can name the
// path that was refused.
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
    // Only the command channel's path is kept. closeChannels() does not clear it, so devicePath()
    // still gives the last path opened after the keyboard has gone.
    if (filter == kCommandChannelFilter) m_devicePath = info->path;
    return channel;
}

// Works on a local status and leaves m_commandStatus and m_eventStatus as they were. The entry
// must still be found even for a held channel; otherwise the missing entry is diagnosed.
ChannelStatus DeviceConnection::checkChannel(std::string_view filter) {
    ChannelStatus status;
    auto info = FindDevicePath(filter);
    if (!info) return diagnoseMissing(filter);
    status.entry = info;
    // A channel this connection holds already counts as open.
    const bool held =
        (filter == kCommandChannelFilter && m_command) || (filter == kEventChannelFilter && m_event);
    // The test of `held` comes first so that a channel already in use is not opened a second time.
    // A channel opened here is a temporary and is released as soon as the condition has been
    // evaluated.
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

// A later call opens whatever is still closed but does not repeat the full read, since
// m_fullReadStarted is never cleared. If no command channel was found, the flag stays false and a
// later start() can still begin the read.
bool DeviceConnection::start(const SettingsImage& base) {
    if (m_shutDown) return false;
    openCommandChannel();
    logLine(LogCategory::Device, m_command ? "command channel " + m_devicePath + " open"
                                           : std::string("no command channel found"));
    if (m_command && !m_fullReadStarted) {
        m_fullReadStarted = true;
        // Set before the thread exists, so canRunSequence() refuses from this moment, not from
        // whenever the thread gets going. m_handover must be in place for the same reason:
        // fullRead() copies it.
        m_fullReadRunning = true;
        m_handover = std::make_shared<ReadHandover>();
        m_fullRead = std::thread(&DeviceConnection::fullRead, this, m_command, base);
    }
    if (openEventChannel() && !m_readerRunning) startReader();
    return connected();
}

void DeviceConnection::askGameMode(KeyboardProtocol& p, ReadReport& report) {
    // The read opens with a write that turns game mode on: what the keyboard
    // held before is asked first, so the session can put that back.
    Byte held = 0;
    if (p.readGameModeValue(held)) report.gameModeBefore = held;
}

// Returns a mask over the whole table, where unit n of a region is bit firstUnit + n: a region
// with firstUnit 5 and three units sets bits 5, 6 and 7. A unit that fails leaves its bit clear
// and the loop goes on to the next.
UnitMask DeviceConnection::readAll(KeyboardProtocol& p, SettingsImage& image, bool pauseBetweenSlots,
                                   const std::function<void(const RegionSpec&)>& beforeRegion) {
    UnitMask arrived;
    for (const RegionSpec& r : kRegionTable) {
        if (beforeRegion) beforeRegion(r);
        for (std::size_t n = 0; n < r.units(); ++n) {
            if (p.readUnit(r.id, Byte(n), image)) arrived.set(r.firstUnit + n);
            if (pauseBetweenSlots && r.id == RegionId::MacroSlots)
                p.clock().pause(std::chrono::milliseconds(0));
        }
    }
    return arrived;
}

// Uses a version read as the sign of life. A reply means only some units were missed; no reply, or
// a command channel already closed, ends in keyboardLost(). It can close channels, so it belongs
// on the owner's thread.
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
    traceLink("the keyboard stopped answering; channels closed");
    logLine(LogCategory::Device, "the keyboard stopped answering; its channels are closed");
    stopReader();
    closeChannels();
}

// Takes the channel by value, so closeChannels() can drop m_command while this thread is still
// reading.
void DeviceConnection::fullRead(std::shared_ptr<HidChannel> channel, SettingsImage base) {
    tuneLinkThread();
    KeyboardProtocol p(*channel, m_clock, m_options.dataReadTimeout);
    // Shared with the posted task, because after a cancel this function returns while the task may
    // still be waiting in the sink.
    auto report = std::make_shared<ReadReport>();
    askGameMode(p, *report);
    m_ack.sendUnawaited(1, 2 * m_options.ackTimeout, [&] { return p.gameModeOnWrite(); });
    report->image = base;
    FirmwareVersion version;
    if (p.readVersion(version)) report->version = version;
    report->arrived = readAll(p, report->image, true);

    // What was read goes to the listener on the owner's thread, and only when
    // it has returned does this thread end.
    auto handover = m_handover;
    m_sink.post([this, handover, report] {
        {
            std::lock_guard lock(handover->mutex);
            // After a cancel the connection may already be destroyed, so nothing reached through
            // `this` may be touched before this check.
            if (handover->cancelled) return;
        }
        const bool complete = report->version && report->arrived.all();
        logLine(LogCategory::Device, "start-up read: " + std::to_string(report->arrived.count()) + " of " +
                                         std::to_string(kUnitCount) + " regions arrived");
        // Settled here and not on the reading thread, since a lost keyboard makes this join the
        // event reader and reset the channel handles, which the owner's thread owns.
        m_lastRead = complete ? ReadOutcome::Complete : settleIncompleteRead();
        report->outcome = m_lastRead;
        // Cleared before the listener is called, so a sequence begun inside keyboardRead() is not
        // refused with ReadInProgress.
        m_fullReadRunning = false;
        m_listener.keyboardRead(*report);
        {
            std::lock_guard lock(handover->mutex);
            handover->done = true;
        }
        handover->cv.notify_all();
    });
    std::unique_lock lock(handover->mutex);
    // The predicate is tested before sleeping, so a task that finished or a shutdown that came
    // before this line is not missed.
    handover->cv.wait(lock, [&] { return handover->done || handover->cancelled; });
    // Needed for the cancelled path, where the posted task returns before it clears the flag.
    m_fullReadRunning = false;
}

void DeviceConnection::startReader() {
    // Assigning to a std::thread that is still joinable terminates the program, so even a finished
    // reader must be joined before m_reader is reused.
    if (m_reader.joinable()) m_reader.join();  // a reader that ended on its own
    // Key events are posted: the reader never waits for the owner's thread.
    MessageSink& sink = m_sink;
    LinkListener* listener = &m_listener;
    m_events = std::make_shared<EventChannel>(m_event, m_ack, [&sink, listener](Byte value) {
        sink.post([listener, value] { listener->keyEvent(value); });
    });
    // Set before the thread starts. Set afterwards, it could overwrite the false of a reader that
    // ended at once and leave the flag stuck at true.
    m_readerRunning = true;
    m_reader = std::thread([this, events = m_events] {
        events->runReader();
        m_readerRunning = false;
    });
}

// Stop comes before join, because the reader sleeps until something wakes it and the join would
// otherwise wait on it. Does nothing when no reader was started. Not to be called from the
// reader's own thread, which cannot join itself.
void DeviceConnection::stopReader() {
    if (m_events) m_events->stop();
    if (m_reader.joinable()) m_reader.join();
}

void DeviceConnection::closeChannels() {
    // Only a channel that was open falls back to the default KeyboardAbsent. One that was already
    // closed keeps the reason its last attempt failed, so a Permission problem is still there to
    // report.
    if (m_command) m_commandStatus = {};
    if (m_event) m_eventStatus = {};
    m_command.reset();
    m_event.reset();
    m_ack.forgetExpected();
}

// Static and working only on its arguments, so a CommandSequence can run it on another thread
// without touching the connection. A failed opening write does not stop the reads; the caller
// decides from `opened` what they are worth.
DeviceConnection::Reload DeviceConnection::ReloadImage(
    KeyboardProtocol& p, AckFlag& ack, const ConnectionOptions& options, SettingsImage& image,
    const std::function<void(const RegionSpec&)>& beforeRegion) {
    Reload r;
    // Nobody waits for the opening write's acknowledgement.
    r.opened = ack.sendUnawaited(1, 2 * options.ackTimeout, [&] { return p.gameModeOnWrite(); });
    p.clock().pause(std::chrono::milliseconds(10));
    r.arrived = readAll(p, image, false, beforeRegion);
    return r;
}

ReadReport DeviceConnection::readAgain(const UnitMask& knownBefore) {
    ReadReport r;
    // An early return leaves m_lastRead as it was; only the returned report says NotYet.
    if (canRunSequence().status != OperationStatus::Done) return r;
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    askGameMode(p, r);
    r.arrived = ReloadImage(p, m_ack, m_options, r.image).arrived;
    FirmwareVersion version;
    if (p.readVersion(version)) r.version = version;
    // Units known earlier count towards completeness: if all but unit 7 were known and this read
    // brings unit 7, the result is Complete even if other units failed this time. The version must
    // have arrived as well. settleIncompleteRead() may release m_command, over which `p` was
    // built, so `p` must not be used after this.
    m_lastRead =
        r.version && (knownBefore | r.arrived).all() ? ReadOutcome::Complete : settleIncompleteRead();
    r.outcome = m_lastRead;
    return r;
}

// Checks only for an open command channel, not for a running sequence, so the caller has to keep
// it out of one.
bool DeviceConnection::readEffect(SettingsImage& image) {
    if (!m_command) return false;
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    return p.readEffect(image);
}

// True means that the read-back answered, not that game mode is off; the value the keyboard
// reported is in `image`.
bool DeviceConnection::putGameModeOff(SettingsImage& image) {
    if (!m_command) return false;
    KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
    // Nobody waits for this write's acknowledgement: the read that follows
    // says what the keyboard took.
    m_ack.sendUnawaited(1, 2 * m_options.ackTimeout, [&] { return p.gameModeOffWrite(); });
    return p.readGameMode(image);
}

DeviceConnection::Arrival DeviceConnection::onDeviceArrival() {
    Arrival a;
    if (m_shutDown) return a;
    // Blocks the calling thread for the settling time, 2000 ms by default, even when both channels
    // are already open.
    m_clock.pause(m_options.arrivalSettle);
    // A keyboard whose command channel stayed open is not read again. After a reload the report's
    // outcome stays NotYet and m_lastRead is unchanged, so the caller judges by `arrived`.
    if (!m_command) {
        openCommandChannel();
        if (m_command) {
            // Whatever arrived is taken, as the reload's opening write is only
            // the keyboard's cue to answer.
            ReadReport r;
            KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
            askGameMode(p, r);
            r.arrived = ReloadImage(p, m_ack, m_options, r.image).arrived;
            FirmwareVersion version;
            if (p.readVersion(version)) r.version = version;
            a.reload = std::move(r);
            a.reloaded = true;
        }
    }
    if (!m_event && openEventChannel()) {
        if (!m_readerRunning) startReader();
        a.eventOpened = true;
    }
    return a;
}

bool DeviceConnection::onDeviceRemoval() {
    if (!m_command && !m_event) return false;
    // One command sequence at a time: no probe goes between a running
    // sequence's writes, and no channel closes under it. The removal is
    // looked at once the sequence has ended (a keyboard that went makes it
    // fail fast on its own).
    if (m_sequenceRunning || m_lightingRunning) {
        // Several removals during one sequence collapse into this one flag, which finish() takes
        // and clears.
        m_removalDeferred = true;
        return false;
    }
    // Any USB device's removal lands here. Keep the channels while the
    // keyboard is still there and still answers on the handle we hold.
    if (FindDevicePath(kCommandChannelFilter) && FindDevicePath(kEventChannelFilter)) {
        if (m_fullReadRunning)
            return false;  // the read owns the channel; it will fail fast if the keyboard went
        // The version probe is made only with both channels held. With just one held, control
        // falls through and that one is closed too.
        if (m_command && m_event) {
            KeyboardProtocol p(*m_command, m_clock, m_options.dataReadTimeout);
            FirmwareVersion probe;
            if (p.readVersion(probe)) return false;
        }
    }
    stopReader();
    closeChannels();
    traceLink("DBT_DEVICEREMOVECOMPLETE");
    logLine(LogCategory::Device, "the keyboard went away; its channels are closed");
    return true;
}

// The destructor calls this again after an explicit shutdown, and the flag makes the second call
// do nothing. A full read in progress is not interrupted: it notices the cancel only when it
// reaches its wait, so the join below can last as long as the remaining reads.
void DeviceConnection::shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;
    stopReader();
    if (m_handover) {
        {
            // Changing the flag under the mutex keeps the full-read thread from testing it,
            // missing the notification and then sleeping on. The cancel must come before the join:
            // that thread waits for a task on the owner's thread, which is the one blocked here.
            std::lock_guard lock(m_handover->mutex);
            m_handover->cancelled = true;
        }
        m_handover->cv.notify_all();
    }
    if (m_fullRead.joinable()) m_fullRead.join();
    closeChannels();
}

// The order decides which reason is given: with a channel closed during the start-up read, the
// answer is NotConnected and not ReadInProgress. Both channels are required, although the commands
// themselves go over only one.
OperationResult DeviceConnection::canRunSequence() const {
    if (m_shutDown || !m_command || !m_event) return {OperationStatus::NotConnected};
    if (m_fullReadRunning) return {OperationStatus::ReadInProgress};
    if (m_sequenceRunning || m_lightingRunning) return {OperationStatus::Busy};
    return {OperationStatus::Done};
}

// The images, mask and options are copied, but the clock and the acknowledgement flag are
// references into the connection's world, so the sequence must not outlive them.
CommandSequence::CommandSequence(Kind kind, std::shared_ptr<HidChannel> channel,
                                 std::shared_ptr<EventChannel> events, Clock& clock, AckFlag& ack,
                                 const ConnectionOptions& options, const SettingsImage& working,
                                 const SettingsImage& synced, const UnitMask& known)
    : m_kind(kind),
      m_channel(std::move(channel)),
      m_events(std::move(events)),
      m_clock(clock),
      m_ack(ack),
      m_options(options),
      m_working(working),
      m_synced(synced),
      m_known(known) {}

// A second call returns at once and keeps the first result. The results are plain members without
// a lock, so finish() may look at them only after run() has ended and its thread has been joined
// or otherwise synchronised with.
void CommandSequence::run(const ProgressFn& progress) {
    if (m_ran) return;
    m_ran = true;
    tuneLinkThread();
    KeyboardProtocol p(*m_channel, m_clock, m_options.dataReadTimeout);
    if (m_kind == Kind::Lighting) {
        // m_known names the units to write; m_synced is what the keyboard shows.
        if (m_events) {
            // The loan lasts for this block only, so it has ended before the version probe at the
            // bottom.
            EventChannel::Loan loan(*m_events);
            m_result = writeLighting(p, m_ack, m_working, m_synced, m_known, m_options.ackTimeout,
                                     [&loan](auto deadline) { return loan.pump(deadline); });
        } else {
            m_result = writeLighting(p, m_ack, m_working, m_synced, m_known, m_options.ackTimeout);
        }
    } else if (m_kind == Kind::Apply) {
        if (m_events) {
            // This thread reads the acknowledgements it waits for.
            EventChannel::Loan loan(*m_events);
            m_result = applyImage(p, m_ack, m_working, m_synced, m_known, m_options.ackTimeout, progress,
                                  [&loan](auto deadline) { return loan.pump(deadline); });
        } else {
            m_result = applyImage(p, m_ack, m_working, m_synced, m_known, m_options.ackTimeout, progress);
        }
    } else {
        // The reset's own writes, then every region read back, as one step each.
        const std::size_t steps = 1 + kRegionTable.size();
        if (progress) progress({1, steps, "reset"});
        // Nobody waits for these writes' acknowledgements (the reset, two
        // game-mode writes, the reload's opening write).
        bool ok = m_ack.sendUnawaited(3, 2 * m_options.ackTimeout, [&] { return p.factoryResetSequence(); });
        std::size_t step = 1;
        const DeviceConnection::Reload reload =
            DeviceConnection::ReloadImage(p, m_ack, m_options, m_working, [&](const RegionSpec& r) {
                if (progress) progress({++step, steps, r.name});
            });
        const bool opened = reload.opened;
        m_arrived = reload.arrived;
        m_opened = opened;
        // Without the opening write the units read back are not counted, whatever the reads
        // returned, so the result below becomes TransferFailed.
        if (!opened) m_arrived.reset();
        ok = m_arrived.all() && ok;
        m_result = {ok ? OperationStatus::Done : OperationStatus::TransferFailed};
    }
    // A write that could not even be sent: does anything still answer?
    if (m_kind != Kind::FactoryReset && m_result.status == OperationStatus::TransferFailed) {
        FirmwareVersion probe;
        m_answers = p.readVersion(probe);
    }
}

// A returned sequence has already set its running flag, and only finish() clears it. The sequence
// must therefore be handed back even if it was never run, or later ones are refused with Busy.
SequenceStart DeviceConnection::begin(CommandSequence::Kind kind, const SettingsImage& working,
                                      const SettingsImage& synced, const UnitMask& known) {
    SequenceStart s;
    if (s.refused = canRunSequence(); !s.refused.ok()) return s;
    // Plain new is used because the constructor is private and make_unique has no access to it.
    // Without a running reader the sequence gets no EventChannel, and run() then waits for
    // acknowledgements without pumping.
    s.sequence.reset(new CommandSequence(kind, m_command, m_readerRunning ? m_events : nullptr, m_clock,
                                         m_ack, m_options, working, synced, known));
    (kind == CommandSequence::Kind::Lighting ? m_lightingRunning : m_sequenceRunning) = true;
    return s;
}

SequenceStart DeviceConnection::beginLighting(const SettingsImage& target, const SettingsImage& shown,
                                              const UnitMask& send) {
    // For lighting the mask slot holds the units to send, not the units known.
    return begin(CommandSequence::Kind::Lighting, target, shown, send);
}

SequenceStart DeviceConnection::beginApply(const SettingsImage& working, const SettingsImage& synced,
                                           const UnitMask& known) {
    return begin(CommandSequence::Kind::Apply, working, synced, known);
}

SequenceStart DeviceConnection::beginFactoryReset(const SettingsImage& working) {
    // The reset branch of run() uses neither the synced image nor the mask, so these two arguments
    // only fill their places and come back unchanged in the outcome.
    return begin(CommandSequence::Kind::FactoryReset, working, working, allUnits());
}

SequenceOutcome DeviceConnection::finish(std::unique_ptr<CommandSequence> s) {
    SequenceOutcome out;
    // With no sequence there is no kind, so neither running flag is cleared and a deferred removal
    // stays pending.
    if (!s) {
        out.result = {OperationStatus::NotConnected};
        return out;
    }
    (s->m_kind == CommandSequence::Kind::Lighting ? m_lightingRunning : m_sequenceRunning) = false;
    out.kind = s->m_kind;
    if (!s->m_ran) {
        out.result = {OperationStatus::Busy};
        // The running flag was cleared above; were it still set, onDeviceRemoval() would only
        // defer the removal again.
        if (std::exchange(m_removalDeferred, false)) out.removed = onDeviceRemoval();
        return out;
    }
    out.ran = true;
    const OperationResult r = s->m_result;
    out.result = r;
    out.working = s->m_working;
    out.synced = s->m_synced;
    out.known = s->m_known;
    out.arrived = s->m_arrived;
    if (s->m_kind == CommandSequence::Kind::Lighting) {
        // Frames come many a second: only a failure is worth a line.
        if (!r.ok()) logLine(LogCategory::Device, "Live lighting: " + r.message());
        if (!s->m_answers) {
            keyboardLost();
            m_lastRead = ReadOutcome::KeyboardLost;
        }
    } else if (s->m_kind == CommandSequence::Kind::Apply) {
        logLine(LogCategory::Device,
                r.ok() ? (r.status == OperationStatus::Done ? "Apply: done" : "Apply: nothing to send")
                       : "Apply: " + r.message());
        // The keyboard is gone: the window should say so rather than "connected".
        if (!s->m_answers) {
            keyboardLost();
            m_lastRead = ReadOutcome::KeyboardLost;
        }
    } else {
        logLine(LogCategory::Device, r.ok() ? "Factory reset: done" : "Factory reset: " + r.message());
    }
    // If keyboardLost() has already closed both channels, onDeviceRemoval() finds nothing to close
    // and `removed` stays false. Callers should look at connected() too.
    if (std::exchange(m_removalDeferred, false)) out.removed = onDeviceRemoval();
    return out;
}

SequenceOutcome DeviceConnection::apply(const SettingsImage& working, const SettingsImage& synced,
                                        const UnitMask& known) {
    SequenceStart s = beginApply(working, synced, known);
    // A refused start leaves `ran` false and the images at their defaults, so they must not be
    // stored.
    if (!s.sequence) {
        SequenceOutcome out;
        out.result = s.refused;
        return out;
    }
    s.sequence->run();
    return finish(std::move(s.sequence));
}

SequenceOutcome DeviceConnection::factoryReset(const SettingsImage& working) {
    SequenceStart s = beginFactoryReset(working);
    if (!s.sequence) {
        SequenceOutcome out;
        // Set by hand because the outcome's kind defaults to Apply and finish() is not reached on
        // this path.
        out.kind = CommandSequence::Kind::FactoryReset;
        out.result = s.refused;
        return out;
    }
    s.sequence->run();
    return finish(std::move(s.sequence));
}

}  // namespace korvex
