#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <thread>

#include "device/DeviceConnection.h"
#include "platform/ThreadStats.h"
#include "session/MessageQueue.h"
#include "support/SimFixture.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;

// A keyboard whose memory differs from the program's state in every region,
// a program state with its own reserved bytes, and a connection between them.
class Connection : public ::testing::Test, public LinkListener {
protected:
    // The owner's side, as the session keeps it: what the link hands back is stored here.
    void keyboardRead(const ReadReport& r) override {
        // Units that did not arrive keep their earlier bytes in working.
        copyUnits(r.image, working, r.arrived);
        if (r.version) version = *r.version;
        // synced takes the whole image, units that never arrived included. The mask in known is
        // what tells the two kinds apart, so both have to be set together.
        synced = working;
        known = r.arrived;
        ++reads;
    }
    void keyEvent(Byte value) override { keyEvents.push_back(value); }
    bool start(DeviceConnection& c) { return c.start(working); }
    // An operation refused before it ran changes nothing here. An Apply that ran replaces all
    // three parts even when it failed, and relies on the outcome carrying the old synced image in
    // that case. A factory reset brings back only the units it read again, for working alone.
    OperationResult store(SequenceOutcome o) {
        if (o.ran && o.kind == CommandSequence::Kind::Apply) {
            working = o.working;
            synced = o.synced;
            known = o.known;
        } else if (o.ran) {
            copyUnits(o.working, working, o.arrived);
        }
        return o.result;
    }
    OperationResult apply(DeviceConnection& c) { return store(c.apply(working, synced, known)); }
    OperationResult factoryReset(DeviceConnection& c) { return store(c.factoryReset(working)); }
    UnitMask readAgain(DeviceConnection& c) {
        // In contrast to keyboardRead(), this adds to known and copies into synced unit by unit,
        // so a unit that was known stays known even if this read misses it.
        const ReadReport r = c.readAgain(known);
        copyUnits(r.image, working, r.arrived);
        copyUnits(r.image, synced, r.arrived);
        known |= r.arrived;
        if (r.version) version = *r.version;
        return r.arrived;
    }
    DeviceConnection::Arrival arrival(DeviceConnection& c) {
        // The reload after a replug goes into working and not into synced. That difference is what
        // makes the next Apply send the values again.
        DeviceConnection::Arrival a = c.onDeviceArrival();
        if (a.reload) {
            copyUnits(a.reload->image, working, a.reload->arrived);
            if (a.reload->version) version = *a.reload->version;
        }
        // Counts the reopened event channel as a read, so a test sees reads go from 1 to 2 after a
        // replug.
        if (a.eventOpened) ++reads;
        return a;
    }

