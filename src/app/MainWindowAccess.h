#pragma once
// The main window for the keyboard and for accessibility tools. Everything in
// the window is a drawn picture, so each hit region and each key gets a
// stand-in: an invisible child widget over the region that draws nothing and
// lets every mouse event through to the window. The stand-ins of the panel's
// controls and of Profile, Close and Apply take focus in reading order (with
// the three sliders among them); Space or Enter on one acts as a click on its
// region, arrow keys move through an open list, Esc closes an open list or
// the help menu. The keyboard picture is one stop among them: the arrow keys
// move from key to key by where the keys lie, Space or Enter presses one. Every stand-in tells
// accessibility tools its name, role, value and checked state, and offers a
// press action, so a screen reader can operate the window.
//
// The window owns this; everything runs on the window thread. The stand-ins
// read the state from the model when asked and act only through the model's
// commands (press a region or a key, move in a list), the same the mouse's
// clicks end in.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "app/Geometry.h"
#include "app/MainWindowModel.h"

class QWidget;

namespace korvex {

class CBitSlider;
class RegionProxy;

// Name of key `k` for accessibility tools: its full name, or what the picture
// shows on the media keys.
QString keyAccessibleName(int k);

class MainWindowAccess : public QObject {
    Q_OBJECT
public:
    // Creates the stand-ins over `window`; the sliders join the focus chain
    // in their places. `changed` runs after every command given here (the
    // window draws again).
    MainWindowAccess(QWidget* window, MainWindowModel& model, CBitSlider* brightness, CBitSlider* speed,
                     CBitSlider* reportRate, std::function<void()> changed);
    // Takes the stand-ins with it; the window ends this before its own end.
    ~MainWindowAccess() override;

    const MainWindowModel& model() const { return m_model; }
    // Shows or hides each stand-in as its region is drawn or not.
    void sync();
    // The control that shows a focus ring (came there by keyboard), or null.
    QWidget* ringed() const;
    // Focus chain order, for tests and for the paint.
    const std::vector<QWidget*>& focusChain() const { return m_chain; }
    // Keys the window itself takes and drops when no control has the focus:
    // Enter, Esc and F1 neither end the window nor ask for help.
    static bool swallowedByWindow(int key);
    // The stand-in of a hit result or of a key, or null.
    QWidget* proxyFor(int result) const;
    QWidget* keyProxy(int key) const;
    // Gives key k the focus, as the arrow keys do; it becomes the picture's Tab stop.
    QWidget* focusKey(int k);

Q_SIGNALS:
    // Focus entered or left a control: the ring moves.
    void ringChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class RegionProxy;
    void pressed(RegionProxy* proxy);
    bool keyOnProxy(RegionProxy* proxy, int key);
    void changed();

    QWidget* m_window;
    MainWindowModel& m_model;
    std::function<void()> m_changed;
    std::vector<RegionProxy*> m_regions;
    std::vector<RegionProxy*> m_keys;
    std::vector<QWidget*> m_chain;
    QPointer<QWidget> m_ringed;
};

}  // namespace korvex
