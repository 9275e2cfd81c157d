#include <gtest/gtest.h>

#include <optional>

#include <mutex>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Member order matters here: dir refers into tmp, and the keyboard is built on the clock, so tmp
// and clock must be declared before them.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend has to exist before the session, whose constructor is given a reference to
        // it.
        backend = keyboard.backend();
        ConnectionOptions o;
        o.ackTimeout = 100ms;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(*backend, clock, queue,
                                            SessionFiles{dir / "keymap.bin", dir / "MacroDefine.bin"}, o);
        // The files are loaded before connecting. The read that follows is completed by draining
        // the queue, so a test that skipped the drain would start with it unfinished.
        session->load();
        ASSERT_TRUE(session->connect());
        ASSERT_TRUE(queue.drainUntil([&] { return session->readDone(); }));
        // The start-up read's own write is acknowledged too; let the reader take it
        // so it cannot be mistaken for the answer to a later write.
        ASSERT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
    }
    // Ends the session while the backend, clock and queue it was built with still exist.
    void TearDown() override { session.reset(); }
    struct OnDisk {
        SettingsImage image;
        KeyAssignmentTable table;
    };
    // Reads keymap.bin afresh on each call, so a result kept from before an action can be compared
    // with one from after it. A failed read is recorded with EXPECT because ASSERT needs a
    // function returning void; the test then goes on with whatever was read.
    std::unique_ptr<OnDisk> onDisk() {
        auto d = std::make_unique<OnDisk>();
        EXPECT_TRUE(readStateFile(dir / "keymap.bin", &d->image, d->table).ok);
        return d;
    }
    const WorkingState& st() { return session->state(); }
    // Edits the working copies the way a profile or korvexctl apply replaces them.
    void edit(const std::function<void(SettingsImage&, KeyAssignmentTable&)>& change) {
        // The change is made on copies and both are handed over together, since state() gives only
        // const access.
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
    // One edit goes through a setter into the image and the other through the key table, so the
    // checks below cover both halves of the state.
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
    // With every acknowledgement dropped, the apply cannot be confirmed and has to end in failure.
    f.dropAcks = SimFaults::kAll;
    keyboard.setFaults(f);
    // The file and the synced image are captured before the edits, as they are what must survive
    // the failed apply.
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
    // Saving first puts the edits into keymap.bin, so the last check shows that discarding
    // rewrites the file as well as the copies in memory.
    ASSERT_TRUE(session->saveWorking().ok);
    ASSERT_TRUE(session->discardEdits().ok);
    EXPECT_EQ(st().workingImage, st().syncedImage);
    EXPECT_EQ(st().workingTable[3].kind, st().syncedTable[3].kind);
    // The edit mode follows the effect code, so it has to go back together with the restored
    // image.
    EXPECT_EQ(session->diyEditMode(), isDiyEffect(st().syncedImage.effectCode()));
    EXPECT_EQ(onDisk()->image, st().syncedImage);
}

TEST_F(SessionTest, SaveOnExitKeepsOnlyWhatTheKeyboardHolds) {
    session->setBrightness(9);
    // The file holds brightness 9 at this point; saveOnExit() must then replace it with the synced
    // image, which never received that edit.
    ASSERT_TRUE(session->saveWorking().ok);
    ASSERT_TRUE(session->saveOnExit().ok);
    EXPECT_EQ(onDisk()->image, st().syncedImage);
    // Keeps the comparison above meaningful: it would prove nothing if the synced image had
    // brightness 9 too.
    EXPECT_NE(onDisk()->image.effectBrightness(), 9);
}

