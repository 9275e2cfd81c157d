// The key editor's decisions without a window: what each kind of record
// opens on, key capture, the tabs, the Disable box, the Advance rows and what
// Save, Default and Cancel hand over.

#include <gtest/gtest.h>

#include <string>

#include "keys/FunctionTable.h"
#include "keys/KeyEditor.h"
#include "keys/KeyRecordTable.h"

namespace korvex {
namespace {

using Action = KeyEditor::Reaction::Action;

// Window points of the editor's controls.
constexpr int kTabY = 45;
// Each x goes with kTabY, so a click at the pair lands on one tab; the order left to right is the
// order of the page numbers 0 to 3.
constexpr int kTabSingleX = 40, kTabMacroX = 120, kTabBasicX = 200, kTabAdvanceX = 283;
constexpr int kButtonY = 257;
constexpr int kDefaultX = 170, kCancelX = 230, kSaveX = 280;
// The point is the box's own; DisableAndCancelAndClose moves five left and five down from it and
// still expects a tick.
constexpr int kBoxX = 24, kBoxY = 255;
// Virtual-key codes of letters equal their capital ASCII codes, so the character literal serves as
// the key code.
constexpr int kVkQ = 'Q', kVkW = 'W', kVkE = 'E', kVkR = 'R', kVkB = 'B';

// The bytes fill data from index 0 and keyCount is given apart from them, because macro and
// function records carry data bytes without holding a list of keys. The list must not be longer
// than data, as nothing here checks it.
KeyAssignment record(Byte kind, std::initializer_list<Byte> data = {}, Byte keyCount = 0) {
    KeyAssignment a;
    a.vkCode = 'A';
    a.kind = kind;
    std::size_t i = 0;
    for (Byte b : data) a.data[i++] = b;
    a.keyCount = keyCount;
    return a;
}

// The three macro names make slots 0 to 2 selectable, which is what lets a record with slot 9
// stand for a selection past the list.
KeyEditorOpening opening(const KeyAssignment& r, bool enabled = true) {
    KeyEditorOpening o;
    o.editedVk = 'A';
    o.record = r;
    o.keyEnabled = enabled;
    o.macroNames = {u"First", u"Second", u"Third"};
    return o;
}

// Builds the text a field should show by joining key names with "+ ". The separator has no leading
// space because the names themselves end in one: 162, 164, 46 gives "LCtrl + LAlt + Del ", with
// the last space kept.
std::u16string names(std::initializer_list<int> vks) {
    std::u16string s;
    bool first = true;
    for (int vk : vks) {
        if (!first) s += u"+ ";
        s += keyName(static_cast<std::uint8_t>(vk));
        first = false;
    }
    return s;
}

// Opens the editor on one record after another and checks page, focus, texts and selections
// together, so that a record of one kind also proves that the fields of the other kinds stay
// empty.
TEST(KeyEditor, OpensOnThePageAndFieldsOfTheStoredRecord) {
    KeyAssignment sound = record(AssignmentKind::OpenFolder);
    ASSERT_TRUE(sound.setPathText(u"/home/ana/Music"));
    const KeyEditorOpening o = opening(sound);
    KeyAssignment basic = record(AssignmentKind::Basic);
    // The function's bytes come from the function table, and the editor has to find the name
    // "Vol+" again from those bytes alone.
    basic.setDataEntry(*entryForFunction(u"Vol+"));

    struct Case {
        const char* what;
        KeyAssignment rec;
        int page;
        KeyEditor::Field focus;
        std::u16string single, combine;
        // -1 means no macro is selected, whether the record is of another kind or its slot has no
        // row in the list.
        int macro;
        std::u16string tree;
        // 255 means no Advance row is chosen; rows count from 0, so 0 could not serve for that.
        int advancedRow;
    };
    // For a macro record data[0] must be 4 before data[2] is read as the slot. {4, 0, 2, 0}
    // selects row 2; {4, 0, 9, 0} still opens the macro page but selects nothing; {3, 0, 2, 0}
    // falls back to page 0 with no field focused, as an unknown kind does.
    const Case cases[] = {
        {"single B", record(AssignmentKind::Single, {kVkB}, 1), 0, KeyEditor::Field::Single, names({kVkB}),
         u"", -1, u"", 255},
        {"combination", record(AssignmentKind::Combine, {162, 164, 46}, 3), 0, KeyEditor::Field::Combine, u"",
         u"LCtrl + LAlt + Del ", -1, u"", 255},
        {"factory state", record(AssignmentKind::Single), 0, KeyEditor::Field::Single, u"", u"", -1, u"",
         255},
        {"macro slot 2", record(AssignmentKind::Macro, {4, 0, 2, 0}), 1, KeyEditor::Field::MacroList, u"",
         u"", 2, u"", 255},
        {"macro slot past the list", record(AssignmentKind::Macro, {4, 0, 9, 0}), 1,
         KeyEditor::Field::MacroList, u"", u"", -1, u"", 255},
        {"macro without its marker", record(AssignmentKind::Macro, {3, 0, 2, 0}), 0, KeyEditor::Field::None,
         u"", u"", -1, u"", 255},
        {"function Vol+", basic, 2, KeyEditor::Field::None, u"", u"", -1, u"Vol+", 255},
        {"open folder", sound, 3, KeyEditor::Field::None, u"", u"", -1, u"", 3},
        {"unknown kind 77", record(77, {5}), 0, KeyEditor::Field::None, u"", u"", -1, u"", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyEditor e;
        e.open(opening(c.rec));
        EXPECT_EQ(e.page(), c.page);
        EXPECT_EQ(e.focus(), c.focus);
        EXPECT_EQ(e.singleText(), c.single);
        EXPECT_EQ(e.combineText(), c.combine);
        EXPECT_EQ(e.selectedMacro(), c.macro);
        EXPECT_EQ(e.selectedTreeItem(), c.tree);
        EXPECT_EQ(e.advancedRow(), c.advancedRow);
        // The request starts with the record's own kind even where no page understands it, so kind
        // 77 comes back as 77.
        EXPECT_EQ(e.request().kind, c.rec.kind);
        EXPECT_FALSE(e.disableTicked());
        // The label uses the full-width colon U+FF1A, and the space at the end belongs to the key
        // name, so an ASCII colon or trimmed text would not match.
        EXPECT_EQ(e.currentKeyText(), u"Current Key\uFF1AA ");
    }
    KeyEditor e;
    e.open(o);
    EXPECT_EQ(e.request().path, u"/home/ana/Music");
    // The box is the inverse of the key's enable state: a key opened as disabled shows it ticked.
    e.open(opening(record(AssignmentKind::Single), false));
    EXPECT_TRUE(e.disableTicked());
}

// Guards against a stored assignment being lost by merely opening the editor and pressing Save.
// The exception is a Single record with no key, which has nothing to store and is handed over as
// Reset.
TEST(KeyEditor, SaveWithoutInputReproducesTheStoredKeys) {
    struct Case {
        const char* what;
        KeyAssignment rec;
        Byte kind;
        int keyCount;
    };
    const Case cases[] = {
        {"single B", record(AssignmentKind::Single, {kVkB}, 1), AssignmentKind::Single, 1},
        {"Q + W + E", record(AssignmentKind::Combine, {kVkQ, kVkW, kVkE}, 3), AssignmentKind::Combine, 3},
        {"factory state", record(AssignmentKind::Single), AssignmentKind::Reset, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyEditor e;
        e.open(opening(c.rec));
        // The window's activation gives the field the focus once more.
        if (c.rec.kind == AssignmentKind::Combine)
            e.focusCombine();
        else
            e.focusSingle();
        EXPECT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
        EXPECT_EQ(e.request().kind, c.kind);
        EXPECT_EQ(e.request().keyCount, c.keyCount);
        // With the factory record keyCount is 0, so this loop checks nothing and the kind and
        // count above carry that case.
        for (int i = 0; i < c.keyCount; ++i) EXPECT_EQ(e.request().keys[i], c.rec.data[i]);
        EXPECT_TRUE(e.request().keyEnabled);
    }
}

// Feeds keys straight to captureKey, without arming. Single replaces its key at each press, while
// Combine collects up to three: Q, W, E, R ends as R alone, because the fourth key empties the
// list before it is added.
TEST(KeyEditor, CaptureFillsTheFocusedFieldAndAFourthKeyStartsOver) {
    struct Case {
        const char* what;
        KeyAssignment rec;
        bool combine;
        std::initializer_list<int> pressed;
        std::u16string single, combine_text;
        Byte kind;
        std::vector<Byte> saved;
    };
    const Case cases[] = {
        {"two keys in Single keep the second",
         record(AssignmentKind::Single),
         false,
         {kVkQ, kVkW},
         names({kVkW}),
         u"",
         AssignmentKind::Single,
         {kVkW}},
        {"three keys combine",
         record(AssignmentKind::Single),
         true,
         {kVkQ, kVkW, kVkE},
         u"",
         names({kVkQ, kVkW, kVkE}),
         AssignmentKind::Combine,
         {kVkQ, kVkW, kVkE}},
        {"a fourth key is alone",
         record(AssignmentKind::Single),
         true,
         {kVkQ, kVkW, kVkE, kVkR},
         u"",
         names({kVkR}),
         AssignmentKind::Combine,
         {kVkR}},
        {"a stored combination gives way to the first key",
         record(AssignmentKind::Combine, {kVkQ, kVkW, kVkE}, 3),
         true,
         {kVkR},
         u"",
         names({kVkR}),
         AssignmentKind::Combine,
         {kVkR}},
        {"left and right modifiers",
         record(AssignmentKind::Single),
         true,
         {162, 165},
         u"",
         names({162, 165}),
         AssignmentKind::Combine,
         {162, 165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyEditor e;
        e.open(opening(c.rec));
        if (c.combine)
            e.focusCombine();
        else
            e.focusSingle();
        // The result says that the code was recognised as a key, so it is true for the fourth key
        // as well, even though that one throws away the three before it.
        for (int vk : c.pressed) EXPECT_TRUE(e.captureKey(static_cast<std::uint8_t>(vk)));
        EXPECT_EQ(e.singleText(), c.single);
        EXPECT_EQ(e.combineText(), c.combine_text);
        ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
        EXPECT_EQ(e.request().kind, c.kind);
        ASSERT_EQ(e.request().keyCount, static_cast<int>(c.saved.size()));
        for (std::size_t i = 0; i < c.saved.size(); ++i) EXPECT_EQ(e.request().keys[i], c.saved[i]);
        // The slot after the last key has to be zero, since the key map builder stops a
        // combination at the first zero. After Q, W, E, R this also proves that W did not linger
        // behind R.
        EXPECT_EQ(e.request().keys[c.saved.size()], 0);
    }
}

// A refused code must leave the field as it was, and a page without key fields must leave the
// request as it was. The result of captureKey alone does not tell whether a key was stored.
TEST(KeyEditor, KeysWithoutANameAreNotTakenAndOtherPagesIgnoreKeys) {
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Single, {kVkB}, 1)));
    e.focusSingle();
    EXPECT_FALSE(e.captureKey(0));
    EXPECT_FALSE(e.captureKey(7));  // no key the tables know
    EXPECT_EQ(e.singleText(), names({kVkB}));
    e.click(kTabBasicX, kTabY);
    // The Basic page answers true and yet keeps B in both the request and the text, so a caller
    // can't read true as "assigned".
    EXPECT_TRUE(e.captureKey(kVkQ));  // a key, but not one this page takes
    EXPECT_EQ(e.request().keys[0], kVkB);
    EXPECT_EQ(e.singleText(), names({kVkB}));
}

// A field takes keys only while armed: the next key in Single, the keys held
// together in Combine; let go, it is disarmed and keys are the window's again.
// Modifiers a keyboard reports only with the key (a virtual keyboard's) go first.
TEST(KeyEditor, AnArmedFieldTakesTheNextKeyOrCombinationThenDisarms) {
    using Capture = KeyEditor::Capture;
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Single, {kVkB}, 1)));
    EXPECT_FALSE(e.armed());
    // NotArmed tells the caller to treat the key as ordinary window input, which is how Tab can
    // still move between controls.
    EXPECT_EQ(e.keyDown(9), Capture::NotArmed);  // Tab: not taken
    EXPECT_EQ(e.singleText(), names({kVkB}));

