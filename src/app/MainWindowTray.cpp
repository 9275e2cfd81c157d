#include "app/MainWindowTray.h"
#include "app/QtText.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "app/Logging.h"
#include "app/Prompter.h"
#include "profiles/ProfileStore.h"
#include "session/Autostart.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/DarkStyle.h"

namespace korvex {

namespace {

constexpr int kExitCommand = 32772;

}  // namespace

void addAutostartItem(QMenu* menu, QWidget* parent, Prompter& prompter) {
    QAction* item = menu->addAction(QStringLiteral("Start with the session"));
    item->setCheckable(true);
    auto refresh = [item] { item->setChecked(autostartStatus(currentAutostartEnvironment()).enabled); };
    refresh();
    QObject::connect(menu, &QMenu::aboutToShow, item, refresh);
    QObject::connect(item, &QAction::triggered, item, [parent, &prompter, refresh](bool on) {
        AutostartResult r = setAutostart(currentAutostartEnvironment(), on);
        if (r.ok) qCDebug(lcUi) << "autostart" << (on ? "on:" : "off:") << r.file.c_str();
        if (!r.ok) {
            qCWarning(lcUi).noquote() << qs(r.error);
            prompter.warn(parent, QStringLiteral("Korvex"), qs(r.error));
        }
        refresh();
    });
}

void showWindowMenu(QWidget* window, Prompter& prompter, QPoint at, std::function<void()> autoProfiles) {
    QMenu menu(window);
    applyDarkMenu(&menu);
    QAction* about = menu.addAction(QStringLiteral("About Zerkal(&A)..."));
    addAutostartItem(&menu, window, prompter);
    QAction* automatic = autoProfiles ? menu.addAction(QStringLiteral("Automatic profiles...")) : nullptr;
    QAction* chosen = menu.exec(at);
    if (chosen == about) prompter.about(window);
    if (chosen && chosen == automatic) autoProfiles();
}

MainWindowTray::MainWindowTray(QWidget* window, Prompter& prompter, std::filesystem::path profileFolder,
                               Choices choices)
    : QObject(window), m_profileFolder(std::move(profileFolder)), m_choices(std::move(choices)) {
    m_icon = new QSystemTrayIcon(appQIcon(), window);
    m_icon->setToolTip(QStringLiteral("Korvex"));
    m_menu = new QMenu(window);
    applyDarkMenu(m_menu);
    addAutostartItem(m_menu, window, prompter);
    fillProfileMenu();
    connect(m_menu, &QMenu::aboutToShow, this, &MainWindowTray::fillProfileMenu);
    if (m_choices.autoProfiles) {
        QAction* automatic = m_menu->addAction(QStringLiteral("Automatic profiles..."));
        connect(automatic, &QAction::triggered, this, [this] { m_choices.autoProfiles(); });
    }
    QAction* exit = m_menu->addAction(QStringLiteral("Exit"));
    exit->setData(kExitCommand);
    connect(exit, &QAction::triggered, this, [this] { m_choices.exit(); });
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        // Status-notifier trays (KDE, GNOME's AppIndicator, XFCE) only ever
        // report a plain click; without this the hidden window would be
        // out of reach there.
        if (r == QSystemTrayIcon::DoubleClick || r == QSystemTrayIcon::Trigger) m_choices.show();
    });
    m_icon->show();
}

void MainWindowTray::fillProfileMenu() {
    for (QAction* a : std::as_const(m_profileActions)) {
        m_menu->removeAction(a);
        a->deleteLater();
    }
    m_profileActions.clear();
    ProfileStore store(m_profileFolder);
    if (const ProfileResult r = store.Refresh(); !r.ok) qCWarning(lcFiles).noquote() << qs(r.line());
    // The profiles go first, above "Start with the session" and "Exit".
    QAction* before = m_menu->actions().value(0);
    auto add = [&](QAction* a) {
        m_menu->insertAction(before, a);
        m_profileActions << a;
    };
    for (const ProfileEntry& e : store.profiles()) {
        auto* a = new QAction(qs(e.name), m_menu);
        a->setCheckable(true);
        a->setChecked(e.name == m_active);
        connect(a, &QAction::triggered, this, [this, name = e.name] { m_choices.profile(name); });
        add(a);
    }
    if (store.profiles().empty()) {
        auto* none = new QAction(QStringLiteral("No profiles yet"), m_menu);
        none->setEnabled(false);
        add(none);
    }
    auto* separator = new QAction(m_menu);
    separator->setSeparator(true);
    add(separator);
}

}  // namespace korvex

namespace korvex {

void MainWindowTray::setActiveProfile(const std::string& name, const QString& label, const QString& autoNote) {
    QString tip = QStringLiteral("Korvex");
    // Appended, not .arg()ed: a profile name may hold "%1".
    if (!label.isEmpty()) tip += QStringLiteral("\nProfile: ") + label;
    if (!autoNote.isEmpty()) tip += QStringLiteral("\nAutomatic profiles: ") + autoNote;
    if (m_icon->toolTip() != tip) m_icon->setToolTip(tip);
    if (name == m_active) return;
    m_active = name;
    for (QAction* a : std::as_const(m_profileActions))
        if (a->isCheckable()) a->setChecked(a->text() == qs(name));
}

}  // namespace korvex
