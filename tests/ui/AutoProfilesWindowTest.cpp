// The "Automatic profiles" window over the virtual keyboard, with a stand-in
// desktop whose focus the test moves: the live line, "Add a rule for this
// application", a rule's profile chosen in the list, the feature turned on,
// and the keyboard following the application in front.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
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
        ASSERT_EQ(watch->profiles().setBackend("x11"), "");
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
    ASSERT_EQ(watch->profiles().setOn(false), "");
    watch->follow();
    EXPECT_FALSE(watch->watching());
}

}  // namespace
