#include "app/CMacroRecordDlg.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QWindow>
#include <bitset>
#include <optional>
#include <string>

#include "app/Logging.h"
#include "app/MacroManagerGeometry.h"
#include "app/Prompter.h"
#include "session/Session.h"
#include "ui/CTransparentListBox.h"
#include "ui/CustomEvents.h"
#include "ui/DarkStyle.h"
#include "ui/KeyEventVk.h"
#include "ui/Palette.h"
#include "ui/Picture.h"
#include "ui/StandIns.h"
#include "ui/TextFit.h"
#include "ui/UserTextQt.h"

namespace korvex {

using namespace macrowin;

namespace {

QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

QString caption() {
    return trText("MacroManager", kMacroManagerCaption);
}

// The key that stops a recording from the keyboard (VK_PAUSE).
constexpr std::uint8_t kStopRecordingVk = 19;

// WM_HOOK_KEY's lParam carries the keystroke flags; bit 31 set = released.
constexpr qintptr kReleasedFlag = static_cast<qintptr>(0x80000000u);

QRect qrect(const Rect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// The quiet notes' cell height.
constexpr int kNoteHeight = 12;

// The lines of a list control, read back.
bool sameLine(const CTransparentListBox* list, int i, const std::u16string& line) {
    return list->text(i) == qs(line);
}

// The list control shows the model's lines and selection. Only what differs
// is redrawn, so recording into a long macro does not rebuild the list.
void mirror(CTransparentListBox* list, const ListModel& model) {
    const int n = static_cast<int>(model.size());
    int same = 0;
    while (same < n && same < list->count() && sameLine(list, same, model.line(std::size_t(same)))) ++same;
    const bool changed = same != n || list->count() != n;
    while (list->count() > same) delete list->takeItem(list->count() - 1);
    for (int i = same; i < n; ++i) list->InsertString(i, qs(model.line(std::size_t(i))));
    const int selected = model.selection() ? static_cast<int>(*model.selection()) : -1;
    if (list->selectedIndex() != selected || changed) {
        list->setSelectedIndex(selected);
        if (selected >= 0) list->scrollToItem(list->item(selected));
    }
}

}  // namespace

// Takes the keys aimed at the window while the recorder's hook is installed.
// An object of its own, so the window's own filter (the event list's right
// button) never sees an event twice.
class CMacroRecordDlg::KeyCapture final : public QObject {
public:
    KeyCapture(CMacroRecordDlg& window, EventClock& clock) : m_window(window), m_clock(clock) {
        m_hold.setSingleShot(true);
        m_hold.setInterval(kReleaseHold);
        connect(&m_hold, &QTimer::timeout, this, [this] { flush(); });
    }

    // Whether the platform repeats a held key as an unmarked release and press
    // at one instant (X11 without detectable auto-repeat). Elsewhere (Wayland)
    // repeats come marked, and a release and a press at one instant are two
    // keystrokes: a virtual keyboard types "ll" that way.
    void setUnmarkedRepeats(bool on) { m_unmarkedRepeats = on; }

