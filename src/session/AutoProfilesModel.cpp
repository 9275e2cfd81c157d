/*
 * Turns the window in front, the settings and the profile list into the lines, rule proposals and
 * choices a view shows, and a picked choice back into a fallback. Nothing is kept between calls.
 * The three fallback functions share one numbering, 0 for stay, 1 for manual and 2 + i for profile
 * i, so a view must hand them the same list in the same order.
 */
#include "session/AutoProfilesModel.h"

#include <algorithm>
#include "platform/UserText.h"

namespace korvex {

namespace {

std::string backendTitle(const std::string& backend) {
    if (backend == "x11") return "X11";
    if (backend == "sway") return "sway";
    if (backend == "hyprland") return "Hyprland";
    if (backend == "gnome") return "GNOME";
    if (backend == "kwin") return "KDE Plasma";
    if (backend == "wlr") return "Wayland (wlroots)";
    // An id without a title here is shown as it stands; only an empty one becomes words.
    return backend.empty() ? KORVEX_TR("AutoProfiles", "none found") : backend;
}

bool listed(const std::vector<std::string>& profiles, const std::string& name) {
    return std::find(profiles.begin(), profiles.end(), name) != profiles.end();
}

}  // namespace

std::string AutoProfilesModel::desktopLine(const std::string& backend, const std::string& problem,
                                           bool watching) {
    const std::string desktop = backendTitle(backend);
    // A problem outranks `watching`, so its cause is shown even when the caller passes true.
    if (!problem.empty()) return fillText(KORVEX_TR("AutoProfiles", "Desktop: %1 — %2"), {desktop, problem});
    return fillText(
        watching ? KORVEX_TR("AutoProfiles", "Desktop: %1 — watching the window in front")
                 : KORVEX_TR("AutoProfiles", "Desktop: %1 — not watching (automatic profiles are off)"),
        {desktop});
}

std::string AutoProfilesModel::inFrontLine(const FocusEvent& e, const std::string& ignoredBecause) {
    if (e.empty() && e.title.empty()) return KORVEX_TR("AutoProfiles", "In front now: nothing");
    if (!ignoredBecause.empty() && !e.empty())
        return fillText(KORVEX_TR("AutoProfiles", "In front now: %1 (ignored: %2)"),
                        {e.describe(), ignoredBecause});
    return fillText(KORVEX_TR("AutoProfiles", "In front now: %1"), {e.describe()});
}

std::vector<AutoRule> AutoProfilesModel::candidates(const FocusEvent& e, const std::string& profile) {
    std::vector<AutoRule> out;
    auto add = [&](MatchField field, const std::string& name) {
        if (name.empty()) return;
        // A match without regard to case, within one field: instance "steam" and class "Steam"
        // give the single rule class:steam, while one name as both app id and executable gives two
        // rules.
        for (const AutoRule& r : out)
            if (r.field == field && globMatch(r.pattern, name)) return;
        out.push_back({true, field, name, profile});
    };
    // The order of these calls is the ranking, since ruleFor takes the first entry.
    if (!madeUpAppId(e.appId)) add(MatchField::AppId, e.appId);
    add(MatchField::WmClass, e.wmInstance);
    add(MatchField::WmClass, e.wmClass);
    add(MatchField::Executable, e.executableName());
    return out;
}

std::optional<AutoRule> AutoProfilesModel::ruleFor(const FocusEvent& e, const std::string& profile) {
    std::vector<AutoRule> all = candidates(e, profile);
    if (all.empty()) return std::nullopt;
    return std::move(all.front());
}

std::vector<AutoRuleRow> AutoProfilesModel::rows(const AutoProfileSettings& s,
                                                 const std::vector<std::string>& profiles) {
    std::vector<AutoRuleRow> out;
    // Row i stands for rule i, so nothing may be skipped or sorted here. The profile lookup is
    // exact, case included.
    for (const AutoRule& r : s.rules)
        out.push_back({r.enabled, r.match(), r.profile, !listed(profiles, r.profile)});
    return out;
}

std::vector<std::string> AutoProfilesModel::fallbackChoices(const std::vector<std::string>& profiles) {
    std::vector<std::string> out{KORVEX_TR("AutoProfiles", "Stay on the profile it has"),
                                 KORVEX_TR("AutoProfiles", "Go back to the profile chosen by hand")};
    for (const std::string& p : profiles)
        out.push_back(fillText(KORVEX_TR("AutoProfiles", "Take the profile %1"), {p}));
    return out;
}

int AutoProfilesModel::fallbackIndex(const AutoFallback& f, const std::vector<std::string>& profiles) {
    switch (f.kind) {
        case FallbackKind::Stay:
            return 0;
        case FallbackKind::Manual:
            return 1;
        case FallbackKind::Profile:
            break;
    }
    const auto it = std::find(profiles.begin(), profiles.end(), f.profile);
    // With two profiles, an unlisted one gives 2 + 2 = 4, one past the last index fallbackChoices
    // fills.
    return 2 + int(it - profiles.begin());  // past the end when not listed
}

AutoFallback AutoProfilesModel::fallbackAt(int index, const std::vector<std::string>& profiles,
                                           const AutoFallback& current) {
    if (index == 0) return {FallbackKind::Stay, {}};
    if (index == 1) return {FallbackKind::Manual, {}};
    // A negative index wraps to a huge value here and fails the range check below. Index 4 with
    // two profiles gives p = 2, also out of range, so `current` comes back and an unlisted
    // fallback survives.
    const std::size_t p = std::size_t(index - 2);
    if (index >= 2 && p < profiles.size()) return {FallbackKind::Profile, profiles[p]};
    return current;
}

}  // namespace korvex
