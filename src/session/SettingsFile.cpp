/*
 * Reads and changes members of one JSON object kept on disk. Getters and setters both go through
 * readSettings, which tells a missing file (an empty object, no error) from one that exists but
 * cannot be taken (an error). Getters log such an error and carry on with the empty object, so
 * their callers get defaults, while setters stop on it and leave the file alone. A change is a
 * read, a merge in memory and one atomic replacement. Nothing is cached between calls.
 */
#include "session/SettingsFile.h"

#include <utility>

#include "platform/Log.h"

namespace korvex {

namespace {

// The settings file is small; anything larger is not ours.
constexpr std::size_t kMaxSettingsFile = 64 * 1024;

constexpr const char* kNotificationsKey = "profileNotifications";
constexpr const char* kLanguageKey = "language";
constexpr const char* kProfileKeyKey = "profileKey";

}  // namespace

SettingsRead readSettings(const std::filesystem::path& file) {
    SettingsRead out;
    // The bound is one byte over the limit so that the size check below can tell a file of exactly
    // 65536 bytes, which is accepted, from one of 65537.
    ReadFileResult r = readFileBounded(file, kMaxSettingsFile + 1);
    if (!r.ok) {
        // A missing file leaves the error empty, so ok() holds and a first write can create the
        // file.
        if (!r.missing) out.error = r.error;
        return out;
    }
    if (r.bytes.size() > kMaxSettingsFile) {
        out.error = KORVEX_TEXT("Files", "%1 is larger than %2 KiB: it is not this program's settings file")
                        .arg(file.string())
                        .arg(std::to_string(kMaxSettingsFile / 1024));
        return out;
    }
    json::ParseResult p =
        json::parse(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()));
    if (!p.value || !p.value->isObject()) {
        out.error =
            p.error.empty()
                ? KORVEX_TEXT("Files", "%1 is not a JSON object").arg(file.string())
                : KORVEX_TEXT("Files", "%1 is not a JSON object (%2)").arg(file.string()).arg(p.error);
        return out;
    }
    out.value = std::move(*p.value);
    return out;
}

json::Value readSettingsFile(const std::filesystem::path& file) {
    SettingsRead r = readSettings(file);
    if (!r.ok()) logLine(LogCategory::Files, "settings not read: " + r.error.english());
    // On failure the value is still the default empty object, because readSettings fills it in
    // only after its last check.
    return std::move(r.value);
}

namespace {

Text keptAsItIs(const std::filesystem::path& file, const Text& why) {
    return KORVEX_TEXT(
               "Files",
               "not changing %1, which could not be read: %2; it is left as it is until it is mended or "
               "removed")
        .arg(file.string())
        .arg(why);
}

}  // namespace

FileResult writeSettingsMembers(const std::filesystem::path& file,
                                std::vector<std::pair<std::string, json::Value>> members) {
    SettingsRead read = readSettings(file);
    if (!read.ok()) {
        FileResult r{false, keptAsItIs(file, read.error)};
        logLine(LogCategory::Files, "settings not saved: " + r.error.english());
        return r;
    }
    json::Value settings = std::move(read.value);
    // Members not named here go back as they were read.
    for (auto& [key, value] : members) settings.set(key, std::move(value));
    const std::string text = json::write(settings) + "\n";
    FileResult r = writeFileAtomically(
        file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!r.ok) logLine(LogCategory::Files, "settings not saved: " + r.error.english());
    return r;
}

FileResult writeSettingsMember(const std::filesystem::path& file, const std::string& key, json::Value value) {
    std::vector<std::pair<std::string, json::Value>> members;
    members.emplace_back(key, std::move(value));
    return writeSettingsMembers(file, std::move(members));
}

Text settingsRefusal(const std::filesystem::path& file) {
    // The contents are checked first, as a write would do, so the caller sees the same text before
    // trying as after failing.
    if (SettingsRead read = readSettings(file); !read.ok()) return keptAsItIs(file, read.error);
    return replaceRefusal(file);
}

bool profileNotificationsOn(const std::filesystem::path& file) {
    // Only a literal false turns this off: an absent member, or one holding the string "no", still
    // counts as on.
    return readSettingsFile(file)[kNotificationsKey] != json::Value(false);
}

FileResult setProfileNotifications(const std::filesystem::path& file, bool on) {
    return writeSettingsMember(file, kNotificationsKey, on);
}

std::optional<ProfileKeySetting> profileKeySetting(const std::filesystem::path& file) {
    // Kept in a named local so that the references taken from it below stay valid.
    const json::Value settings = readSettingsFile(file);
    const json::Value& v = settings[kProfileKeyKey];
    const json::Value& direction = v["direction"];
    if (!v["key"].isString() || v["key"].asString().empty()) return std::nullopt;
    // An absent direction passes and means next; an unknown word such as "up" voids the whole
    // setting.
    if (!direction.isNull() && direction != json::Value("next") && direction != json::Value("previous"))
        return std::nullopt;
    return ProfileKeySetting{v["key"].asString(), direction == json::Value("previous") ? -1 : 1};
}

FileResult setProfileKeySetting(const std::filesystem::path& file, const std::optional<ProfileKeySetting>& key) {
    if (!key) return writeSettingsMember(file, kProfileKeyKey, json::Value());
    // Only the sign of the step is kept: -3 is stored as "previous" and read back as -1, and 0
    // comes back as 1.
    return writeSettingsMember(
        file, kProfileKeyKey,
        json::Object{{"key", key->key}, {"direction", key->step < 0 ? "previous" : "next"}});
}

std::string languageSetting(const std::filesystem::path& file) {
    const json::Value settings = readSettingsFile(file);
    const json::Value& v = settings[kLanguageKey];
    return v.isString() ? v.asString() : std::string();
}

FileResult setLanguageSetting(const std::filesystem::path& file, const std::string& code) {
    // An empty code is stored as null, which languageSetting reads back as an empty string because
    // it is not a string value.
    return writeSettingsMember(file, kLanguageKey, code.empty() ? json::Value() : json::Value(code));
}

}  // namespace korvex
