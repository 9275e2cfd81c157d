#pragma once
// Everything the program holds for a run: the working state (both images and
// both key assignment tables, the known-unit mask, the DIY edit mode), the
// macro library, the firmware version, the profiles and the device link, and
// every use case that changes them: start-up and the keyboard's read, each
// edit, a key's re-assignment, the macro hand-over, the profile operations,
// Apply, the factory reset, discarding edits and saving on exit. Each use case
// is one call with its guards inside (a file found unreadable at start is
// never overwritten; nothing changes while an Apply or reset is out; values
// are checked), so every front-end gets the same answers. This class alone
// writes keymap.bin, MacroDefine.bin and the profiles.
//
// The window, the editor windows and korvexctl all run on it. Every call comes
// from one thread (the window thread, or korvexctl's only thread); the device
// link hands back what it read as values, and its worker threads reach the
// session only through tasks that the MessageSink runs on that thread. Apply
// and the factory reset run on a worker thread the session owns; their
// progress and end arrive as notices on the owner's thread. Readers may look
// at state() freely; only the functions below write it, and each write ends in
// one "changed" notice naming what changed, so a view re-renders from the
// state and never writes it.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "device/DeviceConnection.h"
#include "device/Effects.h"
#include "keys/AssignmentRequest.h"
#include "keys/KeyMapBuilder.h"
#include "keys/MacroLinks.h"
#include "keys/WorkingState.h"
#include "macros/MacroLibrary.h"
#include "platform/AtomicFile.h"
#include "profiles/ProfileStore.h"
#include "session/ProfileChangeReason.h"
#include "session/SettingsFile.h"