TEST_F(SessionTest, FactoryResetSyncsOnlyWhenTheStateFileIsWritten) {
    // Gives the reset something to undo in each copy: a combination on key 10 in the table and a
    // disabled key 3 in the image.
    edit([](SettingsImage& i, KeyAssignmentTable& t) {
        t[10].kind = AssignmentKind::Combine;
        i.setKeyEnabled(3, false);
    });
    auto r = session->factoryReset();
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(st().workingTable[10].kind, AssignmentKind::Single);
    EXPECT_EQ(st().workingTable[10].vkCode, st().syncedTable[10].vkCode);
    // Without this, two tables left at zero would pass the comparison above.
    EXPECT_NE(st().workingTable[10].vkCode, 0);
    EXPECT_EQ(st().keyChanged[10], 0);
    // A set bit means an enabled key, so 0xFF in each byte shows that key 3 is enabled again along
    // with its neighbours.
    for (Byte b : st().workingImage.keyEnableBits()) EXPECT_EQ(b, 0xFF);
    EXPECT_EQ(st().syncedImage, st().workingImage);

    // keymap.bin cannot be written: the copies keep their earlier contents.
    SettingsImage synced = st().syncedImage;
    session->setBrightness(1);
    fs::remove(dir / "keymap.bin");
    fs::create_directory(dir / "keymap.bin");  // a folder where the file should be
    r = session->factoryReset();
    // The keyboard was reset and only the save failed. The synced copy waits for both, so it still
    // equals the image captured before this attempt.
    EXPECT_TRUE(r.device.ok());
    EXPECT_FALSE(r.save.ok);
    EXPECT_FALSE(r.message().empty());
    EXPECT_EQ(st().syncedImage, synced);
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// Fills slots from 0 in the order given, with contents that depend on the slot and not on the
// name: slot 0 gets loop count 2 and second event byte 4, slot 1 gets 3 and 5. Two libraries
// therefore hold equal contents in the same slot even where the names differ.
MacroLibrary namedLibrary(std::initializer_list<std::u16string_view> names) {
    MacroLibrary lib;
    std::size_t i = 0;
    for (auto n : names) {
        lib.record(i).setName(n);
        lib.record(i).setLoopCount(static_cast<std::uint16_t>(i + 2));
        lib.record(i).deviceEvents()[0] = 0x01;
        lib.record(i).deviceEvents()[1] = static_cast<Byte>(4 + i);
        ++i;
    }
    return lib;
}

TEST_F(SessionTest, ReplacingMacrosMovesKeyLinksFillsSlotsAndSavesBothFiles) {
    session->replaceMacros(namedLibrary({u"Beta", u"Gamma"}), MacroSlotMap{});
    AssignmentRequest bind;
    bind.kind = AssignmentKind::Macro;
    bind.macroSlot = 0;
    ASSERT_TRUE(session->applyEditorResult(1, bind).applied());  // Beta
    bind.macroSlot = 1;
    ASSERT_TRUE(session->applyEditorResult(2, bind).applied());  // Gamma
    unsigned notices = 0;
    session->subscribe([&](ChangeSet what) { notices |= what; });

    // "Beta" is deleted and "Alpha" takes its slot 0; Gamma keeps slot 1. The
    // key that played Beta goes back to its default rather than play Alpha.
    MacroSlotMap moves;
    moves.remove(0);
    const MacroLibrary next = namedLibrary({u"Alpha", u"Gamma"});
    const MacroHandOver r = session->replaceMacros(next, moves);
    EXPECT_TRUE(r.saved());
    EXPECT_EQ(r.keys.reset, std::vector<std::size_t>{1});
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages().front().english(),
              "This key played a deleted macro and is back to its default: " + keyNameForMessage(1));
    EXPECT_EQ(session->macros(), next);
    EXPECT_EQ(st().workingTable[1].kind, AssignmentKind::Single);
    EXPECT_EQ(st().workingImage.keyMapEntry(KeyLayout[2].position),
              (KeyMapEntry{+EntryType::Macro, 1, 1, 0}));
    EXPECT_EQ(st().workingImage.macroSlot(0)[1], 2);  // Alpha's loop count, big-endian
    EXPECT_EQ(st().workingImage.macroSlot(0)[3], 4);  // and its event
    EXPECT_EQ(notices, change::Keys | change::Macros);

    auto saved = onDisk();
    EXPECT_EQ(saved->image, st().workingImage);
    EXPECT_EQ(saved->table, st().workingTable);
    MacroLibrary file;
    file.load(dir / "MacroDefine.bin");
    EXPECT_EQ(file, next);

    // Gamma sorts before a new "Zeta"; its slot stays and so does its key.
    MacroSlotMap none;
    const MacroHandOver same = session->replaceMacros(namedLibrary({u"Alpha", u"Gamma", u"Zeta"}), none);
    EXPECT_TRUE(same.keys.moved.empty());
    EXPECT_TRUE(same.messages().empty());
    EXPECT_EQ(st().workingImage.keyMapEntry(KeyLayout[2].position).code, 1);
}

