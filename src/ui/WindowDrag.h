#pragma once
// Moving a borderless window by its background. The window system moves it
// where it can (xdg_toplevel.move on Wayland, where a client cannot place its
// own window at all; _NET_WM_MOVERESIZE under an X11 window manager); where it
// cannot, the window follows the mouse by hand. Every window asks this one,
// so a drag behaves the same in all of them. The window decides when a press
// may drag.

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace korvex {

class WindowDrag {
public:
    explicit WindowDrag(QWidget* window) : m_window(window) {}

    // A left-button press: no drag yet.
    void pressed(const QMouseEvent* e);
    // A move while the window follows the mouse by hand: it moves; true when taken.
    bool follow(const QMouseEvent* e);
    // The drag begins; true when the window system took the move (then it
    // keeps the button's release to itself and the press ends here).
    bool start(const QMouseEvent* e);
    // The window system moves the window.
    bool systemMoving() const { return m_systemMoving; }
    // A drag of either kind is under way.
    bool active() const { return m_dragging || m_systemMoving; }
    // A left-button release: true when it ended a drag (no click then).
    bool released();
    // The window is opened afresh: whatever drag there was is over.
    void cancel() { m_dragging = m_systemMoving = false; }

private:
    QWidget* m_window;
    bool m_dragging = false;
    bool m_systemMoving = false;
    QPoint m_offset;
};

}  // namespace korvex
