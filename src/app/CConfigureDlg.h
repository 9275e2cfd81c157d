#pragma once
// The profile manager: a borderless, fully drawn modal window with the
// profile names in a CTransparentListBox, New and Delete as drawn buttons, all
// five profile commands in a context menu over the list, and renaming by a
// double-click on a name. The ProfileStore does every file operation; this
// window makes the checks that come before each command, shows their
// messages, and changes the working state only through the session's edit
// API (Session::replaceWorking), whose change notice re-renders the main
// window.
//
// Ownership and threads: one instance for the whole run, owned by whoever
// made it (the application), opened again for each use; window thread only.
// Every question goes through the Prompter, so tests answer in advance.

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <memory>

#include "profiles/ProfileStore.h"

class QMenu;

namespace korvex {

class CTransparentListBox;
class Prompter;
class Session;

class CConfigureDlg : public QDialog {
    Q_OBJECT
public:
    // Context menu command ids, in the menu's order.
    static constexpr int kNewCommand = 32785;
    static constexpr int kCopyCommand = 32817;
    static constexpr int kSaveCommand = 32786;
    static constexpr int kLoadCommand = 32787;
    static constexpr int kDeleteCommand = 32788;

    // `profileFolder`: the data folder's Configure folder; `imageFolder`: the
    // window's pictures (png/Config/); `exportFolder`: where Save's chooser
    // opens.
    CConfigureDlg(Session& session, std::filesystem::path profileFolder, QString imageFolder,
                  QString exportFolder, Prompter& prompter, QWidget* parent = nullptr);
    ~CConfigureDlg() override;

    // Opens one pixel up and left of `mainWindow` (screen coordinates) and
    // runs until closed.
    int runModal(const QRect& mainWindow);
    // The set-up every opening does: size from the background picture,
    // placement, list appearance and a fresh list from the folder.
    void initDialog(const QRect& mainWindow);

    CTransparentListBox* list() const { return m_list; }
    QMenu* contextMenu() const { return m_menu; }
    const ProfileStore& store() const { return m_store; }
    // The window as the next paint shows it, the list included.
    QImage renderFrame();

    // The commands, as the menu and the buttons run them.
    void onNew();
    void onCopy();
    void onSave();
    void onLoad();
    void onDelete();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void refresh(const std::string& select = {});
    void onItemEdited(int oldIndex, int newIndex);
    // Shows a failed result's message; true when `r` succeeded.
    bool report(const ProfileResult& r, const QString& caption);
    void inform(const QString& text, const QString& caption);
    QString selectedName() const;

    Session& m_session;
    ProfileStore m_store;
    QString m_images;
    QString m_exportFolder;
    Prompter& m_prompter;
    CTransparentListBox* m_list = nullptr;
    QMenu* m_menu = nullptr;
    QSize m_pictureSize;
};

}  // namespace korvex