TEST_F(SessionTest, AMacroHandOverSaysWhichFileWasNotSaved) {
    const fs::path blocked = dir / "sub" / "MacroDefine.bin";
    SessionFiles files{dir / "nofolder" / "keymap.bin", blocked};
    Session other(*backend, clock, queue, files);
    const MacroHandOver r = other.replaceMacros(namedLibrary({u"A"}), MacroSlotMap{});
    EXPECT_FALSE(r.saved());
    ASSERT_EQ(r.messages().size(), 2u);
    EXPECT_NE(r.messages()[0].english().find("key assignments could not be saved"), std::string::npos);
    EXPECT_NE(r.messages()[1].english().find("macros could not be saved"), std::string::npos);
    EXPECT_EQ(other.macros().leadingUsedCount(), 1u);  // kept in memory all the same
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// Apply and the factory reset taken off the calling thread: while the
// sequence is out, edits and a second action are refused and the state stays
// as it was; afterwards the outcome is that of the one-call form.
TEST_F(SessionTest, AnActionRunOnItsOwnThreadRefusesEditsUntilItIsTakenBackIn) {
    std::vector<SequenceProgress> steps;
    std::vector<ActionResult> finished;
    // The variant is tested for both kinds of notice, and results are copied out because the
    // notice is only lent to the callback.
    session->subscribeNotices([&](const Notice& n) {
        if (auto* p = std::get_if<notice::ActionProgress>(&n)) steps.push_back(p->progress);
        if (auto* f = std::get_if<notice::ActionFinished>(&n)) finished.push_back(f->result);
    });
    session->setBrightness(7);
    session->setSpeed(2);
    const ActionResult started = session->startApply();
    ASSERT_TRUE(started.ok()) << started.message();
    // Until the queue hands the end over, the action is out.
    EXPECT_TRUE(session->busy());
    EXPECT_FALSE(session->setBrightness(9));
    EXPECT_FALSE(session->setEffect(2));
    // A second action is turned away with the Busy status in all three forms, including the
    // one-call apply, rather than queued behind the first.
    EXPECT_EQ(session->startApply().device.status, OperationStatus::Busy);
    EXPECT_EQ(session->startFactoryReset().device.status, OperationStatus::Busy);
    EXPECT_EQ(session->applyAction().device.status, OperationStatus::Busy);
    // Still 7 and not 9: the refused edit left no trace in the working image.
    EXPECT_EQ(st().workingImage.effectBrightness(), 7);

    // The outcome is taken in here, on the draining thread; the synced copy, the file and the busy
    // flag are checked only after that.
    ASSERT_TRUE(queue.drainUntil([&] { return !finished.empty(); }));
    const ActionResult r = finished.front();
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_FALSE(session->busy());
    EXPECT_EQ(keyboard.memory().effectBrightness(), 7);
    EXPECT_EQ(keyboard.memory().effectSpeed(), 2);
    EXPECT_EQ(st().syncedImage, st().workingImage);
    EXPECT_EQ(onDisk()->image, st().workingImage);
    // Once the action has been taken in, the same edit that was refused above is accepted.
    EXPECT_TRUE(session->setBrightness(9));

    // Each step reported once, in order, opening and closing on the effect.
    ASSERT_GE(steps.size(), 2u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Steps count from 1 while the index counts from 0, and each notice carries the same
        // total, so the first of n steps reports 1 of n and the last n of n.
        EXPECT_EQ(steps[i].step, i + 1);
        EXPECT_EQ(steps[i].steps, steps.size());
    }
    EXPECT_EQ(steps.front().region, "effect");
    EXPECT_EQ(steps.back().region, "effect");
}

// One command sequence at a time: a device removal while an Apply or a reset
// is out sends nothing into it and closes no channel under it; once the
// sequence has ended the removal is looked at, and the channels close only
// when the keyboard is really gone.
TEST_F(SessionTest, ADeviceRemovalDuringAnActionSendsNothingIntoItAndIsLookedAtAfter) {
    struct Row {
        const char* what;
        bool reset;
        bool keyboardGoes;
    };
    const Row rows[] = {{"another device went, Apply", false, false},
                        {"another device went, reset", true, false},
                        {"the keyboard went, Apply", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::mutex m;
        std::vector<std::string> wire;
        keyboard.setWireLog([&](const std::string& line) {
            std::lock_guard lock(m);
            wire.push_back(line);
        });
        session->setBrightness(row.reset ? 4 : 6);
        session->setColour(1, Rgb{9, 9, row.keyboardGoes ? Byte(9) : Byte(8)});  // seven writes more
        std::optional<ActionResult> end;
        session->subscribeNotices([&](const Notice& n) {
            if (auto* f = std::get_if<notice::ActionFinished>(&n)) end = f->result;
        });
        if (row.keyboardGoes) {
            SimFaults gone;
            gone.unplugAfter = 4;  // part-way through the Apply's writes
            keyboard.setFaults(gone);
        }
        ASSERT_TRUE((row.reset ? session->startFactoryReset() : session->startApply()).ok());
        session->deviceRemoved();
        // The worker may still be writing: nothing of the removal's went out.
        {
            std::lock_guard lock(m);
            for (const std::string& line : wire)
                EXPECT_EQ(line.find(" 00 80 "), std::string::npos) << "a probe went out: " << line;
        }
        EXPECT_TRUE(session->linkStatus().connected());
        ASSERT_TRUE(queue.drainUntil([&] { return end.has_value(); }));
        EXPECT_EQ(end->ok(), !row.keyboardGoes) << end->message();
        // Looked at once it ended.
        EXPECT_EQ(session->linkStatus().connected(), !row.keyboardGoes);
        keyboard.setWireLog(nullptr);
        if (row.keyboardGoes) {
            keyboard.setFaults({});
            keyboard.plug();
            session->deviceArrived();
            ASSERT_TRUE(queue.drainUntil([&] { return session->linkStatus().connected(); }));
        }
    }
}

TEST_F(SessionTest, AFactoryResetRunOnItsOwnThreadReadsEveryRegionBack) {
    // Moves the keyboard to a brightness set by the test first, so the reset starts from an
    // applied edit.
    session->setBrightness(7);
    ASSERT_TRUE(session->applyAction().ok());
    std::vector<std::string> regions;
    std::vector<ActionResult> finished;
    session->subscribeNotices([&](const Notice& n) {
        if (auto* p = std::get_if<notice::ActionProgress>(&n)) regions.emplace_back(p->progress.region);
        if (auto* f = std::get_if<notice::ActionFinished>(&n)) finished.push_back(f->result);
    });
    ASSERT_TRUE(session->startFactoryReset().ok());
    // Waiting takes the outcome in at once (the close button and logout do this).
    session->waitForAction();
    // The result has arrived without the queue being drained, and draining it afterwards must not
    // be needed to learn the outcome.
    ASSERT_EQ(finished.size(), 1u);
    const ActionResult r = finished.front();
    ASSERT_TRUE(r.ok()) << r.message();
    queue.drain();  // the progress notices posted meanwhile find the action gone
    // Only an upper limit can be checked, because progress notices still queued when the wait
    // ended may go unreported. The limit is one step for the reset plus one for each region.
    ASSERT_LE(regions.size(), 1 + kRegionTable.size());
    EXPECT_EQ(st().workingImage, keyboard.memory());
    EXPECT_EQ(st().syncedImage, keyboard.memory());
    // Every region counts as known after the reset, since each was read back from the keyboard.
    EXPECT_TRUE(st().known.all());
}

TEST_F(SessionTest, TheFactoryResetReportsEveryRegionAsAStep) {
    std::vector<std::string> regions;
    bool done = false;
    session->subscribeNotices([&](const Notice& n) {
        if (auto* p = std::get_if<notice::ActionProgress>(&n)) regions.emplace_back(p->progress.region);
        if (std::holds_alternative<notice::ActionFinished>(n)) done = true;
    });
    ASSERT_TRUE(session->startFactoryReset().ok());
    // Draining until the end arrives, instead of waiting for the action, lets the progress notices
    // through first, so the exact count can be checked here.
    ASSERT_TRUE(queue.drainUntil([&] { return done; }));
    // The reset command is the first step and each row of the region table adds one, so the last
    // step carries the name of the table's last row.
    ASSERT_EQ(regions.size(), 1 + kRegionTable.size());
    EXPECT_EQ(regions.front(), "reset");
    EXPECT_EQ(regions.back(), kRegionTable.back().name);
}

}  // namespace
}  // namespace korvex
