#pragma once
// What a click or a mouse move on the main window means: the fixed hit regions
// in their order, the help menu and the two drop-down lists that swallow
// clicks while open, the panel's edits (through the session's edit API), and
// the key click. The Qt window forwards mouse input here and draws the state;
// anything that leaves the state (dialogs, Apply, hiding) is asked of
// MainWindowActions. Window thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/Geometry.h"
#include "device/SettingsImage.h"
#include "session/Session.h"

namespace korvex {

class MainWindowActions {
public:
    virtual ~MainWindowActions() = default;
    virtual void minimise() = 0;          // hide into the tray
    virtual void saveOnExit() = 0;        // keymap.bin from the synced copies, end the program
    virtual void discardAndHide() = 0;    // "Close"
    virtual void apply() = 0;             // "Apply"
    virtual void openMacroManager() = 0;  // "Macro Manager"
    virtual void openProfiles() = 0;      // "Profile"
    virtual void openHomepage() = 0;      // the logo
    virtual void factoryReset() = 0;      // after the user confirmed
    virtual void startUpdater() = 0;
    virtual void editKey(int keyIndex) = 0;
    // The colour picker, starting from black; none when cancelled.
    virtual std::optional<Rgb> pickColour() = 0;
    // An OK/Cancel question; true for OK.
    virtual bool confirm(const std::string& text, const std::string& title) = 0;
};

struct MoveOutcome {
    bool repaint = false;
    bool startDrag = false;  // the press began on the background: move the window
};

class MainWindowModel {
public:
    // The session outlives the model; the model reads its state and edits it
    // only through its edit API.
    MainWindowModel(Session& session, MainWindowActions& actions);

    // Region result under a window point (hit:: values), hit::None for none.
    static int hitTest(int x, int y, int effectCode);

    void leftButtonDown(int x, int y);
    // Returns true when the window should repaint. Every release may have
    // closed a list or changed the state, so it is always true.
    bool leftButtonUp(int x, int y);
    MoveOutcome mouseMove(int x, int y, bool leftButtonDown);

    // The press no longer counts (the window manager took it for a move).
    void cancelPress() {
        m_leftHeld = false;
        m_pressOnBackground = false;
    }
    // Closes the lists and the help menu (end of set-up, end of a reset).
    void closePopups();

    bool effectListOpen() const { return m_effectListOpen; }
    bool responseListOpen() const { return m_responseListOpen; }
    bool helpMenuOpen() const { return m_helpMenuOpen; }
    bool diyEditMode() const { return m_session.diyEditMode(); }
    void setHelpMenuOpen(bool open) { m_helpMenuOpen = open; }
    int hoveredRow() const { return m_hoveredRow; }
    int markedEffectRow() const { return m_markedEffectRow; }
    std::uint8_t currentKeyIndex() const { return m_currentKey; }
    void setCurrentKeyIndex(std::uint8_t k) { m_currentKey = k; }

    bool speedSliderVisible() const;
    bool brightnessSliderVisible() const;
    bool coloursVisible() const { return !isDiyEffect(m_session.working().effectCode()); }
    bool directionVisible() const;
    // Row of the effect list for the current code, -1 when the code is not listed.
    int effectRow() const;

private:
    void effectListClick(int x, int y);
    void responseListClick(int x, int y);
    void helpMenuClick(int x, int y);
    void regionAction(int result);
    void swatchClick(int k);
    void keyClick(int x, int y);

    Session& m_session;
    MainWindowActions& m_actions;
    bool m_effectListOpen = false;
    bool m_responseListOpen = false;
    bool m_helpMenuOpen = false;
    bool m_leftHeld = false;
    bool m_pressOnBackground = false;
    int m_hoveredRow = -1;
    int m_markedEffectRow = -1;
    std::uint8_t m_currentKey = kNoKey;
    std::uint8_t m_lastHoveredKey = kNoKey;
};

}  // namespace korvex