    e.arm(KeyEditor::Field::Single);
    // A refused key does not use up the armed state, so the user can try another key without
    // clicking the field again.
    EXPECT_EQ(e.keyDown(0x7C), Capture::Refused);  // F13: no name, nothing changes, still armed
    EXPECT_TRUE(e.armed());
    EXPECT_EQ(e.keyDown(9), Capture::Taken);  // now Tab is the key
    // keyUp returns true at the moment the field disarms, here when the single key held is let go.
    EXPECT_TRUE(e.keyUp(9));
    EXPECT_FALSE(e.armed());
    EXPECT_EQ(e.singleText(), names({9}));
    EXPECT_EQ(e.keyDown(kVkQ), Capture::NotArmed);

    // Combine: the keys held together; one key up while another is down keeps it armed.
    e.arm(KeyEditor::Field::Combine);
    // Arming Combine already empties Single, before a key arrives, just as moving the focus does.
    EXPECT_EQ(e.singleText(), u"");
    EXPECT_EQ(e.keyDown(162), Capture::Taken);
    EXPECT_EQ(e.keyDown(164), Capture::Taken);
    // Trace of the held keys: 162 and 164 go down, 164 comes up while 162 is held, 46 goes down,
    // 162 comes up while 46 is held, and the last release ends it. Letting a key go does not take
    // it out of the combination, so 164 stays in the result.
    EXPECT_FALSE(e.keyUp(164));
    EXPECT_EQ(e.keyDown(46), Capture::Taken);
    EXPECT_FALSE(e.keyUp(162));
    EXPECT_TRUE(e.keyUp(46));
    EXPECT_EQ(e.combineText(), names({162, 164, 46}));
    EXPECT_EQ(e.request().kind, AssignmentKind::Combine);

