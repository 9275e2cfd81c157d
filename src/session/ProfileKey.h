#pragma once
// The profile key: a key whose Startup action is one of the launchers the
// package installs ("korvex-profile-next.desktop", "korvex-profile-previous.desktop",
// which run `korvexctl profile next|prev`). The file format knows nothing
// new: without the window the launcher runs korvexctl; while the window runs
// it sees the launcher as the key's target and switches in-process instead.
// The program's own profile key (Session::setProfileKey) is such a record,
// carried into every profile as it is loaded; a key saved into a profile
// the same way works as well.
//
// The keyboard reports a host-action key once, when it is pressed. The switch
// starts once the key has been quiet for a moment (the owner's timer), so the
// key is up before the keyboard takes the new map and nothing is left stuck.
// Presses add up: each press moves the target one further from the pending
// target (the switch still out, or the active profile), and one switch goes
// to the end.
//
// Plain logic; the session's thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "device/SettingsImage.h"
#include "session/Session.h"

namespace korvex {

inline constexpr const char* kProfileNextLauncher = "korvex-profile-next.desktop";
inline constexpr const char* kProfilePreviousLauncher = "korvex-profile-previous.desktop";
// What a press says while the working state holds edits that are in no profile.
inline constexpr const char* kProfileKeyWaits =
    KORVEX_TR_NOOP("Profiles",
                   "The profile key waits: the keyboard's settings have changes that are in no "
                   "profile. Save them into a profile or discard them, and the switch follows.");

// +1 for the "next" launcher, -1 for "previous", none for any other path.
std::optional<int> profileKeyStep(const std::filesystem::path& target);

class ProfileKey {
public:
    explicit ProfileKey(Session& session) : m_session(session) {}

    // A reported key: true when it is a profile key (counted; the owner then
    // starts its quiet timer and calls fire() when it runs out), false when
    // the key is something else for the shell.
    bool press(Byte code);
    // The key has been quiet: switch to the target the presses add up to.
    // Refused (and said) when there is nowhere to go; while an Apply is out,
    // or while the working state holds edits in no profile (kProfileKeyWaits),
    // the presses wait, and the owner calls fire() again once that has ended.
    ActionResult fire();
    // Presses counted and not yet switched for.
    int pendingSteps() const { return m_steps; }
    // The profile the last switch went to, while its Apply is out.
    const std::string& inFlight() const { return m_inFlight; }
    // The Apply of a switch ended.
    void switchEnded() { m_inFlight.clear(); }

private:
    Session& m_session;
    int m_steps = 0;
    std::string m_inFlight;
};

}  // namespace korvex
