/*
 * Drives the macro manager the way its window would: open a set of macros, select a line of the
 * event list, run a menu command or set a delay, then compare outcome, stored bytes and displayed
 * lines. Menu commands act on the current selection, so a line has to be selected first. The bulk
 * of the cases sits in tables fed to one parameterized test. The remaining tests cover delay
 * limits, a full sequence, commands without a selection and the message texts.
 */
#include <gtest/gtest.h>

#include "MacroManagerFixture.h"

namespace korvex {
namespace {

using namespace test;

// One run of a menu command: the starting events, the selected line, and what must be stored and
// shown afterwards. The line is an index into the displayed list, where delay lines count as well,
// so it is not an event number.
struct EditCase {
    const char* what;
    std::vector<Ev> events;
    std::size_t line;
    MacroMenuCommand command;
    MacroOutcome outcome;
    Bytes display;
    std::vector<std::u16string> lines;
};

// GoogleTest finds this overload through the parameter's namespace and uses it for the parameter
// in its output. Without it a case would be printed as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.what;
}

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam would bring that base in a second time.
class EditCommandTest : public MacroManagerFixture, public testing::WithParamInterface<EditCase> {};

// Stored bytes and displayed lines are checked separately, since an edit could change the record
// and leave the list showing the old state, or the reverse.
TEST_P(EditCommandTest, ChangesBothSequencesAndTheList) {
    const EditCase& c = GetParam();
    open({{u"M", c.events}});
    // Has to come before the command, which is ignored while no line is selected.
    manager.selectEventLine(c.line);
    EXPECT_EQ(manager.menuCommand(c.command), c.outcome);
    expectSelectedEvents(c.display);
    EXPECT_EQ(lines(), c.lines);
    // Mouse buttons carry the same code in both sequences.
    const MacroRecord& r = record(0);
    // The same byte position is used in both sequences, which works because they differ in key
    // codes and not in event sizes.
    for (const MacroEvent& e : MacroEventRange(r.displayEvents())) {
        if (e.code >= 240) {
            EXPECT_EQ(r.deviceEvents()[e.position + 1], e.code);
        }
    }
}

// What is removed depends on the kind of line. On a delay line only the delay goes: the event is
// set to 1 ms, which has no line, and FF 41 00 C8 shrinks to 81 41. On a key line the whole event
// goes together with its delay line. When the first event is deleted, the next one takes over its
// place and gets 1 ms, so a 200 ms delay stored there loses its two extra bytes and B still starts
// on an event boundary.
INSTANTIATE_TEST_SUITE_P(
    Delete, EditCommandTest,
    testing::Values(
        EditCase{"delay line becomes 1 ms, key line stays",
                 {dn(VK_A), up(VK_A, 200), dn(VK_B)},
                 1,
                 MacroMenuCommand::Delete,
                 MacroOutcome::Done,
                 {0x01, VK_A, 0x81, VK_A, 0x01, VK_B},
                 {u"A  dn", u"A  up", u"B  dn"}},
        EditCase{"inline delay line",
                 {dn(VK_A), up(VK_A, 40)},
                 1,
                 MacroMenuCommand::Delete,
                 MacroOutcome::Done,
                 {0x01, VK_A, 0x81, VK_A},
                 {u"A  dn", u"A  up"}},
        EditCase{"key line with a delay line removes both",
                 {dn(VK_A), up(VK_A, 200), dn(VK_B)},
                 2,
                 MacroMenuCommand::Delete,
                 MacroOutcome::Done,
                 {0x01, VK_A, 0x01, VK_B},
                 {u"A  dn", u"B  dn"}},
        EditCase{"first event: the second becomes first with 1 ms",
                 {dn(VK_A), up(VK_A, 40)},
                 0,
                 MacroMenuCommand::Delete,
                 MacroOutcome::Done,
                 {0x81, VK_A},
                 {u"A  up"}},
        EditCase{"first event before an extended one keeps the rest aligned",
                 {dn(VK_A), up(VK_A, 200), dn(VK_B)},
                 0,
                 MacroMenuCommand::Delete,
                 MacroOutcome::Done,
                 {0x81, VK_A, 0x01, VK_B},
                 {u"A  up", u"B  dn"}},
        EditCase{"the only event", {dn(VK_A)}, 0, MacroMenuCommand::Delete, MacroOutcome::Done, {}, {}}));

// The new delay goes to the event after the selected one, because a delay is stored in the event
// it precedes. It is 50 ms, so a release gets the head byte 0x80 + 0x32 = 0xB2, and an existing
// 200 ms delay is overwritten and its two extra bytes removed. With a delay line selected the
// caller is asked to edit that delay and nothing is stored. On the last line there is no following
// event to carry a delay, so the command is ignored.
INSTANTIATE_TEST_SUITE_P(InsertDelay, EditCommandTest,
                         testing::Values(EditCase{"replaces a 200 ms delay and shortens the event",
                                                  {dn(VK_A), up(VK_A, 200), dn(VK_B)},
                                                  0,
                                                  MacroMenuCommand::InsertDelay,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0xB2, VK_A, 0x01, VK_B},
                                                  {u"A  dn", u"50 ms", u"A  up", u"B  dn"}},
                                         EditCase{"adds one where there was none",
                                                  {dn(VK_A), up(VK_A)},
                                                  0,
                                                  MacroMenuCommand::InsertDelay,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0xB2, VK_A},
                                                  {u"A  dn", u"50 ms", u"A  up"}},
                                         EditCase{"on a delay line asks to edit it",
                                                  {dn(VK_A), up(VK_A, 200)},
                                                  1,
                                                  MacroMenuCommand::InsertDelay,
                                                  MacroOutcome::EditCurrentDelay,
                                                  {0x01, VK_A, 0xFF, VK_A, 0x00, 0xC8},
                                                  {u"A  dn", u"200 ms", u"A  up"}},
                                         EditCase{"on the last line does nothing",
                                                  {dn(VK_A), up(VK_A)},
                                                  1,
                                                  MacroMenuCommand::InsertDelay,
                                                  MacroOutcome::Ignored,
                                                  {0x01, VK_A, 0x81, VK_A},
                                                  {u"A  dn", u"A  up"}}));

