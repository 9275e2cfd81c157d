#pragma once
// Which profile the keyboard was last given, and whether the working state has
// been edited since. The profile list itself has no "current" entry; this is
// what the program remembers beside it, so the tray, the status line, the
// profile manager, the control socket and D-Bus can all say "Gaming" or
// "Gaming (edited)".
//
// It is kept in settings.json in the data folder (other members of that file
// are left as they are) and survives a restart. It is dropped when the
// keyboard is factory-reset, when the active profile is deleted, and when the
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

    // Profile `name` is about to take the place of the working state
    // `before`: until loaded() or cancelLoad(), it is the active one and not
    // edited, so whoever looks while the working state is replaced never sees
    // the old profile "edited".
    void beginLoad(const std::string& name, const WorkingState& before);
    void cancelLoad();
    // Profile `name` became the working state; settings.json says so before
    // keymap.bin does, and remembers what was active before, so a start
    // after a crash between the two puts that back (mend()).
    FileResult loaded(const std::string& name, const WorkingState& state);
    // After a start read keymap.bin: when it still holds the working state
    // from before the last load (the load never reached it), the profile
    // active before comes back. True when it did.
    bool mend(const WorkingState& state);
    // The working state was stored into profile `name`: when it is the active
    // one, the working state is no longer an edit of it.
    FileResult saved(const std::string& name, const WorkingState& state);
    // The keyboard took the working state (an Apply ended well).
    FileResult applied(const WorkingState& state);
    // The keyboard's state came in whole at start-up. True when the profile
    // was dropped because the keyboard holds something else than it was given.
    bool keyboardRead(const WorkingState& state);
    // A profile was renamed (the active one keeps being active under its new name).
    FileResult renamed(const std::string& from, const std::string& to);
    // No profile is active any more.
    FileResult drop();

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
    std::optional<std::pair<std::string, std::uint64_t>> m_beforeLoad;  // between beginLoad and its end
    // The last load's "before": what was active then, and the working state it replaced.
    struct Previous {
        std::string name;
        std::uint64_t content = 0;
        std::optional<std::uint64_t> keyboard;
        std::uint64_t working = 0;
    };
    std::optional<Previous> m_previous;
    std::optional<Previous> m_loading;                                  // between beginLoad and its end
    int m_held = 0;                                                     // holds not released yet
    bool m_dirty = false;                                               // a write waits for release()
    mutable bool m_editedKnown = false;
    mutable bool m_edited = false;
};

}  // namespace korvex
