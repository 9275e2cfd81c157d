#pragma once
// How a program reaches a keyboard: the one on the USB bus, or the virtual
// keyboard (its memory kept in a state file, with its fault switches), with a
// wire log of every report wrapped around either. The window, korvexctl, the
// benchmarks and the tests all start their link here.
//
// Owned by whoever runs the program (main, a test); it must outlive the
// Session built over backend(). Not thread-safe itself; the backend it hands
// out is used from the link's threads as HidBackend allows.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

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
    // Writes the virtual keyboard's memory back to its file (nothing to do for
    // the real keyboard, or when the memory is what the file already holds, so
    // a read-only file the run never changed is left alone). Call after
    // the session has shut its link down.
    FileResult close();

private:
    LinkWiring() = default;

    LinkOptions m_options;
    std::unique_ptr<VirtualKeyboard> m_sim;
    std::unique_ptr<HidBackend> m_base;
    std::unique_ptr<HidBackend> m_logged;
    // The wire log; a FILE over a descriptor opened without blocking.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_wire{nullptr, &std::fclose};
    std::mutex m_wireMutex;
    bool m_closed = false;
    // What the memory file held at open; unset when there was no file.
    std::optional<std::pair<SettingsImage, FirmwareVersion>> m_loaded;
};

}  // namespace korvex
