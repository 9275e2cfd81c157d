/*
 * Builds the window's pop-up menu and the tray icon's menu out of the same item-adding functions.
 * The pop-up is made anew for each opening, while the tray's menu lives on, so its ticks and
 * profile list are read again whenever it is about to show. Items report success or failure
 * through the Prompter, and the tray hands the user's choices back through the callbacks it was
 * given. References to the prompter and the session are kept in the items' handlers, so both have
 * to outlive the menus.
 */
#include "app/MainWindowTray.h"
#include "app/QtText.h"
#include "ui/UserTextQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <optional>
#include <utility>

#include "app/Logging.h"
#include "app/Prompter.h"
#include "app/Translations.h"
#include "profiles/ProfileStore.h"
#include "session/Autostart.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/DarkStyle.h"

namespace korvex {

namespace {

// Kept as data on the tray's Exit item; a click acts through the triggered signal, not through
// this number.
constexpr int kExitCommand = 32772;

// Holds the one hook that both menus consult. As a local static it exists from its first use,
// whatever the order in which other globals are set up.
std::function<void(QMenu*, QWidget*, Prompter&)>& menuExtras() {
    static std::function<void(QMenu*, QWidget*, Prompter&)> add;
    return add;
}

}  // namespace

// Replaces any earlier hook, and an empty function removes it. The tray reads the hook once, in
// its constructor, so it has to be set before then; the window's menu reads it at each opening.
void setMenuExtras(std::function<void(QMenu* menu, QWidget* window, Prompter& prompter)> add) {
    menuExtras() = std::move(add);
}

void addAutostartItem(QMenu* menu, QWidget* parent, Prompter& prompter) {
    QAction* item = menu->addAction(QCoreApplication::translate("WindowMenu", "Start with the session"));
    item->setCheckable(true);
    // The tick is taken from the actual autostart state, not remembered, so a change made
    // elsewhere shows at the next opening.
    auto refresh = [item] { item->setChecked(autostartStatus(currentAutostartEnvironment()).enabled); };
    refresh();
    QObject::connect(menu, &QMenu::aboutToShow, item, refresh);
    // By the time this runs, Qt has already flipped the tick, and `on` is the state the user
    // wants.
    QObject::connect(item, &QAction::triggered, item, [parent, &prompter, refresh](bool on) {
        AutostartResult r = setAutostart(currentAutostartEnvironment(), on);
        if (r.ok) qCDebug(lcUi) << "autostart" << (on ? "on:" : "off:") << r.file.c_str();
        if (!r.ok) {
            qCDebug(lcUi).noquote() << qs(r.error.english());  // the box says it
            prompter.warn(parent, QStringLiteral("Korvex"), trText(r.error));
        }
        // Puts the tick back if the change failed. setChecked() does not emit triggered, so this
        // cannot call the handler again.
        refresh();
    });
}

void addLanguageMenu(QMenu* menu, QWidget* parent, Prompter& prompter,
                     const std::filesystem::path& settingsFile) {
    QMenu* languages = menu->addMenu(QCoreApplication::translate("WindowMenu", "Language"));
    applyDarkMenu(languages);
    // Captures by reference only because it is used up within this function. The handler inside
    // outlives it and so copies the path and the code.
    auto add = [&](const QString& text, const QString& code) {
        QAction* a = languages->addAction(text);
        a->setCheckable(true);
        a->setData(code);
        QObject::connect(a, &QAction::triggered, parent, [parent, &prompter, settingsFile, code] {
            const FileResult r = setLanguageSetting(settingsFile, code.toStdString());
            // On failure the message about the next start must not appear, so the handler ends
            // with the warning.
            if (!r.ok) return prompter.warn(parent, QStringLiteral("Korvex"), trText(r.error));
            // The windows and their menus are made once: the language changes with the next start.
            prompter.inform(parent, QStringLiteral("Korvex"),
                            QCoreApplication::translate("WindowMenu",
                                                        "The language changes the next time Korvex starts."));
        });
    };
    // Stored as a code like any language, so the tick finds this choice in the same way as the
    // others.
    add(QCoreApplication::translate("WindowMenu", "As the desktop"), QString::fromLatin1(kFollowDesktop));
    languages->addSeparator();
    add(QStringLiteral("English"), QString::fromLatin1(kEnglish));
    for (const Language& l : shippedLanguages())
        add(QString::fromUtf8(l.nativeName), QString::fromLatin1(l.code));
    // The tick follows the file each time the menu opens: the tray's menu
    // lives as long as the window, and the window's menu may have chosen since.
    auto tick = [languages, settingsFile] {
        const QString now = QString::fromStdString(languageSetting(settingsFile));
        // The separator is among the actions too; the checkable test passes over it.
        for (QAction* a : languages->actions())
            if (a->isCheckable()) a->setChecked(a->data().toString() == now);
    };
    // Run once now for the first state, then again at each opening.
    tick();
    QObject::connect(languages, &QMenu::aboutToShow, languages, tick);
}

// Adds a submenu that picks the key for switching profiles. Each item carries its key name as
// data, with an empty one for "Off", and a choice goes to the session at once. The tick is worked
// out from what the session reports, not from the last click.
void addProfileKeyMenu(QMenu* menu, QWidget* parent, Prompter& prompter, Session& session) {
    QMenu* keys = menu->addMenu(QCoreApplication::translate("WindowMenu", "Profile key"));
    applyDarkMenu(keys);
    auto add = [&](const QString& text, const QString& key) {
        QAction* a = keys->addAction(text);
        a->setCheckable(true);
        a->setData(key);
        QObject::connect(a, &QAction::triggered, parent, [parent, &prompter, &session, key] {
            // Left without a value for "Off", which asks the session to have no profile key.
            std::optional<ProfileKeySetting> wanted;
            if (!key.isEmpty()) wanted = ProfileKeySetting{key.toStdString(), 1};
            const ProfileKeyResult r = session.setProfileKey(wanted);
            if (!r.ok()) return prompter.warn(parent, QStringLiteral("Korvex"), qs(r.error));
            // The message grows in steps: the result, then each of the session's notes, then a
            // reminder while changes still wait to be applied.
            QString said = key.isEmpty()
                               ? QCoreApplication::translate("WindowMenu", "No key switches the profiles now.")
                               : QCoreApplication::translate(
                                     "WindowMenu", "%1 switches to the next profile now, from every profile.")
                                     .arg(key);
            for (const std::string& n : r.notes) said += QStringLiteral("\n\n") + qs(n);
            if (session.pending())
                said += QStringLiteral("\n\n") +
                        QCoreApplication::translate("WindowMenu", "Apply sends it to the keyboard.");
            prompter.inform(parent, QStringLiteral("Korvex"), said);
        });
    };
    add(QCoreApplication::translate("WindowMenu", "Off"), QString());
    keys->addSeparator();
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Prscr",
                            "Scrol", "Pause", "Inst", "Home", "End", "PgUp", "PgDn", "Apps", "RCtrl"})
        add(QString::fromLatin1(key), QString::fromLatin1(key));
    // The tick follows the file each time the menu opens; a key set elsewhere
    // (korvexctl) that the list lacks is shown ticked at its end.
    QAction* other = keys->addAction(QString());
    // This last item only shows a key that is not on offer. It is disabled because it has no
    // handler.
    other->setCheckable(true);
    other->setEnabled(false);
    auto tick = [keys, other, &session] {
        const auto now = session.profileKey();
        // No key set gives an empty string, which equals the data of "Off", so that item is ticked
        // and counts as listed.
        const QString current = now ? QString::fromStdString(now->key) : QString();
        bool listed = false;
        for (QAction* a : keys->actions())
            if (a->isCheckable() && a != other) {
                a->setChecked(a->data().toString() == current);
                listed = listed || a->data().toString() == current;
            }
        // With a key such as "Esc" set, no item above matches; all lose their ticks and this one
        // appears with "Esc" as its text.
        other->setVisible(!listed);
        other->setChecked(true);
        other->setText(current);
    };
    tick();
    QObject::connect(keys, &QMenu::aboutToShow, keys, tick);
}