namespace korvex {

// Beside keymap.bin while keymap.bin and MacroDefine.bin are being replaced together.
inline constexpr const char* kSaveJournalName = ".korvex-save.journal";
// Beside keymap.bin while it holds edits made before every unit of the
// keyboard was read: the image those edits started from, so a later start
// still tells the user's edits from what was only a stand-in for the keyboard.
inline constexpr const char* kUnreadBaselineName = ".korvex-unread.baseline";

class ActiveProfile;

struct SessionFiles {
    std::filesystem::path keymap;    // keymap.bin
    std::filesystem::path macros;    // MacroDefine.bin
    std::filesystem::path profiles;  // the Configure folder (default: beside keymap.bin)
    std::filesystem::path settings;  // settings.json (default: beside keymap.bin)
    // Where the profile key's launchers lie (the program's folder, or its
    // share/korvex); the profile key's record names the launcher there.
    std::filesystem::path launchers;
};

// Who the session serves, which decides what follows the keyboard's read.
enum class SessionRole {
    // The window: the read's effect block is read once more, the colour mode
    // put in range and keymap.bin kept in step with what the window shows.
    Resident,
    // korvexctl: one command; only what the command produces is written.
    Command,
};

// The outcome of an action that talks to the keyboard and then saves keymap.bin.
struct ActionResult {
    // Why the action was not started at all (a profile that could not be
    // loaded, no other profile to go to); nothing was changed or sent.
    Text refusal;
    OperationResult device;
    FileResult save{true, {}};
    bool ok() const { return refusal.empty() && device.ok() && save.ok; }
    // What the user needs to know, or empty.
    Text text() const;
    std::string message() const;  // text() in English
};

// How a lighting client's frames met the link, for the benchmark and the log.
struct LiveLightingStats {
    std::size_t frames = 0;     // lighting the clients asked for
    std::size_t unchanged = 0;  // of those, equal to what the keys were to show already
    std::size_t writes = 0;     // writes to the keyboard started
    std::size_t failedWrites = 0;
    // For each write: from the newest frame it carries coming in to the write starting.
    std::vector<std::chrono::nanoseconds> waits;
    // For each write: from its start until the session took its end in.
    std::vector<std::chrono::nanoseconds> writeTimes;
};

// The OpenRGB SDK server as the window runs it, for every front-end to say.
struct OpenRgbServerStatus {
    bool enabled = false;  // the user turned it on
    bool listening = false;
    std::uint16_t port = 0;  // listened on; 0 while not listening
    std::uint16_t firstPort = 6742;
    int clients = 0;
    Text problem;  // why it does not listen though enabled, or empty
    bool operator==(const OpenRgbServerStatus&) const = default;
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

enum class ActionKind { Apply, FactoryReset };

// Notices for whoever shows the session, on the owner's thread.
namespace notice {
// The keyboard's state came in: the start-up read, or the keyboard came back.
struct KeyboardRead {
    bool startUp = true;
    ReadOutcome outcome = ReadOutcome::NotYet;
    FileResult save{true, {}};  // keymap.bin written after it (Resident)
};
struct ActionProgress {
    ActionKind kind = ActionKind::Apply;
    SequenceProgress progress;
};
struct ActionFinished {
    ActionKind kind = ActionKind::Apply;
    ActionResult result;
};
// A key whose action the computer performs was pressed on the keyboard.
struct HostKey {
    Byte value = 0;
};
// An Apply or a factory reset went out on the session's worker thread.
struct ActionStarted {
    ActionKind kind = ActionKind::Apply;
};
// Another profile became the active one, or none is active any more (empty name).
struct ProfileChanged {
    std::string name;
    ProfileChangeReason reason = ProfileChangeReason::User;
};
// The user's lighting took the keys back from a lighting client (an Apply, a
// profile switch, the factory reset, the keyboard gone): whoever drove them is
// to be told that what it knew of the keyboard is stale.
struct LightingTakenBack {
    std::string client;
};
}  // namespace notice
using Notice =
    std::variant<notice::KeyboardRead, notice::ActionProgress, notice::ActionFinished, notice::HostKey,
                 notice::ActionStarted, notice::ProfileChanged, notice::LightingTakenBack>;

// What the window and korvexctl may know of the link, read-only.
struct LinkStatus {
    bool commandOpen = false;
    bool eventOpen = false;
    bool connected() const { return commandOpen && eventOpen; }
    bool reading = false;  // the start-up read still owns the command channel
    ReadOutcome lastRead = ReadOutcome::NotYet;
    // "No Gaming Keyboard Detected!", or which channel cannot be had and why; empty when connected.
    Text problem;
    ChannelStatus command;
    ChannelStatus event;
};

// What the working copies hold that the keyboard does not: the edits saved
// but not applied yet (the next Apply sends them, "Close" drops them).
struct PendingChanges {
    std::size_t keys = 0;               // keys whose assignment differs
    std::vector<std::string> settings;  // every other setting that differs, by name
    bool any() const { return keys > 0 || !settings.empty(); }
    // "2 keys and 3 settings (colour, game mode, macros)", "1 key"; empty when none.
    std::string describe() const;
    // The same, for the window to say in its language.
    Text text() const;
};

// The outcome of setting the profile key or turning it off.
struct ProfileKeyResult {
    std::string error;               // why nothing was changed; empty when it was
    std::vector<std::string> notes;  // what the user should know, one line each
    bool ok() const { return error.empty(); }
};

// An edit that was refused changes nothing and says why in one line.
struct EditResult {
    bool ok = true;
    Text error;
    explicit operator bool() const { return ok; }
    static EditResult refused(Text why) { return {false, std::move(why)}; }
};

// The outcome of handing a changed macro library over (the macro manager's OK,
// korvexctl macro): which keys followed their macro, which went back to their
// default because their macro was deleted, and whether both files were saved.
struct MacroHandOver {
    // Why nothing was changed or written (busy, a file unreadable at start); empty when it was taken.
    Text refused;
    RepointedKeys keys;
    FileResult keymap{true, {}};
    FileResult macros{true, {}};
    bool taken() const { return refused.empty(); }
    bool saved() const { return taken() && keymap.ok && macros.ok; }
    // What the user needs to know (keys sent back to their default, a file not
    // saved), one line each; empty when there is nothing to say.
    std::vector<Text> messages() const;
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
// The profile folder's list or the active profile; nothing of the working state.
inline constexpr unsigned Profiles = 1u << 7;
// Whether a lighting client drives the keys and which, or how the SDK server
// stands; nothing of the working state (a client's single frames are not told).
inline constexpr unsigned LiveLighting = 1u << 8;
}  // namespace change
using ChangeSet = unsigned;

class Session : private LinkListener {
public:
    Session(HidBackend& backend, Clock& clock, MessageSink& sink, SessionFiles files,
            ConnectionOptions options = {}, SessionRole role = SessionRole::Resident);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads MacroDefine.bin and keymap.bin, makes the synced copies equal to
    // the working ones and computes the changed-key marks. A missing file is
    // created, unless `createMissing` is false (korvexctl writes only what its
    // command produced).
    StartResult load(bool createMissing = true);
    // Start-up: load (as above), put the colour mode in range (Resident),
    // then open the keyboard's channels and start its read; the read arrives
    // as a KeyboardRead notice. Returns what load found.
    StartResult start(bool createMissing = true);
    // Opens the keyboard and starts its read (after load); whether both channels opened.
    bool connect();
    // Whether the start-up read has been taken in (korvexctl drains its queue
    // until it has).
    bool readDone() const { return !m_connection->fullReadRunning() && m_readTaken; }
    // After load(false): writes the files load would have created, where they
    // are still missing (the factory state, an empty macro library).
    FileResult createMissingFiles();

