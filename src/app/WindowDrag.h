#pragma once
// Moving the borderless main window by its background: handed to the window
// manager where it can move windows (Wayland allows nothing else), followed
// by hand elsewhere. The window's model decides when a press may drag.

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
    // The drag begins; true when the window manager took the move (then it
    // keeps the button's release to itself and the press ends here).
    bool start(const QMouseEvent* e);
    // The window manager moves the window.
    bool systemMoving() const { return m_systemMoving; }
    // A left-button release: true when it ended a drag (no click then).
    bool released();

private:
    QWidget* m_window;
    bool m_dragging = false;
    bool m_systemMoving = false;
    QPoint m_offset;
};

}  // namespace korvex
