#pragma once
// The link to the keyboard: finding it, its two channels, the start-up read,
// the event reader, plugging and unplugging, Apply and the factory reset.
//
// The link holds no part of the program's state: it reads and writes the
// keyboard and hands back what it read as values (ReadReport,
// SequenceOutcome). Whoever owns the state (the session) stores them.
//
// Threads and ownership:
// - The owner's thread (the window thread, or korvexctl's only thread) calls
//   every public function and owns the channel handles.
// - FullRead runs once, on its own thread, over its own reference to the
//   command channel. It reads into a private image and hands the report to
//   the LinkListener on the owner's thread (a task posted through the
//   MessageSink), waiting until the listener has returned or the connection
//   shuts down. Until then no command sequence starts: begin...() refuses
//   with ReadInProgress.
// - EventReader runs on its own thread over the event channel (an
//   EventChannel), asleep until a report, a stop or an unplug comes. It sets
//   the AckFlag for an acknowledgement and posts a key event to the listener;
//   it never waits for the owner's thread, which may be inside Apply waiting
//   for exactly that acknowledgement. While an Apply waits for
//   acknowledgements, the Apply's thread reads the event channel itself.
// - Apply and the factory reset run as a CommandSequence: begin...() and
//   finish() on the owner's thread, run() on any one thread over the
//   sequence's own copies and its own reference to the command channel. In
//   between, every other command sequence is refused with Busy, and the
//   owner lets run() end before the connection is destroyed.
// - The EventChannel and the AckFlag guard themselves. m_fullReadRunning is
//   written by FullRead and read by the owner's thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "device/AckFlag.h"
#include "device/Apply.h"
#include "device/EventChannel.h"
#include "device/KeyboardProtocol.h"
#include "device/MessageSink.h"
#include "device/RegionTable.h"
#include "device/SettingsImage.h"
#include "platform/Clock.h"
#include "platform/DeviceDescription.h"
#include "platform/HidBackend.h"
#include "platform/UserText.h"

namespace korvex {

inline constexpr std::string_view kCommandChannelFilter = kKeyboard.commandFilter;
inline constexpr std::string_view kEventChannelFilter = kKeyboard.eventFilter;

// Why a channel is not open, for the window and korvexctl to say.
enum class ChannelProblem {
    None,            // open
    KeyboardAbsent,  // no interface of the keyboard is present at all
    NotFound,        // the keyboard is there, but no entry carries the channel's name
    Permission,      // the entry is there and may not be opened: the udev rule is missing
    Busy,            // the entry is held by another program
    OpenFailed,      // the entry is there and would not open, for no reason the system gave
};

struct ChannelStatus {
    ChannelProblem problem = ChannelProblem::KeyboardAbsent;
    // The entry that was opened, or the one that could not be.
    std::optional<HidDeviceInfo> entry;
};

// The program's own words for a keyboard that is not there.
inline constexpr const char* kNoKeyboardText = KORVEX_TR_NOOP("Keyboard", "No Gaming Keyboard Detected!");

// "the event channel (ol04): ..." in words, with what to do about it.
Text describeChannelStatus(std::string_view channel, std::string_view filter, const ChannelStatus& status);

struct ConnectionOptions {
    std::chrono::milliseconds ackTimeout = kAckTimeout;
    std::chrono::milliseconds dataReadTimeout = kDataReadTimeout;
    // Settling time after any USB device arrives before the keyboard is looked for.
    std::chrono::milliseconds arrivalSettle{2000};
};

// How the last whole read (start-up or readAgain) ended.
enum class ReadOutcome {
    NotYet,        // no read has finished
    Complete,      // every unit arrived
    Incomplete,    // some units did not arrive; the keyboard still answers
    KeyboardLost,  // the keyboard stopped answering; the channels were closed
};

// What a read of the keyboard brought back. Only the units in `arrived` came
// whole; the bytes of the others in `image` mean nothing and are never stored.
struct ReadReport {
    SettingsImage image;
    UnitMask arrived;
    // The keyboard's game mode before the read's opening write turned it on
    // (asked first); none when it did not answer.
    std::optional<Byte> gameModeBefore;
    std::optional<FirmwareVersion> version;
    ReadOutcome outcome = ReadOutcome::NotYet;
};

// Hears what the link brought in, on the owner's thread.
class LinkListener {
public:
    virtual ~LinkListener() = default;
    // The start-up read. FullRead waits until this returns, so the listener
    // may still send commands of its own (readEffect) first.
    virtual void keyboardRead(const ReadReport& report) = 0;
    // A key whose action the computer performs was pressed (its event value).
    virtual void keyEvent(Byte value) = 0;
};

class DeviceConnection;

// Apply or the factory reset, between begin...() and finish(). Holds copies of
// what the keyboard is to get and what it holds, the command channel and the
// link's clock and acknowledgement flag; run() touches nothing else.
class CommandSequence {
public:
    // Lighting: a client's live lighting (LiveLighting.h), one frame's changed units.
    enum class Kind { Apply, FactoryReset, Lighting };
    Kind kind() const { return m_kind; }
    // The wire part: call once, from any one thread. `progress` is called on
    // that thread before each step.
    void run(const ProgressFn& progress = {});

private:
    friend class DeviceConnection;
    CommandSequence(Kind kind, std::shared_ptr<HidChannel> channel, std::shared_ptr<EventChannel> events,
                    Clock& clock, AckFlag& ack, const ConnectionOptions& options,
                    const SettingsImage& working, const SettingsImage& synced, const UnitMask& known);