    // Control and Shift reported with the key only, as a virtual keyboard sends them.
    e.arm(KeyEditor::Field::Combine);
    // The modifier flags are turned into the left-hand keys and placed ahead of the key itself,
    // Control before Shift: 162, 160, Q.
    EXPECT_EQ(e.keyDown(kVkQ, KeyEditor::Ctrl | KeyEditor::Shift), Capture::Taken);
    EXPECT_TRUE(e.keyUp(kVkQ));
    EXPECT_EQ(e.combineText(), names({162, 160, kVkQ}));
    // A modifier that came as a key of its own is not taken twice.
    e.arm(KeyEditor::Field::Combine);
    // The right Control key is down in its own right, so the Ctrl flag on it and on W is already
    // accounted for. Adding the left one from the flag would give 162, 163, W in place of 163, W.
    e.keyDown(163, KeyEditor::Ctrl);
    e.keyDown(kVkW, KeyEditor::Ctrl);
    e.keyUp(kVkW);
    e.keyUp(163);
    EXPECT_EQ(e.combineText(), names({163, kVkW}));
    // press names the control directly, where click finds it from a window point; both lead to the
    // same reaction.
    const KeyEditor::Reaction saved = e.press(keyeditor::SaveButton);
    EXPECT_EQ(saved.action, Action::Ok);
    EXPECT_EQ(e.request().keys[0], 163);
    EXPECT_EQ(e.request().keys[1], kVkW);
    EXPECT_EQ(e.request().keyCount, 2);

