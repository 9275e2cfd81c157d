#pragma once
// Everything the program holds for a run: the working state (both images and
// both key assignment tables, the known-unit mask, the DIY edit mode), the
// macro library, the firmware version and the device link, with the one edit
// API through which anything changes the working state, and the actions that
// decide what the two copies and keymap.bin hold: Apply, discarding edits,
// saving on exit, factory reset.
//
// The window, the editor windows and korvexctl all run on it. Every call comes
// from one thread (the window thread, or korvexctl's only thread); the device
// link's worker threads reach the state only through tasks that the
// MessageSink runs on that thread. Readers may look at state() freely; only
// the functions below write it, and each write ends in one "changed" notice
// naming what changed, so a view re-renders from the state and never writes it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/DeviceConnection.h"
#include "device/Effects.h"
#include "keys/AssignmentRequest.h"
#include "keys/KeyMapBuilder.h"
#include "keys/MacroLinks.h"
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

// What a front-end may know of the link, read-only.
struct LinkStatus {
    bool commandOpen = false;
    bool eventOpen = false;
    bool reading = false;  // a full read is running
};

struct StartResult {
    LoadWorkingStateResult keymap;
    MacroLibraryLoad macros;
};

// A command sequence ready to run, or why there is none.
struct ActionStart {
    std::unique_ptr<CommandSequence> sequence;
    ActionResult refused;
};

// An edit that was refused changes nothing and says why in one line.
struct EditResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static EditResult refused(std::string why) { return {false, std::move(why)}; }
};

// The outcome of handing a changed macro library over (the macro manager's OK,
// korvexctl macro): which keys followed their macro, which went back to their
// default because their macro was deleted, and whether both files were saved.
struct MacroHandOver {
    RepointedKeys keys;
    FileResult keymap{true, {}};
    FileResult macros{true, {}};
    bool saved() const { return keymap.ok && macros.ok; }
    // What the user needs to know (keys sent back to their default, a file not
    // saved), one line each; empty when there is nothing to say.
    std::vector<std::string> messages() const;
};

// What a change touched, for whoever shows the state.
namespace change {
inline constexpr unsigned Lighting = 1u << 0;  // effect, speed, brightness, colours, colour mode, direction
inline constexpr unsigned Performance = 1u << 1;  // game mode, Win lock, response time, report rate
inline constexpr unsigned Keys = 1u << 2;         // key map, enable bits, assignment table, changed marks
inline constexpr unsigned DiyColours = 1u << 3;   // the DIY colour tables
inline constexpr unsigned Macros = 1u << 4;       // macro slots and the library
inline constexpr unsigned DiyMode = 1u << 5;      // whether a key click paints or edits
inline constexpr unsigned Link = 1u << 6;         // synced copies, known units, connection, firmware version
inline constexpr unsigned Everything = (1u << 7) - 1;
}  // namespace change
using ChangeSet = unsigned;

class Session {
public:
    Session(HidBackend& backend, Clock& clock, MessageSink& sink, SessionFiles files,
            ConnectionOptions options = {});
    ~Session();

    // Loads MacroDefine.bin and keymap.bin, makes the synced copies equal to
    // the working ones and computes the changed-key marks. A missing file is
    // created, unless `createMissing` is false (korvexctl writes only what its
    // command produced).
    StartResult load(bool createMissing = true);
    // After load(false): writes the files load would have created, where they
    // are still missing (the factory state, an empty macro library).
    FileResult createMissingFiles();

    const WorkingState& state() const { return *m_state; }
    const SettingsImage& working() const { return m_state->workingImage; }
    MacroLibrary& macros() { return *m_macros; }
    const FirmwareVersion& firmwareVersion() const { return m_version; }
    DeviceConnection& connection() { return *m_connection; }
    LinkStatus linkStatus() const;
    // Finds and opens the channel `filter` names as the link would, and closes
    // it again: what the link would get, and why not (korvexctl devices).
    ChannelStatus checkChannel(std::string_view filter);
    const SessionFiles& files() const { return m_files; }
    // Whether a click on a key paints its DIY colour (true) or opens the key editor.
    bool diyEditMode() const { return m_diyEditMode; }
    // Whether the working copies differ from what the keyboard is known to hold.
    bool pending() const;

