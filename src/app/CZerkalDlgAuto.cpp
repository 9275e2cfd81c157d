// The main window's part in automatic profiles: the watcher lives as long as
// the window, and what the switcher has to say goes to the tray.

#include "app/AutoProfileWatch.h"
#include "app/AutoProfilesDlg.h"
#include "app/CZerkalDlg.h"
#include "app/MainWindowTray.h"

namespace korvex {

void CZerkalDlg::setUpAutoProfiles() {
    m_auto = new AutoProfileWatch(m_core, this);
    connect(m_auto, &AutoProfileWatch::said, this, [this](const QString& line) {
        if (m_tray)
            m_tray->showMessage(QStringLiteral("Automatic profiles"), line, QSystemTrayIcon::Information,
                                5000);
    });
}

void CZerkalDlg::openAutoProfiles() {
    if (!m_autoDialog) m_autoDialog = new AutoProfilesDlg(m_core, *m_auto, this);
    m_autoDialog->open();
}

}  // namespace korvex
