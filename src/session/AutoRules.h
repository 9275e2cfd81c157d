#pragma once
// The rules of automatic profiles: which profile the keyboard takes for the
// application in front. An ordered list, the first enabled rule that matches
// wins; each matches the Wayland app id, either half of WM_CLASS or the
// executable's file name (or any of them), exactly or as a glob (`*`, `?`),
// ignoring case. When no rule matches, the fallback says what happens: stay,
// go back to the profile chosen by hand, or take a named profile.
//
// Rules name profiles by name: a rename is followed and a deleted profile's
// rules are turned off (the session does both, so korvexctl's rename and
// delete keep them right too). Everything lives in settings.json under
// "autoProfiles"; the feature is off until the user turns it on.
//
// Plain values and files; the session's thread.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/focus/FocusEvent.h"
#include "platform/Json.h"

namespace korvex {

inline constexpr const char* kAutoProfilesKey = "autoProfiles";
inline constexpr std::chrono::milliseconds kDefaultSettleTime{300};
inline constexpr std::size_t kMaxAutoRules = 64;

enum class MatchField { Any, AppId, WmClass, Executable };

struct AutoRule {
    bool enabled = true;
    MatchField field = MatchField::Any;
    std::string pattern;  // exact, or a glob with * and ?; case ignored
    std::string profile;

    // "class:steam", "app:org.gnome.Nautilus", "exe:code", or a bare pattern for any field.
    std::string match() const;
    bool operator==(const AutoRule&) const = default;
};

// "app:", "class:", "exe:" or nothing before the pattern. Nothing (and a
// message) for an empty pattern or an unknown prefix.
std::optional<AutoRule> parseMatch(std::string_view match, std::string* error = nullptr);

enum class FallbackKind { Stay, Manual, Profile };
struct AutoFallback {
    FallbackKind kind = FallbackKind::Stay;
    std::string profile;  // for Profile
    bool operator==(const AutoFallback&) const = default;
};

struct AutoProfileSettings {
    bool on = false;
    std::vector<AutoRule> rules;
    AutoFallback fallback;
    std::chrono::milliseconds settle = kDefaultSettleTime;
    std::string backend;  // empty: worked out from the desktop
    bool operator==(const AutoProfileSettings&) const = default;
};

// Case-insensitive (ASCII) glob: `*` any run, `?` one byte; no wildcard means exact.
bool globMatch(std::string_view pattern, std::string_view text);
bool ruleMatches(const AutoRule& rule, const FocusEvent& e);

// Why an event is not acted on at all (this program's own window, no window
// in front, the lock screen); empty when it is. `ownPid`: this process.
std::string ignoredFocus(const FocusEvent& e, int ownPid);
// An app id a desktop made up for a window it could not tie to an
// application (GNOME Shell's "window:24", a new one for every window): it
// names no application, so no rule is made of it.
bool madeUpAppId(std::string_view appId);
// Whether `e` is one of this program's own windows.
bool ownWindow(const FocusEvent& e, int ownPid);

// What the rules say for `e`: the index of the rule that matched, and the
// profile to go to (empty: stay as it is). `manual`: the profile last chosen by hand.
struct RuleVerdict {
    std::optional<std::size_t> rule;
    std::string profile;
};
RuleVerdict evaluateRules(const AutoProfileSettings& s, const FocusEvent& e, const std::string& manual);

// To and from the "autoProfiles" member. Reading drops what it cannot take
// (a rule without a pattern or profile, an unknown fallback) and keeps the rest.
json::Value toJson(const AutoProfileSettings& s);
AutoProfileSettings autoProfileSettingsFrom(const json::Value& v);

AutoProfileSettings readAutoProfileSettings(const std::filesystem::path& settingsFile);
FileResult writeAutoProfileSettings(const std::filesystem::path& settingsFile, const AutoProfileSettings& s);

// A profile was renamed: rules and the fallback follow. Whether one named it.
bool followRename(AutoProfileSettings& s, const std::string& from, const std::string& to);
// A profile was deleted: rules naming it are turned off, a fallback naming it
// becomes "stay". The line to tell the user; empty when nothing named it.
std::string followDelete(AutoProfileSettings& s, const std::string& name);

}  // namespace korvex
