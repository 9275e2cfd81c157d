#include "app/CZerkalDlg.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/DiyLabels.h"
#include "app/KeyboardView.h"
#include "app/Logging.h"
#include "app/MainWindowAccess.h"
#include "app/Prompter.h"
#include "app/QtShell.h"
#include "keys/HostAction.h"
#include "keys/KeyMapBuilder.h"
#include "macros/MacroSlots.h"
#include "profiles/ProfileStore.h"
#include "session/Autostart.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/CBitSlider.h"
#include "ui/CustomEvents.h"
#include "ui/DarkStyle.h"
#include "ui/Picture.h"

namespace korvex {

namespace {

// WM_TRAY_WARNING's wParam: the keyboard is missing.
constexpr quintptr kTrayWarningNoKeyboard = 15;
constexpr int kExitCommand = 32772;

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const QString kNoKeyboard = QStringLiteral("No Gaming Keyboard Detected!");
const QString kReadIncomplete =
    QStringLiteral("Part of the keyboard could not be read \u2014 click here to read it again");
// The Apply button's picture, where the progress of an action shows.
const QRect kApplyButtonRect(place::SaveButton.at.x, place::SaveButton.at.y, place::SaveButton.picture.width,
                             place::SaveButton.picture.height);
// Under the status line; only acts while the offer is shown.
const QRect kReadAgainRect(290, 420, 520, 18);

// A checkable "Start with the session" entry in `menu`: ticked while the XDG
// autostart entry is on; choosing it writes or removes that entry.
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
}

CZerkalDlg::~CZerkalDlg() {
    // Focus moves while the window closes; its stand-ins must not ask a window half gone.
    delete m_access;
    m_access = nullptr;
    if (m_tray) m_tray->hide();
}

void CZerkalDlg::initDialog() {
    // 1. icon (the About entry sits in the window's context menu).
    setWindowIcon(QIcon(QPixmap::fromImage(appIcon())));

    // 2. the sliders, 30 x 10 until they take their bitmaps' size.
    auto makeSlider = [this](QPoint at, const char* name) {
        auto* s = new CBitSlider(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setGeometry(at.x(), at.y(), 30, 10);
        return s;
    };
    m_brightness = makeSlider({kBrightnessSliderPos.x, kBrightnessSliderPos.y}, "brightness");
    m_speed = makeSlider({kSpeedSliderPos.x, kSpeedSliderPos.y}, "speed");
    m_reportRate = makeSlider({kReportRateSliderCreatePos.x, kReportRateSliderCreatePos.y}, "reportRate");

    // 3. folders.
    m_png = QString::fromStdString(m_paths.pngFolder().string()) + QLatin1Char('/');

    // 4. the updater's firmware version.
    m_fileVersion = readVersionFile(m_paths.versionFile());

    // 5. the window takes the background picture's size.
    const QImage main = LoadPicture(m_png + qs(pic::Main.file));
    if (main.isNull()) {
        // A 0 x 0 window could never be reached again; keep the layout's size
        // and say whose fault the empty window is.
        qCWarning(lcUi).noquote() << m_png + qs(pic::Main.file)
                                  << "is missing or unreadable; the installation is incomplete";
        setFixedSize(kMainWidth, kMainHeight);
    } else {
        setFixedSize(main.size());
    }

    // 6. marks and modes (the load below computes the marks afresh).
    m_core.setDiyEditMode(false);
    m_model->setCurrentKeyIndex(kNoKey);

    // 7. device notifications.
    if (m_settings.makeWatcher) {
        std::string error;
        m_watcher = m_settings.makeWatcher(&error);
        if (!m_watcher) {
            if (!error.empty()) qCWarning(lcDevice).noquote() << "device notifications:" << qs(error);
            m_prompter.warn(this, QStringLiteral("Korvex"),
                            QStringLiteral("Cannot register for Wdm2 class device notification"));
        } else {
            m_watchNotifier = new QSocketNotifier(m_watcher->fd(), QSocketNotifier::Read, this);
            connect(m_watchNotifier, &QSocketNotifier::activated, this, [this] {
                if (!m_watcher || m_ended) return;
                for (DeviceChange c : m_watcher->receive()) {
                    if (c == DeviceChange::Arrival)
                        onDeviceArrival();
                    else
                        onDeviceRemoval();
                }
            });
        }
    }

    // 8. slider set-up.
    for (CBitSlider* s : {m_speed, m_brightness, m_reportRate}) {
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setChannelBitmaps();
    }
    m_speed->setRange(0, 9);
    m_speed->m_iCtrlID = kSpeedSliderId;
    // A user's move goes straight into the working state; positions set from
    // the state are set with signals blocked, so they never write back.
    connect(m_speed, &QAbstractSlider::valueChanged, this, [this](int v) { m_core.setSpeed(v); });
    connect(m_brightness, &QAbstractSlider::valueChanged, this, [this](int v) { m_core.setBrightness(v); });
    connect(m_reportRate, &QAbstractSlider::valueChanged, this, [this](int v) { m_core.setReportRate(v); });
    m_brightness->setRange(0, 50);
    setSliderQuietly(m_brightness, 1);
    m_brightness->m_iCtrlID = kBrightnessSliderId;
    m_reportRate->setRange(0, 3);
    setSliderQuietly(m_reportRate, 1);
    m_reportRate->m_iCtrlID = kReportRateSliderId;
    setUpAccess();
    // The window opens with no control focused: Enter and Esc do nothing until Tab picks one.
    setFocus(Qt::OtherFocusReason);

    // 9 to 13. the macro library, then keymap.bin into the working copies and
    // both into the synced copies, then the keyboard.
    const StartResult loaded = m_core.start();
    // Told once the window is on screen and painted, not over a black frame.
    QStringList notices;
    if (!loaded.macros.error.empty())
        notices << QStringLiteral(
                       "Your macros could not be read from %1:\n%2\n\nThe program starts with no "
                       "macros and leaves the file as it is.")
                       .arg(qs(m_core.files().macros.string()), qs(loaded.macros.error));
    if (!loaded.keymap.error.empty()) {
        // The session refuses every save of that file this run; this notice is the one that says so.
        m_saveFailureReported = true;
        notices << QStringLiteral(
                       "Your settings could not be read from %1:\n%2\n\nThe program shows what the "
                       "keyboard holds instead and leaves the file as it is.")
                       .arg(qs(m_core.files().keymap.string()), qs(loaded.keymap.error));
    }
    if (loaded.keymap.created && !loaded.keymap.save.ok && !m_saveFailureReported) {
        m_saveFailureReported = true;
        notices << QStringLiteral(
                       "Your settings could not be saved to %1:\n%2\n\nChanges will be lost when the "
                       "program ends.")
                       .arg(qs(m_core.files().keymap.string()), qs(loaded.keymap.save.error));
    }
    const bool connected = m_core.linkStatus().connected();

    // 14. tray icon.
    if (m_settings.trayAvailable) {
        m_tray = new QSystemTrayIcon(QIcon(QPixmap::fromImage(appIcon())), this);
        m_tray->setToolTip(QStringLiteral("Korvex"));
        m_trayMenu = new QMenu(this);
        applyDarkMenu(m_trayMenu);
        addAutostartItem(m_trayMenu, this, m_prompter);
        fillProfileMenu();
        connect(m_trayMenu, &QMenu::aboutToShow, this, &CZerkalDlg::fillProfileMenu);
        QAction* exit = m_trayMenu->addAction(QStringLiteral("Exit"));
        exit->setData(kExitCommand);
        connect(exit, &QAction::triggered, this, &CZerkalDlg::trayExit);
        m_tray->setContextMenu(m_trayMenu);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            // Status-notifier trays (KDE, GNOME's AppIndicator, XFCE) only ever
            // report a plain click; without this the hidden window would be
            // out of reach there.
            if (r == QSystemTrayIcon::DoubleClick || r == QSystemTrayIcon::Trigger) trayDoubleClick();
        });
        m_tray->show();
    }