    void SetUp() override {
        log.attach(keyboard);
        backend = keyboard.backend();
        std::mt19937 rng(3);
        for (auto& b : working.bytes()) b = Byte(rng());
        synced = working;
    }
    DeviceConnection& connect(ConnectionOptions o = fastOptions()) {
        connection = std::make_unique<DeviceConnection>(*backend, clock, sink, *this, o);
        return *connection;
    }
    static ConnectionOptions fastOptions() {
        ConnectionOptions o;
        o.arrivalSettle = 0ms;
        o.ackTimeout = 2000ms;
        return o;
    }
    // Start-up: both channels, FullRead handed over and WM_READ_DONE handled.
    DeviceConnection& connectAndRead(ConnectionOptions o = fastOptions()) {
        auto& c = connect(o);
        EXPECT_TRUE(start(c));
        EXPECT_TRUE(sink.drainUntil([&] { return !c.fullReadRunning(); }));
        EXPECT_EQ(reads, 1);
        // The read's own game-mode write is acknowledged too; let the reader
        // take that so it cannot stand in for a later acknowledgement.
        EXPECT_TRUE(sink.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
        log.clear();
        return c;
    }
    // The commands (code byte of each SET) sent since the log was cleared.
    std::vector<std::string> commandsSent() {
        std::vector<std::string> codes;
        for (auto& l : log.linesOf("SET")) codes.push_back(l.hex.substr(3, 2));
        return codes;
    }

    ManualClock clock;
    // Built with the clock, so the clock is declared above it.
    VirtualKeyboard keyboard{clock};
    test::WireLog log;
    MessageQueue sink;
    std::unique_ptr<HidBackend> backend;
    SettingsImage working, synced;
    UnitMask known = allUnits();
    FirmwareVersion version;
    int reads = 0;
    std::vector<Byte> keyEvents;
    // Declared last and so destroyed first, while the backend, clock, sink and images it works
    // with still exist.
    std::unique_ptr<DeviceConnection> connection;
};

TEST_F(Connection, FullReadFillsEveryRegionAndKeepsReservedBytes) {
    keyboard.setVersion(1, 2);
    // A copy of the random bytes, for comparison with the stretches that the read must leave
    // alone.
    SettingsImage before = working;
    connectAndRead();
    SettingsImage mem = keyboard.memory();
    for (const RegionSpec& r : kRegionTable) EXPECT_TRUE(working.regionEquals(mem, r.bytes)) << r.name;
    // These two stretches are not filled by the read, so the random bytes from SetUp have to be
    // there still.
    EXPECT_TRUE(working.regionEquals(before, {0, 11, 11, 1}));
    EXPECT_TRUE(working.regionEquals(before, {0x0C, 780, 780, 1}));
    EXPECT_EQ(working.winLock(), 0);
    EXPECT_EQ(synced, working);
    EXPECT_EQ(version, (FirmwareVersion{{1, 2, 0, 0}}));
    EXPECT_EQ(reads, 1);
}

TEST_F(Connection, ApplyAndResetWaitForTheStartUpRead) {
    auto& c = connect();
    ASSERT_TRUE(start(c));
    // The window has not handled WM_READ_DONE yet: the read still owns the channel.
    ASSERT_TRUE(sink.drainUntil([&] { return reads == 0 && c.fullReadRunning(); }));
    EXPECT_EQ(apply(c).status, OperationStatus::ReadInProgress);
    EXPECT_EQ(factoryReset(c).status, OperationStatus::ReadInProgress);
    EXPECT_FALSE(apply(c).message().empty());
    // Shutting down while the read waits for the window must not hang.
    c.shutdown();
    // The status has changed from ReadInProgress: shutting down also ends the hold that the
    // unfinished read had on the channel.
    EXPECT_EQ(apply(c).status, OperationStatus::NotConnected);
}

TEST_F(Connection, NoKeyboardMeansClosedChannelsAndRefusedSequences) {
    // Unplugged before the connection exists, so start() finds nothing to open.
    keyboard.unplug();
    auto& c = connect();
    EXPECT_FALSE(start(c));
    EXPECT_FALSE(c.commandOpen());
    EXPECT_EQ(apply(c).status, OperationStatus::NotConnected);
    EXPECT_EQ(factoryReset(c).status, OperationStatus::NotConnected);
    // The two refused sequences have put nothing on the wire.
    EXPECT_TRUE(log.raw().empty());
}

// One edit and the traffic it should cause. Edits are made on top of those of earlier cases, which
// have been applied by then. waits is the growth of the flag's wait counter during the Apply.
struct ApplyCase {
    const char* name;
    std::function<void(SettingsImage&)> edit;
    std::vector<std::string> commands;  // code bytes in order
    int waits;
};

TEST_F(Connection, ApplySendsExactlyWhatChanged) {
    // A change to one colour sends all seven colour writes, so the full sequence is 08, seven
    // times 14, 08.
    const std::vector<std::string> seven(7, "14");
    std::vector<std::string> colours{"08"};
    colours.insert(colours.end(), seven.begin(), seven.end());
    colours.push_back("08");
    // An Apply with something to send opens and closes with 08. The opening write and each step
    // after it are waited for, the closing write is not: slots 5 and 20 give 08, 11, 11, 08 and 1
    // + 2 = 3 waits. The seven colour writes share one wait, which makes 1 + 1 = 2. Brightness
    // travels in the 08 writes themselves, so it needs no step of its own.
    const std::vector<ApplyCase> cases = {
        {"nothing", [](SettingsImage&) {}, {}, 0},
        {"reserved bytes only", [](SettingsImage& w) { w[0] ^= 0xFF, w[0x274B] ^= 0xFF; }, {}, 0},
        {"brightness", [](SettingsImage& w) { w.effectBrightness() = 7; }, {"08", "08"}, 1},
        {"one colour",
         [](SettingsImage& w) {
             w.setColour(3, {1, 2, 3});
         },
         colours, 2},
        {"win lock", [](SettingsImage& w) { w.winLock() = 1; }, {"08", "0E", "08"}, 2},
        {"slots 5 and 20",
         [](SettingsImage& w) { w.macroSlot(5)[0] ^= 1, w.macroSlot(20)[191] ^= 1; },
         {"08", "11", "11", "08"},
         3},
        {"game mode", [](SettingsImage& w) { w.gameMode() ^= 1; }, {"08", "09", "08"}, 2},
        {"key map", [](SettingsImage& w) { w.deviceKeyMap()[511] ^= 1; }, {"08", "0D", "08"}, 2},
        {"rate and time",
         [](SettingsImage& w) { w.reportRate() ^= 1, w.responseTime() = Byte(w.responseTime() % 10 + 1); },
         {"08", "01", "04", "08"},
         3},
        {"diy table 4", [](SettingsImage& w) { w.diyTable(4)[0] ^= 1; }, {"08", "12", "08"}, 2},
    };
    auto& c = connectAndRead();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        log.clear();
        // The edits have to stay in range, or Apply would refuse them. The response time runs
        // through value % 10 + 1, which turns 4 into 5 and 10 into 1, so it changes and stays
        // within 1 to 10.
        k.edit(working);
        SettingsImage syncedBefore = synced;
        int waitsBefore = c.ackFlag().waits();
        auto r = apply(c);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(commandsSent(), k.commands);
        EXPECT_EQ(c.ackFlag().waits() - waitsBefore, k.waits);
        if (k.commands.empty()) {
            EXPECT_EQ(r.status, OperationStatus::NothingToSend);
            // With only reserved bytes changed, working and synced still differ afterwards;
            // nothing was sent, so synced must not claim otherwise.
            EXPECT_EQ(synced, syncedBefore);
        } else {
            EXPECT_EQ(synced, working);
        }
        // What the keyboard holds is what the program says it holds.
        SettingsImage mem = keyboard.memory();
        // This runs for the cases without traffic too, where it shows that there was indeed
        // nothing to send.
        for (const Region& reg : {regions::DeviceKeyMap, regions::MacroSlots, regions::EffectBlock,
                                  regions::EffectColours, regions::KeyEnableBits, regions::DiyColourTables})
            EXPECT_TRUE(mem.regionEquals(working, reg));
    }
    // Slot 5 went before slot 20.
    EXPECT_EQ(keyboard.memory().winLock(), 1);
}

