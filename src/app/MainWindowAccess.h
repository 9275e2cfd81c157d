#pragma once
// The main window for the keyboard and for accessibility tools. Everything in
// the window is a drawn picture, so each hit region and each key gets a
// stand-in: an invisible child widget over the region that draws nothing and
// lets every mouse event through to the window. The stand-ins of the panel's
// controls and of Profile, Close and Apply take focus in reading order (with
// the three sliders among them); Space or Enter on one acts as a click on its
// region, arrow keys move through an open list. Every stand-in tells
// accessibility tools its name, role, value and checked state, and offers a
// press action, so a screen reader can operate the window.
//
// The window owns this; everything runs on the window thread. The stand-ins
// read the state when asked and never change it themselves: a press goes
// through the same click handling as the mouse.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "app/Geometry.h"

class QWidget;

namespace korvex {

class CBitSlider;
class RegionProxy;

// What accessibility tools are told about one region.
enum class RegionRole { Button, RadioButton, ComboBox, Link, Heading, Key };

// The help menu's rows that act, as regions of their own (row = result - kHelpRowResult).
inline constexpr int kHelpRowResult = 1000;
inline constexpr int kHelpReset = kHelpRowResult + 0;
inline constexpr int kHelpUpdateFirmware = kHelpRowResult + 1;

struct RegionInfo {
    int result;  // hit:: value
    const char* name;
    RegionRole role;
    bool focusable;
};

// The window's hit regions as accessibility tools name them, and the help
// menu's rows; the unused area (hit::Unused15) is not listed.
const std::vector<RegionInfo>& regionInfos();
// Where a region of regionInfos() lies in the window.
PixelRect regionRect(int result);
// Name of key `k` for accessibility tools: its full name, or what the picture
// shows on the media keys.
QString keyAccessibleName(int k);

class MainWindowAccess : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A press on the region (a click at `at`, window coordinates).
        std::function<void(QPoint at)> press;
        // Whether hit result `result` is drawn (and reacts) now.
        std::function<bool(int result)> shown;
        // Checked state of a radio region; value text of a box.
        std::function<bool(int result)> checked;
        std::function<QString(int result)> value;
        // An open list: move its marked row by `delta` / choose the marked row /
        // close it. False when no list is open.
        std::function<bool(int delta)> moveInList;
        std::function<bool()> chooseInList;
        std::function<bool()> closeList;
    };

    // Creates the stand-ins over `window`; the sliders join the focus chain
    // in their places.
    MainWindowAccess(QWidget* window, CBitSlider* brightness, CBitSlider* speed, CBitSlider* reportRate,
                     Hooks hooks);
    // Takes the stand-ins with it; the window ends this before its own end.
    ~MainWindowAccess() override;

    const Hooks& hooks() const;
    // Shows or hides each stand-in as its region is drawn or not.
    void sync();
    // The control that shows a focus ring (came there by keyboard), or null.
    QWidget* ringed() const;
    // Focus chain order, for tests and for the paint.
    const std::vector<QWidget*>& focusChain() const { return m_chain; }
    // The stand-in of a hit result or of a key, or null.
    QWidget* proxyFor(int result) const;
    QWidget* keyProxy(int key) const;

Q_SIGNALS:
    // Focus entered or left a control: the ring moves.
    void ringChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class RegionProxy;
    void pressed(RegionProxy* proxy);
    bool keyOnProxy(RegionProxy* proxy, int key);

    QWidget* m_window;
    Hooks m_hooks;
    std::vector<RegionProxy*> m_regions;
    std::vector<RegionProxy*> m_keys;
    std::vector<QWidget*> m_chain;
    QPointer<QWidget> m_ringed;
};

}  // namespace korvex
