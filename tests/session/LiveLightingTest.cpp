// A lighting client's lighting on the virtual keyboard: it reaches the keys at
// once and no file, the user's comes back, SaveMode keeps it, an Apply takes
// the keys back, and a stream of frames never queues up behind the link.
#include <gtest/gtest.h>

#include <variant>

#include "device/Effects.h"
#include "device/LiveLighting.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/SimFixture.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

class LiveLightingTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.attach(keyboard);
        backend = keyboard.backend();
        ConnectionOptions o;
        o.ackTimeout = 200ms;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(*backend, clock, queue,
                                            SessionFiles{tmp.path() / "keymap.bin", tmp.path() / "MacroDefine.bin"}, o);
        session->load();
        ASSERT_TRUE(session->connect());
        ASSERT_TRUE(queue.drainUntil([&] { return session->readDone(); }));
        ASSERT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
        session->subscribeNotices([&](const Notice& n) {
            if (auto* t = std::get_if<notice::LightingTakenBack>(&n)) takenBack.push_back(t->client);
        });
        fileBefore = onDisk();
        log.clear();
    }
    void TearDown() override { session.reset(); }

    SettingsImage onDisk() {
        SettingsImage image;
        KeyAssignmentTable table;
        EXPECT_TRUE(readStateFile(tmp.path() / "keymap.bin", &image, table).ok);
        return image;
    }
    // Direct (DIY1) with every key in `c`.
    SettingsImage frame(Rgb c) {
        SettingsImage l = session->liveLighting();
        l.effectCode() = kFirstDiyEffect;
        for (const PhysicalKey& k : KeyLayout) l.setDiyColour(0, k.position, c);
        return l;
    }
    bool settled() {
        return queue.drainUntil([&] { return !session->liveLightingWriting(); });
    }
    static bool sameLighting(const SettingsImage& a, const SettingsImage& b) {
        return (differingUnits(a, b) & lightingUnits()).none();
    }
    // Bytes 1 to 3 (command and first two arguments) of each command sent since the log was cleared.
    std::vector<std::string> commands() {
        std::vector<std::string> out;
        for (const auto& l : log.linesOf("SET")) out.push_back(l.hex.substr(3, 8));
        return out;
    }

    test::TempDir tmp;
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    test::WireLog log;
    MessageQueue queue;
    std::unique_ptr<HidBackend> backend;
    std::unique_ptr<Session> session;
    std::vector<std::string> takenBack;
    SettingsImage fileBefore;
};

TEST_F(LiveLightingTest, AClientsLightingReachesTheKeysAndNoFile) {
    const SettingsImage user = session->state().workingImage;
    ASSERT_TRUE(session->showLiveLighting(frame({200, 10, 10}), "Artemis"));
    EXPECT_EQ(session->liveLightingClient(), std::optional<std::string>("Artemis"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sameLighting(keyboard.memory(), frame({200, 10, 10})));
    EXPECT_EQ(session->state().workingImage, user) << "the client's lighting became an edit";
    EXPECT_FALSE(session->pending());
    EXPECT_EQ(onDisk(), fileBefore) << "keymap.bin was written";
    // No opening write that dims the keys: DIY table 0, then the effect with its brightness (phase 2).
    EXPECT_EQ(commands(), (std::vector<std::string>{"12 00 00", "08 02 33"}));
}

TEST_F(LiveLightingTest, TheUsersLightingComesBackWhenTheLastClientGoes) {
    const SettingsImage keys = keyboard.memory();
    ASSERT_TRUE(session->showLiveLighting(frame({1, 2, 3}), "Hue"));
    ASSERT_TRUE(settled());
    session->endLiveLighting(false);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sameLighting(keyboard.memory(), keys));
    EXPECT_EQ(session->liveLightingClient(), std::nullopt);
    EXPECT_FALSE(session->pending());
    EXPECT_EQ(onDisk(), fileBefore);
}

TEST_F(LiveLightingTest, TheProgramEndsWithTheUsersLightingOnTheKeys) {
    const SettingsImage keys = keyboard.memory();
    ASSERT_TRUE(session->showLiveLighting(frame({1, 2, 3}), "Hue"));
    ASSERT_TRUE(settled());
    // The client is still there, and a frame of it still going out, when the program ends.
    ASSERT_TRUE(session->showLiveLighting(frame({4, 5, 6}), "Hue"));
    session->shutdown();
    EXPECT_TRUE(sameLighting(keyboard.memory(), keys));
}

TEST_F(LiveLightingTest, KeptLightingStaysUntilTheNextApplySendsTheUsers) {
    const SettingsImage keys = keyboard.memory();
    ASSERT_TRUE(session->showLiveLighting(frame({1, 2, 3}), "Hue"));
    ASSERT_TRUE(settled());
    session->endLiveLighting(true);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sameLighting(keyboard.memory(), frame({1, 2, 3})));
    EXPECT_EQ(session->liveLightingClient(), std::nullopt);
    // The keyboard no longer holds the user's lighting: Apply sends it.
    EXPECT_TRUE(session->pending());
    ASSERT_TRUE(session->applyAction().ok());
    EXPECT_TRUE(sameLighting(keyboard.memory(), keys));
}

