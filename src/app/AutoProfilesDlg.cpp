/*
 * Shows the automatic profiles' settings and live state and lets the user edit them. The widgets
 * hold no settings of their own: an edit goes to a setter of AutoProfiles, its answer to report(),
 * and refresh() then fills the window again from what is stored. The watch's changed signal leads
 * to the same refresh() while the window is visible. m_filling is set during that filling so that
 * the signals it causes are not taken for edits. Showing and hiding the window tells the watch
 * whether its live line is needed.
 */
#include "app/AutoProfilesDlg.h"
#include "ui/UserTextQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AutoProfileWatch.h"
#include "app/QtText.h"
#include "app/focus/GnomeFocusWatcher.h"
#include "session/ActiveProfile.h"
#include "session/AutoProfilesModel.h"
#include "session/Session.h"
#include "ui/DarkStyle.h"
#include "ui/Palette.h"

namespace korvex {

namespace {

// The header labels and the cells filled in refresh() follow this order. ColumnCount has to stay
// last, as its value is the number of columns.
enum Column { EnabledColumn, MatchColumn, ProfileColumn, ColumnCount };

QString css(palette::Colour c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

// The dialog sheet plus the few controls this window has beyond it.
QString autoStyleSheet() {
    // The colours are filled in by position: %1 text, %2 control, %3 control border, %4 dark
    // accent, %5 panel, %6 dim text, %7 bright accent, %8 accent. A colour inserted in the middle
    // of the list shifts every number after it.
    return darkDialogStyleSheet() +
           QStringLiteral(
               "QCheckBox { color: %1; }"
               "QComboBox { background: %2; color: %1; border: 1px solid %3; border-radius: 4px; padding: "
               "3px 8px; }"
               "QComboBox QAbstractItemView { background: %2; color: %1; selection-background-color: %4; }"
               "QTableWidget { background: %2; color: %1; gridline-color: %3; border: 1px solid %3;"
               " selection-background-color: %4; }"
               "QHeaderView::section { background: %5; color: %6; border: 0; padding: 4px; }"
               "QHeaderView { background: %5; } QTableCornerButton::section { background: %5; border: 0; }"
               "QCheckBox::indicator, QTableWidget::indicator { width: 12px; height: 12px; border: 1px solid "
               "%3;"
               " border-radius: 2px; background: %2; }"
               "QCheckBox::indicator:checked, QTableWidget::indicator:checked { background: %8; "
               "border-color: %7; }"
               "QLabel#autoTitle { font-size: 15px; font-weight: bold; }"
               "QLabel#autoMessage { color: %7; }")
               .arg(css(palette::Text), css(palette::Control), css(palette::ControlBorder),
                    css(palette::AccentDark), css(palette::Panel), css(palette::TextDim),
                    css(palette::AccentBright), css(palette::Accent));
}

}  // namespace

// Builds and connects the widgets but fills in no settings; the first showEvent() does that
// through refresh().
AutoProfilesDlg::AutoProfilesDlg(Session& session, AutoProfileWatch& watch, QWidget* parent)
    : QDialog(parent), m_session(session), m_watch(watch) {
    setObjectName(QStringLiteral("AutoProfilesDlg"));
    setWindowTitle(tr("Automatic profiles"));
    setStyleSheet(autoStyleSheet());
    auto* layout = new QVBoxLayout(this);

    auto* title = new QLabel(tr("Automatic profiles"), this);
    title->setObjectName(QStringLiteral("autoTitle"));
    layout->addWidget(title);

    auto* switches = new QHBoxLayout;
    m_on = new QCheckBox(tr("Follow the application in front"), this);
    m_on->setObjectName(QStringLiteral("autoOn"));
    m_pause = new QCheckBox(tr("Pause"), this);
    m_pause->setObjectName(QStringLiteral("autoPause"));
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("autoState"));
    switches->addWidget(m_on);
    switches->addWidget(m_pause);
    switches->addStretch();
    switches->addWidget(m_state);
    layout->addLayout(switches);

    auto* desktop = new QHBoxLayout;
    m_desktop = new QLabel(this);
    m_desktop->setObjectName(QStringLiteral("autoDesktop"));
    m_desktop->setWordWrap(true);
    // GNOME's fix: the shell enables the extension (a new login loads it).
    m_enable = new QPushButton(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("autoEnableExtension"));
    desktop->addWidget(m_desktop, 1);
    desktop->addWidget(m_enable);
    layout->addLayout(desktop);

