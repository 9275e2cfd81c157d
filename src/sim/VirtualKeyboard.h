#pragma once
// The keyboard's side of the command set, so the program can be used, shown
// and tested without the hardware. It sits behind the same HidBackend as the
// real keyboard; nothing above it can tell the difference.
//
// Threads: any number of channels may call in concurrently (the command
// channel from the window or full-read thread, the event channel from the
// reader thread); one mutex guards all state, and a condition variable wakes
// readers waiting for a data or event report.
//
// The event channel has a descriptor as a hidraw node has: it polls readable
// from the moment the next event report is due (a timer set to that moment,
// so no thread of the keyboard's own runs for it) and, once the keyboard is
// unplugged, for good (a read then fails).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "device/Reports.h"
#include "device/SettingsImage.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/HidBackend.h"
#include "sim/SimFaults.h"

namespace korvex {

// Memory file of the virtual keyboard: its image, then its firmware version.
inline constexpr std::size_t kSimStateSize = kImageSize + 4;

class ReadyTimer;

class VirtualKeyboard {
public:
    explicit VirtualKeyboard(Clock& clock);
    ~VirtualKeyboard();
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    // What the keyboard holds after a factory reset.
    static SettingsImage factoryMemory();

    SettingsImage memory() const;
    void setMemory(const SettingsImage& image);
    FirmwareVersion version() const;
    void setVersion(Byte major, Byte minor);

    // A missing file means the factory state; a short one keeps factory bytes
    // for what it lacks; bytes past the state size are ignored.
    FileResult loadState(const std::filesystem::path& file);
    FileResult saveState(const std::filesystem::path& file) const;
    // The bytes saveState writes: the memory, then the firmware version.
    std::vector<Byte> stateBytes() const;
    // Called, with the keyboard's lock held, whenever its memory took a
    // write (before the write is acknowledged): it must only take note.
    void setMemoryListener(std::function<void()> listener);

    void setFaults(const SimFaults& faults);
    SimFaults faults() const;
    // One line per report: "<ms, 3 decimals> <SET|GET|WRITE|READ|EVENT> <hex bytes>".
    void setWireLog(std::function<void(const std::string&)> sink);

    void plug();
    void unplug();
    bool plugged() const;

    // A key whose action the computer performs was pressed.
    void sendKeyEvent(Byte value, Byte kind = 1);
    // Commands dropped because their checksum was wrong.
    int rejectedCommands() const;
    // Acknowledgements sent (dropped ones not counted).
    int acknowledgements() const;
    // Event reports not yet read by the host.
    std::size_t pendingEvents() const;

    // The virtual keyboard as the program's HID backend. Besides the keyboard's
    // interfaces it lists some unrelated devices first, as a real system does.
    std::unique_ptr<HidBackend> backend();

private:
    friend class SimChannel;
    friend class SimBackend;
    enum class Role { Command, Event, Other };
    struct PendingEvent {
        std::chrono::steady_clock::time_point due;
        std::array<Byte, kEventReportSize> bytes;
    };

    // Device side of the channel operations; `generation` identifies the plug-in
    // the channel was opened in, so handles from before an unplug stay dead.
    bool setFeature(unsigned generation, std::span<const Byte> report);
    bool getFeature(unsigned generation, std::span<Byte> report);
    bool write(unsigned generation, std::span<const Byte> report);
    ReadResult readData(unsigned generation, std::span<Byte> buf, std::chrono::milliseconds timeout);
    ReadResult readEvent(unsigned generation, std::span<Byte> buf, std::chrono::milliseconds timeout);
    unsigned generation() const;
    // The event channels' descriptors, kept ready as the event queue says.
    void watchEvents(ReadyTimer& timer, unsigned generation);
    void unwatchEvents(ReadyTimer& timer);
    void updateReadyLocked();

    bool aliveLocked(unsigned generation) const { return m_plugged && generation == m_generation; }
    void logLocked(const char* kind, std::span<const Byte> bytes);
    void countReportLocked();
    void acknowledgeLocked();
    void completeWriteLocked();
    void queueGarbageLocked();
    void unplugLocked();

    Clock& m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    SettingsImage m_memory;
    FirmwareVersion m_version;
    SimFaults m_faults;
    std::function<void(const std::string&)> m_log;
    std::function<void()> m_memoryListener;
    bool m_plugged = true;
    unsigned m_generation = 1;
    long m_reports = 0;
    long m_acksSeen = 0;
    long m_dataSent = 0;
    int m_rejected = 0;
    int m_acks = 0;
    std::mt19937 m_random{20261215};

    // Command in progress.
    CommandReport m_answer{};
    bool m_haveAnswer = false;
    std::deque<std::array<Byte, kDataPayloadSize>> m_dataOut;  // reports waiting to be read
    CommandReport m_writeCommand{};
    int m_writesExpected = 0;
    std::vector<Byte> m_writeBuffer;
    std::deque<PendingEvent> m_events;
    struct EventWatch {
        ReadyTimer* timer;
        unsigned generation;
    };
    std::vector<EventWatch> m_watches;
};

}  // namespace korvex
