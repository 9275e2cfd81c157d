// The active profile: which profile the keyboard was last given, whether the
// working state has been edited since, who changed it, and what survives a
// restart, a factory reset and a keyboard changed behind the program's back;
// and what automatic profiles make of edits that are in no profile.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "keys/KeyLayout.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "session/ActiveProfile.h"
#include "session/AutoProfiles.h"
#include "session/AutoRules.h"
#include "session/MapCommand.h"
#include "session/ProfileKey.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Heard {
    std::string name;
    ProfileChangeReason reason;
    bool operator==(const Heard&) const = default;
};

class ActiveProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data() / "Configure");
        backend = keyboard.backend();
        start();
        // Three profiles told apart by their brightness.
        for (const auto& [name, brightness] :
             std::vector<std::pair<std::string, int>>{{"Alpha", 10}, {"Beta", 20}, {"Gamma", 30}}) {
            ASSERT_TRUE(session->setBrightness(brightness));
            ASSERT_TRUE(session->saveProfile(name)) << name;
        }
        heard.clear();
    }

    // A session as the window runs it, read from the virtual keyboard.
    void start() {
        session.reset();
        ConnectionOptions o;
        o.ackTimeout = 100ms;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(
            *backend, clock, queue, SessionFiles{data() / "keymap.bin", data() / "MacroDefine.bin"}, o);
        session->subscribeNotices([this](const Notice& n) {
            if (const auto* p = std::get_if<notice::ProfileChanged>(&n))
                heard.push_back({p->name, p->reason});
        });
        session->start();
        ASSERT_TRUE(queue.drainUntil([&] { return session->readDone(); }));
    }
    void switchTo(const std::string& name, ProfileChangeReason reason) {
        ASSERT_TRUE(session->switchProfile(name, reason).ok());
        session->waitForAction();
    }

    fs::path data() const { return tmp.path() / "data"; }

    test::TempDir tmp;
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend;
    MessageQueue queue;
    std::unique_ptr<Session> session;
    std::vector<Heard> heard;
};

TEST_F(ActiveProfileTest, FollowsEachProfileUseCaseWithWhoAskedAndMarksEdits) {
    EXPECT_EQ(session->activeProfileLabel(), "");

    switchTo("Beta", ProfileChangeReason::Tray);
    EXPECT_EQ(session->activeProfile().name(), "Beta");
    EXPECT_EQ(session->activeProfileLabel(), "Beta");
    EXPECT_EQ(keyboard.memory().effectBrightness(), 20);

    // An edit marks it; undoing the edit by hand takes the mark away again.
    ASSERT_TRUE(session->setBrightness(44));
    EXPECT_TRUE(session->activeProfileEdited());
    EXPECT_EQ(session->activeProfileLabel(), "Beta (edited)");
    ASSERT_TRUE(session->setBrightness(20));
    EXPECT_EQ(session->activeProfileLabel(), "Beta");

    // Win lock is folded into the image by Apply: an Apply alone is no edit.
    ASSERT_TRUE(session->setWinLock(true));
    ASSERT_TRUE(session->applyAction().ok());
    ASSERT_TRUE(session->setWinLock(false));
    ASSERT_TRUE(session->applyAction().ok());
    EXPECT_EQ(session->activeProfileLabel(), "Beta");

    // Saving the edit into the active profile makes it the profile's content.
    ASSERT_TRUE(session->setBrightness(45));
    ASSERT_TRUE(session->saveProfile("Beta"));
    EXPECT_FALSE(session->activeProfileEdited());
    // Saving into another profile does not.
    ASSERT_TRUE(session->setBrightness(46));
    ASSERT_TRUE(session->saveProfile("Alpha"));
    EXPECT_TRUE(session->activeProfileEdited());

    // A load alone leaves the keyboard, and so the active profile, as it is:
    // the working state is an edit of it. The Apply that puts the loaded
    // profile on the keyboard makes it the active one, said as by who loaded it.
    ASSERT_TRUE(session->loadProfile("Gamma", ProfileChangeReason::Cli));
    EXPECT_EQ(session->activeProfileLabel(), "Beta (edited)");
    ASSERT_TRUE(session->applyAction().ok());
    EXPECT_EQ(session->activeProfileLabel(), "Gamma");
    ASSERT_TRUE(session->renameProfile("Gamma", "Delta", ProfileChangeReason::Dbus));
    EXPECT_EQ(session->activeProfile().name(), "Delta");
    // Renaming or deleting another profile leaves the active one alone.
    ASSERT_TRUE(session->renameProfile("Alpha", "Omega"));
    ASSERT_TRUE(session->deleteProfile("Omega"));
    EXPECT_EQ(session->activeProfile().name(), "Delta");
    ASSERT_TRUE(session->deleteProfile("Delta", ProfileChangeReason::Cli));
    EXPECT_EQ(session->activeProfile().name(), "");

    const std::vector<Heard> expected = {{"Beta", ProfileChangeReason::Tray},
                                         {"Gamma", ProfileChangeReason::Cli},
                                         {"Delta", ProfileChangeReason::Dbus},
                                         {"", ProfileChangeReason::Cli}};
    EXPECT_EQ(heard, expected);
}

