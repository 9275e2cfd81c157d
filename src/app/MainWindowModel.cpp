#include "app/MainWindowModel.h"

#include "app/KeyboardView.h"
#include "keys/KeyLayout.h"

namespace korvex {

MainWindowModel::MainWindowModel(Session& session, MainWindowActions& actions)
    : m_session(session), m_actions(actions) {}

int MainWindowModel::hitTest(int x, int y, int effectCode) {
    for (const HitRegion& r : kHitRegions) {
        if (r.diyEffectsOnly && !isDiyEffect(effectCode)) continue;
        if (r.rect.contains(x, y)) return r.result;
    }
    return hit::None;
}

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

void MainWindowModel::leftButtonDown(int x, int y) {
    m_leftHeld = true;
    // Only a press on bare background may drag the window; a press that starts
    // on a button or a key and slides off must not.
    m_pressOnBackground = !m_effectListOpen && !m_responseListOpen && !m_helpMenuOpen &&
                          hitTest(x, y, m_session.working().effectCode()) == hit::None &&
                          KeyboardView::hitTest(x, y, m_session.diyEditMode()) == kNoKey;
}

MoveOutcome MainWindowModel::mouseMove(int x, int y, bool leftButtonDown) {
    MoveOutcome out;
    if (!leftButtonDown) m_leftHeld = false;

    const int oldRow = m_hoveredRow;
    m_hoveredRow = -1;
    if (m_effectListOpen && kEffectListRect.contains(x, y))
        m_hoveredRow = (y - kEffectListRect.top) / kListRowHeight;
    else if (m_responseListOpen && kResponseListRect.contains(x, y))
        m_hoveredRow = (y - kResponseListRect.top) / kListRowHeight;

    m_currentKey = KeyboardView::hitTest(x, y, m_session.diyEditMode());
    const bool onRegion = hitTest(x, y, m_session.working().effectCode()) != hit::None;

    if (m_leftHeld && m_pressOnBackground && !onRegion && m_currentKey == kNoKey && !m_effectListOpen &&
        !m_responseListOpen)
        out.startDrag = true;

    if (m_currentKey != m_lastHoveredKey)
        out.repaint = true;
    else if (m_currentKey == kNoKey && (onRegion || m_hoveredRow >= 0 || oldRow != m_hoveredRow))
        out.repaint = true;
    m_lastHoveredKey = m_currentKey;
    return out;
}

bool MainWindowModel::leftButtonUp(int x, int y) {
    m_leftHeld = false;
    m_pressOnBackground = false;
    if (m_helpMenuOpen) {
        helpMenuClick(x, y);
        return true;
    }
    if (m_effectListOpen) {
        effectListClick(x, y);
        return true;
    }
    if (m_responseListOpen) {
        responseListClick(x, y);
        return true;
    }
    const int result = hitTest(x, y, m_session.working().effectCode());
    if (result != hit::None) regionAction(result);
    keyClick(x, y);
    return true;
}

void MainWindowModel::helpMenuClick(int x, int y) {
    m_helpMenuOpen = false;
    if (!kHelpMenuRect.contains(x, y)) return;
    const int row = (y - kHelpMenuRect.top) / kHelpRowHeight;
    if (row == 0) {
        if (m_actions.confirm("Confirm to return Factory Setting?", "Factory Setting"))
            m_actions.factoryReset();
        m_helpMenuOpen = false;
    } else if (row == 1) {
        m_actions.startUpdater();
    }
}

void MainWindowModel::effectListClick(int x, int y) {
    m_effectListOpen = false;
    m_hoveredRow = -1;
    if (!kEffectListRect.contains(x, y)) return;
    const int row = (y - kEffectListRect.top) / kListRowHeight;
    const Byte code = kEffects[static_cast<std::size_t>(row)].code;
    m_markedEffectRow = row;
    m_session.setEffect(code);
}

void MainWindowModel::responseListClick(int x, int y) {
    m_responseListOpen = false;
    m_hoveredRow = -1;
    if (kResponseListRect.contains(x, y))
        m_session.setResponseTime((y - kResponseListRect.top) / kListRowHeight + 1);
}

void MainWindowModel::regionAction(int result) {
    switch (result) {
        case hit::Help:
            m_helpMenuOpen = !m_helpMenuOpen;
            break;
        case hit::Minimise:
            m_actions.minimise();
            break;
        case hit::CloseButton:
            m_actions.saveOnExit();
            break;
        case hit::EffectBox:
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
            m_session.setGameMode(true);
            break;
        case hit::GameModeOff:
            m_session.setGameMode(false);
            break;
        case hit::ResponseBox:
            m_responseListOpen = true;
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
            m_session.setWinLock(true);
            break;
        case hit::WinLockOff:
            m_session.setWinLock(false);
            break;
        case hit::KeymapToggle:
            m_session.setDiyEditMode(false);
            break;
        case hit::DiyToggle:
            m_session.setDiyEditMode(true);
            break;
        default:
            if (result >= hit::Swatch0 && result <= hit::SwatchMulti) swatchClick(result - hit::Swatch0);
            break;  // headers and the unused area do nothing
    }
}

void MainWindowModel::swatchClick(int k) {
    const SettingsImage& img = m_session.working();
    const int code = img.effectCode();
    if (isDiyEffect(code)) return;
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

void MainWindowModel::keyClick(int x, int y) {
    m_currentKey = KeyboardView::hitTest(x, y, m_session.diyEditMode());
    if (m_currentKey == kNoKey || isMediaKeyIndex(m_currentKey)) return;
    if (!m_session.diyEditMode()) {
        m_actions.editKey(m_currentKey);
        return;
    }
    // With no DIY effect chosen (a profile can bring one in while colouring is
    // on) there is no table to paint: the click does nothing, not even ask.
    if (diyTableOf(m_session.working().effectCode()) < 0) return;
    const std::uint8_t key = m_currentKey;
    if (auto c = m_actions.pickColour()) m_session.setKeyColour(key, *c);
}

}  // namespace korvex