    // Called after every change with what it touched. Views subscribe once.
    void subscribe(std::function<void(ChangeSet)> listener);

    // ---- the edit API: the only writers of the working state
    // An effect from kEffects. DIY colouring follows the effect; Static leaves
    // multi-colour for colour 1, Wave and Spectrum only run in multi-colour.
    EditResult setEffect(Byte code);
    EditResult setSpeed(int speed);            // 0..kMaxSpeed
    EditResult setBrightness(int brightness);  // 0..kMaxBrightness
    EditResult setDirection(Direction d);
    EditResult setColour(int triple, Rgb c);  // 0..6
    // 1..7 picks a colour, kMultiColour all of them (not for Static).
    EditResult setColourMode(int mode);
    EditResult setGameMode(bool on);
    EditResult setWinLock(bool on);
    EditResult setResponseTime(int index);   // 1..10 (index x 2 ms)
    EditResult setReportRate(int position);  // 0..3
    // A key's colour in the DIY table of the current DIY effect.
    EditResult setKeyColour(int keyIndex, Rgb c);
    void setDiyEditMode(bool on);
    // The key editor's decision for key index k; keymap.bin is written.
    EditorResultOutcome applyEditorResult(std::size_t k, const AssignmentRequest& request);
    // The macro library into the image's macro slots.
    void copyMacrosToSlots();
    // A changed library replaces the session's (the macro manager's OK,
    // korvexctl macro): keys bound to a macro follow it to its new slot, a key
    // whose macro was deleted goes back to its default, the macros go into the
    // slots, then keymap.bin and MacroDefine.bin are saved. `moves` says where
    // each slot's macro went (MacroManager::slotMap, MacroOrigins).
    MacroHandOver replaceMacros(const MacroLibrary& library, const MacroSlotMap& moves);
    // A whole image and table replace the working ones (a profile, korvexctl apply).
    void replaceWorking(const SettingsImage& image, const KeyAssignmentTable& table);
    // Puts a colour mode the panel cannot show back in range (after a read or
    // a load: 0 becomes 1, anything past multi-colour becomes multi-colour,
    // and Wave and Spectrum get multi-colour).
    void normaliseColourMode();

    // ---- what the device link brought in (the window calls these from its
    // WM_READ_DONE and arrival handlers, so the change is announced)
    void deviceStateChanged();
    // Reads the keyboard again after an incomplete read.
    void readAgain();

    // ---- actions
    // Apply and the factory reset each come in two forms: on the calling
    // thread (applyAction, factoryReset), or in three parts for a window that
    // keeps painting meanwhile: beginApply/beginFactoryReset here, run() on
    // any one other thread, finishAction here. While a sequence is out,
    // busy() is true and every edit and action is refused.
    ActionStart beginApply();
    ActionStart beginFactoryReset();
    ActionResult finishAction(std::unique_ptr<CommandSequence> sequence);
    bool busy() const;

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
    // MacroDefine.bin <- the macro library. Neither file is written in a run
    // that found it but could not read it: it still holds the user's data.
    FileResult saveMacros();

private:
    void notify(ChangeSet what);
    // Refuses an edit while a command sequence is out.
    EditResult refusedWhileBusy() const;
    ActionResult finishApply(OperationResult device);
    ActionResult finishFactoryReset(OperationResult device);

    SessionFiles m_files;
    // Why keymap.bin could not be read at load (empty: it could, or was created).
    std::string m_keymapUnreadable;
    std::string m_macrosUnreadable;
    // Missing at a load that was told not to create them.
    bool m_keymapNotCreated = false;
    bool m_macrosNotCreated = false;
    FileResult saveKeymap(bool synced);
    std::unique_ptr<WorkingState> m_state;
    std::unique_ptr<MacroLibrary> m_macros;
    FirmwareVersion m_version;
    std::unique_ptr<DeviceConnection> m_connection;
    bool m_diyEditMode = false;
    std::vector<std::function<void(ChangeSet)>> m_listeners;
};

}  // namespace korvex