// The program's profile key: set once, it is in the working state whichever
// profile is loaded (so the key keeps working after the switch it made), the
// profiles' files never hold it, carrying it never marks a profile edited,
// and a profile's own action for that key waits in its file until it is off.
TEST_F(ActiveProfileTest, TheProfileKeyIsInEveryProfileLoadedAndInNoProfilesFile) {
    const std::size_t f12 = *keyIndexByMapName("F12");
    auto bytesOf = [&](const std::string& name) {
        std::ifstream in(data() / "Configure" / (name + ".bin"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    auto carried = [&] {
        const KeyAssignment& r = session->state().workingTable[f12];
        return r.kind == AssignmentKind::Startup && profileKeyStep(fs::path(r.pathText())) == 1;
    };
    // Gamma gives F12 an action of its own.
    switchTo("Gamma", ProfileChangeReason::Tray);
    const MapRequest own = parseMap("F12", "key:A", {});
    ASSERT_TRUE(session->applyEditorResult(f12, own.request).applied());
    ASSERT_TRUE(session->saveProfile("Gamma"));
    const KeyAssignment gammasOwn = session->state().workingTable[f12];
    switchTo("Alpha", ProfileChangeReason::Tray);
    const std::map<std::string, std::string> files = {
        {"Alpha", bytesOf("Alpha")}, {"Beta", bytesOf("Beta")}, {"Gamma", bytesOf("Gamma")}};

    EXPECT_FALSE(session->setProfileKey(ProfileKeySetting{"NoSuchKey", 1}).ok());
    EXPECT_FALSE(session->profileKey());
    const ProfileKeyResult set = session->setProfileKey(ProfileKeySetting{"f12", 1});
    ASSERT_TRUE(set.ok()) << set.error;
    ASSERT_EQ(set.notes.size(), 1u);
    EXPECT_NE(set.notes[0].find("Gamma"), std::string::npos) << set.notes[0];
    EXPECT_EQ(session->profileKey()->key, "F12");
    EXPECT_TRUE(carried());
    EXPECT_EQ(session->activeProfileLabel(), "Alpha") << "carrying the key in is no edit";
    ASSERT_TRUE(session->applyAction().ok());

    // Each switch keeps the key, Gamma's own action included; no file changes,
    // not even when the working state is saved into the profile.
    for (const std::string name : {"Beta", "Gamma", "Alpha"}) {
        SCOPED_TRACE(name);
        switchTo(name, ProfileChangeReason::Key);
        EXPECT_TRUE(carried());
        EXPECT_EQ(session->activeProfileLabel(), name);
        EXPECT_EQ(keyboard.memory().keyMapEntry(KeyLayout[f12].position).type, +EntryType::HostAction);
        ASSERT_TRUE(session->saveProfile(name));
        EXPECT_EQ(session->activeProfileLabel(), name);
    }
    for (const auto& [name, bytes] : files) EXPECT_EQ(bytesOf(name), bytes) << name;
    EXPECT_EQ(session->profileHoldingWorkingState(), "Alpha");

    // A load says where the profile key sets a profile's own action aside.
    EXPECT_NE(session->loadProfile("Gamma").detail.english().find("F12 is the profile key"), std::string::npos);
    EXPECT_TRUE(session->loadProfile("Beta").detail.empty());
    // Off: the loaded profile's own action comes back, still no edit.
    switchTo("Gamma", ProfileChangeReason::Key);
    ASSERT_TRUE(session->setProfileKey(std::nullopt).ok());
    EXPECT_FALSE(session->profileKey());
    EXPECT_EQ(session->state().workingTable[f12], gammasOwn);
    EXPECT_EQ(session->activeProfileLabel(), "Gamma");
    switchTo("Beta", ProfileChangeReason::Tray);
    EXPECT_FALSE(carried());
    EXPECT_EQ(session->state().workingTable[f12].kind, AssignmentKind::Single);
}

TEST_F(ActiveProfileTest, RefusedLoadsChangeNothingAndSayNothing) {
    switchTo("Alpha", ProfileChangeReason::User);
    heard.clear();
    EXPECT_FALSE(session->loadProfile("NoSuchProfile"));
    // Busy: an Apply is out.
    ASSERT_TRUE(session->setBrightness(3));
    ASSERT_TRUE(session->startApply().ok());
    EXPECT_FALSE(session->switchProfile("Beta").ok());
    EXPECT_FALSE(session->switchProfileBy(1, ProfileChangeReason::Dbus).ok());
    session->waitForAction();
    EXPECT_EQ(session->activeProfile().name(), "Alpha");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ActiveProfileTest, SurvivesARestartAndIsDroppedByAFactoryReset) {
    switchTo("Gamma", ProfileChangeReason::Tray);
    ASSERT_TRUE(session->setSpeed(1));
    heard.clear();
    start();
    EXPECT_EQ(session->activeProfile().name(), "Gamma");
    // The read at start-up put what the keyboard holds into the working
    // state: the unapplied edit is gone, and with it the mark.
    EXPECT_EQ(session->activeProfileLabel(), "Gamma");
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(session->factoryReset().ok());
    EXPECT_EQ(session->activeProfile().name(), "");
    EXPECT_EQ(heard, (std::vector<Heard>{{"", ProfileChangeReason::Auto}}));
    start();
    EXPECT_EQ(session->activeProfile().name(), "");
}

// A switch writes settings.json while the keyboard is written and once more
// after its end: what a restart finds is the switch, whichever way it went.
TEST_F(ActiveProfileTest, ASwitchIsInTheSettingsFileOnceItHasEnded) {
    ASSERT_TRUE(session->switchProfile("Gamma", ProfileChangeReason::Tray).ok());
    session->waitForAction();
    ActiveProfile reread(data() / kSettingsFileName);
    reread.load();
    EXPECT_EQ(reread.name(), "Gamma");
    // The keyboard's fingerprint is the one after the Apply: a restart keeps the profile.
    EXPECT_TRUE(reread.label(session->state()) == "Gamma");
    start();
    EXPECT_EQ(session->activeProfile().name(), "Gamma");
}

// The profile becomes the active one once the keyboard holds it: listeners
// hear of it between the Apply's start and its end, and a keymap.bin that
// cannot be written is said. A switch the keyboard cannot take (it is gone)
// is told to nobody and leaves the working state and keymap.bin as they were.
TEST_F(ActiveProfileTest, ASwitchIsHeardInOrderAndAFailedSaveIsSaid) {
    for (const bool plugged : {true, false}) {
        SCOPED_TRACE(plugged ? "keyboard there" : "keyboard gone");
        start();
        switchTo("Alpha", ProfileChangeReason::Tray);
        std::vector<std::string> order;
        std::optional<ActionResult> end;
        session->subscribeNotices([&](const Notice& n) {
            if (std::holds_alternative<notice::ProfileChanged>(n)) order.push_back("profile");
            if (std::holds_alternative<notice::ActionStarted>(n)) order.push_back("started");
            if (const auto* f = std::get_if<notice::ActionFinished>(&n))
                order.push_back("finished"), end = f->result;
        });
        if (!plugged) {
            keyboard.unplug();
            session->deviceRemoved();
            const auto keymapBefore = test::readAll(data() / "keymap.bin");
            const auto settingsBefore = test::readAll(data() / kSettingsFileName);
            const int brightnessBefore = session->working().effectBrightness();
            const ActionResult started = session->switchProfile("Gamma", ProfileChangeReason::Tray);
            EXPECT_EQ(started.device.status, OperationStatus::NotConnected);
            EXPECT_FALSE(session->busy());
            EXPECT_TRUE(order.empty());
            EXPECT_EQ(session->working().effectBrightness(), brightnessBefore);
            EXPECT_EQ(test::readAll(data() / "keymap.bin"), keymapBefore);
            EXPECT_EQ(test::readAll(data() / kSettingsFileName), settingsBefore);
            EXPECT_EQ(session->activeProfileLabel(), "Alpha");
            keyboard.plug();
        } else {
            // A folder that is not empty where keymap.bin was: no write can replace it.
            fs::remove(data() / "keymap.bin");
            fs::create_directories(data() / "keymap.bin" / "in the way");
            const ActionResult started = session->switchProfile("Gamma", ProfileChangeReason::Tray);
            session->waitForAction();
            EXPECT_TRUE(started.ok());
            EXPECT_EQ(order, (std::vector<std::string>{"started", "profile", "finished"}));
            ASSERT_TRUE(end.has_value());
            EXPECT_TRUE(end->device.ok());
            EXPECT_FALSE(end->save.ok);
            EXPECT_EQ(keyboard.memory().effectBrightness(), 30);
            EXPECT_EQ(session->activeProfile().name(), "Gamma");
            fs::remove_all(data() / "keymap.bin");
        }
        session.reset();  // its listener refers to this round's lists
    }
}

TEST_F(ActiveProfileTest, IsDroppedWhenTheKeyboardWasChangedElsewhere) {
    switchTo("Beta", ProfileChangeReason::Tray);
    session.reset();
    // Another program gives the keyboard other settings while this one is not running.
    SettingsImage other = keyboard.memory();
    other.effectBrightness() = 3;
    keyboard.setMemory(other);
    heard.clear();
    start();
    EXPECT_EQ(session->activeProfile().name(), "");
    EXPECT_EQ(heard, (std::vector<Heard>{{"", ProfileChangeReason::Auto}}));
}

TEST_F(ActiveProfileTest, StepsThroughTheListInOrderAndWraps) {
    struct Row {
        std::string from;
        int step;
        std::string to;
    };
    const std::vector<Row> rows = {
        {"Alpha", 1, "Beta"},  {"Gamma", 1, "Alpha"}, {"Alpha", -1, "Gamma"},
        {"Beta", -1, "Alpha"}, {"Beta", 4, "Gamma"},  {"Alpha", -4, "Gamma"},
        {"", 1, "Alpha"},      {"", -1, "Gamma"},     {"Gone", 1, "Alpha"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from + " " + std::to_string(r.step));
        const ProfileResult got = session->steppedProfile(r.step, r.from);
        ASSERT_TRUE(got) << got.line();
        EXPECT_EQ(got.name, r.to);
    }
    switchTo("Gamma", ProfileChangeReason::User);
    ASSERT_TRUE(session->switchProfileBy(1, ProfileChangeReason::Key).ok());
    session->waitForAction();
    EXPECT_EQ(session->activeProfile().name(), "Alpha");
    EXPECT_EQ(keyboard.memory().effectBrightness(), 10);

    // One profile: nowhere else to go, and it is said. None: said too.
    ASSERT_TRUE(session->deleteProfile("Beta"));
    ASSERT_TRUE(session->deleteProfile("Gamma"));
    const ProfileResult only = session->steppedProfile(1);
    EXPECT_FALSE(only);
    EXPECT_NE(only.line().find("only profile"), std::string::npos) << only.line();
    ActionResult refused = session->switchProfileBy(-1, ProfileChangeReason::Dbus);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("only profile"), std::string::npos) << refused.message();
    // The last profile cannot be deleted from here; its file can go.
    fs::remove(data() / "Configure" / "Alpha.bin");
    EXPECT_NE(session->steppedProfile(1).line().find("no profiles"), std::string::npos);
}

TEST_F(ActiveProfileTest, AStepListsTheFolderOnceAndTheNextRequestSeesItAnew) {
    const fs::path folder = data() / "Configure";
    const std::string before = session->activeProfile().name();
    {
        // Within one request the step and the load share one listing: a file
        // that went in between is not listed, one that went is a clear refusal.
        const Session::ListingHeld listing(*session);
        const ProfileResult target = session->steppedProfile(1, "Alpha");
        ASSERT_TRUE(target) << target.line();
        EXPECT_EQ(target.name, "Beta");
        fs::copy_file(folder / "Gamma.bin", folder / "Betb.bin");
        fs::remove(folder / "Beta.bin");
        EXPECT_FALSE(session->profiles().find("Betb"));
        const ActionResult gone = session->switchProfile(target.name, ProfileChangeReason::Cli);
        EXPECT_FALSE(gone.ok());
        EXPECT_FALSE(session->busy());
        EXPECT_NE(gone.message().find("Beta"), std::string::npos) << gone.message();
        EXPECT_EQ(session->activeProfile().name(), before);
    }
    // The next request reads the folder again.
    EXPECT_TRUE(session->profiles().find("Betb"));
    EXPECT_FALSE(session->profiles().find("Beta"));
    switchTo("Alpha", ProfileChangeReason::User);
    ASSERT_TRUE(session->switchProfileBy(1, ProfileChangeReason::Cli).ok());
    session->waitForAction();
    EXPECT_EQ(session->activeProfile().name(), "Betb");
    EXPECT_EQ(keyboard.memory().effectBrightness(), 30);
}

TEST_F(ActiveProfileTest, ASettingsFileThatIsNotOursMeansNoneActiveAndOtherSettingsAreKept) {
    const fs::path file = data() / kSettingsFileName;
    const std::vector<std::string> bad = {
        "not json",
        "[1,2]",
        R"({"activeProfile":{"name":"Alpha"}})",  // no fingerprint
        R"({"activeProfile":{"name":"Alpha","state":"xyz"}})",
        R"({"activeProfile":{"name":7,"state":"0123456789abcdef"}})",
        std::string(100000, '{'),
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 40));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        ActiveProfile a(file);
        a.load();
        EXPECT_EQ(a.name(), "");
    }
    // Members this class does not know are left as they are.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << R"({"profileNotifications":false})";
    switchTo("Alpha", ProfileChangeReason::User);
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto parsed = json::parse(text);
    ASSERT_TRUE(parsed.value) << text;
    EXPECT_EQ((*parsed.value)["profileNotifications"], json::Value(false));
    EXPECT_EQ((*parsed.value)["activeProfile"]["name"], json::Value("Alpha"));
}

