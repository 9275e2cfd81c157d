#include "ui/ModalGuard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace korvex {

ModalGuard::ModalGuard(QObject* parent) : QObject(parent) {}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || m_pending) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window || !modal->isVisible()) return false;
    // Windows the modal one leaves free (its own children, popups) are not blocked.
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->isTopLevel()) return false;
    for (QWidget* w = window; w; w = w->parentWidget())
        if (w == modal) return false;
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) return false;
    // After the activation has run its course: asked within it, the
    // compositor may give the focus back to the window just clicked.
    m_pending = true;
    QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
        m_pending = false;
        if (!modal || !modal->isVisible() || QApplication::activeModalWidget() != modal) return;
        ++m_broughtBack;
        QApplication::beep();
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            // A Wayland compositor may leave an activation request at marking
            // the window urgent (sway's default), but a window mapped anew is
            // put in front and focused. The base class's hide and show: a
            // dialog's own hide would end its modal loop.
            modal->QWidget::setVisible(false);
            modal->QWidget::setVisible(true);
        }
        modal->raise();
        modal->activateWindow();
    });
    return false;
}

}  // namespace korvex
