/*
 * Checks the order of macro names and how the macro manager keeps its on-screen list and its
 * working copy of the library in step. The name and loop-field tests call free functions on tables
 * of input; the others open a library through the fixture, edit it through the manager and read
 * back the list, the selection and the records. The rule behind the editing tests is that line i
 * of the list belongs to record i, so when a name moves, its events and loop count must move too.
 * Opening a library that has macros selects the first one, which several tests rely on.
 */
#include <gtest/gtest.h>

#include "MacroManagerFixture.h"
#include "keys/Utf16.h"
#include "macros/NameOrder.h"

#include <algorithm>

namespace korvex {
namespace {

using namespace test;
using Names = std::vector<std::u16string>;

// Each pair is compared in both directions, so an order that answers "less" both ways round fails,
// and then once more as UTF-8. The ternaries reduce the comparison result to -1, 0 or 1 so that it
// can be checked against the table.
TEST(NameOrder, CaseAndAccentsOnlyBreakTies) {
    struct Case {
        std::u16string a;
        std::u16string b;
        int expected;  // sign of a compared with b
    };
    // Several rows fail under a plain comparison of code units. U+00C1 is above 'Z' (0x5A), yet
    // "Ábc" must come before "Zeta"; 'a' (0x61) is above 'A' (0x41), yet "abc" must come before
    // "ABCD". '_' is 0x5F, between the capitals and the small letters, so "Macro_1" comes before
    // "MacroA" only when letters are folded to lower case. Raw units decide last: U+0178 against
    // U+00FF gives 1, although it is the capital.
    const Case cases[] = {
        {u"Macro_001", u"Macro_002", -1},
        {u"Zeta", u"macro", 1},
        {u"abc", u"ABCD", -1},
        {u"", u"a", -1},
        {u"b", u"A", 1},
        {u"Macro_1", u"MacroA", -1},  // '_' before the letters, whatever their case
        // Accented letters sort with their base letter, not after 'z'.
        {u"\u00c1bc", u"Zeta", -1},
        {u"\u00c1bd", u"abc", 1},
        {u"\u00e9t\u00e9", u"etf", -1},
        {u"\u0141odz", u"Lodzz", -1},
        {u"\u015a", u"t", -1},
        {u"stra\u00dfe", u"strasse", -1},        // 'ß' as 's': "straße" < "strass..."
        {u"\u0401\u0436", u"\u0435\u0437", -1},  // Ё with е, before з
        {u"\u0386\u03b2", u"\u03b1\u03b3", -1},  // Ά with α
        // Equal but for case or accents: case-folded accents first, then raw units.
        {u"Abc", u"\u00c1bc", -1},
        {u"\u00e1bc", u"\u00c1bd", -1},
        {u"Macro_002", u"macro_002", -1},
        {u"\u00c4rger", u"\u00e4rger", -1},
        {u"\u0416", u"\u0436", -1},
        {u"\u0178", u"\u00ff", 1},
        // Only the same name ties.
        {u"Name", u"Name", 0},
        {u"\u00e4", u"\u00e4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.a) + " vs " + toUtf8(c.b));
        const auto order = compareNames(c.a, c.b);
        EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.expected);
        const auto back = compareNames(c.b, c.a);
        EXPECT_EQ(back < 0 ? -1 : back > 0 ? 1 : 0, -c.expected);
        // UTF-8 names (profiles) order exactly as their UTF-16 forms.
        const auto utf8 = compareNames(toUtf8(c.a), toUtf8(c.b));
        EXPECT_EQ(utf8 < 0 ? -1 : utf8 > 0 ? 1 : 0, c.expected);
    }
}

TEST(NameOrder, SortingGivesOneOrderWhateverTheInputOrder) {
    // This list is one of two starting orders, not yet the result: it has "abc" ahead of "Abc",
    // which sorting must swap. The other starting order is its reverse.
    const Names sorted = {u"abc",         u"Abc",   u"abc",  u"\u00c1bc", u"\u00e1bc", u"abd",
                          u"\u00c9clair", u"eclat", u"Zeta", u"\u017dlo", u"\u03b1",   u"\u0436"};
    // Only the exact duplicate "abc" ties; every permutation sorts to the same list.
    Names names = sorted;
    std::ranges::reverse(names);
    std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return nameLess(a, b); });
    Names expected = sorted;
    std::ranges::stable_sort(expected, [](const auto& a, const auto& b) { return nameLess(a, b); });
    EXPECT_EQ(names, expected);
    // Pinning the literal result catches an order that is consistent but wrong. "Éclair" comes
    // before "eclat" because i sorts before t once the accent is ignored, and "Žlo" follows "Zeta"
    // because l sorts after e.
    EXPECT_EQ(expected, (Names{u"Abc", u"abc", u"abc", u"\u00c1bc", u"\u00e1bc", u"abd", u"\u00c9clair",
                               u"eclat", u"Zeta", u"\u017dlo", u"\u03b1", u"\u0436"}));
}

