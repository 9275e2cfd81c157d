// Automatic profiles: the rules that pick a profile for the application in
// front, and the switcher that turns focus changes into profile switches
// against an Apply that takes 140 ms, as the keyboard's does.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "session/AutoProfilesModel.h"
#include "session/AutoRules.h"
#include "session/AutoSwitcher.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;
using Time = AutoSwitcher::Time;

// The process id handed to the switcher as its own. An event carrying it counts as the program's
// own window and starts no switch, so app() defaults to a different pid, 100.
constexpr int kOwnPid = 4242;

// Builds an event whose instance, class and executable name all come from one word, so a rule on
// any of those fields can match it: app("vim") has class vim and executable /usr/bin/vim. appId
// stays empty; tests that need it set it afterwards.
FocusEvent app(const std::string& cls, const std::string& title = {}, int pid = 100) {
    FocusEvent e;
    e.backend = "test";
    e.wmInstance = cls;
    e.wmClass = cls;
    e.title = title;
    e.pid = pid;
    e.executable = "/usr/bin/" + cls;
    return e;
}

// The session's side: an Apply of 140 ms, the active profile, unkept edits.
class FakeApply : public AutoSwitchPort {
public:
    // An engaged applyEnd is the whole busy state. startSwitch or an OthersApply step sets it, and
    // the driver resets it once the clock reaches that time.
    bool busy() const override { return applyEnd.has_value(); }
    std::string activeProfile() const override { return active; }
    bool keyboardHoldsWorking() const override { return holds; }
    bool holdsUnkeptEdits() const override { return edits; }
    Text startSwitch(const std::string& profile) override {
        if (busy()) return "an Apply is still out";  // the switcher must never get here
        // The profile becomes active before the refusal check, so a refused switch leaves active
        // and holds disagreeing: Game is loaded, but the keyboard does not have it. A later event
        // for the same application can then send it again.
        active = profile;
        if (refuseApply) {
            // As the session: the profile is loaded, its Apply refused.
            refuseApply = false;
            holds = false;
            return "no keyboard";
        }
        // Success starts the 140 ms in which busy() is true. The log gets the start time, not the
        // end: a switch begun at 300 reads Game@300 although its Apply is out until 440.
        holds = true;
        applyEnd = now + 140ms;
        switches.push_back(
            profile + "@" +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
        return {};
    }

    // Virtual time, moved only by the Driver. No test sleeps, so the expected milliseconds are
    // exact.
    Time now{0};
    std::optional<Time> applyEnd;
    std::string active;
    bool edits = false;
    bool holds = true;
    bool refuseApply = false;
    std::vector<std::string> switches;
};

// The three rules cover a glob on the class, a plain word on any field and a plain word on the
// executable's file name. No rule matches firefox, so the cases use that name to reach the
// fallback.
AutoProfileSettings standardRules() {
    AutoProfileSettings s;
    s.on = true;
    s.rules = {{true, MatchField::WmClass, "steam*", "Game"},
               {true, MatchField::Any, "code", "Work"},
               {true, MatchField::Executable, "vim", "Notes"}};
    return s;
}

// One scripted action. ms is an absolute time on the virtual clock, not a delay after the previous
// step. Focus reads event, Hand reads arg, and Pause reads seconds, where 0 means a pause without
// an end.
struct Step {
    enum Kind { Focus, Hand, Pause, Resume, OthersApply, RefuseNextApply, KeyboardBack } kind;
    int ms;
    FocusEvent event{};
    std::string arg{};
    int seconds = 0;
};
Step focusAt(int ms, FocusEvent e) {
    return {Step::Focus, ms, std::move(e)};
}
// The empty braces fill the event slot: aggregate initialisation goes by position, and the profile
// must land in arg.
Step handAt(int ms, std::string profile) {
    return {Step::Hand, ms, {}, std::move(profile)};
}

// Takes the place of an event loop: it plays the steps on the virtual clock, asks the switcher
// when it wants to wake, and reports elapsed timers and ended Applies back to it.
class Driver {
public:
    Driver(FakeApply& p, AutoProfileSettings s) : port(p), switcher(p, kOwnPid) {
        // The callback captures this, so a Driver must stay where it was built; a copy's switcher
        // could still write into the first one's said. It is registered before the settings go in,
        // so a line said while they take effect is recorded too.
        switcher.onSay([this](const Text& l) { said.push_back(l.english()); });
        switcher.setSettings(std::move(s), port.now);
    }
    // Runs timers and Apply ends up to `t`, in time order.
    void advanceTo(Time t) {
        // Each round handles one due event and then asks again, because handling it can start an
        // Apply or set a new wake time. The switcher has to clear or move a wake time it was
        // called for; one left at or before t would keep this loop running.
        for (;;) {
            std::optional<Time> next = switcher.wakeAt();
            // On a tie the Apply's end goes first, so the switcher hears that the port is free
            // before its own timer is looked at.
            if (port.applyEnd && (!next || *port.applyEnd <= *next)) next = port.applyEnd;
            if (!next || *next > t) break;
            // A wake time may already lie behind the clock; max keeps time from running backwards.
            port.now = std::max(port.now, *next);
            if (port.applyEnd && *port.applyEnd <= port.now) {
                // The reset has to come before actionEnded. The switcher may start the next switch
                // inside that call, which needs busy() to be false and sets a new applyEnd that a
                // later reset would erase.
                port.applyEnd.reset();
                switcher.actionEnded(port.now);
            } else {
                switcher.timeReached(port.now);
            }
        }
        port.now = std::max(port.now, t);
    }
    void run(const std::vector<Step>& steps, int endMs) {
        for (const Step& s : steps) {
            // Timers due exactly at the step's time run before the step, so a focus change at 300
            // comes too late to stop a settle time ending at 300. List steps in rising ms, since
            // the clock does not go back for an earlier one.
            advanceTo(std::chrono::milliseconds(s.ms));
            switch (s.kind) {
                case Step::Focus:
                    switcher.focus(s.event, port.now);
                    break;
                case Step::Hand:
                    // The session loads it (reason user) and the switcher hears of it.
                    port.active = s.arg;
                    switcher.chosenByHand(s.arg);
                    break;
                case Step::Pause:
                    // Zero seconds becomes nullopt, a pause that only a Resume step ends within
                    // these cases.
                    switcher.pause(s.seconds ? std::optional(std::chrono::seconds(s.seconds)) : std::nullopt,
                                   port.now);
                    break;
                case Step::Resume:
                    switcher.resume(port.now);
                    break;
                case Step::OthersApply:
                    // Only the port turns busy; active and the log stay as they are. Begun at 250,
                    // this Apply ends at 390, so a settle time that ends at 300 has to wait and
                    // the switch is logged at 390.
                    port.applyEnd = port.now + 140ms;
                    break;
                case Step::RefuseNextApply:
                    port.refuseApply = true;
                    break;
                case Step::KeyboardBack:
                    // The keyboard's read ended: heard as the end of an action.
                    switcher.actionEnded(port.now);
                    break;
            }
        }
        // Plays out what is still pending after the last step. endMs must lie at least 140 ms past
        // the last expected switch, or the closing busy() check fails.
        advanceTo(std::chrono::milliseconds(endMs));
    }