    // 15.
    m_model->closePopups();
    syncSliders();

    const bool startHidden = !connected || m_settings.background;
    if (!startHidden)
        show();
    else if (!m_settings.trayAvailable)
        // Without a tray a hidden window could never be reached: show it, with
        // the warning drawn in it when the keyboard is missing.
        m_settings.background ? showMinimized() : show();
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

void CZerkalDlg::handleMessage(int id, quintptr wParam, qintptr lParam) {
    switch (id) {
        case WM_TRAY_WARNING:
            trayWarning(wParam);
            break;
        default:
            break;
    }
}

void CZerkalDlg::setSliderQuietly(CBitSlider* s, int value) {
    const QSignalBlocker quiet(s);
    s->setValue(value);
}

void CZerkalDlg::setSlidersFromImage() {
    const SettingsImage& img = m_core.working();
    setSliderQuietly(m_brightness, img.effectBrightness());
    setSliderQuietly(m_speed, img.effectSpeed());
    setSliderQuietly(m_reportRate, img.reportRate());
}

void CZerkalDlg::onStateChanged(ChangeSet what) {
    if (m_speed && (what & (change::Lighting | change::Performance))) setSlidersFromImage();
    invalidate();
}

void CZerkalDlg::invalidate() {
    m_frameDirty = true;
    syncSliders();
    if (m_access) m_access->sync();
    update();
}

void CZerkalDlg::onNotice(const Notice& n) {
    if (const auto* read = std::get_if<notice::KeyboardRead>(&n)) {
        onReadDone(*read);
    } else if (std::holds_alternative<notice::ActionProgress>(n)) {
        invalidate();
    } else if (const auto* done = std::get_if<notice::ActionFinished>(&n)) {
        onActionFinished(done->result);
    } else if (const auto* key = std::get_if<notice::HostKey>(&n)) {
        onDeviceKeyEvent(m_core.state().workingTable, key->value, m_shell);
    }
}

void CZerkalDlg::onReadDone(const notice::KeyboardRead& read) {
    qCDebug(lcDevice) << "keyboard read"
                      << "firmware" << int(m_core.firmwareVersion().major())
                      << int(m_core.firmwareVersion().minor());
    reportSave(read.save);
    repaint();
    if (isNewerThan(m_fileVersion, m_core.firmwareVersion())) {
        if (m_prompter.askOkCancel(this, QStringLiteral("Firmware Update"),
                                   QStringLiteral("Checked a Newer Version\uFF0CUpdate Firmware\uFF1F")))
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

void CZerkalDlg::trayWarning(quintptr wParam) {
    if (wParam != kTrayWarningNoKeyboard) return;
    // With the keyboard there but a channel closed, say which and why.
    m_lastBalloon = noKeyboardText();
    if (m_tray)
        // The desktop decides how long a balloon stays; ask for the shortest usual time.
        m_tray->showMessage(QStringLiteral("Warning"), m_lastBalloon, QSystemTrayIcon::Information, 10000);
}

QString CZerkalDlg::noKeyboardText() const {
    const std::string why = m_core.linkStatus().problem;
    return why.empty() ? kNoKeyboard : QString::fromStdString(why);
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
    if (m_settings.trayAvailable)
        hide();
    else
        showMinimized();
}

void CZerkalDlg::endDialog() {
    if (m_ended) return;
    waitForAction();
    m_ended = true;
    if (m_tray) m_tray->hide();
    if (m_watchNotifier) m_watchNotifier->setEnabled(false);
    m_watcher.reset();
    m_core.shutdown();
    hide();
    Q_EMIT finished();
}

void CZerkalDlg::reportSave(const FileResult& r) {
    if (r.ok || m_saveFailureReported) return;
    // Once per run: the same cause would otherwise interrupt every edit.
    m_saveFailureReported = true;
    qCWarning(lcFiles).noquote() << qs(r.error);
    m_prompter.warn(
        this, QStringLiteral("Korvex"),
        QStringLiteral("Your settings could not be saved to keymap.bin; changes will be lost when "
                       "the program ends.\n%1")
            .arg(qs(r.error)));
}

void CZerkalDlg::reportOperation(const ActionResult& r, const QString& what) {
    qCDebug(lcDevice).noquote() << what + QStringLiteral(":") << qs(r.device.message());
    if (!r.device.ok()) m_prompter.warn(this, what, qs(r.device.message()));
    reportSave(r.save);
}

void CZerkalDlg::minimise() {
    hideWindow();
}

void CZerkalDlg::saveOnExit() {
    // An Apply under way ends first (the session waits for it), so what is
    // saved is what the keyboard holds.
    const FileResult r = m_core.saveOnExit();
    reportSave(r);
    endDialog();
}

void CZerkalDlg::discardAndHide() {
    if (actionRunning()) return refuseWhileBusy();
    hideWindow();
    reportSave(m_core.discardEdits());
}

void CZerkalDlg::apply() {
    if (actionRunning()) return refuseWhileBusy();
    startAction(m_core.startApply(), QStringLiteral("Apply"));
}

void CZerkalDlg::startAction(const ActionResult& refused, const QString& title) {
    m_actionTitle = title;
    if (!actionRunning()) {
        // Refused before anything was sent.
        reportOperation(refused, title);
        return;
    }
    m_busyNote.clear();
    for (CBitSlider* s : {m_speed, m_brightness, m_reportRate})
        if (s) s->setEnabled(false);
    invalidate();
}

void CZerkalDlg::onActionFinished(const ActionResult& r) {
    m_busyNote.clear();
    for (CBitSlider* s : {m_speed, m_brightness, m_reportRate})
        if (s) s->setEnabled(true);
    invalidate();
    reportOperation(r, m_actionTitle);
}

void CZerkalDlg::waitForAction() {
    m_core.waitForAction();
}

void CZerkalDlg::refuseWhileBusy() {
    ++m_refusedWhileBusy;
    m_busyNote = m_actionTitle == QStringLiteral("Apply")
                     ? QStringLiteral("Still applying — wait until it has finished")
                     : QStringLiteral("Still resetting — wait until it has finished");
    QApplication::beep();
    invalidate();
}

void CZerkalDlg::openMacroManager() {
    // On OK the manager hands its macros to the session itself (keys that
    // follow them, the slots, both files); the change notice redraws this window.
    if (macroManager) macroManager();
}

void CZerkalDlg::fillProfileMenu() {
    if (!m_trayMenu) return;
    for (QAction* a : std::as_const(m_profileActions)) {
        m_trayMenu->removeAction(a);
        a->deleteLater();
    }
    m_profileActions.clear();
    ProfileStore store(m_paths.profileFolder());
    if (const ProfileResult r = store.Refresh(); !r.ok) qCWarning(lcFiles).noquote() << qs(r.line());
    // The profiles go first, above "Start with the session" and "Exit".
    QAction* before = m_trayMenu->actions().value(0);
    auto add = [&](QAction* a) {
        m_trayMenu->insertAction(before, a);
        m_profileActions << a;
    };
    for (const ProfileEntry& e : store.profiles()) {
        auto* a = new QAction(qs(e.name), m_trayMenu);
        connect(a, &QAction::triggered, this, [this, name = e.name] { switchToProfile(name); });
        add(a);
    }
    if (store.profiles().empty()) {
        auto* none = new QAction(QStringLiteral("No profiles yet"), m_trayMenu);
        none->setEnabled(false);
        add(none);
    }
    auto* separator = new QAction(m_trayMenu);
    separator->setSeparator(true);
    add(separator);
}

void CZerkalDlg::switchToProfile(const std::string& name) {
    if (actionRunning()) {
        // From the tray the window may be hidden: say it in a box.
        ++m_refusedWhileBusy;
        ActionResult busy;
        busy.device = {OperationStatus::Busy};
        return reportOperation(busy, QStringLiteral("Apply"));
    }
    if (const ProfileStore& store = m_core.profiles(); !store.find(name)) {
        m_prompter.warn(this, QStringLiteral("Profile"),
                        QStringLiteral("The profile \"%1\" is no longer in %2.")
                            .arg(qs(name), qs(store.folder().string())));
        return;
    }
    const ActionResult r = m_core.switchProfile(name);
    if (!r.save.ok) {
        // The profile could not be loaded: nothing was sent.
        qCWarning(lcFiles).noquote() << qs(r.save.error);
        m_prompter.warn(this, QStringLiteral("Profile"), qs(r.save.error));
        return;
    }
    startAction(r, QStringLiteral("Apply"));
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
    startAction(m_core.startFactoryReset(), QStringLiteral("Factory Setting"));
}

void CZerkalDlg::startUpdater() {
    if (!m_shell.open(m_paths.assets, kUpdaterFileName))
        m_prompter.warn(this, QStringLiteral("Firmware Update"),
                        QStringLiteral("The firmware updater %1 was not found beside the program.")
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
    return m_prompter.askOkCancel(this, QString::fromStdString(title), QString::fromStdString(text));
}

// ---------------------------------------------------------------- input

void CZerkalDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    m_model->leftButtonDown(p.x(), p.y());
    m_dragging = false;
    m_systemMoving = false;
    m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CZerkalDlg::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool held = e->buttons() & Qt::LeftButton;
    if (m_dragging && held) {
        move(e->globalPosition().toPoint() - m_dragOffset);
        return;
    }
    // While the window manager moves the window it keeps the button's release
    // to itself, so Qt may still believe the button is down: a move handed to
    // the window manager ends the press here and now.
    const MoveOutcome o = m_model->mouseMove(p.x(), p.y(), held && !m_systemMoving);
    // The help menu's two rows that act light up under the mouse.
    const int helpRow = m_model->helpMenuOpen() && kHelpMenuRect.contains(p.x(), p.y())
                            ? (p.y() - kHelpMenuRect.top) / kHelpRowHeight
                            : -1;
    if (helpRow != m_helpHoverRow) {
        m_helpHoverRow = helpRow;
        setCursor(helpRow == 0 || helpRow == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        invalidate();
    }
    if (o.startDrag) {
        // The desktop moves the window where it can (Wayland allows nothing
        // else); elsewhere follow the mouse ourselves.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_systemMoving = true;
            m_model->cancelPress();
        } else {
            m_dragging = true;
            move(e->globalPosition().toPoint() - m_dragOffset);
        }
    }
    if (o.repaint) invalidate();
}

void CZerkalDlg::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    if (m_dragging || m_systemMoving) {
        m_dragging = false;
        m_systemMoving = false;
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
    if (readAgainOffered() && kReadAgainRect.contains(p)) {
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
    // Enter, Esc and F1 neither end the window nor ask for help.
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F1:
            e->accept();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

void CZerkalDlg::closeEvent(QCloseEvent* e) {
    // The desktop asked the window to close (Alt+F4, session end): like the
    // close button, keep what the keyboard holds and end.
    if (!m_ended) saveOnExit();
    e->accept();
}

void CZerkalDlg::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    applyDarkMenu(&menu);
    QAction* about = menu.addAction(QStringLiteral("About Zerkal(&A)..."));
    addAutostartItem(&menu, this, m_prompter);
    if (menu.exec(e->globalPos()) == about) m_prompter.about(this);
}

void CZerkalDlg::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    invalidate();
}

// ---------------------------------------------------------------- painting

bool CZerkalDlg::readAgainOffered() const {
    const LinkStatus link = m_core.linkStatus();
    return link.commandOpen && link.lastRead == ReadOutcome::Incomplete;
}

void CZerkalDlg::syncSliders() {
    if (!m_speed) return;
    m_speed->setVisible(m_model->speedSliderVisible());
    m_brightness->setVisible(m_model->brightnessSliderVisible());
    if (!m_reportRatePlaced) {
        m_reportRate->move(kReportRateSliderPos.x, kReportRateSliderPos.y);
        m_reportRatePlaced = true;
    }
    m_reportRate->setVisible(true);
}

void CZerkalDlg::draw(QPainter& p, std::string_view file, int x, int y) {
    DrawPicture(p, m_png, qs(file), x, y);
}

void CZerkalDlg::draw(QPainter& p, const Placement& at) {
    draw(p, at.picture, at);
}

void CZerkalDlg::draw(QPainter& p, const PictureSpec& picture, const Placement& at) {
    draw(p, picture.file, at.at.x, at.at.y);
}

QImage CZerkalDlg::renderFrame() {
    return renderFrame(devicePixelRatioF());
}

QImage CZerkalDlg::renderFrame(qreal devicePixelRatio) {
    // Drawn at the screen's own resolution: pictures from their double-size
    // files, text and fills at full detail. Layout pixels stay the unit.
    const QSize logical(width() > 0 ? width() : kMainWidth, height() > 0 ? height() : kMainHeight);
    QImage frame((QSizeF(logical) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(devicePixelRatio);
    frame.fill(Qt::black);
    QPainter p(&frame);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintComposite(p);
    return frame;
}

void CZerkalDlg::paintEvent(QPaintEvent*) {
    // Painting reads the state and nothing else; the frame is drawn again
    // only when something it shows changed.
    if (m_frameDirty || m_frame.deviceIndependentSize().toSize() != size() ||
        m_frame.devicePixelRatio() != devicePixelRatioF()) {
        m_frame = renderFrame();
        m_frameDirty = false;
    }
    QPainter w(this);
    w.setCompositionMode(QPainter::CompositionMode_Source);
    w.drawImage(0, 0, m_frame);
}

void CZerkalDlg::paintComposite(QPainter& p) {
    draw(p, place::Main);
    draw(p, place::HelpButton);
    draw(p, place::MinButton);
    draw(p, place::CloseButton);
    DrawLabel(p, qs(m_settings.homepage.host), 19, 18, 16);
    draw(p, place::Logo);
    draw(p, place::Keyboard);
    paintKeyboard(p);
    draw(p, place::CancelButton);
    draw(p, place::SaveButton);
    draw(p, place::Config);
    DrawLabel(p, QStringLiteral("Profile"), 45, 610, 16);
    DrawLabel(p, QStringLiteral("Close"), 872, 612, 16);
    paintApplyButton(p);
    paintPanel(p);
    paintStatusLine(p);
    // The help menu lies over everything it covers.
    if (m_model->helpMenuOpen()) {
        draw(p, place::HelpWindow);
        if (m_helpHoverRow == 0 || m_helpHoverRow == 1)
            p.fillRect(QRect(kHelpMenuRect.left + 4, kHelpMenuRect.top + kHelpRowHeight * m_helpHoverRow + 1,
                             kHelpMenuRect.width() - 5, kHelpRowHeight - 1),
                       QColor(62, 30, 36));
        DrawLabel(p, QStringLiteral("Reset"), 850, 25, 15);
        DrawLabel(p, QStringLiteral("Update Firmware"), 850, 50, 15);
        DrawLabel(p, QStringLiteral("Ver: 1.1"), 850, 75, 15);
    }
    paintFocusRing(p);
}

void CZerkalDlg::paintApplyButton(QPainter& p) {
    if (!actionRunning()) {
        DrawLabel(p, QStringLiteral("Apply"), 934, 612, 16);
        return;
    }
    // The button fills from the left as the steps go out.
    const QRect button = kApplyButtonRect;
    const SequenceProgress progress = m_core.actionProgress();
    const double done = progress.steps ? double(progress.step) / double(progress.steps) : 0.0;
    p.fillRect(QRect(button.left(), button.bottom() - 3, int(button.width() * done), 4),
               QColor(90, 200, 120));
    DrawLabel(
        p,
        progress.steps ? QStringLiteral("%1/%2").arg(progress.step).arg(progress.steps) : QStringLiteral("…"),
        934, 612, 16);
}

void CZerkalDlg::paintStatusLine(QPainter& p) {
    // Status under the keyboard: an action under way, or whether the
    // settings reach a keyboard at all.
    if (actionRunning()) {
        const QString what = m_actionTitle == QStringLiteral("Apply")
                                 ? QStringLiteral("Applying")
                                 : QStringLiteral("Restoring factory settings");
        QString line = what + QStringLiteral("…");
        if (const SequenceProgress progress = m_core.actionProgress(); progress.steps)
            line = QStringLiteral("%1  ·  step %2 of %3: %4")
                       .arg(what)
                       .arg(progress.step)
                       .arg(progress.steps)
                       .arg(qs(progress.region));
        DrawLabel(p, line, 290, 400, 15, QColor(139, 200, 156));
        if (!m_busyNote.isEmpty())
            DrawLabel(p, m_busyNote, kReadAgainRect.left(), kReadAgainRect.top(), 15, QColor(255, 196, 92));
    } else if (!m_core.linkStatus().commandOpen) {
        DrawLabel(p, noKeyboardText(), 290, 400, 18, QColor(255, 110, 118));
    } else {
        const FirmwareVersion& v = m_core.firmwareVersion();
        const bool pending = m_core.pending();
        DrawLabel(p,
                  QStringLiteral("Keyboard connected  \u00B7  firmware %1.%2%3")
                      .arg(v.major())
                      .arg(v.minor())
                      .arg(pending ? QStringLiteral("  \u00B7  changes not applied yet") : QString()),
                  290, 400, 15, QColor(139, 145, 156));
        if (readAgainOffered())
            DrawLabel(p, kReadIncomplete, kReadAgainRect.left(), kReadAgainRect.top(), 15,
                      QColor(255, 196, 92));
    }
}

void CZerkalDlg::paintKeyboard(QPainter& p) {
    const KeyboardView::Overlay o = KeyboardView::overlay(m_core.working(), m_core.state().keyChanged,
                                                          m_model->diyEditMode(), m_model->currentKeyIndex());
    if (!o.litKeys.empty()) {
        const QImage lit = CachedPicture(m_png, qs(pic::KeyboardLit.file), p.device()->devicePixelRatioF());
        for (int k : o.litKeys) {
            const PixelRect r = kKeyGeometry[static_cast<std::size_t>(k)].rect;
            DrawPicturePart(p, lit, QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                            r.left + kKeyboardOrigin.x, r.top + kKeyboardOrigin.y);
        }
    }
    for (const KeyboardView::Fill& f : o.fills) {
        const auto& g = kKeyGeometry[static_cast<std::size_t>(f.key)];
        const PixelRect r = g.windowRect();
        p.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                   QColor(f.colour.red, f.colour.green, f.colour.blue));
        if (f.label) drawDiyLabel(p, f.key, f.colour);
    }
    if (o.outline) {
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(o.outline->left, o.outline->top),
                         QPoint(o.outline->right - 1, o.outline->bottom - 1)));
    }
}

void CZerkalDlg::paintSlider(QPainter& p, const CBitSlider* s) {
    const int pos = s->value();
    const QRect r = s->geometry();
    const QRect thumb = s->thumbRect();
    int tx = thumb.left() - 10;
    if (s == m_reportRate && pos == 0) tx += 2;
    const qreal ratio = p.device()->devicePixelRatioF();
    const QImage& filled = builtinBitmap(bitmap::ChannelFilled, ratio);
    const QImage& empty = builtinBitmap(bitmap::ChannelEmpty, ratio);
    DrawPicturePart(p, filled, QRect(0, 0, std::max(0, tx), kSliderHeight), r.left(), r.top());
    DrawPicturePart(p, empty, QRect(tx, 0, kSliderWidth - tx, kSliderHeight), r.left() + tx, r.top());
    draw(p, pic::Thumb.file, r.left() + tx, r.top() + thumb.top() + 1);
}

void CZerkalDlg::paintPanel(QPainter& p) {
    const SettingsImage& img = m_core.working();
    const int code = img.effectCode();
    const bool listOpen = m_model->effectListOpen();

    draw(p, place::LightHeader);
    DrawLabel(p, QStringLiteral("Light"), 19, 110, 15);
    draw(p, place::EffectSection);
    DrawLabel(p, QStringLiteral("Effect"), 28, 137, 15);
    draw(p, place::EffectBox);

    if (hasSpeed(code)) {
        draw(p, place::Freq);
        if (m_model->speedSliderVisible()) paintSlider(p, m_speed);
        if (!listOpen) {
            DrawLabel(p, QStringLiteral("Speed"), 28, 290, 13);
            DrawLabel(p, QStringLiteral("Slow"), 28, 317, 13);
            DrawLabel(p, QStringLiteral("Fast"), 230, 317, 13);
        }
    }
    // The slider's opaque track first, so it does not cut the labels below it.
    if (m_model->brightnessSliderVisible()) paintSlider(p, m_brightness);
    DrawLabel(p, QStringLiteral("Brightness"), 28, 247, 13);
    DrawLabel(p, QStringLiteral("Dark"), 28, 274, 13);
    DrawLabel(p, QStringLiteral("Bright"), 230, 274, 13);

    if (!isDiyEffect(code)) {
        if (code != kEffectStatic) draw(p, place::MultiColour);
        const bool grey = multiColourOnly(code);
        for (int k = 0; k < 7; ++k) {
            const Rgb c = img.colour(static_cast<std::size_t>(k));
            const PixelRect r = swatchRect(k);
            p.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                       grey ? QColor(192, 192, 192) : QColor(c.red, c.green, c.blue));
        }
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        if (img.colourMode() >= 1 && img.colourMode() <= kMultiColour)
            p.drawRect(26 + 25 * (img.colourMode() - 1), 221, 22, 22);
    }
    if (m_model->directionVisible()) {
        DrawLabel(p, QStringLiteral("Direction"), 29, 177, 15);
        draw(p, place::DirTop);
        draw(p, place::DirBottom);
        draw(p, place::DirRight);
        draw(p, place::DirLeft);
        switch (Direction(img.effectDirection())) {
            case Direction::Left:
                draw(p, pic::DirLeftOn, place::DirLeft);
                break;
            case Direction::Right:
                draw(p, pic::DirRightOn, place::DirRight);
                break;
            case Direction::Top:
                draw(p, pic::DirTopOn, place::DirTop);
                break;
            case Direction::Bottom:
                draw(p, pic::DirBottomOn, place::DirBottom);
                break;
        }
    } else if (isDiyEffect(code)) {
        const bool diy = m_model->diyEditMode();
        draw(p, diy ? pic::Disable : pic::Enable, place::KeymapRadio);
        draw(p, diy ? pic::Enable : pic::Disable, place::DiyRadio);
        DrawLabel(p, QStringLiteral("Keymap"), 45, 197, 15);
        DrawLabel(p, QStringLiteral("DIY"), 147, 197, 15);
    }
    if (const int row = m_model->effectRow(); row >= 0)
        DrawLabel(p, qs(kEffects[static_cast<std::size_t>(row)].name), 28, 158, 14);

    draw(p, place::MacroSection);
    draw(p, place::MacroButton);
    DrawLabel(p, QStringLiteral("Macro Manager"), 21, 347, 15);

    draw(p, place::GameModeSection);
    DrawLabel(p, QStringLiteral("Game Mode"), 19, 390, 15);
    const bool game = img.gameMode() == 1;
    draw(p, game ? pic::Enable : pic::Disable, place::GameModeOnRadio);
    draw(p, game ? pic::Disable : pic::Enable, place::GameModeOffRadio);
    DrawLabel(p, QStringLiteral("ON"), 51, 421, 15);
    DrawLabel(p, QStringLiteral("OFF"), 105, 421, 15);

    DrawLabel(p, QStringLiteral("Win Lock"), 149, 390, 15);
    const bool lock = img.winLock() == 1;
    draw(p, lock ? pic::Enable : pic::Disable, place::WinLockOnRadio);
    draw(p, lock ? pic::Disable : pic::Enable, place::WinLockOffRadio);
    DrawLabel(p, QStringLiteral("ON"), 181, 421, 15);
    DrawLabel(p, QStringLiteral("OFF"), 235, 421, 15);

    draw(p, place::ResponseSection);
    DrawLabel(p, QStringLiteral("Response Time"), 19, 445, 15);
    draw(p, place::ResponseBox);
    DrawLabel(p, QStringLiteral("%1 ms").arg(responseTimeMs(img.responseTime())), 100, 473, 15);

    draw(p, place::ReportRateSection);
    DrawLabel(p, QStringLiteral("Report Rate"), 19, 520, 15);
    paintSlider(p, m_reportRate);
    paintSliderValues(p);

    auto drawRows = [&](const PixelRect& area, int rows, int textX, auto textOf) {
        for (int i = 0; i < rows; ++i) {
            const QRect row(area.left, area.top + kListRowHeight * i, area.width(), kListRowHeight + 1);
            p.fillRect(row, i == m_model->hoveredRow() ? QColor(80, 0, 0) : QColor(59, 59, 59));
            DrawLabel(p, textOf(i), textX, row.top(), 18);
        }
    };
    if (listOpen)
        drawRows(kEffectListRect, kEffectListRows, kEffectListRect.left,
                 [](int i) { return qs(kEffects[static_cast<std::size_t>(i)].name); });
    if (m_model->responseListOpen())
        drawRows(kResponseListRect, kResponseListRows, 97,
                 [](int i) { return QStringLiteral("%1ms").arg(2 * (i + 1)); });
}

// ---------------------------------------------------------------- keyboard and accessibility

void CZerkalDlg::setUpAccess() {
    setAccessibleName(QStringLiteral("Korvex"));
    MainWindowAccess::Hooks h;
    h.press = [this](QPoint at) { pressAt(at); };
    h.shown = [this](int result) { return regionShown(result); };
    h.checked = [this](int result) { return regionChecked(result); };
    h.value = [this](int result) { return regionValue(result); };
    h.moveInList = [this](int delta) { return moveInList(delta); };
    h.chooseInList = [this] { return chooseInList(); };
    h.closeList = [this] {
        if (!m_model->effectListOpen() && !m_model->responseListOpen()) return false;
        m_model->closePopups();
        invalidate();
        return true;
    };
    m_access = new MainWindowAccess(this, m_brightness, m_speed, m_reportRate, std::move(h));
    connect(m_access, &MainWindowAccess::ringChanged, this, &CZerkalDlg::invalidate);
}

void CZerkalDlg::pressAt(QPoint at) {
    // Exactly what a click there does.
    QPointer<CZerkalDlg> self(this);
    m_model->leftButtonDown(at.x(), at.y());
    m_model->leftButtonUp(at.x(), at.y());
    if (self && !m_ended) invalidate();
}

bool CZerkalDlg::regionShown(int result) const {
    if (result >= kHelpReset && result <= kHelpUpdateFirmware) return m_model->helpMenuOpen();
    const PixelRect area = regionRect(result);
    auto under = [&](const PixelRect& r) {
        return area.left <= r.right && r.left <= area.right && area.top <= r.bottom && r.top <= area.bottom;
    };
    // An open list or menu covers what lies under it.
    if (m_model->effectListOpen() && result != hit::EffectBox && under(kEffectListRect)) return false;
    if (m_model->responseListOpen() && result != hit::ResponseBox && under(kResponseListRect)) return false;
    if (m_model->helpMenuOpen() && result != hit::Help && under(kHelpMenuRect)) return false;
    const int code = m_core.working().effectCode();
    switch (result) {
        case hit::DirectionTop:
        case hit::DirectionBottom:
        case hit::DirectionRight:
        case hit::DirectionLeft:
            return m_model->directionVisible();
        case hit::KeymapToggle:
        case hit::DiyToggle:
            return isDiyEffect(code) && !m_model->directionVisible();
        case hit::SwatchMulti:
            return m_model->coloursVisible() && code != kEffectStatic;
        default:
            if (result >= hit::Swatch0 && result < hit::SwatchMulti) return m_model->coloursVisible();
            return true;
    }
}

bool CZerkalDlg::regionChecked(int result) const {
    const SettingsImage& img = m_core.working();
    switch (result) {
        case hit::DirectionTop:
            return Direction(img.effectDirection()) == Direction::Top;
        case hit::DirectionBottom:
            return Direction(img.effectDirection()) == Direction::Bottom;
        case hit::DirectionRight:
            return Direction(img.effectDirection()) == Direction::Right;
        case hit::DirectionLeft:
            return Direction(img.effectDirection()) == Direction::Left;
        case hit::KeymapToggle:
            return !m_model->diyEditMode();
        case hit::DiyToggle:
            return m_model->diyEditMode();
        case hit::GameModeOn:
            return img.gameMode() == 1;
        case hit::GameModeOff:
            return img.gameMode() != 1;
        case hit::WinLockOn:
            return img.winLock() == 1;
        case hit::WinLockOff:
            return img.winLock() != 1;
        default:
            if (result >= hit::Swatch0 && result <= hit::SwatchMulti)
                return img.colourMode() == result - hit::Swatch0 + 1;
            return false;
    }
}

QString CZerkalDlg::regionValue(int result) const {
    if (result == hit::EffectBox) {
        const int row = m_model->effectRow();
        return row >= 0 ? qs(kEffects[static_cast<std::size_t>(row)].name) : QString();
    }
    if (result == hit::ResponseBox)
        return QStringLiteral("%1 ms").arg(responseTimeMs(m_core.working().responseTime()));
    return {};
}

bool CZerkalDlg::moveInList(int delta) {
    PixelRect area;
    int rows = 0, current = m_model->hoveredRow();
    if (m_model->effectListOpen()) {
        area = kEffectListRect;
        rows = kEffectListRows;
        if (current < 0) current = m_model->effectRow();
    } else if (m_model->responseListOpen()) {
        area = kResponseListRect;
        rows = kResponseListRows;
        if (current < 0) current = m_core.working().responseTime() - 1;
    } else {
        return false;
    }
    const int row = current < 0 ? 0 : std::clamp(current + delta, 0, rows - 1);
    // The row under the keyboard is the row under the mouse would be.
    m_model->mouseMove(area.left + 10, area.top + kListRowHeight * row + kListRowHeight / 2, false);
    invalidate();
    return true;
}

bool CZerkalDlg::chooseInList() {
    PixelRect area;
    if (m_model->effectListOpen())
        area = kEffectListRect;
    else if (m_model->responseListOpen())
        area = kResponseListRect;
    else
        return false;
    const int row = m_model->hoveredRow();
    if (row < 0) {
        m_model->closePopups();  // nothing moved to: keep what was chosen
        invalidate();
    } else {
        pressAt(QPoint(area.left + 10, area.top + kListRowHeight * row + kListRowHeight / 2));
    }
    return true;
}

void CZerkalDlg::paintFocusRing(QPainter& p) {
    QWidget* w = m_access ? m_access->ringed() : nullptr;
    if (!w) return;
    const QRectF r = QRectF(w->geometry()).adjusted(-2.5, -2.5, 2.5, 2.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.5));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 110, 118), 1));
    p.drawRoundedRect(r.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    p.restore();
}

