/*
 * Checks that each macro's origin is followed through edits and becomes a slot map, which gives
 * for an old slot either its new index or a mark for a deleted macro. One table edits through the
 * manager, as the window does. Another applies the library functions to a library and its origins,
 * makes the same edit in a manager, and requires equal names, events and slot maps. Both ways
 * begin by laying the library out in list order, so slots can move before the first edit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MacroManagerFixture.h"
#include "macros/MacroOrigins.h"

namespace korvex {
namespace {

using namespace test;
using Names = std::vector<std::u16string>;
constexpr int kDeleted = MacroSlotMap::kMacroDeleted;

// The slot map's first `n` targets.
std::vector<int> targets(const MacroSlotMap& map, std::size_t n = 4) {
    std::vector<int> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back(map.target(i));
    return v;
}

Names usedNames(const MacroLibrary& lib) {
    Names v;
    for (const auto& n : lib.leadingUsedNames()) v.push_back(n);
    return v;
}

// In `slots` the position is the old slot and the value is the new one. After New sorts in first,
// {1, 2, 2, 3} says that Nu went from 0 to 1 and Omega from 1 to 2. Slots 2 and 3 held no macro
// and map to themselves, even though Omega is now in 2.
struct ManagerCase {
    const char* what;
    std::vector<std::u16string> library;  // record order as stored
    std::function<void(MacroManager&)> edit;
    Names after;
    std::vector<int> slots;  // where slots 0..3 went
};

TEST_F(MacroManagerFixture, TheSlotMapFollowsEveryMacroOfTheLibrary) {
    const ManagerCase cases[] = {
        {"nothing changed", {u"Nu", u"Omega"}, [](MacroManager&) {}, {u"Nu", u"Omega"}, {0, 1, 2, 3}},
        {"New sorts in first",
         {u"Nu", u"Omega"},
         [](MacroManager& m) { m.newMacro(); },
         {u"Macro_001", u"Nu", u"Omega"},
         {1, 2, 2, 3}},
        {"the first of three deleted",
         {u"A", u"B", u"C"},
         [](MacroManager& m) {
             // B and C each move down by one, and slot 0 gets the deleted mark rather than the
             // index of the macro that took its place.
             m.selectMacro(0);
             m.deleteMacro();
         },
         {u"B", u"C"},
         {kDeleted, 0, 1, 3}},
        {"the last of three deleted",
         {u"A", u"B", u"C"},
         [](MacroManager& m) {
             m.selectMacro(2);
             m.deleteMacro();
         },
         {u"A", u"B"},
         {0, 1, kDeleted, 3}},
        {"a rename moves the first to the end",
         {u"A", u"B", u"C"},
         [](MacroManager& m) { m.renameMacro(0, u"Zeta"); },
         {u"B", u"C", u"Zeta"},
         {2, 0, 1, 3}},
        {"a new macro deleted again",
         {u"Nu", u"Omega"},
         [](MacroManager& m) {
             // New selects the macro it creates, so the Delete after it removes that one. Nu and
             // Omega move up and back again, and the map must end where it began.
             m.newMacro();
             m.deleteMacro();
         },
         {u"Nu", u"Omega"},
         {0, 1, 2, 3}},
        // A file out of list order is laid out afresh at opening: the slots move.
        {"a file out of order", {u"Zeta", u"Alpha"}, [](MacroManager&) {}, {u"Alpha", u"Zeta"}, {1, 0, 2, 3}},
    };
    for (const ManagerCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NamedMacro> macros;
        for (const auto& n : c.library) macros.push_back({n, {dn(VK_A)}});
        open(macros);
        c.edit(manager);
        MacroLibrary accepted;
        // The map is read after accepting, so it must still describe the way from the opened
        // library to the accepted one.
        manager.accept(accepted);
        EXPECT_EQ(usedNames(accepted), c.after);
        EXPECT_EQ(targets(manager.slotMap()), c.slots);
    }
}

TEST(MacroOrigins, AGapInTheFileGivesTheLaterRecordsNoSlotToMoveFrom) {
    // Only records up to the first empty name reach the keyboard's slots.
    MacroLibrary lib = libraryOf({{u"B", {dn(VK_A)}}, {u"", {}}, {u"A", {dn(VK_B)}}});
    // Makes the whole record empty, so that it is a true gap and not just a record without a name.
    lib.record(1).clear();
    MacroLibrary sorted;
    const MacroOrigins origins = arrangeInListOrder(lib, sorted);
    EXPECT_EQ(usedNames(sorted), (Names{u"A", u"B"}));
    EXPECT_EQ(sorted.record(1), lib.record(0));
    EXPECT_EQ(sorted.record(0), lib.record(2));
    // B moves from slot 0 to 1. A comes from record 2, behind the gap, so slot 2 counts as having
    // held no macro: it maps to itself and not to 0, where A now is. The argument 2 is the number
    // of macros in the sorted library.
    EXPECT_EQ(targets(origins.slotMap(2)), (std::vector<int>{1, 1, 2, 3}));
}

// korvexctl's edits give what the window's New-and-rename, Delete and rename give.
TEST(MacroOrigins, LibraryEditsMatchTheManager) {
    struct Case {
        const char* what;
        std::function<void(MacroLibrary&, MacroOrigins&)> cli;
        std::function<void(MacroManager&)> window;
    };
    const Case cases[] = {
        {"new", [](MacroLibrary& l, MacroOrigins& o) { EXPECT_EQ(insertMacroSorted(l, o, u"Beta"), 1u); },
         [](MacroManager& m) {
             // New first puts Macro_001 at index 2, between Gamma and Nu. The rename then moves it
             // to 1, where the library function inserts Beta in one step.
             m.newMacro();
             m.renameMacro(*m.selectedMacro(), u"Beta");
         }},
        {"new, sorting last",
         [](MacroLibrary& l, MacroOrigins& o) { EXPECT_EQ(insertMacroSorted(l, o, u"zz"), 3u); },
         [](MacroManager& m) {
             m.newMacro();
             m.renameMacro(*m.selectedMacro(), u"zz");
         }},
        {"delete", [](MacroLibrary& l, MacroOrigins& o) { removeMacro(l, o, 1); },
         [](MacroManager& m) {
             m.selectMacro(1);
             m.deleteMacro();
         }},
        {"rename forwards",
         [](MacroLibrary& l, MacroOrigins& o) { EXPECT_EQ(renameMacroSorted(l, o, 0, u"Omega"), 2u); },
         [](MacroManager& m) { m.renameMacro(0, u"Omega"); }},
        {"rename backwards",
         [](MacroLibrary& l, MacroOrigins& o) { EXPECT_EQ(renameMacroSorted(l, o, 2, u"a"), 0u); },
         [](MacroManager& m) { m.renameMacro(2, u"a"); }},
        {"rename in place",
         [](MacroLibrary& l, MacroOrigins& o) { EXPECT_EQ(renameMacroSorted(l, o, 1, u"Gammb"), 1u); },
         [](MacroManager& m) { m.renameMacro(1, u"Gammb"); }},
    };
    // Already in list order, so the laying out moves nothing and a difference comes from the edit.
    // The three macros have different events, so a record in the wrong place is noticed.
    const MacroLibrary start = libraryOf({{u"Alpha", {dn(VK_A)}, 3, true},
                                          {u"Gamma", {dn(VK_B), up(VK_B, 300)}, 1, false},
                                          {u"Nu", {dn(VK_C)}, 7, true}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MacroLibrary lib;
        // The library and its origins are made together and must go through the same edits
        // together. An edit to one alone would leave the map pointing at the wrong records.
        MacroOrigins origins = arrangeInListOrder(start, lib);
        c.cli(lib, origins);

        CountingHook hook;
        ManualClock clock;
        MacroManager manager(hook, clock);
        manager.open(start);
        c.window(manager);
        MacroLibrary accepted;
        manager.accept(accepted);

        EXPECT_EQ(usedNames(lib), usedNames(accepted));
        // Three macros and one that may be added make four records. After a delete, this also
        // compares the records that became empty.
        for (std::size_t i = 0; i < 4; ++i) {
            // The window's selection of a macro re-stores its loop field; compare the events.
            EXPECT_EQ(bytesOf(lib.record(i).deviceEvents()), bytesOf(accepted.record(i).deviceEvents())) << i;
            EXPECT_EQ(bytesOf(lib.record(i).displayEvents()), bytesOf(accepted.record(i).displayEvents()))
                << i;
        }
        EXPECT_EQ(targets(origins.slotMap(lib.leadingUsedCount())), targets(manager.slotMap()));
    }
}

}  // namespace
}  // namespace korvex