    FakeApply& port;
    AutoSwitcher switcher;
    std::vector<std::string> said;
};

// Rows are filled by position, so a case that needs a late field such as said must also spell out
// the defaults before it.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> switches;  // profile@ms, in order
    std::string active;                 // at the end
    int endMs = 5000;
    int settleMs = 300;
    std::string startActive{};
    FallbackKind fallback = FallbackKind::Stay;
    std::size_t said = 0;  // lines the user is told
};

// Even i is steam and odd i is code, 15 ms apart. The last one, i = 19, is code at 285 ms, so a
// settle time of 300 ms gives the single switch Work@585.
std::vector<Step> storm() {
    // 20 changes in 300 ms, ending in the editor.
    std::vector<Step> s;
    for (int i = 0; i < 20; ++i) s.push_back(focusAt(i * 15, i % 2 ? app("code") : app("steam")));
    return s;
}

TEST(AutoSwitcher, FollowsFocusWithoutStorming) {
    // An expected time is normally the last relevant focus change plus the settle time, or the end
    // of a running Apply if that is later. With a settle of 50, steam at 0 gives Game@50, busy
    // until 190; code at 60 has settled by 110 but goes out at 190. In the flap case the sixth
    // switch would fall at 5300, and the one-minute pause moves it to 65300.
    const std::vector<Case> cases{
        {"twenty changes in 300 ms are one Apply, to the last application's profile",
         storm(),
         {"Work@585"},
         "Work"},
        {"an identical event does not restart the settle time",
         {focusAt(0, app("steam", "Store")), focusAt(200, app("steam", "Store"))},
         {"Game@300"},
         "Game"},
        {"a new title restarts it and switches once",
         {focusAt(0, app("steam", "Store")), focusAt(200, app("steam", "Library"))},
         {"Game@500"},
         "Game"},
        {"nothing for a profile the keyboard already holds",
         {focusAt(0, app("steam"))},
         {},
         "Game",
         5000,
         300,
         "Game"},
        {"no rule and the fallback stay: nothing",
         {focusAt(0, app("steam")), focusAt(1000, app("firefox"))},
         {"Game@300"},
         "Game"},
        {"a change while an Apply is out waits for its end, never interrupting it",
         {focusAt(0, app("steam")), focusAt(60, app("code"))},
         {"Game@50", "Work@190"},
         "Work",
         5000,
         50},
        {"the latest target replaces the pending one",
         {focusAt(0, app("steam")), focusAt(60, app("code")), focusAt(100, app("vim"))},
         {"Game@50", "Notes@190"},
         "Notes",
         5000,
         50},
        {"back to the profile being applied: nothing pending",
         {focusAt(0, app("steam")), focusAt(60, app("code")), focusAt(100, app("steam"))},
         {"Game@50"},
         "Game",
         5000,
         50},
        {"a profile loaded but refused by the keyboard is sent again for the same application",
         {{Step::RefuseNextApply, 0}, focusAt(0, app("steam")), focusAt(1000, app("steam", "Store"))},
         {"Game@1300"},
         "Game",
         5000,
         300,
         "",
         FallbackKind::Stay,
         1},
        {"an Apply someone else started is waited for",
         {focusAt(0, app("steam")), {Step::OthersApply, 250}},
         {"Game@390"},
         "Game"},
        {"own window, lock screen and empty focus change nothing",
         {focusAt(0, app("steam")), focusAt(100, app("whatever", "", kOwnPid)), focusAt(150, app("swaylock")),
          focusAt(1000, FocusEvent{}), focusAt(1100, app("Korvex"))},
         {"Game@300"},
         "Game"},
        {"a hand choice holds while the same application stays in front",
         {focusAt(0, app("steam", "Store")), handAt(1000, "Work"), focusAt(1100, app("steam", "Library")),
          focusAt(2000, app("vim"))},
         {"Game@300", "Notes@2300"},
         "Notes"},
        {"a hand choice ends when focus moves on, even back to a rule's application",
         {focusAt(0, app("steam")), handAt(1000, "Work"), focusAt(1100, app("firefox")),
          focusAt(1500, app("steam"))},
         {"Game@300", "Game@1800"},
         "Game"},
        {"fallback manual goes back to the profile the user had",
         {focusAt(0, app("steam")), focusAt(1000, app("firefox"))},
         {"Game@300", "Daily@1300"},
         "Daily",
         5000,
         300,
         "Daily",
         FallbackKind::Manual},
        {"fallback manual follows a later hand choice",
         {focusAt(0, app("steam")), handAt(1000, "Work"), focusAt(1100, app("vim")),
          focusAt(2000, app("firefox"))},
         {"Game@300", "Notes@1400", "Work@2300"},
         "Work",
         5000,
         300,
         "Daily",
         FallbackKind::Manual},
        {"a user pause holds switching until it runs out",
         {{Step::Pause, 0, {}, {}, 10}, focusAt(100, app("steam"))},
         {"Game@10000"},
         "Game",
         12000},
        {"resume switches at once for the application in front",
         {{Step::Pause, 0}, focusAt(100, app("steam")), {Step::Resume, 2000}},
         {"Game@2000"},
         "Game"},
        {"the flap guard: a sixth switch in 30 s pauses for a minute and says so, then switching goes on",
         {focusAt(0, app("steam")), focusAt(1000, app("code")), focusAt(2000, app("steam")),
          focusAt(3000, app("code")), focusAt(4000, app("steam")), focusAt(5000, app("code"))},
         {"Game@300", "Work@1300", "Game@2300", "Work@3300", "Game@4300", "Work@65300"},
         "Work",
         70000,
         300,
         "",
         FallbackKind::Stay,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new port and Driver for each case, so the clock starts at 0 and no hand choice, pause
        // or switch count carries over.
        FakeApply port;
        port.active = c.startActive;
        AutoProfileSettings s = standardRules();
        s.settle = std::chrono::milliseconds(c.settleMs);
        s.fallback.kind = c.fallback;
        Driver d(port, s);
        d.run(c.steps, c.endMs);
        // Comparing the whole log also catches extra switches and wrong times, which the final
        // active profile alone would not show.
        EXPECT_EQ(port.switches, c.switches);
        EXPECT_EQ(port.active, c.active);
        EXPECT_EQ(d.said.size(), c.said);
        EXPECT_FALSE(port.busy());
    }
}

TEST(AutoSwitcher, OffOrUnkeptEditsMeanNoSwitchAndEditsAreSaidOnce) {
    {
        FakeApply port;
        AutoProfileSettings s = standardRules();
        s.on = false;
        Driver d(port, s);
        d.run({focusAt(0, app("steam"))}, 2000);
        EXPECT_TRUE(port.switches.empty());
        EXPECT_EQ(d.switcher.state(port.now), "off");
        // Turning it on counts for the window in front at once.
        s.on = true;
        d.switcher.setSettings(s, port.now);
        // No time is advanced after setSettings, so the switch must start inside that call. The
        // focus event from 0 ms was remembered while switching was off, and its settle time is not
        // counted afresh.
        EXPECT_EQ(port.switches, std::vector<std::string>{"Game@2000"});
    }
    {
        FakeApply port;
        // With unkept edits all three applications ask for a different profile, yet nothing is
        // loaded and the user hears of it once, not three times.
        port.edits = true;
        Driver d(port, standardRules());
        d.run({focusAt(0, app("steam")), focusAt(1000, app("code")), focusAt(2000, app("vim"))}, 3000);
        EXPECT_TRUE(port.switches.empty());
        ASSERT_EQ(d.said.size(), 1u);
        EXPECT_NE(d.said[0].find("in no profile"), std::string::npos);
    }
}

TEST(AutoSwitcher, StateSaysWhyItIsNotSwitching) {
    FakeApply port;
    Driver d(port, standardRules());
    EXPECT_EQ(d.switcher.state(port.now), "on");
    d.switcher.pause(30s, port.now);
    EXPECT_EQ(d.switcher.state(port.now), "paused for 30 s");
    d.switcher.resume(port.now);
    // The hand choice at 1000 comes after Game@300, and focus stays on steam, so the hold is still
    // in force at 2000.
    d.run({focusAt(0, app("steam")), handAt(1000, "Work")}, 2000);
    EXPECT_EQ(d.switcher.state(port.now), "held by hand");
    EXPECT_EQ(d.switcher.manualProfile(), "Work");
}

// The event has a different name in each field, so a hit shows which field was compared. A class
// rule tries both the instance and the class, an exe rule sees only the file name and not the
// path, and a pattern without a prefix tries the fields in turn. A pattern must cover the whole
// name: stea does not match Steam.
TEST(AutoRules, MatchFieldsExactlyOrByGlobIgnoringCase) {
    FocusEvent e = app("Steam");
    e.wmInstance = "steamwebhelper";
    e.appId = "org.gnome.Nautilus";
    e.executable = "/usr/lib/code/Code";
    struct Row {
        const char* match;
        bool hits;
    };
    const std::vector<Row> rows{
        {"class:steam", true},
        {"class:STEAMWEBHELPER", true},
        {"class:steam*", true},
        {"class:ste?m", true},
        {"class:stea", false},
        {"class:nautilus", false},
        {"app:org.gnome.nautilus", true},
        {"app:*.Nautilus", true},
        {"app:steam", false},
        {"exe:code", true},
        {"exe:/usr/lib/code/Code", false},
        {"exe:c*e", true},
        {"nautilus", false},
        {"*nautilus", true},
        {"code", true},
        {"*", true},
        {"**a*", true},
        {"s*x", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.match);
        auto rule = parseMatch(r.match);
        ASSERT_TRUE(rule);
        rule->profile = "P";
        EXPECT_EQ(ruleMatches(*rule, e), r.hits);
        // Switching a rule off must beat any pattern, even a bare star.
        rule->enabled = false;
        EXPECT_FALSE(ruleMatches(*rule, e));
    }
    EXPECT_FALSE(parseMatch("class:"));
    EXPECT_FALSE(parseMatch(""));
    // A pattern of many stars against a long text ends at once (no exponential back-tracking).
    EXPECT_FALSE(globMatch(std::string(40, '*') + "b", std::string(2000, 'a')));
}

TEST(AutoRules, FirstEnabledMatchWinsThenTheFallback) {
    AutoProfileSettings s = standardRules();
    // The disabled catch-all goes in front and the second steam rule at the back. The winner is
    // therefore index 1: disabled rules are skipped but still counted, and the later match is not
    // reached.
    s.rules.insert(s.rules.begin(), AutoRule{false, MatchField::Any, "*", "Never"});
    s.rules.push_back({true, MatchField::Any, "steam", "Later"});
    EXPECT_EQ(evaluateRules(s, app("steam"), "Hand").profile, "Game");
    EXPECT_EQ(evaluateRules(s, app("steam"), "Hand").rule, 1u);
    EXPECT_EQ(evaluateRules(s, app("other"), "Hand").profile, "");
    s.fallback = {FallbackKind::Manual, {}};
    EXPECT_EQ(evaluateRules(s, app("other"), "Hand").profile, "Hand");
    s.fallback = {FallbackKind::Profile, "Default"};
    EXPECT_EQ(evaluateRules(s, app("other"), "Hand").profile, "Default");
    // A profile that comes from the fallback carries no rule index, which tells it apart from a
    // rule's choice.
    EXPECT_FALSE(evaluateRules(s, app("other"), "Hand").rule);
}

TEST(AutoRules, SettingsSurviveTheFileAndBadEntriesAreDropped) {
    AutoProfileSettings s = standardRules();
    s.rules[1].enabled = false;
    s.fallback = {FallbackKind::Profile, "Default"};
    s.settle = 450ms;
    s.backend = "sway";
    // Reading back what was written must give an equal value, so a new settings field has to be
    // handled in both directions.
    EXPECT_EQ(autoProfileSettingsFrom(toJson(s)), s);

    auto parsed = json::parse(
        R"({"on":true,"settleMs":5,"backend":"auto","fallback":{"kind":"profile"},
            "rules":[{"match":"class:a","profile":"A"},{"match":"","profile":"B"},{"match":"c"},
                     {"match":7,"profile":"C"},{"match":"exe:d","profile":"D","enabled":false}, 3]})");
    ASSERT_TRUE(parsed.value);
    const AutoProfileSettings r = autoProfileSettingsFrom(*parsed.value);
    EXPECT_TRUE(r.on);
    EXPECT_EQ(r.settle, kDefaultSettleTime);         // out of range
    EXPECT_EQ(r.fallback.kind, FallbackKind::Stay);  // a profile fallback without a profile
    EXPECT_EQ(r.backend, "");
    // Of six entries only a and d survive. The others have an empty match, no profile, a number as
    // match, or are no object at all; one bad entry does not cost its neighbours.
    ASSERT_EQ(r.rules.size(), 2u);
    EXPECT_EQ(r.rules[0].match(), "class:a");
    EXPECT_EQ(r.rules[1].match(), "exe:d");
    EXPECT_FALSE(r.rules[1].enabled);
    // A value of the wrong type yields settings with switching off, not an error.
    EXPECT_FALSE(autoProfileSettingsFrom(json::Value("nonsense")).on);
}