    const WorkingState& state() const { return *m_state; }
    const SettingsImage& working() const { return m_state->workingImage; }
    MacroLibrary& macros() { return *m_macros; }
    const FirmwareVersion& firmwareVersion() const { return m_version; }
    LinkStatus linkStatus() const;
    // Finds the keyboard's channels as start() would, without keeping them
    // (korvexctl devices).
    ChannelStatus checkChannel(std::string_view filter) { return m_connection->checkChannel(filter); }
    const SessionFiles& files() const { return m_files; }
    // Why keymap.bin / MacroDefine.bin could not be read at start; empty when they could.
    const Text& keymapUnreadable() const { return m_keymapUnreadable; }
    const Text& macrosUnreadable() const { return m_macrosUnreadable; }
    // Whether a click on a key paints its DIY colour (true) or opens the key editor.
    bool diyEditMode() const { return m_diyEditMode; }
    // Whether the working copies differ from what the keyboard is known to hold.
    bool pending() const;
    PendingChanges pendingChanges() const;
    // Whether keymap.bin holds a state the user kept (not missing, not the
    // factory state a first start wrote): edits made on it keep everything else.
    bool holdsSavedState() const { return !m_unsaved; }

    // Called after every change with what it touched. Views subscribe once.
    void subscribe(std::function<void(ChangeSet)> listener);
    // Called with every notice (read done, action progress and end, host keys).
    void subscribeNotices(std::function<void(const Notice&)> listener);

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
    // A changed library replaces the session's (the macro manager's OK,
    // korvexctl macro): keys bound to a macro follow it to its new slot, a key
    // whose macro was deleted goes back to its default, the macros go into the
    // slots, then keymap.bin and MacroDefine.bin are saved. `moves` says where
    // each slot's macro went (MacroManager::slotMap, MacroOrigins). Refused,
    // with nothing changed or written, while busy or when either file could
    // not be read at start (it still holds the user's macros or keys).
    MacroHandOver replaceMacros(const MacroLibrary& library, const MacroSlotMap& moves);
    // Whether the macro library may be edited at all, and why not.
    EditResult macrosEditable() const;
    // A whole image and table replace the working ones (korvexctl apply FILE).
    EditResult replaceWorking(const SettingsImage& image, const KeyAssignmentTable& table);

    // ---- profiles (the Configure folder). Each refreshes the list first and
    // ends with it showing what is on disk. Loading and importing replace the
    // working state, put the colour mode in range and save keymap.bin.
    const ProfileStore& profiles();
    // One use case reads the profile folder once: while a ListingHeld lives,
    // profiles() and the lookups of a load keep the listing the first of them
    // read. Held only within one request (a step and its switch), never
    // across requests, so a file changed meanwhile is seen at the next one.
    class ListingHeld {
    public:
        explicit ListingHeld(Session& s) : m_session(s) { ++m_session.m_listingHolds; }
        ~ListingHeld() {
            if (--m_session.m_listingHolds == 0) m_session.m_listingRead = false;
        }
        ListingHeld(const ListingHeld&) = delete;
        ListingHeld& operator=(const ListingHeld&) = delete;

