#pragma once
// The profile manager window's decisions, without the window: the list of
// profiles and its selection, which command acts on what, the checks that come
// before each command and their messages, the in-place rename, and what a press
// of each region does. Every command returns one ProfileViewAction: what the
// window has to do next (show a message, ask a question, open a file chooser,
// close). The answer to a question comes back through answer...(), which
// returns the next action. The window draws what this holds and forwards
// clicks, the list's selection and its in-place edits.
//
// The model reaches the profiles and the working state only through
// ProfileOperations, one narrow interface, so whoever carries out the
// operations (the session, a test) is swapped in one place.
//
// Threading: window thread only (or a test). The operations outlive the model.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/ProfileStore.h"

namespace korvex {

// The profiles as the manager lists them.
struct ProfileListing {
    std::vector<ProfileEntry> profiles;  // in list order, at most six
    Text note;                           // that more files exist (ProfileStore::listNote), or empty
};

// What the profile manager asks of whoever owns the profiles and the working
// state. Names are profile names as listed. Every call that writes says how
// it went in a ProfileResult; a refused call changes nothing.
class ProfileOperations {
public:
    virtual ~ProfileOperations() = default;
    // Lists the folder again.
    virtual ProfileListing profileList() = 0;
    // The folder the profiles live in, and the file of one listed profile.
    virtual std::filesystem::path profileFolder() const = 0;
    virtual std::filesystem::path profileFile(const std::string& name) const = 0;
    // A new profile (Profile_1, Profile_2, ...) holding the working state.
    virtual ProfileResult newProfile() = 0;
    // A new profile "Copy of NAME" with the content of `name`.
    virtual ProfileResult copyProfile(const std::string& name) = 0;
    // Profile `name` <- the working state; then, if given, the same bytes to `exportTo`.
    virtual ProfileResult saveProfile(const std::string& name,
                                      const std::optional<std::filesystem::path>& exportTo) = 0;
    // What loading profile `name` (or, when given, importing `file` into it)
    // would bring, without changing anything.
    virtual ProfilePreview previewLoad(const std::string& name,
                                       const std::optional<std::filesystem::path>& file) = 0;
    // The working state <- profile `name`.
    virtual ProfileResult loadProfile(const std::string& name) = 0;
    // The working state <- `file`, and profile `name` <- the new state.
    virtual ProfileResult importProfile(const std::filesystem::path& file, const std::string& name) = 0;
    virtual ProfileResult renameProfile(const std::string& name, const std::string& newName) = 0;
    virtual ProfileResult deleteProfile(const std::string& name) = 0;
    // Whether the working state holds edits no profile keeps, which a load
    // would lose; where Save would keep them (the active profile's name, or
    // empty for a new profile); keeping them.
    virtual bool holdsUnkeptEdits() { return false; }
    virtual std::string keepsEditsIn() { return {}; }
    virtual ProfileResult keepEdits() { return {false, KORVEX_TEXT("Profiles", "nothing to keep"), {}, {}}; }
};

// The question before a profile is loaded over edits no profile keeps
// (the profile manager's Load, the tray's profiles): `keptIn` is where Save
// keeps them, empty for a new profile. In the window's language.
std::string keepEditsQuestion(const std::string& loading, const std::string& keptIn);

// The window's regions that act on a left-button release.
enum class ProfileRegion { Close, New, Delete };

// The list's context menu, in the menu's order; the values are the menu's command ids.
enum class ProfileCommand : int {
    New = 32785,
    Copy = 32817,
    Save = 32786,
    Load = 32787,
    Delete = 32788,
};

struct ProfileMenuItem {
    ProfileCommand command;
    std::string_view text;
    bool separatorBefore;
};
inline constexpr ProfileMenuItem kProfileMenu[] = {
    {ProfileCommand::New, KORVEX_TR_NOOP("ProfileManager", "New"), false},
    {ProfileCommand::Copy, KORVEX_TR_NOOP("ProfileManager", "Copy"), false},
    {ProfileCommand::Save, KORVEX_TR_NOOP("ProfileManager", "Save"), false},
    {ProfileCommand::Load, KORVEX_TR_NOOP("ProfileManager", "Load"), false},
    {ProfileCommand::Delete, KORVEX_TR_NOOP("ProfileManager", "Delete"), true},
};

inline constexpr std::string_view kProfileCaption = KORVEX_TR_NOOP("ProfileManager", "Profile");
inline constexpr std::string_view kProfileAppTitle = "Korvex";
inline constexpr std::string_view kProfileFileFilter = KORVEX_TR_NOOP("ProfileManager", "bin Files(*.bin)");

// What the window must do after a command.
struct ProfileViewAction {
    enum class Kind {
        Nothing,
        Close,           // the window closes (accepted)
        Inform,          // a message box: `caption`, `text`
        Warn,            // a warning box: `caption`, `text`
        AskOkCancel,     // a question: `caption`, `text`; answer with answerOkCancel
        ChooseSaveFile,  // a save chooser: `caption` is its title; answer with answerFile
        ChooseOpenFile,  // an open chooser: `caption` is its title; answer with answerFile
        AskSaveDiscard,  // Save, Discard or Cancel: `caption`, `text`; answer with answerSaveDiscard
    };
    Kind kind = Kind::Nothing;
    std::string caption;
    std::string text;
    // The choosers: where they open, the file they offer, and the filter.
    std::string folder;
    std::string fileName;
    std::string filter;

