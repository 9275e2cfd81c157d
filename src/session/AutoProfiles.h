#pragma once
// Automatic profiles over the session: the switcher's port is the session's
// profile switch (reason `auto`), a profile chosen by anyone else is a hand
// choice, the end of every Apply is heard, and the rules are read from and
// written to settings.json. Front-ends (the window's watcher and rules
// window, the control socket) talk to this; it never touches a file other
// than through the rules' own functions, nor the keyboard other than
// through the session.
//
// Plain logic; the session's thread. Time and deferral come from the owner:
// `now` is its clock, `defer` runs a task on the same thread once the
// current notice has been handled (an Apply is never started from inside the
// notice that ends the last one).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "session/AutoRules.h"
#include "session/AutoSwitcher.h"

namespace korvex {

class Session;

class AutoProfiles final : private AutoSwitchPort {
public:
    using Time = AutoSwitcher::Time;
    AutoProfiles(Session& session, int ownPid, std::function<Time()> now,
                 std::function<void(std::function<void()>)> defer);
    ~AutoProfiles() override;
    AutoProfiles(const AutoProfiles&) = delete;
    AutoProfiles& operator=(const AutoProfiles&) = delete;

    // settings.json changed (or at start): the switcher takes the rules again.
    void reload();
    const AutoProfileSettings& settings() const { return m_switcher.settings(); }
    // Each writes settings.json and takes effect at once; refused with a line
    // when the file cannot be written or the input is wrong.
    Text setOn(bool on);
    Text addRule(AutoRule rule, std::optional<std::size_t> position = std::nullopt);
    Text removeRule(std::size_t index);
    Text moveRule(std::size_t from, std::size_t to);
    Text setRuleEnabled(std::size_t index, bool enabled);
    Text setRuleProfile(std::size_t index, const std::string& profile);
    Text setFallback(AutoFallback fallback);
    Text setBackend(const std::string& backend);

    void focus(const FocusEvent& e) { m_switcher.focus(e, m_now()); }
    void timeReached() { m_switcher.timeReached(m_now()); }
    void pause(std::optional<std::chrono::seconds> length);
    void resume();
    std::optional<Time> wakeAt() const { return m_switcher.wakeAt(); }
    // The switcher's state, or "not watching: why" while it is on without a
    // watcher the window could start.
    std::string state() const;
    const AutoSwitcher& switcher() const { return m_switcher; }
    Time now() const { return m_now(); }

    // Lines the user is told (paused by the flap guard, waiting for edits, a refused switch).
    void onSay(std::function<void(const Text&)> say);
    // The settings or the pause changed, whoever changed them (the window,
    // korvexctl over the socket, settings.json rewritten): the owner starts,
    // stops or updates its watcher and every view shows it.
    void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // The owner's watcher: none and why (empty optional: watching, or not
    // asked to watch).
    void setNotWatching(std::optional<std::string> why) { m_notWatching = std::move(why); }

private:
    bool busy() const override;
    std::string activeProfile() const override;
    bool keyboardHoldsWorking() const override;
    bool holdsUnkeptEdits() const override;
    Text startSwitch(const std::string& profile) override;
    Text store(AutoProfileSettings s);
    void changed() const {
        if (m_changed) m_changed();
    }

    Session& m_session;
    std::function<Time()> m_now;
    std::function<void(std::function<void()>)> m_defer;
    AutoSwitcher m_switcher;
    std::function<void()> m_changed;
    std::optional<std::string> m_notWatching;
    // Outlives this object for notices and deferred tasks that run after it is gone.
    std::shared_ptr<AutoProfiles*> m_self;
};

}  // namespace korvex