TEST_F(Connection, LostAcknowledgementsStopApplyAndKeepTheSyncedImage) {
    ConnectionOptions o = fastOptions();
    // The first Apply waits this limit out, so it is kept short.
    o.ackTimeout = 50ms;
    connect(o);
    ASSERT_TRUE(start(*connection));
    // An acknowledgement of the start-up read still in the queue could pass for that of the first
    // write, so the queue has to be empty before the fault is set.
    ASSERT_TRUE(
        sink.drainUntil([&] { return !connection->fullReadRunning() && keyboard.pendingEvents() == 0; }));
    SimFaults f;
    f.dropAcks = SimFaults::kAll;
    keyboard.setFaults(f);
    // Two kinds of change, so that an Apply that went on after the first missing acknowledgement
    // would show up with colour writes in the log.
    working.effectBrightness() = 1;
    working.setColour(0, {9, 9, 9});
    SettingsImage syncedBefore = synced;
    log.clear();
    auto r = apply(*connection);
    EXPECT_EQ(r.status, OperationStatus::NoAcknowledgement);
    EXPECT_FALSE(r.message().empty());
    // synced moves on only when the whole Apply got through. After a failure the next one
    // therefore compares with the old image and sends everything again.
    EXPECT_EQ(synced, syncedBefore);
    // Stopped at the first wait; the closing write puts back the effect the
    // keyboard held, so phase 1 does not leave it dark.
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"08", "08"}));
    EXPECT_EQ(keyboard.memory().effectBrightness(), syncedBefore.effectBrightness());
    // The keyboard answers again: the next Apply sends everything still
    // different, once the acknowledgements of the failed one are given up for
    // lost (until then one arriving could be theirs, late, and is not taken
    // for the new writes').
    keyboard.setFaults({});
    std::this_thread::sleep_for(2 * o.ackTimeout);
    log.clear();
    EXPECT_EQ(apply(*connection).status, OperationStatus::Done);
    // The opening write, seven colour writes and the closing write: 1 + 7 + 1.
    EXPECT_EQ(commandsSent().size(), 9u);
    EXPECT_EQ(synced, working);
}

TEST_F(Connection, LateAcknowledgementsAreWaitedFor) {
    auto& c = connectAndRead();
    SimFaults f;
    // Far below the limit of 2000 ms, so the acknowledgement is late but not lost.
    f.ackDelay = 20ms;
    keyboard.setFaults(f);
    working.macroSlot(0)[0] ^= 1;
    EXPECT_EQ(apply(c).status, OperationStatus::Done);
    EXPECT_EQ(keyboard.memory().macroSlot(0)[0], working.macroSlot(0)[0]);
}

TEST_F(Connection, ReplugThenApplyResendsWhatTheKeyboardChangedMeanwhile) {
    auto& c = connectAndRead();
    SettingsImage syncedBefore = synced;
    keyboard.unplug();
    // True means that the connection's own keyboard has gone; the channels are closed and the
    // reader has ended when the call returns.
    EXPECT_TRUE(c.onDeviceRemoval());
    EXPECT_FALSE(c.commandOpen());
    EXPECT_FALSE(c.eventOpen());
    EXPECT_FALSE(c.readerRunning());
    // Meanwhile another computer changed the keyboard.
    SettingsImage mem = keyboard.memory();
    mem.effectCode() = 6;
    mem.macroSlot(9)[3] = 0x42;
    keyboard.setMemory(mem);
    keyboard.plug();
    auto a = arrival(c);
    EXPECT_TRUE(a.reloaded);
    EXPECT_TRUE(a.eventOpened);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(synced, syncedBefore);  // the re-read does not touch it
    EXPECT_EQ(working.effectCode(), 6);
    log.clear();
    EXPECT_EQ(apply(c).status, OperationStatus::Done);
    // The re-read brought effect code 6 and the new slot 9 into working, while synced still has
    // the values from before. Both count as changes: the effect goes out in the two 08 writes and
    // the slot as 11.
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"08", "11", "08"}));
}

TEST_F(Connection, RemovalOfAnotherDeviceKeepsTheKeyboard) {
    auto& c = connectAndRead();
    // The keyboard still answers, so the removal is taken to be some other device and the link
    // stays as it is.
    EXPECT_FALSE(c.onDeviceRemoval());
    EXPECT_TRUE(c.connected());
    EXPECT_TRUE(c.readerRunning());
    working.effectBrightness() ^= 3;
    EXPECT_EQ(apply(c).status, OperationStatus::Done);
}

TEST_F(Connection, ArrivalWhileConnectedOnlySettles) {
    ConnectionOptions o = fastOptions();
    o.arrivalSettle = 2000ms;
    // The start-up read's own acknowledgement, however late the reader takes it,
    // is not the arrival's doing: it is read before the log starts.
    connectAndRead(o);
    auto t0 = clock.now();
    auto a = arrival(*connection);
    EXPECT_FALSE(a.reloaded || a.eventOpened);
    EXPECT_EQ(clock.now() - t0, std::chrono::nanoseconds(2000ms));
    EXPECT_TRUE(log.raw().empty());
}