    // The capture starts or ends: no key is down as far as it knows, and a
    // release still held back is dropped (the recorder is done with keys).
    void reset() {
        m_down.reset();
        m_pending.reset();
        m_hold.stop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (type == QEvent::MouseButtonPress && m_pending) {
            // A click after a release (on the record button, say) tells it was
            // no repeat: it reaches the recorder before the click does.
            const auto* w = qobject_cast<const QWidget*>(watched);
            if (w && w->window() == &m_window) flush();
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        // Keys go to the focused widget; only this window's are recorded.
        const auto* w = qobject_cast<const QWidget*>(watched);
        if (!w || w->window() != &m_window) return false;
        e->accept();
        if (type == QEvent::ShortcutOverride) return true;  // no shortcut runs while recording
        const auto* key = static_cast<const QKeyEvent*>(e);
        // Pause stops the recording from the keyboard: it is no keystroke of the macro.
        if (vkForKeyEvent(*key) == kStopRecordingVk && m_window.m_manager->recording()) {
            if (type == QEvent::KeyPress && !key->isAutoRepeat())
                QTimer::singleShot(0, &m_window, [w = &m_window] {
                    if (w->m_manager->recording()) w->regionClicked(region::Record);
                });
            return true;
        }
        // A held key repeats as press, release, press ... here; the recorder
        // wants the presses only, as a keyboard hook reports them. Qt marks
        // some of those releases as repeats; X11 without detectable
        // auto-repeat also sends unmarked ones, each with the same timestamp
        // as the press that follows it (which may come in a later turn of the
        // event loop). So a release is held back until the next key event,
        // at most kReleaseHold, and dropped when that event is its key's press
        // at the same instant; the recorder still gets the time it happened.
        if (type == QEvent::KeyRelease && key->isAutoRepeat()) return true;
        const std::uint8_t vk = vkForKeyEvent(*key);
        if (m_pending) {
            const bool repeat =
                type == QEvent::KeyPress && m_pending->vk == vk && m_pending->timestamp == key->timestamp();
            if (repeat) {
                m_pending.reset();
                m_hold.stop();
                forward(vk, false);
                return true;
            }
            flush();
            // That release may have ended the capture (an insertion is done):
            // this key is then the window's own again.
            if (!m_window.capturingKeys()) return false;
        }
        if (type == QEvent::KeyPress) {
            m_down.set(vk);
            forward(vk, false);
            return true;
        }
        // Only this window's keys arrive here, so a key pressed before the
        // capture began, or pressed in a popup (Enter choosing "Record
        // Before" in the menu, Esc closing it), can come back as a lone
        // release. It is no keystroke of the user's macro, and in insert
        // mode it would end the insertion before any key was pressed.
        if (!m_down.test(vk)) return true;
        if (!m_unmarkedRepeats) {
            m_down.reset(vk);
            forward(vk, true);
            return true;
        }
        m_pending = Pending{vk, key->timestamp(), m_clock.baseNow()};
        m_hold.start();
        return true;
    }

private:
    // Long enough for the press X sends with a repeat's release to arrive,
    // well under the fastest repeat rate (about 25 ms between repeats).
    static constexpr std::chrono::milliseconds kReleaseHold{12};

    struct Pending {
        std::uint8_t vk;
        quint64 timestamp;
        std::chrono::nanoseconds at;
    };

    void flush() {
        m_hold.stop();
        if (!m_pending) return;
        const Pending p = *m_pending;
        m_pending.reset();
        m_down.reset(p.vk);
        m_clock.holdAt(p.at);
        forward(p.vk, true);
        m_clock.holdAt(std::nullopt);
    }
    void forward(std::uint8_t vk, bool released) {
        MessageEvent message(WM_HOOK_KEY, vk, released ? kReleasedFlag : 0);
        QCoreApplication::sendEvent(&m_window, &message);
    }

    CMacroRecordDlg& m_window;
    EventClock& m_clock;
    QTimer m_hold;
    std::bitset<256> m_down;
    std::optional<Pending> m_pending;
    bool m_unmarkedRepeats = QGuiApplication::platformName() == QLatin1String("xcb");
};

CMacroRecordDlg::CMacroRecordDlg(Session& session, const Clock& clock, QString imageFolder,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_session(session),
      m_images(std::move(imageFolder)),
      m_prompter(prompter),
      m_eventClock(clock),
      m_manager(std::make_unique<MacroManager>(static_cast<MacroHook&>(*this), m_eventClock)),
      m_capture(std::make_unique<KeyCapture>(*this, m_eventClock)) {
    registerMessageTypes();
    setObjectName(QStringLiteral("CMacroRecordDlg"));
    setWindowTitle(caption());
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    if (!m_images.endsWith(QLatin1Char('/'))) m_images += QLatin1Char('/');

    m_macros = new CTransparentListBox(this);
    m_macros->setObjectName(QStringLiteral("macroList"));
    m_events = new CTransparentListBox(this);
    m_events->setObjectName(QStringLiteral("eventList"));
    m_events->setContextMenuPolicy(Qt::PreventContextMenu);
    m_events->viewport()->installEventFilter(this);
    m_macros->installEventFilter(this);
    m_events->installEventFilter(this);
    for (CTransparentListBox* list : {m_macros, m_events})
        list->verticalScrollBar()->setStyleSheet(
            QStringLiteral("QScrollBar:vertical { background: rgb(40, 43, 50); width: 9px; margin: 0; }"
                           "QScrollBar::handle:vertical { background: rgb(74, 78, 88); border-radius: 4px; "
                           "min-height: 18px; }"
                           "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }"
                           "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
    m_loopField = new QLineEdit(this);
    m_loopField->setObjectName(QStringLiteral("loopField"));
    m_loopField->setMaxLength(static_cast<int>(kLoopFieldMaxLength));
    m_loopField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_loopField));
    m_loopField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(40, 43, 50); color: white; border: 1px solid rgb(62, 67, 77);"
        " border-radius: 2px; padding: 0 4px; selection-background-color: rgb(150, 28, 37); }"
        "QLineEdit:focus { border: 1px solid rgb(227, 52, 63); }"
        "QLineEdit:disabled { background: rgb(30, 32, 38); color: rgb(110, 115, 125);"
        " border: 1px solid rgb(44, 48, 56); }"));