    private:
        Session& m_session;
    };
    // A loaded or imported profile becomes the active one (`reason`: who asked).
    ProfileResult loadProfile(const std::string& name,
                              ProfileChangeReason reason = ProfileChangeReason::User);
    // loadProfile, then Apply on the worker thread (the tray's choice, a
    // profile switch); the end comes as an ActionFinished notice. The profile
    // becomes the active one when the keyboard has taken it; when the Apply
    // is refused or fails, the working state, keymap.bin, settings.json and
    // the active profile are as they were, and no ProfileChanged is told.
    ActionResult switchProfile(const std::string& name,
                               ProfileChangeReason reason = ProfileChangeReason::Tray);
    // The profile `step` places after (negative: before) `from` in list
    // order, wrapping around; from the active profile when `from` is empty.
    // Refused when there is no other profile to go to.
    ProfileResult steppedProfile(int step, const std::string& from = {});
    // switchProfile to steppedProfile(step).
    ActionResult switchProfileBy(int step, ProfileChangeReason reason);
    // The profile the keyboard holds (the last one it took) and whether the
    // working state has been edited since. A profile loaded without an
    // Apply becomes the active one at the next Apply that ends well.
    const ActiveProfile& activeProfile() const { return *m_active; }
    bool activeProfileEdited() const;
    // Whether the working state holds edits no profile keeps (of the active
    // profile, or, with none active, edits the keyboard has not taken): what a
    // profile loaded over it would lose. Automatic switching waits for them;
    // the window asks before it loads a profile over them.
    bool holdsUnkeptEdits();
    // Keeps them: the active profile <- the working state, or, with none
    // active, a new profile holding it.
    ProfileResult keepUnkeptEdits();
    // A profile whose file holds the working state byte for byte (the Win
    // lock folded in as Apply folds it); empty when none does. Edits such a
    // profile holds are kept, however the profile was made.
    std::string profileHoldingWorkingState();
    // "Gaming", "Gaming (edited)", or empty when no profile is active.
    std::string activeProfileLabel() const;
    // The working state <- `file`, and profile `name` <- it (made when new).
    ProfileResult importProfile(const std::filesystem::path& file, const std::string& name,
                                ProfileChangeReason reason = ProfileChangeReason::User);
    // What loadProfile(name), or importProfile(file, name) when `file` is
    // given, would bring: whether it can be loaded and what its keys start.
    ProfilePreview previewProfile(const std::string& name,
                                  const std::optional<std::filesystem::path>& file = std::nullopt);
    // `file` <- profile `name`; an existing file that is not a state file is
    // replaced only when `replace`.
    ProfileResult exportProfile(const std::string& name, const std::filesystem::path& file,
                                bool replace = false);
    // Profile `name` (made when new) <- the working state; `exportPath` too
    // when given (an existing file that is not a state file only when `replace`).
    ProfileResult saveProfile(const std::string& name,
                              const std::optional<std::filesystem::path>& exportPath = std::nullopt,
                              bool replace = false);
    // A new profile of the working state; an empty name takes the next "Profile_N".
    ProfileResult newProfile(const std::string& name = {});
    ProfileResult copyProfile(const std::string& name);
    ProfileResult renameProfile(const std::string& name, const std::string& newName,
                                ProfileChangeReason reason = ProfileChangeReason::User);
    ProfileResult deleteProfile(const std::string& name,
                                ProfileChangeReason reason = ProfileChangeReason::User);

    // ---- the profile key (settings.json): one key that cycles the profiles
    // whichever profile is loaded. It is the program's, not a profile's: it is
    // carried into the working state when it is set and each time a profile
    // becomes the working state (loaded, imported, switched to), and never
    // into a profile's file: a save into a profile writes what the key does
    // under it (what the profile the working state came from gives it, else
    // its default). Carrying it in or out never makes a profile "(edited)".
    // A profile that gives the key something of its own keeps it in its file;
    // while the key is the profile key, the profile key wins.
    std::optional<ProfileKeySetting> profileKey() const;
    // Sets it (or turns it off with nullopt), saves settings.json and
    // keymap.bin; the next Apply sends it. Refused for a key that cannot be
    // assigned, while busy, or when a file cannot be written.
    ProfileKeyResult setProfileKey(const std::optional<ProfileKeySetting>& key);

