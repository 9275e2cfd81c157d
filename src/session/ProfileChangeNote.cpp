/*
 * Keeps settings.json and the profile folder in step across a rename or delete that may be cut
 * short. noteFolderChange comes first and writes the note beside the new rules; the caller then
 * changes the folder and ends with folderChanged or folderUnchanged, which both remove the note.
 * settleFolderChange runs at start and picks one of these two by looking at the folder.
 */
#include "session/ProfileChangeNote.h"

#include <utility>
#include <vector>

#include "session/SettingsFile.h"

namespace korvex {

namespace {

constexpr const char* kNoteKey = "profileFolderChange";
constexpr const char* kActiveKey = "activeProfile";

// The members a folder change may rewrite.
const char* const kFollowing[] = {kAutoProfilesKey, kActiveKey};

}  // namespace

FileResult noteFolderChange(const std::filesystem::path& settings, const FolderChange& change,
                            const std::optional<AutoProfileSettings>& rules) {
    SettingsRead now = readSettings(settings);
    if (!now.ok()) return {false, now.error};
    json::Value before = json::Object{};
    // A member that is absent stays out of the note; folderUnchanged then reads null for it and
    // removes it again.
    for (const char* key : kFollowing)
        if (!now.value[key].isNull()) before.set(key, now.value[key]);
    json::Value note = json::Object{{"gone", change.gone}, {"before", std::move(before)}};
    if (!change.made.empty()) note.set("made", change.made);
    std::vector<std::pair<std::string, json::Value>> members;
    members.emplace_back(kNoteKey, std::move(note));
    if (rules) members.emplace_back(kAutoProfilesKey, toJson(*rules));
    return writeSettingsMembers(settings, std::move(members));
}

FileResult folderChanged(const std::filesystem::path& settings) {
    return writeSettingsMember(settings, kNoteKey, nullptr);
}

// Needs a standing note: without one both members would read as null and be removed.
// settleFolderChange checks for that before it calls.
FileResult folderUnchanged(const std::filesystem::path& settings) {
    SettingsRead now = readSettings(settings);
    if (!now.ok()) return {false, now.error};
    const json::Value& before = now.value[kNoteKey]["before"];
    std::vector<std::pair<std::string, json::Value>> members;
    for (const char* key : kFollowing) members.emplace_back(key, before[key]);
    members.emplace_back(kNoteKey, nullptr);
    return writeSettingsMembers(settings, std::move(members));
}

std::string settleFolderChange(const std::filesystem::path& settings, const std::filesystem::path& folder) {
    SettingsRead now = readSettings(settings);
    if (!now.ok()) return {};
    const json::Value& note = now.value[kNoteKey];
    if (note.isNull()) return {};
    // A missing or empty name counts as not in the folder. For a rename of A to B stopped before
    // the folder changed, A is found and B is not, so `happened` is false and the old members
    // return.
    auto inFolder = [&](const json::Value& name) {
        std::error_code ec;
        return name.isString() && !name.asString().empty() &&
               std::filesystem::exists(folder / name.asString(), ec);
    };
    // A rename happened when the new file is there and the old one is not; a
    // delete when the file is gone.
    const bool happened =
        note["made"].isNull() ? !inFolder(note["gone"]) : inFolder(note["made"]) && !inFolder(note["gone"]);
    const FileResult w = happened ? folderChanged(settings) : folderUnchanged(settings);
    const std::string what = happened ? "kept the settings that follow a profile change that was made"
                                      : "put back the settings of a profile change that was not made";
    return w ? what : what + ", but could not save them: " + w.error.english();
}

}  // namespace korvex