// New mouse events go directly behind the event that owns the selected line, with a 1 ms delay and
// hence no delay line. Codes 240, 241 and 242 are the left, right and middle button; 0x01 is the
// head byte of a press and 0x81 that of a release. A click inserts both, four bytes in total. In
// the last case the selected line is the delay of the event at bytes 2 to 5, so the new event
// starts at byte 6 and does not come between the delay and its key.
INSTANTIATE_TEST_SUITE_P(Mouse, EditCommandTest,
                         testing::Values(EditCase{"left click after the last line",
                                                  {dn(VK_A), up(VK_A)},
                                                  1,
                                                  MacroMenuCommand::LeftClick,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x81, VK_A, 0x01, 240, 0x81, 240},
                                                  {u"A  dn", u"A  up", u"MsLB dn", u"MsLB up"}},
                                         EditCase{"left down",
                                                  {dn(VK_A), up(VK_A)},
                                                  0,
                                                  MacroMenuCommand::LeftDown,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x01, 240, 0x81, VK_A},
                                                  {u"A  dn", u"MsLB dn", u"A  up"}},
                                         EditCase{"left up",
                                                  {dn(VK_A), up(VK_A)},
                                                  0,
                                                  MacroMenuCommand::LeftUp,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x81, 240, 0x81, VK_A},
                                                  {u"A  dn", u"MsLB up", u"A  up"}},
                                         EditCase{"right down",
                                                  {dn(VK_A)},
                                                  0,
                                                  MacroMenuCommand::RightDown,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x01, 241},
                                                  {u"A  dn", u"MsRB dn"}},
                                         EditCase{"right up",
                                                  {dn(VK_A)},
                                                  0,
                                                  MacroMenuCommand::RightUp,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x81, 241},
                                                  {u"A  dn", u"MsRB up"}},
                                         EditCase{"right click",
                                                  {dn(VK_A)},
                                                  0,
                                                  MacroMenuCommand::RightClick,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x01, 241, 0x81, 241},
                                                  {u"A  dn", u"MsRB dn", u"MsRB up"}},
                                         EditCase{"middle down",
                                                  {dn(VK_A)},
                                                  0,
                                                  MacroMenuCommand::MiddleDown,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x01, 242},
                                                  {u"A  dn", u"MsMB dn"}},
                                         EditCase{"middle up",
                                                  {dn(VK_A)},
                                                  0,
                                                  MacroMenuCommand::MiddleUp,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x81, 242},
                                                  {u"A  dn", u"MsMB up"}},
                                         EditCase{"middle click",
                                                  {dn(VK_A)},
                                                  0,
                                                  MacroMenuCommand::MiddleClick,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0x01, 242, 0x81, 242},
                                                  {u"A  dn", u"MsMB dn", u"MsMB up"}},
                                         EditCase{"after a delay line goes past its key line",
                                                  {dn(VK_A), up(VK_A, 200)},
                                                  1,
                                                  MacroMenuCommand::MiddleDown,
                                                  MacroOutcome::Done,
                                                  {0x01, VK_A, 0xFF, VK_A, 0x00, 0xC8, 0x01, 242},
                                                  {u"A  dn", u"200 ms", u"A  up", u"MsMB dn"}}));

