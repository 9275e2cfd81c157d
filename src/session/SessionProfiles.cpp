// Profiles: loading, switching (with the undo when a switch fails), stepping,
// importing, exporting, previewing, saving, creating, copying, renaming and
// deleting them, and which profile is active and whether it was edited.
#include "session/Session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/ProfileChangeNote.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

// Two whole sentences one after the other.
Text joined(const Text& first, const Text& then) {
    if (first.empty() || then.empty()) return first.empty() ? then : first;
    return KORVEX_TEXT("Profiles", "%1 %2").arg(first).arg(then);
}

}  // namespace

void Session::refreshListing() {
    if (m_listingHolds > 0 && m_listingRead) return;
    m_profileStore.Refresh();
    m_listingRead = m_listingHolds > 0;
}

const ProfileStore& Session::profiles() {
    refreshListing();
    return m_profileStore;
}

std::optional<std::size_t> Session::findProfile(const std::string& name, ProfileResult& missing) {
    refreshListing();
    if (auto i = m_profileStore.find(name)) return i;
    const Text none = KORVEX_TEXT("Profiles", "There is no profile named \"%1\".").arg(name);
    missing = ProfileResult{false, joined(none, m_profileStore.listNote()), {}, name};
    return std::nullopt;
}

std::optional<ProfileResult> Session::profileRefusal(bool fromWorking) const {
    if (EditResult b = refusedWhileBusy(); !b) return ProfileResult{false, b.error, {}, {}};
    // A profile holds the working state: one made while keymap.bin could not
    // be read would hold what the keyboard showed, not what the user kept;
    // and a state loaded into the working copies could never be saved.
    if (!m_keymapUnreadable.empty())
        return ProfileResult{
            false,
            KORVEX_TEXT("Profiles", "not changing the working state: %1 could not be read at start: %2")
                .arg(m_files.keymap.string())
                .arg(m_keymapUnreadable),
            {},
            {}};
    // A profile is made only from a whole working state: one of zeros would
    // switch every key off once applied.
    if (fromWorking && !m_keymapWhole.empty()) return ProfileResult{false, m_keymapWhole, {}, {}};
    return std::nullopt;
}

std::optional<ProfileResult> Session::followRefusal(bool writesKeymap) const {
    // settings.json names profiles: a change it cannot follow is not made.
    if (Text why = settingsRefusal(m_files.settings); !why.empty())
        return ProfileResult{
            false, KORVEX_TEXT("Profiles", "The profiles were not changed: %1").arg(why), {}, {}};
    if (writesKeymap) {
        if (Text why = replaceRefusal(m_files.keymap); !why.empty())
            return ProfileResult{
                false,
                KORVEX_TEXT("Profiles", "The working state could not be saved, so nothing was changed: %1")
                    .arg(why),
                {},
                {}};
    }
    return std::nullopt;
}

ProfileResult Session::takeProfile(ProfileResult r, const SettingsImage& image,
                                   const KeyAssignmentTable& table, bool save) {
    if (!r) return r;
    replaceWorking(image, table);
    normaliseColourMode();
    // The program's profile key works from every profile: the profile takes
    // it on top of its own key map (its file keeps what it holds).
    if (const auto key = carriedKey()) {
        const bool own = ownActionAt(*m_state, *key);
        carryProfileKey(*m_state, *key);
        if (own)
            r.detail = joined(r.detail, KORVEX_TEXT("Profiles",
                                                    "%1 is the profile key: the action this profile "
                                                    "gives it waits in its file until the profile key "
                                                    "is turned off.")
                                            .arg(key->name));
    }
    if (!save) return r;
    if (FileResult w = saveKeymap(false); !w)
        return {
            false, KORVEX_TEXT("Profiles", "The working state was not saved: %1").arg(w.error), {}, r.name};
    return r;
}

ProfileResult Session::loadProfile(const std::string& name, ProfileChangeReason reason) {
    return loadProfileInto(name, reason, true);
}

ProfileResult Session::loadProfileInto(const std::string& name, ProfileChangeReason reason, bool save) {
    if (auto refused = profileRefusal(false)) return *refused;
    if (auto refused = followRefusal(false)) return *refused;
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    auto image = std::make_unique<SettingsImage>(m_state->workingImage);
    auto table = std::make_unique<KeyAssignmentTable>(m_state->workingTable);
    const std::uint64_t before = ActiveProfile::fingerprint(*m_state);
    ProfileResult r = takeProfile(m_profileStore.LoadProfile(*i, *image, *table), *image, *table, false);
    if (!r) return r;
    return loadedThenKeymap(std::move(r), name, reason, before, save);
}

