#pragma once
// The main window: a borderless skinned window drawn entirely from the png
// folder, with three bitmap sliders, a tray icon, and every click decided by
// MainWindowModel. It is also the device link's MessageSink: messages from the
// worker threads arrive here as Qt events on the window thread.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/MainWindowModel.h"
#include "app/MainWindowPainter.h"
#include "app/VersionFile.h"
#include "device/MessageSink.h"
#include "platform/DeviceWatcher.h"
#include "session/AppPaths.h"
#include "session/Session.h"
#include "ui/WindowDrag.h"

class QMenu;
class QTimer;

namespace korvex {

class CBitSlider;
class DesktopNotifier;
class DeviceWatch;
class MainWindowAccess;
class MainWindowTray;
class ProfileKeySwitch;
class AutoProfileWatch;
class AutoProfilesDlg;
class Prompter;
class QtShell;

struct HomepageSetting {
    std::string address = "https://www.korvex.example/";
    std::string host = "www.korvex.example";
};

class CZerkalDlg : public QWidget, public MessageSink, private MainWindowActions {
    Q_OBJECT
public:
    struct Settings {
        bool trayAvailable = true;  // false where the desktop has no system tray (yet)
        // Whether anything brings a minimised window back (a task bar, the
        // platform's activation at a second start): where nothing does, the
        // window is never minimised.
        bool canRaise = true;
        bool background = false;    // start in the tray
        std::string desktop;        // $XDG_CURRENT_DESKTOP: which tray to suggest where there is none
        bool trayHint = true;       // false: a missing tray is no news (screenshots, pictures for the manual)
        HomepageSetting homepage;
        // Where USB arrivals and removals come from; none: not watched (the
        // virtual keyboard never comes and goes with the USB bus).
        std::function<std::unique_ptr<DeviceWatcher>(std::string* error)> makeWatcher;
        // Asks the desktop whether it has a tray now (it costs a session-bus
        // connection). Set: trayAvailable is asked only where the window's
        // place at start depends on it (a start into the tray, no keyboard);
        // otherwise the window is shown first and trayPresenceChanged tells it.
        std::function<bool()> askTray;
    };

    CZerkalDlg(Session& session, AppPaths paths, Prompter& prompter, QtShell& shell, Settings settings,
               QWidget* parent = nullptr);
    ~CZerkalDlg() override;

    // The window's set-up, in its fixed order; shows the window unless it
    // starts in the tray.
    void initDialog();

    // MessageSink: queue for the window thread.
    void post(std::function<void()> task) override;

    // The composite picture of the window as the next paint will show it, at
    // the window's device pixel ratio (2020 x 1300 pixels on a screen scaled by 2).
    QImage renderFrame() { return renderFrame(devicePixelRatioF()); }
    QImage renderFrame(qreal devicePixelRatio);

    // The window comes to the front, as a second start or D-Bus ShowWindow
    // asks: shown when hidden, restored when minimised, raised and
    // activated, with the desktop's activation token (XDG_ACTIVATION_TOKEN
    // on Wayland) when the caller was given one.
    void bringForward(const QString& token = {});
    // Tray icon input, as the tray delivers it.
    void trayDoubleClick();
    void trayExit();
    // A tray came or went: the icon comes or goes with it, and a window
    // hidden in a tray that went comes back minimised.
    void trayPresenceChanged(bool present);
    // What the status line says about the missing tray; empty with a tray.
    QString trayHint() const { return m_trayHint; }
    // The desktop reported a USB device arriving or leaving.
    void onDeviceArrival();
    void onDeviceRemoval();

    MainWindowModel& model() { return *m_model; }
    CBitSlider* speedSlider() const { return m_speed; }
    CBitSlider* brightnessSlider() const { return m_brightness; }
    CBitSlider* reportRateSlider() const { return m_reportRate; }
    // The stand-ins that carry focus and accessibility (after initDialog).
    MainWindowAccess* access() const { return m_access; }
    bool ended() const { return m_ended; }
    QString lastBalloon() const { return m_lastBalloon; }
    QString trayToolTip() const;
    // Why automatic profiles are not switching ("waiting: edits not saved in
    // a profile", "paused", "not watching: ..."); empty when on and switching, or off.
    QString autoProfilesNote() const;
    // "No Gaming Keyboard Detected!", or which channel cannot be had and why.
    QString noKeyboardText() const;
    QString pngFolder() const { return m_png; }
    FileVersion fileVersion() const { return m_fileVersion; }
    // The tray icon's menu: the profiles, "Start with the session", "Exit";
    // null without a tray.
    QMenu* trayMenu() const { return m_trayMenu; }
    // The profile key's switching (its quiet time, what it waits for).
    ProfileKeySwitch* profileKey() const { return m_profileKey; }
    AutoProfileWatch* autoProfiles() const { return m_auto; }
    // Opens the "Automatic profiles" window (the window's menu, the profile manager's menu).
    void openAutoProfiles();
    AutoProfilesDlg* autoProfilesDialog() const;
    // Whether an Apply or a factory reset is out on its own thread, and
    // where it is (step, steps, region; steps 0 before the first step).
    bool actionRunning() const { return m_core.busy(); }
    SequenceProgress actionProgress() const { return m_core.actionProgress(); }
    // Clicks and requests refused because an action was running (this run).
    int refusedWhileBusy() const { return m_refusedWhileBusy; }
    // Waits for a running action to end and takes its outcome in.
    void waitForAction();

