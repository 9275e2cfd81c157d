/*
 * Reads the rules from JSON, writes them back, and picks the profile for a focus event.
 * autoProfileSettingsFrom drops entries it cannot take and parses each match text; evaluateRules
 * then walks the rules in order through ruleMatches, which hands the event's names to globMatch.
 * The same name tables serve reading and writing, so both agree on the spelling. followRename and
 * followDelete change only the settings passed in, and the caller has to write them.
 */
#include "session/AutoRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/Log.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

struct FieldName {
    MatchField field;
    std::string_view prefix;
};
// MatchField::Any has no row: match() then gives the bare pattern, and parseMatch leaves the
// default field in place.
constexpr std::array<FieldName, 3> kFieldNames{{
    {MatchField::AppId, "app:"},
    {MatchField::WmClass, "class:"},
    {MatchField::Executable, "exe:"},
}};

struct FallbackName {
    FallbackKind kind;
    std::string_view name;
};
// These words are stored in the settings; a kind not listed here is read as Stay.
constexpr std::array<FallbackName, 3> kFallbackNames{{
    {FallbackKind::Stay, "stay"},
    {FallbackKind::Manual, "manual"},
    {FallbackKind::Profile, "profile"},
}};

// Lock screens and screen savers: while one is in front nothing changes, so
// the keyboard still holds the profile of what is underneath when it goes.
constexpr std::array<std::string_view, 12> kLockScreens{"i3lock",
                                                        "swaylock",
                                                        "hyprlock",
                                                        "gtklock",
                                                        "xscreensaver",
                                                        "xsecurelock",
                                                        "light-locker",
                                                        "slock",
                                                        "xlock",
                                                        "kscreenlocker_greet",
                                                        "org.kde.kscreenlocker_greet",
                                                        "gnome-screensaver"};

// This program's own windows (the rules window among them) never switch anything.
constexpr std::array<std::string_view, 2> kOwnIds{"korvex", "org.korvex.configurator"};

char lowerChar(char c) {
    // tolower takes only EOF or a value that fits unsigned char, so a negative char from a UTF-8
    // name must be cast first.
    return char(std::tolower(static_cast<unsigned char>(c)));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this std::equal reads as many characters from `b` as
    // `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerChar(x) == lowerChar(y); });
}

template <std::size_t N>
bool oneOf(const std::array<std::string_view, N>& names, std::string_view s) {
    return !s.empty() && std::any_of(names.begin(), names.end(),
                                     [&](std::string_view n) { return equalsIgnoringCase(n, s); });
}

}  // namespace

std::string AutoRule::match() const {
    for (const auto& f : kFieldNames)
        if (f.field == field) return std::string(f.prefix) + pattern;
    return pattern;
}

// "Class:Steam" gives the field WmClass and the pattern "Steam", its case kept. Text without a
// listed prefix is kept whole as a pattern for any field. The profile is left empty for the caller
// to fill in.
std::optional<AutoRule> parseMatch(std::string_view match, std::string* error) {
    AutoRule r;
    for (const auto& f : kFieldNames) {
        if (match.size() >= f.prefix.size() &&
            equalsIgnoringCase(match.substr(0, f.prefix.size()), f.prefix)) {
            r.field = f.field;
            match.remove_prefix(f.prefix.size());
            break;
        }
    }
    // Tested after the prefix is cut off, so "class:" alone is refused as well as empty text.
    if (match.empty()) {
        if (error)
            *error = "A rule needs something to match: app:ID, class:NAME, exe:NAME or a bare pattern.";
        return std::nullopt;
    }
    r.pattern = std::string(match);
    return r;
}