ProfileResult Session::loadedThenKeymap(ProfileResult r, const std::string& name, ProfileChangeReason reason,
                                        std::uint64_t before, bool save) {
    // settings.json first: a start after a crash before keymap.bin holds the
    // profile finds the record of the load and drops it (mend()).
    if (FileResult a = m_active->loaded(name, *m_state, reason, before); !a)
        r.detail =
            joined(r.detail, KORVEX_TEXT("Profiles", "The loaded profile was not recorded: %1").arg(a.error));
    if (save) {
        if (FileResult w = saveKeymap(false); !w)
            return {false, KORVEX_TEXT("Profiles", "The working state was not saved: %1").arg(w.error),
                    r.detail, r.name};
    }
    // The keyboard, read and there, holds it already: nothing is left to take.
    if (m_readTaken && m_connection->commandOpen() && !pending()) {
        if (const auto promoted = m_active->applied(*m_state)) {
            activeProfileChanged(*promoted);
            return r;
        }
    }
    notify(change::Profiles);
    return r;
}

struct Session::SwitchUndo {
    SettingsImage image;
    KeyAssignmentTable table;
    bool diyEditMode = false;
    std::unique_ptr<SettingsImage> unsaved;
    std::optional<ActiveProfile::Loaded> loaded;
};

void Session::undoSwitch(SwitchUndo& u) {
    // The keyboard keeps what it acknowledged (the synced copy); the working
    // state, and so keymap.bin, is what it was before the switch.
    m_state->workingImage = u.image;
    m_state->workingTable = u.table;
    m_unsaved = std::move(u.unsaved);
    recomputeChanged(*m_state);
    m_diyEditMode = u.diyEditMode;
    m_active->restoreLoaded(u.loaded);
    m_active->thaw();
    m_preparedKeymap.reset();
}

ActionResult Session::switchProfile(const std::string& name, ProfileChangeReason reason) {
    ActionResult refused;
    if (busy()) {
        refused.device = {OperationStatus::Busy};
        return refused;
    }
    // The load and what the listeners are told use one listing of the folder.
    const ListingHeld listing(*this);
    // The profile becomes the active one only once the keyboard holds it; a
    // switch the keyboard refuses or fails to take leaves the working state,
    // keymap.bin, settings.json and what the listeners were told as they were.
    auto undo = std::make_shared<SwitchUndo>();
    undo->image = m_state->workingImage;
    undo->table = m_state->workingTable;
    undo->diyEditMode = m_diyEditMode;
    if (m_unsaved) undo->unsaved = std::make_unique<SettingsImage>(*m_unsaved);
    undo->loaded = m_active->loadedProfile();
    m_active->holdWrites();
    m_active->freeze(*m_state);
    // Nothing is told until the keyboard has been given the first command.
    m_held.emplace();
    ProfileResult r = loadProfileInto(name, reason, false);
    if (!r) {
        m_held.reset();
        m_active->thaw();
        m_active->release();
        refused.refusal = r.line();
        return refused;
    }
    ActionStart start = beginApply();
    if (!start.sequence) {
        // What the load would have told is dropped with it.
        m_held.reset();
        if (start.refused.device.ok()) {
            // The keyboard holds the profile already.
            m_active->thaw();
            flushHeld();
            if (const auto promoted = m_active->applied(*m_state)) activeProfileChanged(*promoted);
            start.refused.save = saveKeymap(false);
            notify(change::Everything);
        } else {
            undoSwitch(*undo);
            notify(change::Link);  // the keyboard may have gone
        }
        m_active->release();
        return start.refused;
    }
    // settings.json is not written until the end: a crash meanwhile must not
    // leave a profile recorded as loaded that keymap.bin does not hold.
    ActionResult started =
        startOnWorker(std::move(start), ActionKind::Apply, [this, undo](ActionResult& end) {
            m_active->release();          // written once the end has been announced
            if (end.device.ok()) return;  // the end of the Apply made it the active profile
            undoSwitch(*undo);
            notify(change::Everything);
        });
    flushHeld();
    if (busy()) prepareKeymap();
    return started;
}

ProfileResult Session::importProfile(const std::filesystem::path& file, const std::string& name,
                                     ProfileChangeReason reason) {
    if (auto refused = profileRefusal(false)) return *refused;
    // Refused before the profile is written: an import is all or nothing.
    if (auto refused = followRefusal(true)) return *refused;
    m_profileStore.Refresh();
    auto image = std::make_unique<SettingsImage>(m_state->workingImage);
    auto table = std::make_unique<KeyAssignmentTable>(m_state->workingTable);
    const std::uint64_t before = ActiveProfile::fingerprint(*m_state);
    ProfileResult r =
        takeProfile(m_profileStore.ImportProfile(file, name, *image, *table), *image, *table, false);
    if (!r) return r;
    r = loadedThenKeymap(std::move(r), r.name.empty() ? name : r.name, reason, before, true);
    notify(change::Profiles);
    return r;
}