// Opens the menu at the given point and waits until it closes. The shared items act through their
// own signal handlers; only "About" and "Automatic profiles..." are told by the action that exec()
// returns.
void showWindowMenu(QWidget* window, Prompter& prompter, QPoint at, const std::filesystem::path& settingsFile,
                    std::function<void()> autoProfiles) {
    // On the stack, so the menu and the handlers tied to its items are gone when the function
    // returns.
    QMenu menu(window);
    applyDarkMenu(&menu);
    QAction* about = menu.addAction(QCoreApplication::translate("WindowMenu", "About Zerkal(&A)..."));
    addAutostartItem(&menu, window, prompter);
    if (menuExtras()) menuExtras()(&menu, window, prompter);
    addLanguageMenu(&menu, window, prompter, settingsFile);
    QAction* automatic =
        autoProfiles ? menu.addAction(QCoreApplication::translate("WindowMenu", "Automatic profiles..."))
                     : nullptr;
    QAction* chosen = menu.exec(at);
    if (chosen == about) prompter.about(window);
    // exec() returns null when the menu is dismissed, and `automatic` is null when there is no
    // callback. Without the first test these two would match, and an empty function would be
    // called.
    if (chosen && chosen == automatic) autoProfiles();
}

// The fixed items are added first and the profiles are then put above them. The exit, show and
// profile callbacks are called without a test and must be set; only autoProfiles may be empty, and
// its item is then left out.
MainWindowTray::MainWindowTray(QWidget* window, Prompter& prompter, std::filesystem::path profileFolder,
                               const std::filesystem::path& settingsFile, Choices choices)
    : QObject(window), m_profileFolder(std::move(profileFolder)), m_choices(std::move(choices)) {
    m_icon = new QSystemTrayIcon(appQIcon(), window);
    m_icon->setToolTip(QStringLiteral("Korvex"));
    m_menu = new QMenu(window);
    applyDarkMenu(m_menu);
    addAutostartItem(m_menu, window, prompter);
    if (menuExtras()) menuExtras()(m_menu, window, prompter);
    addLanguageMenu(m_menu, window, prompter, settingsFile);
    fillProfileMenu();
    // Refills the list at each opening, so profiles added or removed on disk since the last one
    // are taken into account.
    connect(m_menu, &QMenu::aboutToShow, this, &MainWindowTray::fillProfileMenu);
    if (m_choices.autoProfiles) {
        QAction* automatic =
            m_menu->addAction(QCoreApplication::translate("WindowMenu", "Automatic profiles..."));
        connect(automatic, &QAction::triggered, this, [this] { m_choices.autoProfiles(); });
    }
    QAction* exit = m_menu->addAction(QCoreApplication::translate("WindowMenu", "Exit"));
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

// Takes out the items of the last fill and puts fresh ones at the top. m_profileActions lists just
// what this method added, so the fixed items are never touched.
void MainWindowTray::fillProfileMenu() {
    for (QAction* a : std::as_const(m_profileActions)) {
        m_menu->removeAction(a);
        // Deletion waits for the event loop, in case a signal from the item or its menu is still
        // being handled.
        a->deleteLater();
    }
    m_profileActions.clear();
    ProfileStore store(m_profileFolder);
    // A failed read is only logged; the menu is still filled from whatever the store holds, down
    // to "No profiles yet".
    if (const ProfileResult r = store.Refresh(); !r.ok) qCWarning(lcFiles).noquote() << qs(r.line());
    // The profiles go first, above "Start with the session" and "Exit".
    QAction* before = m_menu->actions().value(0);
    // Every item goes in before the same fixed action, so the items keep the order in which they
    // are added.
    auto add = [&](QAction* a) {
        m_menu->insertAction(before, a);
        m_profileActions << a;
    };
    for (const ProfileEntry& e : store.profiles()) {
        auto* a = new QAction(qs(e.name), m_menu);
        a->setCheckable(true);
        a->setChecked(e.name == m_active);
        // The name is copied into the handler, because the store and its entries are gone once
        // this method returns.
        connect(a, &QAction::triggered, this, [this, name = e.name] { m_choices.profile(name); });
        add(a);
    }
    // The placeholder is not checkable, which is how setActiveProfile() tells it and the separator
    // from real profiles.
    if (store.profiles().empty()) {
        auto* none = new QAction(QCoreApplication::translate("WindowMenu", "No profiles yet"), m_menu);
        none->setEnabled(false);
        add(none);
    }
    auto* separator = new QAction(m_menu);
    separator->setSeparator(true);
    add(separator);
}

}  // namespace korvex

namespace korvex {

// Updates the tooltip and moves the tick without rebuilding the menu. The name is remembered too,
// for the next fill.
void MainWindowTray::setActiveProfile(const std::string& name, const QString& label,
                                      const QString& autoNote) {
    // One line each; a value goes in by one .arg(), so a profile name that holds "%1" stays as it is.
    QString tip = QStringLiteral("Korvex");
    if (!label.isEmpty())
        tip += QLatin1Char('\n') + QCoreApplication::translate("WindowMenu", "Profile: %1").arg(label);
    if (!autoNote.isEmpty())
        tip += QLatin1Char('\n') +
               QCoreApplication::translate("WindowMenu", "Automatic profiles: %1").arg(autoNote);
    if (m_icon->toolTip() != tip) m_icon->setToolTip(tip);
    // Comes after the tooltip, since the label or the note can change while the profile stays the
    // same.
    if (name == m_active) return;
    m_active = name;
    // Items are matched by their text, which fillProfileMenu() sets to the profile's name. A name
    // that matches none, such as an empty one, clears all ticks.
    for (QAction* a : std::as_const(m_profileActions))
        if (a->isCheckable()) a->setChecked(a->text() == qs(name));
}

}  // namespace korvex
