#pragma once
// The key assignment editor window: a small skinned window in which the user
// decides what one key does. Its decisions are KeyEditor's; this widget draws
// them from the png/Custom/ pictures (placed by the editor's placement table),
// forwards clicks, focus changes and captured keys, runs the choosers, and on
// OK hands the request to the session's edit API, the one writer of the
// working state. The main window re-renders itself on the session's notice.
//
// Keys are captured by an event filter on the fields while one is armed (a
// click into it, or Enter in it; KeyEditor says when it disarms): each key
// becomes the VK code of its key symbol or native keycode (KeyEventVk), so
// left and right modifiers and the numeric pad come out as the tables want
// them. An unarmed field leaves Tab to move on and Esc to cancel. Nothing is
// grabbed globally; keys the desktop keeps for itself are offered from a list
// of names instead. Every drawn button has a stand-in (StandIns) in the Tab
// order, so the whole window works from the keyboard.
//
// One object is made at start and reused for every opening. Window thread only.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstddef>

#include "keys/KeyEditor.h"
#include "ui/WindowDrag.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QKeyEvent;

namespace korvex {

class EditorPrompts;
class StandIns;
class Session;
class VividTree;

class CKeyMap : public QWidget {
    Q_OBJECT
public:
    // `pictures`: the png/Custom/ folder.
    CKeyMap(Session& session, EditorPrompts& prompts, QString pictures, QWidget* parent = nullptr);
    ~CKeyMap() override;
    // Where the profile key's launchers lie (beside the program, or its share
    // folder installed): the Startup row then offers "Next profile" and
    // "Previous profile" besides a program. Empty: only a program.
    void setProfileLaunchers(QString folder) { m_launchers = std::move(folder); }

    // Opens the editor on key index k (0..107) of the layout, modal to the
    // application, and returns at once; the result goes to the session when
    // the user ends it with OK.
    void open(std::size_t keyIndex);
    bool isOpen() const { return isVisible(); }
    std::size_t keyIndex() const { return m_keyIndex; }

    // The window as the next paint shows it.
    QImage renderFrame();

    // The VK code a key event stands for; 0 when none.
    static std::uint8_t vkForKeyEvent(const QKeyEvent& e);

    KeyEditor& editor() { return m_editor; }
    QLineEdit* singleField() const { return m_single; }
    QLineEdit* combineField() const { return m_combine; }
    QListWidget* macroList() const { return m_macroList; }
    VividTree* tree() const { return m_tree; }
    QComboBox* keyChooser() const { return m_keyChooser; }

Q_SIGNALS:
    // The editor closed; `saved` when it ended with OK and the session took the request.
    void closed(bool saved);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void react(KeyEditor::Reaction r);
    void pickTarget(int row);
    // The Startup row's choice: a program or launcher of the user's, or the
    // profile key's launcher; none when cancelled.
    std::optional<QString> pickStartupTarget();
    void finish(bool ok);
    void syncControls();
    void placeFocus();
    void fillTree();
    bool captureKeyEvent(QKeyEvent* e);
    void arm(QLineEdit* field);
    void makeStandIns();
    void pressStandIn(int id);
    void paintFrame(QPainter& p);
    void paintAdvancePage(QPainter& p);
    void draw(QPainter& p, const keyeditor::Picture& picture, int x, int y);

    Session& m_session;
    EditorPrompts& m_prompts;
    QString m_pictures;
    KeyEditor m_editor;
    std::size_t m_keyIndex = 0;
    QLineEdit* m_single = nullptr;
    QLineEdit* m_combine = nullptr;
    QListWidget* m_macroList = nullptr;
    VividTree* m_tree = nullptr;
    QComboBox* m_keyChooser = nullptr;
    QImage m_frame;
    bool m_syncing = false;
    WindowDrag m_drag{this};
    bool m_pressOnBackground = false;  // a press that may become a drag of the window
    QString m_captureNote;             // a line under the hint after a key that cannot be assigned
    QString m_launchers;
    StandIns* m_standIns = nullptr;
};

}  // namespace korvex