ProfilePreview Session::previewProfile(const std::string& name,
                                       const std::optional<std::filesystem::path>& file) {
    if (file) return ProfileStore::Inspect(*file, "\"" + file->string() + "\"");
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return {missing.line(), {}};
    return ProfileStore::Inspect(m_profileStore.pathOf(*i), "The profile \"" + name + "\"");
}

ProfileResult Session::exportProfile(const std::string& name, const std::filesystem::path& file,
                                     bool replace) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    if (!replace) {
        if (Text why = foreignStateFileRefusal(file); !why.empty())
            return {false, KORVEX_TEXT("Profiles", "The profile \"%1\" was not exported").arg(name), why,
                    name};
    }
    return m_profileStore.ExportProfile(*i, file);
}

ProfileResult Session::saveProfile(const std::string& name,
                                   const std::optional<std::filesystem::path>& exportPath, bool replace) {
    if (auto refused = profileRefusal(true)) return *refused;
    if (exportPath && !replace) {
        if (Text why = foreignStateFileRefusal(*exportPath); !why.empty())
            return {false, KORVEX_TEXT("Profiles", "The profile \"%1\" was not saved").arg(name), why, name};
    }
    // The profile keeps the key under the profile key, not the profile key.
    const std::unique_ptr<WorkingState> kept = stateForProfile();
    m_profileStore.Refresh();
    const SettingsImage& image = kept->workingImage;
    const KeyAssignmentTable& table = kept->workingTable;
    ProfileResult r;
    if (auto i = m_profileStore.find(name)) {
        r = m_profileStore.SaveProfile(*i, image, table, exportPath);
    } else {
        r = m_profileStore.CreateProfile(image, table, name);
        if (r && exportPath)
            r = m_profileStore.SaveProfile(*m_profileStore.find(r.name), image, table, exportPath);
    }
    if (r) {
        m_active->saved(name, *m_state);
        notify(change::Profiles);
    }
    return r;
}

ProfileResult Session::newProfile(const std::string& name) {
    if (auto refused = profileRefusal(true)) return *refused;
    const std::unique_ptr<WorkingState> kept = stateForProfile();
    m_profileStore.Refresh();
    ProfileResult r = m_profileStore.CreateProfile(kept->workingImage, kept->workingTable, name);
    if (r) notify(change::Profiles);
    return r;
}

ProfileResult Session::copyProfile(const std::string& name) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    ProfileResult r = m_profileStore.CopyProfile(*i);
    if (r) notify(change::Profiles);
    return r;
}

ProfileResult Session::renameProfile(const std::string& name, const std::string& newName,
                                     ProfileChangeReason reason) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    if (auto refused = followRefusal(false)) return *refused;
    // The rules and the active profile take the new name before the file
    // does, with a note that a start after a crash settles.
    const std::string to = ProfileStore::typedName(newName);
    AutoProfileSettings rules = readAutoProfileSettings(m_files.settings);
    const bool follow = to != name && followRename(rules, name, to);
    const bool active = to != name && name == m_active->name();
    // The profile loaded and not applied yet follows too.
    const bool loaded = to != name && m_active->loadedProfile() && m_active->loadedProfile()->name == name;
    const bool noted = follow || active || loaded;
    if (noted) {
        const FolderChange change{m_profileStore.profiles()[*i].fileName, to + kProfileExtension};
        FileResult w =
            noteFolderChange(m_files.settings, change, follow ? std::optional(rules) : std::nullopt);
        if (w && (active || loaded)) w = m_active->renamed(name, to);
        if (!w) {
            folderUnchanged(m_files.settings);
            m_active->load();
            return {false,
                    KORVEX_TEXT("Profiles",
                                "The profile was not renamed: the settings that name it could not be saved"),
                    w.error, name};
        }
    }
    ProfileResult r = m_profileStore.RenameProfile(*i, newName);
    const bool renamed = r && r.name == to && to != name;
    if (noted) {
        if (renamed) {
            folderChanged(m_files.settings);
        } else {
            folderUnchanged(m_files.settings);
            m_active->load();
        }
    }
    if (renamed && active)
        activeProfileChanged(reason);
    else if (r)
        notify(change::Profiles);
    return r;
}