TEST_F(ActiveProfileTest, AutomaticProfileRulesFollowARenameAndTurnOffForADeletedProfile) {
    const fs::path file = session->files().settings;
    AutoProfileSettings rules;
    rules.rules = {{true, MatchField::WmClass, "a", "Alpha"},
                   {true, MatchField::WmClass, "b", "Beta"},
                   {true, MatchField::Any, "c", "Alpha"}};
    rules.fallback = {FallbackKind::Profile, "Beta"};
    ASSERT_TRUE(writeAutoProfileSettings(file, rules));
    // The window's automatic profiles hear of it too.
    AutoProfiles window(
        *session, 0, [] { return AutoProfiles::Time{0}; }, [](std::function<void()> task) { task(); });
    std::vector<std::string> said;
    window.onSay([&](const Text& line) { said.push_back(line.english()); });

    ASSERT_TRUE(session->renameProfile("Alpha", "Prime"));
    EXPECT_EQ(window.settings().rules[0].profile, "Prime");
    AutoProfileSettings now = readAutoProfileSettings(file);
    EXPECT_EQ(now.rules[0].profile, "Prime");
    EXPECT_EQ(now.rules[2].profile, "Prime");
    EXPECT_EQ(now.rules[1].profile, "Beta");

    const ProfileResult deleted = session->deleteProfile("Beta");
    ASSERT_TRUE(deleted);
    EXPECT_NE(deleted.line().find("1 automatic profile rule named \"Beta\" and is turned off."),
              std::string::npos)
        << deleted.line();
    now = readAutoProfileSettings(file);
    EXPECT_FALSE(now.rules[1].enabled);
    EXPECT_TRUE(now.rules[0].enabled);
    EXPECT_EQ(now.fallback.kind, FallbackKind::Stay);
    EXPECT_EQ(said, std::vector<std::string>{
                        "The profile \"Beta\" was deleted: its automatic profile rules are turned off."});

    // A profile no rule names: nothing said, the rules as they were.
    const ProfileResult other = session->deleteProfile("Gamma");
    ASSERT_TRUE(other);
    EXPECT_EQ(other.line().find("automatic"), std::string::npos);
    EXPECT_EQ(readAutoProfileSettings(file), now);
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// Switching that waits for edits kept in no profile says so, and goes on by
// itself once a profile holds them byte for byte (made with profile new, as
// korvexctl profile new does), without another focus change.
TEST_F(ActiveProfileTest, AutomaticProfilesSayTheyWaitForUnsavedEditsAndGoOnOnceAProfileHoldsThem) {
    AutoProfiles::Time now{0};
    std::vector<std::function<void()>> later;  // the window's event loop
    AutoProfiles a(
        *session, 0, [&] { return now; }, [&](std::function<void()> task) { later.push_back(std::move(task)); });
    auto runLater = [&] {
        while (!later.empty()) {
            auto tasks = std::exchange(later, {});
            for (auto& t : tasks) t();
            session->waitForAction();
            queue.drain();
        }
    };
    AutoRule steam = *parseMatch("class:steam");
    steam.profile = "Alpha";
    ASSERT_EQ(a.addRule(steam).english(), "");
    ASSERT_EQ(a.setOn(true).english(), "");
    switchTo("Beta", ProfileChangeReason::User);
    ASSERT_TRUE(session->setBrightness(44));

    FocusEvent e;
    e.wmInstance = e.wmClass = "steam";
    e.pid = 1234;
    a.focus(e);
    now += 400ms;
    a.timeReached();
    runLater();
    EXPECT_EQ(a.state(), "waiting: edits not saved in a profile");
    EXPECT_EQ(keyboard.memory().effectBrightness(), 20);
    EXPECT_EQ(session->activeProfile().name(), "Beta");

    // The edits saved as a profile of their own: kept, so the switch goes on.
    ASSERT_TRUE(session->newProfile("Kept"));
    runLater();
    EXPECT_EQ(session->activeProfile().name(), "Alpha");
    EXPECT_EQ(keyboard.memory().effectBrightness(), 10);
    EXPECT_EQ(a.state(), "on");
}

}  // namespace
}  // namespace korvex

