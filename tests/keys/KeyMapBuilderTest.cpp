/*
 * Checks how an editor request turns into stored state: the key's record, its key map entry, its
 * enable bit and its changed mark. The tests start from a factory state whose synced half serves
 * as the reference for what must not move. Requests go either to buildKeyMapEntry, which works on
 * the state in memory, or to applyEditorResult, which is also given a file to save to. One table
 * of cases feeds both the full check and a second test that recomputes the marks and expects the
 * same result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "keys/FactoryKeyMap.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

using Kind = AssignmentKind;

// The state after a factory reset: factory key map, every key enabled, the
// table zero with the VK codes of the keys.
std::unique_ptr<WorkingState> factoryState() {
    auto s = std::make_unique<WorkingState>();
    const KeyMapBytes map = factoryKeyMap();
    std::copy(map.begin(), map.end(), s->workingImage.deviceKeyMap().begin());
    // 0xFF sets the bits that belong to no key as well; a key counts as disabled once its own bit
    // is cleared.
    std::fill(s->workingImage.keyEnableBits().begin(), s->workingImage.keyEnableBits().end(), 0xFF);
    resetVkCodes(s->workingTable);
    // The synced copies come last, after the map, the bits and the VK codes are in place. Taken
    // earlier, they would differ from the working half and the comparisons with them would fail.
    s->syncedImage = s->workingImage;
    s->syncedTable = s->workingTable;
    return s;
}

// keyCount is the length of the list, zeros included, so {162, 0, 46} gives a count of 3 with a
// gap in the middle. The list must fit in the request's key array, as the copy has no bound of its
// own.
AssignmentRequest keys(Byte kind, std::initializer_list<Byte> vks, bool enabled = true) {
    AssignmentRequest r;
    r.kind = kind;
    std::copy(vks.begin(), vks.end(), r.keys.begin());
    r.keyCount = static_cast<std::int32_t>(vks.size());
    r.keyEnabled = enabled;
    return r;
}
// The slot is passed on as given, so tests can hand over -1 for no selection and numbers outside
// the keyboard's slots.
AssignmentRequest macro(std::int32_t slot) {
    AssignmentRequest r;
    r.kind = Kind::Macro;
    r.macroSlot = slot;
    return r;
}
AssignmentRequest basic(std::u16string name) {
    AssignmentRequest r;
    r.kind = Kind::Basic;
    r.functionName = std::move(name);
    return r;
}
AssignmentRequest action(Byte kind, std::u16string path) {
    AssignmentRequest r;
    r.kind = kind;
    r.path = std::move(path);
    return r;
}
AssignmentRequest plain(Byte kind, bool enabled = true) {
    AssignmentRequest r;
    r.kind = kind;
    r.keyEnabled = enabled;
    return r;
}
// The kind and the enable flag stay as the caller sets them, so a case can show that the
// kDefaultButton mark in keyCount overrides both.
AssignmentRequest defaultButton(Byte kind, bool enabled) {
    AssignmentRequest r = plain(kind, enabled);
    r.keyCount = AssignmentRequest::kDefaultButton;
    return r;
}

// Earlier assignments a case starts from.
void combineBefore(WorkingState& s, std::size_t k) {
    // Leaves key k with a two-key combination and a changed mark, so a reset that follows has
    // something to undo. The empty last argument means that no macro copier is supplied.
    buildKeyMapEntry(s, k, keys(Kind::Combine, {162, 67}), {});
}
// Leaves the key both remapped and disabled, the state from which Default must restore the factory
// entry and the enable bit together.
void disabledBasicBefore(WorkingState& s, std::size_t k) {
    buildKeyMapEntry(s, k,
                     [] {
                         auto r = basic(u"Mute");
                         r.keyEnabled = false;
                         return r;
                     }(),
                     {});
}

struct Case {
    const char* name;
    std::size_t k;
    AssignmentRequest request;
    // An ordinary key has its code in the third byte: B is {0, 0, 5, 0}. A combination fills the
    // three bytes after the first: 162, 164, 46 become {0, 224, 226, 76}.
    KeyMapEntry entry;
    // The kind left in the record can differ from the requested one: Reset and the Default button
    // both end as Single.
    Byte kind;
    // A key mapped to itself ends with 0 although the request held one key, since its record goes
    // back to the factory form.
    Byte keyCount;
    // Record and entry are checked apart because they can differ: the path actions keep {3, 0, 35,
    // 2} in the record while the entry is {10, 0, 65, 0}. A macro without a slot stores 255, the
    // byte form of -1, and its entry stays {0, 0, 4, 0}.
    KeyMapEntry data;  // record data bytes 0..3
    Byte changed;
    bool enabled = true;
    // True just where a valid slot is chosen; slot -1 is accepted too but gives the copier nothing
    // to copy.
    bool macroCopied = false;
    std::u16string path = u"";
    // Null means the case starts from the plain factory state.
    void (*before)(WorkingState&, std::size_t) = nullptr;
};

// Key 63 is A (VK 65, device code 4, position 8); key 54 is Backslash.
const Case kCases[] = {
    {"single to itself", 63, keys(Kind::Single, {65}), {0, 0, 4, 0}, Kind::Single, 0, {}, 0},
    {"single to Media", 63, keys(Kind::Single, {181}), {3, 0, 131, 1}, Kind::Single, 1, {181, 0, 0, 0}, 1},
    {"single to Play/Pause",
     63,
     keys(Kind::Single, {179}),
     {3, 0, 205, 0},
     Kind::Single,
     1,
     {179, 0, 0, 0},
     1},
    {"single to Volume down",
     63,
     keys(Kind::Single, {174}),
     {3, 0, 234, 0},
     Kind::Single,
     1,
     {174, 0, 0, 0},
     1},
    {"single to a letter", 63, keys(Kind::Single, {66}), {0, 0, 5, 0}, Kind::Single, 1, {66, 0, 0, 0}, 1},
    // Plays B alone, nothing of A's own: marked at once.
    {"combine with one key", 63, keys(Kind::Combine, {66}), {0, 5, 0, 0}, Kind::Combine, 1, {66, 0, 0, 0}, 1},
    {"combine with three keys",
     63,
     keys(Kind::Combine, {162, 164, 46}),
     {0, 224, 226, 76},
     Kind::Combine,
     3,
     {162, 164, 46, 0},
     1},
    {"macro with a slot", 63, macro(3), {4, 1, 3, 0}, Kind::Macro, 0, {4, 1, 3, 0}, 1, true, true},
    // A record of a macro kind is marked, now as after any recompute.
    {"macro without a slot", 63, macro(-1), {0, 0, 4, 0}, Kind::Macro, 0, {4, 1, 255, 0}, 1},
    {"basic known", 63, basic(u"Vol+"), {3, 0, 233, 0}, Kind::Basic, 0, {3, 0, 233, 0}, 1},
    {"basic unknown", 63, basic(u"vol+"), {0, 0, 4, 0}, Kind::Basic, 0, {}, 1},
    {"basic empty", 63, basic(u""), {0, 0, 4, 0}, Kind::Basic, 0, {}, 1},
    {"play sound",
     63,
     action(Kind::PlaySound, u"/music/a.mp3"),
     {10, 0, 65, 0},
     Kind::PlaySound,
     0,
     {3, 0, 35, 2},
     1,
     true,
     false,
     u"/music/a.mp3"},
    {"startup",
     63,
     action(Kind::Startup, u"/usr/bin/gedit"),
     {10, 0, 65, 0},
     Kind::Startup,
     0,
     {3, 0, 35, 2},
     1,
     true,
     false,
     u"/usr/bin/gedit"},
    {"open file",
     63,
     action(Kind::OpenFile, u"/home/u/a.txt"),
     {10, 0, 65, 0},
     Kind::OpenFile,
     0,
     {3, 0, 35, 2},
     1,
     true,
     false,
     u"/home/u/a.txt"},
    {"open folder",
     63,
     action(Kind::OpenFolder, u"/home/u"),
     {10, 0, 65, 0},
     Kind::OpenFolder,
     0,
     {3, 0, 35, 2},
     1,
     true,
     false,
     u"/home/u"},
    {"reset", 63, plain(Kind::Reset), {0, 0, 4, 0}, Kind::Single, 0, {}, 0, true, false, u"", combineBefore},
    {"reset honours disable",
     63,
     plain(Kind::Reset, false),
     {0, 0, 4, 0},
     Kind::Single,
     0,
     {},
     1,
     false,
     false,
     u"",
     combineBefore},
    {"reset writes the factory entry", 54, plain(Kind::Reset), {0, 0, 49, 0}, Kind::Single, 0, {}, 0},
    {"default overrides a ticked disable",
     63,
     defaultButton(Kind::Basic, false),
     {0, 0, 4, 0},
     Kind::Single,
     0,
     {},
     0,
     true,
     false,
     u"",
     disabledBasicBefore},
    {"disable marks the key",
     63,
     keys(Kind::Single, {65}, false),
     {0, 0, 4, 0},
     Kind::Single,
     0,
     {},
     1,
     false},
    {"advance unset changes nothing", 63, plain(Kind::AdvanceUnset), {0, 0, 4, 0}, Kind::Single, 0, {}, 0},
    {"advance unset still honours disable",
     63,
     plain(Kind::AdvanceUnset, false),
     {0, 0, 4, 0},
     Kind::Single,
     0,
     {},
     1,
     false},
};

class ApplyEditorResult : public testing::TestWithParam<Case> {};

TEST_P(ApplyEditorResult, UpdatesRecordEntryBitAndMarkAndSaves) {
    const Case& c = GetParam();
    test::TempDir dir;
    const auto keymap = dir / "keymap.bin";
    auto s = factoryState();
    // The earlier assignment goes through the in-memory builder, so the file checked at the end
    // can come from the tested call alone.
    if (c.before) c.before(*s, c.k);
    int copies = 0;
    const auto outcome = applyEditorResult(*s, c.k, c.request, keymap, [&](SettingsImage& image) {
        // Compares addresses, not contents: the copier has to write into the working image itself,
        // or the macro would be missing from the saved file.
        EXPECT_EQ(&image, &s->workingImage);
        ++copies;
    });

    ASSERT_TRUE(outcome.applied()) << outcome.message;
    // The image is indexed by position and the table by key: for key 63 the entry is at position 8
    // but the record at 63. Mixing the two up would read another key's data.
    const unsigned p = KeyLayout[c.k].position;
    const KeyAssignment& r = s->workingTable[c.k];
    EXPECT_EQ(s->workingImage.keyMapEntry(p), c.entry);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.keyCount, c.keyCount);
    EXPECT_EQ(r.dataEntry(), c.data);
    // Rewriting a record must keep its VK code, the one field that says which key the record
    // belongs to.
    EXPECT_EQ(r.vkCode, KeyLayout[c.k].vkCode);
    EXPECT_EQ(s->keyChanged[c.k], c.changed);
    EXPECT_EQ(s->workingImage.keyEnabled(p), c.enabled);
    EXPECT_EQ(copies, c.macroCopied ? 1 : 0);
    EXPECT_EQ(r.pathText(), c.path);
    // Nothing but key k moved.
    for (unsigned q = 0; q < kKeyPositions; ++q)
        if (q != p) {
            EXPECT_EQ(s->workingImage.keyMapEntry(q), s->syncedImage.keyMapEntry(q)) << q;
        }
    for (std::size_t i = 0; i < kAssignmentRecordCount; ++i)
        if (i != c.k) {
            EXPECT_EQ(s->workingTable[i], s->syncedTable[i]) << i;
        }
    // Encoding the state after the call and comparing whole files proves that saving came after
    // both the image and the record were updated.
    EXPECT_EQ(test::readAll(keymap), encodeStateFile(s->workingImage, s->workingTable));
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyEditorResult, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             // Test names may hold only letters, digits and underscores, so
                             // "single to Play/Pause" becomes single_to_Play_Pause. Two case names
                             // that differ in punctuation alone would collide here.
                             std::string n = param.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// A key given back its own action (mapped to itself, Default, Reset) plays
// its factory entry, whatever its device code says: Backslash's factory code
// is 49, its device code 50. It is not marked, then or after a recompute.
TEST(ApplyEditorResultEdges, AKeyGivenBackItsOwnActionPlaysItsFactoryEntry) {
    const AssignmentRequest requests[] = {keys(Kind::Single, {220}), defaultButton(Kind::Single, true),
                                          plain(Kind::Reset)};
    for (const AssignmentRequest& back : requests) {
        // Default and Reset, like the mapping to itself, need telling apart in a failure message,
        // so kind and keyCount are packed into one number.
        SCOPED_TRACE(int(back.kind) * 1000 + back.keyCount);
        auto s = factoryState();
        // Mapping the key to A first makes sure that the factory entry is written back and not
        // merely left in place.
        ASSERT_TRUE(buildKeyMapEntry(*s, 54, keys(Kind::Single, {65}), {}).applied());  // A first
        ASSERT_TRUE(buildKeyMapEntry(*s, 54, back, {}).applied());
        EXPECT_EQ(s->workingImage.keyMapEntry(KeyLayout[54].position), factoryEntry(54));
        EXPECT_EQ(s->keyChanged[54], 0);
        recomputeChanged(*s);
        EXPECT_EQ(s->keyChanged[54], 0);
    }
}

// The mark an edit sets is the one every later recompute sets.
TEST(ApplyEditorResultEdges, AnEditsMarkIsTheOneARecomputeGives) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto s = factoryState();
        if (c.before) c.before(*s, c.k);
        ASSERT_TRUE(buildKeyMapEntry(*s, c.k, c.request, {}).applied());
        // The mark is read before recomputeChanged overwrites it. If the two differed, a key's
        // mark would flip at the next recompute with no edit in between.
        const Byte marked = s->keyChanged[c.k];
        recomputeChanged(*s);
        EXPECT_EQ(s->keyChanged[c.k], marked);
    }
}

TEST(ApplyEditorResultEdges, CombineIgnoresKeysAfterTheTerminator) {
    auto s = factoryState();
    // The count says 3, but the zero in second place ends the combination: 162 becomes 224, and 46
    // must not reach the entry.
    AssignmentRequest r = keys(Kind::Combine, {162, 0, 46});
    buildKeyMapEntry(*s, 63, r, {});
    EXPECT_EQ(s->workingImage.keyMapEntry(KeyLayout[63].position), (KeyMapEntry{0, 224, 0, 0}));
}

TEST(ApplyEditorResultEdges, PathLongerThanTheFieldIsRefusedAndNothingChanges) {
    test::TempDir dir;
    auto s = factoryState();
    // The mark is set beforehand so that a refusal that cleared it would be noticed.
    s->keyChanged[63] = 1;
    const auto before = std::make_unique<WorkingState>(*s);

    const auto outcome =
        applyEditorResult(*s, 63, action(Kind::Startup, std::u16string(256, u'a')), dir / "keymap.bin", {});
    // At 256 characters the path is one over the limit. The refusal has to come before the first
    // write, as the image, the table, the marks and the missing file are all checked below.
    EXPECT_EQ(outcome.status, EditorResultOutcome::Status::Refused);
    EXPECT_NE(outcome.message.english().find("255"), std::string::npos) << outcome.message.english();
    EXPECT_EQ(s->workingImage, before->workingImage);
    EXPECT_EQ(s->workingTable, before->workingTable);
    EXPECT_EQ(s->keyChanged, before->keyChanged);
    EXPECT_FALSE(std::filesystem::exists(dir / "keymap.bin"));

    // 255 characters fit; the Default button never looks at the path.
    const std::u16string longest = u"/" + std::u16string(254, u'b');
    // The slash and 254 letters make exactly 255, the longest path that is accepted.
    EXPECT_TRUE(applyEditorResult(*s, 63, action(Kind::Startup, longest), dir / "keymap.bin", {}).applied());
    EXPECT_EQ(s->workingTable[63].pathText(), longest);
    // 300 characters would be refused for Startup; the Default mark has to be looked at before the
    // length is checked.
    AssignmentRequest d = action(Kind::Startup, std::u16string(300, u'c'));
    d.keyCount = AssignmentRequest::kDefaultButton;
    EXPECT_TRUE(applyEditorResult(*s, 63, d, dir / "keymap.bin", {}).applied());
    EXPECT_EQ(s->workingTable[63].pathText(), longest);  // Default leaves the path alone
}

TEST(ApplyEditorResultEdges, KeyOutsideTheLayoutIsRefused) {
    auto s = factoryState();
    const auto before = std::make_unique<WorkingState>(*s);
    EXPECT_EQ(buildKeyMapEntry(*s, 108, keys(Kind::Single, {66}), {}).status,
              EditorResultOutcome::Status::Refused);
    EXPECT_EQ(s->workingTable, before->workingTable);
    EXPECT_EQ(s->workingImage, before->workingImage);
}

TEST(ApplyEditorResultEdges, MacroSlotTheKeyboardDoesNotHaveIsRefused) {
    auto s = factoryState();
    const auto before = std::make_unique<WorkingState>(*s);
    // 32 is the first number past the last slot, 31, and -2 lies just below -1, which is accepted
    // as no selection. 189 would still fit in a byte, so a check for byte range alone would let it
    // through.
    for (std::int32_t slot : {32, 189, -2}) {
        SCOPED_TRACE(slot);
        int copies = 0;
        const auto outcome = buildKeyMapEntry(*s, 63, macro(slot), [&](SettingsImage&) { ++copies; });
        EXPECT_EQ(outcome.status, EditorResultOutcome::Status::Refused);
        EXPECT_FALSE(outcome.message.empty());
        // The copier must not run for a refused slot, since it would be asked for a macro that has
        // no place in the image.
        EXPECT_EQ(copies, 0);
        EXPECT_EQ(s->workingTable, before->workingTable);
        EXPECT_EQ(s->workingImage, before->workingImage);
    }
    EXPECT_TRUE(buildKeyMapEntry(*s, 63, macro(31), {}).applied());
    EXPECT_EQ(s->workingImage.keyMapEntry(KeyLayout[63].position), (KeyMapEntry{4, 1, 31, 0}));
}

TEST(ApplyEditorResultEdges, FailedSaveKeepsTheChangeInMemoryAndSaysSo) {
    test::TempDir dir;
    auto s = factoryState();
    // The folder "gone" was not created, so the file can't be opened for writing and the save
    // fails after the edit is made.
    const auto outcome = applyEditorResult(*s, 63, keys(Kind::Single, {66}), dir / "gone" / "keymap.bin", {});
    EXPECT_EQ(outcome.status, EditorResultOutcome::Status::NotSaved);
    EXPECT_FALSE(outcome.message.empty());
    // Code 5 is B's, so the new mapping is kept and not rolled back; NotSaved therefore differs
    // from Refused, where the state stays as it was.
    EXPECT_EQ(s->workingImage.keyMapEntry(KeyLayout[63].position).code, 5);
}

TEST(ApplyEditorResultEdges, SingleWithoutExactlyOneKeyTouchesNeitherEntryNorMark) {
    auto s = factoryState();
    // Starting from 1 and ending at 0 shows that the mark is worked out afresh even though the
    // entry is not rewritten.
    s->keyChanged[63] = 1;
    buildKeyMapEntry(*s, 63, keys(Kind::Single, {66, 67}), {});
    EXPECT_EQ(s->workingImage.keyMapEntry(KeyLayout[63].position), factoryEntry(63));
    EXPECT_EQ(s->workingTable[63].keyCount, 2);
    EXPECT_EQ(s->keyChanged[63], 0);
}

// recomputeChanged: one condition at a time on key 63 (A, position 8).
struct RecomputeCase {
    const char* name;
    void (*change)(WorkingState&);
    Byte mark;
};
// Each case departs from the factory state in one respect, so a failure points to one condition.
// Those expecting 0 matter as much: they pin down differences that must not count as a change.
const RecomputeCase kRecomputeCases[] = {
    {"factory", [](WorkingState&) {}, 0},
    {"code differs",
     [](WorkingState& s) {
         // The entry is addressed by position 8, while the record cases below use key index 63 for
         // the same key.
         s.workingImage.setKeyMapEntry(8, {0, 0, 5, 0});
     },
     1},
    {"only type differs",
     [](WorkingState& s) {
         // Just the third byte, the code, is compared with the factory entry. It is still 4 here,
         // so the altered 3, 7 and 9 around it leave the key unmarked.
         s.workingImage.setKeyMapEntry(8, {3, 7, 4, 9});
     },
     0},
    {"kind not single", [](WorkingState& s) { s.workingTable[63].kind = Kind::AdvanceUnset; }, 1},
    {"single to another key",
     [](WorkingState& s) {
         // Both lines are needed for a mark: a different key in data[0] counts only with keyCount
         // 1, as the case without a count shows.
         s.workingTable[63].data[0] = 66;
         s.workingTable[63].keyCount = 1;
     },
     1},
    {"other key but no key count", [](WorkingState& s) { s.workingTable[63].data[0] = 66; }, 0},
    {"single to itself",
     [](WorkingState& s) {
         s.workingTable[63].data[0] = 65;
         s.workingTable[63].keyCount = 1;
     },
     0},
    {"disabled", [](WorkingState& s) { s.workingImage.setKeyEnabled(8, false); }, 1},
};

TEST(RecomputeChanged, EachConditionAlone) {
    for (const RecomputeCase& c : kRecomputeCases) {
        SCOPED_TRACE(c.name);
        auto s = factoryState();
        // Starting with the marks set proves that recomputing also clears them; from zeros, a
        // version that only ever sets marks would pass.
        s->keyChanged.fill(1);
        c.change(*s);
        recomputeChanged(*s);
        for (std::size_t k = 0; k < kAssignmentRecordCount; ++k)
            EXPECT_EQ(s->keyChanged[k], k == 63 ? c.mark : 0) << "key " << k;
    }
}

TEST(RecomputeChanged, KeyHundredIsNeverMarked) {
    auto s = factoryState();
    // The entry and the kind are both changed, and either would mark another key, so the zero
    // comes from key 100 being left out.
    s->workingImage.setKeyMapEntry(KeyLayout[100].position, {0, 0, 9, 0});
    s->workingTable[100].kind = Kind::Basic;
    // The neighbouring key is disabled as a control: its mark of 1 shows that the recompute ran
    // past key 100 and did not stop there.
    s->workingImage.setKeyEnabled(KeyLayout[101].position, false);
    recomputeChanged(*s);
    EXPECT_EQ(s->keyChanged[100], 0);
    EXPECT_EQ(s->keyChanged[101], 1);
}

}  // namespace
}  // namespace korvex
