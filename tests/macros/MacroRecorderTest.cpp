/*
 * Checks how key presses and releases become events in the selected macro while recording, and in
 * insert mode, where one keystroke goes in beside a chosen list line. A key passes through the
 * manager's hookKey, the hand-moved clock gives the pause since the event before, and the recorder
 * adds the event to the record's two sequences, from which the list is rendered. Recording or
 * insert mode must be started first, because without an installed hook a key is ignored. Stopping,
 * a full sequence or the end of an inserted keystroke takes the hook out again.
 */
#include <gtest/gtest.h>

#include "MacroManagerFixture.h"
#include "macros/EventSequences.h"
#include "macros/MacroRecorder.h"

namespace korvex {
namespace {

using namespace test;

TEST(CounterConversion, TruncatesAndClamps) {
    struct Case {
        std::int64_t difference;
        std::int64_t frequency;
        std::int64_t ms;
    };
    // Fractions of a millisecond are dropped, not rounded: 126'999'999 counts at 1'000'000'000 per
    // second give 126. The result stays within 0 to 60000, so a negative difference gives 0. A
    // frequency of 0 also gives 0 and must not be divided by.
    const Case cases[] = {
        {999'999, 1'000'000'000, 0},
        {1'000'000, 1'000'000'000, 1},
        {126'999'999, 1'000'000'000, 126},
        {127'000'000, 1'000'000'000, 127},
        {3'579'545 * 2, 3'579'545, 2000},
        {60'000'999'999, 1'000'000'000, 60000},
        {61'000'000'000, 1'000'000'000, 60000},
        {INT64_MAX, 1'000'000'000, 60000},  // would overflow the multiplication
        {-5, 1'000'000'000, 0},
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference);
        EXPECT_EQ(countsToMilliseconds(c.difference, c.frequency), c.ms);
    }
}

class RecordingTest : public MacroManagerFixture {
protected:
    // Leaves an empty macro selected with recording running. A failed ASSERT here keeps the test
    // body from running, so the tests can count on this state.
    void SetUp() override {
        open({{u"Macro_001", {}}});
        ASSERT_EQ(manager.toggleRecording(), MacroOutcome::Done);
        ASSERT_TRUE(hook.installed);
    }
    // The manager offers only a toggle, so this flips the option only when it differs from the
    // wanted state. Tests can then call it without knowing what was set before.
    void setRecordDelay(bool on) {
        if (manager.recordDelay() != on) manager.toggleRecordDelay();
    }
};

TEST_F(RecordingTest, FirstEventIsAlways1MsWithoutADelayLine) {
    for (bool recordDelay : {false, true}) {
        SCOPED_TRACE(recordDelay);
        ASSERT_EQ(manager.toggleRecording(), MacroOutcome::Done);  // stop
        ASSERT_EQ(manager.toggleRecording(), MacroOutcome::Done);  // start afresh
        setRecordDelay(recordDelay);
        // There is no earlier event to measure this pause from, so the 5 seconds must not appear,
        // even with "Record Delay" on.
        wait(5000);
        EXPECT_EQ(press(VK_A), MacroOutcome::Done);
        // 4 + 61 is 65, the value of VK_A. The display sequence holds this key code, while the
        // device sequence holds the keyboard's own code for the same key, 4.
        expectSelectedEvents({0x01, 4 + 61});
        EXPECT_EQ(record(0).deviceEvents()[1], 4);
        EXPECT_EQ(lines(), std::vector<std::u16string>{u"A  dn"});
        EXPECT_EQ(manager.eventList().selection(), std::optional<std::size_t>(0));
    }
}

TEST_F(RecordingTest, DelaysAsRecordedWithRecordDelayOnAndOff) {
    struct Case {
        const char* what;
        bool recordDelay;
        double pauseMs;
        Bytes second;  // the second event in the display sequence
        std::vector<std::u16string> lines;
    };
    // An event's first byte holds 0x80 for a release plus the delay in its low seven bits, and the
    // key follows. 127 in those bits says that the delay comes after the key in two bytes, high
    // byte first. So a release after 126 ms starts with 0x80 + 126 = 0xFE, and one after 127 ms is
    // 0xFF, key, 0x00, 0x7F. The limit of 60000 is 0xEA 0x60.
    const Case cases[] = {
        {"off: always 1 ms", false, 300, {0x81, VK_A}, {u"A  dn", u"A  up"}},
        {"under 1 ms gives 0", true, 0.5, {0x80, VK_A}, {u"A  dn", u"0 ms", u"A  up"}},
        {"1 ms shows no line", true, 1.2, {0x81, VK_A}, {u"A  dn", u"A  up"}},
        {"126 inline", true, 126.9, {0xFE, VK_A}, {u"A  dn", u"126 ms", u"A  up"}},
        {"127 extended", true, 127, {0xFF, VK_A, 0x00, 0x7F}, {u"A  dn", u"127 ms", u"A  up"}},
        {"over 60 s clamped", true, 75'000, {0xFF, VK_A, 0xEA, 0x60}, {u"A  dn", u"60000 ms", u"A  up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops and starts again, which clears the macro. Without this, a row would append to the
        // events of the one before.
        manager.toggleRecording();
        manager.toggleRecording();
        setRecordDelay(c.recordDelay);
        press(VK_A);
        wait(c.pauseMs);
        EXPECT_EQ(release(VK_A), MacroOutcome::Done);
        Bytes expected = {0x01, VK_A};
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        expectSelectedEvents(expected);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(record(0).recordDelay(), c.recordDelay);
    }
}

TEST_F(RecordingTest, HeldKeyIsRecordedOnceAndAgainAfterRelease) {
    setRecordDelay(false);
    press(VK_A);
    EXPECT_EQ(press(VK_A), MacroOutcome::Ignored);  // auto-repeat
    EXPECT_EQ(press(VK_A), MacroOutcome::Ignored);
    release(VK_A);
    EXPECT_EQ(release(VK_A), MacroOutcome::Ignored);  // a second release of the same key
    press(VK_A);
    release(VK_A);
    // Seven calls leave four events. The second press of A that is recorded gets in only because a
    // release came between.
    expectSelectedEvents({0x01, VK_A, 0x81, VK_A, 0x01, VK_A, 0x81, VK_A});
}

TEST_F(RecordingTest, RepeatDoesNotRestartTheDelay) {
    setRecordDelay(true);
    press(VK_A);
    wait(100);
    press(VK_A);  // repeat, ignored; the time of the first press stays
    wait(100);
    release(VK_A);
    // 200 ms run from the first press, too long for the first byte, so they follow the key. Had
    // the repeat restarted the measurement, the release would carry 100 ms and start with 0xE4.
    expectSelectedEvents({0x01, VK_A, 0xFF, VK_A, 0x00, 200});
}

TEST_F(RecordingTest, KeysTheKeyboardCannotPlayAreNotRecorded) {
    press(VK_A);
    EXPECT_EQ(press(7), MacroOutcome::Ignored);  // no device code: it would end the keyboard's sequence
    EXPECT_EQ(press(0), MacroOutcome::Ignored);
    // An ignored key must leave recording running and add nothing, so this release follows
    // directly on the press of A.
    release(VK_A);
    expectSelectedEvents({0x01, VK_A, 0x81, VK_A});
}

TEST_F(RecordingTest, RecordingStopsWhenTheNextEventDoesNotFit) {
    setRecordDelay(false);
    // 94 events of 2 bytes, alternating keys so none is an auto-repeat.
    for (int i = 0; i < 47; ++i) {
        const Byte vk = i % 2 ? VK_B : VK_A;
        press(vk);
        release(vk);
    }
    // 47 rounds of two events with two bytes each make 188 bytes.
    ASSERT_EQ(manager.recorder().writePosition(), 188u);
    // The option must be on for the pause to count. With it off, the next event would carry 1 ms
    // and need only two bytes, and the test would no longer try a four-byte event.
    setRecordDelay(true);
    wait(500);  // the next event would need 4 bytes
    EXPECT_EQ(press(VK_C), MacroOutcome::SequenceFull);
    EXPECT_FALSE(manager.recording());
    EXPECT_FALSE(hook.installed);
    EXPECT_EQ(manager.recorder().writePosition(), 188u);
    // The event must be left out whole. A part of it written before the lack of room was noticed
    // would show in these two bytes.
    EXPECT_EQ(record(0).displayEvents()[188], 0);
    EXPECT_EQ(record(0).displayEvents()[189], 0);
    EXPECT_EQ(lines().size(), 94u);
}

TEST_F(RecordingTest, SwitchingMacrosWhileRecordingAppendsToTheNewOne) {
    // SetUp left a recording running, which opening another library ends. The toggle below
    // therefore starts a new one, and so clears Alpha.
    open({{u"Alpha", {dn(VK_A), up(VK_A)}}, {u"Beta", {dn(VK_B), up(VK_B)}, 1, true}});
    manager.toggleRecording();
    setRecordDelay(false);
    press(VK_C);
    release(VK_C);
    wait(300);
    // Switching neither ends the recording nor clears Beta. The write position moves behind Beta's
    // own two events, to byte 4.
    manager.selectMacro(1);
    EXPECT_TRUE(manager.recording());
    EXPECT_TRUE(manager.recordDelay());  // Beta's own option
    EXPECT_EQ(manager.recorder().writePosition(), 4u);
    press(VK_D);  // 300 ms after C up, measured across the switch
    // The last event is a press, so its first byte is 0x7F without the release bit. Its 300 ms
    // follow the key as 0x01 0x2C, since 256 + 44 = 300.
    expectSelectedEvents({0x01, VK_B, 0x81, VK_B, 0x7F, VK_D, 0x01, 0x2C});
    EXPECT_EQ(record(0).name(), u"Alpha");
    EXPECT_EQ(usedBytes(record(0).displayEvents(), 4), (Bytes{0x01, VK_C, 0x81, VK_C}));
}

TEST_F(MacroManagerFixture, StartRecordingClearsTheMacroAndStopRemovesTheHook) {
    open({{u"M", {dn(VK_A), up(VK_A)}}});
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(manager.toggleRecording(), MacroOutcome::Done);
    EXPECT_TRUE(manager.recording());
    EXPECT_EQ(hook.installs, 1);
    EXPECT_TRUE(lines().empty());
    // Both sequences must be cleared, as the keyboard's and the displayed one have to hold the
    // same events.
    EXPECT_TRUE(allZero(record(0).deviceEvents()));
    EXPECT_TRUE(allZero(record(0).displayEvents()));
    EXPECT_EQ(manager.toggleRecording(), MacroOutcome::Done);
    EXPECT_FALSE(manager.recording());
    EXPECT_FALSE(hook.installed);
    EXPECT_EQ(press(VK_A), MacroOutcome::Ignored);  // no hook, no recording
}

TEST_F(MacroManagerFixture, FailedHookInstallStillTogglesTheButtonButRecordsNothing) {
    open({{u"M", {}}});
    hook.installResult = false;
    manager.toggleRecording();
    // recording() follows the button and hookInstalled() the hook, so they differ when the install
    // fails. Whether a key is taken depends on the hook, which is why the press below is ignored.
    EXPECT_TRUE(manager.recording());
    EXPECT_FALSE(manager.recorder().hookInstalled());
    EXPECT_EQ(press(VK_A), MacroOutcome::Ignored);
    manager.toggleRecording();
    EXPECT_EQ(hook.removes, 0);  // nothing to remove
}

TEST_F(MacroManagerFixture, ListEditStartStopsRecording) {
    open({{u"M", {}}});
    manager.toggleRecording();
    manager.listEditStart();
    EXPECT_FALSE(manager.recording());
    EXPECT_FALSE(hook.installed);
}

struct InsertCase {
    const char* what;
    bool before;
    std::vector<Ev> events;
    std::size_t selectedLine;
    Bytes display;
    std::vector<std::u16string> lines;
};

// GoogleTest finds this function through the type's namespace and uses it to name a case in
// failure messages. It must stay in the same namespace as InsertCase.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.what;
}

class RecordInsertTest : public MacroManagerFixture, public testing::WithParamInterface<InsertCase> {};

TEST_P(RecordInsertTest, CapturedKeyGoesInWith1Ms) {
    const InsertCase& c = GetParam();
    // "Record Delay" is on for this macro, so the 1 ms on the inserted events cannot come from the
    // option being off.
    open({{u"M", c.events, 1, true}});
    manager.selectEventLine(c.selectedLine);
    EXPECT_EQ(manager.menuCommand(c.before ? MacroMenuCommand::RecordBefore : MacroMenuCommand::RecordAfter),
              MacroOutcome::Done);
    EXPECT_TRUE(manager.recorder().insertMode());
    EXPECT_TRUE(hook.installed);
    wait(400);  // inserted events carry 1 ms whatever the pause and "Record Delay"
    press(VK_C);
    press(VK_C);  // no repeat filter while inserting
    wait(400);
    // The release completes the keystroke: it is inserted, then insert mode ends and the hook is
    // removed. The two presses before it left insert mode running.
    release(VK_C);
    EXPECT_FALSE(manager.recorder().insertMode());
    EXPECT_FALSE(hook.installed);
    expectSelectedEvents(c.display);
    EXPECT_EQ(lines(), c.lines);
}

// In the first two cases the selected lines belong to the same event, so both insert at byte 2 and
// A up keeps its 200 ms. In the last, the delay line belongs to A up, so the keys go in behind
// that event at byte 4 and before B. The tests are named by index because a test name may not
// contain the spaces in `what`.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordInsertTest,
    testing::Values(InsertCase{"before a key line that has a delay line",
                               true,
                               {dn(VK_A), up(VK_A, 200)},
                               2,
                               {0x01, VK_A, 0x01, VK_C, 0x01, VK_C, 0x81, VK_C, 0xFF, VK_A, 0x00, 0xC8},
                               {u"A  dn", u"C  dn", u"C  dn", u"C  up", u"200 ms", u"A  up"}},
                    InsertCase{"before the delay line itself",
                               true,
                               {dn(VK_A), up(VK_A, 200)},
                               1,
                               {0x01, VK_A, 0x01, VK_C, 0x01, VK_C, 0x81, VK_C, 0xFF, VK_A, 0x00, 0xC8},
                               {u"A  dn", u"C  dn", u"C  dn", u"C  up", u"200 ms", u"A  up"}},
                    InsertCase{"before the first line",
                               true,
                               {dn(VK_A), up(VK_A)},
                               0,
                               {0x01, VK_C, 0x01, VK_C, 0x81, VK_C, 0x01, VK_A, 0x81, VK_A},
                               {u"C  dn", u"C  dn", u"C  up", u"A  dn", u"A  up"}},
                    InsertCase{"after the last line appends",
                               false,
                               {dn(VK_A), up(VK_A, 50)},
                               2,
                               {0x01, VK_A, 0xB2, VK_A, 0x01, VK_C, 0x01, VK_C, 0x81, VK_C},
                               {u"A  dn", u"50 ms", u"A  up", u"C  dn", u"C  dn", u"C  up"}},
                    InsertCase{"after a delay line goes past its key line",
                               false,
                               {dn(VK_A), up(VK_A, 50), dn(VK_B)},
                               1,
                               {0x01, VK_A, 0xB2, VK_A, 0x01, VK_C, 0x01, VK_C, 0x81, VK_C, 0x01, VK_B},
                               {u"A  dn", u"50 ms", u"A  up", u"C  dn", u"C  dn", u"C  up", u"B  dn"}}),
    [](const testing::TestParamInfo<InsertCase>& param) { return "case" + std::to_string(param.index); });

// After opening, no event line is selected, so there is no place to insert at. The command must
// then neither enter insert mode nor touch the hook.
TEST_F(MacroManagerFixture, RecordBeforeWithoutASelectedLineDoesNothing) {
    open({{u"M", {dn(VK_A)}}});
    EXPECT_EQ(manager.menuCommand(MacroMenuCommand::RecordBefore), MacroOutcome::Ignored);
    EXPECT_FALSE(manager.recorder().insertMode());
    EXPECT_EQ(hook.installs, 0);
}

TEST_F(MacroManagerFixture, AppendingAfterAnEditGoesAfterTheLastEvent) {
    open({{u"M", {}}});
    manager.toggleRecording();
    press(VK_A);
    release(VK_A);
    // The click is inserted behind this line as a press and a release of key 240, four bytes in
    // all. The recorder would have written next at byte 4, which is now inside the sequence, so B
    // has to go to byte 8, behind the last event.
    manager.selectEventLine(0);
    ASSERT_EQ(manager.menuCommand(MacroMenuCommand::LeftClick), MacroOutcome::Done);
    EXPECT_TRUE(manager.recording());  // editing leaves the hook alone
    press(VK_B);
    expectSelectedEvents({0x01, VK_A, 0x01, 240, 0x81, 240, 0x81, VK_A, 0x01, VK_B});
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

using namespace test;

// F13 and its like have no code on this keyboard: they are never recorded.
constexpr Byte VK_F13 = 0x7C;

TEST_F(MacroManagerFixture, AReleasedKeyWithoutDeviceCodeEndsInsertModeAndTheHook) {
    // The test depends on F13 having no device code. If it were given one, the key would be
    // inserted and the checks below would fail for another reason.
    ASSERT_EQ(deviceCode(VK_F13), 0);
    struct Case {
        const char* what;
        MacroMenuCommand command;
        bool recordingFirst;
    };
    const Case cases[] = {
        {"Record Before", MacroMenuCommand::RecordBefore, false},
        {"Record After", MacroMenuCommand::RecordAfter, false},
        {"Record After while recording", MacroMenuCommand::RecordAfter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager was built on this very object, so it is reset in place and not replaced by
        // another.
        hook = CountingHook{};
        open({{u"M", {dn(VK_A), up(VK_A)}}});
        if (c.recordingFirst) {
            // Starting to record clears M, so A is pressed and released again to give the list a
            // line to select.
            manager.toggleRecording();
            press(VK_A);
            release(VK_A);
        }
        // Taken after the optional recording, so that the comparisons below cover only what the
        // key without a code does.
        const Bytes before = bytesOf(record(0).deviceEvents());
        manager.selectEventLine(0);
        ASSERT_EQ(manager.menuCommand(c.command), MacroOutcome::Done);
        ASSERT_TRUE(manager.recorder().insertMode());
        EXPECT_EQ(press(VK_F13), MacroOutcome::Ignored);
        EXPECT_TRUE(manager.recorder().insertMode());  // a press alone does not end the keystroke
        // The release must end insert mode although the key itself is ignored. Otherwise the hook
        // would stay in, waiting for a keystroke that is already over.
        EXPECT_EQ(release(VK_F13), MacroOutcome::Ignored);
        EXPECT_FALSE(manager.recorder().insertMode());
        EXPECT_FALSE(manager.recorder().hookInstalled());
        EXPECT_FALSE(hook.installed);
        EXPECT_EQ(bytesOf(record(0).deviceEvents()), before);  // nothing was inserted
        EXPECT_EQ(manager.recording(), c.recordingFirst);      // the button keeps its state
        // The next key is neither inserted nor recorded: the hook is gone.
        EXPECT_EQ(press(VK_B), MacroOutcome::Ignored);
        EXPECT_EQ(bytesOf(record(0).deviceEvents()), before);
        // The rows share one manager, so each closes it before the next one resets the hook.
        manager.close();
    }
}

TEST_F(MacroManagerFixture, AfterRecordBeforeOrAfterTheHookFlagSaysWhetherItIsInstalled) {
    struct Case {
        const char* what;
        MacroMenuCommand command;
        bool installWorks;
        bool recordingFirst;
        bool installed;
        // Counts attempts, whether or not they succeed: a refused install gives 1 here with
        // `installed` false. In the last row the one attempt is made by the recording, and Record
        // After adds none.
        int installs;
    };
    const Case cases[] = {
        {"Before, hook installs", MacroMenuCommand::RecordBefore, true, false, true, 1},
        {"After, hook installs", MacroMenuCommand::RecordAfter, true, false, true, 1},
        {"Before, hook refused", MacroMenuCommand::RecordBefore, false, false, false, 1},
        {"After, hook refused", MacroMenuCommand::RecordAfter, false, false, false, 1},
        {"After while recording: the hook is reused", MacroMenuCommand::RecordAfter, true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hook = CountingHook{};
        hook.installResult = c.installWorks;
        open({{u"M", {dn(VK_A), up(VK_A)}}});
        if (c.recordingFirst) manager.toggleRecording();
        // Recording cleared the macro; give the list a line to insert at.
        if (c.recordingFirst) press(VK_A);
        manager.selectEventLine(0);
        // The command reports Done even when the hook is refused, so its result does not say
        // whether keys will arrive. Only the hook flag does.
        ASSERT_EQ(manager.menuCommand(c.command), MacroOutcome::Done);
        EXPECT_EQ(manager.recorder().hookInstalled(), hook.installed);
        EXPECT_EQ(manager.recorder().hookInstalled(), c.installed);
        EXPECT_EQ(hook.installs, c.installs);
        manager.close();
    }
}

}  // namespace
}  // namespace korvex