    Kind m_kind;
    std::shared_ptr<HidChannel> m_channel;
    std::shared_ptr<EventChannel> m_events;  // read by run() while Apply waits; null without a reader
    Clock& m_clock;
    AckFlag& m_ack;
    ConnectionOptions m_options;
    SettingsImage m_working;
    SettingsImage m_synced;
    UnitMask m_known;
    bool m_ran = false;
    bool m_opened = true;  // factory reset: the reload's opening write went through
    OperationResult m_result;
    UnitMask m_arrived;     // factory reset: the units read back whole
    bool m_answers = true;  // after a failed transfer: whether the keyboard still answers
};

// What a finished sequence leaves: the images and the mask as the keyboard
// now holds them (Apply), or the units the reset's reload read back whole.
struct SequenceOutcome {
    CommandSequence::Kind kind = CommandSequence::Kind::Apply;
    OperationResult result;
    bool ran = false;
    // Apply: the working image (Win lock folded in), the synced image and the known mask after it.
    // Factory reset: `working` holds what the reload read over the units in `arrived`.
    SettingsImage working;
    SettingsImage synced;
    UnitMask known;
    UnitMask arrived;
    // A device removal came while it ran, and was looked at once it ended:
    // the keyboard's channels are closed.
    bool removed = false;
};

// A sequence, or why none could start (NotConnected, ReadInProgress, Busy).
struct SequenceStart {
    std::unique_ptr<CommandSequence> sequence;
    OperationResult refused;
};

class DeviceConnection {
public:
    DeviceConnection(HidBackend& backend, Clock& clock, MessageSink& sink, LinkListener& listener,
                     ConnectionOptions options = {});
    ~DeviceConnection();
    DeviceConnection(const DeviceConnection&) = delete;
    DeviceConnection& operator=(const DeviceConnection&) = delete;

    // The first present interface of the keyboard whose descriptive name
    // contains `filter` (case-sensitive), in enumeration order.
    std::optional<HidDeviceInfo> FindDevicePath(std::string_view filter);
    // Finds and opens `filter`'s channel as start() does, and closes it again:
    // what start() would get, and why not.
    ChannelStatus checkChannel(std::string_view filter);

    // Start-up: opens both channels, starts FullRead (once per run; it
    // starts from `base`, so a unit that does not arrive keeps its bytes) and
    // the reader. Returns whether both channels are open.
    bool start(const SettingsImage& base);
    // Any USB device arrived: after settling, reopens what is closed and
    // re-reads the keyboard; the caller stores what the reload brought.
    struct Arrival {
        bool reloaded = false;     // the command channel reopened and the image was re-read
        bool eventOpened = false;  // the event channel reopened
        std::optional<ReadReport> reload;
    };
    Arrival onDeviceArrival();
    // Some USB device went away: closes the channels only if the keyboard is gone.
    // Returns whether the channels were closed.
    bool onDeviceRemoval();
    void shutdown();

    // The reload sequence, the one place it is written: the game-mode-on
    // write, a pause of 10 ms, then every region into `image` (no pauses
    // between slots, no version). Run on the calling thread by the factory
    // reset, a device arrival and a read again; whether the opening write
    // went through, and what arrived.
    struct Reload {
        bool opened = false;
        UnitMask arrived;
    };
    static Reload ReloadImage(KeyboardProtocol& p, AckFlag& ack, const ConnectionOptions& options,
                              SettingsImage& image,
                              const std::function<void(const RegionSpec&)>& beforeRegion = {});
    // Reads the keyboard again after an incomplete read; closes the channels
    // when the keyboard no longer answers at all. Nothing is read while a
    // sequence or the start-up read owns the command channel (arrived empty,
    // outcome NotYet).
    ReadReport readAgain(const UnitMask& knownBefore);
    // Apply on the calling thread: beginApply, run, finish.
    SequenceOutcome apply(const SettingsImage& working, const SettingsImage& synced, const UnitMask& known);
    // The same in three parts (see CommandSequence), owner's thread for begin and finish.
    SequenceStart beginApply(const SettingsImage& working, const SettingsImage& synced,
                             const UnitMask& known);
    SequenceStart beginFactoryReset(const SettingsImage& working);
    // One frame of live lighting: the lighting units of `send` from `target`
    // over what the keyboard `shown`s. Refused like the others; while it runs
    // Apply and the reset are refused with Busy, but sequenceRunning() stays
    // false: the user's edits go on meanwhile. The outcome's `synced` is
    // `shown` with every unit the keyboard confirmed.
    SequenceStart beginLighting(const SettingsImage& target, const SettingsImage& shown, const UnitMask& send);
    bool lightingRunning() const { return m_lightingRunning; }
    // Ends a sequence: what it left, the channels closed when the keyboard
    // stopped answering. A sequence that never ran says Busy.
    SequenceOutcome finish(std::unique_ptr<CommandSequence> sequence);
    // Between begin...() and finish().
    bool sequenceRunning() const { return m_sequenceRunning; }
    // ReadEffect into `image` (the start-up read's listener re-reads the
    // effect block while FullRead waits for it).
    bool readEffect(SettingsImage& image);
    // Every read opens by turning game mode on. Where the keyboard is to keep
    // it off, this turns it off again and reads it back into `image` (what
    // the keyboard holds now); false when that read did not answer.
    bool putGameModeOff(SettingsImage& image);
    // The factory reset sequence followed by a reload of every region, on
    // the calling thread: beginFactoryReset, run, finish.
    SequenceOutcome factoryReset(const SettingsImage& working);