    // A button pressed disarms; opening again starts unarmed.
    e.arm(KeyEditor::Field::Single);
    e.press(keyeditor::DisableBox);
    EXPECT_FALSE(e.armed());
    e.arm(KeyEditor::Field::Single);
    // The field is armed just before opening so that a leftover armed state would show up here.
    e.open(opening(record(AssignmentKind::Single, {kVkB}, 1)));
    EXPECT_FALSE(e.armed());
}

// Single and Combine share the request's key list, so going to one field drops what the other
// held. Coming back to an empty Single sets the kind to Single at once, but Save turns the missing
// key into Reset.
TEST(KeyEditor, SwitchingFieldsClearsTheOtherOne) {
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Single, {kVkB}, 1)));
    e.focusSingle();
    e.focusCombine();
    EXPECT_EQ(e.singleText(), u"");
    EXPECT_EQ(e.request().keys[0], 0);
    e.captureKey(kVkQ);
    e.focusSingle();
    EXPECT_EQ(e.combineText(), u"");
    EXPECT_EQ(e.request().kind, AssignmentKind::Single);
    EXPECT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_EQ(e.request().kind, AssignmentKind::Reset);
}

// The field a user looks at is what Save stores, however often the focus left
// it and came back (a pick from the key list takes the focus away; a click
// back into the field, or the window's activation, gives it back).
TEST(KeyEditor, WhatAFieldShowsIsWhatSaveStoresWhateverTheFocusDid) {
    struct Case {
        const char* what;
        KeyAssignment rec;
        bool combine;
        // Steps run in order after a first focus; -1 is free as the refocus mark because key codes
        // are not negative.
        std::vector<int> steps;  // a key code, or kRefocus
        std::u16string shown;
        Byte kind;
        std::vector<Byte> saved;
    };
    constexpr int kRefocus = -1;
    const Case cases[] = {
        {"pick, refocus, pick, refocus",
         record(AssignmentKind::Single),
         false,
         {kVkQ, kRefocus, kVkW, kRefocus},
         names({kVkW}),
         AssignmentKind::Single,
         {kVkW}},
        {"pick, refocus",
         record(AssignmentKind::Single),
         false,
         {kVkQ, kRefocus},
         names({kVkQ}),
         AssignmentKind::Single,
         {kVkQ}},
        {"the stored key, refocused twice",
         record(AssignmentKind::Single, {kVkB}, 1),
         false,
         {kRefocus, kRefocus},
         names({kVkB}),
         AssignmentKind::Single,
         {kVkB}},
        {"a combination, refocused",
         record(AssignmentKind::Single),
         true,
         {162, kVkQ, kRefocus},
         names({162, kVkQ}),
         AssignmentKind::Combine,
         {162, kVkQ}},
        {"after a refocus the next key starts a new combination",
         record(AssignmentKind::Single),
         true,
         {162, kVkQ, kRefocus, kVkW, kRefocus},
         names({kVkW}),
         AssignmentKind::Combine,
         {kVkW}},
        {"a stored combination, refocused",
         record(AssignmentKind::Combine, {kVkQ, kVkW, kVkE}, 3),
         true,
         {kRefocus, kRefocus},
         names({kVkQ, kVkW, kVkE}),
         AssignmentKind::Combine,
         {kVkQ, kVkW, kVkE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyEditor e;
        e.open(opening(c.rec));
        // Uses the same focus call for the first focus and for each refocus, so a case differs
        // from the plain capture cases by the repeated calls alone.
        auto focus = [&] { c.combine ? e.focusCombine() : e.focusSingle(); };
        focus();
        for (int step : c.steps) {
            // A refocus keeps the keys but closes the combination: after 162, Q and a refocus, W
            // starts a new list and the result is W, not 162, Q, W.
            if (step == kRefocus)
                focus();
            else
                EXPECT_TRUE(e.captureKey(static_cast<std::uint8_t>(step)));
        }
        // The text is compared before Save and the keys after it, both with values from the same
        // case, which ties what is displayed to what is stored.
        EXPECT_EQ(c.combine ? e.combineText() : e.singleText(), c.shown);
        ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
        EXPECT_EQ(e.request().kind, c.kind);
        ASSERT_EQ(e.request().keyCount, static_cast<int>(c.saved.size()));
        for (std::size_t i = 0; i < c.saved.size(); ++i) EXPECT_EQ(e.request().keys[i], c.saved[i]);
    }
}

// Changing tabs resets the editor's working record to the blank kind of the new page, so bytes of
// the old kind can't be read as the new one. The macro record's 4 in data[0] would otherwise look
// like a key code on the Single page.
TEST(KeyEditor, TabsClearTheEditorsCopyOfTheRecord) {
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Macro, {4, 0, 1, 0})));
    EXPECT_EQ(e.click(kTabSingleX, kTabY).action, Action::Redraw);
    EXPECT_EQ(e.page(), KeyEditor::SingleCombinePage);
    EXPECT_EQ(e.record().kind, AssignmentKind::Single);
    EXPECT_EQ(e.record().data[0], 0);
    EXPECT_EQ(e.focus(), KeyEditor::Field::Single);

    e.click(kTabAdvanceX, kTabY);
    EXPECT_EQ(e.record().kind, AssignmentKind::AdvanceUnset);
    EXPECT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_EQ(e.request().kind, AssignmentKind::Reset);  // no row chosen
}