    // ---- live lighting: what a lighting client (the OpenRGB server's) shows.
    // It goes to the keyboard at once, one write at a time, the newest frame
    // winning and only the units that changed written; it is no edit of the
    // working state, keymap.bin or a profile. An Apply, a profile switch or
    // the factory reset takes the keys back (a LightingTakenBack notice).
    //
    // What the keys show: a client's lighting while one drives them, else
    // what the keyboard holds (the synced copy).
    const SettingsImage& liveLighting() const;
    // Who drives the keys, or nullopt while the user's own lighting shows.
    std::optional<std::string> liveLightingClient() const;
    // The lighting units of `lighting` are to show now, for `client`.
    // Refused while an Apply or reset is out, without a keyboard, or for a
    // value the keyboard does not know.
    EditResult showLiveLighting(const SettingsImage& lighting, const std::string& client);
    // The same, and it becomes the user's own lighting: the working and synced
    // copies take it and keymap.bin is saved (the client's SaveMode).
    EditResult saveLiveLighting(const SettingsImage& lighting, const std::string& client);
    // The last client went: the user's lighting comes back, unless `keep`:
    // then the client's stays on the keys, and the next Apply sends the user's.
    void endLiveLighting(bool keep);
    const LiveLightingStats& liveLightingStats() const;
    // Whether a lighting write is out to the keyboard now.
    bool liveLightingWriting() const;
    // The window's SDK server says how it stands; views hear it as a LiveLighting change.
    void setOpenRgbStatus(const OpenRgbServerStatus& status);
    const OpenRgbServerStatus& openRgbStatus() const { return m_openRgb; }

    // ---- what the device link brings in
    // Recomputes the marks after the link's state changed and tells the views.
    void deviceStateChanged();
    // Reads the keyboard again after an incomplete read.
    void readAgain();
    // Any USB device arrived or went: the link reopens or closes, and what a
    // reload brought is taken in.
    void deviceArrived();
    void deviceRemoved();
    // Closes the link (the program ends); no command goes out after it.
    void shutdown();

    // ---- actions
    // Apply and the factory reset each come in two forms: on the calling
    // thread (applyAction, factoryReset), or on the session's worker thread
    // (startApply, startFactoryReset), which returns at once: progress and
    // the end arrive as notices. While one is out, busy() is true and every
    // edit and action is refused. A refusal to start is returned (not ok) and
    // no notice follows.
    ActionResult startApply();
    ActionResult startFactoryReset();
    // Waits for the action on the worker thread to end and takes it in (its
    // ActionFinished notice is sent before this returns); its outcome (an
    // empty result when none was out).
    ActionResult waitForAction();
    bool busy() const;
    // Which action is out and where it is (steps 0 before the first step).
    std::optional<ActionKind> runningAction() const { return m_actionKind; }
    SequenceProgress actionProgress() const { return m_progress; }

    // Apply, then the synced copies become the working ones and keymap.bin is
    // written. When the keyboard does not take it, nothing is marked as applied.
    ActionResult applyAction();
    // The "Close" button: the synced copies replace the working ones.
    // Refused (nothing changes) while busy.
    FileResult discardEdits();
    // keymap.bin <- what the keyboard holds (korvexctl read into the data
    // folder): refused while edits are pending unless `dropPending`, naming them.
    FileResult takeKeyboardState(bool dropPending);
    // What a factory reset would drop without being sent (edits saved but not
    // applied), one line for the user; empty when nothing.
    Text resetLoses() const;
    // Why a reset asked for without leave to drop them is refused; empty when it may go.
    std::string resetRefusal(bool dropPending) const;
    // `file` <- what the keyboard holds, in keymap.bin's layout (korvexctl
    // read FILE). Refused while the keyboard has not sent every unit (none is
    // filled from the working copy), and for an existing file that is not a
    // state file unless `replace`.
    FileResult exportKeyboardState(const std::filesystem::path& file, bool replace = false) const;
    // Why what the synced copy holds is not all the keyboard's (units it did
    // not send); empty when it is.
    std::string keyboardStateIncomplete() const;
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
    // LinkListener, on the owner's thread.
    void keyboardRead(const ReadReport& report) override;
    void keyEvent(Byte value) override;