    bool commandOpen() const { return m_command != nullptr; }
    bool eventOpen() const { return m_event != nullptr; }
    bool connected() const { return commandOpen() && eventOpen(); }
    // How the last attempt to open each channel ended.
    const ChannelStatus& commandStatus() const { return m_commandStatus; }
    const ChannelStatus& eventStatus() const { return m_eventStatus; }
    // What to tell the user while a channel is closed: "No Gaming Keyboard
    // Detected!" when the keyboard is not there at all, else which channel
    // cannot be had and why. Empty while both are open.
    Text channelProblem() const;
    bool fullReadRunning() const { return m_fullReadRunning.load(); }
    using ReadOutcome = korvex::ReadOutcome;
    // How the last whole read (start-up or readAgain) ended.
    ReadOutcome lastRead() const { return m_lastRead; }
    bool lastReadComplete() const { return m_lastRead == ReadOutcome::Complete; }
    bool readerRunning() const { return m_readerRunning.load(); }
    // The event reader's thread id while it runs (0 when none ran yet).
    int readerThreadId() const { return m_events ? m_events->readerThreadId() : 0; }
    std::string devicePath() const { return m_devicePath; }
    AckFlag& ackFlag() { return m_ack; }

private:
    friend class CommandSequence;
    struct ReadHandover;
    std::shared_ptr<HidChannel> openChannel(std::string_view filter, ChannelStatus& status);
    // The filter found nothing that opens: tell absent, unnamed and unopenable apart.
    ChannelStatus diagnoseMissing(std::string_view filter);
    void openCommandChannel();
    bool openEventChannel();
    void startReader();
    void stopReader();
    void closeChannels();
    void fullRead(std::shared_ptr<HidChannel> channel, SettingsImage base);
    OperationResult canRunSequence() const;
    // Reads every unit of the region table into `image`; returns those that
    // arrived whole (the others keep their bytes).
    // `beforeRegion` hears of each region before it is read.
    static void askGameMode(KeyboardProtocol& p, ReadReport& report);
    static UnitMask readAll(KeyboardProtocol& p, SettingsImage& image, bool pauseBetweenSlots,
                            const std::function<void(const RegionSpec&)>& beforeRegion = {});
    // After a read that missed units: whether the keyboard answers at all. If
    // it does not, the reader stops and the channels close.
    ReadOutcome settleIncompleteRead();
    // The keyboard stopped answering: stop the reader, close the channels.
    void keyboardLost();
    SequenceStart begin(CommandSequence::Kind kind, const SettingsImage& working, const SettingsImage& synced,
                        const UnitMask& known);

    HidBackend& m_backend;
    Clock& m_clock;
    MessageSink& m_sink;
    LinkListener& m_listener;
    ConnectionOptions m_options;

    std::shared_ptr<HidChannel> m_command;
    std::shared_ptr<HidChannel> m_event;
    std::string m_devicePath;
    ChannelStatus m_commandStatus;
    ChannelStatus m_eventStatus;

    AckFlag m_ack;
    std::shared_ptr<EventChannel> m_events;  // the reader's; kept after it ends, for its thread id
    std::atomic<bool> m_readerRunning{false};
    std::thread m_reader;

    bool m_fullReadStarted = false;
    std::atomic<bool> m_fullReadRunning{false};
    std::thread m_fullRead;
    std::shared_ptr<ReadHandover> m_handover;
    ReadOutcome m_lastRead = ReadOutcome::NotYet;
    bool m_shutDown = false;
    bool m_sequenceRunning = false;
    // A removal came while a sequence ran; finish() looks at it.
    bool m_removalDeferred = false;
    bool m_lightingRunning = false;
};

}  // namespace korvex
