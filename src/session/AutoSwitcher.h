#pragma once
// Switching that follows the application in front and never storms. Focus
// events come in from a watcher; the switcher decides when the keyboard gets
// which profile:
// - an event identical to the last one is dropped;
// - each change restarts a settle time (about 300 ms), and only the
//   application in front when it runs out counts, so a window switcher's
//   flicker, or a game's launcher that hands over to the game, costs nothing;
// - nothing is done when the target is already what the keyboard holds or
//   what an Apply still out is sending;
// - one Apply at a time, never interrupted: a target that comes while one is
//   out waits as the single pending target, which the latest focus replaces;
// - a flap guard: a sixth automatic switch within 30 seconds pauses
//   switching for a minute, and says so;
// - a profile chosen by hand (tray, profile manager, korvexctl, the profile
//   key) holds until focus moves to another application;
// - a working state with edits kept in no profile is never replaced.
//
// The switch itself is the session's profile switch with the reason `auto`,
// reached through a port, so the rules can be driven by a test against a fake
// Apply. Time comes in as arguments; the owner arms one timer for wakeAt().
//
// Plain logic; the session's thread.

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/focus/FocusEvent.h"
#include "session/AutoRules.h"

namespace korvex {

// What the switcher needs of the session.
class AutoSwitchPort {
public:
    virtual ~AutoSwitchPort() = default;
    // An Apply or a factory reset is out, or the keyboard is being read.
    virtual bool busy() const = 0;
    // The profile the keyboard was last given; empty when none.
    virtual std::string activeProfile() const = 0;
    // Whether the keyboard holds the working state (an Apply refused or
    // failed after a profile was loaded leaves it without).
    virtual bool keyboardHoldsWorking() const = 0;
    // Replacing the working state now would lose edits kept in no profile.
    virtual bool holdsUnkeptEdits() const = 0;
    // Loads `profile` (reason `auto`) and starts its Apply; empty when it
    // started, else why not, one line.
    virtual Text startSwitch(const std::string& profile) = 0;
};

inline constexpr int kFlapLimit = 5;
inline constexpr std::chrono::seconds kFlapWindow{30};
inline constexpr std::chrono::seconds kFlapPause{60};

class AutoSwitcher {
public:
    using Time = std::chrono::nanoseconds;  // since any fixed start
    using Say = std::function<void(const Text&)>;

    AutoSwitcher(AutoSwitchPort& port, int ownPid);

    void setSettings(AutoProfileSettings s, Time now);
    const AutoProfileSettings& settings() const { return m_settings; }
    // What the user says is worth a line (paused, waiting for edits, refused).
    void onSay(Say say) { m_say = std::move(say); }
    // A line from the owner for the same listener.
    void tell(const Text& line) { say(line); }

    // ---- inputs
    void focus(const FocusEvent& e, Time now);
    // The owner's timer ran out (any time at or after wakeAt()).
    void timeReached(Time now);
    // An Apply or reset ended, ours or anyone's, or the keyboard's read did.
    void actionEnded(Time now);
    // A profile was chosen by hand (not by this switcher).
    void chosenByHand(const std::string& profile);
    // The user's pause switch: for `length`, or until resume() without one.
    void pause(std::optional<std::chrono::seconds> length, Time now);
    void resume(Time now);
    // Something of the working state changed: when switching waits for edits
    // kept in no profile, it looks again (a profile saved, edits undone).
    void retry(Time now);

    // ---- what the owner and the window show
    // When the owner should call timeReached(); nothing when no timer is needed.
    std::optional<Time> wakeAt() const;
    const FocusEvent& inFront() const { return m_latest; }
    // Why the window in front is not acted on; empty when it is.
    const std::string& ignoredBecause() const { return m_ignored; }
    bool paused(Time now) const;
    // "paused for 42 s (more than five switches in 30 s)", "paused", "held by
    // hand", "waiting: edits not saved in a profile", "on", "off": one word or
    // line for status displays.
    std::string state(Time now) const;
    // The switch whose Apply is out, and the target waiting for it to end.
    const std::string& inFlight() const { return m_inFlight; }
    const std::optional<std::string>& pendingTarget() const { return m_pending; }
    // The profile last chosen by hand (the fallback "back to the profile chosen by hand").
    const std::string& manualProfile() const { return m_manual; }
    bool heldByHand() const { return m_hold.has_value(); }
    // The last decision was held back by edits kept in no profile.
    bool waitingForEdits() const { return m_waitingForEdits; }
    int switchesStarted() const { return m_started; }

private:
    void decide(Time now);
    void say(const Text& line);

    AutoSwitchPort& m_port;
    int m_ownPid;
    AutoProfileSettings m_settings;
    Say m_say;

    std::optional<FocusEvent> m_last;  // the last event as it came (identical ones are dropped)
    FocusEvent m_latest;               // the last event acted on
    std::string m_ignored;
    std::optional<Time> m_settleDue;
    std::string m_inFlight;
    std::optional<std::string> m_pending;
    std::optional<std::string> m_hold;  // the application a hand choice holds for
    std::string m_manual;
    std::deque<Time> m_recent;  // automatic switches of the last kFlapWindow
    std::optional<Time> m_flapUntil;
    bool m_userPaused = false;
    std::optional<Time> m_userPauseUntil;
    std::string m_lastSaid;
    bool m_waitingForEdits = false;
    int m_started = 0;
};

}  // namespace korvex
