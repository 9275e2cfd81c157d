#include "profiles/ProfileManagerModel.h"

#include <system_error>

#include "keys/NameText.h"

namespace korvex {

namespace {

using Kind = ProfileViewAction::Kind;

// Captions and the store's own fixed lines in the window's language; a
// line with a name or a reason in it stays as it came.
std::string shown(std::string_view text) {
    return userText("ProfileManager", std::string(text).c_str());
}

ProfileViewAction message(Kind kind, std::string_view caption, std::string text) {
    ProfileViewAction a;
    a.kind = kind;
    a.caption = shown(caption);
    a.text = shown(text);
    return a;
}

ProfileViewAction chooser(Kind kind, std::string title, std::string folder, std::string fileName) {
    ProfileViewAction a;
    a.kind = kind;
    a.caption = shown(title);
    a.folder = std::move(folder);
    a.fileName = std::move(fileName);
    a.filter = shown(kProfileFileFilter);
    return a;
}

}  // namespace

ProfileManagerModel::ProfileManagerModel(ProfileOperations& operations, std::string exportFolder)
    : m_ops(operations), m_exportFolder(std::move(exportFolder)) {}

void ProfileManagerModel::open() {
    m_pending = Pending::None;
    reload();
}

void ProfileManagerModel::reload(const std::string& select) {
    ProfileListing listing = m_ops.profileList();
    m_profiles = std::move(listing.profiles);
    m_note = listing.note.shown();
    m_renaming.reset();
    m_selection.reset();
    if (select.empty()) return;
    for (std::size_t i = 0; i < m_profiles.size(); ++i)
        if (m_profiles[i].name == select) m_selection = i;
}

std::string ProfileManagerModel::note() const {
    // Empty profiles look like any other in the list; the note says which they are.
    std::string empty;
    for (const ProfileEntry& p : m_profiles)
        if (p.empty) empty += (empty.empty() ? "" : ", ") + p.name;
    if (!empty.empty())
        empty = fillText(KORVEX_TR("ProfileManager", "Empty, nothing to load: %1. Save fills a profile.\n"),
                         {empty});
    if (!m_note.empty()) return empty + m_note;
    if (m_profiles.empty())
        return KORVEX_TR("ProfileManager",
                         "No profiles yet. Click New to keep the current settings as a profile.");
    return empty +
           KORVEX_TR("ProfileManager", "Double-click a name to rename it.\nRight-click the list for more.");
}

// The index needs no check here: select and reload keep it inside m_profiles.
std::string ProfileManagerModel::selectedName() const {
    return m_selection ? m_profiles[*m_selection].name : std::string();
}

// With three profiles, rows 0 to 2 select and row 3 clears the selection.
void ProfileManagerModel::select(std::optional<std::size_t> row) {
    if (row && *row >= m_profiles.size()) row.reset();
    m_selection = row;
}

ProfileViewAction ProfileManagerModel::report(const ProfileResult& r, std::string_view caption) {
    if (r.ok) return {};
    // In the window's language, on one line as korvexctl's is.
    std::string line = r.text().shown();
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return message(Kind::Warn, caption, oneLine(std::move(line)));
}

ProfileViewAction ProfileManagerModel::press(ProfileRegion region) {
    switch (region) {
        case ProfileRegion::Close:
            // An answer that still arrives after closing finds nothing pending and has no effect.
            m_pending = Pending::None;
            return {Kind::Close};
        case ProfileRegion::New:
            return run(ProfileCommand::New);
        case ProfileRegion::Delete:
            return run(ProfileCommand::Delete);
    }
    return {};
}

ProfileViewAction ProfileManagerModel::run(ProfileCommand command) {
    // A command replaces a question nobody answered.
    m_pending = Pending::None;
    switch (command) {
        case ProfileCommand::New:
            return newProfile();
        case ProfileCommand::Copy:
            return copyProfile();
        case ProfileCommand::Save:
            return saveProfile();
        case ProfileCommand::Load:
            return loadProfile();
        case ProfileCommand::Delete:
            return deleteProfile();
    }
    return {};
}

ProfileViewAction ProfileManagerModel::newProfile() {
    if (m_profiles.size() >= kMaxProfiles)
        return message(Kind::Inform, kProfileCaption, profile_messages::kSixProfiles);
    // A new profile keeps what the keyboard is set to now, never an empty state.
    const ProfileResult r = m_ops.newProfile();
    ProfileViewAction a = report(r, kProfileCaption);
    // The operation chooses the name, so the new row can only be found through r.name. After a
    // failure nothing is selected.
    reload(r.ok ? r.name : std::string());
    return a;
}

ProfileViewAction ProfileManagerModel::copyProfile() {
    if (!m_selection)
        return message(Kind::Inform, kProfileCaption,
                       KORVEX_TR_NOOP("ProfileManager", "Please select a profile to copy\n"));
    if (m_profiles.size() >= kMaxProfiles) return {};
    const std::string name = selectedName();
    const ProfileResult r = m_ops.copyProfile(name);
    ProfileViewAction a = report(r, kProfileCaption);
    reload(r.ok ? r.name : name);
    return a;
}

ProfileViewAction ProfileManagerModel::saveProfile() {
    if (!m_selection)
        return message(Kind::Inform, kProfileCaption,
                       KORVEX_TR_NOOP("ProfileManager", "Please select a profile to Save\n"));
    // The chooser says where a copy goes; the profile takes the working state
    // only once it is confirmed, so a cancelled chooser changes nothing.
    m_pending = Pending::ExportOnSave;
    m_pendingName = selectedName();
    return chooser(Kind::ChooseSaveFile, KORVEX_TR_NOOP("ProfileManager", "Save"), m_exportFolder,
                   m_pendingName + kProfileExtension);
}

ProfileViewAction ProfileManagerModel::loadProfile() {
    if (!m_selection)
        return message(Kind::Inform, kProfileCaption,
                       KORVEX_TR_NOOP("ProfileManager", "Please select a profile to Open\n"));
    // Opens on the selected profile, so confirming loads it; another file is
    // imported into the working state and kept as this profile.
    m_pending = Pending::FileToLoad;
    m_pendingName = selectedName();
    return chooser(Kind::ChooseOpenFile, KORVEX_TR_NOOP("ProfileManager", "Load"),
                   m_ops.profileFolder().string(), m_profiles[*m_selection].fileName);
}

ProfileViewAction ProfileManagerModel::deleteProfile() {
    if (m_profiles.size() == 1) return message(Kind::Inform, kProfileCaption, profile_messages::kKeepOne);
    if (!m_selection)
        return message(Kind::Inform, kProfileCaption,
                       KORVEX_TR_NOOP("ProfileManager", "Please select a profile to delete\n"));
    m_pending = Pending::ConfirmDelete;
    m_pendingName = selectedName();
    // The question names the profile it deletes: the selected one, which
    // need not be the one the keyboard was last given.
    ProfileViewAction a = message(Kind::AskOkCancel, kProfileCaption,
                                  KORVEX_TR_NOOP("ProfileManager", "Delete current profile ?"));
    a.text += "\n\n" + m_pendingName;
    return a;
}

ProfileViewAction ProfileManagerModel::answerOkCancel(bool ok) {
    if (m_pending == Pending::ConfirmLoad || m_pending == Pending::ConfirmImport) {
        const bool import = m_pending == Pending::ConfirmImport;
        m_pending = Pending::None;
        const std::string name = m_pendingName;
        if (ok) return load(name, import);
        reload(name);
        return {};
    }
    if (m_pending != Pending::ConfirmDelete) return {};
    m_pending = Pending::None;
    ProfileViewAction a;
    if (ok) a = report(m_ops.deleteProfile(m_pendingName), kProfileCaption);
    // Either way the list is read again; after a Cancel the profile stays
    // selected, so a second Delete asks about it again.
    reload(ok ? std::string() : m_pendingName);
    return a;
}

ProfileViewAction ProfileManagerModel::answerFile(const std::optional<std::string>& file) {
    const Pending pending = m_pending;
    // Cleared before the file is handled, because chosenToLoad may set a new question of its own;
    // a cancelled chooser leaves nothing waiting.
    m_pending = Pending::None;
    const std::string name = m_pendingName;
    if (!file) return {};  // cancelled: nothing changes
    if (pending == Pending::ExportOnSave) {
        ProfileViewAction a = report(m_ops.saveProfile(name, std::filesystem::path(*file)), kProfileCaption);
        reload(name);
        return a;
    }
    if (pending == Pending::FileToLoad) return chosenToLoad(name, std::filesystem::path(*file));
    return {};
}

ProfileViewAction ProfileManagerModel::chosenToLoad(const std::string& name,
                                                    const std::filesystem::path& chosen) {
    std::error_code ec;
    const bool own = std::filesystem::equivalent(chosen, m_ops.profileFile(name), ec);
    const ProfilePreview preview = m_ops.previewLoad(name, own ? std::nullopt : std::optional(chosen));
    if (!preview.ok()) {
        reload(name);
        return message(Kind::Warn, kProfileCaption, preview.error.shown());
    }
    std::string actions;
    if (!preview.actions.empty()) {
        actions = KORVEX_TR("ProfileManager", "Its keys start programs or open files:");
        for (const std::string& line : preview.actions) actions += "\n  " + line;
    }
    // Replacing a profile with another file asks first; loading the profile
    // itself asks only when it would start something.
    if (own && actions.empty()) return load(name, false);
    m_pendingName = name;
    m_pendingFile = chosen;
    m_pending = own ? Pending::ConfirmLoad : Pending::ConfirmImport;
    const std::string question =
        own ? fillText(KORVEX_TR("ProfileManager", "Load profile %1?"), {name})
            : fillText(KORVEX_TR("ProfileManager", "Replace profile %1 with %2?"), {name, chosen.string()});
    return message(Kind::AskOkCancel, kProfileCaption,
                   actions.empty() ? question : question + "\n\n" + actions);
}

ProfileViewAction ProfileManagerModel::load(const std::string& name, bool import) {
    if (!m_ops.holdsUnkeptEdits()) return loadNow(name, import);
    // Loading replaces the working state: edits no profile keeps are asked
    // about first, as automatic switching waits for them.
    m_pending = Pending::KeepEdits;
    m_pendingName = name;
    m_pendingImport = import;
    return message(Kind::AskSaveDiscard, kProfileCaption, keepEditsQuestion(name, m_ops.keepsEditsIn()));
}

std::string keepEditsQuestion(const std::string& loading, const std::string& keptIn) {
    const std::string where = keptIn.empty() ? KORVEX_TR("ProfileManager", "a new profile") : keptIn;
    return fillText(KORVEX_TR("ProfileManager",
                              "Loading %1 replaces changes that no profile keeps.\n\n"
                              "Save keeps them in %2 first; Discard loads %1 without them."),
                    {loading, where});
}

ProfileViewAction ProfileManagerModel::loadNow(const std::string& name, bool import) {
    ProfileViewAction a =
        report(import ? m_ops.importProfile(m_pendingFile, name) : m_ops.loadProfile(name), kProfileCaption);
    reload(name);
    return a;
}

ProfileViewAction ProfileManagerModel::answerSaveDiscard(KeepChoice choice) {
    if (m_pending != Pending::KeepEdits) return {};
    m_pending = Pending::None;
    const std::string name = m_pendingName;
    if (choice == KeepChoice::Cancel) {
        reload(name);
        return {};
    }
    if (choice == KeepChoice::Save) {
        const ProfileResult kept = m_ops.keepEdits();
        if (!kept.ok) {
            // Nothing is loaded over edits that could not be kept.
            ProfileViewAction a = report(kept, kProfileCaption);
            reload(name);
            return a;
        }
    }
    return loadNow(name, m_pendingImport);
}

bool ProfileManagerModel::beginRename(std::size_t row) {
    // An earlier rename ends here even when the new row is refused.
    m_renaming.reset();
    if (row >= m_profiles.size()) return false;
    m_renaming = row;
    return true;
}

ProfileViewAction ProfileManagerModel::finishRename(const std::string& typed) {
    const std::optional<std::size_t> row = m_renaming;
    m_renaming.reset();
    if (!row || *row >= m_profiles.size()) {
        reload();
        return {};
    }
    const std::string oldName = m_profiles[*row].name;
    const ProfileResult r = m_ops.renameProfile(oldName, typed);
    // A refused name shows the old one again; the bare "Fail" (the folder
    // refused the rename itself) goes under the program's title, the other
    // reasons under the window's.
    ProfileViewAction a = report(
        r, r.message.english() == profile_messages::kRenameFailed ? kProfileAppTitle : kProfileCaption);
    reload(r.ok ? r.name : oldName);
    return a;
}

}  // namespace korvex