    void notify(ChangeSet what);
    void announce(const Notice& n);
    // Live lighting (SessionLighting.cpp).
    struct Live;
    void pumpLighting();
    // The write `serial` ended on the worker: take it in and send what is next.
    void finishLightingWrite(std::uint64_t serial);
    // Waits for the write in flight to end and takes its outcome in.
    SequenceOutcome takeInLightingWrite();
    // Waits for a lighting write in flight and takes its outcome in.
    void settleLightingWrite();
    // Ends the live lighting before the user's goes out: the units the keys
    // show differently from the synced copy become unknown, so the Apply
    // that follows sends them.
    void takeLightingBack();
    // The program ends: a write in flight ends, nothing more goes out, nobody is told.
    void dropLighting();
    // The program ends with the user's lighting on the keys, unless a client's was kept.
    void restoreLightingForExit();
    // Refuses an edit while a command sequence is out.
    EditResult refusedWhileBusy() const;
    // What follows a read of the whole keyboard (start-up or its return).
    void takeRead(bool startUp);
    // What a read brought becomes the synced copy: what the keyboard holds.
    // The working copy keeps what the user saved, so edits not applied yet
    // stay pending; only where nothing was saved yet (no whole keymap.bin at
    // start, a unit not edited since) does it start from the keyboard.
    void storeRead(const ReadReport& report, bool replaceKnown);
    ActionStart beginApply();
    ActionStart beginFactoryReset();
    ActionResult finishAction(std::unique_ptr<CommandSequence> sequence);
    ActionResult startOnWorker(ActionStart start, ActionKind kind,
                               std::function<void(ActionResult&)> after = {});
    void finishWorker();
    ActionResult finishApply(SequenceOutcome outcome);
    ActionResult finishFactoryReset(SequenceOutcome outcome);
    // Puts a colour mode the panel cannot show back in range (after a read or
    // a load: 0 becomes 1, anything past multi-colour becomes multi-colour,
    // and Wave and Spectrum get multi-colour).
    void normaliseColourMode();
    // The profile named exactly `name`, or a result saying there is none.
    std::optional<std::size_t> findProfile(const std::string& name, ProfileResult& missing);
    // The working state replaced by a profile's (or a file's) image and table.
    // keymap.bin is saved unless `save` is false (the caller saves it).
    ProfileResult takeProfile(ProfileResult r, const SettingsImage& image, const KeyAssignmentTable& table,
                              bool save = true);
    // The profile key (SessionProfileKey.cpp): its key index and the record
    // it carries; none when it is off or names no key.
    struct CarriedKey {
        std::size_t index = 0;
        std::string name;  // as korvexctl map names it
        AssignmentRequest request;
    };
    std::optional<CarriedKey> carriedKey() const;
    // Key `k` of `state` <- `request`, the macros' slots filled from the library.
    EditorResultOutcome buildEntry(WorkingState& state, std::size_t k,
                                   const AssignmentRequest& request) const;
    // `state` <- the profile key carried in. False when it is off.
    bool carryProfileKey(WorkingState& state, const CarriedKey& key) const;
    // Whether key `k` of `state` holds what `key` carries.
    bool holdsCarried(const WorkingState& state, const CarriedKey& key) const;
    // Key `key.index` of `state` <- what it does under the profile key: what
    // the profile the working state came from gives it, else its default.
    void restoreUnderKey(WorkingState& state, const CarriedKey& key);
    // Whether `state` gives the key an action of its own (not its default, not the profile key).
    bool ownActionAt(const WorkingState& state, const CarriedKey& key) const;
    // The profiles whose files give the key an action of their own.
    std::vector<std::string> profilesAssigning(const CarriedKey& key);
    // The working state as a profile keeps it: the profile key taken out.
    std::unique_ptr<WorkingState> stateForProfile();
    // loadProfile, saving keymap.bin only when `save`.
    ProfileResult loadProfileInto(const std::string& name, ProfileChangeReason reason, bool save);
    // What a switch replaced, put back when the keyboard does not take the profile.
    struct SwitchUndo;
    void undoSwitch(SwitchUndo& undo);
    // Tells the listeners what was held back, in the order it happened.
    void flushHeld();
    // keymap.bin writable, not busy: the refusal shared by every profile call that writes.
    // `fromWorking`: the call makes a profile of the working state, which must be whole.
    std::optional<ProfileResult> profileRefusal(bool fromWorking) const;
    // The active profile follows a notice or an action's end; says so when it changed.
    void followActiveProfile(const Notice& n);
    void activeProfileChanged(ProfileChangeReason reason);
    // Why a profile change that settings.json (and keymap.bin, when
    // `writesKeymap`) must follow cannot be made now; nothing when it can.
    std::optional<ProfileResult> followRefusal(bool writesKeymap) const;
    // The working state took profile `name` in place of a state whose
    // fingerprint was `before`: settings.json records it as the loaded
    // profile, then (when `save`) keymap.bin takes the working state. It is
    // the active one at once when the keyboard holds it already.
    ProfileResult loadedThenKeymap(ProfileResult r, const std::string& name, ProfileChangeReason reason,
                                   std::uint64_t before, bool save);