    bool operator==(const ProfileViewAction&) const = default;
};

class ProfileManagerModel {
public:
    // `exportFolder`: where Save's chooser opens.
    ProfileManagerModel(ProfileOperations& operations, std::string exportFolder);

    // Opening the window: a fresh list, nothing selected.
    void open();

    const std::vector<ProfileEntry>& profiles() const { return m_profiles; }
    std::optional<std::size_t> selection() const { return m_selection; }
    // The quiet note under the list: files beyond six, no profiles yet, or how to rename.
    std::string note() const;
    // That the folder holds more profile files than the six listed, or empty.
    const std::string& listNote() const { return m_note; }
    // The row being renamed in place, if any.
    std::optional<std::size_t> renaming() const { return m_renaming; }
    // Whether a question is waiting for its answer.
    bool waiting() const { return m_pending != Pending::None; }

    // The list's selection; a row past the list selects nothing.
    void select(std::optional<std::size_t> row);
    // A left-button release on a region.
    ProfileViewAction press(ProfileRegion region);
    // A command of the context menu; it acts on the selection.
    ProfileViewAction run(ProfileCommand command);
    // The answers to AskOkCancel and to the choosers (nothing: cancelled).
    ProfileViewAction answerOkCancel(bool ok);
    ProfileViewAction answerFile(const std::optional<std::string>& file);
    // A load over edits no profile keeps: Save keeps them first, Discard
    // loads without them, Cancel loads nothing.
    enum class KeepChoice { Save, Discard, Cancel };
    ProfileViewAction answerSaveDiscard(KeepChoice choice);

    // The in-place rename: it starts on a row, then ends with the typed name
    // (committed) or without it (cancelled). False when the row is no profile.
    bool beginRename(std::size_t row);
    ProfileViewAction finishRename(const std::string& typed);
    void cancelRename() { m_renaming.reset(); }

private:
    enum class Pending {
        None,
        ConfirmDelete,
        ExportOnSave,
        FileToLoad,
        ConfirmLoad,
        ConfirmImport,
        KeepEdits
    };
    // The load itself, once asked what it asks: over unkept edits it asks first.
    ProfileViewAction load(const std::string& name, bool import);
    ProfileViewAction loadNow(const std::string& name, bool import);
    bool m_pendingImport = false;

    void reload(const std::string& select = {});
    std::string selectedName() const;
    ProfileViewAction report(const ProfileResult& r, std::string_view caption);

    ProfileViewAction newProfile();
    ProfileViewAction copyProfile();
    ProfileViewAction saveProfile();
    ProfileViewAction loadProfile();
    ProfileViewAction deleteProfile();
    ProfileViewAction chosenToLoad(const std::string& name, const std::filesystem::path& file);

    ProfileOperations& m_ops;
    std::string m_exportFolder;
    std::vector<ProfileEntry> m_profiles;
    std::string m_note;
    std::optional<std::size_t> m_selection;
    std::optional<std::size_t> m_renaming;
    Pending m_pending = Pending::None;
    std::string m_pendingName;            // the profile the pending question is about
    std::filesystem::path m_pendingFile;  // the file a pending import would bring
};

}  // namespace korvex
