#pragma once
// settings.json in the data folder: the program's own settings beside the
// user's files (the active profile, whether profile changes are announced on
// the desktop). One JSON object; members this program does not know are kept
// as they are, so an older and a newer version can share the file.
//
// Plain functions; the session's thread.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Json.h"

namespace korvex {

inline constexpr const char* kSettingsFileName = "settings.json";

// What the file holds, or why it could not be taken: a file that exists but
// cannot be read, or is not a JSON object, is never written over (it may
// hold the user's rules): `error` says why, and every write refuses.
struct SettingsRead {
    json::Value value = json::Object{};  // the object; empty when missing or not taken
    Text error;                          // one line; empty when the file was read or is missing
    bool ok() const { return error.empty(); }
};
SettingsRead readSettings(const std::filesystem::path& file);
// The file's object; an empty one when the file is missing, unreadable or not
// a JSON object (said in the log).
json::Value readSettingsFile(const std::filesystem::path& file);
// Sets one member (null removes its value) and writes the file atomically;
// refused, with the file left as it is, when it could not be read.
FileResult writeSettingsMember(const std::filesystem::path& file, const std::string& key, json::Value value);
// Several members in one write: they change together or not at all.
FileResult writeSettingsMembers(const std::filesystem::path& file,
                                std::vector<std::pair<std::string, json::Value>> members);
// Why a write of the file would be refused now (it cannot be read or parsed,
// or cannot be written); empty when one would go through.
Text settingsRefusal(const std::filesystem::path& file);

// Whether a switch by the profile key is announced with a desktop
// notification (on unless turned off).
bool profileNotificationsOn(const std::filesystem::path& file);
FileResult setProfileNotifications(const std::filesystem::path& file, bool on);

// The profile key: one key of the keyboard that cycles the profiles whichever
// profile is loaded ("profileKey": {"key": "F12", "direction": "next"}). The
// key is named as korvexctl map names keys; `step` is 1 (next) or -1 (previous).
struct ProfileKeySetting {
    std::string key;
    int step = 1;
    bool operator==(const ProfileKeySetting&) const = default;
};
// None when the member is absent or not a key and a direction.
std::optional<ProfileKeySetting> profileKeySetting(const std::filesystem::path& file);
FileResult setProfileKeySetting(const std::filesystem::path& file, const std::optional<ProfileKeySetting>& key);

// The language the windows speak: a language code ("de", "pt_BR"), "en", or
// empty to follow the desktop (the member absent). Read at the window's start.
std::string languageSetting(const std::filesystem::path& file);
FileResult setLanguageSetting(const std::filesystem::path& file, const std::string& code);

}  // namespace korvex
