#pragma once
// The macro manager: a borderless, fully drawn modal window in which the user
// lists, creates, deletes and renames macros, records key strokes into the
// selected one and edits its events. Every decision is MacroManager's, made
// on a working copy of the library; this window draws that state from the
// png/MacroManagement/ pictures (placed by the region table of
// MacroManagerGeometry.h), forwards clicks, list edits, menu commands and
// captured keys to it, asks its questions through the Prompter, and on OK
// hands the copy to the session's edit API (Session::replaceMacros), which
// re-points the keys bound to macros, fills the keyboard's macro slots and
// saves keymap.bin and MacroDefine.bin. Cancel drops the copy.
//
// Recording. The recorder's hook is this window's key capture: while it is
// installed, an application event filter takes every key press and release
// aimed at this window (no other window's keys, no global grab, nothing read
// from /dev/input), turns the native keycode into a VK code (KeyEventVk, the
// key editor's conversion) and hands it to the window as WM_HOOK_KEY with the
// release flag in bit 31. Auto-repeat comes in as repeated presses, as the
// recorder expects: the releases between them (marked as repeats by Qt, or on
// X11 only by sharing the next press's timestamp; only there, since a virtual
// keyboard elsewhere types a doubled letter that way) are dropped, as is a lone
// release of a key whose press the capture never saw. Keys the desktop keeps
// for itself never reach the window; a note says so. Pause stops the
// recording (the keyboard's way to the recording button, which cannot be
// reached while every key is recorded); it is never recorded.
//
// Every drawn button has a stand-in (StandIns) in the Tab order, so the
// window works from the keyboard; the Menu key opens the event list's menu.
// Delays come from the Clock given (the monotonic clock in the program).
//
// Ownership and threads: one instance for the whole run, owned by the
// application and opened again for each use; window thread only.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "macros/MacroHook.h"
#include "macros/MacroManager.h"
#include "platform/Clock.h"
#include "ui/WindowDrag.h"

class QLineEdit;
class QMenu;

namespace korvex {

class CTransparentListBox;
class Prompter;
class StandIns;
class Session;

class CMacroRecordDlg : public QDialog, private MacroHook {
    Q_OBJECT
public:
    // `imageFolder`: the window's pictures (png/MacroManagement/).
    CMacroRecordDlg(Session& session, const Clock& clock, QString imageFolder, Prompter& prompter,
                    QWidget* parent = nullptr);
    ~CMacroRecordDlg() override;

    // Opens centred over `mainWindow` (screen coordinates) and runs until
    // closed; QDialog::Accepted when it ended with OK and the macros were
    // handed over.
    int runModal(const QRect& mainWindow);
    // What every opening does first: size from the background picture,
    // placement, list appearance, a fresh working copy with the first macro
    // selected, recording off.
    void initDialog(const QRect& mainWindow);

    const MacroManager& manager() const { return *m_manager; }
    CTransparentListBox* macroList() const { return m_macros; }
    CTransparentListBox* eventList() const { return m_events; }
    QLineEdit* loopField() const { return m_loopField; }
    QMenu* contextMenu() const { return m_menu; }
    // Whether keys aimed at this window are being captured for the recorder.
    bool capturingKeys() const { return m_capturing; }
    // The window as the next paint shows it, the controls included.
    QImage renderFrame();

    // Whether a release and a press of one key at one instant are a repeat of
    // a held key (X11, the default there) or two keystrokes (elsewhere).
    void setUnmarkedRepeats(bool on);

    // A command of the event list's context menu (MacroMenuCommand ids).
    void menuCommand(int id);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

public Q_SLOTS:
    void done(int result) override;

private:
    class KeyCapture;

    // The recorder's clock. A key release the capture held back reaches the
    // recorder a moment after it happened; while it is handed over, the
    // recorder reads the time it happened.
    class EventClock final : public Clock {
    public:
        explicit EventClock(const Clock& base) : m_base(base) {}
        void pause(std::chrono::milliseconds ms) override { std::this_thread::sleep_for(ms); }
        std::chrono::nanoseconds now() const override { return m_at ? *m_at : m_base.now(); }
        std::chrono::nanoseconds baseNow() const { return m_base.now(); }
        void holdAt(std::optional<std::chrono::nanoseconds> at) { m_at = at; }

    private:
        const Clock& m_base;
        std::optional<std::chrono::nanoseconds> m_at;
    };

    // MacroHook: the recorder installs and removes the key capture.
    bool install() override;
    void remove() override;

    void regionClicked(int region);
    void makeStandIns();
    void ok();
    // A key the capture took: WM_HOOK_KEY (vk, flags with bit 31 = released).
    void hookKey(quintptr vk, qintptr flags);
    void macroSelectionChanged();
    void eventSelectionChanged();
    void macroRenamed(int index);
    void delayEdited(int index, int delay);
    // Shows the outcome's message, if it has one.
    void tell(MacroOutcome outcome);
    // The controls follow the manager: list lines and selections, the loop field.
    void sync();
    void paintFrame(QPainter& p);
    bool regionShowsState1(int region) const;

    Session& m_session;
    QString m_images;
    Prompter& m_prompter;
    EventClock m_eventClock;
    std::unique_ptr<MacroManager> m_manager;
    std::unique_ptr<KeyCapture> m_capture;
    CTransparentListBox* m_macros = nullptr;
    CTransparentListBox* m_events = nullptr;
    QLineEdit* m_loopField = nullptr;
    QMenu* m_menu = nullptr;
    QTimer m_nameTimer;
    QImage m_frame;
    bool m_capturing = false;
    bool m_syncing = false;
    int m_hover = -1;
    // A press on the background drags the window.
    bool m_pressOnBackground = false;
    WindowDrag m_drag{this};
    StandIns* m_standIns = nullptr;
};

}  // namespace korvex