    connect(m_macros, &QListWidget::itemSelectionChanged, this, &CMacroRecordDlg::macroSelectionChanged);
    connect(m_events, &QListWidget::itemSelectionChanged, this, &CMacroRecordDlg::eventSelectionChanged);
    // WM_LIST_EDIT_START: an in-place edit stops recording.
    for (CTransparentListBox* list : {m_macros, m_events})
        connect(list, &CTransparentListBox::editStarted, this, [this] {
            m_manager->listEditStart();
            update();
        });
    // The macro list is kept in order by the manager, so a renamed line is
    // reported where it was edited and the manager moves it.
    connect(m_macros, &CTransparentListBox::itemTextChanged, this,
            [this](int index, const QString&) { macroRenamed(index); });
    connect(m_events, &CTransparentListBox::itemEdited, this, &CMacroRecordDlg::delayEdited);
    // The list writes the edited line itself; whatever the manager made of
    // the edit is what the list must show.
    connect(m_events, &CTransparentListBox::itemTextChanged, this, [this] { sync(); });
    connect(m_loopField, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_syncing) return;
        m_manager->loopFieldEdited(text.toStdU16String());
    });

    m_menu = new QMenu(QStringLiteral("MacroDefine"), this);
    m_menu->setObjectName(QStringLiteral("eventMenu"));
    applyDarkMenu(m_menu);
    auto add = [this](QMenu* menu, const QString& text, MacroMenuCommand id) {
        QAction* a = menu->addAction(text);
        a->setData(static_cast<int>(id));
        connect(a, &QAction::triggered, this, [this, id] { menuCommand(static_cast<int>(id)); });
    };
    add(m_menu, tr("Record Before"), MacroMenuCommand::RecordBefore);
    add(m_menu, tr("Record After"), MacroMenuCommand::RecordAfter);
    m_menu->addSeparator();
    QMenu* mouse = m_menu->addMenu(tr("Insert Mouse Key"));
    applyDarkMenu(mouse);
    const QString buttons[] = {tr("Left", "mouse button"), tr("Right", "mouse button"),
                               tr("Middle", "mouse button")};
    const QString inserts[] = {tr("Down", "mouse button"), tr("Up", "mouse button"),
                               tr("Click", "mouse button")};
    for (std::size_t b = 0; b < 3; ++b) {
        QMenu* sub = mouse->addMenu(buttons[b]);
        applyDarkMenu(sub);
        for (std::size_t i = 0; i < 3; ++i) add(sub, inserts[i], kMouseCommands[3 * b + i].command);
    }
    add(m_menu, tr("Insert Delay"), MacroMenuCommand::InsertDelay);
    m_menu->addSeparator();
    add(m_menu, tr("Delete"), MacroMenuCommand::Delete);

