// The "Automatic profiles" window over the virtual keyboard, with a stand-in
// desktop whose focus the test moves: the live line, "Add a rule for this
// application", a rule's profile chosen in the list, the feature turned on,
// and the keyboard following the application in front.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "QtTestSupport.h"
#include "WindowRig.h"
#include "app/AutoProfileWatch.h"
#include "app/AutoProfilesDlg.h"
#include "app/CZerkalDlg.h"
#include "app/ForwardingSink.h"
#include "app/QtShell.h"
#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/StandInDesktop.h"

using namespace korvex;
namespace fs = std::filesystem;

namespace {

FocusEvent window(const std::string& cls, const std::string& title) {
    FocusEvent e;
    e.wmInstance = cls;
    e.wmClass = cls;
    e.title = title;
    e.pid = 1;  // not this process
    return e;
}

class AutoProfilesWindowTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void SetUp() override {
        makeFolders();
        openWindow();
        // Two profiles told apart by their effect.
        ASSERT_TRUE(session->setEffect(2));
        ASSERT_TRUE(session->saveProfile("Game"));
        ASSERT_TRUE(session->setEffect(5));
        ASSERT_TRUE(session->saveProfile("Work"));
        ASSERT_TRUE(session->applyAction().ok());

        watch = dlg->autoProfiles();
        ASSERT_NE(watch, nullptr);
        watch->setWatcherFactory([this](const std::string&) {
            auto d = std::make_unique<test::StandInDesktop>();
            desktop = d.get();
            return FocusWatcherMade{std::move(d), {}};
        });
        ASSERT_EQ(watch->profiles().setBackend("x11").english(), "");
    }
    void TearDown() override { closeWindow(); }

    void focus(const FocusEvent& e) { desktop->push(e); }
    template <class T>
    T* find(const char* name) const {
        return dlg->autoProfilesDialog()->findChild<T*>(QString::fromLatin1(name));
    }
    bool keyboardHolds(Byte effect) {
        return QTest::qWaitFor([&] { return !session->busy() && vk->memory().effectCode() == effect; }, 5000);
    }

    AutoProfileWatch* watch = nullptr;
    test::StandInDesktop* desktop = nullptr;
};