void CZerkalDlg::paintSliderValues(QPainter& p) {
    const QColor dim(190, 195, 204);
    auto rightAligned = [&](const QString& text, int right, int y, int height) {
        const int w = QFontMetrics(LabelFont(height)).horizontalAdvance(text);
        DrawLabel(p, text, right - w, y, height, dim);
    };
    // The current value beside the name, in the slider's own units.
    if (m_model->brightnessSliderVisible())
        rightAligned(QStringLiteral("%1 / %2").arg(m_brightness->value()).arg(m_brightness->maximum()), 248,
                     247, 13);
    if (m_model->speedSliderVisible() && hasSpeed(m_core.working().effectCode()))
        rightAligned(QStringLiteral("%1 / %2").arg(m_speed->value()).arg(m_speed->maximum()), 248, 290, 13);
    // Under the report-rate slider, each rate centred under its stop.
    const QRect r = m_reportRate->geometry();
    const QRect ch = m_reportRate->channelRect();
    const QFontMetrics m(LabelFont(12));
    for (int i = 0; i < static_cast<int>(kReportRatesHz.size()); ++i) {
        const QString text = QStringLiteral("%1 Hz").arg(kReportRatesHz[static_cast<std::size_t>(i)]);
        const int centre = r.left() + ch.left() +
                           (ch.right() - ch.left()) * i / (static_cast<int>(kReportRatesHz.size()) - 1);
        const bool chosen = m_reportRate->value() == i;
        DrawLabel(p, text, centre - m.horizontalAdvance(text) / 2, r.bottom() + 8, 12,
                  chosen ? QColor(Qt::white) : dim);
    }
}

}  // namespace korvex
