/*
 * Turns mouse points, region presses and key presses into edits of the session or requests to
 * MainWindowActions. A mouse release and a press by region or key both end in regionAction,
 * keyClick, helpRowAction or a choose method, so both kinds of input have the same effect. An open
 * help menu or list takes the press first, and what lies beneath does not act. The popup flags,
 * the marked row and the current key are shared by mouse, keyboard and the queries at the end; the
 * settings stay in the session and are read afresh on each call.
 */
#include "app/MainWindowModel.h"

#include <algorithm>

#include "app/KeyboardView.h"
#include "keys/KeyLayout.h"
#include "keys/Utf16.h"
#include "macros/MacroLibrary.h"
#include "session/MapCommand.h"

namespace korvex {

MainWindowModel::MainWindowModel(Session& session, MainWindowActions& actions)
    : m_session(session), m_actions(actions) {}

hit::Region MainWindowModel::hitTest(int x, int y, int effectCode) {
    // The first matching record wins, so where two rectangles overlap the order of kMainRegions
    // decides.
    for (const RegionRecord& r : kMainRegions) {
        // Help rows are never found here: leftButtonUp and mouseMove work them out from
        // kHelpMenuRect. Regions marked DiyEffect can be hit only while effectCode is a DIY
        // effect.
        if (r.when == RegionHit::HelpMenu || (r.when == RegionHit::DiyEffect && !isDiyEffect(effectCode)))
            continue;
        if (r.rect.contains(x, y)) return r.region;
    }
    return hit::None;
}

// Needs both lists closed and an effect that has a speed; the brightness slider below depends on
// the lists alone.
bool MainWindowModel::speedSliderVisible() const {
    const int code = m_session.working().effectCode();
    return !m_effectListOpen && !m_responseListOpen && hasSpeed(code);
}

bool MainWindowModel::brightnessSliderVisible() const {
    return !m_effectListOpen && !m_responseListOpen;
}

bool MainWindowModel::directionVisible() const {
    return hasDirection(m_session.working().effectCode());
}

// A linear search by code, since the row is a position in kEffects and not the code itself.
// Callers must handle -1: moveInList then starts at row 0 and regionValue returns an empty text.
int MainWindowModel::effectRow() const {
    for (std::size_t i = 0; i < kEffects.size(); ++i)
        if (kEffects[i].code == m_session.working().effectCode()) return static_cast<int>(i);
    return -1;
}

void MainWindowModel::closePopups() {
    m_effectListOpen = false;
    m_responseListOpen = false;
    m_helpMenuOpen = false;
    m_hoveredRow = -1;
}

// ---------------------------------------------------------------- the edge

void MainWindowModel::leftButtonDown(int x, int y) {
    // Nothing acts on the press itself; the click is carried out by leftButtonUp. This only
    // records what mouseMove needs to tell a window drag from a click.
    m_leftHeld = true;
    // Only a press on bare background may drag the window; a press that starts
    // on a button or a key and slides off must not.
    m_pressOnBackground = !m_effectListOpen && !m_responseListOpen && !m_helpMenuOpen &&
                          hitTest(x, y, m_session.working().effectCode()) == hit::None &&
                          KeyboardView::hitTest(x, y, m_session.diyEditMode()) == kNoKey;
}

MoveOutcome MainWindowModel::mouseMove(int x, int y, bool leftButtonDown) {
    MoveOutcome out;
    // The release may have gone elsewhere, so the button state that comes with the move corrects
    // the flag; otherwise a later move could start a drag with no button down.
    if (!leftButtonDown) m_leftHeld = false;

    // Kept so that leaving a row still asks for a repaint below, after the new row has become -1.
    const int oldRow = m_hoveredRow;
    m_hoveredRow = -1;
    // Integer division gives the row: a point two and a half row heights below the top is row 2.
    // The result is not checked against the row count here; chooseEffect and chooseResponseTime do
    // that.
    if (m_effectListOpen && kEffectListRect.contains(x, y))
        m_hoveredRow = (y - kEffectListRect.top) / kListRowHeight;
    else if (m_responseListOpen && kResponseListRect.contains(x, y))
        m_hoveredRow = (y - kResponseListRect.top) / kListRowHeight;

    m_currentKey = KeyboardView::hitTest(x, y, m_session.diyEditMode());
    const bool onRegion = hitTest(x, y, m_session.working().effectCode()) != hit::None;

    // Both the press and the present point must lie on the background. startDrag is set again on
    // every such move until the button is up or cancelPress ends the press.
    if (m_leftHeld && m_pressOnBackground && !onRegion && m_currentKey == kNoKey && !m_effectListOpen &&
        !m_responseListOpen)
        out.startDrag = true;

    // Moving about within one key asks for nothing. Off the keys, each move over a region or a
    // list row repaints, and so does the move that leaves a row.
    if (m_currentKey != m_lastHoveredKey)
        out.repaint = true;
    else if (m_currentKey == kNoKey && (onRegion || m_hoveredRow >= 0 || oldRow != m_hoveredRow))
        out.repaint = true;
    // Updated only after the comparison above, which needs the key of the previous move.
    m_lastHoveredKey = m_currentKey;

    // The help menu's two rows that act light up under the mouse.
    const int helpRow =
        m_helpMenuOpen && kHelpMenuRect.contains(x, y) ? (y - kHelpMenuRect.top) / kHelpRowHeight : -1;
    // Reported apart from `repaint`, and only when the row differs from the last one, so moves
    // within a row stay quiet.
    if (helpRow != m_helpHoverRow) {
        m_helpHoverRow = helpRow;
        out.helpRowChanged = true;
    }
    return out;
}

bool MainWindowModel::leftButtonUp(int x, int y) {
    // Cleared before anything acts, because the actions below may wait for a dialog's answer and
    // must not leave a press held meanwhile.
    m_leftHeld = false;
    m_pressOnBackground = false;
    if (m_helpMenuOpen) {
        // Closed before its row acts, so the menu is not open while the confirm question waits.
        // Returning here also means a click on Help with the menu open closes it and does not
        // reach the toggle that would open it again.
        m_helpMenuOpen = false;
        if (kHelpMenuRect.contains(x, y)) helpRowAction((y - kHelpMenuRect.top) / kHelpRowHeight);
        return true;
    }
    if (m_effectListOpen) {
        // A click outside the open list only closes it; the region or key under the point does not
        // act.
        if (kEffectListRect.contains(x, y))
            chooseEffect((y - kEffectListRect.top) / kListRowHeight);
        else
            closeList();
        return true;
    }
    if (m_responseListOpen) {
        if (kResponseListRect.contains(x, y))
            chooseResponseTime((y - kResponseListRect.top) / kListRowHeight);
        else
            closeList();
        return true;
    }
    // The key step below runs even when a region was hit. Where no key lies under the point it
    // receives kNoKey, which clears the current key.
    const hit::Region region = hitTest(x, y, m_session.working().effectCode());
    if (region != hit::None) regionAction(region);
    // Read after the region acted: the Keymap/DIY radios change what a key press means.
    keyClick(KeyboardView::hitTest(x, y, m_session.diyEditMode()));
    return true;
}

// ---------------------------------------------------------------- commands

void MainWindowModel::press(hit::Region region) {
    m_leftHeld = false;
    m_pressOnBackground = false;
    // Rows are given by region here instead of by position: HelpReset is row 0 and
    // HelpUpdateFirmware row 1, as helpRowAction expects. Any other region just closes the menu.
    if (m_helpMenuOpen) {
        m_helpMenuOpen = false;
        if (region == hit::HelpReset) helpRowAction(0);
        if (region == hit::HelpUpdateFirmware) helpRowAction(1);
        return;
    }
    // closeList returns true when it closed something, and the press is then used up.
    if (closeList()) return;
    regionAction(region);
    m_currentKey = kNoKey;  // no key lies under a region
}

void MainWindowModel::pressKey(int k) {
    m_leftHeld = false;
    m_pressOnBackground = false;
    if (m_helpMenuOpen) {
        m_helpMenuOpen = false;
        return;
    }
    if (closeList()) return;
    // The range check must come before KeyLayout is indexed. An index out of range acts as a click
    // on no key and clears the current key.
    if (k < 0 || k >= static_cast<int>(kKeyCount)) return keyClick(kNoKey);
    // Outside DIY colouring the Win and Fn keys are no keys to press.
    const KeyRole role = KeyLayout[static_cast<std::size_t>(k)].role;
    if (!m_session.diyEditMode() && (role == KeyRole::Win || role == KeyRole::Fn)) return keyClick(kNoKey);
    keyClick(static_cast<std::uint8_t>(k));
}

void MainWindowModel::chooseEffect(int row) {
    // The list closes before the row is checked, so a row out of range still closes it but leaves
    // the effect alone.
    m_effectListOpen = false;
    m_hoveredRow = -1;
    if (row < 0 || row >= kEffectListRows) return;
    // Remembers the last row chosen from this list. An effect set in another way does not update
    // it, so it can differ from effectRow().
    m_markedEffectRow = row;
    m_session.setEffect(kEffects[static_cast<std::size_t>(row)].code);
}

void MainWindowModel::chooseResponseTime(int row) {
    m_responseListOpen = false;
    m_hoveredRow = -1;
    if (row < 0 || row >= kResponseListRows) return;
    // Rows count from 0 and the stored index from kMinResponseIndex, so row 0 stores
    // kMinResponseIndex itself. moveInList subtracts the same offset to get back to the row.
    m_session.setResponseTime(row + kMinResponseIndex);
}

void MainWindowModel::hoverRow(int row) {
    // As the mouse over that row would: no key under it, no press held.
    m_leftHeld = false;
    m_hoveredRow = row;
    m_currentKey = kNoKey;
    // Forgetting the last key makes the next mouse move onto any key count as a change, and so
    // repaint.
    m_lastHoveredKey = kNoKey;
}

// Starts from the marked row or, when none is marked, from the row of the setting in force. With
// row 3 in force, a delta of 1 marks row 4. Nothing is stored in the session until chooseInList.
bool MainWindowModel::moveInList(int delta) {
    int rows = 0, current = m_hoveredRow;
    if (m_effectListOpen) {
        rows = kEffectListRows;
        if (current < 0) current = effectRow();
    } else if (m_responseListOpen) {
        rows = kResponseListRows;
        if (current < 0) current = m_session.working().responseTime() - kMinResponseIndex;
    } else {
        return false;
    }
    // The ends do not wrap: on row 0 a delta of -1 stays on row 0. With no starting row at all,
    // row 0 is marked whatever the delta.
    hoverRow(current < 0 ? 0 : std::clamp(current + delta, 0, rows - 1));
    return true;
}

bool MainWindowModel::chooseInList() {
    if (!m_effectListOpen && !m_responseListOpen) return false;
    const int row = m_hoveredRow;
    m_leftHeld = false;
    m_pressOnBackground = false;
    if (row < 0)
        closePopups();  // nothing moved to: keep what was chosen
    else if (m_effectListOpen)
        chooseEffect(row);
    else
        chooseResponseTime(row);
    return true;
}

// Leaves the help menu alone. The result lets press and pressKey swallow the press that closed a
// list.
bool MainWindowModel::closeList() {
    if (!m_effectListOpen && !m_responseListOpen) return false;
    m_effectListOpen = false;
    m_responseListOpen = false;
    m_hoveredRow = -1;
    return true;
}

bool MainWindowModel::dismissPopup() {
    // The help menu goes first, and one call closes either it or a list, not both.
    if (m_helpMenuOpen) {
        m_helpMenuOpen = false;
        m_helpHoverRow = -1;
        return true;
    }
    return closeList();
}

// Rows other than 0 and 1 do nothing, so callers may pass the plain result of the division.
void MainWindowModel::helpRowAction(int row) {
    if (row == 0) {
        // A reset drops what was saved but not applied: the question names it.
        std::string question = KORVEX_TR("MainWindow", "Confirm to return Factory Setting?");
        // The warning is added after a blank line, and only when the session reports something to
        // lose. factoryReset is asked for only if the user confirms.
        if (const Text lost = m_session.resetLoses(); !lost.empty()) question += "\n\n" + lost.shown();
        if (m_actions.confirm(question, KORVEX_TR("MainWindow", "Factory Setting"))) m_actions.factoryReset();
        m_helpMenuOpen = false;
    } else if (row == 1) {
        m_actions.startUpdater();
    }
}

// Expects popups to be dealt with already: leftButtonUp and press return before this while a menu
// or list is open.
void MainWindowModel::regionAction(hit::Region region) {
    switch (region) {
        case hit::Help:
            // Through the mouse and press() this is reached with the menu closed, so there it
            // opens the menu.
            m_helpMenuOpen = !m_helpMenuOpen;
            break;
        case hit::Minimise:
            m_actions.minimise();
            break;
        // Not to be confused with hit::Close below: this one saves and ends the program, while
        // Close discards and hides.
        case hit::CloseButton:
            m_actions.saveOnExit();
            break;
        case hit::EffectBox:
        case hit::LightArrow:  // the section's list is the effect list
            // Each way of closing a list resets the marked row, so a list opens with none marked
            // and the first arrow key starts from the current setting.
            m_effectListOpen = true;
            break;
        case hit::DirectionTop:
            m_session.setDirection(Direction::Top);
            break;
        case hit::DirectionBottom:
            m_session.setDirection(Direction::Bottom);
            break;
        case hit::DirectionRight:
            m_session.setDirection(Direction::Right);
            break;
        case hit::DirectionLeft:
            m_session.setDirection(Direction::Left);
            break;
        case hit::MacroManager:
            m_actions.openMacroManager();
            break;
        case hit::GameModeOn:
            setGameMode(true);
            break;
        case hit::GameModeOff:
            setGameMode(false);
            break;
        case hit::ResponseBox:
        case hit::ResponseArrow:
            m_responseListOpen = true;
            break;
        case hit::GameModeArrow:
        case hit::ReportRateArrow:
            openArrowMenu(region);
            break;
        case hit::Profile:
            m_actions.openProfiles();
            break;
        case hit::Close:
            m_actions.discardAndHide();
            break;
        case hit::Apply:
            m_actions.apply();
            break;
        case hit::Logo:
            m_actions.openHomepage();
            break;
        case hit::WinLockOn:
            setWinLock(true);
            break;
        case hit::WinLockOff:
            setWinLock(false);
            break;
        case hit::KeymapToggle:
            m_session.setDiyEditMode(false);
            break;
        case hit::DiyToggle:
            m_session.setDiyEditMode(true);
            break;
        default:
            // The subtraction needs the swatch regions to stay consecutive in the enum, with
            // SwatchMulti last; swatchClick takes offset 7 as multicolour.
            if (region >= hit::Swatch0 && region <= hit::SwatchMulti) swatchClick(region - hit::Swatch0);
            break;  // headers, the unused area and the help rows (menu closed) do nothing
    }
}

// The entries' positions are what openArrowMenu gets back as the choice, so their order must match
// kEntries there and kReportRatesHz.
std::vector<MenuChoice> MainWindowModel::arrowMenu(hit::Region arrow) const {
    std::vector<MenuChoice> menu;
    if (arrow == hit::GameModeArrow) {
        // Both radio pairs of the section, each pair a group of its own.
        for (hit::Region r : {hit::GameModeOn, hit::GameModeOff, hit::WinLockOn, hit::WinLockOff}) {
            const std::string name(regionRecord(r).name);
            menu.push_back({KORVEX_TR("MainWindow", name.c_str()), regionChecked(r), r == hit::WinLockOn});
        }
    } else if (arrow == hit::ReportRateArrow) {
        // The stored report rate is an index into kReportRatesHz, not a value in Hz, so it is
        // compared with the position.
        const int current = m_session.working().reportRate();
        for (std::size_t i = 0; i < kReportRatesHz.size(); ++i)
            menu.push_back(
                {fillText(KORVEX_TR("MainWindowPainter", "%1 Hz"), {std::to_string(kReportRatesHz[i])}),
                 static_cast<int>(i) == current});
    }
    return menu;
}

void MainWindowModel::openArrowMenu(hit::Region arrow) {
    const std::optional<std::size_t> chosen = m_actions.chooseFromMenu(arrow, arrowMenu(arrow));
    // Closing the menu without a choice changes nothing.
    if (!chosen) return;
    if (arrow == hit::GameModeArrow) {
        constexpr hit::Region kEntries[] = {hit::GameModeOn, hit::GameModeOff, hit::WinLockOn,
                                            hit::WinLockOff};
        // Goes through regionAction so that an entry does the same as a click on its radio: choice
        // 2 is WinLockOn and switches the lock on.
        if (*chosen < std::size(kEntries)) regionAction(kEntries[*chosen]);
    } else if (arrow == hit::ReportRateArrow && *chosen < kReportRatesHz.size()) {
        m_session.setReportRate(static_cast<int>(*chosen));
    }
}

void MainWindowModel::swatchClick(int k) {
    const SettingsImage& img = m_session.working();
    const int code = img.effectCode();
    if (isDiyEffect(code)) return;
    // Multicolour has no colour of its own to pick, so it never opens the picker. The static
    // effect ignores it, in line with regionShown, which hides that swatch.
    if (k == 7) {
        if (code != kEffectStatic) m_session.setColourMode(kMultiColour);
        return;
    }
    if (multiColourOnly(code)) return;
    // A click on the colour already chosen opens the picker for it.
    if (img.colourMode() == k + 1) {
        if (auto c = m_actions.pickColour()) m_session.setColour(k, *c);
    }
    m_session.setColourMode(k + 1);
}

void MainWindowModel::keyClick(std::uint8_t key) {
    // Set even for kNoKey, so a click off the keys clears the current key. A media key becomes
    // current but goes no further.
    m_currentKey = key;
    if (m_currentKey == kNoKey || isMediaKeyIndex(m_currentKey)) return;
    if (!m_session.diyEditMode()) {
        m_actions.editKey(m_currentKey);
        return;
    }
    // With no DIY effect chosen (a profile can bring one in while colouring is
    // on) there is no table to paint: the click does nothing, not even ask.
    if (diyTableOf(m_session.working().effectCode()) < 0) return;
    // Uses the parameter because m_currentKey follows the mouse and could change before the picker
    // returns. A cancelled picker paints nothing.
    if (auto c = m_actions.pickColour()) m_session.setKeyColour(key, *c);
}

// ---------------------------------------------------------------- what regions show

bool MainWindowModel::regionShown(hit::Region region) const {
    const RegionRecord& record = regionRecord(region);
    // Help rows depend on the menu alone; they lie within it, so the cover tests below must not
    // apply to them.
    if (record.when == RegionHit::HelpMenu) return m_helpMenuOpen;
    const Rect area = record.rect;
    // An open list or menu covers what lies under it.
    if (m_effectListOpen && region != hit::EffectBox && area.overlaps(kEffectListRect)) return false;
    if (m_responseListOpen && region != hit::ResponseBox && area.overlaps(kResponseListRect)) return false;
    if (m_helpMenuOpen && region != hit::Help && area.overlaps(kHelpMenuRect)) return false;
    const int code = m_session.working().effectCode();
    switch (region) {
        case hit::DirectionTop:
        case hit::DirectionBottom:
        case hit::DirectionRight:
        case hit::DirectionLeft:
            return directionVisible();
        case hit::KeymapToggle:
        case hit::DiyToggle:
            // The Keymap/DIY radios give way to the direction buttons: an effect that has a
            // direction does not show them.
            return isDiyEffect(code) && !directionVisible();
        case hit::SwatchMulti:
            return coloursVisible() && code != kEffectStatic;
        default:
            if (region >= hit::Swatch0 && region < hit::SwatchMulti) return coloursVisible();
            return true;
    }
}

// Tells the state and not whether the region is shown. For the on/off pairs any value but 1 counts
// as off, so one of the two is checked; a direction matching none of the four leaves them all
// unchecked.
bool MainWindowModel::regionChecked(hit::Region region) const {
    const SettingsImage& img = m_session.working();
    switch (region) {
        case hit::DirectionTop:
            return Direction(img.effectDirection()) == Direction::Top;
        case hit::DirectionBottom:
            return Direction(img.effectDirection()) == Direction::Bottom;
        case hit::DirectionRight:
            return Direction(img.effectDirection()) == Direction::Right;
        case hit::DirectionLeft:
            return Direction(img.effectDirection()) == Direction::Left;
        case hit::KeymapToggle:
            return !diyEditMode();
        case hit::DiyToggle:
            return diyEditMode();
        case hit::GameModeOn:
            return img.gameMode() == 1;
        case hit::GameModeOff:
            return img.gameMode() != 1;
        case hit::WinLockOn:
            return img.winLock() == 1;
        case hit::WinLockOff:
            return img.winLock() != 1;
        default:
            // The inverse of swatchClick's numbering: Swatch0 is checked in colour mode 1, the
            // next one in mode 2.
            if (region >= hit::Swatch0 && region <= hit::SwatchMulti)
                return img.colourMode() == region - hit::Swatch0 + 1;
            return false;
    }
}

std::string MainWindowModel::regionValue(hit::Region region) const {
    // What a screen reader says the box holds, as the window shows it.
    if (region == hit::EffectBox) {
        const int row = effectRow();
        // An effect code that is not in the list has no name to give.
        if (row < 0) return {};
        return KORVEX_TR("Effects", std::string(kEffects[static_cast<std::size_t>(row)].name).c_str());
    }
    if (region == hit::ResponseBox)
        return fillText(KORVEX_TR("MainWindowPainter", "%1 ms"),
                        {std::to_string(responseTimeMs(m_session.working().responseTime()))});
    return {};
}

std::string MainWindowModel::keyAssignmentText(int k) const {
    if (k < 0 || k >= static_cast<int>(kKeyCount)) return {};
    const auto index = static_cast<std::size_t>(k);
    const KeyAssignment& record = m_session.state().workingTable[index];
    // data[2] is used as a position among the leading used macro names. When it lies past their
    // end, the text says that a macro plays without naming it.
    if (record.kind == AssignmentKind::Macro && record.data[0] == 4) {
        const std::vector<std::u16string> names = m_session.macros().leadingUsedNames();
        const std::size_t slot = record.data[2];
        return slot < names.size() ? fillText(KORVEX_TR("KeyAccess", "plays macro %1"), {toUtf8(names[slot])})
                                   : KORVEX_TR("KeyAccess", "plays a macro");
    }
    const std::string action = mapActionFor(m_session.working(), record, index);
    // An empty action means the key is unchanged; it must be caught before the prefix tests, which
    // would let it fall through as an empty text.
    if (action.empty()) return KORVEX_TR("KeyAccess", "as it comes");
    if (action == "off") return KORVEX_TR("KeyAccess", "switched off");
    // The action as korvexctl names it ("key:B", "program:/usr/bin/x"), in words.
    static constexpr std::pair<std::string_view, const char*> kWords[] = {
        {"key:", KORVEX_TR_NOOP("KeyAccess", "sends %1")},
        {"combo:", KORVEX_TR_NOOP("KeyAccess", "sends %1")},
        {"sound:", KORVEX_TR_NOOP("KeyAccess", "plays %1")},
        {"program:", KORVEX_TR_NOOP("KeyAccess", "starts %1")},
        {"file:", KORVEX_TR_NOOP("KeyAccess", "opens %1")},
        {"folder:", KORVEX_TR_NOOP("KeyAccess", "opens %1")},
    };
    // The prefix includes the colon and is cut off before filling in: "key:B" leaves "B" and gives
    // "sends B".
    for (const auto& [prefix, words] : kWords)
        if (action.starts_with(prefix))
            return fillText(KORVEX_TR("KeyAccess", words), {action.substr(prefix.size())});
    // A named function, as the key editor's tree names it.
    if (action.starts_with("function:")) {
        // 9 is the length of "function:"; what remains is the name looked up for translation.
        const std::string name = action.substr(9);
        return KORVEX_TR("FunctionTree", name.c_str());
    }
    // An action with no known prefix is given as it stands, so the key still has some description.
    return action;
}

}  // namespace korvex