TEST(AutoProfilesModel, NamesTheApplicationAsExactlyAsItCanAndKeepsAMissingFallback) {
    FocusEvent e = app("Steam", "Library");
    e.appId = "com.valvesoftware.Steam";
    // The names are taken away one by one to show the order of preference: application id, then
    // class, then executable. With none left, ruleFor returns nothing.
    EXPECT_EQ(AutoProfilesModel::ruleFor(e, "Game")->match(), "app:com.valvesoftware.Steam");
    e.appId.clear();
    EXPECT_EQ(AutoProfilesModel::ruleFor(e, "Game")->match(), "class:Steam");
    e.wmClass.clear();
    e.wmInstance.clear();
    EXPECT_EQ(AutoProfilesModel::ruleFor(e, "Game")->match(), "exe:Steam");
    EXPECT_EQ(AutoProfilesModel::ruleFor(e, "Game")->profile, "Game");
    EXPECT_FALSE(AutoProfilesModel::ruleFor(FocusEvent{}, "Game"));

    // The most specific stable name first, each name once; an id GNOME made
    // up for a window without a .desktop file is no name at all.
    struct Named {
        const char* appId;
        const char* instance;
        const char* cls;
        const char* exe;
        std::vector<std::string> rules;
    };
    // Repeats are dropped within a field, ignoring case and keeping the first spelling: steam and
    // Steam give one class rule. The same text under app and class stays as two rules. window:24
    // is discarded as a made-up id, while window: without a number is kept.
    const std::vector<Named> named{
        {"", "alpha", "XTerm", "/usr/bin/xterm", {"class:alpha", "class:XTerm", "exe:xterm"}},
        {"org.gnome.Nautilus", "org.gnome.Nautilus", "org.gnome.Nautilus", "/usr/bin/nautilus",
         {"app:org.gnome.Nautilus", "class:org.gnome.Nautilus", "exe:nautilus"}},
        {"window:24", "gamma", "gamma", "/usr/bin/gjs-console", {"class:gamma", "exe:gjs-console"}},
        {"window:", "", "", "", {"app:window:"}},
        {"", "steam", "Steam", "", {"class:steam"}},
        {"", "", "", "", {}},
    };
    for (const Named& n : named) {
        FocusEvent f;
        f.appId = n.appId;
        f.wmInstance = n.instance;
        f.wmClass = n.cls;
        f.executable = n.exe;
        std::vector<std::string> got;
        for (const AutoRule& r : AutoProfilesModel::candidates(f, "P")) got.push_back(r.match());
        EXPECT_EQ(got, n.rules) << n.appId << " " << n.instance;
    }

    // The second argument is the reason the window is ignored, empty when it is not. Without a
    // title the dash is left out too.
    EXPECT_EQ(AutoProfilesModel::inFrontLine(app("Steam", "Library"), ""),
              "In front now: Steam \u2014 Library");
    EXPECT_EQ(AutoProfilesModel::inFrontLine(FocusEvent{}, "no window in front"), "In front now: nothing");
    EXPECT_EQ(AutoProfilesModel::inFrontLine(app("swaylock"), "the lock screen"),
              "In front now: swaylock (ignored: the lock screen)");

    const std::vector<std::string> profiles{"Game", "Work"};
    // Index and fallback must convert both ways for each place in the list. Two profiles make four
    // places, 0 to 3, so a missing profile is shown at 4.
    for (int i = 0; i < 4; ++i) {
        const AutoFallback f = AutoProfilesModel::fallbackAt(i, profiles, {});
        EXPECT_EQ(AutoProfilesModel::fallbackIndex(f, profiles), i);
    }
    // A fallback naming a profile that is gone is shown past the list and kept when nothing is chosen.
    const AutoFallback gone{FallbackKind::Profile, "Old"};
    EXPECT_EQ(AutoProfilesModel::fallbackIndex(gone, profiles), 4);
    EXPECT_EQ(AutoProfilesModel::fallbackAt(4, profiles, gone), gone);

    AutoProfileSettings s = standardRules();
    const auto rows = AutoProfilesModel::rows(s, profiles);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].match, "class:steam*");
    EXPECT_FALSE(rows[0].profileMissing);
    EXPECT_TRUE(rows[2].profileMissing);  // Notes is not listed
}

}  // namespace
}  // namespace korvex
