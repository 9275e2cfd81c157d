#pragma once
// Everything the program holds for a run: the working state (both images and
// both key assignment tables), the macro library, the firmware version and the
// device link, with the operations that decide what the two copies and
// keymap.bin hold: Apply, discarding edits, saving on exit, factory reset.
// The window and korvexctl both run on it; all calls come from one thread.

#include <filesystem>
#include <memory>
#include <string>

#include "device/DeviceConnection.h"
#include "keys/WorkingState.h"
#include "macros/MacroLibrary.h"
#include "platform/AtomicFile.h"

namespace korvex {

struct SessionFiles {
    std::filesystem::path keymap;  // keymap.bin
    std::filesystem::path macros;  // MacroDefine.bin
};

// The outcome of an action that talks to the keyboard and then saves keymap.bin.
struct ActionResult {
    OperationResult device;
    FileResult save{true, {}};
    bool ok() const { return device.ok() && save.ok; }
    // What the user needs to know, or empty.
    std::string message() const;
};

struct StartResult {
    LoadWorkingStateResult keymap;
    MacroLibraryLoad macros;
};

class Session {
public:
    Session(HidBackend& backend, Clock& clock, MessageSink& sink, SessionFiles files, ConnectionOptions options = {});
    ~Session();

    // Loads MacroDefine.bin and keymap.bin, makes the synced copies equal to
    // the working ones and computes the changed-key marks.
    StartResult load();

    WorkingState& state() { return *m_state; }
    const WorkingState& state() const { return *m_state; }
    MacroLibrary& macros() { return *m_macros; }
    FirmwareVersion& firmwareVersion() { return m_version; }
    DeviceConnection& connection() { return *m_connection; }
    const SessionFiles& files() const { return m_files; }

    // Whether a click on a key paints its DIY colour (true) or opens the key editor.
    bool diyEditMode = false;

    // Apply, then the synced copies become the working ones and keymap.bin is
    // written. When the keyboard does not take it, nothing is marked as applied.
    ActionResult applyAction();
    // The "Close" button: the synced copies replace the working ones.
    FileResult discardEdits();
    // The close button: keymap.bin keeps only what the keyboard holds.
    FileResult saveOnExit();
    // Factory reset, reload, and a fresh key table; the copies are synced only
    // when keymap.bin could be written.
    ActionResult factoryReset();
    // keymap.bin <- the working copies (after an edit).
    FileResult saveWorking();

private:
    SessionFiles m_files;
    std::unique_ptr<WorkingState> m_state;
    std::unique_ptr<MacroLibrary> m_macros;
    FirmwareVersion m_version;
    std::unique_ptr<DeviceConnection> m_connection;
};

}  // namespace korvex
