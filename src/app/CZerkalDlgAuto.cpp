// The main window's part in automatic profiles: the watcher lives as long as
// the window, and what the switcher has to say goes to the tray.

#include <QApplication>

#include "app/AutoProfileWatch.h"
#include "app/AutoProfilesDlg.h"
#include "app/CZerkalDlg.h"
#include "app/MainWindowTray.h"

namespace korvex {

void CZerkalDlg::setUpAutoProfiles() {
    m_auto = new AutoProfileWatch(m_core, this);
    connect(m_auto, &AutoProfileWatch::said, this, [this](const QString& line) {
        if (m_tray) m_tray->showMessage(tr("Automatic profiles"), line, QSystemTrayIcon::Information, 5000);
    });
    // Why it is not switching shows in the status line and the tray as it changes.
    connect(m_auto, &AutoProfileWatch::changed, this, [this] {
        const QString note = autoProfilesNote();
        if (note == m_autoNote) return;
        m_autoNote = note;
        showActiveProfile();
        invalidate();
    });
}

QString CZerkalDlg::autoProfilesNote() const {
    if (!m_auto) return {};
    const std::string state = m_auto->profiles().state();
    return state == "on" || state == "off" ? QString() : autoStateText(state, m_auto->problemShown());
}

AutoProfilesDlg* CZerkalDlg::autoProfilesDialog() const {
    return m_autoDialog;
}

void CZerkalDlg::openAutoProfiles() {
    if (!m_autoDialog) m_autoDialog = new AutoProfilesDlg(m_core, *m_auto, this);
    // Opened from a modal window (the profile manager's menu) it is a modal
    // child of that window, which would block it otherwise; from the main
    // window's own menu it is a free window beside it.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal && modal != m_autoDialog ? modal : this;
    if (m_autoDialog->parentWidget() != owner) {
        m_autoDialog->hide();
        m_autoDialog->setParent(owner, m_autoDialog->windowFlags());
    }
    const Qt::WindowModality modality = owner == this ? Qt::NonModal : Qt::WindowModal;
    if (m_autoDialog->windowModality() != modality) {
        m_autoDialog->hide();
        m_autoDialog->setWindowModality(modality);
    }
    m_autoDialog->open();
}

}  // namespace korvex
