#pragma once
// How a program reaches a keyboard: the one on the USB bus, or the virtual
// keyboard (its memory kept in a state file, with its fault switches), with a
// wire log of every report wrapped around either. The window, korvexctl, the
// benchmarks and the tests all start their link here.
//
// Owned by whoever runs the program (main, a test); it must outlive the
// Session built over backend(). Not thread-safe itself; the backend it hands
// out is used from the link's threads as HidBackend allows.

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/HidBackend.h"
#include "sim/VirtualKeyboard.h"

namespace korvex {

struct LinkOptions {
    bool simulate = false;
    std::filesystem::path simState;  // the virtual keyboard's memory file (simulate only)
    std::string simFaults;           // fault switches (simulate only)
    std::filesystem::path wireLog;   // empty: no wire log
};

class LinkWiring {
public:
    // Sets the link up; nullptr with a one-line reason when that failed (a
    // bad fault switch, an unreadable memory file, a wire log that cannot be
    // opened, faults without --simulate).
    static std::unique_ptr<LinkWiring> open(const LinkOptions& options, Clock& clock, std::string& error);
    ~LinkWiring();

    HidBackend& backend() { return m_logged ? *m_logged : *m_base; }
    // The virtual keyboard, or null for the real one.
    VirtualKeyboard* virtualKeyboard() { return m_sim.get(); }
    // The virtual keyboard's memory file is written as the memory changes,
    // as a keyboard keeps what it acknowledged: a killed program leaves the
    // file holding what the keyboard held. close() writes it a last time,
    // flushed to the disk (nothing to do for the real keyboard, or when the
    // memory is what the file held at open, so a read-only file the run never
    // changed is left alone), and says when it could not. Call after the
    // session has shut its link down.
    FileResult close();

private:
    LinkWiring() = default;

    LinkOptions m_options;
    std::unique_ptr<VirtualKeyboard> m_sim;
    std::unique_ptr<HidBackend> m_base;
    std::unique_ptr<HidBackend> m_logged;
    // The wire log: a descriptor opened without blocking, one write per line
    // as it happens, so the file grows while the program runs and a crash
    // loses no line before it.
    int m_wireFd = -1;
    std::mutex m_wireMutex;
    // Writes the memory file as the memory changes, off the link's threads.
    void keepMemory(std::vector<Byte> kept);
    void stopKeeping();
    std::thread m_keeper;
    std::mutex m_keepMutex;
    std::condition_variable m_keepWake;
    bool m_memoryChanged = false;
    bool m_stopKeeping = false;
    bool m_closed = false;
    // What the memory file held at open; unset when there was no file.
    std::optional<std::pair<SettingsImage, FirmwareVersion>> m_loaded;
};

}  // namespace korvex