bool globMatch(std::string_view pattern, std::string_view text) {
    // Iterative match with one back-track point per `*`: linear in practice,
    // never exponential whatever the pattern.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    // Traced with "st*m" on "steam": `s` and `t` match, the star is noted at p = 2 with resume =
    // 2, then `e` and `a` fail against `m` and move resume to 3 and 4, where `m` matches and both
    // strings end.
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lowerChar(pattern[p]) == lowerChar(text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and the rest of the pattern is tried again.
            // Earlier stars need no second try: the text between them matched at its earliest
            // place, which leaves the most for the rest.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up and trailing stars are skipped, so "steam*" matches "steam" but "steam?"
    // does not.
    return p == pattern.size();
}

bool ruleMatches(const AutoRule& rule, const FocusEvent& e) {
    if (!rule.enabled || rule.pattern.empty()) return false;
    // A name the event lacks is no hit, so "class:*" does not match a window without WM_CLASS.
    auto hit = [&](std::string_view s) { return !s.empty() && globMatch(rule.pattern, s); };
    switch (rule.field) {
        case MatchField::AppId:
            return hit(e.appId);
        case MatchField::WmClass:
            return hit(e.wmInstance) || hit(e.wmClass);
        case MatchField::Executable:
            return hit(e.executableName());
        case MatchField::Any:
            return hit(e.appId) || hit(e.wmInstance) || hit(e.wmClass) || hit(e.executableName());
    }
    return false;
}

bool madeUpAppId(std::string_view appId) {
    constexpr std::string_view prefix = "window:";
    // An id of just "window:" is turned away here, as all_of is true for an empty rest.
    // "window:24" passes, "window:24a" does not.
    if (appId.size() <= prefix.size() || appId.substr(0, prefix.size()) != prefix) return false;
    appId.remove_prefix(prefix.size());
    return std::all_of(appId.begin(), appId.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ownWindow(const FocusEvent& e, int ownPid) {
    // An `ownPid` of 0 switches the pid test off; otherwise every event whose pid is 0 would count
    // as own.
    return !e.empty() && ((ownPid != 0 && e.pid == ownPid) || oneOf(kOwnIds, e.appId) ||
                          oneOf(kOwnIds, e.wmInstance) || oneOf(kOwnIds, e.wmClass));
}

std::string ignoredFocus(const FocusEvent& e, int ownPid) {
    if (e.empty()) return "no window in front";
    if (ownWindow(e, ownPid)) return "this program's own window";
    if (oneOf(kLockScreens, e.appId) || oneOf(kLockScreens, e.wmInstance) || oneOf(kLockScreens, e.wmClass) ||
        oneOf(kLockScreens, e.executableName()))
        return "the lock screen";
    return {};
}

RuleVerdict evaluateRules(const AutoProfileSettings& s, const FocusEvent& e, const std::string& manual) {
    // A disabled rule is passed over without shifting the index returned: with rule 0 off and rule
    // 1 matching, the answer is 1.
    for (std::size_t i = 0; i < s.rules.size(); ++i)
        if (ruleMatches(s.rules[i], e)) return {i, s.rules[i].profile};
    switch (s.fallback.kind) {
        case FallbackKind::Stay:
            return {};
        case FallbackKind::Manual:
            // While no hand choice is known, `manual` is empty and the verdict reads as stay.
            return {std::nullopt, manual};
        case FallbackKind::Profile:
            return {std::nullopt, s.fallback.profile};
    }
    return {};
}

json::Value toJson(const AutoProfileSettings& s) {
    json::Array rules;
    for (const auto& r : s.rules)
        rules.push_back(json::Object{{"enabled", r.enabled}, {"match", r.match()}, {"profile", r.profile}});
    json::Object fallback;
    for (const auto& f : kFallbackNames)
        if (f.kind == s.fallback.kind) fallback.emplace_back("kind", std::string(f.name));
    if (s.fallback.kind == FallbackKind::Profile) fallback.emplace_back("profile", s.fallback.profile);
    return json::Object{{"on", s.on},
                        {"settleMs", static_cast<long long>(s.settle.count())},
                        {"backend", s.backend.empty() ? std::string("auto") : s.backend},
                        {"fallback", std::move(fallback)},
                        {"rules", std::move(rules)}};
}

AutoProfileSettings autoProfileSettingsFrom(const json::Value& v) {
    // Each field starts at its default, so a member that is no object leaves the feature off.
    AutoProfileSettings s;
    if (!v.isObject()) return s;
    s.on = v["on"] == json::Value(true);
    // Below 50 ms a settle time would let a window switcher's flicker through;
    // above 10 s the feature would look broken.
    if (auto ms = v["settleMs"].asInteger(50, 10000)) s.settle = std::chrono::milliseconds(*ms);
    if (v["backend"].isString() && v["backend"].asString() != "auto") s.backend = v["backend"].asString();
    const json::Value& fb = v["fallback"];
    if (fb["kind"].isString()) {
        for (const auto& f : kFallbackNames)
            if (fb["kind"].asString() == f.name) s.fallback.kind = f.kind;
        // Kind "profile" without a name has nowhere to go, so it is read as Stay.
        if (s.fallback.kind == FallbackKind::Profile) {
            if (fb["profile"].isString() && !fb["profile"].asString().empty())
                s.fallback.profile = fb["profile"].asString();
            else
                s.fallback.kind = FallbackKind::Stay;
        }
    }
    if (v["rules"].isArray()) {
        for (const auto& r : v["rules"].asArray()) {
            // The limit counts rules taken, not entries seen, so skipped ones use no room. Entries
            // past it are not in `s` and will be missing from the next toJson.
            if (s.rules.size() == kMaxAutoRules) break;
            if (!r["match"].isString() || !r["profile"].isString() || r["profile"].asString().empty())
                continue;
            auto rule = parseMatch(r["match"].asString());
            if (!rule) continue;
            // Only the value false turns a rule off, whereas `on` above needs the value true: a
            // rule without the key counts as enabled.
            rule->enabled = r["enabled"] != json::Value(false);
            rule->profile = r["profile"].asString();
            s.rules.push_back(std::move(*rule));
        }
    }
    return s;
}

AutoProfileSettings readAutoProfileSettings(const std::filesystem::path& settingsFile) {
    return autoProfileSettingsFrom(readSettingsFile(settingsFile)[kAutoProfilesKey]);
}

FileResult writeAutoProfileSettings(const std::filesystem::path& settingsFile, const AutoProfileSettings& s) {
    return writeSettingsMember(settingsFile, kAutoProfilesKey, toJson(s));
}

bool followRename(AutoProfileSettings& s, const std::string& from, const std::string& to) {
    bool named = false;
    // Disabled rules follow too, so turning one on later finds the new name.
    for (auto& r : s.rules)
        if (r.profile == from) {
            r.profile = to;
            named = true;
        }
    if (s.fallback.kind == FallbackKind::Profile && s.fallback.profile == from) {
        s.fallback.profile = to;
        named = true;
    }
    return named;
}

std::string followDelete(AutoProfileSettings& s, const std::string& name) {
    int disabled = 0;
    bool fallback = false;
    // Rules already off are not counted, so an empty answer means `s` is unchanged. A rule turned
    // off keeps the deleted name and its place in the list.
    for (auto& r : s.rules)
        if (r.profile == name && r.enabled) {
            r.enabled = false;
            ++disabled;
        }
    if (s.fallback.kind == FallbackKind::Profile && s.fallback.profile == name) {
        s.fallback = {};
        fallback = true;
    }
    if (disabled == 0 && !fallback) return {};
    std::string line;
    if (disabled > 0)
        line = disabled == 1 ? "1 automatic profile rule named \"" + name + "\" and is turned off."
                             : std::to_string(disabled) + " automatic profile rules named \"" + name +
                                   "\" and are turned off.";
    if (fallback)
        line += std::string(line.empty() ? "" : " ") +
                "Automatic profiles now stay on the profile they have when no "
                "rule matches.";
    return line;
}

}  // namespace korvex
