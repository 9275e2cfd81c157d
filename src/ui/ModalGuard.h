#pragma once
// Keeps an open modal window in front of the windows it blocks. Every editor
// window is a transient child of the window it belongs to, and X11 window
// managers and most Wayland compositors keep such a child above its parent.
// Some do not (sway raises whichever floating window is clicked), and then one
// click on the blocked main window hid the modal dialog behind it while the
// main window ignored every click. Whenever a window the modal one blocks
// becomes active, the modal one comes back to the front (on Wayland it is
// mapped anew, which every compositor puts in front; an activation request
// may only mark it urgent), and the refused click is marked with a beep.
//
// One object on the application (CZerkalApp installs it); window thread only.

#include <QObject>

namespace korvex {

class ModalGuard final : public QObject {
    Q_OBJECT
public:
    explicit ModalGuard(QObject* parent = nullptr);

    // How often a blocked window was activated and the modal one brought back.
    int broughtBack() const { return m_broughtBack; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_broughtBack = 0;
    bool m_pending = false;
};

}  // namespace korvex