TEST_F(Connection, KeyEventsArePostedAndGarbageIsIgnored) {
    auto& c = connectAndRead();
    // A flag left set by the start-up read would look as if the garbage had been taken for an
    // acknowledgement.
    c.ackFlag().clear();  // the start-up read's own write was acknowledged
    SimFaults f;
    f.garbageEvents = 40;
    keyboard.setFaults(f);
    keyboard.sendKeyEvent(0x21);
    // Searches for the value and does not compare the whole list, so other values in it do not
    // matter.
    ASSERT_TRUE(sink.drainUntil(
        [&] { return std::find(keyEvents.begin(), keyEvents.end(), Byte(0x21)) != keyEvents.end(); }));
    EXPECT_FALSE(c.ackFlag().isSet());
    // Picks a brightness that the keyboard does not hold: 11 if it holds 10, else 10. With an
    // equal value the Apply could end as NothingToSend.
    working.effectBrightness() = Byte(keyboard.memory().effectBrightness() == 10 ? 11 : 10);
    EXPECT_EQ(apply(c).status, OperationStatus::Done);
}

TEST_F(Connection, TheReaderEndsSoonAfterTheStopFlag) {
    auto& c = connectAndRead();
    ASSERT_TRUE(c.readerRunning());
    // The reader is a real thread, so its end is measured in real time and not on the manual
    // clock.
    auto t0 = std::chrono::steady_clock::now();
    c.shutdown();
    auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_FALSE(c.readerRunning());
    // A liveness bound: one event wait plus scheduling slack.
    EXPECT_LT(took, kEventWait + 800ms);
}

TEST_F(Connection, AnIdleReaderMakesNoWakeUpUntilAStopEndsIt) {
    auto& c = connectAndRead();
    // Kept in a variable because the thread is looked up again after it has ended.
    const int tid = c.readerThreadId();
    ASSERT_NE(tid, 0);
    // Waits for the count to come to rest first, so that the reader's work after start-up is not
    // taken for idle wake-ups.
    const long before = settledContextSwitches(tid);
    ASSERT_GE(before, 0);
    std::this_thread::sleep_for(2s);
    // Not one switch in two seconds: a reader that polled with a short time limit would be caught
    // here.
    EXPECT_EQ(contextSwitches(tid) - before, 0);
    // S is the Linux state for a sleep that can be interrupted, as in a blocking wait.
    EXPECT_EQ(threadState(tid), 'S');

    const auto t0 = std::chrono::steady_clock::now();
    c.shutdown();
    EXPECT_FALSE(c.readerRunning());
    EXPECT_EQ(contextSwitches(tid), -1);  // the thread is gone
    // A liveness bound only: the stop wakes the reader through its handle.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
}

TEST_F(Connection, AReaderWhoseKeyboardWasPulledSleepsUntilTheStop) {
    auto& c = connectAndRead();
    const int tid = c.readerThreadId();
    ASSERT_NE(tid, 0);
    // Only the waiting matters here, so the count is dropped: the reader has to be asleep before
    // the keyboard goes.
    settledContextSwitches(tid);
    keyboard.unplug();
    // The unplug wakes the reader once; then it must not spin on the dead channel.
    const long after = settledContextSwitches(tid);
    // Ten samples over half a second. The state alone could miss a short wake-up between samples,
    // which is why the switch count is compared as well.
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(threadState(tid), 'S');
    }
    EXPECT_EQ(contextSwitches(tid), after);
    // The dead channel keeps its sleeping reader until this call, which stops it and waits for its
    // end.
    EXPECT_TRUE(c.onDeviceRemoval());
    EXPECT_FALSE(c.readerRunning());
}

TEST_F(Connection, ApplyReadsItsOwnAcknowledgementsWhileTheReaderSleeps) {
    auto& c = connectAndRead();
    const int tid = c.readerThreadId();
    ASSERT_NE(tid, 0);
    const long before = settledContextSwitches(tid);
    const int acksBefore = keyboard.acknowledgements();
    // Changes every slot, so that the Apply has to collect as many acknowledgements as possible in
    // one run.
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) working.macroSlot(n)[0] ^= 1;
    ASSERT_EQ(apply(c).status, OperationStatus::Done);
    // The acknowledgement of the closing write is not waited for by Apply, so it is taken here,
    // before the wake-ups are counted.
    ASSERT_TRUE(sink.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
    const long woke = settledContextSwitches(tid) - before;
    // One for the opening write and one for each slot. Without this lower bound a small number of
    // wake-ups would prove nothing.
    EXPECT_GE(keyboard.acknowledgements() - acksBefore, 1 + int(kMacroSlotCount));
    // The loan's start and end wake the reader, and the closing write's
    // acknowledgement comes after; a reader that handed each acknowledgement
    // over would have woken for every one of the 33.
    EXPECT_LT(woke, 10);
}