// The manager limits the value to 2..60000 before storing it. The lower limit matters for the
// list: a delay of 1 ms has no line, so the line being edited would vanish. A request for 1 is
// therefore stored as 2, head byte 0x82, and 99999 becomes 60000, stored as EA 60. Between those
// limits, 127 is where the event changes from two bytes to four.
TEST_F(MacroManagerFixture, SetDelayGrowsAndShrinks) {
    struct Case {
        const char* what;
        std::vector<Ev> events;
        std::size_t line;
        unsigned delay;
        Bytes display;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {"127 grows a 2-byte event",
         {dn(VK_A), up(VK_A, 50), dn(VK_B)},
         1,
         127,
         {0x01, VK_A, 0xFF, VK_A, 0x00, 0x7F, 0x01, VK_B},
         {u"A  dn", u"127 ms", u"A  up", u"B  dn"}},
        {"126 shrinks a 4-byte event, last bytes 0",
         {dn(VK_A), up(VK_A, 200), dn(VK_B)},
         1,
         126,
         {0x01, VK_A, 0xFE, VK_A, 0x01, VK_B},
         {u"A  dn", u"126 ms", u"A  up", u"B  dn"}},
        {"below 2 is raised to 2",
         {dn(VK_A), up(VK_A, 50)},
         1,
         1,
         {0x01, VK_A, 0x82, VK_A},
         {u"A  dn", u"2 ms", u"A  up"}},
        {"above 60000 is lowered",
         {dn(VK_A), up(VK_A, 50)},
         1,
         99999,
         {0x01, VK_A, 0xFF, VK_A, 0xEA, 0x60},
         {u"A  dn", u"60000 ms", u"A  up"}},
    };
    // Each case opens its own macro, so the edit made for one case does not carry over into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open({{u"M", c.events}});
        manager.selectEventLine(c.line);
        EXPECT_EQ(manager.setDelay(c.line, c.delay), MacroOutcome::Done);
        expectSelectedEvents(c.display);
        EXPECT_EQ(lines(), c.lines);
        // The edited line must stay selected even when its event changes size.
        EXPECT_EQ(manager.eventList().selection(), std::optional<std::size_t>(c.line));
    }
}

// A delay of 40 fits the inline form, so the 95 events take exactly 190 bytes and not one byte is
// free. The list has one line for the first event and two for each of the other 94, which makes
// 189.
std::vector<Ev> fullOfPresses() {
    // 95 events of 2 bytes with a 40 ms delay: every event but the first has a delay line.
    std::vector<Ev> out{dn(VK_A)};
    for (int i = 1; i < 95; ++i) out.push_back(i % 2 ? up(VK_A, 40) : dn(VK_A, 40));
    return out;
}

