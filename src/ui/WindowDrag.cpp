/*
 * Turns a press and the moves after it into a window move. pressed() must come first, since both
 * ways of moving by hand use its offset; start() falls back to them only when the system refuses
 * the move.
 */
#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace korvex {

void WindowDrag::pressed(const QMouseEvent* e) {
    m_dragging = false;
    m_systemMoving = false;
    // Pointer at (300, 200) and frame at (250, 180) give (50, 20), which later moves subtract
    // again.
    m_offset = e->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
}

bool WindowDrag::follow(const QMouseEvent* e) {
    if (!m_dragging || !(e->buttons() & Qt::LeftButton)) return false;
    m_window->move(e->globalPosition().toPoint() - m_offset);
    return true;
}

bool WindowDrag::start(const QMouseEvent* e) {
    if (m_window->windowHandle() && m_window->windowHandle()->startSystemMove()) {
        m_systemMoving = true;
        return true;
    }
    m_dragging = true;
    m_window->move(e->globalPosition().toPoint() - m_offset);
    return false;
}

bool WindowDrag::released() {
    if (!m_dragging && !m_systemMoving) return false;
    m_dragging = false;
    m_systemMoving = false;
    return true;
}

}  // namespace korvex