TEST_F(Connection, FactoryResetRestoresAndReloads) {
    auto& c = connectAndRead();
    // Puts an effect on the keyboard first, so the reset has something to undo.
    working.effectCode() = 51;
    ASSERT_TRUE(apply(c).ok());
    auto r = factoryReset(c);
    EXPECT_EQ(r.status, OperationStatus::Done);
    // store() has copied what the reset read back into working, so this covers the reload as well
    // as the reset.
    EXPECT_TRUE(working.regionEquals(VirtualKeyboard::factoryMemory(), regions::EffectBlock));
    EXPECT_EQ(commandsSent().back(), "92");
}

TEST_F(Connection, UnplugDuringApplyIsAFailureNotASuccess) {
    ConnectionOptions o = fastOptions();
    o.ackTimeout = 100ms;
    auto& c = connect(o);
    ASSERT_TRUE(start(c));
    ASSERT_TRUE(sink.drainUntil([&] { return !c.fullReadRunning() && keyboard.pendingEvents() == 0; }));
    SimFaults f;
    // In the count of the test below, 2 covers the opening write and its acknowledgement, so 4
    // falls among the macro slots with most of them still to go.
    f.unplugAfter = 4;
    keyboard.setFaults(f);
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) working.macroSlot(n)[0] ^= 1;
    SettingsImage syncedBefore = synced;
    auto r = apply(c);
    EXPECT_EQ(r.status, OperationStatus::TransferFailed);
    // Some of the writes may have reached the keyboard, but synced does not record a partial
    // Apply. The slots therefore still count as changed and will be sent again.
    EXPECT_EQ(synced, syncedBefore);
}

TEST_F(Connection, AClosingWriteThatDoesNotGetThroughIsAFailure) {
    auto& c = connectAndRead();
    SimFaults f;
    f.unplugAfter = 2;  // phase 1 and its acknowledgement, then the keyboard is gone
    keyboard.setFaults(f);
    // Brightness needs the two 08 writes only, so with the first one through, the loss can hit
    // nothing but the closing write.
    working.effectBrightness() = 5;
    SettingsImage syncedBefore = synced;
    // Nobody waits for the acknowledgement of the closing write, so the failure of the write
    // itself has to be reported.
    EXPECT_EQ(apply(c).status, OperationStatus::TransferFailed);
    EXPECT_EQ(synced, syncedBefore);
}

TEST_F(Connection, EveryColourAcknowledgementIsTakenBeforeTheNextStep) {
    auto& c = connectAndRead();
    SimFaults f;
    f.ackDelay = 30ms;  // later than the 20 ms between colour writes
    keyboard.setFaults(f);
    working.setColour(2, {1, 1, 1});
    // Gives the Apply a step after the colours; its code 01 marks the place in the log where the
    // counting stops.
    working.reportRate() ^= 1;
    ASSERT_EQ(apply(c).status, OperationStatus::Done);
    auto lines = log.lines();
    int events = 0;
    // Counts the acknowledgements logged before the first 01. If Apply moved on after the first
    // colour acknowledgement, fewer than eight would have been seen by then.
    for (auto& l : lines) {
        if (l.kind == "EVENT") ++events;
        if (l.kind == "SET" && l.hex.substr(3, 2) == "01") break;
    }
    EXPECT_EQ(events, 1 + 7);  // phase 1 and all seven colours before the report rate goes out
}

TEST_F(Connection, AKeyboardLostDuringTheStartUpReadLeavesItsUnitsUnknownAndTheLinkClosed) {
    SimFaults f;
    f.unplugAfter = 60;  // part-way through the macro slots
    keyboard.setFaults(f);
    // The bytes from before the read, which the units that never arrive have to keep.
    const SettingsImage before = working;
    auto& c = connect();
    start(c);
    ASSERT_TRUE(sink.drainUntil([&] { return !c.fullReadRunning(); }));
    EXPECT_EQ(c.lastRead(), DeviceConnection::ReadOutcome::KeyboardLost);
    EXPECT_FALSE(c.commandOpen());
    EXPECT_EQ(apply(c).status, OperationStatus::NotConnected);
    // The read had passed the effect before the keyboard went, but not the last macro slot or the
    // last colour table.
    EXPECT_TRUE(known.test(unitIndex(RegionId::Effect)));
    EXPECT_FALSE(known.test(unitIndex(RegionId::MacroSlots, 31)));
    EXPECT_FALSE(known.test(unitIndex(RegionId::DiyTables, 4)));
    // No byte is invented: every unit holds what the keyboard sent or what it held before.
    const SettingsImage memory = keyboard.memory();
    for (std::size_t u = 0; u < kUnitCount; ++u) {
        const Region r = unitAt(u).bytes();
        const auto got = synced.region(r);
        // Chooses the expected source for each unit: the keyboard's memory if the unit arrived,
        // else the image from before the read.
        const auto from = (known.test(u) ? memory : before).region(r);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), from.begin())) << unitAt(u).label();
    }
    // Back again: the next Apply sends what never arrived, and only that.
    keyboard.plug();
    // The reload fills working and leaves known as it was, so the missing units are still marked
    // as unknown for the Apply below.
    arrival(c);
    log.clear();
    copyUnits(synced, working, known);  // only the unknown units still differ from the keyboard
    ASSERT_EQ(apply(c).status, OperationStatus::Done);
    auto sent = commandsSent();
    // None of the colour tables had arrived, so each of them is sent.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "12"), kDiyTableCount);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "0d"), 0);  // the key map was read
    // A finished Apply also settles the units it sent: what was written is now known.
    EXPECT_TRUE(known.all());
}