TEST(KeyEditor, SaveOnEachPage) {
    // Macro page: the list's selection, or back to factory (enabled) without one.
    KeyEditor e;
    // The key starts disabled so that both outcomes show: saving a macro keeps it disabled, while
    // saving without a selection is a reset and enables it.
    e.open(opening(record(AssignmentKind::Single), false));
    e.click(kTabMacroX, kTabY);
    e.selectMacro(1);
    ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_EQ(e.request().kind, AssignmentKind::Macro);
    EXPECT_EQ(e.request().macroSlot, 1);
    EXPECT_FALSE(e.request().keyEnabled);
    // Ok does not end the editor's state, so the test can change the selection and save again
    // without a new opening.
    e.selectMacro(-1);
    ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_EQ(e.request().kind, AssignmentKind::Reset);
    EXPECT_TRUE(e.request().keyEnabled);

    // Basic page: a function, nothing (empty name), or a category (asks, stays open).
    e.open(opening(record(AssignmentKind::Single)));
    e.click(kTabBasicX, kTabY);
    // Categories are headings in the tree, not functions. Save has to answer with a question and
    // stay on the page, or a heading's name would be stored as an assignment.
    for (std::u16string_view category : {u"Media", u"Shortcut", u"Windows"}) {
        e.selectTreeItem(category);
        EXPECT_EQ(e.click(kSaveX, kButtonY).action, Action::AskSubItem);
        EXPECT_EQ(e.page(), KeyEditor::BasicPage);
    }
    e.selectTreeItem(u"Copy");
    ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_EQ(e.request().kind, AssignmentKind::Basic);
    EXPECT_EQ(e.request().functionName, u"Copy");
    e.selectTreeItem(u"");
    ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_EQ(e.request().functionName, u"");

    // The function name carries over to the next opening of a key of another kind.
    e.selectTreeItem(u"Mute");
    e.click(kSaveX, kButtonY);
    // The same editor object is opened again on purpose; a fresh one would have no earlier name to
    // carry over.
    e.open(opening(record(AssignmentKind::Single)));
    EXPECT_EQ(e.selectedTreeItem(), u"Mute");
}