    SessionFiles m_files;
    // Why keymap.bin could not be read at load (empty: it could, or was created).
    Text m_keymapUnreadable;
    Text m_macrosUnreadable;
    // Missing at a load that was told not to create them.
    bool m_keymapNotCreated = false;
    bool m_macrosNotCreated = false;
    // Why keymap.bin does not hold a whole working state yet (missing, short); empty once it does.
    std::string m_keymapWhole;
    // While keymap.bin held no whole working state: the working image as
    // loaded, so a read can tell the units the user has not edited since.
    std::unique_ptr<SettingsImage> m_unsaved;
    // The units any read brought since load, and whether the baseline file
    // holds m_unsaved as it is now.
    UnitMask m_readSinceLoad;
    bool m_baselineOnDisk = false;
    std::filesystem::path baselinePath() const;
    // Whether a start would need the baseline to read keymap.bin holding `saved` right.
    bool baselineNeeded(const SettingsImage& saved) const;
    // Around every save of keymap.bin: the baseline goes first, and goes away
    // once keymap.bin no longer needs it.
    FileResult keepBaselineBeforeSave(const SettingsImage& saved);
    void dropBaselineAfterSave(const SettingsImage& saved);
    FileResult saveKeymap(bool synced);
    // keymap.bin as the Apply out now leaves it, written and flushed while
    // the keyboard is being written, so the save at its end is a rename.
    void prepareKeymap();
    std::optional<PreparedReplacement> m_preparedKeymap;
    // Its save, put in place, is finished once whoever waited has been answered.
    std::optional<PreparedReplacement> m_keymapToFinish;
    void finishKeymapSave();
    std::filesystem::path journalPath() const;
    std::unique_ptr<WorkingState> m_state;
    std::unique_ptr<MacroLibrary> m_macros;
    FirmwareVersion m_version;
    SessionRole m_role;
    MessageSink& m_sink;
    std::unique_ptr<DeviceConnection> m_connection;
    ProfileStore m_profileStore;
    // Lists the profile folder, once only while a ListingHeld lives.
    void refreshListing();
    int m_listingHolds = 0;
    bool m_listingRead = false;
    std::unique_ptr<ActiveProfile> m_active;
    bool m_diyEditMode = false;
    bool m_readTaken = false;
    std::vector<std::function<void(ChangeSet)>> m_listeners;
    std::vector<std::function<void(const Notice&)>> m_noticeListeners;
    // While set, what notify and announce would tell the listeners waits here,
    // in order, for flushHeld (a profile switch starts its Apply first).
    std::optional<std::vector<std::function<void()>>> m_held;

    // The action on the worker thread: the sequence is owned here, the thread only runs it.
    std::unique_ptr<CommandSequence> m_action;
    std::thread m_actionThread;
    std::optional<ActionKind> m_actionKind;
    std::function<void(ActionResult&)> m_afterAction;
    SequenceProgress m_progress;
    std::unique_ptr<Live> m_live;
    OpenRgbServerStatus m_openRgb;
    std::optional<ActionResult> m_lastAction;  // the last action's outcome, for waitForAction
    // Outlives the session for tasks the worker posted that run after it is gone.
    std::shared_ptr<Session*> m_self;
};

}  // namespace korvex