TEST_F(LiveLightingTest, SaveModeMakesItTheUsersOwnLighting) {
    ASSERT_TRUE(session->saveLiveLighting(frame({9, 8, 7}), "OpenRGB"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sameLighting(session->state().workingImage, frame({9, 8, 7})));
    EXPECT_TRUE(sameLighting(onDisk(), frame({9, 8, 7})));
    EXPECT_FALSE(session->pending()) << "the keyboard holds what was saved";
    log.clear();
    session->endLiveLighting(false);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(commands().empty()) << "the saved lighting is the user's: nothing to bring back";
    EXPECT_TRUE(sameLighting(keyboard.memory(), frame({9, 8, 7})));
}

// SaveMode takes the mode and what the client changed; an edit of another
// DIY table that was not applied yet stays an edit.
TEST_F(LiveLightingTest, SaveModeKeepsTheUsersOtherEditsNotAppliedYet) {
    ASSERT_TRUE(session->setEffect(53));  // DIY3
    ASSERT_TRUE(session->setKeyColour(0, {7, 7, 7}));
    ASSERT_TRUE(session->setEffect(2));
    ASSERT_TRUE(session->saveLiveLighting(frame({9, 8, 7}), "OpenRGB"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->state().workingImage.effectCode(), kFirstDiyEffect);
    EXPECT_EQ(session->state().workingImage.diyColour(2, KeyLayout[0].position), (Rgb{7, 7, 7}));
    EXPECT_EQ(onDisk().diyColour(2, KeyLayout[0].position), (Rgb{7, 7, 7}));
    EXPECT_TRUE(session->pending()) << "the DIY3 edit is still to be applied";
}

TEST_F(LiveLightingTest, AnApplyOrAProfileSwitchTakesTheKeysBackAndSaysSo) {
    ASSERT_TRUE(session->saveProfile("Calm"));
    struct Row {
        const char* what;
        std::function<bool()> takeBack;
    };
    const std::vector<Row> rows{
        {"Apply", [&] { return session->applyAction().ok(); }},
        {"profile switch",
         [&] {
             if (!session->switchProfile("Calm", ProfileChangeReason::Tray).ok()) return false;
             session->waitForAction();
             return true;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        takenBack.clear();
        ASSERT_TRUE(session->showLiveLighting(frame({50, 60, 70}), "Artemis"));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(row.takeBack());
        EXPECT_EQ(takenBack, std::vector<std::string>{"Artemis"});
        EXPECT_EQ(session->liveLightingClient(), std::nullopt);
        EXPECT_TRUE(sameLighting(keyboard.memory(), session->state().workingImage));
        EXPECT_FALSE(session->pending());
    }
}

TEST_F(LiveLightingTest, FramesFasterThanTheLinkNeverQueueAndTheNewestWins) {
    ASSERT_TRUE(session->showLiveLighting(frame({0, 0, 1}), "Stream"));
    ASSERT_TRUE(settled());
    log.clear();
    // Fifty frames while the first of them is being written.
    for (Byte i = 1; i <= 50; ++i) ASSERT_TRUE(session->showLiveLighting(frame({i, 0, 0}), "Stream"));
    EXPECT_TRUE(session->liveLightingWriting());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(sameLighting(keyboard.memory(), frame({50, 0, 0})));
    // One write for the first frame, one for the newest: only the DIY table, the effect stays.
    EXPECT_EQ(commands(), (std::vector<std::string>{"12 00 00", "12 00 00"}));
    // A frame equal to what the keys show sends nothing.
    log.clear();
    ASSERT_TRUE(session->showLiveLighting(frame({50, 0, 0}), "Stream"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(commands().empty());
    // Only the table that changed: a colour of the effect goes alone.
    SettingsImage c = frame({50, 0, 0});
    c.setColour(3, {1, 1, 1});
    ASSERT_TRUE(session->showLiveLighting(c, "Stream"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(commands(), (std::vector<std::string>{"14 00 03"}));
}

TEST_F(LiveLightingTest, EditsGoOnWhileAClientDrivesTheKeys) {
    ASSERT_TRUE(session->showLiveLighting(frame({3, 3, 3}), "Stream"));
    ASSERT_TRUE(session->liveLightingWriting());
    EXPECT_FALSE(session->busy());
    EXPECT_TRUE(session->setGameMode(true));
    EXPECT_TRUE(session->setResponseTime(4));
    EXPECT_EQ(session->state().workingImage.responseTime(), 4);
    ASSERT_TRUE(settled());
    // Apply sends the edits and the user's lighting over the client's.
    ASSERT_TRUE(session->applyAction().ok());
    EXPECT_EQ(keyboard.memory().responseTime(), 4);
    EXPECT_TRUE(sameLighting(keyboard.memory(), session->state().workingImage));
}

TEST_F(LiveLightingTest, WhatTheKeyboardCannotShowIsRefused) {
    SettingsImage bad = frame({1, 1, 1});
    bad.effectCode() = 7;
    EXPECT_FALSE(session->showLiveLighting(bad, "X"));
    bad = frame({1, 1, 1});
    bad.effectBrightness() = 51;
    EXPECT_FALSE(session->showLiveLighting(bad, "X"));
    EXPECT_EQ(session->liveLightingClient(), std::nullopt);
    EXPECT_TRUE(commands().empty());
    keyboard.unplug();
    session->deviceRemoved();
    EXPECT_FALSE(session->showLiveLighting(frame({1, 1, 1}), "X"));
}

}  // namespace
}  // namespace korvex