    auto* front = new QHBoxLayout;
    m_front = new QLabel(this);
    m_front->setObjectName(QStringLiteral("autoInFront"));
    // The names a rule could match it by, the most specific first.
    m_candidates = new QComboBox(this);
    m_candidates->setObjectName(QStringLiteral("autoRuleCandidates"));
    m_candidates->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_add = new QPushButton(tr("Add a rule for this application"), this);
    m_add->setObjectName(QStringLiteral("autoAddForFront"));
    // A long title wraps; the button keeps its whole text.
    m_front->setWordWrap(true);
    // Ignored drops the label's width hint, so a long title cannot widen the window. The stretch
    // of 1 below gives it whatever room the other two leave.
    m_front->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    front->addWidget(m_front, 1);
    front->addWidget(m_candidates);
    front->addWidget(m_add);
    layout->addLayout(front);

    m_rules = new QTableWidget(0, ColumnCount, this);
    m_rules->setObjectName(QStringLiteral("autoRules"));
    m_rules->setHorizontalHeaderLabels({tr("On"), tr("Application"), tr("Profile")});
    // The row header numbers the rules from 1, which shows their order, the thing Up and Down
    // change.
    m_rules->verticalHeader()->setVisible(true);
    m_rules->horizontalHeader()->setSectionResizeMode(MatchColumn, QHeaderView::Stretch);
    m_rules->horizontalHeader()->setSectionResizeMode(EnabledColumn, QHeaderView::ResizeToContents);
    m_rules->setColumnWidth(ProfileColumn, 150);
    m_rules->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rules->setSelectionMode(QAbstractItemView::SingleSelection);
    // Keeps the text cells from being edited in place. The check boxes still work, as they depend
    // on the item flags and not on the edit triggers.
    m_rules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_rules, 1);

