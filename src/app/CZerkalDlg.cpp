#include "app/CZerkalDlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/AutoProfileWatch.h"
#include "app/DeviceWatch.h"
#include "app/Logging.h"
#include "app/MainWindowAccess.h"
#include "app/MainWindowPainter.h"
#include "app/MainWindowSliders.h"
#include "app/MainWindowTray.h"
#include "app/ProfileKeySwitch.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "app/QtText.h"
#include "app/TrayPresence.h"
#include "keys/HostAction.h"
#include "profiles/ProfileManagerModel.h"
#include "profiles/ProfileStore.h"
#include "session/ActiveProfile.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/CBitSlider.h"
#include "ui/CustomEvents.h"
#include "ui/DarkStyle.h"
#include "ui/TextFit.h"
#include "ui/UserTextQt.h"

namespace korvex {

namespace {

// WM_TRAY_WARNING's wParam: the keyboard is missing.
constexpr quintptr kTrayWarningNoKeyboard = 15;

// The actions' titles: what the status line and the boxes name them by.
const char* const kApplyTitle = QT_TRANSLATE_NOOP("korvex::CZerkalDlg", "Apply");
const char* const kResetTitle = QT_TRANSLATE_NOOP("korvex::CZerkalDlg", "Factory Setting");
}  // namespace

CZerkalDlg::CZerkalDlg(Session& session, AppPaths paths, Prompter& prompter, QtShell& shell,
                       Settings settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_core(session),
      m_paths(std::move(paths)),
      m_prompter(prompter),
      m_shell(shell),
      m_settings(std::move(settings)) {
    registerMessageTypes();
    m_model = std::make_unique<MainWindowModel>(m_core, static_cast<MainWindowActions&>(*this));
    // The window is a view: whatever changed the state, the next paint shows it.
    m_core.subscribe([this](ChangeSet what) { onStateChanged(what); });
    m_core.subscribeNotices([this](const Notice& n) { onNotice(n); });
    setObjectName(QStringLiteral("CZerkalDlg"));
    setWindowTitle(QStringLiteral("Korvex"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window takes focus when clicked or activated (then no control has
    // it, and Enter and Esc do nothing) but is no stop of the Tab round.
    setFocusPolicy(Qt::ClickFocus);
    m_profileKey =
        new ProfileKeySwitch(m_core, m_core.files().settings, std::make_unique<BusNotifier>(), this);
    m_notifier = std::make_unique<BusNotifier>();
    setUpAutoProfiles();
    connect(m_profileKey, &ProfileKeySwitch::refused, this, [this](const QString& why) {
        // The key was pressed with the window perhaps hidden: the tray says it.
        qCWarning(lcUi).noquote() << "profile key:" << why;
        tellWithoutWaiting(tr("Profile"), why);
    });
}

CZerkalDlg::~CZerkalDlg() {
    // An Apply still out posts its progress through this window: it ends
    // first, unreported (the window is going).
    m_closing = true;
    m_core.waitForAction();
    // Focus moves while the window closes; its stand-ins must not ask a window half gone.
    delete m_access;
    m_access = nullptr;
    if (m_tray) m_tray->hide();
}

void CZerkalDlg::initDialog() {
    // 1. icon (the About entry sits in the window's context menu): painted
    // once the window is up, as its first frame is.
    QTimer::singleShot(0, this, [this] { setWindowIcon(appQIcon()); });

    // 2 and 8. the sliders and the stand-ins for accessibility tools follow
    // the window onto the screen (below).

    // 3. folders.
    m_png = QString::fromStdString(m_paths.pngFolder().string()) + QLatin1Char('/');

    // 4. the updater's firmware version.
    m_fileVersion = readVersionFile(m_paths.versionFile());

    // 5. the window takes the background picture's size.
    setFixedSize(MainWindowPainter::windowSize(m_png));

    // 6. marks and modes (the load below computes the marks afresh).
    m_core.setDiyEditMode(false);
    m_model->setCurrentKeyIndex(kNoKey);

    // 7. device notifications.
    if (m_settings.makeWatcher) {
        std::string error;
        if (auto watcher = m_settings.makeWatcher(&error)) {
            m_watch = new DeviceWatch(this, std::move(watcher), [this](DeviceChange c) {
                if (m_ended) return;
                c == DeviceChange::Arrival ? onDeviceArrival() : onDeviceRemoval();
            });
        } else {
            if (!error.empty()) qCWarning(lcDevice).noquote() << "device notifications:" << qs(error);
            m_prompter.warn(this, QStringLiteral("Korvex"),
                            tr("Cannot register for Wdm2 class device notification"));
        }
    }

    // 9 to 13. the macro library, then keymap.bin into the working copies and
    // both into the synced copies, then the keyboard.
    const StartResult loaded = m_core.start();
    // Told once the window is on screen and painted, not over a black frame.
    QStringList notices;
    if (!loaded.macros.error.empty())
        notices << tr("Your macros could not be read from %1:\n%2\n\nThe program starts with no "
                      "macros and leaves the file as it is.")
                       .arg(qs(m_core.files().macros.string()), trText(loaded.macros.error));
    if (!loaded.keymap.error.empty()) {
        // The session refuses every save of that file this run; this notice is the one that says so.
        m_saveFailureReported = true;
        notices << tr("Your settings could not be read from %1:\n%2\n\nThe program shows what the "
                      "keyboard holds instead and leaves the file as it is.")
                       .arg(qs(m_core.files().keymap.string()), trText(loaded.keymap.error));
    }
    if (loaded.keymap.created && !loaded.keymap.save.ok && !m_saveFailureReported) {
        m_saveFailureReported = true;
        notices << tr("Your settings could not be saved to %1:\n%2\n\nChanges will be lost when the "
                      "program ends.")
                       .arg(qs(m_core.files().keymap.string()), trText(loaded.keymap.save.error));
    }
    const bool connected = m_core.linkStatus().connected();
    if (m_settings.askTray && (m_settings.background || !connected))
        m_settings.trayAvailable = m_settings.askTray();

    // 14. tray icon, where there is a tray; without one a hidden window
    // could never be reached, so it is shown (minimised when asked to start
    // in the tray), with the warning drawn in it when the keyboard is missing.
    const TrayView view =
        startView(m_settings.trayAvailable, m_settings.background ? StartedBy::Background : StartedBy::ByUser,
                  connected, m_settings.canRaise);
    if (view.icon) makeTray();
    setTrayHint(view.trayHint);

    // 15.
    m_model->closePopups();

    // The window goes on the screen with no child yet. A child shown with it
    // would start Qt's link to accessibility tools (a session-bus connection
    // and a call on it) before the window is mapped; a plain window starts it
    // just after. Its first frame is drawn once the event loop runs, after
    // the children below are made.
    if (view.window == WindowShow::Shown)
        show();
    else if (view.window == WindowShow::Minimised)
        showMinimized();
    makeControls();
    if (!notices.isEmpty())
        QTimer::singleShot(0, this, [this, notices] {
            if (isVisible()) repaint();
            for (const QString& n : notices) m_prompter.warn(this, QStringLiteral("Korvex"), n);
        });
}

// ---------------------------------------------------------------- messages

void CZerkalDlg::post(std::function<void()> task) {
    // Any thread: the task runs on the window thread, in order.
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

bool CZerkalDlg::event(QEvent* e) {
    const int type = static_cast<int>(e->type());
    if (type == WM_TRAY_WARNING) {
        auto* m = static_cast<MessageEvent*>(e);
        handleMessage(type, m->wParam(), m->lParam());
        return true;
    }
    return QWidget::event(e);
}

void CZerkalDlg::handleMessage(int id, quintptr wParam, qintptr) {
    switch (id) {
        case WM_TRAY_WARNING:
            trayWarning(wParam);
            break;
        default:
            break;
    }
}

void CZerkalDlg::onStateChanged(ChangeSet what) {
    if (m_speed && (what & (change::Lighting | change::Performance)))
        setSlidersFromImage(m_speed, m_brightness, m_reportRate, m_core.working());
    if (what & change::LiveLighting) followLiveLighting();
    showActiveProfile();
    invalidate();
}

void CZerkalDlg::followLiveLighting() {
    if (!m_core.liveLightingClient()) {
        if (m_liveLook) m_liveLook->stop();
        m_liveDrawn.clear();
        return;
    }
    if (!m_liveLook) {
        m_liveLook = new QTimer(this);
        m_liveLook->setInterval(100);
        connect(m_liveLook, &QTimer::timeout, this, [this] {
            // Hidden in the tray there is nothing to show; the first look once shown draws it.
            if (!isVisible()) return;
            const SettingsImage& l = m_core.liveLighting();
            const int table = diyTableOf(l.effectCode());
            if (table < 0) return;
            const auto colours = l.diyTable(std::size_t(table));
            if (std::equal(colours.begin(), colours.end(), m_liveDrawn.begin(), m_liveDrawn.end())) return;
            m_liveDrawn.assign(colours.begin(), colours.end());
            invalidate();
        });
    }
    if (!m_liveLook->isActive()) m_liveLook->start();
}

void CZerkalDlg::showActiveProfile() {
    if (!m_tray) return;
    QString label = qs(m_core.activeProfileLabel());
    if (!label.isEmpty() && m_profileChosenAutomatically) label = tr("%1 (automatic)").arg(label);
    m_tray->setActiveProfile(m_core.activeProfile().name(), label, autoProfilesNote());
}

void CZerkalDlg::invalidate() {
    m_frame.invalidate();
    syncSliders();
    if (m_access) m_access->sync();
    update();
}

void CZerkalDlg::onNotice(const Notice& n) {
    if (m_closing) return;
    if (const auto* read = std::get_if<notice::KeyboardRead>(&n)) {
        onReadDone(*read);
    } else if (std::holds_alternative<notice::ActionProgress>(n)) {
        invalidate();
    } else if (const auto* started = std::get_if<notice::ActionStarted>(&n)) {
        // Started here (startAction sets the title) or by a request, a key, the rules.
        if (!m_ownAction) m_actionTitle = actionTitle(started->kind);
        m_note.clear();
    } else if (const auto* done = std::get_if<notice::ActionFinished>(&n)) {
        onActionFinished(*done);
    } else if (const auto* key = std::get_if<notice::HostKey>(&n)) {
        // The profile key switches in-process; any other key goes to the shell.
        if (!m_profileKey->press(key->value)) runHostKey(key->value);
    } else if (const auto* changed = std::get_if<notice::ProfileChanged>(&n)) {
        m_profileChosenAutomatically = changed->reason == ProfileChangeReason::Auto;
        showActiveProfile();
        invalidate();
    }
}

void CZerkalDlg::runHostKey(Byte code) {
    const std::optional<ShellResult> r = onDeviceKeyEvent(m_core.state().workingTable, code, m_shell);
    if (!r || r->ok) return;
    // The key was pressed in whatever the user is doing: a balloon says why
    // nothing started, a box only where there is no tray to show one.
    const QString why = trText(r->message);
    // Said in the balloon or box; the log has it for whoever turns it on.
    qCDebug(lcFiles).noquote() << why;
    tellWithoutWaiting(tr("Startup"), why);
}

QString CZerkalDlg::actionTitle(ActionKind kind) {
    return QLatin1String(kind == ActionKind::Apply ? kApplyTitle : kResetTitle);
}

void CZerkalDlg::tellWithoutWaiting(const QString& title, const QString& text) {
    // Nobody may be at the window: the status line keeps it, and the tray's
    // balloon or a desktop notification says it once. Nothing waits for a click.
    m_lastBalloon = text;
    m_note = title + QStringLiteral(": ") + text;
    if (m_tray)
        m_tray->showMessage(title, text, QSystemTrayIcon::Warning, 10000);
    else if (m_notifier)
        m_notifier->show(title, text);
    invalidate();
}

void CZerkalDlg::onReadDone(const notice::KeyboardRead& read) {
    qCDebug(lcDevice) << "keyboard read"
                      << "firmware" << int(m_core.firmwareVersion().major())
                      << int(m_core.firmwareVersion().minor());
    reportSave(read.save);
    repaint();
    if (isNewerThan(m_fileVersion, m_core.firmwareVersion())) {
        if (m_prompter.askOkCancel(this, tr("Firmware Update"),
                                   tr("Checked a Newer Version，Update Firmware？")))
            startUpdater();
    }
    Q_EMIT readDone(0);
}

void CZerkalDlg::trayDoubleClick() {
    if (m_core.linkStatus().commandOpen) {
        showNormal();
        activateWindow();
        raise();
    } else {
        QCoreApplication::sendEvent(
            this, std::make_unique<MessageEvent>(WM_TRAY_WARNING, kTrayWarningNoKeyboard, 0).get());
    }
}

void CZerkalDlg::bringForward(const QString& token) {
    if (m_ended) return;
    // Qt's Wayland window hands this token to the compositor's
    // xdg-activation at the next activation request (and then forgets it):
    // without one, a compositor keeps a window that asks for itself behind.
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    if (isHidden() || isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void CZerkalDlg::trayWarning(quintptr wParam) {
    if (wParam != kTrayWarningNoKeyboard) return;
    // With the keyboard there but a channel closed, say which and why.
    m_lastBalloon = noKeyboardText();
    if (m_tray)
        // The desktop decides how long a balloon stays; ask for the shortest usual time.
        m_tray->showMessage(tr("Warning"), m_lastBalloon, QSystemTrayIcon::Information, 10000);
}

QString CZerkalDlg::noKeyboardText() const {
    // Which channel cannot be had and why, in the window's language.
    const Text why = m_core.linkStatus().problem;
    return why.empty() ? tr("No Gaming Keyboard Detected!") : trText(why);
}

QString CZerkalDlg::trayToolTip() const {
    return m_tray ? m_tray->toolTip() : QString();
}

void CZerkalDlg::trayExit() {
    endDialog();
}

void CZerkalDlg::onDeviceArrival() {
    qCDebug(lcDevice) << "USB device arrived";
    m_core.deviceArrived();
}

void CZerkalDlg::onDeviceRemoval() {
    qCDebug(lcDevice) << "USB device removed";
    m_core.deviceRemoved();
}

// ---------------------------------------------------------------- actions

void CZerkalDlg::hideWindow() {
    switch (hiddenWindow(m_settings.trayAvailable, m_settings.canRaise)) {
        case WindowShow::Hidden:
            hide();
            break;
        case WindowShow::Minimised:
            showMinimized();
            break;
        case WindowShow::Shown:
            break;  // nothing here could bring it back: it stays, and the status line says so
    }
}

void CZerkalDlg::makeTray() {
    m_tray = new MainWindowTray(
        this, m_prompter, m_paths.profileFolder(), m_core.files().settings,
        {[this] { trayDoubleClick(); }, [this](const std::string& name) { switchToProfile(name); },
         [this] { trayExit(); }, [this] { openAutoProfiles(); }});
    m_trayMenu = m_tray->menu();
    showActiveProfile();
}

void CZerkalDlg::setTrayHint(bool needed) {
    m_trayHint = needed && m_settings.trayHint ? qs(korvex::trayHint(m_settings.desktop, m_settings.canRaise))
                                               : QString();
}

void CZerkalDlg::trayPresenceChanged(bool present) {
    if (m_ended || present == m_settings.trayAvailable) return;
    m_settings.trayAvailable = present;
    const WindowShow now =
        isHidden() ? WindowShow::Hidden : (isMinimized() ? WindowShow::Minimised : WindowShow::Shown);
    const TrayView view = trayChanged(present, now, m_settings.canRaise);
    qCDebug(lcUi) << "tray" << (present ? "came" : "went");
    if (m_tray && !view.icon) {
        // A fresh icon is made when a tray comes back, so it registers anew.
        m_tray->hide();
        m_tray->deleteLater();
        m_tray = nullptr;
        m_trayMenu = nullptr;
    } else if (!m_tray && view.icon) {
        makeTray();
    }
    setTrayHint(view.trayHint);
    if (view.window != now && view.window == WindowShow::Minimised) showMinimized();
    if (view.window != now && view.window == WindowShow::Shown) show();
    invalidate();
}

void CZerkalDlg::endDialog() {
    if (m_ended) return;
    waitForAction();
    m_ended = true;
    if (m_tray) m_tray->hide();
    if (m_watch) m_watch->stop();
    m_core.shutdown();
    hide();
    Q_EMIT finished();
}

void CZerkalDlg::reportSave(const FileResult& r) {
    if (r.ok || m_saveFailureReported) return;
    // Once per run: the same cause would otherwise interrupt every edit.
    m_saveFailureReported = true;
    qCDebug(lcFiles).noquote() << qs(r.error.english());
    m_prompter.warn(this, QStringLiteral("Korvex"),
                    tr("Your settings could not be saved to keymap.bin; changes will be lost when "
                       "the program ends.\n%1")
                        .arg(trText(r.error)));
}

void CZerkalDlg::reportOperation(const ActionResult& r, const QString& what) {
    qCDebug(lcDevice).noquote() << what + QStringLiteral(":") << qs(r.device.message());
    if (!r.device.ok()) m_prompter.warn(this, tr(what.toUtf8().constData()), trText(r.device.text()));
    reportSave(r.save);
}

void CZerkalDlg::minimise() {
    hideWindow();
}

void CZerkalDlg::saveOnExit() {
    if (!confirmExit()) return;
    // An Apply under way ends first (the session waits for it), so what is
    // saved is what the keyboard holds.
    const FileResult r = m_core.saveOnExit();
    reportSave(r);
    endDialog();
}

QString CZerkalDlg::pendingWords(int* count) const {
    const PendingChanges p = m_core.pendingChanges();
    QStringList names;
    for (const std::string& s : p.settings) names << trText("PendingChanges", s);
    const int settings = static_cast<int>(p.settings.size());
    const QString keys = tr("%n key(s)", "not applied yet", static_cast<int>(p.keys));
    const QString others = tr("%n setting(s) (%1)", "not applied yet", settings).arg(names.join(tr(", ")));
    if (count) *count = static_cast<int>(p.keys) + settings;
    return p.keys == 0     ? others
           : settings == 0 ? keys
                           : tr("%1 and %2", "keys and settings").arg(keys, others);
}

bool CZerkalDlg::confirmExit() {
    // Ending keeps only what the keyboard holds: edits not applied yet are
    // named first, once, with the choice to send them or to stay.
    if (actionRunning() || !m_core.pending()) return true;
    int count = 0;
    const QString what = pendingWords(&count);
    // "is" or "are" after the count of both together.
    const QString text = tr("%1 are not applied to the keyboard yet.\n\n"
                            "Apply sends them before the program ends; Discard ends it without them.",
                            "%1: keys and settings", count)
                             .arg(what);
    switch (m_prompter.askApplyDiscard(this, QStringLiteral("Korvex"), text)) {
        case Prompter::PendingChoice::Discard:
            return true;
        case Prompter::PendingChoice::Apply:
            // The program ends when the keyboard has taken them; a failure is said and it stays.
            m_endAfterApply = true;
            apply();
            if (!actionRunning()) m_endAfterApply = false;
            return false;
        case Prompter::PendingChoice::Cancel:
            break;
    }
    return false;
}

void CZerkalDlg::discardAndHide() {
    if (actionRunning()) return refuseWhileBusy();
    // "Close" keeps only what the keyboard holds; edits not applied yet (a
    // key saved in the key editor among them) are named first, as the close
    // button names them.
    if (m_core.pending()) {
        int count = 0;
        const QString what = pendingWords(&count);
        const QString text = tr("%1 are not applied to the keyboard yet.\n\n"
                                "Apply sends them, then the window closes; Discard closes it and throws "
                                "them away.",
                                "%1: keys and settings", count)
                                 .arg(what);
        switch (m_prompter.askApplyDiscard(this, QStringLiteral("Korvex"), text)) {
            case Prompter::PendingChoice::Discard:
                break;
            case Prompter::PendingChoice::Apply:
                // The window closes once the keyboard has taken them; a failure is said and it stays.
                m_hideAfterApply = true;
                apply();
                if (!actionRunning()) m_hideAfterApply = false;
                return;
            case Prompter::PendingChoice::Cancel:
                return;
        }
    }
    hideWindow();
    reportSave(m_core.discardEdits());
}

void CZerkalDlg::apply() {
    if (actionRunning()) return refuseWhileBusy();
    startAction(m_core.startApply(), QLatin1String(kApplyTitle));
}

void CZerkalDlg::startAction(const ActionResult& refused, const QString& title) {
    m_actionTitle = title;
    if (!actionRunning()) {
        // Refused before anything was sent.
        reportOperation(refused, title);
        return;
    }
    m_ownAction = true;
    m_busyNote.clear();
    m_note.clear();
    for (CBitSlider* s : {m_speed, m_brightness, m_reportRate})
        if (s) s->setEnabled(false);
    invalidate();
}

void CZerkalDlg::onActionFinished(const notice::ActionFinished& done) {
    const ActionResult& r = done.result;
    const bool own = std::exchange(m_ownAction, false);
    m_busyNote.clear();
    for (CBitSlider* s : {m_speed, m_brightness, m_reportRate})
        if (s) s->setEnabled(true);
    invalidate();
    const bool endNow = std::exchange(m_endAfterApply, false) && r.ok();
    const bool hideNow = std::exchange(m_hideAfterApply, false) && r.ok();
    if (own) {
        // The user's own action may ask for a click, but only once everyone
        // else who waits for this end (a script, a bar, D-Bus) has heard it.
        const QString title = m_actionTitle;
        QPointer<CZerkalDlg> self(this);
        QTimer::singleShot(0, this, [self, r, title] {
            if (self && !self->m_closing) self->reportOperation(r, title);
        });
    } else if (!r.ok()) {
        qCDebug(lcDevice).noquote() << actionTitle(done.kind) + QStringLiteral(":") << qs(r.message());
        tellWithoutWaiting(tr(actionTitle(done.kind).toUtf8().constData()), trText(r.text()));
    }
    if (endNow) saveOnExit();
    if (hideNow) hideWindow();
}

void CZerkalDlg::waitForAction() {
    m_core.waitForAction();
}

void CZerkalDlg::refuseWhileBusy() {
    ++m_refusedWhileBusy;
    m_busyNote = m_actionTitle == QLatin1String(kApplyTitle)
                     ? tr("Still applying — wait until it has finished")
                     : tr("Still resetting — wait until it has finished");
    QApplication::beep();
    invalidate();
}

void CZerkalDlg::openMacroManager() {
    // On OK the manager hands its macros to the session itself (keys that
    // follow them, the slots, both files); the change notice redraws this window.
    if (macroManager) macroManager();
}

void CZerkalDlg::fillProfileMenu() {
    if (m_tray) m_tray->fillProfileMenu();
}

void CZerkalDlg::switchToProfile(const std::string& name) {
    if (actionRunning()) {
        // From the tray the window may be hidden: say it in a box.
        ++m_refusedWhileBusy;
        ActionResult busy;
        busy.device = {OperationStatus::Busy};
        return reportOperation(busy, QLatin1String(kApplyTitle));
    }
    if (const ProfileStore& store = m_core.profiles(); !store.find(name)) {
        m_prompter.warn(
            this, tr("Profile"),
            tr("The profile \"%1\" is no longer in %2.").arg(qs(name), qs(store.folder().string())));
        return;
    }
    // One rule with the profile manager's Load: edits no profile keeps are
    // asked about before a profile replaces them.
    if (m_core.holdsUnkeptEdits()) {
        const std::string& active = m_core.activeProfile().name();
        const std::string keptIn = m_core.profiles().find(active) ? active : std::string();
        switch (m_prompter.askSaveDiscard(this, tr("Profile"), qs(keepEditsQuestion(name, keptIn)))) {
            case Prompter::KeepChoice::Save:
                if (const ProfileResult kept = m_core.keepUnkeptEdits(); !kept.ok) {
                    m_prompter.warn(this, tr("Profile"), qs(kept.line()));
                    return;
                }
                break;
            case Prompter::KeepChoice::Discard:
                break;
            case Prompter::KeepChoice::Cancel:
                return;
        }
    }
    const ActionResult r = m_core.switchProfile(name, ProfileChangeReason::Tray);
    if (!r.refusal.empty()) {
        // The profile could not be loaded: nothing was sent.
        qCDebug(lcFiles).noquote() << qs(r.refusal.english());
        m_prompter.warn(this, tr("Profile"), trText(r.refusal));
        return;
    }
    startAction(r, QLatin1String(kApplyTitle));
}

void CZerkalDlg::openProfiles() {
    if (!profileManager) return;
    profileManager(frameGeometry());
    // A profile loaded there has already reached the state (and its change
    // notice the sliders); the window only shows it.
    Q_EMIT readDone(1);
    // Names may have changed; trays that show their menu without asking first see them too.
    fillProfileMenu();
}

void CZerkalDlg::openHomepage() {
    m_shell.openUrl(m_settings.homepage.address);
}

void CZerkalDlg::factoryReset() {
    if (actionRunning()) return refuseWhileBusy();
    m_model->setHelpMenuOpen(false);
    startAction(m_core.startFactoryReset(), QLatin1String(kResetTitle));
}

void CZerkalDlg::startUpdater() {
    if (!m_shell.open(m_paths.assets, kUpdaterFileName))
        m_prompter.warn(this, tr("Firmware Update"),
                        tr("The firmware updater %1 was not found beside the program.")
                            .arg(QString::fromLatin1(kUpdaterFileName)));
}

void CZerkalDlg::editKey(int keyIndex) {
    if (keyEditor) keyEditor(keyIndex);
}

std::optional<Rgb> CZerkalDlg::pickColour() {
    const auto c = m_prompter.pickColour(this, Qt::black);
    if (!c) return std::nullopt;
    return Rgb{static_cast<Byte>(c->red()), static_cast<Byte>(c->green()), static_cast<Byte>(c->blue())};
}

bool CZerkalDlg::confirm(const std::string& text, const std::string& title) {
    return m_prompter.askOkCancel(this, qs(title), qs(text));
}

std::optional<std::size_t> CZerkalDlg::chooseFromMenu(hit::Region arrow,
                                                      const std::vector<MenuChoice>& choices) {
    QMenu menu(this);
    applyDarkMenu(&menu);
    menu.setAccessibleName(trText("MainWindow", regionRecord(arrow).name));
    QActionGroup* group = nullptr;
    QAction* current = nullptr;
    std::vector<QAction*> actions;
    for (const MenuChoice& c : choices) {
        if (c.startsGroup || !group) {
            if (group) menu.addSeparator();
            group = new QActionGroup(&menu);
        }
        QAction* a = menu.addAction(qs(c.text));
        a->setCheckable(true);
        a->setChecked(c.checked);
        group->addAction(a);
        if (c.checked && !current) current = a;
        actions.push_back(a);
    }
    // Under the ▼, its right edges on the arrow's; the keyboard starts on the entry in effect.
    const Rect r = regionRecord(arrow).rect;
    const QPoint at = mapToGlobal(QPoint(r.right + 1 - menu.sizeHint().width(), r.bottom + 1));
    if (current)
        connect(&menu, &QMenu::aboutToShow, &menu, [&menu, current] { menu.setActiveAction(current); });
    QAction* picked = menu.exec(at);
    const auto it = std::find(actions.begin(), actions.end(), picked);
    if (it == actions.end()) return std::nullopt;
    return static_cast<std::size_t>(it - actions.begin());
}

void CZerkalDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    m_model->leftButtonDown(p.x(), p.y());
    m_drag.pressed(e);
}

void CZerkalDlg::mouseMoveEvent(QMouseEvent* e) {
    if (m_drag.follow(e)) return;
    const QPoint p = e->position().toPoint();
    const bool held = e->buttons() & Qt::LeftButton;
    // While the window manager moves the window it keeps the button's release
    // to itself, so Qt may still believe the button is down: a move handed to
    // the window manager ends the press here and now.
    const MoveOutcome o = m_model->mouseMove(p.x(), p.y(), held && !m_drag.systemMoving());
    if (o.helpRowChanged) {
        const int helpRow = m_model->helpHoverRow();
        setCursor(helpRow == 0 || helpRow == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        invalidate();
    }
    if (o.startDrag && m_drag.start(e)) m_model->cancelPress();
    if (o.repaint) invalidate();
}

void CZerkalDlg::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    if (m_drag.released()) {
        m_model->leftButtonUp(-1, -1);  // a finished drag is no click
        return;
    }
    const QPoint p = e->position().toPoint();
    if (actionRunning()) {
        // Nothing changes while the keyboard is being written; the window
        // still moves, hides and ends (after the action), and says why any
        // other click did nothing.
        const int hit = MainWindowModel::hitTest(p.x(), p.y(), m_core.working().effectCode());
        if (hit != hit::Minimise && hit != hit::CloseButton) {
            m_model->leftButtonUp(-1, -1);
            return refuseWhileBusy();
        }
    }
    if (readAgainOffered() && kReadAgainRect.contains(p.x(), p.y())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_core.readAgain();
        QApplication::restoreOverrideCursor();
        return;
    }
    QPointer<CZerkalDlg> self(this);
    m_model->leftButtonUp(p.x(), p.y());
    if (self && !m_ended) invalidate();
}

void CZerkalDlg::keyPressEvent(QKeyEvent* e) {
    // Esc closes a list or the help menu the mouse opened; otherwise Enter,
    // Esc and F1 do nothing in the window itself.
    if (e->key() == Qt::Key_Escape && m_model->dismissPopup()) {
        e->accept();
        return invalidate();
    }
    MainWindowAccess::swallowedByWindow(e->key()) ? e->accept() : QWidget::keyPressEvent(e);
}

void CZerkalDlg::closeEvent(QCloseEvent* e) {
    // The desktop asked the window to close (Alt+F4, session end): like the
    // close button, keep what the keyboard holds and end, once edits not
    // applied yet have been asked about.
    if (!m_ended) saveOnExit();
    m_ended ? e->accept() : e->ignore();
}

void CZerkalDlg::contextMenuEvent(QContextMenuEvent* e) {
    showWindowMenu(this, m_prompter, e->globalPos(), m_core.files().settings, [this] { openAutoProfiles(); });
}

void CZerkalDlg::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    invalidate();
}

bool CZerkalDlg::readAgainOffered() const {
    const LinkStatus link = m_core.linkStatus();
    return link.commandOpen && link.lastRead == ReadOutcome::Incomplete;
}

void CZerkalDlg::syncSliders() {
    if (m_speed) showSliders(m_speed, m_brightness, m_reportRate, *m_model);
}

QImage CZerkalDlg::renderFrame(qreal devicePixelRatio) {
    if (beforeFirstFrame) std::exchange(beforeFirstFrame, nullptr)();
    // A text shortened to fit its box shows whole as a tooltip.
    const TextTipScope tips(*this);
    // The window's own part of what a frame shows: its sliders, an action under way, the link.
    MainWindowScene scene(m_core, *m_model, m_png, qs(m_settings.homepage.host), m_brightness, m_speed,
                          m_reportRate, m_access ? m_access->ringed() : nullptr, actionRunning(),
                          m_core.actionProgress(), m_actionTitle, m_busyNote, m_core.linkStatus().commandOpen,
                          noKeyboardText(), readAgainOffered());
    scene.trayHint = m_trayHint;
    scene.autoState = autoProfilesNote();
    scene.note = m_note;
    const QSize logical(width() > 0 ? width() : kMainWidth, height() > 0 ? height() : kMainHeight);
    return MainWindowPainter(scene).render(logical, devicePixelRatio);
}

void CZerkalDlg::paintEvent(QPaintEvent*) {
    // Painting reads the state and nothing else.
    QPainter w(this);
    w.setCompositionMode(QPainter::CompositionMode_Source);
    w.drawImage(0, 0, m_frame.frame(size(), devicePixelRatioF(), [this] { return renderFrame(); }));
}

void CZerkalDlg::makeControls() {
    // Made on a window that may be showing already: each is shown (or not)
    // explicitly, by syncSliders and by the stand-ins' sync.
    m_brightness = makeSlider(this, kBrightnessSliderPos, "brightness");
    m_speed = makeSlider(this, kSpeedSliderPos, "speed");
    m_reportRate = makeSlider(this, kReportRateSliderCreatePos, "reportRate");
    setUpSliders(m_speed, m_brightness, m_reportRate, m_core);
    setSlidersFromImage(m_speed, m_brightness, m_reportRate, m_core.working());
    setUpAccess();
    syncSliders();
    m_access->sync();
    // The window opens with no control focused: Enter and Esc do nothing until Tab picks one.
    setFocus(Qt::OtherFocusReason);
}

void CZerkalDlg::setUpAccess() {
    setAccessibleName(QStringLiteral("Korvex"));
    m_access = new MainWindowAccess(this, *m_model, m_brightness, m_speed, m_reportRate, [this] {
        if (!m_ended) invalidate();
    });
    connect(m_access, &MainWindowAccess::ringChanged, this, &CZerkalDlg::invalidate);
}

}  // namespace korvex
