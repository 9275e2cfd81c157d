#pragma once
// What the "Automatic profiles" window shows and what its controls mean, as
// plain logic: the desktop line with what to do when watching does not
// work, the live "In front now" line, the rule a click on "Add a rule for
// this application" makes, the rows of the rule list and the fallback's
// choices. The window (app/AutoProfilesDlg) draws this and forwards clicks
// to AutoProfiles.
//
// Plain logic; the window thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/focus/FocusEvent.h"
#include "session/AutoRules.h"

namespace korvex {

struct AutoRuleRow {
    bool enabled = true;
    std::string match;  // "class:steam"
    std::string profile;
    bool profileMissing = false;  // names no listed profile: shown, never switched to
};

class AutoProfilesModel {
public:
    // "Desktop: X11 — watching", "Desktop: sway — Cannot reach sway: ...".
    static std::string desktopLine(const std::string& backend, const std::string& problem, bool watching);
    // "In front now: firefox — Mozilla Firefox", "... (ignored: the lock screen)".
    static std::string inFrontLine(const FocusEvent& e, const std::string& ignoredBecause);
    // The rules that could name the application in front, the most specific
    // stable name first: its app id, its WM_CLASS instance (what `xterm -name
    // alpha` sets), its WM_CLASS class (shared by every window of a program),
    // its executable. Each name once; none when it has no name at all.
    static std::vector<AutoRule> candidates(const FocusEvent& e, const std::string& profile);
    // The first of them: the rule "Add a rule for this application" makes.
    static std::optional<AutoRule> ruleFor(const FocusEvent& e, const std::string& profile);

    static std::vector<AutoRuleRow> rows(const AutoProfileSettings& s,
                                         const std::vector<std::string>& profiles);

    // The fallback's choices: stay, the hand-chosen profile, then each profile.
    static std::vector<std::string> fallbackChoices(const std::vector<std::string>& profiles);
    // Which choice `f` is (a fallback naming a profile not listed is listed
    // at the end, so it is never lost by opening the window).
    static int fallbackIndex(const AutoFallback& f, const std::vector<std::string>& profiles);
    static AutoFallback fallbackAt(int index, const std::vector<std::string>& profiles,
                                   const AutoFallback& current);
};

}  // namespace korvex
