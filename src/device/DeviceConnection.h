#pragma once
// The link to the keyboard: finding it, its two channels, the start-up read,
// the event reader, plugging and unplugging, Apply and the factory reset.
//
// Threads and ownership:
// - The window thread calls every public function and owns both images, the
//   mask of units the keyboard is known to hold, the firmware version and
//   the channel handles.
// - FullRead runs once, on its own thread, over its own reference to the
//   command channel. It reads into a private image and hands the regions it
//   read over on the window thread (a task posted through the MessageSink,
//   followed by WM_READ_DONE), waiting until that is done or the connection
//   shuts down. Until then the window thread starts no command sequence:
//   apply() and factoryReset() refuse with ReadInProgress.
// - EventReader runs on its own thread over the event channel. It sets the
//   AckFlag for an acknowledgement and posts WM_DEVICE_KEY_EVENT for a key
//   event; it never waits for the window thread, which may be inside Apply
//   waiting for exactly that acknowledgement.
// - Apply and the factory reset may run off the window thread as a
//   CommandSequence: begin...() and finish() on the window thread, run() on
//   any one other thread over the sequence's own copies and its own
//   reference to the command channel. In between, every other command
//   sequence is refused with Busy; the window thread keeps both images as
//   they were (Session refuses edits) and lets run() end before the
//   connection is destroyed.
// - m_stop (stop flag) is written by the window thread and read by the
//   reader; the AckFlag guards itself. m_fullReadRunning is written by
//   FullRead and read by the window thread.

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
#include "device/KeyboardProtocol.h"
#include "device/RegionTable.h"
#include "device/SettingsImage.h"
#include "device/WindowMessages.h"
#include "platform/Clock.h"
#include "platform/DeviceDescription.h"
#include "platform/HidBackend.h"

namespace korvex {

inline constexpr std::string_view kCommandChannelFilter = kKeyboard.commandFilter;
inline constexpr std::string_view kEventChannelFilter = kKeyboard.eventFilter;
inline constexpr std::chrono::milliseconds kEventWait{200};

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

// "the event channel (ol04): ..." in words, with what to do about it.
std::string describeChannelStatus(std::string_view channel, std::string_view filter,
                                  const ChannelStatus& status);

struct ConnectionOptions {
    std::chrono::milliseconds ackTimeout = kAckTimeout;
    std::chrono::milliseconds dataReadTimeout = kDataReadTimeout;
    // Settling time after any USB device arrives before the keyboard is looked for.
    std::chrono::milliseconds arrivalSettle{2000};
};

class DeviceConnection;

// Apply or the factory reset, between begin...() and finish(). Holds copies of
// what the keyboard is to get and what it holds, the command channel and the
// link's clock and acknowledgement flag; run() touches nothing else.
class CommandSequence {
public:
    enum class Kind { Apply, FactoryReset };
    Kind kind() const { return m_kind; }
    // The wire part: call once, from any one thread. `progress` is called on
    // that thread before each step.
    void run(const ProgressFn& progress = {});

private:
    friend class DeviceConnection;
    CommandSequence(Kind kind, std::shared_ptr<HidChannel> channel, Clock& clock, AckFlag& ack,
                    const ConnectionOptions& options, const SettingsImage& working, const SettingsImage& synced,
                    const UnitMask& known);

