#pragma once
// The program-wide state the main window works on, and the operations that
// decide what the two image copies, the two assignment tables and keymap.bin
// hold: the Apply action, discarding edits, saving on exit and the factory
// reset. No Qt: the window calls these and shows their outcome.

#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "device/DeviceConnection.h"
#include "keys/WorkingState.h"
#include "macros/MacroLibrary.h"

namespace korvex {

class AppCore {
public:
    AppCore(HidBackend& backend, Clock& clock, MessageSink& sink, AppPaths paths,
            ConnectionOptions options = {});
    ~AppCore();

    WorkingState& state() { return *m_state; }
    FirmwareVersion& version() { return m_version; }
    MacroLibrary& macros() { return *m_macros; }
    DeviceConnection& device() { return *m_device; }
    const AppPaths& paths() const { return m_paths; }

    // Start-up, in the window's order: the macro library, then keymap.bin into
    // the working copies (their key records getting their factory VK codes)
    // and both copied to the synced copies, then the keyboard.
    MacroLibraryLoad loadMacros();
    LoadWorkingStateResult loadKeymap();
    bool startDevice() { return m_device->start(); }

    // keymap.bin <- working copies.
    FileResult saveKeymap();

    struct Outcome {
        OperationResult operation;
        FileResult save;  // keymap.bin; ok when it was not written
    };
    // Apply, then (only when the keyboard took everything) the synced copies
    // follow the working copies and keymap.bin is written.
    Outcome applyAction();
    // Synced copies over the working copies, marks recomputed, keymap.bin written.
    FileResult discardEdits();
    // keymap.bin <- synced copies, for the close button.
    FileResult saveOnExit();
    // Factory reset of the keyboard; on success the enable bits, table and marks
    // are reset and, when keymap.bin can be written, the copies synced.
    Outcome factoryReset();

private:
    AppPaths m_paths;
    std::unique_ptr<WorkingState> m_state;
    FirmwareVersion m_version;
    std::unique_ptr<MacroLibrary> m_macros;
    std::unique_ptr<DeviceConnection> m_device;
};

}  // namespace korvex