TEST_F(Connection, ALostDataReportLeavesOneUnitUnknownAndTheLinkOpenUntilReadAgain) {
    SimFaults f;
    f.loseDataReport = 3;  // inside the key map
    keyboard.setFaults(f);
    auto& c = connect();
    start(c);
    ASSERT_TRUE(sink.drainUntil([&] { return !c.fullReadRunning(); }));
    // Incomplete and not KeyboardLost: the keyboard still answers, so the command channel stays
    // open and the read can be repeated.
    EXPECT_EQ(c.lastRead(), DeviceConnection::ReadOutcome::Incomplete);
    EXPECT_TRUE(c.commandOpen());
    UnitMask expected = allUnits();
    expected.reset(unitIndex(RegionId::KeyMap));
    EXPECT_EQ(known, expected);
    // The second read brings every unit, those already known included, and not just the missing
    // key map.
    EXPECT_EQ(readAgain(c), allUnits());
    EXPECT_EQ(c.lastRead(), DeviceConnection::ReadOutcome::Complete);
    EXPECT_TRUE(known.all());
    EXPECT_TRUE(synced.regionEquals(keyboard.memory(), regions::DeviceKeyMap));
    // The repeated read has to repair both images. If only one had the key map, the next Apply
    // would see a change that nobody made.
    EXPECT_TRUE(working.regionEquals(keyboard.memory(), regions::DeviceKeyMap));
}

// A value no control of the program can produce (a file from elsewhere) stops
// Apply before anything goes out, naming the field.
TEST_F(Connection, OutOfRangeValuesAreRefusedBeforeAnythingIsSent) {
    // field is the text that the refusal has to contain, the name of the field together with its
    // value.
    struct Case {
        const char* field;
        std::function<void(SettingsImage&)> set;
    };
    // The response time is tried on both sides of its range: 0 and 11 lie just outside 1 to 10.
    const std::vector<Case> cases = {
        {"effect code 213", [](SettingsImage& w) { w.effectCode() = 213; }},
        {"speed 49", [](SettingsImage& w) { w.effectSpeed() = 49; }},
        {"brightness 189", [](SettingsImage& w) { w.effectBrightness() = 189; }},
        {"colour mode 9", [](SettingsImage& w) { w.colourMode() = 9; }},
        {"direction 227", [](SettingsImage& w) { w.effectDirection() = 227; }},
        {"game mode 2", [](SettingsImage& w) { w.gameMode() = 2; }},
        {"response time index 0", [](SettingsImage& w) { w.responseTime() = 0; }},
        {"response time index 11", [](SettingsImage& w) { w.responseTime() = 11; }},
        {"report rate code 78", [](SettingsImage& w) { w.reportRate() = 78; }},
    };
    auto& c = connectAndRead();
    const SettingsImage good = working;
    const SettingsImage memory = keyboard.memory();
    for (const Case& k : cases) {
        // Starts again from the good image, so one bad value is tested at a time and the message
        // cannot come from an earlier case.
        working = good;
        k.set(working);
        log.clear();
        const OperationResult r = apply(c);
        EXPECT_EQ(r.status, OperationStatus::ValueRefused) << k.field;
        EXPECT_NE(r.message().find(k.field), std::string::npos) << r.message();
        // The check has to come before the opening write, since that write alone would already
        // leave the keyboard dark.
        EXPECT_TRUE(log.raw().empty()) << k.field << ": something went out";
        EXPECT_EQ(keyboard.memory(), memory);
    }
    // The same values are fine where they are not sent: only what changes is checked.
    working = good;
    working.macroSlot(3)[0] ^= 1;
    EXPECT_EQ(apply(c).status, OperationStatus::Done);
}

// The keyboard is found by vendor, product and interface name, in enumeration order.
class TableBackend final : public HidBackend {
public:
    // An entry without attributes stands for an interface that is listed but cannot be opened to
    // ask for them.
    struct Entry {
        HidDeviceInfo info;
        std::optional<HidAttributes> attrs;
    };
    explicit TableBackend(std::vector<Entry> e) : m_entries(std::move(e)) {}
    std::vector<HidDeviceInfo> enumerate() override {
        std::vector<HidDeviceInfo> v;
        for (auto& e : m_entries) v.push_back(e.info);
        return v;
    }
    // Entries are told apart by path; a path that is not in the table is treated like one that
    // cannot be opened.
    std::optional<HidAttributes> probe(const HidDeviceInfo& i) override {
        for (auto& e : m_entries)
            if (e.info.path == i.path) return e.attrs;
        return std::nullopt;
    }
    // The search needs only enumerate() and probe(), and the test that uses this class never
    // starts its connection.
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }

private:
    std::vector<Entry> m_entries;
};

