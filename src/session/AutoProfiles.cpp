/*
 * Joins the session, the rules in the settings file and m_switcher, which is handed *this and
 * decides about switches. Session notices and changes are passed on to the switcher, partly
 * through m_defer, and the last methods report the session's condition and start a switch in it.
 * The methods that edit settings copy the current ones, change the copy and give it to store(),
 * which writes the file before the switcher sees the new settings. An empty Text from these
 * methods means success; otherwise it holds the message for the user.
 */
#include "session/AutoProfiles.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "session/ActiveProfile.h"
#include "session/Session.h"

namespace korvex {

AutoProfiles::AutoProfiles(Session& session, int ownPid, std::function<Time()> now,
                           std::function<void(std::function<void()>)> defer)
    : m_session(session),
      m_now(std::move(now)),
      m_defer(std::move(defer)),
      m_switcher(*this, ownPid),
      m_self(std::make_shared<AutoProfiles*>(this)) {
    // The callbacks hold only a weak pointer to m_self, which dies with this object. A notice or
    // deferred call that comes later fails to lock and does nothing; capturing `this` would leave
    // it dangling.
    std::weak_ptr<AutoProfiles*> self = m_self;
    m_session.subscribeNotices([self](const Notice& n) {
        auto s = self.lock();
        if (!s) return;
        AutoProfiles& me = **s;
        if (const auto* p = std::get_if<notice::ProfileChanged>(&n)) {
            // startSwitch() uses the reason Auto, so without this test the object's own switches
            // would count as choices made by hand.
            if (p->reason != ProfileChangeReason::Auto && !p->name.empty())
                me.m_switcher.chosenByHand(p->name);
        } else if (std::holds_alternative<notice::ActionFinished>(n) ||
                   std::holds_alternative<notice::KeyboardRead>(n)) {
            // Handed to m_defer instead of being run inside the notice. It captures the weak
            // pointer, not `me`, because the object may be gone when the call is made.
            me.m_defer([self] {
                if (auto again = self.lock()) (*again)->m_switcher.actionEnded((*again)->m_now());
            });
        }
    });
    m_session.subscribe([self](ChangeSet what) {
        auto s = self.lock();
        if (!s) return;
        // A rename or delete may have rewritten the rules.
        if (what & change::Profiles) (*s)->reload();
        // Edits saved into a profile or undone may let a held-back switch go.
        if ((*s)->m_switcher.waitingForEdits())
            (*s)->m_defer([self] {
                // Locked anew for the same reason: the lock taken above ends with the outer
                // callback.
                if (auto again = self.lock()) {
                    (*again)->m_switcher.retry((*again)->m_now());
                    (*again)->changed();
                }
            });
    });
    // Brings in the settings from the file once at the start; after this, the subscription above
    // does so when profiles change.
    reload();
}

AutoProfiles::~AutoProfiles() = default;

void AutoProfiles::reload() {
    // The file is read again in full, and settings equal to the switcher's end here, so a profile
    // change that left the rules alone causes no changed() call.
    AutoProfileSettings s = readAutoProfileSettings(m_session.files().settings);
    if (s == m_switcher.settings()) return;
    // A profile deleted under the rules turned them off: the window says so too.
    const AutoProfileSettings& before = m_switcher.settings();
    std::vector<std::string> gone;
    // Old and new rules are paired by index, which must happen before setSettings() replaces the
    // old ones. A profile counts as gone when its rule went from enabled to disabled, still names
    // it, and the session no longer finds it. Two rules for "Gaming" put the name in the list
    // once, so one message is given.
    for (std::size_t i = 0; i < s.rules.size() && i < before.rules.size(); ++i)
        if (before.rules[i].enabled && !s.rules[i].enabled && before.rules[i].profile == s.rules[i].profile &&
            !m_session.profiles().find(s.rules[i].profile) &&
            std::find(gone.begin(), gone.end(), s.rules[i].profile) == gone.end())
            gone.push_back(s.rules[i].profile);
    // The settings are moved away here; the messages below use the names copied into `gone`.
    m_switcher.setSettings(std::move(s), m_now());
    for (const std::string& name : gone)
        m_switcher.tell(
            KORVEX_TEXT("AutoProfiles",
                        "The profile \"%1\" was deleted: its automatic profile rules are turned off.")
                .arg(name));
    changed();
}

// Does not go through store(), so pausing leaves the settings file alone here.
void AutoProfiles::pause(std::optional<std::chrono::seconds> length) {
    m_switcher.pause(length, m_now());
    changed();
}

void AutoProfiles::resume() {
    m_switcher.resume(m_now());
    changed();
}

std::string AutoProfiles::state() const {
    // The reason for not watching matters only while the feature is on; when it is off, the
    // switcher's own state is reported.
    if (settings().on && m_notWatching) return "not watching: " + *m_notWatching;
    return m_switcher.state(m_now());
}

void AutoProfiles::onSay(std::function<void(const Text&)> say) {
    m_switcher.onSay(std::move(say));
}

Text AutoProfiles::store(AutoProfileSettings s) {
    // The file comes first: if the write fails, the switcher keeps its former settings and the two
    // do not drift apart.
    if (FileResult w = writeAutoProfileSettings(m_session.files().settings, s); !w)
        return KORVEX_TEXT("AutoProfiles", "The automatic profile settings were not saved: %1").arg(w.error);
    m_switcher.setSettings(std::move(s), m_now());
    changed();
    return {};
}

Text AutoProfiles::setOn(bool on) {
    AutoProfileSettings s = settings();
    s.on = on;
    return store(std::move(s));
}

namespace {

// Indexes count from 0 and the messages from 1, so index 0 is named as rule 1.
Text noRule(std::size_t index) {
    return KORVEX_TEXT("AutoProfiles", "There is no rule %1.").arg(std::to_string(index + 1));
}

}  // namespace

Text AutoProfiles::addRule(AutoRule rule, std::optional<std::size_t> position) {
    AutoProfileSettings s = settings();
    if (s.rules.size() >= kMaxAutoRules)
        return KORVEX_TEXT("AutoProfiles", "There are %1 rules already.").arg(std::to_string(kMaxAutoRules));
    if (rule.pattern.empty()) return KORVEX_TEXT("AutoProfiles", "A rule needs something to match.");
    if (rule.profile.empty()) return KORVEX_TEXT("AutoProfiles", "A rule needs a profile.");
    // Field and pattern together identify a rule; a second one is refused even when it names
    // another profile.
    for (std::size_t i = 0; i < s.rules.size(); ++i)
        if (s.rules[i].field == rule.field && s.rules[i].pattern == rule.pattern)
            return KORVEX_TEXT("AutoProfiles", "Rule %1 matches %2 already.")
                .arg(std::to_string(i + 1))
                .arg(rule.match());
    // A position beyond the end is brought back to the end: with 3 rules, position 9 inserts at 3,
    // the same as giving no position.
    const std::size_t at = position ? std::min(*position, s.rules.size()) : s.rules.size();
    s.rules.insert(s.rules.begin() + std::ptrdiff_t(at), std::move(rule));
    return store(std::move(s));
}

Text AutoProfiles::removeRule(std::size_t index) {
    AutoProfileSettings s = settings();
    if (index >= s.rules.size()) return noRule(index);
    s.rules.erase(s.rules.begin() + std::ptrdiff_t(index));
    return store(std::move(s));
}

Text AutoProfiles::moveRule(std::size_t from, std::size_t to) {
    AutoProfileSettings s = settings();
    if (from >= s.rules.size() || to >= s.rules.size())
        return KORVEX_TEXT("AutoProfiles", "There is no such rule.");
    AutoRule r = std::move(s.rules[from]);
    s.rules.erase(s.rules.begin() + std::ptrdiff_t(from));
    // `to` is the index the rule has afterwards, since the insertion follows the removal. Moving 0
    // to 2 in A B C D gives B C D and then B C A D. The last index is valid too, as it is then the
    // end of the shortened list.
    s.rules.insert(s.rules.begin() + std::ptrdiff_t(to), std::move(r));
    return store(std::move(s));
}

Text AutoProfiles::setRuleEnabled(std::size_t index, bool enabled) {
    AutoProfileSettings s = settings();
    if (index >= s.rules.size()) return noRule(index);
    s.rules[index].enabled = enabled;
    return store(std::move(s));
}

Text AutoProfiles::setRuleProfile(std::size_t index, const std::string& profile) {
    AutoProfileSettings s = settings();
    if (index >= s.rules.size()) return noRule(index);
    // Only an empty name is refused; whether such a profile exists is not looked up here.
    if (profile.empty()) return KORVEX_TEXT("AutoProfiles", "A rule needs a profile.");
    s.rules[index].profile = profile;
    return store(std::move(s));
}

Text AutoProfiles::setFallback(AutoFallback fallback) {
    // Only the Profile kind needs a name; the other kinds are stored as they come.
    if (fallback.kind == FallbackKind::Profile && fallback.profile.empty())
        return KORVEX_TEXT("AutoProfiles", "Name the profile to fall back to.");
    AutoProfileSettings s = settings();
    s.fallback = std::move(fallback);
    return store(std::move(s));
}

Text AutoProfiles::setBackend(const std::string& backend) {
    AutoProfileSettings s = settings();
    // The word "auto" is stored as an empty string; other names are stored unchanged and without a
    // check.
    s.backend = backend == "auto" ? std::string() : backend;
    return store(std::move(s));
}

bool AutoProfiles::busy() const {
    // The start-up read holds the command channel: an Apply now would be refused.
    return m_session.busy() || m_session.linkStatus().reading;
}

bool AutoProfiles::keyboardHoldsWorking() const {
    // Pending changes in the session mean the keyboard does not yet have the whole working state.
    return !m_session.pending();
}

std::string AutoProfiles::activeProfile() const {
    return m_session.activeProfile().name();
}

bool AutoProfiles::holdsUnkeptEdits() const {
    // The session's one rule, which the window's loads ask too.
    return m_session.holdsUnkeptEdits();
}

Text AutoProfiles::startSwitch(const std::string& profile) {
    // The reason given here is what the notice subscription in the constructor tests for.
    const ActionResult r = m_session.switchProfile(profile, ProfileChangeReason::Auto);
    if (r.ok()) return {};
    const Text why = r.text();
    // A failure without a text gets a general one, because returning the empty text would read as
    // success.
    return why.empty() ? KORVEX_TEXT("AutoProfiles", "the keyboard did not take it.") : why;
}

}  // namespace korvex
