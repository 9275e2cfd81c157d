#pragma once
// What the main window means: its regions (kMainRegions), the help menu and
// the two drop-down lists that swallow presses while open, the panel's edits
// (through the session's edit API), and the key press. Mouse input arrives in
// pixels and meets the one hit test here; the keyboard and accessibility
// tools give the same commands by region. The Qt window draws the state;
// anything that leaves the state (dialogs, Apply, hiding) is asked of
// MainWindowActions. Window thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Geometry.h"
#include "device/SettingsImage.h"
#include "session/Session.h"

namespace korvex {

// One entry of the menu a header's ▼ opens, in the window's language.
struct MenuChoice {
    std::string text;
    bool checked = false;
    bool startsGroup = false;  // a separator above it
};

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
    // The menu under a header's ▼ (`arrow`), opened on its checked entry; the
    // entry chosen, none when it closed without a choice.
    virtual std::optional<std::size_t> chooseFromMenu(hit::Region arrow,
                                                      const std::vector<MenuChoice>& choices) = 0;
};

struct MoveOutcome {
    bool repaint = false;
    bool startDrag = false;       // the press began on the background: move the window
    bool helpRowChanged = false;  // the help menu row under the mouse changed (the cursor follows)
};

class MainWindowModel {
public:
    // The session outlives the model; the model reads its state and edits it
    // only through its edit API.
    MainWindowModel(Session& session, MainWindowActions& actions);

    // ------------------------------------------------------------ the edge
    // The one hit test: the region under a window point, hit::None for none.
    static hit::Region hitTest(int x, int y, int effectCode);

    // Mouse input in window pixels; each turns the point into a region, a key
    // or a row and gives the command below.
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

    // ------------------------------------------------------------ commands
    // A press on a region, as a click on it does: while the help menu or a
    // list is open the press closes it (a help row acts as it closes).
    void press(hit::Region region);
    // A press on key k (KeyLayout's index), as a click on it does.
    void pressKey(int k);
    // The effect list's row / the response list's row (0 = 2 ms) chosen; the list closes.
    void chooseEffect(int row);
    void chooseResponseTime(int row);
    void setGameMode(bool on) { m_session.setGameMode(on); }
    void setWinLock(bool on) { m_session.setWinLock(on); }
    // The open list's marked row moves by `delta` / the marked row is chosen /
    // the list closes with nothing chosen. False when no list is open.
    bool moveInList(int delta);
    bool chooseInList();
    bool closeList();
    // Esc: closes the open list or the help menu; false when none is open.
    bool dismissPopup();
    // Closes the lists and the help menu (end of set-up, end of a reset).
    void closePopups();

    // ------------------------------------------------------------ state
    bool effectListOpen() const { return m_effectListOpen; }
    bool responseListOpen() const { return m_responseListOpen; }
    bool helpMenuOpen() const { return m_helpMenuOpen; }
    bool diyEditMode() const { return m_session.diyEditMode(); }
    void setHelpMenuOpen(bool open) { m_helpMenuOpen = open; }
    int hoveredRow() const { return m_hoveredRow; }
    // The help menu row that acts under the mouse (0 or 1), -1 none.
    int helpHoverRow() const { return m_helpHoverRow; }
    int markedEffectRow() const { return m_markedEffectRow; }
    std::uint8_t currentKeyIndex() const { return m_currentKey; }
    void setCurrentKeyIndex(std::uint8_t k) { m_currentKey = k; }

    bool speedSliderVisible() const;
    bool brightnessSliderVisible() const;
    bool coloursVisible() const { return !isDiyEffect(m_session.working().effectCode()); }
    bool directionVisible() const;
    // Row of the effect list for the current code, -1 when the code is not listed.
    int effectRow() const;

    // Whether a region is drawn (and so offered to the keyboard and to
    // accessibility tools) now; an open list or menu covers what lies under it.
    bool regionShown(hit::Region region) const;
    // The checked state of a radio region.
    bool regionChecked(hit::Region region) const;
    // The entries of the menu under the Game Mode or Report Rate header's ▼.
    std::vector<MenuChoice> arrowMenu(hit::Region arrow) const;
    // What a box shows: the effect's name, the response time; empty for others.
    std::string regionValue(hit::Region region) const;
    // What key k does now, in words for accessibility tools ("sends B",
    // "plays macro Macro_001"); "as it comes" for a key in its factory state.
    std::string keyAssignmentText(int k) const;

private:
    void regionAction(hit::Region region);
    void openArrowMenu(hit::Region arrow);
    void helpRowAction(int row);
    void swatchClick(int k);
    void keyClick(std::uint8_t key);
    // The list row under the keyboard's mark, as the mouse would hover it.
    void hoverRow(int row);

    Session& m_session;
    MainWindowActions& m_actions;
    bool m_effectListOpen = false;
    bool m_responseListOpen = false;
    bool m_helpMenuOpen = false;
    bool m_leftHeld = false;
    bool m_pressOnBackground = false;
    int m_hoveredRow = -1;
    int m_helpHoverRow = -1;
    int m_markedEffectRow = -1;
    std::uint8_t m_currentKey = kNoKey;
    std::uint8_t m_lastHoveredKey = kNoKey;
};

}  // namespace korvex