TEST_F(AutoProfilesWindowTest, RulesMadeFromTheWindowInFrontSwitchTheKeyboard) {
    // Off and closed: nothing watches.
    EXPECT_FALSE(watch->watching());
    dlg->openAutoProfiles();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg->autoProfilesDialog()));
    // Open, it watches for its live line, even with switching off.
    EXPECT_TRUE(watch->watching());
    auto* front = find<QLabel>("autoInFront");
    ASSERT_NE(front, nullptr);
    focus(window("Steam", "Library"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return front->text() == QStringLiteral("In front now: Steam \u2014 Library"); }, 5000))
        << front->text().toStdString();
    EXPECT_TRUE(find<QLabel>("autoDesktop")->text().startsWith(QStringLiteral("Desktop: X11")));

    find<QPushButton>("autoAddForFront")->click();
    focus(window("code", "main.cpp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->text().contains(QStringLiteral("code")); }, 5000));
    find<QPushButton>("autoAddForFront")->click();
    auto* rules = find<QTableWidget>("autoRules");
    ASSERT_EQ(rules->rowCount(), 2);
    EXPECT_EQ(rules->item(0, 1)->text(), QStringLiteral("class:Steam"));
    EXPECT_EQ(rules->item(1, 1)->text(), QStringLiteral("class:code"));
    // The editor's rule takes the profile Work from the list.
    auto* profile = find<QComboBox>("autoRuleProfile2");
    ASSERT_NE(profile, nullptr);
    Q_EMIT profile->activated(profile->findText(QStringLiteral("Work")));
    EXPECT_EQ(watch->profiles().settings().rules[1].profile, "Work");
    // Nothing switched while the feature is off.
    EXPECT_EQ(vk->memory().effectCode(), 5);

    find<QCheckBox>("autoOn")->click();
    EXPECT_TRUE(readAutoProfileSettings(session->files().settings).on);
    focus(window("Steam", "Store"));
    ASSERT_TRUE(keyboardHolds(2));
    EXPECT_EQ(session->activeProfile().name(), "Game");
    focus(window("code", "main.cpp"));
    ASSERT_TRUE(keyboardHolds(5));
    EXPECT_EQ(session->activeProfile().name(), "Work");

    // Paused, focus changes nothing.
    find<QCheckBox>("autoPause")->click();
    focus(window("Steam", "Store"));
    QTest::qWait(500);
    EXPECT_EQ(vk->memory().effectCode(), 5);

    const QString shot = QString::fromStdString((fs::path(KORVEX_SHOT_DIR) / "auto-profiles.png").string());
    dlg->autoProfilesDialog()->grab().save(shot);

    // Closed with the feature on, the watcher stays; turned off, it goes.
    dlg->autoProfilesDialog()->close();
    EXPECT_TRUE(watch->watching());
    ASSERT_EQ(watch->profiles().setOn(false).english(), "");
    EXPECT_FALSE(watch->watching());
}

// What korvexctl and the socket change (they call the same AutoProfiles)
// reaches the watcher and the open window at once; the window's own focus
// never counts; switching that waits for unsaved edits says so everywhere,
// and goes on once a profile holds them.
TEST_F(AutoProfilesWindowTest, ChangesFromAnywhereShowAtOnceAndTheWindowsOwnFocusNeverCounts) {
    AutoProfiles& a = watch->profiles();
    // "auto on" with the window closed starts the watcher, with nothing else asked.
    ASSERT_EQ(a.setOn(true).english(), "");
    EXPECT_TRUE(watch->watching());
    ASSERT_EQ(a.setOn(false).english(), "");
    EXPECT_FALSE(watch->watching());

    dlg->openAutoProfiles();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg->autoProfilesDialog()));
    auto* rules = find<QTableWidget>("autoRules");
    AutoRule byExe = *parseMatch("exe:foot");
    byExe.profile = "Work";
    ASSERT_EQ(a.addRule(byExe).english(), "");
    ASSERT_EQ(rules->rowCount(), 1);
    EXPECT_EQ(rules->item(0, 1)->text(), QStringLiteral("exe:foot"));
    ASSERT_EQ(a.setOn(true).english(), "");
    EXPECT_TRUE(find<QCheckBox>("autoOn")->isChecked());

    // An xterm started with -name alpha: its instance tells it from every other xterm.
    FocusEvent alpha = window("alpha", "shell");
    alpha.wmClass = "XTerm";
    focus(alpha);
    auto* front = find<QLabel>("autoInFront");
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->text().contains(QStringLiteral("shell")); }, 5000));
    auto* names = find<QComboBox>("autoRuleCandidates");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(0), QStringLiteral("class:alpha"));
    EXPECT_EQ(names->itemText(1), QStringLiteral("class:XTerm"));
    EXPECT_TRUE(names->isVisible());
    dlg->autoProfilesDialog()->grab().save(
        QString::fromStdString((fs::path(KORVEX_SHOT_DIR) / "auto-profiles-names.png").string()));
    // The click brings this window forward before the button takes it: the
    // application before it is still the one in front here.
    FocusEvent own = window("korvex", "Automatic profiles");
    own.pid = int(QCoreApplication::applicationPid());
    focus(own);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.switcher().ignoredBecause().empty(); }, 5000));
    EXPECT_EQ(front->text(), QStringLiteral("In front now: XTerm \u2014 shell"));
    auto* add = find<QPushButton>("autoAddForFront");
    ASSERT_TRUE(add->isEnabled());
    add->click();
    ASSERT_EQ(rules->rowCount(), 2);
    EXPECT_EQ(rules->item(1, 1)->text(), QStringLiteral("class:alpha"));
    // The same rule again is refused, with a line.
    add->click();
    EXPECT_EQ(rules->rowCount(), 2);
    EXPECT_FALSE(find<QLabel>("autoMessage")->text().isEmpty());
    ASSERT_EQ(a.setRuleProfile(1, "Game").english(), "");

    // Edits in no profile: switching waits, and says so beyond this window.
    ASSERT_TRUE(keyboardHolds(2));
    ASSERT_EQ(a.removeRule(1).english(), "");
    ASSERT_TRUE(session->setEffect(6));
    AutoRule back = *parseMatch("class:alpha");
    back.profile = "Work";
    ASSERT_EQ(a.addRule(back).english(), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.state() == "waiting: edits not saved in a profile"; }, 5000))
        << a.state();
    EXPECT_EQ(dlg->autoProfilesNote(), QStringLiteral("waiting: edits not saved in a profile"));
    EXPECT_EQ(find<QLabel>("autoState")->text(), QStringLiteral("waiting: edits not saved in a profile"));
    EXPECT_EQ(vk->memory().effectCode(), 2);
    // A new profile of the working state holds the edits byte for byte: they are kept, switching goes on.
    ASSERT_TRUE(session->newProfile("Kept"));
    ASSERT_TRUE(keyboardHolds(5));
    EXPECT_EQ(session->activeProfile().name(), "Work");
    EXPECT_EQ(a.state(), "on");
    EXPECT_TRUE(dlg->autoProfilesNote().isEmpty());
}

}  // namespace