    // Hand-over points to the editor windows; until a window is set the click does nothing.
    std::function<void(int keyIndex)> keyEditor;
    std::function<bool()> macroManager;  // true when the manager closed with OK
    std::function<void(QRect placement)> profileManager;
    // Called once, before the first frame is drawn (the program waits there
    // for the pictures it decodes while the window is made and mapped).
    std::function<void()> beforeFirstFrame;

Q_SIGNALS:
    // The dialog ended (close button or tray "Exit"): the program ends.
    void finished();
    // The keyboard's state came in (0), or the profile manager closed (1).
    void readDone(int lParam);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // MainWindowActions
    void minimise() override;
    void saveOnExit() override;
    void discardAndHide() override;
    void apply() override;
    void openMacroManager() override;
    void openProfiles() override;
    void openHomepage() override;
    void factoryReset() override;
    void startUpdater() override;
    void editKey(int keyIndex) override;
    std::optional<Rgb> pickColour() override;
    bool confirm(const std::string& text, const std::string& title) override;
    std::optional<std::size_t> chooseFromMenu(hit::Region arrow,
                                              const std::vector<MenuChoice>& choices) override;

    void handleMessage(int id, quintptr wParam, qintptr lParam);
    void onNotice(const Notice& n);
    void onReadDone(const notice::KeyboardRead& read);
    void onActionFinished(const notice::ActionFinished& done);
    static QString actionTitle(ActionKind kind);
    // Says what went wrong where nobody started it from the window (a
    // request, a key, the rules): the status line, and the tray's balloon or a
    // desktop notification. No box: nothing waits for a click.
    void tellWithoutWaiting(const QString& title, const QString& text);
    void trayWarning(quintptr wParam);
    // A key of the keyboard that starts or opens something was pressed.
    void runHostKey(Byte code);
    void syncSliders();
    void onStateChanged(ChangeSet what);
    // The tray's tooltip and check mark follow the active profile.
    void showActiveProfile();
    void setUpAutoProfiles();
    // The state or the view changed: draw the frame again at the next paint.
    void invalidate();
    bool readAgainOffered() const;
    void hideWindow();
    // The tray icon and its menu, once there is a tray.
    void makeTray();
    // The status line says how to get a tray (when `needed` and it may).
    void setTrayHint(bool needed);
    void endDialog();
    // Asks about edits not applied yet before the program ends; true to end now.
    bool confirmExit();
    // What is not applied yet, in words ("1 key and 2 settings (brightness,
    // game mode)"); `count`: how many things that is.
    QString pendingWords(int* count) const;
    void reportSave(const FileResult& r);
    void reportOperation(const ActionResult& r, const QString& what);
    // The session started Apply or the factory reset on its worker thread
    // (or refused, which is said); the window keeps painting meanwhile.
    void startAction(const ActionResult& refused, const QString& title);
    // A click or request while an action runs: refused, and said so.
    void refuseWhileBusy();
    // The tray menu's profile entries, from the folder as it is now.
    void fillProfileMenu();
    // A profile from the tray: into the working state, then Apply.
    void switchToProfile(const std::string& name);

    // Focus, keys and accessibility for the drawn regions.
    // The sliders and the stand-ins for accessibility tools, set from the state.
    void makeControls();
    void setUpAccess();

    Session& m_core;
    AppPaths m_paths;
    Prompter& m_prompter;
    QtShell& m_shell;
    Settings m_settings;
    std::unique_ptr<MainWindowModel> m_model;
    QString m_png;
    FileVersion m_fileVersion;
    CBitSlider* m_speed = nullptr;
    CBitSlider* m_brightness = nullptr;
    CBitSlider* m_reportRate = nullptr;
    MainWindowAccess* m_access = nullptr;
    DeviceWatch* m_watch = nullptr;
    MainWindowTray* m_tray = nullptr;
    ProfileKeySwitch* m_profileKey = nullptr;
    // Automatic profiles (CZerkalDlgAuto.cpp); the tray says when one chose the active profile.
    AutoProfileWatch* m_auto = nullptr;
    QString m_autoNote;  // what the status line and the tray last said of automatic profiles
    // A child of the window it was opened from, which may go first.
    QPointer<AutoProfilesDlg> m_autoDialog;
    bool m_profileChosenAutomatically = false;
    QMenu* m_trayMenu = nullptr;
    FrameCache m_frame;
    // While a lighting client drives the keys: a look ten times a second at
    // what they show, so the picture follows without a frame per frame sent.
    QTimer* m_liveLook = nullptr;
    std::vector<Byte> m_liveDrawn;
    void followLiveLighting();
    bool m_ended = false;
    bool m_endAfterApply = false;   // the exit question's Apply: end once it has gone through
    bool m_hideAfterApply = false;  // Close's question's Apply: hide once it has gone through
    bool m_closing = false;         // being destroyed: notices are no longer shown
    bool m_saveFailureReported = false;
    WindowDrag m_drag{this};
    QString m_lastBalloon;
    QString m_trayHint;

    QString m_actionTitle;  // of the action out on the session's worker thread
    int m_refusedWhileBusy = 0;
    QString m_busyNote;        // "still applying" after a refused click, until the action ends
    bool m_ownAction = false;  // the action out was started from this window (its title is m_actionTitle)
    QString m_note;            // a failure nobody here started, until the next action
    std::unique_ptr<DesktopNotifier> m_notifier;  // where there is no tray
};

}  // namespace korvex
