#pragma once
// The main window's tray icon and its menu: the profiles of the profile
// folder (a choice loads and applies one), "Start with the session", the
// Language menu and "Exit". What a choice does is the window's; this only offers them.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>
#include <filesystem>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace korvex {

class Prompter;
class Session;

// A checkable "Start with the session" entry in `menu`: ticked while the XDG
// autostart entry is on; choosing it writes or removes that entry.
void addAutostartItem(QMenu* menu, QWidget* parent, Prompter& prompter);
// The Language submenu: as the desktop, English, each shipped language;
// a choice is kept in `settingsFile` and said to take effect at the next start.
void addLanguageMenu(QMenu* menu, QWidget* parent, Prompter& prompter,
                     const std::filesystem::path& settingsFile);

// The Profile key submenu: Off and the keys a profile key is usually put on,
// ticked as settings.json says; a choice sets it through the session (which
// carries it into the working state), and says what the user should know.
void addProfileKeyMenu(QMenu* menu, QWidget* parent, Prompter& prompter, Session& session);

// The window's own menu (right click): "About", "Start with the session",
// and "Automatic profiles..." when `autoProfiles` opens them.
// `settingsFile`: where the language chosen in its Language menu is kept.
// Items the program adds to both the window's menu and the tray's (the OpenRGB SDK server's switch).
void setMenuExtras(std::function<void(QMenu* menu, QWidget* window, Prompter& prompter)> add);

void showWindowMenu(QWidget* window, Prompter& prompter, QPoint at, const std::filesystem::path& settingsFile,
                    std::function<void()> autoProfiles = {});

class MainWindowTray : public QObject {
public:
    struct Choices {
        std::function<void()> show;  // the icon double-clicked (or clicked, where trays only say that)
        std::function<void(const std::string& name)> profile;
        std::function<void()> exit;
        std::function<void()> autoProfiles;  // "Automatic profiles..."; none: no such entry
    };

    // Shows the icon at once. `settingsFile`: where its Language menu keeps
    // the choice, as the window's menu does.
    MainWindowTray(QWidget* window, Prompter& prompter, std::filesystem::path profileFolder,
                   const std::filesystem::path& settingsFile, Choices choices);

    QMenu* menu() const { return m_menu; }
    QString toolTip() const { return m_icon->toolTip(); }
    void hide() { m_icon->hide(); }
    void showMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                     int msecs) {
        m_icon->showMessage(title, text, icon, msecs);
    }
    // The menu's profile entries, from the folder as it is now.
    void fillProfileMenu();
    // The profile the keyboard was last given (empty: none): its entry is
    // checked, and the tooltip names it with `label` ("Gaming (edited)").
    // `autoNote`: why automatic profiles are not switching, a line of its own when not empty.
    void setActiveProfile(const std::string& name, const QString& label, const QString& autoNote = {});

private:
    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    std::filesystem::path m_profileFolder;
    Choices m_choices;
    QList<QAction*> m_profileActions;
    std::string m_active;
};

}  // namespace korvex