// The same outcome stands for two different situations. Either the edit could not be made and
// nothing changed, or it was made and events at the end were lost. A caller cannot tell from the
// outcome alone whether the record was modified.
TEST_F(MacroManagerFixture, FullSequenceDropsWholeEventsAndTellsTheCaller) {
    open({{u"M", fullOfPresses()}});
    // A copy of the bytes, because a view would follow later changes to the record and the
    // comparison would prove nothing.
    const Bytes before(record(0).displayEvents().begin(), record(0).displayEvents().end());

    // Growing the last event cannot fit: nothing changes, the list shows what is stored.
    const std::size_t lastDelayLine = lines().size() - 2;
    // 500 needs the extended form, but the last event starts at byte 188 and has just two bytes.
    // There is no later event to drop in its favour, so the edit is refused.
    EXPECT_EQ(manager.setDelay(lastDelayLine, 500), MacroOutcome::SequenceFull);
    EXPECT_EQ(Bytes(record(0).displayEvents().begin(), record(0).displayEvents().end()), before);
    EXPECT_EQ(lines()[lastDelayLine], u"40 ms");

    // A click after the first event pushes the last two events out whole.
    manager.selectEventLine(0);
    // The click needs four bytes: 190 + 4 = 194, and dropping two events of two bytes brings the
    // data back to 190.
    EXPECT_EQ(manager.menuCommand(MacroMenuCommand::LeftClick), MacroOutcome::SequenceFull);
    const MacroRecord& r = record(0);
    EXPECT_EQ(macroEventDataEnd(r.displayEvents()), 190u);
    // The first event keeps bytes 0 and 1, so the press starts at 2 and the release at 4, with
    // their codes at 3 and 5.
    EXPECT_EQ(r.displayEvents()[3], 240);
    EXPECT_EQ(r.displayEvents()[5], 240);
    EXPECT_TRUE(sequencesAgree(r.deviceEvents(), r.displayEvents()));
    // The list must have been rebuilt from the stored bytes, so that the lines of the two dropped
    // events are gone too.
    EXPECT_EQ(lines(), renderMacroLines(r.deviceEvents(), r.displayEvents()));
}

// Ignored commands must leave no trace. The whole working copy is compared and not just the
// sequence, so a change to another field or another macro would show up as well.
TEST_F(MacroManagerFixture, CommandsNeedASelectedMacroAndLine) {
    open({{u"M", {dn(VK_A), up(VK_A, 200)}}});
    const MacroLibrary before = manager.workingCopy();
    for (MacroMenuCommand c :
         {MacroMenuCommand::Delete, MacroMenuCommand::InsertDelay, MacroMenuCommand::LeftClick}) {
        EXPECT_EQ(manager.menuCommand(c), MacroOutcome::Ignored);  // no line selected
    }
    EXPECT_EQ(manager.workingCopy(), before);
    // Unlike the menu commands, this call is given its line directly. The lines here are A down,
    // 200 ms, A up, so index 2 is a key line and index 1 would have been the delay.
    EXPECT_EQ(manager.setDelay(2, 300), MacroOutcome::Ignored);  // a key line is not a delay
    EXPECT_EQ(manager.workingCopy(), before);
}

// The first three texts are compared character by character, including the line break at the end
// and, in the record message, the space before it. For a full sequence it is enough that there is
// some text, and success must give none, so a caller can use an empty text as the sign that there
// is nothing to show.
TEST(MacroOutcomeTexts, AreTheWindowsMessages) {
    EXPECT_EQ(macroOutcomeText(MacroOutcome::EditCurrentDelay), u"Please edit current delay\n");
    EXPECT_EQ(macroOutcomeText(MacroOutcome::SelectMacroToRecord),
              u"Please select a Macro file to record \n");
    EXPECT_EQ(macroOutcomeText(MacroOutcome::SelectMacroToDelete), u"Please select a Macro file to delete\n");
    EXPECT_FALSE(macroOutcomeText(MacroOutcome::SequenceFull).empty());
    EXPECT_TRUE(macroOutcomeText(MacroOutcome::Done).empty());
}

}  // namespace
}  // namespace korvex
