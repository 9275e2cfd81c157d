#pragma once
// The profile manager: a borderless, fully drawn modal window with the
// profile names in a CTransparentListBox, New and Delete as drawn buttons, all
// five profile commands in a context menu over the list, and renaming by a
// double-click on a name. Its decisions are ProfileManagerModel's: this window
// draws the model's list and note, forwards the list's selection and in-place
// edits, a press of a region (its hit test is the one place with pixels, its
// stand-ins the keyboard's and screen readers' way to it) and the menu's
// commands (the right button, the Menu key), and carries out what the model asks for (a message, a
// question, a file chooser). The model reaches the profiles and the working
// state through one ProfileOperations object made here.
//
// Ownership and threads: one instance for the whole run, owned by whoever
// made it (the application), opened again for each use; window thread only.
// Every question goes through the Prompter, so tests answer in advance.

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "profiles/ProfileManagerModel.h"

class QMenu;

namespace korvex {

class CTransparentListBox;
class Prompter;
class Session;
class StandIns;

class CConfigureDlg : public QDialog {
    Q_OBJECT
public:
    // Context menu command ids, in the menu's order.
    static constexpr int kNewCommand = static_cast<int>(ProfileCommand::New);
    static constexpr int kCopyCommand = static_cast<int>(ProfileCommand::Copy);
    static constexpr int kSaveCommand = static_cast<int>(ProfileCommand::Save);
    static constexpr int kLoadCommand = static_cast<int>(ProfileCommand::Load);
    static constexpr int kDeleteCommand = static_cast<int>(ProfileCommand::Delete);

    // The profiles are the session's (its Configure folder); `imageFolder`:
    // the window's pictures (png/Config/); `exportFolder`: where Save's
    // chooser opens.
    CConfigureDlg(Session& session, QString imageFolder, QString exportFolder, Prompter& prompter,
                  QWidget* parent = nullptr);
    ~CConfigureDlg() override;

    // Opens one pixel up and left of `mainWindow` (screen coordinates) and
    // runs until closed.
    int runModal(const QRect& mainWindow);
    // The set-up every opening does: size from the background picture,
    // placement, list appearance and a fresh list from the folder.
    void initDialog(const QRect& mainWindow);

    // One more entry at the end of the context menu (the main window's own windows).
    void addMenuItem(const QString& text, std::function<void()> run);

    CTransparentListBox* list() const { return m_list; }
    QMenu* contextMenu() const { return m_menu; }
    const ProfileManagerModel& model() const { return m_model; }
    // The window as the next paint shows it, the list included.
    QImage renderFrame();

    // A press of a region and a command of the menu, as the mouse and the
    // menu run them.
    void press(ProfileRegion region);
    void runCommand(ProfileCommand command);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Carries out what the model asks for, handing each answer back, until
    // nothing more is asked.
    void perform(ProfileViewAction action);
    // The list and the note as the model holds them.
    void showModel();
    void showActiveMark();
    void onItemEdited(int oldIndex, int newIndex);
    void makeStandIns();
    // The context menu at a screen point; with no profile listed only New is offered.
    void openMenu(QPoint at);

    Session& m_session;
    std::unique_ptr<ProfileOperations> m_operations;
    ProfileManagerModel m_model;
    QString m_images;
    Prompter& m_prompter;
    CTransparentListBox* m_list = nullptr;
    QMenu* m_menu = nullptr;
    QSize m_pictureSize;
    StandIns* m_standIns = nullptr;
};

}  // namespace korvex