    Kind m_kind;
    std::shared_ptr<HidChannel> m_channel;
    Clock& m_clock;
    AckFlag& m_ack;
    ConnectionOptions m_options;
    SettingsImage m_working;
    SettingsImage m_synced;
    UnitMask m_known;
    bool m_ran = false;
    OperationResult m_result;
    UnitMask m_arrived;       // factory reset: the units read back whole
    bool m_answers = true;    // after a failed transfer: whether the keyboard still answers
};

// A sequence, or why none could start (NotConnected, ReadInProgress, Busy).
struct SequenceStart {
    std::unique_ptr<CommandSequence> sequence;
    OperationResult refused;
};

class DeviceConnection {
public:
    DeviceConnection(HidBackend& backend, Clock& clock, MessageSink& sink, SettingsImage& working,
                     SettingsImage& synced, UnitMask& known, FirmwareVersion& version,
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

    // Start-up: opens both channels, starts FullRead (once per run) and the
    // reader. Returns whether both channels are open.
    bool start();
    // Any USB device arrived: after settling, reopens what is closed and
    // re-reads the keyboard (the synced image keeps what it held).
    struct Arrival {
        bool reloaded = false;     // the command channel reopened and the image was re-read
        bool eventOpened = false;  // the event channel reopened (WM_READ_DONE was sent)
    };
    Arrival onDeviceArrival();
    // Some USB device went away: closes the channels only if the keyboard is gone.
    // Returns whether the channels were closed.
    bool onDeviceRemoval();
    void shutdown();

    // Game-mode-on write, then every region into the working image, on the
    // calling thread. Returns the units that arrived whole.
    UnitMask ReloadImage();
    // Reads the keyboard again after an incomplete read: what arrives becomes
    // both the working and the synced bytes and is known from then on.
    // Returns the units that arrived; closes the channels when the keyboard
    // no longer answers at all.
    UnitMask readAgain();
    // Apply on the calling thread: beginApply, run, finish.
    OperationResult apply();
    // The same in three parts (see CommandSequence), window thread for begin and finish.
    SequenceStart beginApply();
    SequenceStart beginFactoryReset();
    // Takes a sequence's outcome in: the images and the mask as the keyboard
    // now holds them, the channels closed when the keyboard stopped answering.
    // A sequence that never ran changes nothing and says Busy.
    OperationResult finish(std::unique_ptr<CommandSequence> sequence);
    // Between begin...() and finish().
    bool sequenceRunning() const { return m_sequenceRunning; }
    // ReadEffect into the working image (the WM_READ_DONE handler re-reads the
    // effect block while FullRead waits for it).
    bool readEffect();
    // The factory reset sequence followed by a reload of every region, on
    // the calling thread: beginFactoryReset, run, finish.
    OperationResult factoryReset();

    bool commandOpen() const { return m_command != nullptr; }
    bool eventOpen() const { return m_event != nullptr; }
    bool connected() const { return commandOpen() && eventOpen(); }
    // How the last attempt to open each channel ended.
    const ChannelStatus& commandStatus() const { return m_commandStatus; }
    const ChannelStatus& eventStatus() const { return m_eventStatus; }
    // What to tell the user while a channel is closed: "No Gaming Keyboard
    // Detected!" when the keyboard is not there at all, else which channel
    // cannot be had and why. Empty while both are open.
    std::string channelProblem() const;
    bool fullReadRunning() const { return m_fullReadRunning.load(); }
    // How the last whole read (start-up or readAgain) ended.
    enum class ReadOutcome {
        NotYet,         // no read has finished
        Complete,       // every unit arrived
        Incomplete,     // some units did not arrive; the keyboard still answers
        KeyboardLost,   // the keyboard stopped answering; the channels were closed
    };
    ReadOutcome lastRead() const { return m_lastRead; }
    bool lastReadComplete() const { return m_lastRead == ReadOutcome::Complete; }
    bool readerRunning() const { return m_readerRunning.load(); }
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
    void fullRead(std::shared_ptr<HidChannel> channel, SettingsImage snapshot);
    void eventReader(std::shared_ptr<HidChannel> channel);
    OperationResult canRunSequence() const;
    // Reads every unit of the region table into `image`; returns those that
    // arrived whole (the others keep their bytes).
    // `beforeRegion` hears of each region before it is read.
    static UnitMask readAll(KeyboardProtocol& p, SettingsImage& image, bool pauseBetweenSlots,
                            const std::function<void(const RegionSpec&)>& beforeRegion = {});
    // After a read that missed units: whether the keyboard answers at all. If
    // it does not, the reader stops and the channels close.
    ReadOutcome settleIncompleteRead();
    // The keyboard stopped answering: stop the reader, close the channels.
    void keyboardLost();
    SequenceStart begin(CommandSequence::Kind kind);

    HidBackend& m_backend;
    Clock& m_clock;
    MessageSink& m_sink;
    SettingsImage& m_working;
    SettingsImage& m_synced;
    UnitMask& m_known;
    FirmwareVersion& m_version;
    ConnectionOptions m_options;

    std::shared_ptr<HidChannel> m_command;
    std::shared_ptr<HidChannel> m_event;
    std::string m_devicePath;
    ChannelStatus m_commandStatus;
    ChannelStatus m_eventStatus;

    AckFlag m_ack;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerRunning{false};
    std::thread m_reader;
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;

    bool m_fullReadStarted = false;
    std::atomic<bool> m_fullReadRunning{false};
    std::thread m_fullRead;
    std::shared_ptr<ReadHandover> m_handover;
    ReadOutcome m_lastRead = ReadOutcome::NotYet;
    bool m_shutDown = false;
    bool m_sequenceRunning = false;
};

}  // namespace korvex
