/*
 * Reads the settings file as one JSON object and changes it one member at a time by reading it,
 * setting the member and writing the whole text back. Nothing is cached, so each query sees what
 * is on disk at that moment.
 */
#include "session/SettingsFile.h"

#include <utility>

#include "platform/Log.h"

namespace korvex {

namespace {

// The settings file is small; anything larger is not ours.
constexpr std::size_t kMaxSettingsFile = 64 * 1024;

// Shared by the reader and the writer below; changing it would orphan the choice in existing
// files.
constexpr const char* kNotificationsKey = "profileNotifications";

}  // namespace

// Returns an object in every case, an empty one on failure. A missing file is normal and is not
// logged.
json::Value readSettingsFile(const std::filesystem::path& file) {
    ReadFileResult r = readFileBounded(file, kMaxSettingsFile);
    if (!r.ok) {
        if (!r.missing) logLine(LogCategory::Files, "settings not read: " + r.error);
        return json::Object{};
    }
    json::ParseResult p =
        json::parse(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()));
    if (!p.value || !p.value->isObject()) {
        logLine(LogCategory::Files, "settings not read: " + file.string() + " is not a JSON object");
        return json::Object{};
    }
    return std::move(*p.value);
}

FileResult writeSettingsMember(const std::filesystem::path& file, const std::string& key, json::Value value) {
    json::Value settings = readSettingsFile(file);
    settings.set(key, std::move(value));
    const std::string text = json::write(settings) + "\n";
    FileResult r = writeFileAtomically(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!r.ok) logLine(LogCategory::Files, "settings not saved: " + r.error);
    return r;
}

bool profileNotificationsOn(const std::filesystem::path& file) {
    // Only a stored false turns notifications off; any other value counts as on.
    return readSettingsFile(file)[kNotificationsKey] != json::Value(false);
}

FileResult setProfileNotifications(const std::filesystem::path& file, bool on) {
    return writeSettingsMember(file, kNotificationsKey, on);
}

}  // namespace korvex
