#pragma once
// The "Automatic profiles" window: the desktop's focus backend and its state,
// the live "In front now" line with "Add a rule for this application", the
// rule list (order, on/off, profile, delete), what happens when no rule
// matches, and the switches to turn the feature on and to pause it. What it
// shows comes from AutoProfilesModel; every change goes to AutoProfiles.
//
// Window thread; one instance for the run, opened again each time.

#include <QDialog>
#include <QStringList>

#include "platform/UserText.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace korvex {

class AutoProfileWatch;
class Session;

class AutoProfilesDlg : public QDialog {
    Q_OBJECT
public:
    AutoProfilesDlg(Session& session, AutoProfileWatch& watch, QWidget* parent = nullptr);
    ~AutoProfilesDlg() override;

    // Shows the window and brings it to the front.
    void open();
    // Everything again from the state (also on each change while shown).
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void report(const Text& refused);
    std::vector<std::string> profileNames();
    void addForFront();
    void moveSelected(int by);
    void deleteSelected();

    Session& m_session;
    AutoProfileWatch& m_watch;
    QCheckBox* m_on;
    QCheckBox* m_pause;
    QLabel* m_state;
    QLabel* m_desktop;
    QPushButton* m_enable;
    QLabel* m_front;
    QComboBox* m_candidates;
    QPushButton* m_add;
    QTableWidget* m_rules;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_delete;
    QComboBox* m_fallback;
    QLabel* m_message;
    QStringList m_candidateNames;
    bool m_filling = false;
};

}  // namespace korvex
