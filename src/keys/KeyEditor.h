#pragma once
// The key assignment editor's decisions, without a window: its pages, the
// focus rules of the Single and Combine fields, key capture and the
// combination text, the Disable box, the Advance page's rows and what
// "Default", "Cancel" and "Save" make of it all (an AssignmentRequest).
//
// CKeyMap draws this state and forwards clicks, focus changes and captured
// keys to it; tests drive it directly. One object lives for the whole run and
// is opened again for every key, so the Basic page's function name carries
// over from one opening to the next: assigning the same function to several
// keys needs no search through the tree each time.
//
// Owned by the window thread (or a test); not thread-safe.

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keys/AssignmentRequest.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyEditorLayout.h"
#include "platform/UserText.h"

namespace korvex {

// The Basic page's tree: top-level items in order, each category with its children.
struct BasicTreeItem {
    std::u16string_view text;
    int parent = -1;  // index of the category, -1 at the top level
    bool category = false;
};
// clang-format off
inline constexpr BasicTreeItem kBasicTree[] = {
    {KORVEX_TR_NOOP16("FunctionTree", "Search")}, {KORVEX_TR_NOOP16("FunctionTree", "Run")},
    {KORVEX_TR_NOOP16("FunctionTree", "Media"), -1, true},
    {KORVEX_TR_NOOP16("FunctionTree", "Media Player"), 2}, {KORVEX_TR_NOOP16("FunctionTree", "Prev"), 2}, {KORVEX_TR_NOOP16("FunctionTree", "Next"), 2}, {KORVEX_TR_NOOP16("FunctionTree", "Stop/Play"), 2}, {KORVEX_TR_NOOP16("FunctionTree", "Pause"), 2}, {KORVEX_TR_NOOP16("FunctionTree", "Vol+"), 2},
    {KORVEX_TR_NOOP16("FunctionTree", "Vol-"), 2}, {KORVEX_TR_NOOP16("FunctionTree", "Mute"), 2},
    {KORVEX_TR_NOOP16("FunctionTree", "Shortcut"), -1, true},
    {KORVEX_TR_NOOP16("FunctionTree", "New"), 11}, {KORVEX_TR_NOOP16("FunctionTree", "Cut"), 11}, {KORVEX_TR_NOOP16("FunctionTree", "Copy"), 11}, {KORVEX_TR_NOOP16("FunctionTree", "Paste"), 11}, {KORVEX_TR_NOOP16("FunctionTree", "Save"), 11}, {KORVEX_TR_NOOP16("FunctionTree", "Print"), 11},
    {KORVEX_TR_NOOP16("FunctionTree", "Select All"), 11},
    {KORVEX_TR_NOOP16("FunctionTree", "Windows"), -1, true},
    {KORVEX_TR_NOOP16("FunctionTree", "Max"), 19}, {KORVEX_TR_NOOP16("FunctionTree", "Min"), 19},
    {KORVEX_TR_NOOP16("FunctionTree", "Computer")}, {KORVEX_TR_NOOP16("FunctionTree", "Task Management")}, {KORVEX_TR_NOOP16("FunctionTree", "Homepage")}, {KORVEX_TR_NOOP16("FunctionTree", "Close")},
};
// clang-format on

// What the key being edited holds when the editor opens.
struct KeyEditorOpening {
    std::uint8_t editedVk = 0;               // KeyLayout[k].vkCode
    KeyAssignment record;                    // the key's record in the working table
    bool keyEnabled = true;                  // the key's bit in KeyEnableBits
    std::vector<std::u16string> macroNames;  // library records from 0 up to the first unnamed one
};

class KeyEditor {
public:
    enum Page : int { SingleCombinePage = 0, MacroPage = 1, BasicPage = 2, AdvancePage = 3 };
    enum class Field { None, Single, Combine, MacroList };

    // What the window has to do after a click.
    struct Reaction {
        enum Action {
            Nothing,     // no visible change
            Redraw,      // state changed: draw again
            Ok,          // the editor ends with OK: request() holds the decision
            Cancel,      // the editor ends, nothing to apply
            AskSubItem,  // "Please select Sub item"; the editor stays open
            PickTarget,  // run the chooser of row, then call targetPicked
        };
        Action action = Nothing;
        int row = -1;
    };

    static constexpr std::u16string_view kSubItemMessage =
        KORVEX_TR_NOOP16("KeyEditor", "Please select Sub item");

    void open(const KeyEditorOpening& opening);