ProfileResult Session::deleteProfile(const std::string& name, ProfileChangeReason reason) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    if (auto refused = followRefusal(false)) return *refused;
    AutoProfileSettings rules = readAutoProfileSettings(m_files.settings);
    const std::string line = followDelete(rules, name);
    const bool active = name == m_active->name();
    const bool loaded = m_active->loadedProfile() && m_active->loadedProfile()->name == name;
    // The last profile stays (the store refuses): nothing to note.
    const bool noted = (!line.empty() || active || loaded) && m_profileStore.profiles().size() > 1;
    if (noted) {
        FileResult w = noteFolderChange(m_files.settings, {m_profileStore.profiles()[*i].fileName, {}},
                                        line.empty() ? std::nullopt : std::optional(rules));
        if (w && active) w = m_active->drop();
        if (w && loaded) w = m_active->dropLoaded();
        if (!w) {
            folderUnchanged(m_files.settings);
            m_active->load();
            return {false,
                    KORVEX_TEXT("Profiles",
                                "The profile was not deleted: the settings that name it could not be saved"),
                    w.error, name};
        }
    }
    ProfileResult r = m_profileStore.DeleteProfile(*i);
    if (noted) {
        if (r) {
            folderChanged(m_files.settings);
        } else {
            folderUnchanged(m_files.settings);
            m_active->load();
        }
    }
    if (r && !line.empty()) r.detail = joined(r.detail, line);
    if (r && active)
        activeProfileChanged(reason);
    else if (r)
        notify(change::Profiles);
    return r;
}

ProfileResult Session::steppedProfile(int step, const std::string& from) {
    const std::string& start = from.empty() ? m_active->name() : from;
    const std::vector<ProfileEntry>& list = profiles().profiles();
    if (list.empty()) return {false, KORVEX_TEXT("Profiles", "There are no profiles to switch to."), {}, {}};
    const int count = int(list.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (list[std::size_t(i)].name == start) at = i;
    int to;
    if (at < 0)
        // None active (or it is gone): forward starts at the first, backward at the last.
        to = step > 0 ? (step - 1) % count : (count + (step % count)) % count;
    else
        to = ((at + step) % count + count) % count;
    if (count == 1 && at == 0)
        return {
            false,
            KORVEX_TEXT("Profiles", "\"%1\" is the only profile; there is no other to switch to.").arg(start),
            {},
            start};
    return {true, {}, {}, list[std::size_t(to)].name};
}

ActionResult Session::switchProfileBy(int step, ProfileChangeReason reason) {
    ActionResult refused;
    if (busy()) {
        refused.device = {OperationStatus::Busy};
        return refused;
    }
    const ListingHeld listing(*this);
    const ProfileResult target = steppedProfile(step);
    if (!target) {
        refused.refusal = target.text();
        return refused;
    }
    return switchProfile(target.name, reason);
}

bool Session::holdsUnkeptEdits() {
    const bool edits = !m_active->name().empty() ? activeProfileEdited() : pending();
    // A state some profile holds byte for byte is kept, whatever made it.
    return edits && profileHoldingWorkingState().empty();
}

ProfileResult Session::keepUnkeptEdits() {
    if (!m_active->name().empty() && profiles().find(m_active->name()))
        return saveProfile(m_active->name(), std::nullopt);
    return newProfile();
}

bool Session::activeProfileEdited() const {
    return m_active->edited(*m_state);
}

std::string Session::profileHoldingWorkingState() {
    m_profileStore.Refresh();
    const std::uint64_t mine = ActiveProfile::fingerprint(*m_state);
    auto probe = std::make_unique<WorkingState>(*m_state);
    const auto key = carriedKey();
    for (std::size_t i = 0; i < m_profileStore.profiles().size(); ++i) {
        if (!m_profileStore.LoadProfile(i, probe->workingImage, probe->workingTable)) continue;
        // As the profile becomes the working state: with the profile key carried in.
        if (key) carryProfileKey(*probe, *key);
        if (ActiveProfile::fingerprint(*probe) == mine) return m_profileStore.profiles()[i].name;
    }
    return {};
}

std::string Session::activeProfileLabel() const {
    return m_active->label(*m_state);
}

void Session::activeProfileChanged(ProfileChangeReason reason) {
    announce(notice::ProfileChanged{m_active->name(), reason});
    notify(change::Profiles);
}

void Session::followActiveProfile(const Notice& n) {
    // Only a whole read says what the keyboard holds.
    const auto* read = std::get_if<notice::KeyboardRead>(&n);
    if (read && read->startUp && read->outcome == ReadOutcome::Complete && m_active->keyboardRead(*m_state))
        activeProfileChanged(ProfileChangeReason::Auto);
}

}  // namespace korvex