TEST_F(Connection, ChannelsAreFoundThroughTheKeyboardsOwnDescriptors) {
    auto& c = connect();
    // Every entry of the keyboard comes from a parsed descriptor.
    int collections = 0;
    for (const HidDeviceInfo& i : backend->enumerate()) {
        // Entries without a node and those of other makers are on the list too and are passed
        // over.
        if (!i.node || i.node->vendorId != kKeyboard.vendorId) continue;
        ASSERT_TRUE(i.collection) << i.name << ": " << i.descriptorProblem;
        ++collections;
    }
    EXPECT_EQ(collections, 7);

    auto command = c.FindDevicePath(kCommandChannelFilter);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->node->interfaceNumber, 3);
    // The report list below counts in bits and without the id byte: 64 bits are 8 bytes and make 9
    // with the id, 512 bits are 64 bytes and make 65.
    EXPECT_EQ(command->collection->usagePage, 0xFF00);
    // The 9-byte feature report and the 65-byte data reports, without ids.
    EXPECT_EQ(command->collection->reports,
              (std::vector<ReportUse>{
                  {ReportKind::Feature, 0, 64}, {ReportKind::Input, 0, 512}, {ReportKind::Output, 0, 512}}));

    auto event = c.FindDevicePath(kEventChannelFilter);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->node->interfaceNumber, 1);
    // This is the collection that the filter ol04 finds through the col04 in its name.
    EXPECT_EQ(event->collection->number, 4);
    EXPECT_EQ(event->collection->reportIds(ReportKind::Input),
              std::vector<std::uint8_t>{EventReport::kReportId});
    EXPECT_EQ(event->collection->reports.at(0).length(), kEventReportSize);

    EXPECT_EQ(c.channelProblem(), "No Gaming Keyboard Detected!");  // nothing opened yet
    EXPECT_TRUE(start(c));
    EXPECT_EQ(c.channelProblem(), "");
    EXPECT_EQ(c.commandStatus().problem, ChannelProblem::None);
    EXPECT_EQ(c.eventStatus().problem, ChannelProblem::None);
    // The channel that start() opened is the same entry that the search returned before.
    EXPECT_EQ(c.eventStatus().entry->path, event->path);
}

TEST_F(Connection, AChannelThatCannotBeHadSaysWhichAndWhy) {
    struct Case {
        const char* faults;
        bool commandOpen;
        ChannelProblem command, event;
        const char* says;  // in the message of the channel that stayed closed
    } cases[] = {
        {"hide-interface=1", true, ChannelProblem::None, ChannelProblem::NotFound,
         "the event channel (ol04) was not found: the keyboard is there"},
        {"deny-interface=1", true, ChannelProblem::None, ChannelProblem::Permission,
         "the event channel (ol04) on sim:hidraw3#4 may not be opened (permission denied): install the udev "
         "rule, "
         "see korvexctl udev-rules"},
        {"busy-interface=1", true, ChannelProblem::None, ChannelProblem::Busy,
         "the event channel (ol04) on sim:hidraw3#4 is busy: another program holds it"},
        {"deny-interface=3", false, ChannelProblem::Permission, ChannelProblem::None,
         "the command channel (mi_03) on sim:hidraw5 may not be opened (permission denied)"},
        {"hide-interface=3", false, ChannelProblem::NotFound, ChannelProblem::None,
         "the command channel (mi_03) was not found"},
        {"busy-interface=3", false, ChannelProblem::Busy, ChannelProblem::None,
         "the command channel (mi_03) on sim:hidraw5 is busy"},
        {"unplug-after=0", false, ChannelProblem::KeyboardAbsent, ChannelProblem::KeyboardAbsent,
         "the event channel (ol04): No Gaming Keyboard Detected!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.faults);
        keyboard.plug();
        keyboard.setFaults(*SimFaults::parse(k.faults));
        auto& c = connect();
        // What korvexctl devices asks, before anything is open, says the same as start-up.
        EXPECT_EQ(c.checkChannel(kCommandChannelFilter).problem, k.command);
        EXPECT_EQ(c.checkChannel(kEventChannelFilter).problem, k.event);
        EXPECT_FALSE(start(c));
        EXPECT_EQ(c.commandOpen(), k.commandOpen);
        EXPECT_EQ(c.commandStatus().problem, k.command);
        EXPECT_EQ(c.eventStatus().problem, k.event);
        const bool eventClosed = k.event != ChannelProblem::None;
        const std::string message =
            (eventClosed ? describeChannelStatus("event", kEventChannelFilter, c.eventStatus())
                         : describeChannelStatus("command", kCommandChannelFilter, c.commandStatus()))
                .english();
        EXPECT_EQ(message.rfind(k.says, 0), 0u) << message;
        // What the window says: the same, or the plain words when the keyboard is not there.
        if (k.command == ChannelProblem::KeyboardAbsent)
            EXPECT_EQ(c.channelProblem(), "No Gaming Keyboard Detected!");
        else
            EXPECT_EQ(c.channelProblem(), message);
        c.shutdown();
        sink.drainUntil([&] { return !c.fullReadRunning(); });
        connection.reset();
        keyboard.setFaults({});
    }
}

TEST(FindDevicePath, FirstMatchingInterfaceInEnumerationOrder) {
    const HidAttributes ours{0x04D9, 0xA125}, other{0x04D9, 0x1203};
    // All five names share the vendor. For mi_03 the first entry fails on its product, the second
    // on its capitals and the third on its missing attributes, so the fourth is taken although the
    // fifth would match too.
    TableBackend backend({
        {{"/dev/hidraw0", "vid_04d9&pid_1203&mi_03"}, other},               // same maker, other product
        {{"/dev/hidraw1", "vid_04d9&pid_a125&MI_03"}, ours},                // capitals do not match
        {{"/dev/hidraw2", "vid_04d9&pid_a125&mi_03&col01"}, std::nullopt},  // cannot be opened
        {{"/dev/hidraw3", "vid_04d9&pid_a125&mi_03&col02"}, ours},
        {{"/dev/hidraw4", "vid_04d9&pid_a125&mi_03&col04"}, ours},
    });
    ManualClock clock;
    MessageQueue sink;
    // The connection needs a listener, but nothing is started here, so its two functions have
    // nothing to do.
    struct : LinkListener {
        void keyboardRead(const ReadReport&) override {}
        void keyEvent(Byte) override {}
    } listener;
    DeviceConnection c(backend, clock, sink, listener);
    EXPECT_EQ(c.FindDevicePath("mi_03")->path, "/dev/hidraw3");
    EXPECT_EQ(c.FindDevicePath("ol04")->path, "/dev/hidraw4");
    EXPECT_FALSE(c.FindDevicePath("mi_05"));
}

// The event channel of a virtual keyboard with a reader thread on it; key
// events are collected.
class EventChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = keyboard.backend();
        channel = std::make_unique<EventChannel>(test::openByName(*backend, test::kEventInterface), ack,
                                                 [this](Byte v) {
                                                     // Key events arrive on the reader thread, or on the
                                                     // test's own thread while a loan is being pumped, so
                                                     // the list is guarded.
                                                     std::lock_guard lock(mutex);
                                                     keys.push_back(v);
                                                 });
        // Started last, since the thread uses the channel at once.
        reader = std::thread([this] { channel->runReader(); });
    }
    void TearDown() override {
        // The stop has to come before the join: the reader stays in its loop until it is told to
        // end, and the join would wait for it without limit.
        channel->stop();
        reader.join();
    }
    std::vector<Byte> keysSeen() {
        std::lock_guard lock(mutex);
        // Returns a copy made under the lock, so the caller can look at it while the reader goes
        // on adding.
        return keys;
    }
    bool eventually(const std::function<bool()>& done) {
        // Asks up to 500 times with 10 ms between, about five seconds in all, and then once more
        // for the result.
        for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(10ms);
        return done();
    }
    static std::chrono::steady_clock::time_point in(std::chrono::milliseconds d) {
        return std::chrono::steady_clock::now() + d;
    }

    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend;
    AckFlag ack;
    std::mutex mutex;
    std::vector<Byte> keys;
    std::unique_ptr<EventChannel> channel;
    std::thread reader;
};