    auto* ruleButtons = new QHBoxLayout;
    m_up = new QPushButton(tr("Up"), this);
    m_up->setObjectName(QStringLiteral("autoUp"));
    m_down = new QPushButton(tr("Down"), this);
    m_down->setObjectName(QStringLiteral("autoDown"));
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("autoDelete"));
    ruleButtons->addWidget(m_up);
    ruleButtons->addWidget(m_down);
    ruleButtons->addWidget(m_delete);
    ruleButtons->addStretch();
    layout->addLayout(ruleButtons);

    auto* fallback = new QHBoxLayout;
    fallback->addWidget(new QLabel(tr("When no rule matches:"), this));
    m_fallback = new QComboBox(this);
    m_fallback->setObjectName(QStringLiteral("autoFallback"));
    m_fallback->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fallback->addWidget(m_fallback, 1);
    layout->addLayout(fallback);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("autoMessage"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("autoClose"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(560, 460);

    // The handlers below keep this reference, so the watch and its AutoProfiles have to outlive
    // the window.
    AutoProfiles& a = m_watch.profiles();
    // toggled also fires when refresh() calls setChecked(), so without the m_filling test a mere
    // refresh would write the setting back.
    connect(m_on, &QCheckBox::toggled, this, [this, &a](bool on) {
        if (m_filling) return;
        // The watcher follows through AutoProfiles' change notice.
        report(a.setOn(on));
    });
    connect(m_pause, &QCheckBox::toggled, this, [this, &a](bool paused) {
        if (m_filling) return;
        paused ? a.pause(std::nullopt) : a.resume();
        // Neither call gives a refusal to report, so the window is refreshed directly.
        refresh();
    });
    connect(m_enable, &QPushButton::clicked, this, [this] {
        // The shell tells the watcher of the extension's new state; the desktop line follows it.
        const Text why = GnomeFocusWatcher::enableExtension();
        m_message->setText(why.empty() ? tr("GNOME Shell enabled the extension.") : trText(why));
    });
    connect(m_add, &QPushButton::clicked, this, &AutoProfilesDlg::addForFront);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(m_delete, &QPushButton::clicked, this, &AutoProfilesDlg::deleteSelected);
    // itemChanged also fires for items that refresh() puts in. The row number is used as the index
    // of the rule, so the table has to list the rules in the order of the settings.
    connect(m_rules, &QTableWidget::itemChanged, this, [this, &a](QTableWidgetItem* item) {
        if (m_filling || item->column() != EnabledColumn) return;
        report(a.setRuleEnabled(std::size_t(item->row()), item->checkState() == Qt::Checked));
    });
    // activated comes only from a choice by the user, not from setCurrentIndex() or clear(), so
    // this needs no m_filling test.
    connect(m_fallback, &QComboBox::activated, this, [this, &a](int index) {
        report(a.setFallback(AutoProfilesModel::fallbackAt(index, profileNames(), a.settings().fallback)));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A hidden window skips the work; showEvent() refreshes it before it is seen again.
    connect(&m_watch, &AutoProfileWatch::changed, this, [this] {
        if (isVisible()) refresh();
    });
    connect(&m_watch, &AutoProfileWatch::said, m_message, &QLabel::setText);
}

AutoProfilesDlg::~AutoProfilesDlg() = default;

// Shows the window without making it modal. When it is already open, raise() and activateWindow()
// bring it to the front.
void AutoProfilesDlg::open() {
    show();
    raise();
    activateWindow();
}

void AutoProfilesDlg::showEvent(QShowEvent* e) {
    // The live line needs the watcher even while switching is off.
    m_watch.setShown(true);
    // After setShown(), which starts the watcher before it returns, so the desktop line already
    // tells of this watcher or of why it failed.
    refresh();
    QDialog::showEvent(e);
}

void AutoProfilesDlg::hideEvent(QHideEvent* e) {
    // The watcher stops here unless the feature is on or korvexctl asked for the focus a moment
    // ago.
    m_watch.setShown(false);
    QDialog::hideEvent(e);
}

// The order matters: the combo boxes use positions in this list as their indexes.
std::vector<std::string> AutoProfilesDlg::profileNames() {
    std::vector<std::string> names;
    for (const ProfileEntry& p : m_session.profiles().profiles()) names.push_back(p.name);
    return names;
}

// An empty text means the change was accepted, and then the message on show stays. The refresh
// follows in both cases: after a refusal it puts the widget back to the stored value, so a box the
// user ticked is cleared again.
void AutoProfilesDlg::report(const Text& refused) {
    if (!refused.empty()) m_message->setText(trText(refused));
    refresh();
}

// Fills the whole window from the settings and the watch. There must be no return between setting
// and clearing m_filling, or the check boxes would stop taking edits.
void AutoProfilesDlg::refresh() {
    m_filling = true;
    AutoProfiles& a = m_watch.profiles();
    const AutoProfileSettings& s = a.settings();
    const std::vector<std::string> profiles = profileNames();
    m_on->setChecked(s.on);
    m_pause->setEnabled(s.on);
    m_pause->setChecked(a.switcher().paused(a.now()));
    m_state->setText(autoStateText(a.state(), m_watch.problemShown()));
    m_desktop->setText(qs(AutoProfilesModel::desktopLine(
        m_watch.backend().toStdString(), m_watch.problemShown().toStdString(), m_watch.watching())));
    m_enable->setVisible(m_watch.backend() == QLatin1String("gnome") && !m_watch.problem().isEmpty());
    // Never this window itself: the application before it stays in front here.
    const FocusEvent& front = m_watch.inFront();
    const std::string ignored = ignoredFocus(front, int(QCoreApplication::applicationPid()));
    m_front->setText(qs(AutoProfilesModel::inFrontLine(front, ignored)));
    QStringList names;
    // Only the names are wanted here, so the rules are made with an empty profile; addForFront()
    // makes them again with a real one. A window that is ignored offers no names, which also
    // disables the Add button.
    if (ignored.empty())
        for (const AutoRule& r : AutoProfilesModel::candidates(front, {})) names << qs(r.match());
    // The list is rebuilt only when the names differ. Refreshes come with every change of the
    // watch, and rebuilding each time would throw away the name the user has just picked.
    if (names != m_candidateNames) {
        m_candidateNames = names;
        m_candidates->clear();
        m_candidates->addItems(names);
    }
    // With a single name there is nothing to choose, and addForFront() uses the hidden box's index
    // 0.
    m_candidates->setVisible(names.size() > 1);
    m_add->setEnabled(!profiles.empty() && !names.isEmpty());

    // Read before the rows are rebuilt, so that the selection can be put back afterwards.
    const int selected = m_rules->currentRow();
    const std::vector<AutoRuleRow> rows = AutoProfilesModel::rows(s, profiles);
    m_rules->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const AutoRuleRow& r = rows[std::size_t(i)];
        auto* on = new QTableWidgetItem;
        on->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        on->setCheckState(r.enabled ? Qt::Checked : Qt::Unchecked);
        m_rules->setItem(i, EnabledColumn, on);
        m_rules->setItem(i, MatchColumn, new QTableWidgetItem(qs(r.match)));
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("autoRuleProfile%1").arg(i + 1));
        for (const std::string& p : profiles) combo->addItem(qs(p));
        // A profile that no longer exists gets an extra last entry, so the rule still shows what
        // it names. With two profiles this entry is at index 2.
        if (r.profileMissing) combo->addItem(tr("%1 (missing)").arg(qs(r.profile)));
        combo->setCurrentIndex(r.profileMissing ? combo->count() - 1 : combo->findText(qs(r.profile)));
        // Both the row and the profile list are copies, so an index keeps the meaning it had when
        // the box was filled. Choosing the missing entry changes nothing: with two profiles its
        // index 2 fails the size test.
        connect(combo, &QComboBox::activated, this, [this, i, profiles](int index) {
            if (index >= 0 && std::size_t(index) < profiles.size())
                report(m_watch.profiles().setRuleProfile(std::size_t(i), profiles[std::size_t(index)]));
        });
        m_rules->setCellWidget(i, ProfileColumn, combo);
    }
    // The row number is restored, not the rule. After the last rule is deleted, its number is out
    // of range and nothing is selected here.
    if (selected >= 0 && selected < m_rules->rowCount()) m_rules->selectRow(selected);

    m_fallback->clear();
    for (const std::string& c : AutoProfilesModel::fallbackChoices(profiles)) m_fallback->addItem(qs(c));
    const int fb = AutoProfilesModel::fallbackIndex(s.fallback, profiles);
    // An index past the last choice stands for a profile that is missing. With four choices and
    // index 4, the entry added here becomes number 4, so the selection below finds it.
    if (fb >= m_fallback->count())
        m_fallback->addItem(tr("Take the profile %1 (missing)").arg(qs(s.fallback.profile)));
    m_fallback->setCurrentIndex(fb);
    // The longest choice is shown whole, in any language: the window grows for it.
    m_fallback->setMinimumWidth(m_fallback->sizeHint().width());
    m_filling = false;
}

// The new rule gets the active profile, or the first one when none is active. The name stays empty
// only when there are no profiles, and refresh() disables the button in that case.
void AutoProfilesDlg::addForFront() {
    const std::vector<std::string> profiles = profileNames();
    const std::string active = m_session.activeProfile().name();
    const std::string profile = !active.empty()    ? active
                                : profiles.empty() ? std::string()
                                                   : profiles.front();
    const std::vector<AutoRule> candidates = AutoProfilesModel::candidates(m_watch.inFront(), profile);
    // currentIndex() is -1 for an empty box, which becomes 0. The test below then catches an index
    // the fresh list does not have, as the window in front is read anew and may offer fewer names
    // than the box.
    const int chosen = std::max(0, m_candidates->currentIndex());
    if (std::size_t(chosen) >= candidates.size()) return;
    const Text refused = m_watch.profiles().addRule(candidates[std::size_t(chosen)]);
    report(refused);
    // The new row exists only once report() has refreshed the table, so it can be selected no
    // earlier.
    if (refused.empty()) m_rules->selectRow(m_rules->rowCount() - 1);
}

void AutoProfilesDlg::moveSelected(int by) {
    const int row = m_rules->currentRow();
    const int to = row + by;
    // Without a selection the row is -1. The other two tests stop a move beyond either end: Up on
    // row 0 gives -1, Down on the last row gives the row count.
    if (row < 0 || to < 0 || to >= m_rules->rowCount()) return;
    report(m_watch.profiles().moveRule(std::size_t(row), std::size_t(to)));
    // The refresh in report() selects the old row number, where the neighbour now stands; this
    // moves the selection along with the rule.
    m_rules->selectRow(to);
}

void AutoProfilesDlg::deleteSelected() {
    const int row = m_rules->currentRow();
    if (row < 0) return;
    // The refresh keeps the row number, so the next rule moves into the selection: deleting row 1
    // of three leaves row 1 selected, now holding what was row 2.
    report(m_watch.profiles().removeRule(std::size_t(row)));
}

}  // namespace korvex
