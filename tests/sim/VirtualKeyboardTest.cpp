/*
 * Drives a simulated keyboard through its command and event channels and checks what comes back:
 * acknowledgements, key events, wire log lines, saved state and injected faults. The fixture opens
 * the command channel before each body runs, and nextEvent opens the event channel when first
 * needed. Writes go out as raw reports or through KeyboardProtocol, their effect is read from
 * keyboard.memory(), and their acknowledgement is taken from the event channel. Events queue up,
 * so a test has to take those it caused before it can check that none is left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "device/KeyboardProtocol.h"
#include "keys/FactoryKeyMap.h"
#include "platform/Readiness.h"
#include "support/SimFixture.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using namespace std::chrono_literals;
using test::SimFixture;

class VirtualKeyboardTest : public SimFixture {
protected:
    // Opens the event channel on the first call and keeps it for later ones; the keyboard must be
    // plugged in by then. Any result but Ok gives nullopt, so a timeout and a dead channel look
    // the same here.
    std::optional<EventReport> nextEvent(std::chrono::milliseconds wait = 0ms) {
        if (!events) events = test::openByName(*backend, test::kEventInterface);
        EventReport e;
        if (events->read(e.bytes, wait) != ReadResult::Ok) return std::nullopt;
        return e;
    }
    std::filesystem::path tempFile(const char* name) { return tmp / name; }
    test::TempDir tmp;
    std::unique_ptr<HidChannel> events;
};

TEST_F(VirtualKeyboardTest, AcknowledgesEachCompletedWriteOnTheEventChannel) {
    KeyboardProtocol p(*command, clock);
    SettingsImage img = keyboard.memory();
    ASSERT_TRUE(p.writeGameMode(img));
    // The channel is first opened here, after the write, so the acknowledgement must have waited
    // for a reader.
    auto ack = nextEvent();
    ASSERT_TRUE(ack);
    EXPECT_TRUE(ack->wellFormed());
    EXPECT_TRUE(ack->isAcknowledge());
    EXPECT_EQ(ack->bytes, (std::array<Byte, 4>{4, 4, 0, 0}));
    EXPECT_FALSE(nextEvent());  // exactly one

    // A multi-report write acknowledges only once all its reports are in.
    ASSERT_TRUE(command->setFeature(makeCommandReport(0x0D, {0, 0, 8})));
    DataReport r{};
    // The command above ends in 8, the number of data reports to follow: after seven nothing may
    // be due, and the eighth completes the write.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(command->write(r));
    EXPECT_FALSE(nextEvent());
    ASSERT_TRUE(command->write(r));
    EXPECT_TRUE(nextEvent());
    // Reads are never acknowledged.
    ASSERT_TRUE(p.readKeyMap(img));
    EXPECT_FALSE(nextEvent());
    // One for the game mode write and one for the eight-report write; the read and the empty polls
    // add none.
    EXPECT_EQ(log.linesOf("EVENT").size(), 2u);
}

TEST_F(VirtualKeyboardTest, TheEventChannelPollsReadyExactlyWhileAnEventIsDue) {
    // Opened by hand because the descriptor is needed before any event is read; nextEvent then
    // reuses this channel.
    events = test::openByName(*backend, test::kEventInterface);
    const int fd = events->readyFd();
    ASSERT_GE(fd, 0);
    // waitForInput takes a deadline on the steady clock, not a duration. Passing now() only looks,
    // while now() + 5s is an upper bound that a passing test does not use up.
    auto now = [] { return std::chrono::steady_clock::now(); };
    EXPECT_EQ(waitForInput(fd, nullptr, now()), InputWait::TimedOut);
    keyboard.sendKeyEvent(0x21);
    EXPECT_EQ(waitForInput(fd, nullptr, now() + 5s), InputWait::Ready);
    ASSERT_TRUE(nextEvent());
    // Taking the only queued event must also clear the readiness, or an event loop would spin on
    // this descriptor.
    EXPECT_EQ(waitForInput(fd, nullptr, now()), InputWait::TimedOut);

    // A late acknowledgement makes it ready when it is due, not before.
    SimFaults f;
    // Has to outlast the check made right after the write, and stay well below the 5 s bound of
    // the one after that.
    f.ackDelay = 300ms;
    keyboard.setFaults(f);
    KeyboardProtocol p(*command, clock);
    ASSERT_TRUE(p.gameModeOnWrite());
    EXPECT_EQ(waitForInput(fd, nullptr, now()), InputWait::TimedOut);
    EXPECT_EQ(waitForInput(fd, nullptr, now() + 5s), InputWait::Ready);
    ASSERT_TRUE(nextEvent());

    // Pulled: ready for good, and a read fails.
    keyboard.unplug();
    EXPECT_EQ(waitForInput(fd, nullptr, now() + 5s), InputWait::Ready);
    EventReport e;
    // Read directly, since nextEvent would not tell Error from a timeout.
    EXPECT_EQ(events->read(e.bytes, 0ms), ReadResult::Error);
    EXPECT_EQ(waitForInput(fd, nullptr, now()), InputWait::Ready);
}

TEST_F(VirtualKeyboardTest, RejectsACommandWithAWrongChecksum) {
    auto bad = makeCommandReport(0x09, {0});
    // Byte 8, the last of the report, is the checksum; flipping one bit makes it wrong whatever
    // its value was.
    bad[8] ^= 1;
    Byte before = keyboard.memory().gameMode();
    // Sending succeeds even for a bad report. The rejection shows only afterwards: no answer to
    // fetch, unchanged memory, no event and a higher rejection count.
    ASSERT_TRUE(command->setFeature(bad));
    CommandReport answer{};
    EXPECT_FALSE(command->getFeature(answer));
    EXPECT_EQ(keyboard.memory().gameMode(), before);
    EXPECT_FALSE(nextEvent());
    auto badRead = makeCommandReport(0x80);
    // The right checksum for this command is 7F, as the wire log test shows, so 0 is wrong.
    badRead[8] = 0;
    ASSERT_TRUE(command->setFeature(badRead));
    EXPECT_FALSE(command->getFeature(answer));
    EXPECT_EQ(keyboard.rejectedCommands(), 2);
}

TEST_F(VirtualKeyboardTest, FactoryResetRestoresTheFactoryMemory) {
    SettingsImage mem = keyboard.memory();
    // Spoils four separate areas directly in memory, so a reset that restores only some of them
    // fails the comparison below.
    mem.effectCode() = 51;
    mem.gameMode() = 0;
    std::fill(mem.keyEnableBits().begin(), mem.keyEnableBits().end(), Byte(0));
    mem.macroSlot(3)[0] = 9;
    keyboard.setMemory(mem);
    KeyboardProtocol p(*command, clock);
    ASSERT_TRUE(p.factoryResetSequence());
    SettingsImage after = keyboard.memory();
    EXPECT_EQ(after, VirtualKeyboard::factoryMemory());
    // Fixed values besides the whole-image comparison, which would still pass if factoryMemory()
    // itself were wrong.
    EXPECT_EQ(after.gameMode(), 1);
    for (Byte b : after.keyEnableBits()) EXPECT_EQ(b, 0xFF);
    EXPECT_EQ(after.winLock(), 0);
    // Every key back at its factory entry.
    for (std::size_t k = 0; k < kKeyCount; ++k)
        EXPECT_EQ(after.keyMapEntry(KeyLayout[k].position), factoryEntry(k)) << k;
}

TEST_F(VirtualKeyboardTest, WireLogLinesHaveTheDocumentedForm) {
    KeyboardProtocol p(*command, clock);
    FirmwareVersion v;
    ASSERT_TRUE(p.readVersion(v));
    EXPECT_EQ(v, (FirmwareVersion{{1, 1, 0, 0}}));
    keyboard.setVersion(2, 0);
    ASSERT_TRUE(p.readVersion(v));
    EXPECT_EQ(v, (FirmwareVersion{{2, 0, 0, 0}}));
    // regex_match must cover the whole line, so lower-case hex, a double space or a trailing space
    // fails.
    const std::regex form(R"(\d+\.\d{3} (SET|GET|WRITE|READ|EVENT)( [0-9A-F]{2})+)");
    auto raw = log.raw();
    // Two version reads, each a SET followed by a GET.
    ASSERT_EQ(raw.size(), 4u);
    for (const auto& line : raw) EXPECT_TRUE(std::regex_match(line, form)) << line;
    // The last byte brings the sum of the report to FF: 80 + 7F here, and 80 + 01 + 01 + 7D in the
    // answer below, whose two 01 bytes are version 1.1. The times can be compared exactly because
    // the log is stamped from the fixture's clock.
    EXPECT_EQ(raw[0], "0.000 SET 00 80 00 00 00 00 00 00 7F");
    EXPECT_EQ(raw[1], "10.000 GET 00 80 01 01 00 00 00 00 7D");
}

TEST_F(VirtualKeyboardTest, StateFileKeepsMemoryBetweenRuns) {
    auto file = tempFile("state.bin");
    std::filesystem::remove(file);
    // Missing: factory state, version 1.1.
    ASSERT_TRUE(keyboard.loadState(file));
    EXPECT_EQ(keyboard.memory(), VirtualKeyboard::factoryMemory());

    SettingsImage mem = keyboard.memory();
    mem[0] = 0x5A;  // reserved bytes are memory too
    mem.effectBrightness() = 17;
    keyboard.setMemory(mem);
    keyboard.setVersion(1, 3);
    ASSERT_TRUE(keyboard.saveState(file));
    EXPECT_EQ(std::filesystem::file_size(file), kSimStateSize);

    // Plays the next run: it shares only the clock and the file with the first keyboard.
    VirtualKeyboard other(clock);
    ASSERT_TRUE(other.loadState(file));
    EXPECT_EQ(other.memory(), mem);
    EXPECT_EQ(other.version(), (FirmwareVersion{{1, 3, 0, 0}}));

    // Short: factory bytes for what it lacks. Long: the rest ignored.
    for (std::size_t size :
         {std::size_t(0), std::size_t(100), kImageSize, kImageSize + 2, kSimStateSize + 500}) {
        SCOPED_TRACE(size);
        std::vector<char> bytes(size, char(0x33));
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before loadState opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(size));
        VirtualKeyboard kb(clock);
        ASSERT_TRUE(kb.loadState(file));
        SettingsImage expect = VirtualKeyboard::factoryMemory();
        // With 100 bytes, the first 100 are 0x33 and the rest stay factory; the minimum keeps
        // longer files from filling past the image.
        std::fill_n(expect.bytes().begin(), std::min(size, kImageSize), Byte(0x33));
        EXPECT_EQ(kb.memory(), expect);
        // The version follows the image, major byte first. A file of kImageSize bytes holds
        // neither, so 1.1 stays; two bytes more replace both with 0x33.
        Byte major = size > kImageSize ? 0x33 : 1;
        Byte minor = size > kImageSize + 1 ? 0x33 : 1;
        EXPECT_EQ(kb.version(), (FirmwareVersion{{major, minor, 0, 0}}));
    }
    // A folder where the file should be is an error, not a factory keyboard.
    VirtualKeyboard kb(clock);
    EXPECT_FALSE(kb.loadState(file.parent_path()));
}

TEST_F(VirtualKeyboardTest, SendsKeyEventsThatAreNeverAcknowledgements) {
    keyboard.sendKeyEvent(0x21);
    // Asks for the acknowledge code on purpose: the simulator must not let a key event pass for
    // the end of a write.
    keyboard.sendKeyEvent(0x22, EventReport::kAcknowledge);
    auto e1 = nextEvent();
    auto e2 = nextEvent();
    ASSERT_TRUE(e1 && e2);
    EXPECT_FALSE(e1->isAcknowledge());
    EXPECT_EQ(e1->value(), 0x21);
    EXPECT_FALSE(e2->isAcknowledge());
}

TEST_F(VirtualKeyboardTest, UnplugKillsOpenChannelsAndHidesTheInterfaces) {
    // Enumerates afresh on each call, so the counts show the state at that moment: nine names, of
    // which seven belong to the keyboard.
    auto names = [&] {
        std::vector<std::string> n;
        for (auto& i : backend->enumerate()) n.push_back(i.name);
        return n;
    };
    EXPECT_EQ(names().size(), 9u);
    keyboard.unplug();
    EXPECT_EQ(names().size(), 2u);  // the unrelated devices stay
    EXPECT_EQ(test::openByName(*backend, test::kCommandInterface), nullptr);
    EXPECT_FALSE(command->setFeature(makeCommandReport(0x80)));
    keyboard.plug();
    // A handle from before the unplug stays dead; a new one works.
    EXPECT_FALSE(command->setFeature(makeCommandReport(0x80)));
    auto fresh = test::openByName(*backend, test::kCommandInterface);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->setFeature(makeCommandReport(0x80)));
}

TEST_F(VirtualKeyboardTest, FaultSwitches) {
    SimFaults f;
    f.dropAcks = 2;
    f.garbageEvents = 50;
    keyboard.setFaults(f);
    int garbage = 0;
    // Ends at the first empty poll. Garbage may be malformed or well formed, but must not read as
    // an acknowledgement.
    while (auto e = nextEvent()) {
        EXPECT_FALSE(e->wellFormed() && e->isAcknowledge());
        ++garbage;
    }
    EXPECT_EQ(garbage, 50);
    KeyboardProtocol p(*command, clock);
    SettingsImage img = keyboard.memory();
    // Three writes with two acknowledgements dropped leave exactly one to read.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(p.writeReportRate(img));
    EXPECT_TRUE(nextEvent());
    EXPECT_FALSE(nextEvent());  // the first two were lost

    // Clears the earlier faults, so that only the delay is at work below.
    f = {};
    f.ackDelay = 30ms;
    keyboard.setFaults(f);
    ASSERT_TRUE(p.writeReportRate(img));
    // Polls at once, before the 30 ms are over; the next call waits for the event, up to 2 s.
    EXPECT_FALSE(nextEvent(0ms));
    EXPECT_TRUE(nextEvent(2000ms));
}

TEST(SimFaultsParse, AcceptsTheDocumentedSwitchesAndExplainsMistakes) {
    auto f = SimFaults::parse("ack-delay=5,drop-acks=all,unplug-after=40,garbage-events=3");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ackDelay, 5ms);
    EXPECT_EQ(f->dropAcks, SimFaults::kAll);
    EXPECT_EQ(f->unplugAfter, 40);
    EXPECT_EQ(f->garbageEvents, 3);
    EXPECT_TRUE(SimFaults::parse(""));
    EXPECT_EQ(SimFaults::parse("drop-acks=2")->dropAcks, 2);
    f = SimFaults::parse("hide-interface=1,deny-interface=3,busy-interface=0");
    // Stops here on a failed parse, as the lines below dereference the optional.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->hiddenInterface, 1);
    EXPECT_EQ(f->deniedInterface, 3);
    EXPECT_EQ(f->busyInterface, 0);
    EXPECT_EQ(SimFaults::parse("")->deniedInterface, -1);
    for (const char* bad : {"ack-delay", "ack-delay=-1", "ack-delay=x", "bogus=1", "drop-acks=2x",
                            "garbage-events=100000000", "deny-interface=256", "busy-interface=-1"}) {
        // New for each case, so a message left by an earlier one cannot satisfy the check. A value
        // must parse as a whole: "2x" is refused, not read as 2.
        std::string error;
        EXPECT_FALSE(SimFaults::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace korvex