// Default has to win over the page and the box alike, so each page is tried with the box ticked
// first. The wish travels in keyCount as the value kDefaultButton, which the builder must look at
// before it treats keyCount as a number of keys.
TEST(KeyEditor, DefaultEndsWithOkEvenWithDisableTicked) {
    for (int page : {0, 1, 2, 3}) {
        SCOPED_TRACE(page);
        KeyEditor e;
        e.open(opening(record(AssignmentKind::Single, {kVkB}, 1)));
        const int tabs[] = {kTabSingleX, kTabMacroX, kTabBasicX, kTabAdvanceX};
        e.click(tabs[page], kTabY);
        EXPECT_EQ(e.click(kBoxX, kBoxY).action, Action::Redraw);
        EXPECT_TRUE(e.disableTicked());
        EXPECT_TRUE(e.showsOver(keyeditor::DisableBox));
        EXPECT_EQ(e.click(kDefaultX, kButtonY).action, Action::Ok);
        EXPECT_EQ(e.request().keyCount, AssignmentRequest::kDefaultButton);
    }
}

TEST(KeyEditor, DisableAndCancelAndClose) {
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Single, {kVkB}, 1)));
    e.click(kBoxX - 5, kBoxY + 5);  // the box reacts a little outside its picture
    EXPECT_TRUE(e.disableTicked());
    // Giving a key field the focus must not clear the tick, which is why it comes between the tick
    // and Save.
    e.focusSingle();
    ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
    EXPECT_FALSE(e.request().keyEnabled);

    EXPECT_EQ(e.click(kCancelX, kButtonY).action, Action::Cancel);
    // Cancel also empties the keys in the request, so B from the Save before it can't be picked up
    // afterwards.
    EXPECT_EQ(e.request().keys[0], 0);
    EXPECT_EQ(e.click(310, 10).action, Action::Cancel);
    EXPECT_EQ(e.click(150, 200).action, Action::Nothing);
}

