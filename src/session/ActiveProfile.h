#pragma once
// Which profile the keyboard holds, and whether the working state has been
// edited since. The profile list itself has no "current" entry; this is
// what the program remembers beside it, so the tray, the status line, the
// profile manager, the control socket and D-Bus can all say "Gaming" or
// "Gaming (edited)".
//
// A profile becomes the active one only once the keyboard has taken it: an
// Apply of a working state loaded from it ended with every write
// acknowledged (or found the keyboard holding it already). Until then it is
// only the loaded profile, and the active one shows "(edited)" because the
// working state differs from it. A load that the keyboard refused or failed
// to take is undone by the session, and nothing here changes.
//
// Both are kept in settings.json in the data folder (other members of that
// file are left as they are) and survive a restart, so a profile loaded by
// korvexctl becomes active at the window's next Apply. The active profile is
// dropped when the keyboard is factory-reset, when it is deleted, and when the
// keyboard read at start-up holds something other than what this program last
// gave it (another program, or another computer, changed it meanwhile).
//
// "Edited" compares fingerprints of the working state (image and key table)
// with the one taken when the profile became the working state, so undoing an
// edit by hand makes the mark go away again. The Win lock is folded into the
// image before it is fingerprinted, as Apply folds it, so an Apply alone never
// marks a profile as edited.
//
// Plain values and files; the session's thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/AtomicFile.h"
#include "session/ProfileChangeReason.h"
#include "session/SettingsFile.h"

namespace korvex {

struct WorkingState;

class ActiveProfile {
public:
    explicit ActiveProfile(std::filesystem::path settingsFile);

    // Reads the settings file. A missing, unreadable or malformed file leaves
    // no profile active (the file is not rewritten until something changes).
    void load();

    // The active profile's name; empty when none.
    const std::string& name() const { return m_name; }
    // Whether the working state differs from the profile as it was loaded.
    bool edited(const WorkingState& state) const;
    // "Gaming", "Gaming (edited)", or empty when none is active.
    std::string label(const WorkingState& state) const;
    // The working state changed: edited() is worked out again when next asked.
    void stateChanged() { m_editedKnown = false; }

    // While a profile switch is out, whoever looks sees the status as it was
    // before it (the active profile and its mark): the working state holds a
    // profile the keyboard may still refuse. thaw() ends it.
    void freeze(const WorkingState& state);
    void thaw();
    bool frozen() const { return m_frozen.has_value(); }

    // The profile the working state was loaded from and the keyboard has not
    // taken yet, and who loaded it.
    struct Loaded {
        std::string name;
        std::uint64_t content = 0;
        ProfileChangeReason reason = ProfileChangeReason::User;
        std::uint64_t before = 0;  // the working state the load replaced
        bool operator==(const Loaded&) const = default;
    };
    const std::optional<Loaded>& loadedProfile() const { return m_loaded; }
    // Profile `name` became the working state (by `reason`) in place of one
    // whose fingerprint was `before`; it becomes the active profile at the
    // next applied(). settings.json says so before keymap.bin does, so a start
    // after a crash between the two can tell (mend()).
    FileResult loaded(const std::string& name, const WorkingState& state, ProfileChangeReason reason,
                      std::uint64_t before);
    // After a start read keymap.bin: when it still holds the working state
    // from before the last load (the load never reached it), no profile is
    // loaded any more. True when that was so.
    bool mend(const WorkingState& state);
    // The working state became something else than a profile (the keyboard's
    // state, a file, a factory reset), or the loaded profile went back to `before`.
    FileResult dropLoaded();
    FileResult restoreLoaded(std::optional<Loaded> before);
    // The working state was stored into profile `name`: when it is the active
    // (or loaded) one, the working state is no longer an edit of it.
    FileResult saved(const std::string& name, const WorkingState& state);
    // The working state changed from fingerprint `before` to `after` by
    // something that is no edit of a profile (the profile key carried in or
    // taken out): an active or loaded profile that was not edited stays so.
    FileResult rebased(std::uint64_t before, std::uint64_t after);
    // The keyboard took the working state (an Apply ended well). When a
    // loaded profile became the active one, who loaded it.
    std::optional<ProfileChangeReason> applied(const WorkingState& state);
    // The keyboard's state came in whole at start-up. True when the profile
    // was dropped because the keyboard holds something else than it was given.
    bool keyboardRead(const WorkingState& state);
    // A profile was renamed (the active one keeps being active under its new name).
    FileResult renamed(const std::string& from, const std::string& to);
    // No profile is active any more.
    FileResult drop();
    // Profile `name` was deleted: it is neither active nor loaded any more.
    // True when it was the active one.
    bool deleted(const std::string& name);

    // Writes to settings.json wait until release(): a switch writes it while
    // the keyboard is being written, not before the Apply starts, and the
    // end of an Apply writes it after the end has been announced.
    void holdWrites() { ++m_held; }
    FileResult release();

    // The fingerprint of a working state as this class compares it.
    static std::uint64_t fingerprint(const WorkingState& state);
    // The fingerprint of what the keyboard is known to hold.
    static std::uint64_t keyboardFingerprint(const WorkingState& state);

private:
    FileResult save();

    std::filesystem::path m_file;
    std::string m_name;
    std::uint64_t m_content = 0;  // the working state when the profile was loaded
    // What the keyboard held when it last took a state from this program.
    std::optional<std::uint64_t> m_keyboard;
    std::optional<Loaded> m_loaded;
    std::optional<bool> m_frozen;         // the edited mark while a switch is out
    int m_held = 0;                       // holds not released yet
    bool m_dirty = false;                 // a write waits for release()
    std::optional<std::string> m_onDisk;  // the member as settings.json holds it, when known
    mutable bool m_editedKnown = false;
    mutable bool m_edited = false;
};

}  // namespace korvex
