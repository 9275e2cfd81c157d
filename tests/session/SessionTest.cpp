#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "keys/StateFile.h"
#include "session/MessageQueue.h"
#include "support/TempDir.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = keyboard.backend();
        ConnectionOptions o;
        o.ackTimeout = 100ms;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(*backend, clock, queue, SessionFiles{dir / "keymap.bin", dir / "MacroDefine.bin"}, o);
        session->load();
        ASSERT_TRUE(session->connection().start());
        ASSERT_TRUE(queue.drainUntil([&] { return !session->connection().fullReadRunning(); }));
        // The start-up read's own write is acknowledged too; let the reader take it
        // so it cannot be mistaken for the answer to a later write.
        ASSERT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
    }
    void TearDown() override { session.reset(); }
    struct OnDisk {
        SettingsImage image;
        KeyAssignmentTable table;
    };
    std::unique_ptr<OnDisk> onDisk() {
        auto d = std::make_unique<OnDisk>();
        EXPECT_TRUE(readStateFile(dir / "keymap.bin", &d->image, d->table).ok);
        return d;
    }
    const WorkingState& st() { return session->state(); }
    // Edits the working copies the way a profile or korvexctl apply replaces them.
    void edit(const std::function<void(SettingsImage&, KeyAssignmentTable&)>& change) {
        auto image = std::make_unique<SettingsImage>(st().workingImage);
        auto table = std::make_unique<KeyAssignmentTable>(st().workingTable);
        change(*image, *table);
        session->replaceWorking(*image, *table);
    }

    test::TempDir tmp;
    const fs::path& dir = tmp.path();
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    MessageQueue queue;
    std::unique_ptr<HidBackend> backend;
    std::unique_ptr<Session> session;
};

TEST_F(SessionTest, ApplyActionSyncsBothCopiesAndSavesTheWorkingState) {
    session->setBrightness(3);
    edit([](SettingsImage&, KeyAssignmentTable& t) { t[5].kind = AssignmentKind::Combine; });
    auto r = session->applyAction();
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(st().syncedImage, st().workingImage);
    EXPECT_EQ(st().syncedTable[5].kind, AssignmentKind::Combine);
    auto d = onDisk();
    EXPECT_EQ(d->image, st().workingImage);
    EXPECT_EQ(d->table[5].kind, AssignmentKind::Combine);
    EXPECT_EQ(keyboard.memory().effectBrightness(), 3);
}

TEST_F(SessionTest, AFailedApplyMarksNothingAsApplied) {
    SimFaults f;
    f.dropAcks = SimFaults::kAll;
    keyboard.setFaults(f);
    auto before = onDisk();
    SettingsImage synced = st().syncedImage;
    session->setBrightness(4);
    edit([](SettingsImage&, KeyAssignmentTable& t) { t[7].kind = AssignmentKind::Macro; });
    auto r = session->applyAction();
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.message().empty());
    EXPECT_EQ(st().syncedImage, synced);
    EXPECT_NE(st().syncedTable[7].kind, AssignmentKind::Macro);
    EXPECT_EQ(onDisk()->image, before->image);
}

TEST_F(SessionTest, DiscardingEditsRestoresTheSyncedCopies) {
    session->setEffect(52);
    edit([](SettingsImage&, KeyAssignmentTable& t) { t[3].kind = AssignmentKind::Combine; });
    ASSERT_TRUE(session->saveWorking().ok);
    ASSERT_TRUE(session->discardEdits().ok);
    EXPECT_EQ(st().workingImage, st().syncedImage);
    EXPECT_EQ(st().workingTable[3].kind, st().syncedTable[3].kind);
    EXPECT_EQ(session->diyEditMode(), isDiyEffect(st().syncedImage.effectCode()));
    EXPECT_EQ(onDisk()->image, st().syncedImage);
}

TEST_F(SessionTest, SaveOnExitKeepsOnlyWhatTheKeyboardHolds) {
    session->setBrightness(9);
    ASSERT_TRUE(session->saveWorking().ok);
    ASSERT_TRUE(session->saveOnExit().ok);
    EXPECT_EQ(onDisk()->image, st().syncedImage);
    EXPECT_NE(onDisk()->image.effectBrightness(), 9);
}

TEST_F(SessionTest, FactoryResetSyncsOnlyWhenTheStateFileIsWritten) {
    edit([](SettingsImage& i, KeyAssignmentTable& t) {
        t[10].kind = AssignmentKind::Combine;
        i.setKeyEnabled(3, false);
    });
    auto r = session->factoryReset();
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(st().workingTable[10].kind, AssignmentKind::Single);
    EXPECT_EQ(st().workingTable[10].vkCode, st().syncedTable[10].vkCode);
    EXPECT_NE(st().workingTable[10].vkCode, 0);
    EXPECT_EQ(st().keyChanged[10], 0);
    for (Byte b : st().workingImage.keyEnableBits()) EXPECT_EQ(b, 0xFF);
    EXPECT_EQ(st().syncedImage, st().workingImage);

    // keymap.bin cannot be written: the copies keep their earlier contents.
    SettingsImage synced = st().syncedImage;
    session->setBrightness(1);
    fs::remove(dir / "keymap.bin");
    fs::create_directory(dir / "keymap.bin");  // a folder where the file should be
    r = session->factoryReset();
    EXPECT_TRUE(r.device.ok());
    EXPECT_FALSE(r.save.ok);
    EXPECT_FALSE(r.message().empty());
    EXPECT_EQ(st().syncedImage, synced);
}

}  // namespace
}  // namespace korvex