TEST(KeyEditor, AdvanceRowsTakeEffectThroughTheirChooser) {
    constexpr int kRadioX = 20, kBrowseX = 280;
    // Rows lie 30 apart from y 76: row 1 is at 106, the height the hover test uses for its browse
    // button.
    auto rowY = [](int r) { return 76 + 30 * r; };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        KeyEditor e;
        e.open(opening(record(AssignmentKind::Single)));
        e.click(kTabAdvanceX, kTabY);
        // The click reports just which row wants a target. Kind and path change when targetPicked
        // is called, so a chooser that is cancelled needs no undoing.
        const KeyEditor::Reaction r = e.click(kBrowseX, rowY(row));
        ASSERT_EQ(r.action, Action::PickTarget);
        EXPECT_EQ(r.row, row);
        ASSERT_TRUE(e.targetPicked(row, u"/home/ana/target"));
        // The four action kinds must be consecutive and in row order for this sum to hold: row 0
        // is PlaySound and row 1 Startup. Inserting a kind between them would break the mapping.
        EXPECT_EQ(e.request().kind, AssignmentKind::PlaySound + row);
        EXPECT_EQ(e.advancedRow(), row);
        // Radios are numbered four apart, so row 2 is marked as 8 and not as 2.
        EXPECT_EQ(e.markedRadio(), 4 * row);
        ASSERT_EQ(e.click(kSaveX, kButtonY).action, Action::Ok);
        EXPECT_EQ(e.request().kind, AssignmentKind::PlaySound + row);
        EXPECT_EQ(e.request().path, u"/home/ana/target");
    }

    // A radio picks the row and empties the path, but the kind stays what the
    // last chooser made it.
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Single)));
    e.click(kTabAdvanceX, kTabY);
    e.click(kBrowseX, rowY(1));
    e.targetPicked(1, u"/usr/bin/gimp");
    EXPECT_EQ(e.click(kRadioX, rowY(0)).action, Action::Redraw);
    EXPECT_EQ(e.advancedRow(), 0);
    EXPECT_EQ(e.request().kind, AssignmentKind::Startup);
    EXPECT_EQ(e.request().path, u"");

    // A cancelled chooser changes nothing; a path too long is refused whole.
    const std::u16string longPath(kMaxPathLength + 1, u'x');
    EXPECT_FALSE(e.targetPicked(2, longPath));
    EXPECT_EQ(e.request().kind, AssignmentKind::Startup);
    EXPECT_TRUE(e.targetPicked(2, std::u16string(kMaxPathLength, u'y')));
    EXPECT_EQ(e.request().path.size(), kMaxPathLength);
}

// hover returns true when the highlighted control changed, so the window can skip repainting while
// the pointer moves within one button. Leaving the buttons for empty space counts as a change too.
TEST(KeyEditor, HoverFollowsThePointer) {
    KeyEditor e;
    e.open(opening(record(AssignmentKind::Single)));
    EXPECT_TRUE(e.hover(kSaveX, kButtonY));
    EXPECT_TRUE(e.showsOver(keyeditor::SaveButton));
    EXPECT_FALSE(e.hover(kSaveX + 1, kButtonY));
    EXPECT_TRUE(e.hover(kCancelX, kButtonY));
    EXPECT_FALSE(e.showsOver(keyeditor::SaveButton));
    e.click(kTabAdvanceX, kTabY);
    EXPECT_TRUE(e.hover(280, 106));
    // Browse buttons are told apart by row, and -1 means the pointer is over none of them.
    EXPECT_EQ(e.hoveredBrowse(), 1);
    EXPECT_TRUE(e.hover(150, 230));
    EXPECT_EQ(e.hoveredBrowse(), -1);
}

TEST(KeyEditor, PathDisplayText) {
    struct Case {
        std::u16string_view path, shown;
    };
    // Up to 13 characters are shown whole. Longer paths become ".." plus the part from the last
    // slash; if nothing follows that slash, or there is none, ".." is followed by the last 11
    // characters, which makes 13 again: "/ana/Music/" has 11.
    const Case cases[] = {
        {u"", u""},
        {u"/tmp/a.mp3", u"/tmp/a.mp3"},
        {u"/home/a/b.mp3", u"/home/a/b.mp3"},  // 13: whole
        {u"/home/ab/b.mp3", u"../b.mp3"},      // 14: shortened
        {u"/home/ana/Music/song.mp3", u"../song.mp3"},
        {u"/home/ana/Music/", u"../ana/Music/"},  // no last element: the tail
        {u"relative-name-without-slash", u"..thout-slash"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyEditor::pathDisplayText(c.path), c.shown);
}

}  // namespace
}  // namespace korvex