TEST_F(MacroManagerFixture, EmptyLibraryOpensEmptyAndNewCreatesMacro001) {
    open({});
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(manager.selectedMacro());
    EXPECT_EQ(manager.toggleRecording(), MacroOutcome::SelectMacroToRecord);
    EXPECT_FALSE(manager.recording());

    EXPECT_EQ(manager.newMacro(), MacroOutcome::Done);
    EXPECT_EQ(names(), Names{u"Macro_001"});
    EXPECT_EQ(manager.selectedMacro(), std::optional<std::size_t>(0));
    EXPECT_EQ(record(0).name(), u"Macro_001");
    EXPECT_EQ(record(0).loopCount(), 1);
    EXPECT_TRUE(allZero(record(0).displayEvents()));
    EXPECT_EQ(manager.loopFieldText(), u"1");
    EXPECT_FALSE(manager.numberOfLoops());
}

TEST_F(MacroManagerFixture, NewTakesTheFirstFreeNameAndItsSortedRecord) {
    struct Case {
        const char* what;
        Names existing;
        std::u16string created;
        std::size_t at;
    };
    const Case cases[] = {
        {"gap between 001 and 003", {u"Macro_001", u"Macro_003"}, u"Macro_002", 1},
        // ... and, equal but for case, the capital sorts first.
        {"lower case does not block", {u"Macro_001", u"macro_002"}, u"Macro_002", 1},
        {"ten and up",
         {u"Macro_001", u"Macro_002", u"Macro_003", u"Macro_004", u"Macro_005", u"Macro_006", u"Macro_007",
          u"Macro_008", u"Macro_009"},
         u"Macro_010",
         9},
        {"before other names", {u"Zeta"}, u"Macro_001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NamedMacro> macros;
        // Existing names must be given in sorted order, since macro i is later looked for by its
        // index. Each gets its own key, VK_A + i, and loop count i + 2, which is never the 1 a new
        // macro starts with, so a record left behind or mixed up shows.
        for (std::size_t i = 0; i < c.existing.size(); ++i)
            macros.push_back(
                {c.existing[i], {dn(static_cast<Byte>(VK_A + i))}, static_cast<std::uint16_t>(i + 2)});
        open(macros);
        EXPECT_EQ(manager.newMacro(), MacroOutcome::Done);
        EXPECT_EQ(names().at(c.at), c.created);
        EXPECT_EQ(manager.selectedMacro(), std::optional<std::size_t>(c.at));
        EXPECT_EQ(record(c.at).name(), c.created);
        EXPECT_EQ(record(c.at).loopCount(), 1);
        EXPECT_TRUE(allZero(record(c.at).deviceEvents()));
        // Every other macro keeps its events and loop count in its new record.
        for (std::size_t i = 0; i < c.existing.size(); ++i) {
            // Records from the insertion point on move up by one. In the first case at is 1, so
            // Macro_001 stays in record 0 and Macro_003 goes from record 1 to record 2.
            const std::size_t now = i < c.at ? i : i + 1;
            EXPECT_EQ(record(now).name(), c.existing[i]);
            // Byte 1 of the display sequence holds the key of the first event.
            EXPECT_EQ(record(now).displayEvents()[1], VK_A + i);
            EXPECT_EQ(record(now).loopCount(), i + 2);
        }
        EXPECT_TRUE(record(c.existing.size() + 1).isEmpty());
    }
}

TEST_F(MacroManagerFixture, NewStopsAt32Macros) {
    std::vector<NamedMacro> macros;
    for (unsigned i = 1; i <= 32; ++i) macros.push_back({defaultMacroName(i), {}});
    open(macros);
    // The copy is taken after open, because opening may itself rearrange records; only the effect
    // of newMacro is compared.
    const MacroLibrary before = manager.workingCopy();
    EXPECT_EQ(manager.newMacro(), MacroOutcome::Ignored);
    EXPECT_EQ(names().size(), 32u);
    EXPECT_EQ(manager.workingCopy(), before);
}

TEST_F(MacroManagerFixture, NewEndsRecordingAndResetsTheOptions) {
    // Five loops and a recorded delay turn both options on for the selected macro, so the checks
    // below can tell a reset from options that were off all along.
    open({{u"Macro_001", {dn(VK_A)}, 5, true}});
    manager.toggleRecording();
    manager.newMacro();
    EXPECT_FALSE(manager.recording());
    EXPECT_FALSE(hook.installed);
    EXPECT_FALSE(manager.recordDelay());
    EXPECT_FALSE(manager.numberOfLoops());
    EXPECT_TRUE(lines().empty());
}

TEST_F(MacroManagerFixture, DeleteSelectsTheNextLineOrTheNewLast) {
    struct Case {
        const char* what;
        std::size_t count;
        std::size_t deleted;
        // Expected selection in the shortened list: deleting index 1 of three keeps 1, now
        // Macro_003, while deleting index 2 falls back to 1, the new last line.
        std::optional<std::size_t> selected;
        Names remaining;
    };
    // The case that leaves no macro must stay last, because the check after the loop deletes once
    // more and expects nothing to be selected.
    const Case cases[] = {
        {"last of three", 3, 2, 1, {u"Macro_001", u"Macro_002"}},
        {"first of three", 3, 0, 0, {u"Macro_002", u"Macro_003"}},
        {"middle of three", 3, 1, 1, {u"Macro_001", u"Macro_003"}},
        {"the only one", 1, 0, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NamedMacro> macros;
        // Macro number i is keyed VK_A + i - 1, so the number in a name is enough to find the
        // events it must still own.
        for (unsigned i = 1; i <= c.count; ++i)
            macros.push_back({defaultMacroName(i),
                              {dn(static_cast<Byte>(VK_A + i - 1))},
                              static_cast<std::uint16_t>(i + 2),
                              true});
        open(macros);
        manager.selectMacro(c.deleted);
        manager.toggleRecording();
        EXPECT_EQ(manager.deleteMacro(), MacroOutcome::Done);
        EXPECT_EQ(names(), c.remaining);
        EXPECT_EQ(manager.selectedMacro(), c.selected);
        EXPECT_FALSE(manager.recording());
        EXPECT_FALSE(hook.installed);
        for (std::size_t i = 0; i < c.remaining.size(); ++i) {
            EXPECT_EQ(record(i).name(), c.remaining[i]);
            // The last digit of the name is its number, which holds for the three names used here:
            // Macro_003 gives 3 and so key VK_A + 2.
            const unsigned number = c.remaining[i].back() - u'0';
            EXPECT_EQ(record(i).displayEvents()[1], VK_A + number - 1);
        }
        EXPECT_TRUE(record(c.remaining.size()).isEmpty());
        EXPECT_TRUE(allZero(record(c.remaining.size()).bytes()));
        if (c.selected) {
            // The newly selected macro is loaded.
            EXPECT_EQ(lines().size(), 1u);
        } else {
            // No macro left, and no options of the deleted one shown.
            EXPECT_TRUE(lines().empty());
            EXPECT_FALSE(manager.numberOfLoops());
            EXPECT_FALSE(manager.recordDelay());
            EXPECT_EQ(manager.loopFieldText(), u"1");
        }
    }
    EXPECT_EQ(manager.deleteMacro(), MacroOutcome::SelectMacroToDelete);
}

TEST_F(MacroManagerFixture, RenameMovesTheRecordWithItsEventsAndLoopCount) {
    open({{u"Macro_001", {dn(VK_A), up(VK_A, 300)}, 7, true},
          {u"Macro_002", {dn(VK_B)}, 2},
          {u"Macro_003", {dn(VK_C)}, 3}});
    const MacroRecord moved = record(0);
    // The return value is the new index: Zeta sorts behind both Macro names, so record 0 becomes
    // record 2 and the others move down by one.
    EXPECT_EQ(manager.renameMacro(0, u"Zeta"), std::optional<std::size_t>(2));
    EXPECT_EQ(names(), (Names{u"Macro_002", u"Macro_003", u"Zeta"}));
    EXPECT_EQ(manager.selectedMacro(), std::optional<std::size_t>(2));
    EXPECT_EQ(record(2).name(), u"Zeta");
    EXPECT_EQ(bytesOf(record(2).displayEvents()), bytesOf(moved.displayEvents()));
    EXPECT_EQ(bytesOf(record(2).deviceEvents()), bytesOf(moved.deviceEvents()));
    EXPECT_EQ(record(2).loopCount(), 7);
    EXPECT_TRUE(record(2).recordDelay());
    EXPECT_EQ(record(0).name(), u"Macro_002");
    EXPECT_EQ(record(0).displayEvents()[1], VK_B);
    EXPECT_EQ(record(1).name(), u"Macro_003");

    // Back to the front; the selection follows the macro it was on.
    manager.selectMacro(1);
    // The renamed macro goes from 2 to 0 and pushes the selected Macro_003 from 1 to 2, so the
    // selection index has to change although another macro was renamed.
    EXPECT_EQ(manager.renameMacro(2, u"alpha"), std::optional<std::size_t>(0));
    EXPECT_EQ(names(), (Names{u"alpha", u"Macro_002", u"Macro_003"}));
    EXPECT_EQ(manager.selectedMacro(), std::optional<std::size_t>(2));
    EXPECT_EQ(record(0).loopCount(), 7);
    EXPECT_EQ(record(2).displayEvents()[1], VK_C);
}

TEST_F(MacroManagerFixture, RenameRefusesAnEmptyNameAndCutsLongOnes) {
    open({{u"Macro_001", {}}, {u"Macro_002", {}}});
    EXPECT_EQ(manager.renameMacro(0, u""), std::nullopt);
    EXPECT_EQ(names(), (Names{u"Macro_001", u"Macro_002"}));
    // Blank names and another macro's exact name are refused; a name that
    // differs in case only is a different name.
    for (const std::u16string_view refused : {u"   ", u"\t", u"Macro_002"}) {
        EXPECT_FALSE(manager.renameRefusal(0, refused).empty());
        EXPECT_EQ(manager.renameMacro(0, refused), std::nullopt);
    }
    EXPECT_EQ(names(), (Names{u"Macro_001", u"Macro_002"}));
    EXPECT_TRUE(manager.renameRefusal(0, u"macro_002").empty());
    // Keeping its own name counts as success, so the duplicate check has to leave out the macro
    // being renamed.
    EXPECT_EQ(manager.renameMacro(0, u"Macro_001"), std::optional<std::size_t>(0));
    EXPECT_EQ(manager.renameMacro(5, u"x"), std::nullopt);

    // 300 characters are cut to 254, and the list and the record must agree on the cut name. It
    // sorts after Macro_002, hence index 1.
    const std::u16string longName(300, u'z');
    EXPECT_EQ(manager.renameMacro(0, longName), std::optional<std::size_t>(1));
    EXPECT_EQ(names()[1].size(), 254u);
    EXPECT_EQ(record(1).name(), std::u16string(254, u'z'));
}

TEST_F(MacroManagerFixture, LoopFieldAndOptionsFollowTheSelectedMacro) {
    // Opening and later selection treat a stored 0 differently, so the macro with 0 has to come
    // first here.
    open({{u"A", {}, 0}, {u"B", {}, 5}, {u"C", {}, 1}});
    // At opening a stored 0 shows as 0 and the option is off.
    EXPECT_EQ(manager.loopFieldText(), u"0");
    EXPECT_FALSE(manager.numberOfLoops());
    EXPECT_EQ(record(0).loopCount(), 0);

    manager.selectMacro(1);
    EXPECT_TRUE(manager.numberOfLoops());
    EXPECT_EQ(manager.loopFieldText(), u"5");

    // Selected later, the same 0 shows as 1 (and the field's text is what is kept).
    manager.selectMacro(0);
    EXPECT_FALSE(manager.numberOfLoops());
    EXPECT_EQ(manager.loopFieldText(), u"1");
    EXPECT_EQ(record(0).loopCount(), 1);

    // Switching "Number of Loops" off writes 1; on again keeps 1 until a number is typed.
    manager.selectMacro(1);
    manager.toggleNumberOfLoops();
    EXPECT_EQ(manager.loopFieldText(), u"1");
    EXPECT_EQ(record(1).loopCount(), 1);
    manager.toggleNumberOfLoops();
    EXPECT_EQ(record(1).loopCount(), 1);
    manager.loopFieldEdited(u"42");
    EXPECT_EQ(record(1).loopCount(), 42);
    manager.loopFieldEdited(u"");
    EXPECT_EQ(record(1).loopCount(), 0);
}

TEST(LoopField, ParsesLeadingDigits) {
    struct Case {
        std::u16string text;
        std::uint16_t value;
    };
    // Parsing stops at the first non-digit, so "12x" gives 12 and "x12" gives 0. Too large a
    // number is held at 65535; wrapping to 16 bits would have given 57599.
    for (const Case& c : {Case{u"", 0}, Case{u"7", 7}, Case{u"999", 999}, Case{u"12x", 12}, Case{u"x12", 0},
                          Case{u"99999999", 65535}}) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(parseLoopField(c.text), c.value);
    }
}

TEST_F(MacroManagerFixture, RecordDelayChoiceIsKeptWithTheMacro) {
    open({{u"A", {}}, {u"B", {}}});
    manager.toggleRecordDelay();
    // Leaving and returning shows that the flag is read from the record and not just kept in the
    // manager's own state.
    manager.selectMacro(1);
    EXPECT_FALSE(manager.recordDelay());
    manager.selectMacro(0);
    EXPECT_TRUE(manager.recordDelay());
    EXPECT_TRUE(record(0).recordDelay());
}

TEST_F(MacroManagerFixture, OkHandsTheCopyBackAndCancelKeepsTheLibrary) {
    const MacroLibrary original = libraryOf({{u"Macro_001", {dn(VK_A)}}});
    manager.open(original);
    manager.toggleRecording();
    // A new recording replaces the old events, so record 0 later starts with VK_B where it had
    // VK_A.
    press(VK_B);
    manager.toggleNumberOfLoops();
    manager.loopFieldEdited(u"12");
    manager.newMacro();

    // Cancel: the caller simply does not accept; its library is untouched.
    MacroLibrary library = original;
    EXPECT_EQ(library, original);

    manager.selectMacro(0);
    manager.toggleNumberOfLoops();
    manager.loopFieldEdited(u"9");
    manager.accept(library);
    EXPECT_FALSE(hook.installed);
    EXPECT_EQ(library, manager.workingCopy());
    EXPECT_EQ(library.leadingUsedNames(), (Names{u"Macro_001", u"Macro_002"}));
    EXPECT_EQ(library.record(0).displayEvents()[1], VK_B);
    EXPECT_EQ(library.record(0).loopCount(), 9);
}

TEST_F(MacroManagerFixture, OpeningLaysOutOfOrderRecordsInListOrder) {
    // A file whose records are unsorted and have a gap: every name must stay on its own events.
    MacroLibrary lib = libraryOf(
        {{u"Delta", {dn(VK_D)}, 4}, {u"", {}}, {u"alpha", {dn(VK_A)}, 1}, {u"Charlie", {dn(VK_C)}, 3}});
    manager.open(lib);
    EXPECT_EQ(names(), (Names{u"alpha", u"Charlie", u"Delta"}));
    const Byte expectedVk[] = {VK_A, VK_C, VK_D};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record(i).displayEvents()[1], expectedVk[i]);
        EXPECT_EQ(record(i).name(), names()[i]);
    }
    // The unnamed record's gap has been closed, which moves the free space behind the three
    // macros.
    EXPECT_TRUE(record(3).isEmpty());
    manager.synchroniseNames();
    EXPECT_EQ(record(2).loopCount(), 4);
    EXPECT_EQ(record(2).name(), u"Delta");
}

}  // namespace
}  // namespace korvex