    // A field gained the keyboard focus (by a click, or by the editor itself).
    void focusSingle();
    void focusCombine();
    // One captured key stroke. False when the key has no name the tables know
    // (it cannot be assigned); nothing changes then.
    bool captureKey(std::uint8_t vk);

    // Arming. A field takes keys only while armed: a click into it or Enter
    // in it arms it (the field's focus rule runs then), the next key is
    // taken, and once it is let go the field is disarmed. In Combine the
    // next key is a combination: the keys held together, up to three,
    // taken as they go down; the field disarms when all are let go. So an
    // unarmed field lets Tab, Esc and Enter be the window's own.
    void arm(Field field);
    void disarm();
    bool armed() const { return m_armed; }
    // Modifiers held with a key, for keyboards that report them with the key
    // instead of as key presses of their own (a virtual keyboard's).
    enum Modifier : unsigned { Ctrl = 1, Shift = 2, Alt = 4, Win = 8 };
    enum class Capture { NotArmed, Taken, Refused };
    // A key went down; `held`: the Modifier bits the keyboard reports with it.
    // In Combine a modifier held that came as no key of its own goes first.
    Capture keyDown(std::uint8_t vk, unsigned held = 0);
    // A key was let go; true when that disarmed the field.
    bool keyUp(std::uint8_t vk);

    // A left-button release at a window point.
    Reaction click(int x, int y);
    // A press of a region (by the keyboard or a screen reader), as a click on it.
    Reaction press(std::uint8_t region);
    // A press of an Advance row's radio or browse button, as a click on it.
    Reaction pressAdvance(int row, keyeditor::AdvanceHit::Part part);
    // The pointer moved; true when what is drawn changes.
    bool hover(int x, int y);
    // The chooser of an Advance row confirmed `path`. False, with nothing
    // changed, for a path longer than a record holds.
    bool targetPicked(int row, std::u16string_view path);

    // The macro list's selection (-1 none) and the tree's (empty: none).
    void selectMacro(int index);
    void selectTreeItem(std::u16string_view text);

    // ---- what the window shows
    std::uint8_t editedVk() const { return m_editedVk; }
    std::u16string currentKeyText() const;
    int page() const { return m_page; }
    bool disableTicked() const { return m_disableTicked; }
    std::uint8_t advancedRow() const { return m_advancedRow; }
    std::uint8_t markedRadio() const { return m_markedRadio; }
    const std::u16string& singleText() const { return m_singleText; }
    const std::u16string& combineText() const { return m_combineText; }
    // Where the keyboard focus belongs (after opening or a tab click).
    Field focus() const { return m_focus; }
    const std::vector<std::u16string>& macroNames() const { return m_macroNames; }
    int selectedMacro() const { return m_selectedMacro; }
    const std::u16string& selectedTreeItem() const { return m_treeSelection; }
    std::uint8_t hoverRegion() const { return m_hoverRegion; }
    // Whether a region shows its "over" picture.
    bool showsOver(int region) const;
    // The Advance row whose browse button is under the pointer, -1 none.
    int hoveredBrowse() const { return m_hoveredBrowse; }
    // The record as the editor's tab clicks left it. It is the editor's own
    // copy: the working state changes only through the request.
    const KeyAssignment& record() const { return m_record; }
    const AssignmentRequest& request() const { return m_request; }

    // The Advance page's text for a stored path: short paths whole, longer
    // ones as ".." and their last path element.
    static std::u16string pathDisplayText(std::u16string_view path);

private:
    void setCombinationTextFromRecord();
    void clearKeys();
    Reaction save();
    Reaction regionAction(std::uint8_t region);
    Reaction advancePart(keyeditor::AdvanceHit hit, Reaction afterRegion);

    std::uint8_t m_editedVk = 0;
    KeyAssignment m_record;
    AssignmentRequest m_request;
    int m_page = SingleCombinePage;
    bool m_disableTicked = false;
    std::uint8_t m_advancedRow = 255;
    std::uint8_t m_markedRadio = 255;
    std::uint8_t m_hoverRegion = keyeditor::kNoRegion;
    int m_hoveredBrowse = -1;
    std::u16string m_singleText;
    std::u16string m_combineText;
    Field m_focus = Field::None;
    bool m_armed = false;
    int m_takenWhileArmed = 0;
    std::bitset<256> m_held;  // keys down since the field was armed
    std::vector<std::u16string> m_macroNames;
    int m_selectedMacro = -1;
    std::u16string m_treeSelection;
};

}  // namespace korvex
