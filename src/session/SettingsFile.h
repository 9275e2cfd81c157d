#pragma once
// settings.json in the data folder: the program's own settings beside the
// user's files (the active profile, whether profile changes are announced on
// the desktop). One JSON object; members this program does not know are kept
// as they are, so an older and a newer version can share the file.
//
// Plain functions; the session's thread.

#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Json.h"

namespace korvex {

inline constexpr const char* kSettingsFileName = "settings.json";

// The file's object; an empty one when the file is missing, unreadable or not
// a JSON object (said in the log).
json::Value readSettingsFile(const std::filesystem::path& file);
// Sets one member (null removes its value) and writes the file atomically.
FileResult writeSettingsMember(const std::filesystem::path& file, const std::string& key, json::Value value);

// Whether a switch by the profile key is announced with a desktop
// notification (on unless turned off).
bool profileNotificationsOn(const std::filesystem::path& file);
FileResult setProfileNotifications(const std::filesystem::path& file, bool on);

}  // namespace korvex
