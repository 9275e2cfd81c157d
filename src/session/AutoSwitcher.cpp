/*
 * Waits for a focus change to settle, then asks the rules for a profile and switches to it through
 * the port. decide() is the one place that starts a switch; the other calls change what it looks
 * at. There is no timer here: the owner has to call timeReached when wakeAt() comes due, and
 * actionEnded when an Apply ends, or a waiting target stays put.
 */
#include "session/AutoSwitcher.h"

#include <algorithm>
#include <utility>

namespace korvex {

namespace {

long long secondsLeft(AutoSwitcher::Time until, AutoSwitcher::Time now) {
    // Rounded up, so 0.2 s left reads as 1 s and not as 0.
    return std::chrono::ceil<std::chrono::seconds>(until - now).count();
}

}  // namespace

AutoSwitcher::AutoSwitcher(AutoSwitchPort& port, int ownPid) : m_port(port), m_ownPid(ownPid) {}

void AutoSwitcher::setSettings(AutoProfileSettings s, Time now) {
    m_settings = std::move(s);
    // New rules or the feature turned on count for the window in front now,
    // unless a change of focus is still settling.
    if (!m_settleDue) decide(now);
}

void AutoSwitcher::focus(const FocusEvent& e, Time now) {
    if (m_last && *m_last == e) return;
    m_last = e;
    // An ignored event updates m_last but not m_latest, and leaves a running settle time alone: a
    // lock screen at 100 ms does not stop the decision for a browser focused at 0.
    m_ignored = ignoredFocus(e, m_ownPid);
    // The profile stays as it was for what is underneath.
    if (!m_ignored.empty()) return;
    // A hold lasts across windows with the same application key and ends at the first other one.
    if (m_hold && *m_hold != e.applicationKey()) m_hold.reset();
    m_latest = e;
    // Each new focus starts the wait again: changes at 0 and 200 ms with 300 ms to settle give one
    // decision, at 500 ms.
    m_settleDue = now + m_settings.settle;
}

void AutoSwitcher::timeReached(Time now) {
    bool again = false;
    if (m_flapUntil && now >= *m_flapUntil) {
        m_flapUntil.reset();
        say(KORVEX_TEXT("AutoProfiles", "Automatic profiles are switching again."));
        again = true;
    }
    if (m_userPaused && m_userPauseUntil && now >= *m_userPauseUntil) {
        m_userPaused = false;
        m_userPauseUntil.reset();
        again = true;
    }
    if (m_settleDue && now >= *m_settleDue) {
        m_settleDue.reset();
        again = true;
    }
    // Several ends reached together give one decision, and a focus still settling makes its own.
    if (again && !m_settleDue) decide(now);
}

void AutoSwitcher::actionEnded(Time now) {
    m_inFlight.clear();
    if (!m_pending) return;
    // m_pending only marks that a target waits; decide works the target out anew from the latest
    // focus.
    m_pending.reset();
    // A focus still settling decides when it has settled.
    if (!m_settleDue) decide(now);
}

void AutoSwitcher::chosenByHand(const std::string& profile) {
    m_manual = profile;
    // The last application not ignored is held, so a choice made in this program's own window
    // counts for the one beneath it.
    m_hold = m_latest.applicationKey();
    m_pending.reset();
    m_settleDue.reset();
}

void AutoSwitcher::pause(std::optional<std::chrono::seconds> length, Time now) {
    m_userPaused = true;
    m_userPauseUntil.reset();
    if (length) m_userPauseUntil = now + *length;
    m_pending.reset();
}

void AutoSwitcher::resume(Time now) {
    m_userPaused = false;
    m_userPauseUntil.reset();
    m_flapUntil.reset();
    m_recent.clear();
    if (!m_settleDue) decide(now);
}

void AutoSwitcher::retry(Time now) {
    if (m_waitingForEdits && !m_settleDue) decide(now);
}

std::optional<AutoSwitcher::Time> AutoSwitcher::wakeAt() const {
    std::optional<Time> at;
    for (const auto& t : {m_settleDue, m_flapUntil, m_userPaused ? m_userPauseUntil : std::nullopt})
        if (t && (!at || *t < *at)) at = t;
    return at;
}

bool AutoSwitcher::paused(Time now) const {
    // Compared with `now`, so an end that has passed counts even before timeReached clears it.
    if (m_userPaused && (!m_userPauseUntil || now < *m_userPauseUntil)) return true;
    return m_flapUntil && now < *m_flapUntil;
}

std::string AutoSwitcher::state(Time now) const {
    if (!m_settings.on) return "off";
    if (m_userPaused && (!m_userPauseUntil || now < *m_userPauseUntil))
        return m_userPauseUntil ? "paused for " + std::to_string(secondsLeft(*m_userPauseUntil, now)) + " s"
                                : "paused";
    if (m_flapUntil && now < *m_flapUntil)
        return "paused for " + std::to_string(secondsLeft(*m_flapUntil, now)) +
               " s (more than five switches in 30 s)";
    if (m_hold) return "held by hand";
    if (m_waitingForEdits) return "waiting: edits not saved in a profile";
    return "on";
}

void AutoSwitcher::decide(Time now) {
    m_waitingForEdits = false;
    if (!m_settings.on || paused(now) || m_hold || m_latest.empty()) return;
    const std::string target = evaluateRules(m_settings, m_latest, m_manual).profile;
    if (target.empty()) return;
    // With A in flight, a focus on B leaves B pending, and going back to A drops it.
    if (m_port.busy()) {
        // Never interrupted: the latest target waits for the end.
        if (target == m_inFlight)
            m_pending.reset();
        else
            m_pending = target;
        return;
    }
    m_pending.reset();
    // The name alone is not enough: the active profile is switched to again when the keyboard does
    // not hold the working settings.
    if (target == m_port.activeProfile() && m_port.keyboardHoldsWorking()) return;
    if (m_port.holdsUnkeptEdits()) {
        m_waitingForEdits = true;
        say(KORVEX_TEXT(
            "AutoProfiles",
            "Automatic profiles wait: the keyboard's settings have changes that are in no profile. "
            "Save them into a profile or discard them."));
        return;
    }
    while (!m_recent.empty() && now - m_recent.front() >= kFlapWindow) m_recent.pop_front();
    if (int(m_recent.size()) >= kFlapLimit) {
        m_recent.clear();
        m_flapUntil = now + kFlapPause;
        say(KORVEX_TEXT(
            "AutoProfiles",
            "Automatic profiles paused for a minute: the profile changed more than five times in 30 "
            "seconds."));
        return;
    }
    // What the user had before automatic switching first touched it.
    if (m_manual.empty() && m_started == 0) m_manual = m_port.activeProfile();
    const Text why = m_port.startSwitch(target);
    if (!why.empty()) {
        say(KORVEX_TEXT("AutoProfiles", "The profile \"%1\" was not switched to: %2").arg(target).arg(why));
        return;
    }
    // An Apply with nothing to send ends before it starts: nothing is out then.
    if (m_port.busy()) m_inFlight = target;
    m_recent.push_back(now);
    ++m_started;
    // After a switch the same condition is news again and may be said once more.
    m_lastSaid.clear();
}

void AutoSwitcher::say(const Text& text) {
    const std::string line = text.english();
    // A condition that lasts is said once, not at every focus change.
    if (line == m_lastSaid) return;
    m_lastSaid = line;
    if (m_say) m_say(text);
}

}  // namespace korvex