TEST_F(EventChannelTest, ALoanReadsEveryReportAndTheReaderKeepsOffUntilItEnds) {
    auto command = test::openByName(*backend, test::kCommandInterface);
    KeyboardProtocol p(*command, clock);
    {
        EventChannel::Loan loan(*channel);
        keyboard.sendKeyEvent(0x21);
        // Gives the reader time to take the event if it were going to; without the pause the next
        // check would pass too easily.
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(keyboard.pendingEvents(), 1u);  // the reader left it to the loan
        // A key event met while waiting for an acknowledgement is passed on.
        ASSERT_TRUE(p.gameModeOnWrite());
        // The key event is already queued when the acknowledgement comes, so the pump has to get
        // past it, hand it to the callback and go on reading.
        EXPECT_EQ(ack.waitBatch(1, 2s, 40ms, 4s, [&](auto d) { return loan.pump(d); }),
                  AckWait::Acknowledged);
        EXPECT_EQ(keysSeen(), std::vector<Byte>{0x21});
        // The deadline has been reached already and the queue is empty, so the pump returns at
        // once and does not block.
        EXPECT_EQ(loan.pump(in(0ms)), Pumped::TimedOut);
    }
    // The loan ended with the block above, so this event has to be picked up by the reader thread
    // again.
    keyboard.sendKeyEvent(0x22);
    EXPECT_TRUE(eventually([&] { return keysSeen().size() == 2; }));
    EXPECT_EQ(keysSeen().back(), 0x22);
}

TEST_F(EventChannelTest, AKeyboardPulledDuringAWaitEndsItAtOnce) {
    // With the loan held, the wait below does the reading itself, so it is the wait and not the
    // reader that has to notice the loss.
    EventChannel::Loan loan(*channel);
    keyboard.unplug();
    // Not the wait's limit of ten seconds: nothing can answer a pulled keyboard.
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(ack.waitBatch(1, 10s, 40ms, 20s, [&](auto d) { return loan.pump(d); }), AckWait::ChannelLost);
    // A generous bound for a slow machine, yet only half of the ten seconds that a wait to the
    // limit would take.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
    EXPECT_TRUE(channel->lost());
}

TEST(AckFlagTest, AnAcknowledgementBeforeTheWaitIsNotLost) {
    AckFlag ack;
    ack.set();
    // A time limit of zero leaves no room for waiting, so this succeeds only if the flag remembers
    // the earlier set().
    EXPECT_TRUE(ack.wait(0ms));
    ack.clear();
    // Once cleared, the old acknowledgement must not satisfy another wait.
    EXPECT_FALSE(ack.wait(1ms));
    std::thread t([&] { ack.set(); });
    // It does not matter whether the thread sets the flag before or during this wait, since both
    // have to end it. The ten seconds are a bound and are not waited out.
    EXPECT_TRUE(ack.wait(10s));
    t.join();
}

}  // namespace
}  // namespace korvex
