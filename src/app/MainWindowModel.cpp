#include "app/MainWindowModel.h"

#include "app/KeyboardView.h"
#include "keys/KeyLayout.h"

namespace korvex {

MainWindowModel::MainWindowModel(SettingsImage& working, bool& diyEditMode, MainWindowActions& actions)
    : m_image(working), m_actions(actions), m_diyEditMode(diyEditMode) {}

int MainWindowModel::hitTest(int x, int y, int effectCode) {
    for (const HitRegion& r : kHitRegions) {
        if (r.diyEffectsOnly && !isDiyEffect(effectCode)) continue;
        if (r.rect.contains(x, y)) return r.result;
    }
    return hit::None;
}

bool MainWindowModel::speedSliderVisible() const {
    const int code = m_image.effectCode();
    return !m_effectListOpen && !m_responseListOpen && code != kEffectStatic && code < kEffectSpeedless;
}

bool MainWindowModel::brightnessSliderVisible() const {
    return !m_effectListOpen && !m_responseListOpen;
}

bool MainWindowModel::directionVisible() const {
    const int code = m_image.effectCode();
    return code == kEffectWave || code == kEffectRadar;
}

int MainWindowModel::effectRow() const {
    for (std::size_t i = 0; i < kEffects.size(); ++i)
        if (kEffects[i].code == m_image.effectCode()) return static_cast<int>(i);
    return -1;
}

void MainWindowModel::normaliseForPaint() {
    const int code = m_image.effectCode();
    if (code >= kEffectFirstDiy) return;
    Byte& mode = m_image.colourMode();
    if (mode == 0)
        mode = 1;
    else if (mode > kMultiColour)
        mode = kMultiColour;
    if (code == kEffectWave || code == kEffectSpectrum) mode = kMultiColour;
}

void MainWindowModel::closePopups() {
    m_effectListOpen = false;
    m_responseListOpen = false;
    m_helpMenuOpen = false;
    m_hoveredRow = -1;
}

void MainWindowModel::diyModeFromEffect() {
    m_diyEditMode = isDiyEffect(m_image.effectCode());
}

void MainWindowModel::leftButtonDown(int x, int y) {
    m_leftHeld = true;
    // Only a press on bare background may drag the window; a press that starts
    // on a button or a key and slides off must not.
    m_pressOnBackground = !m_effectListOpen && !m_responseListOpen && !m_helpMenuOpen &&
                          hitTest(x, y, m_image.effectCode()) == hit::None &&
                          KeyboardView::hitTest(x, y, m_diyEditMode) == kNoKey;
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

    m_currentKey = KeyboardView::hitTest(x, y, m_diyEditMode);
    const bool onRegion = hitTest(x, y, m_image.effectCode()) != hit::None;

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
    const int result = hitTest(x, y, m_image.effectCode());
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
    m_image.effectCode() = code;
    m_markedEffectRow = row;
    m_diyEditMode = isDiyEffect(code);
    if (code == kEffectStatic && m_image.colourMode() == kMultiColour) m_image.colourMode() = 1;
    if (code == kEffectWave || code == kEffectSpectrum) m_image.colourMode() = kMultiColour;
}

void MainWindowModel::responseListClick(int x, int y) {
    m_responseListOpen = false;
    m_hoveredRow = -1;
    if (kResponseListRect.contains(x, y))
        m_image.responseTime() = static_cast<Byte>((y - kResponseListRect.top) / kListRowHeight + 1);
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
            m_image.effectDirection() = 3;
            break;
        case hit::DirectionBottom:
            m_image.effectDirection() = 4;
            break;
        case hit::DirectionRight:
            m_image.effectDirection() = 2;
            break;
        case hit::DirectionLeft:
            m_image.effectDirection() = 1;
            break;
        case hit::MacroManager:
            m_actions.openMacroManager();
            break;
        case hit::GameModeOn:
            m_image.gameMode() = 1;
            break;
        case hit::GameModeOff:
            m_image.gameMode() = 0;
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
            m_image.winLock() = 1;
            break;
        case hit::WinLockOff:
            m_image.winLock() = 0;
            break;
        case hit::KeymapToggle:
            m_diyEditMode = false;
            break;
        case hit::DiyToggle:
            m_diyEditMode = true;
            break;
        default:
            if (result >= hit::Swatch0 && result <= hit::SwatchMulti) swatchClick(result - hit::Swatch0);
            break;  // headers and the unused area do nothing
    }
}

void MainWindowModel::swatchClick(int k) {
    const int code = m_image.effectCode();
    if (isDiyEffect(code)) return;
    if (k == 7) {
        if (code != kEffectStatic) m_image.colourMode() = kMultiColour;
        return;
    }
    if (code == kEffectWave || code == kEffectSpectrum) return;
    if (m_image.colourMode() == k + 1) {
        if (auto c = m_actions.pickColour()) m_image.setColour(static_cast<std::size_t>(k), *c);
    }
    m_image.colourMode() = static_cast<Byte>(k + 1);
}

void MainWindowModel::keyClick(int x, int y) {
    m_currentKey = KeyboardView::hitTest(x, y, m_diyEditMode);
    if (m_currentKey == kNoKey || isMediaKeyIndex(m_currentKey)) return;
    if (!m_diyEditMode) {
        m_actions.editKey(m_currentKey);
        return;
    }
    // DIY colouring writes into the table of the chosen DIY effect; with any
    // other effect (a profile can bring one in while colouring is on) there is
    // no table to write, so the click does nothing.
    const int code = m_image.effectCode();
    if (!isDiyEffect(code) || code - kEffectFirstDiy >= static_cast<int>(kDiyTableCount)) return;
    const std::uint8_t key = m_currentKey;
    if (auto c = m_actions.pickColour())
        m_image.setDiyColour(static_cast<std::size_t>(code - kEffectFirstDiy), KeyLayout[key].position, *c);
}

}  // namespace korvex
