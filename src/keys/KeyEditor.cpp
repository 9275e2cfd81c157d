/*
 * Turns a key's stored record into editable state and the user's clicks and key strokes into an
 * AssignmentRequest. open() loads m_record, a private copy, and seeds m_request; the click,
 * capture and selection methods then change m_request or the selections beside it, and save()
 * settles kind, count and selection when the Save region is hit. Keys arrive through keyDown and
 * keyUp, which do nothing until arm() has run. A PickTarget reaction leaves the request's path and
 * kind alone until targetPicked supplies a path. The same object serves one opening after another,
 * so open() resets what must not leak between keys.
 */
#include "keys/KeyEditor.h"

#include <algorithm>

#include "keys/FunctionTable.h"
#include "keys/KeyRecordTable.h"

namespace korvex {

using namespace keyeditor;

namespace {

// Shared by the text built from a record and the text built during capture, so a reopened
// combination reads as it did when typed: names A and B give "A+ B".
constexpr std::u16string_view kJoin = u"+ ";

bool isCategory(std::u16string_view text) {
    for (const BasicTreeItem& item : kBasicTree)
        if (item.category && item.text == text) return true;
    return false;
}

// Accepts categories too, so a category can be the current selection; save() is where it is turned
// down.
bool isTreeItem(std::u16string_view text) {
    for (const BasicTreeItem& item : kBasicTree)
        if (item.text == text) return true;
    return false;
}

}  // namespace

// Order matters here: the request is emptied first, then the switch on the stored kind fills in
// what that kind needs. A kind without a case of its own stays on the Single/Combine page with no
// field focused.
void KeyEditor::open(const KeyEditorOpening& opening) {
    m_editedVk = opening.editedVk;
    m_record = opening.record;
    m_macroNames = opening.macroNames;
    m_page = SingleCombinePage;
    m_hoverRegion = kNoRegion;
    m_hoveredBrowse = -1;
    m_focus = Field::None;
    disarm();
    m_singleText.clear();
    m_combineText.clear();

    // The Basic page shows the stored function; for any other kind the tree
    // keeps what the last opening selected.
    if (m_record.kind == AssignmentKind::Basic) {
        // An entry that matches no function gives an empty name, which replaces the carried-over
        // one and selects nothing in the tree.
        const auto name = functionForEntry(m_record.dataEntry());
        m_request.functionName = name ? std::u16string(*name) : std::u16string();
    }
    m_treeSelection = isTreeItem(m_request.functionName) ? m_request.functionName : std::u16string();
    m_selectedMacro = -1;

    m_request.keys.fill(0);
    m_request.keyCount = 0;
    m_request.macroSlot = -1;
    m_advancedRow = 255;
    m_markedRadio = 255;

    m_request.kind = m_record.kind;
    m_request.keyCount = m_record.keyCount;
    switch (m_record.kind) {
        case AssignmentKind::Single:
        case AssignmentKind::Combine:
            setCombinationTextFromRecord();
            // The field of the stored kind has the focus, with the stored keys;
            // the first key captured replaces them.
            m_focus = m_record.kind == AssignmentKind::Single ? Field::Single : Field::Combine;
            m_request.keys = m_record.data;
            // A count of 0 beside filled keys means "stored, not yet touched". captureKey starts
            // over at 0, while save() ignores this count and recounts the keys, so saving without
            // typing keeps the stored ones.
            m_request.keyCount = 0;
            break;
        case AssignmentKind::Macro:
            if (m_record.data[0] == 4) {
                m_page = MacroPage;
                m_focus = Field::MacroList;
                const int slot = m_record.data[2];
                // A slot beyond the names given leaves the selection at -1, which save() turns
                // into Reset.
                if (slot < static_cast<int>(m_macroNames.size())) m_selectedMacro = slot;
            }
            break;
        case AssignmentKind::Basic:
            m_page = BasicPage;
            break;
        case AssignmentKind::PlaySound:
        case AssignmentKind::Startup:
        case AssignmentKind::OpenFile:
        case AssignmentKind::OpenFolder:
            m_page = AdvancePage;
            m_request.path = m_record.pathText();
            // Relies on the four Advance kinds being numbered in row order from PlaySound;
            // targetPicked does the reverse sum. Startup, for example, is row 1.
            m_advancedRow = static_cast<std::uint8_t>(m_record.kind - AssignmentKind::PlaySound);
            break;
        default:
            break;
    }
    m_disableTicked = !opening.keyEnabled;
    m_request.keyEnabled = !m_disableTicked;
}

// What lasts from this is the display text: open() afterwards copies the whole record data over
// the request's keys and sets the count back to 0. Empty slots are skipped together with their
// separator, so the text neither starts nor ends with a join.
void KeyEditor::setCombinationTextFromRecord() {
    std::u16string text;
    if (m_record.kind == AssignmentKind::Single) {
        m_request.keys[0] = m_record.data[0];
        m_request.keyCount = 1;
        text = std::u16string(keyName(m_record.data[0]));
        m_singleText = text;
    } else if (m_record.kind == AssignmentKind::Combine) {
        bool first = true;
        for (int i = 0; i < 3; ++i) {
            if (m_record.data[i] == 0) continue;
            if (!first) text += kJoin;
            text += keyName(m_record.data[i]);
            first = false;
        }
        m_combineText = text;
    }
}

void KeyEditor::clearKeys() {
    m_request.keys.fill(0);
    m_request.keyCount = 0;
}

// A field that gains the focus while its kind is already the one being
// edited keeps its keys: it still shows them, and what a field shows is what
// Save stores, whatever the focus did in between (the window's activation, a
// pick from the key list, a click back into the field). Only the next key
// starts over. The other field's gaining the focus switches the kind and
// starts from nothing: both fields are empty then.
void KeyEditor::focusSingle() {
    m_focus = Field::Single;
    if (m_request.kind == AssignmentKind::Single) {
        m_request.keyCount = 0;
        return;
    }
    m_request.kind = AssignmentKind::Single;
    clearKeys();
    m_singleText.clear();
    m_combineText.clear();
}

void KeyEditor::focusCombine() {
    m_focus = Field::Combine;
    if (m_request.kind == AssignmentKind::Combine) {
        m_request.keyCount = 0;
        return;
    }
    m_request.kind = AssignmentKind::Combine;
    clearKeys();
    m_singleText.clear();
    m_combineText.clear();
}

// The focus rule runs first and may drop the keys of the other kind. Count and held set then start
// empty, so a key already down at this moment is not waited for. Other fields change nothing.
void KeyEditor::arm(Field field) {
    if (field == Field::Single)
        focusSingle();
    else if (field == Field::Combine)
        focusCombine();
    else
        return;
    m_armed = true;
    m_takenWhileArmed = 0;
    m_held.reset();
}

void KeyEditor::disarm() {
    m_armed = false;
    m_takenWhileArmed = 0;
    m_held.reset();
}

// A refused key leaves the field armed and is not counted, so the user can simply try another.
KeyEditor::Capture KeyEditor::keyDown(std::uint8_t vk, unsigned held) {
    if (!m_armed) return Capture::NotArmed;
    if (vk == 0 || keyName(vk).empty()) return Capture::Refused;
    if (m_request.kind == AssignmentKind::Combine) {
        struct Mod {
            unsigned bit;
            std::uint8_t left, right;
        };
        static constexpr Mod kMods[] = {{Ctrl, 162, 163}, {Shift, 160, 161}, {Alt, 164, 165}, {Win, 91, 92}};
        for (const Mod& m : kMods) {
            // A modifier pressed as a key of its own may be reported with its own bit set;
            // skipping it here keeps it from being captured twice.
            if (!(held & m.bit) || vk == m.left || vk == m.right) continue;
            // Looks only at keys captured so far, not at stored ones behind a count of 0. Either
            // side counts as present: with right Ctrl (163) already taken, a Ctrl bit adds no 162.
            // With nothing taken, Ctrl held and vk 67 give 162, then 67.
            const bool taken =
                std::any_of(m_request.keys.begin(), m_request.keys.begin() + m_request.keyCount,
                            [&](Byte k) { return k == m.left || k == m.right; });
            if (!taken && m_request.keyCount < 3) captureKey(m.left);
        }
    }
    captureKey(vk);
    // Only the key itself is marked as down. A modifier added from the held bits may never send a
    // release, and waiting for one would keep the field armed.
    m_held.set(vk);
    ++m_takenWhileArmed;
    return Capture::Taken;
}

bool KeyEditor::keyUp(std::uint8_t vk) {
    if (!m_armed) return false;
    m_held.reset(vk);
    // With nothing taken yet, a release belongs to an earlier press, such as the Enter that armed
    // the field, and must not disarm it. After that the last of the held keys ends the capture.
    if (m_takenWhileArmed == 0 || m_held.any()) return false;
    disarm();
    return true;
}

// Needs the request's kind to be set already, which the focus methods do. For a kind other than
// Single or Combine a named key is accepted but stored nowhere.
bool KeyEditor::captureKey(std::uint8_t vk) {
    if (vk == 0 || keyName(vk).empty()) return false;
    if (m_request.kind == AssignmentKind::Single) {
        m_request.keys[0] = vk;
        m_request.keyCount = 1;
        m_singleText = std::u16string(keyName(vk));
        return true;
    }
    if (m_request.kind != AssignmentKind::Combine) return true;
    // A fourth key starts a new combination, as does the first one after opening.
    if (m_request.keyCount >= 3 || m_request.keyCount <= 0) clearKeys();
    // The reset above keeps n within 0..2, so a combination never grows past three keys. The text
    // is rebuilt from the stored keys each time, which keeps the two in step.
    const int n = m_request.keyCount;
    m_request.keys[n] = vk;
    std::u16string text;
    for (int i = 0; i < n; ++i) {
        text += keyName(m_request.keys[i]);
        text += kJoin;
    }
    text += keyName(vk);
    m_combineText = text;
    m_request.keyCount = n + 1;
    return true;
}

// The region acts first and may change the page, so the test below sees the new one. On the
// Advance page even a region click goes on to advancePart, with no row hit; that step makes Save
// without a chosen row a Reset.
KeyEditor::Reaction KeyEditor::click(int x, int y) {
    const Reaction r = regionAction(hitRegion(x, y));
    if (m_page == AdvancePage) return advancePart(advanceHit(x, y), r);
    return r;
}

KeyEditor::Reaction KeyEditor::press(std::uint8_t region) {
    const Reaction r = regionAction(region);
    // A region lies on no row of the Advance page.
    if (m_page == AdvancePage) return advancePart({}, r);
    return r;
}

KeyEditor::Reaction KeyEditor::pressAdvance(int row, AdvanceHit::Part part) {
    if (m_page != AdvancePage || row < 0 || row >= kAdvanceRowCount) return {};
    return advancePart({part, row}, {});
}

KeyEditor::Reaction KeyEditor::regionAction(std::uint8_t region) {
    Reaction r;
    // Any region ends a running capture, even one without an action of its own, so later keys go
    // back to the window.
    if (region != kNoRegion) disarm();
    switch (region) {
        case Close:
            r.action = Reaction::Cancel;
            break;
        case TabSingle:
            m_markedRadio = 255;
            // Only coming from another page starts afresh; clicking the tab of the open page keeps
            // the keys. The kind is set before focusSingle, which therefore just moves the focus
            // and zeroes the count.
            if (m_page != SingleCombinePage) {
                clearKeys();
                m_singleText.clear();
                m_combineText.clear();
                m_record.kind = AssignmentKind::Single;
                m_record.keyCount = 0;
                m_record.data.fill(0);
                m_request.kind = AssignmentKind::Single;
                focusSingle();
            }
            m_page = SingleCombinePage;
            m_advancedRow = 255;
            r.action = Reaction::Redraw;
            break;
        case TabMacro:
            m_page = MacroPage;
            // A placeholder until Save, which sets Macro (or Reset without a macro).
            m_request.kind = AssignmentKind::Combine;
            m_markedRadio = 255;
            m_advancedRow = 255;
            m_focus = Field::MacroList;
            r.action = Reaction::Redraw;
            break;
        case TabBasic:
            m_page = BasicPage;
            m_request.kind = AssignmentKind::Macro;  // Save sets Basic
            m_markedRadio = 255;
            m_advancedRow = 255;
            m_focus = Field::None;
            r.action = Reaction::Redraw;
            break;
        case TabAdvance:
            m_markedRadio = 255;
            if (m_page != AdvancePage) {
                clearKeys();
                m_record.kind = AssignmentKind::AdvanceUnset;
                m_record.data.fill(0);
                m_singleText.clear();
                m_combineText.clear();
                m_request.kind = AssignmentKind::AdvanceUnset;
                m_advancedRow = 255;
            }
            m_page = AdvancePage;
            m_focus = Field::None;
            r.action = Reaction::Redraw;
            break;
        case DisableBox:
            // Only the tick flips here; save() carries it into the request.
            m_disableTicked = !m_disableTicked;
            r.action = Reaction::Redraw;
            break;
        case DefaultButton:
            // The count serves as a marker here, not as a number of keys.
            m_request.keyCount = AssignmentRequest::kDefaultButton;
            r.action = Reaction::Ok;
            break;
        case CancelButton:
            clearKeys();
            r.action = Reaction::Cancel;
            break;
        case SaveButton:
            r = save();
            break;
        default:
            break;
    }
    return r;
}

// For the Advance page the kind is not decided here: it comes from targetPicked or the opening,
// and advancePart, which runs after this returns, replaces it with Reset when no row is chosen.
KeyEditor::Reaction KeyEditor::save() {
    switch (m_page) {
        case SingleCombinePage:
        case AdvancePage:
            m_request.keyEnabled = !m_disableTicked;
            if (m_page == SingleCombinePage) {
                // The count is the number of keys before the first zero: 162, 67, 0 gives 2. No
                // keys at all means Reset.
                const auto end = std::find(m_request.keys.begin(), m_request.keys.end(), Byte{0});
                m_request.keyCount = static_cast<std::int32_t>(end - m_request.keys.begin());
                if (m_request.keyCount == 0) m_request.kind = AssignmentKind::Reset;
            }
            return {Reaction::Ok};
        case MacroPage:
            m_request.kind = AssignmentKind::Macro;
            m_request.macroSlot = m_selectedMacro;
            if (m_request.macroSlot < 0) {
                // Without a macro the key is enabled whatever the Disable box shows.
                m_request.keyEnabled = true;
                m_request.kind = AssignmentKind::Reset;
            } else {
                m_request.keyEnabled = !m_disableTicked;
            }
            return {Reaction::Ok};
        case BasicPage:
            m_request.kind = AssignmentKind::Basic;
            // Returns before the function name and the enabled state are written, so the editor
            // can stay open and Save be pressed again after another pick.
            if (isCategory(m_treeSelection)) return {Reaction::AskSubItem};
            m_request.functionName = m_treeSelection;
            m_request.keyEnabled = !m_disableTicked;
            return {Reaction::Ok};
        default:
            return {};
    }
}

// Adds the row's effect to what the region click already decided. The redraw helper raises only
// Nothing to Redraw; an Ok or Cancel from the region must survive, or the editor would not end.
KeyEditor::Reaction KeyEditor::advancePart(AdvanceHit hit, Reaction afterRegion) {
    const auto redraw = [&] {
        if (afterRegion.action == Reaction::Nothing) afterRegion.action = Reaction::Redraw;
        return afterRegion;
    };
    switch (hit.part) {
        case AdvanceHit::Radio:
            // The two fields number rows differently: row 3 is 12 in m_markedRadio and 3 in
            // m_advancedRow. The path is dropped because it was picked for the row chosen before.
            m_markedRadio = static_cast<std::uint8_t>(4 * hit.row);
            m_advancedRow = static_cast<std::uint8_t>(hit.row);
            m_request.path.clear();
            return redraw();
        case AdvanceHit::Browse:
            // Rows 0 and 1 show their mark as soon as the chooser is asked for, rows 2 and 3 only
            // once targetPicked confirms.
            if (hit.row <= 1) m_markedRadio = static_cast<std::uint8_t>(4 * hit.row);
            return {Reaction::PickTarget, hit.row};
        case AdvanceHit::Label:
        case AdvanceHit::Field:
            return afterRegion;
        case AdvanceHit::None:
            if (m_advancedRow == 255) {
                m_markedRadio = 255;
                m_request.kind = AssignmentKind::Reset;
                return redraw();
            }
            return afterRegion;
    }
    return afterRegion;
}

// All checks come before the first write, so a refusal leaves the earlier target whole. A path of
// exactly kMaxPathLength still passes.
bool KeyEditor::targetPicked(int row, std::u16string_view path) {
    if (row < 0 || row >= kAdvanceRowCount || path.size() > kMaxPathLength) return false;
    m_request.path = std::u16string(path);
    m_advancedRow = static_cast<std::uint8_t>(row);
    m_markedRadio = static_cast<std::uint8_t>(4 * row);
    m_request.kind = static_cast<Byte>(AssignmentKind::PlaySound + row);
    return true;
}

bool KeyEditor::hover(int x, int y) {
    const std::uint8_t h = hitRegion(x, y);
    int browse = -1;
    if (m_page == AdvancePage) {
        const AdvanceHit hit = advanceHit(x, y);
        if (hit.part == AdvanceHit::Browse) browse = hit.row;
    }
    // Both values are compared before they are stored, so moving within one region or button asks
    // for no repaint.
    const bool changed = h != m_hoverRegion || browse != m_hoveredBrowse;
    m_hoverRegion = h;
    m_hoveredBrowse = browse;
    return changed;
}

bool KeyEditor::showsOver(int region) const {
    if (region == DisableBox) return m_disableTicked;
    return region == m_hoverRegion;
}

void KeyEditor::selectMacro(int index) {
    m_selectedMacro = (index >= 0 && index < static_cast<int>(m_macroNames.size())) ? index : -1;
}

// Expects the text as kBasicTree spells it; anything else clears the selection.
void KeyEditor::selectTreeItem(std::u16string_view text) {
    m_treeSelection = isTreeItem(text) ? std::u16string(text) : std::u16string();
}

std::u16string KeyEditor::currentKeyText() const {
    return u"Current Key\uFF1A" + std::u16string(keyName(m_editedVk));
}

// Up to 13 characters are shown whole. Beyond that the last slash and what follows it are kept,
// however long: "/home/user/beep.wav" becomes "../beep.wav".
std::u16string KeyEditor::pathDisplayText(std::u16string_view path) {
    constexpr std::size_t kWhole = 13;
    if (path.size() <= kWhole) return std::u16string(path);
    const std::size_t slash = path.rfind(u'/');
    if (slash != std::u16string_view::npos && slash != 0 && slash != path.size() - 1)
        return u".." + std::u16string(path.substr(slash));
    // No last element to show: the tail of the path, as long as a short path.
    return u".." + std::u16string(path.substr(path.size() - (kWhole - 2)));
}

}  // namespace korvex