    makeStandIns();

    // Timer 1: the records take the names their lines show.
    m_nameTimer.setInterval(100);
    connect(&m_nameTimer, &QTimer::timeout, this, [this] { m_manager->synchroniseNames(); });
}

void CMacroRecordDlg::makeStandIns() {
    m_standIns = new StandIns(this, [this](int id) { regionClicked(id); });
    connect(m_standIns, &StandIns::ringChanged, this, qOverload<>(&QWidget::update));
    auto add = [this](int r, const QString& name, QAccessible::Role role,
                      std::function<bool()> checked = {}) {
        const Rect a = kRegions[static_cast<std::size_t>(r)].rect;
        return m_standIns->add(r, name, role, QRect(QPoint(a.left, a.top), QPoint(a.right, a.bottom)),
                               std::move(checked));
    };
    m_macros->setAccessibleName(tr("Select Macro"));
    m_events->setAccessibleName(tr("Keystrobe Sequence"));
    m_loopField->setAccessibleName(tr("Number of Loops"));
    // Reading order: the macros with New and Delete under them, the events,
    // then the options and OK, Cancel.
    QWidget* chain[] = {
        m_macros,
        add(region::New, tr("New"), QAccessible::Button),
        add(region::Delete, tr("Delete"), QAccessible::Button),
        m_events,
        add(region::Record, tr("Start Recording"), QAccessible::Button),
        add(region::RecordDelay, tr("Record Delay between keystrokes"), QAccessible::CheckBox,
            [this] { return m_manager->recordDelay(); }),
        add(region::Loops, tr("Number of Loops"), QAccessible::CheckBox,
            [this] { return m_manager->numberOfLoops(); }),
        m_loopField,
        add(region::Ok, tr("OK"), QAccessible::Button),
        add(region::Cancel, tr("Cancel"), QAccessible::Button),
    };
    for (QWidget* w : {static_cast<QWidget*>(m_macros), static_cast<QWidget*>(m_events),
                       static_cast<QWidget*>(m_loopField)}) {
        w->setFocusPolicy(Qt::StrongFocus);
        m_standIns->watch(w);
    }
    for (std::size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

CMacroRecordDlg::~CMacroRecordDlg() {
    // An edit still open must not reach the manager, which goes first.
    m_macros->disconnect(this);
    m_events->disconnect(this);
    m_macros->endEdit(false);
    m_events->endEdit(false);
    m_manager.reset();  // removes the capture if recording
}

int CMacroRecordDlg::runModal(const QRect& mainWindow) {
    initDialog(mainWindow);
    return exec();
}

void CMacroRecordDlg::initDialog(const QRect& mainWindow) {
    const QString background = m_images + qs(kBackground.file);
    QSize size = LoadPicture(background).size();
    if (size.isEmpty()) {
        // A window of no size could not even be closed; keep the layout's
        // size and say whose fault the empty window is.
        qCWarning(lcUi).noquote() << background << "could not be read; the macro manager is drawn without it";
        size = QSize(kWidth, kHeight);
    }
    setFixedSize(size);
    // Centred over the main window; where the compositor places windows
    // itself (Wayland) it puts this transient dialog over its parent instead.
    move(mainWindow.center() - QPoint(size.width() / 2, size.height() / 2));

    m_macros->endEdit(false);
    m_events->endEdit(false);
    m_macros->setGeometry(kMacroList.x, kMacroList.y, kMacroList.width, kMacroList.height);
    m_events->setGeometry(kEventList.x, kEventList.y, kEventList.width, kEventList.height);
    m_loopField->setGeometry(kLoopField.x, kLoopField.y, kLoopField.width, kLoopField.height);
    for (CTransparentListBox* list : {m_macros, m_events})
        list->Configure(16, QStringLiteral("Arial"), QColor(255, 255, 255), QColor(0, 255, 255), true,
                        Qt::black, 2);
    m_macros->setMode(CTransparentListBox::PlainMode);
    m_events->setMode(CTransparentListBox::MacroEventMode);

    m_manager->open(m_session.macros());
    m_hover = region::None;
    m_pressOnBackground = false;
    m_drag.cancel();
    sync();
    m_nameTimer.start();
    m_macros->setFocus(Qt::OtherFocusReason);
}

void CMacroRecordDlg::done(int result) {
    // Whatever ends the window (OK, Cancel, the desktop's close) ends the
    // recording with it; an edit still open counts only on OK.
    m_macros->endEdit(result == QDialog::Accepted);
    m_events->endEdit(result == QDialog::Accepted);
    m_manager->close();
    m_nameTimer.stop();
    QDialog::done(result);
}

QImage CMacroRecordDlg::renderFrame() {
    QImage img(size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    render(&img);
    return img;
}

// ---------------------------------------------------------------- the key capture

void CMacroRecordDlg::setUnmarkedRepeats(bool on) {
    m_capture->setUnmarkedRepeats(on);
}

bool CMacroRecordDlg::install() {
    if (!m_capturing) {
        m_capture->reset();
        qApp->installEventFilter(m_capture.get());
    }
    m_capturing = true;
    update();
    return true;
}

void CMacroRecordDlg::remove() {
    if (m_capturing) {
        qApp->removeEventFilter(m_capture.get());
        m_capture->reset();
    }
    m_capturing = false;
    update();
}

bool CMacroRecordDlg::event(QEvent* e) {
    if (e->type() == static_cast<QEvent::Type>(WM_HOOK_KEY)) {
        const auto* m = static_cast<const MessageEvent*>(e);
        hookKey(m->wParam(), m->lParam());
        return true;
    }
    return QDialog::event(e);
}

void CMacroRecordDlg::hookKey(quintptr vk, qintptr flags) {
    const auto released = hookKeyReleased(static_cast<std::uint32_t>(flags));
    const MacroOutcome outcome = m_manager->hookKey(static_cast<Byte>(vk & 0xFF), released);
    sync();
    tell(outcome);
}

// ---------------------------------------------------------------- the manager's answers

void CMacroRecordDlg::tell(MacroOutcome outcome) {
    const std::u16string_view text = macroOutcomeText(outcome);
    if (!text.empty()) m_prompter.inform(this, caption(), trText("MacroManager", text));
}

void CMacroRecordDlg::sync() {
    m_syncing = true;
    if (QWidget* record = m_standIns->standIn(region::Record))
        record->setAccessibleName(qs(m_manager->recording() ? kStopRecording : kStartRecording));
    mirror(m_macros, m_manager->macroList());
    mirror(m_events, m_manager->eventList());
    const QString loops = qs(m_manager->loopFieldText());
    if (m_loopField->text() != loops) m_loopField->setText(loops);
    m_loopField->setEnabled(m_manager->numberOfLoops());
    m_syncing = false;
    update();
}

void CMacroRecordDlg::macroSelectionChanged() {
    if (m_syncing) return;
    const int line = m_macros->selectedIndex();
    const auto selected = m_manager->selectedMacro();
    if (line >= 0 && (!selected || *selected != static_cast<std::size_t>(line))) {
        m_manager->selectMacro(static_cast<std::size_t>(line));
        sync();
        return;
    }
    // A list box keeps its selection: a click below the last name, or a
    // committed rename putting its line back, changes nothing; the line is
    // shown selected again once the list is done.
    if (line < 0) QTimer::singleShot(0, this, [this] { sync(); });
}

void CMacroRecordDlg::eventSelectionChanged() {
    if (m_syncing) return;
    const int line = m_events->selectedIndex();
    if (line >= 0) {
        m_manager->selectEventLine(static_cast<std::size_t>(line));
        return;
    }
    QTimer::singleShot(0, this, [this] { sync(); });
}

void CMacroRecordDlg::macroRenamed(int index) {
    if (index < 0) return;
    const std::u16string name = m_macros->text(index).toStdU16String();
    const std::u16string_view refusal = m_manager->renameRefusal(static_cast<std::size_t>(index), name);
    if (refusal.empty()) m_manager->renameMacro(static_cast<std::size_t>(index), name);
    // The line goes to its sorted place, or shows its old name again.
    sync();
    if (!refusal.empty()) m_prompter.inform(this, caption(), trText("MacroManager", refusal));
}

void CMacroRecordDlg::delayEdited(int index, int delay) {
    if (index < 0 || delay < 0) return;
    const MacroOutcome outcome =
        m_manager->setDelay(static_cast<std::size_t>(index), static_cast<unsigned>(delay));
    sync();
    tell(outcome);
}

void CMacroRecordDlg::menuCommand(int id) {
    const MacroOutcome outcome = m_manager->menuCommand(static_cast<MacroMenuCommand>(id));
    sync();
    tell(outcome);
}

void CMacroRecordDlg::regionClicked(int r) {
    switch (r) {
        case region::Record:
            m_events->endEdit(true);
            m_macros->endEdit(true);
            tell(m_manager->toggleRecording());
            break;
        case region::RecordDelay:
            m_manager->toggleRecordDelay();
            break;
        case region::Loops:
            m_manager->toggleNumberOfLoops();
            break;
        case region::New:
            m_macros->endEdit(true);
            m_events->endEdit(true);
            m_manager->newMacro();  // with 32 macros: nothing, and nothing said
            break;
        case region::Delete:
            if (!m_prompter.askOkCancel(this, caption(), trText("MacroManager", kConfirmDeleteText))) return;
            m_macros->endEdit(false);
            m_events->endEdit(false);
            tell(m_manager->deleteMacro());
            break;
        case region::Ok:
            ok();
            return;
        case region::Cancel:
            reject();
            return;
        default:
            return;
    }
    sync();
}

void CMacroRecordDlg::ok() {
    // An edit still open counts, as it would on losing the focus.
    m_macros->endEdit(true);
    m_events->endEdit(true);
    auto library = std::make_unique<MacroLibrary>();
    m_manager->accept(*library);
    const MacroHandOver handOver = m_session.replaceMacros(*library, m_manager->slotMap());
    if (!handOver.taken()) {
        // Nothing was changed or written; the window stays open with the edits.
        m_prompter.warn(this, caption(), trText(handOver.refused));
        return;
    }
    QStringList lines;
    for (const Text& line : handOver.messages()) lines << trText(line);
    if (!lines.isEmpty()) {
        qCDebug(lcFiles).noquote() << lines.join(QLatin1Char(' '));  // the box says it
        m_prompter.inform(this, caption(), lines.join(QLatin1Char('\n')));
    }
    accept();
}

// ---------------------------------------------------------------- input

bool CMacroRecordDlg::eventFilter(QObject* watched, QEvent* e) {
    // The pointer went from the window onto a list: no button is under it
    // any more (the window sees no move while the pointer is over a control).
    if (e->type() == QEvent::Enter && (watched == m_macros || watched == m_events) &&
        m_hover != region::None) {
        m_hover = region::None;
        update();
    }
    // The right button over the event list opens its menu at the pointer;
    // the selection stays as it was, and the commands act on it.
    // The Menu key (or Shift+F10) opens the event list's menu at the selected line.
    if (watched == m_events && isMenuKey(e) && !m_events->editing()) {
        if (e->type() == QEvent::KeyPress) {
            const int row = m_events->selectedIndex();
            const QRect at = row >= 0 ? m_events->rowRect(row) : QRect(0, 0, m_events->width(), 0);
            m_menu->popup(m_events->viewport()->mapToGlobal(at.center()));
        }
        return true;
    }
    if (watched == m_events->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<const QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            m_events->endEdit(true);
            m_menu->popup(me->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void CMacroRecordDlg::keyPressEvent(QKeyEvent* e) {
    // Enter and Esc are no dialog keys here: neither closes the window.
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

void CMacroRecordDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QDialog::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    m_pressOnBackground = hitTest(p.x(), p.y()) == region::None;
    m_drag.pressed(e);
}

void CMacroRecordDlg::mouseMoveEvent(QMouseEvent* e) {
    if (m_drag.follow(e)) return;
    if ((e->buttons() & Qt::LeftButton) && m_pressOnBackground && !m_drag.systemMoving()) {
        // The window is dragged by its background.
        m_pressOnBackground = false;
        m_drag.start(e);
        return;
    }
    const QPoint p = e->position().toPoint();
    const int r = hitTest(p.x(), p.y());
    if (r != m_hover) {
        m_hover = r;
        update();
    }
}

void CMacroRecordDlg::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QDialog::mouseReleaseEvent(e);
    m_pressOnBackground = false;
    if (m_drag.released()) return;  // a finished drag is no click
    const QPoint p = e->position().toPoint();
    regionClicked(hitTest(p.x(), p.y()));
}

void CMacroRecordDlg::leaveEvent(QEvent* e) {
    if (m_hover != region::None) {
        m_hover = region::None;
        update();
    }
    QDialog::leaveEvent(e);
}

// ---------------------------------------------------------------- painting

bool CMacroRecordDlg::regionShowsState1(int r) const {
    if (r == region::RecordDelay) return m_manager->recordDelay();
    if (r == region::Loops) return m_manager->numberOfLoops();
    return hasHoverState(r) && m_hover == r;
}

void CMacroRecordDlg::paintEvent(QPaintEvent*) {
    RenderWindowFrame(*this, m_frame, qc(palette::WindowBottom), [this](QPainter& p) { paintFrame(p); });
    ShowWindowFrame(*this, m_frame);
}

void CMacroRecordDlg::paintFrame(QPainter& p) {
    DrawPicture(p, m_images, qs(kBackground.file), 0, 0);
    for (const Label& l : kLabels) DrawFittedText(p, trText("MacroManager", l.text), roomOf(l));

    for (int r = 0; r < kRegionCount; ++r) {
        const macrowin::Region& reg = kRegions[static_cast<std::size_t>(r)];
        const PictureSpec& picture = regionShowsState1(r) ? reg.state1 : reg.state0;
        DrawPicture(p, m_images, qs(picture.file), reg.rect.left, reg.rect.top);
    }
    // The recording button's label follows the recording state; every
    // button's label is centred on its picture.
    for (const macrowin::Region& reg : kRegions) {
        const bool record = &reg == &kRegions[region::Record];
        if (reg.label.empty() && !record) continue;
        const QString label = trText("MacroManager", !record                  ? reg.label
                                                     : m_manager->recording() ? kStopRecording
                                                                              : kStartRecording);
        DrawFittedText(p, label,
                       {qrect(reg.rect), kTextHeight, Qt::AlignHCenter | Qt::AlignTop, true, reg.labelAt.y});
    }

    // The quiet notes: how keys reach the recorder, and what the event list offers.
    const QRect capture = qrect(kCaptureNote);
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    QString state;
    if (m_manager->recorder().insertMode())
        state = tr("● Press the key to insert");
    else if (m_manager->recording())
        state = tr("● Recording");
    QRect rest = capture;
    if (!state.isEmpty()) {
        const TextFit fit =
            DrawFittedText(p, state, {capture, kNoteHeight, topLeft, true}, qc(palette::AccentBright));
        rest.setTop(fit.used.bottom() + 3);
    }
    DrawFittedText(
        p,
        m_manager->recording()
            ? tr("Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.")
            : tr("Keys are recorded while this window has the focus. Keys the desktop keeps (Super, "
                 "Alt+Tab) may not arrive."),
        {rest, kNoteHeight, topLeft, true}, qc(palette::TextDim));
    DrawFittedText(p, tr("Right-click (or the Menu key) for more. Double-click a delay to change it."),
                   {qrect(kEventListNote), kNoteHeight, topLeft, true}, qc(palette::TextDim));
    m_standIns->paintRing(p);
}

}  // namespace korvex
