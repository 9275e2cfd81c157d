#include "ui/CKeyMap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "keys/HostAction.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
#include "session/ProfileKey.h"
#include "session/Session.h"
#include "ui/EditorPrompts.h"
#include "ui/KeyEventVk.h"
#include "ui/Palette.h"
#include "ui/Picture.h"
#include "ui/StandIns.h"
#include "ui/TextFit.h"
#include "ui/UserTextQt.h"
#include "ui/VividTree.h"

namespace korvex {

using namespace keyeditor;

namespace {

const QColor kSilver(192, 192, 192);
const QString kTitle = QStringLiteral("Korvex");

// The length is passed along, so the view needs no terminating zero.
QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

QRect qrect(const Rect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// A text in its room, its line at `lineTop` while it fits as it is.
void drawIn(QPainter& p, const QString& text, const Rect& room, int height, QColor colour = Qt::white,
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool wrap = false,
            int lineTop = TextRoom::kUnset) {
    DrawFittedText(p, text, {qrect(room), height, align, wrap, lineTop}, colour);
}

// The size is in pixels, not points, so the text keeps its proportion to the pictures and the
// fixed places whatever the screen's DPI.
QFont editorFont(int px) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setWeight(QFont::Light);
    return f;
}

// The fields and the list in the main window's dark look.
QString controlStyle() {
    return QStringLiteral(
               "QLineEdit, QListWidget { background: rgb(%1,%2,%3); color: white; border: 1px solid "
               "rgb(%4,%5,%6);"
               " border-radius: 2px; padding: 0 3px; selection-background-color: rgb(102,46,47); }"
               "QLineEdit:focus, QListWidget:focus { border: 1px solid rgb(%7,%8,%9); }"
               "QLineEdit[armed=\"true\"] { border: 2px solid rgb(%7,%8,%9); background: rgb(64,40,44); }"
               "QListWidget::item { padding: 2px 2px; }"
               "QListWidget::item:selected { background: rgb(102,46,47); color: white; }"
               "QComboBox { background: rgb(%1,%2,%3); color: white; border: 1px solid rgb(%4,%5,%6);"
               " border-radius: 2px; padding: 1px 6px; }"
               "QComboBox:hover { border: 1px solid rgb(%7,%8,%9); }"
               "QComboBox QAbstractItemView { background: rgb(30,30,30); color: white;"
               " selection-background-color: rgb(102,46,47); border: 1px solid rgb(%4,%5,%6); }"
               "QScrollBar:vertical { background: rgb(%1,%2,%3); width: 9px; margin: 0; }"
               "QScrollBar::handle:vertical { background: rgb(74,78,88); border-radius: 4px; min-height: "
               "18px; }"
               "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(palette::ListBackground.r)
        .arg(palette::ListBackground.g)
        .arg(palette::ListBackground.b)
        .arg(palette::ControlBorder.r)
        .arg(palette::ControlBorder.g)
        .arg(palette::ControlBorder.b)
        .arg(palette::Accent.r)
        .arg(palette::Accent.g)
        .arg(palette::Accent.b);
}

void place(QWidget* w, const ControlPlace& at) {
    w->setGeometry(at.x, at.y, at.width, at.height);
}

// Keys whose names the table shares with another key get a word of where they sit.
QString chooserLabel(unsigned vk) {
    QString name = qs(keyName(static_cast<std::uint8_t>(vk))).trimmed();
    if ((vk >= 106 && vk <= 111) || vk == 144) name = CKeyMap::tr("%1 (numeric pad)").arg(name);
    if (vk == 226) name = CKeyMap::tr("%1 (beside Left Shift)").arg(name);
    return name;
}

// The stand-ins' ids: the regions by their numbers, the Advance rows after them.
constexpr int kRadioStandIn = 100;
constexpr int kBrowseStandIn = 110;

}  // namespace

CKeyMap::CKeyMap(Session& session, EditorPrompts& prompts, QString pictures, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_session(session),
      m_prompts(prompts),
      m_pictures(std::move(pictures)) {
    setObjectName(QStringLiteral("keyEditor"));
    setWindowTitle(tr("Key assignment"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(kBackground.width, kBackground.height);
    setStyleSheet(controlStyle());

    m_single = new QLineEdit(this);
    m_single->setObjectName(QStringLiteral("singleField"));
    m_combine = new QLineEdit(this);
    m_combine->setObjectName(QStringLiteral("combineField"));
    for (QLineEdit* field : {m_single, m_combine}) {
        field->setFont(editorFont(12));
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    place(m_single, kSingleFieldPlace);
    place(m_combine, kCombineFieldPlace);

    m_macroList = new QListWidget(this);
    m_macroList->setObjectName(QStringLiteral("macroList"));
    m_macroList->setFont(editorFont(13));
    m_macroList->setFrameShape(QFrame::NoFrame);
    place(m_macroList, kMacroListPlace);
    connect(m_macroList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_syncing) m_editor.selectMacro(row);
    });

    m_tree = new VividTree(this);
    m_tree->setObjectName(QStringLiteral("functionTree"));
    m_tree->setFont(editorFont(13));
    m_tree->setKeepSelectionVisible(true);
    place(m_tree, kTreePlace);
    fillTree();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_syncing) m_editor.selectTreeItem(item ? item->text(0).toStdU16String() : std::u16string());
    });

    m_keyChooser = new QComboBox(this);
    m_keyChooser->setObjectName(QStringLiteral("keyChooser"));
    m_keyChooser->setFont(editorFont(12));
    m_keyChooser->setMaxVisibleItems(16);
    m_keyChooser->addItem(tr("Choose a key from the list…"), 0);
    for (unsigned vk = 1; vk < kKeyRecordCount; ++vk)
        if (!keyName(static_cast<std::uint8_t>(vk)).empty() && deviceCode(static_cast<std::uint8_t>(vk)) != 0)
            m_keyChooser->addItem(chooserLabel(vk), vk);
    place(m_keyChooser, kKeyChooserPlace);
    connect(m_keyChooser, &QComboBox::activated, this, [this](int index) {
        const auto vk = static_cast<std::uint8_t>(m_keyChooser->itemData(index).toUInt());
        m_keyChooser->setCurrentIndex(0);
        if (vk == 0) return;
        m_editor.captureKey(vk);
        m_captureNote.clear();
        syncControls();
        update();
    });

    for (QWidget* w :
         std::initializer_list<QWidget*>{this, m_single, m_combine, m_macroList, m_tree, m_keyChooser})
        w->installEventFilter(this);
    for (QLineEdit* field : {m_single, m_combine}) {
        // What a field shows is what it took; nothing is typed into it.
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::StrongFocus);
    }
    makeStandIns();
}

void CKeyMap::makeStandIns() {
    m_standIns = new StandIns(this, [this](int id) { pressStandIn(id); });
    connect(m_standIns, &StandIns::ringChanged, this, qOverload<>(&QWidget::update));
    auto rect = [](const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); };
    auto region = [&](int r, const QString& name, QAccessible::Role role,
                      std::function<bool()> checked = {}) {
        return m_standIns->add(r, name, role, rect(kRegions[static_cast<std::size_t>(r)].rect),
                               std::move(checked));
    };
    std::vector<QWidget*> chain;
    for (int t = 0; t < 4; ++t)
        chain.push_back(region(TabSingle + t, trText("KeyEditor", kTabNames[static_cast<std::size_t>(t)]),
                               QAccessible::PageTab, [this, t] { return m_editor.page() == t; }));
    for (QWidget* w : std::initializer_list<QWidget*>{m_single, m_combine, m_keyChooser, m_macroList, m_tree})
        chain.push_back(w);
    for (int r = 0; r < kAdvanceRowCount; ++r) {
        const QString label = trText("KeyEditor", kAdvanceRowLabels[static_cast<std::size_t>(r)]);
        const AdvanceRow row = advanceRow(r);
        chain.push_back(m_standIns->add(kRadioStandIn + r, label, QAccessible::RadioButton,
                                        rect(row.radio.grown(2)),
                                        [this, r] { return m_editor.advancedRow() == r; }));
        chain.push_back(m_standIns->add(kBrowseStandIn + r, tr("%1: choose…").arg(label), QAccessible::Button,
                                        rect(row.browse)));
    }
    chain.push_back(region(DisableBox, tr("Disable"), QAccessible::CheckBox,
                           [this] { return m_editor.disableTicked(); }));
    chain.push_back(region(DefaultButton, tr("Default"), QAccessible::Button));
    chain.push_back(region(CancelButton, tr("Cancel"), QAccessible::Button));
    chain.push_back(region(SaveButton, tr("Save"), QAccessible::Button));
    chain.push_back(region(Close, tr("Close"), QAccessible::Button));
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{m_single, m_combine, m_keyChooser, m_macroList, m_tree})
        m_standIns->watch(w);
}

void CKeyMap::pressStandIn(int id) {
    if (id >= kBrowseStandIn)
        react(m_editor.pressAdvance(id - kBrowseStandIn, AdvanceHit::Browse));
    else if (id >= kRadioStandIn)
        react(m_editor.pressAdvance(id - kRadioStandIn, AdvanceHit::Radio));
    else
        react(m_editor.press(static_cast<std::uint8_t>(id)));
}

// The controls are children of this widget, and Qt deletes them with it.
CKeyMap::~CKeyMap() = default;

void CKeyMap::fillTree() {
    std::vector<QTreeWidgetItem*> items;
    for (const BasicTreeItem& entry : kBasicTree) {
        QTreeWidgetItem* item = entry.parent < 0
                                    ? new QTreeWidgetItem(m_tree)
                                    : new QTreeWidgetItem(items[static_cast<std::size_t>(entry.parent)]);
        item->setText(0, trText("FunctionTree", entry.text));
        items.push_back(item);
    }
}

void CKeyMap::open(std::size_t keyIndex) {
    // A bad index leaves the window and the editor as they were.
    if (keyIndex >= kKeyCount) return;
    m_keyIndex = keyIndex;
    const WorkingState& state = m_session.state();
    KeyEditorOpening opening;
    opening.editedVk = KeyLayout[keyIndex].vkCode;
    opening.record = state.workingTable[keyIndex];
    const unsigned position = KeyLayout[keyIndex].position;
    // A key without an enable bit has nothing to look up in the image and counts as enabled.
    opening.keyEnabled = !hasEnableBit(position) || state.workingImage.keyEnabled(position);
    opening.macroNames = m_session.macros().leadingUsedNames();
    // Must come before the controls are filled, since the macro names and the selected function
    // below are read back from m_editor.
    m_editor.open(opening);
    m_captureNote.clear();

    // Clearing and refilling emit current-item signals; unguarded, they would replace the
    // selection m_editor has just loaded.
    m_syncing = true;
    m_macroList->clear();
    for (const std::u16string& name : m_editor.macroNames()) m_macroList->addItem(qs(name));
    m_tree->collapseAll();
    // Both calls are needed to drop what the previous opening left, as the current item and the
    // selection are separate states in Qt.
    m_tree->setCurrentItem(nullptr);
    m_tree->clearSelection();
    const QString function = qs(m_editor.selectedTreeItem());
    if (!function.isEmpty()) {
        // The search goes by text through all levels and the first match wins, so of two functions
        // with the same name the earlier one is shown.
        const auto found = m_tree->findItems(function, Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            // collapseAll() has closed the branches, so the parent is opened again to let the
            // selected function show. Only the direct parent is opened.
            if (found.front()->parent()) found.front()->parent()->setExpanded(true);
            m_tree->setCurrentItem(found.front());
        }
    }
    m_syncing = false;

    // Called after the guarded block, because syncControls() clears m_syncing at its end and would
    // lift the guard too early.
    syncControls();
    // Over the main window. The editor is its transient child, so where a
    // program cannot place its windows (Wayland) the compositor puts it there;
    // nothing here needs to know where it ended up.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && !isVisible())
        move(owner->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // Comes after syncControls() and show(), when the control that is to get the focus is visible.
    placeFocus();
    update();
}

void CKeyMap::placeFocus() {
    switch (m_editor.focus()) {
        case KeyEditor::Field::Single:
            m_single->setFocus(Qt::OtherFocusReason);
            break;
        case KeyEditor::Field::Combine:
            m_combine->setFocus(Qt::OtherFocusReason);
            break;
        case KeyEditor::Field::MacroList:
            m_macroList->setFocus(Qt::OtherFocusReason);
            break;
        case KeyEditor::Field::None:
            if (m_editor.page() == KeyEditor::BasicPage)
                m_tree->setFocus(Qt::OtherFocusReason);
            else if (QWidget* f = focusWidget(); !f || !f->isVisible() || f->window() != this)
                setFocus(Qt::OtherFocusReason);
            break;
    }
}

void CKeyMap::syncControls() {
    m_syncing = true;
    const int page = m_editor.page();
    m_single->setVisible(page == KeyEditor::SingleCombinePage);
    m_combine->setVisible(page == KeyEditor::SingleCombinePage);
    m_keyChooser->setVisible(page == KeyEditor::SingleCombinePage);
    m_macroList->setVisible(page == KeyEditor::MacroPage);
    m_tree->setVisible(page == KeyEditor::BasicPage);
    for (int r = 0; r < kAdvanceRowCount; ++r) {
        m_standIns->setShown(kRadioStandIn + r, page == KeyEditor::AdvancePage);
        m_standIns->setShown(kBrowseStandIn + r, page == KeyEditor::AdvancePage);
    }
    for (QLineEdit* field : {m_single, m_combine}) {
        const bool armed = m_editor.armed() && field->hasFocus();
        if (field->property("armed").toBool() != armed) {
            field->setProperty("armed", armed);
            field->style()->unpolish(field);
            field->style()->polish(field);
        }
        field->setAccessibleDescription(armed ? tr("Waiting for the key to assign")
                                              : tr("Press Enter, then the key to assign"));
    }
    const QString single = qs(m_editor.singleText());
    const QString combine = qs(m_editor.combineText());
    if (m_single->text() != single) m_single->setText(single);
    if (m_combine->text() != combine) m_combine->setText(combine);
    m_single->setCursorPosition(single.size());
    m_combine->setCursorPosition(combine.size());
    if (m_macroList->currentRow() != m_editor.selectedMacro())
        m_macroList->setCurrentRow(m_editor.selectedMacro());
    m_syncing = false;
}

std::uint8_t CKeyMap::vkForKeyEvent(const QKeyEvent& e) {
    // The namespace is needed: the bare name would find this member and call itself without end.
    return korvex::vkForKeyEvent(e);
}

bool CKeyMap::captureKeyEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return true;
    const std::uint8_t vk = vkForKeyEvent(*e);
    if (e->type() == QEvent::KeyRelease) {
        if (m_editor.keyUp(vk)) {
            syncControls();
            update();
        }
        return true;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    unsigned held = 0;
    if (mods & Qt::ControlModifier) held |= KeyEditor::Ctrl;
    if (mods & Qt::ShiftModifier) held |= KeyEditor::Shift;
    if (mods & Qt::AltModifier) held |= KeyEditor::Alt;
    if (mods & Qt::MetaModifier) held |= KeyEditor::Win;
    if (m_editor.keyDown(vk, held) == KeyEditor::Capture::Refused)
        m_captureNote = tr("That key cannot be assigned; pick another one.");
    else
        m_captureNote.clear();
    syncControls();
    update();
    return true;
}

void CKeyMap::arm(QLineEdit* field) {
    m_editor.arm(field == m_single ? KeyEditor::Field::Single : KeyEditor::Field::Combine);
    m_captureNote.clear();
    syncControls();
    update();
}

bool CKeyMap::eventFilter(QObject* watched, QEvent* e) {
    auto* field = watched == m_single || watched == m_combine ? static_cast<QLineEdit*>(watched) : nullptr;
    const bool armed = isVisible() && m_editor.armed();
    switch (e->type()) {
        case QEvent::ShortcutOverride:
            // Every key is the user's to capture in an armed field, shortcuts included.
            if (armed) {
                e->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(e);
            if (armed) return captureKeyEvent(key);
            if (!field || e->type() == QEvent::KeyRelease) break;
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space:
                    arm(field);
                    return true;
                case Qt::Key_Tab:
                case Qt::Key_Backtab:
                case Qt::Key_Escape:
                    break;  // the window's: the next control, or Cancel
                default:
                    return true;  // nothing is typed into a field
            }
            break;
        }
        case QEvent::MouseButtonPress:
            // A click into a field arms it (the focus came with the press).
            if (field && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) arm(field);
            break;
        case QEvent::FocusOut:
            if (field && m_editor.armed()) {
                m_editor.disarm();
                syncControls();
                update();
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, e);
}

void CKeyMap::keyPressEvent(QKeyEvent* e) {
    // Esc ends the editor as Cancel; Enter on nothing in particular does nothing.
    // (Keys to assign never come here: an armed field takes them first.)
    if (e->key() == Qt::Key_Escape) {
        finish(false);
        return;
    }
    e->accept();
}

void CKeyMap::closeEvent(QCloseEvent* e) {
    // The desktop's close (a window manager shortcut) ends as Cancel.
    if (isVisible()) {
        // hide() comes before the signal, and finish() hides the window too, so a close that
        // arrives once the window is hidden emits nothing a second time.
        hide();
        Q_EMIT closed(false);
    }
    e->accept();
}

void CKeyMap::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    // The button regions are tested first; the rows of the Advance page have their own hit test,
    // which counts only while that page shows. A press on such a row is a click on it and does not
    // move the window.
    const std::uint8_t region = hitRegion(at.x(), at.y());
    const bool onAdvanceRow =
        m_editor.page() == KeyEditor::AdvancePage && advanceHit(at.x(), at.y()).part != AdvanceHit::None;
    // Any spot that is not a button moves the window.
    m_pressOnBackground = (region == kNoRegion || region == PageBar) && !onAdvanceRow;
    m_drag.pressed(e);
}

void CKeyMap::mouseMoveEvent(QMouseEvent* e) {
    // While a drag is being followed the move goes no further, so no hover changes under the
    // moving window.
    if (m_drag.follow(e)) return;
    // The drag starts at the first move after the press and not at the press itself, so a press
    // and release on one spot still arrives as a click. Clearing the flag lets it start once per
    // press.
    if (m_pressOnBackground && (e->buttons() & Qt::LeftButton)) {
        m_pressOnBackground = false;
        m_drag.start(e);
        return;
    }
    const QPoint at = e->position().toPoint();
    // Moves are frequent, so a repaint is asked for only when hover() reports a change.
    if (m_editor.hover(at.x(), at.y())) update();
}

void CKeyMap::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Cleared before the drag check, so it is reset on both ways out.
    m_pressOnBackground = false;
    if (m_drag.released()) return;  // a finished drag is no click
    const QPoint at = e->position().toPoint();
    react(m_editor.click(at.x(), at.y()));
}

void CKeyMap::react(KeyEditor::Reaction r) {
    using Action = KeyEditor::Reaction::Action;
    switch (r.action) {
        case Action::Nothing:
            return;
        case Action::Redraw:
            syncControls();
            placeFocus();
            update();
            return;
        case Action::Ok:
            finish(true);
            return;
        case Action::Cancel:
            finish(false);
            return;
        case Action::AskSubItem:
            m_prompts.inform(this, kTitle, trText("KeyEditor", KeyEditor::kSubItemMessage));
            return;
        case Action::PickTarget:
            pickTarget(r.row);
            return;
    }
}

void CKeyMap::pickTarget(int row) {
    std::optional<QString> chosen;
    switch (row) {
        case 0:
            chosen = m_prompts.pickFile(this, trText("KeyEditor", kAdvanceRowLabels[0]),
                                        {tr("Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)"),
                                         tr("mp3 Files(*.mp3)"), tr("All files (*)")});
            break;
        case 1:
            chosen = pickStartupTarget();
            break;
        case 2:
            chosen = m_prompts.pickFile(this, trText("KeyEditor", kAdvanceRowLabels[2]),
                                        {tr("txt Files(*.txt)"), tr("All files (*)")});
            break;
        case 3:
            chosen = m_prompts.pickFolder(this, tr("modification path"));
            break;
        default:
            return;
    }
    if (!chosen) return;  // cancelled: the page stays as it was
    const QString path = *chosen;
    if (path.isEmpty()) {
        m_prompts.inform(this, kTitle, tr("Please select a folder\n"));
        return;
    }
    if (static_cast<std::size_t>(path.size()) > kMaxPathLength) {
        m_prompts.warn(this, kTitle,
                       tr("The path is %1 characters long; a key can keep at most %2. "
                          "Nothing was changed.")
                           .arg(path.size())
                           .arg(kMaxPathLength));
        return;
    }
    if (row == 1) {
        // The session's rule, asked here too so the choice is refused while the page is open.
        if (const std::string why = programTargetRefusal(std::filesystem::path(path.toStdString()));
            !why.empty()) {
            m_prompts.warn(this, kTitle, QString::fromStdString(why));
            return;
        }
    }
    m_editor.targetPicked(row, path.toStdU16String());
    update();
}

void CKeyMap::finish(bool ok) {
    hide();
    bool saved = false;
    if (ok) {
        const EditorResultOutcome outcome = m_session.applyEditorResult(m_keyIndex, m_editor.request());
        saved = outcome.status != EditorResultOutcome::Status::Refused;
        if (!outcome.applied()) m_prompts.warn(parentWidget(), kTitle, trText(outcome.message));
    }
    Q_EMIT closed(saved);
}

// ---------------------------------------------------------------- painting

void CKeyMap::draw(QPainter& p, const Picture& picture, int x, int y) {
    DrawPicture(p, m_pictures,
                QString::fromLatin1(picture.file.data(), static_cast<qsizetype>(picture.file.size())), x, y);
}

QImage CKeyMap::renderFrame() {
    RenderWindowFrame(*this, m_frame, qc(palette::Panel), [this](QPainter& p) { paintFrame(p); });
    // The controls are painted into a copy, because m_frame is the buffer paintEvent() shows and
    // must hold the window's own drawing only.
    QImage shot = m_frame.copy();
    // The child controls draw over the frame, as on screen.
    QPainter over(&shot);
    // isVisibleTo() asks whether a control would show if the window did, so the picture is right
    // even while the window is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{m_single, m_combine, m_macroList, m_tree, m_keyChooser})
        if (w->isVisibleTo(this)) w->render(&over, w->pos(), QRegion(), QWidget::DrawChildren);
    return shot;
}

void CKeyMap::paintEvent(QPaintEvent*) {
    RenderWindowFrame(*this, m_frame, qc(palette::Panel), [this](QPainter& p) { paintFrame(p); });
    ShowWindowFrame(*this, m_frame);
}

void CKeyMap::paintFrame(QPainter& p) {
    draw(p, kBackground, 0, 0);
    drawIn(p, tr("Current Key：%1").arg(qs(keyName(m_editor.editedVk()))), kCurrentKeyRoom, kTextHeight,
           Qt::white, Qt::AlignLeft | Qt::AlignTop, false, kCurrentKeyText.y + 6);

    for (int r = Close; r <= TabAdvance; ++r) {
        const keyeditor::RegionSpec& area = kRegions[static_cast<std::size_t>(r)];
        draw(p, m_editor.showsOver(r) ? area.over : area.normal, area.rect.left, area.rect.top);
    }

    // The page area.
    const int page = m_editor.page();
    draw(p, kPageBar, kRegions[PageBar].rect.left, kRegions[PageBar].rect.top);
    draw(p, kTabMark, kTabMarks[static_cast<std::size_t>(page)].x,
         kTabMarks[static_cast<std::size_t>(page)].y);
    for (int t = 0; t < 4; ++t) {
        const Rect& tab = kRegions[static_cast<std::size_t>(TabSingle + t)].rect;
        // Centred on the tab: the labels differ too much in length for fixed spots.
        drawIn(p, trText("KeyEditor", kTabNames[static_cast<std::size_t>(t)]),
               {tab.left + 4, tab.top + 4, tab.right - 4, tab.bottom - 3}, 13,
               t == page ? Qt::white : kSilver, Qt::AlignHCenter | Qt::AlignTop, true,
               kTabLabels[static_cast<std::size_t>(t)].y);
        // The page's own tab is underlined in the accent, as the main window marks what is chosen.
        if (t == page)
            p.fillRect(QRect(tab.left + 1, tab.bottom - 2, tab.width() - 2, 2), qc(palette::Accent));
    }
    if (page == KeyEditor::SingleCombinePage) {
        drawIn(p, tr("Single"), kSingleLabelRoom, kTextHeight, kSilver, Qt::AlignLeft | Qt::AlignTop, false,
               kSingleLabel.y);
        drawIn(p, tr("Combine"), kCombineLabelRoom, kTextHeight, kSilver, Qt::AlignLeft | Qt::AlignTop, false,
               kCombineLabel.y);
        const QColor dim = qc(palette::TextDim);
        if (m_editor.armed()) {
            const QColor bright = qc(palette::AccentBright);
            const TextFit first =
                DrawFittedText(p,
                               m_editor.focus() == KeyEditor::Field::Combine
                                   ? tr("● Press the keys now, together (up to three).")
                                   : tr("● Press the key now."),
                               {qrect(kCaptureHintRoom), 13, Qt::AlignLeft | Qt::AlignTop, true}, bright);
            drawIn(p, tr("Every key is taken, Tab and Esc too, until you let go."),
                   {kCaptureHintRoom.left, first.used.bottom() + 1, kCaptureHintRoom.right,
                    kCaptureHintRoom.bottom},
                   13, dim, Qt::AlignLeft | Qt::AlignTop, true);
        } else if (m_captureNote.isEmpty()) {
            // One sentence, wrapped in the room above the key list.
            drawIn(p,
                   tr("Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps "
                      "(Print, Super, Alt+Tab) may not arrive: choose those from the list."),
                   kCaptureHintRoom, 13, dim, Qt::AlignLeft | Qt::AlignTop, true);
        } else {
            drawIn(p, m_captureNote, kCaptureHintRoom, 13, qc(palette::AccentBright),
                   Qt::AlignLeft | Qt::AlignTop, true);
        }
    } else if (page == KeyEditor::AdvancePage) {
        paintAdvancePage(p);
    }

    draw(p, m_editor.disableTicked() ? kBoxTicked : kBoxClear, kRegions[DisableBox].rect.left,
         kRegions[DisableBox].rect.top);
    drawIn(p, tr("Disable"), kDisableLabelRoom, kTextHeight, Qt::white, Qt::AlignLeft | Qt::AlignTop, false,
           kDisableLabel.y);

    const std::pair<int, QString> buttons[] = {
        {DefaultButton, tr("Default")}, {CancelButton, tr("Cancel")}, {SaveButton, tr("Save")}};
    for (const auto& [region, label] : buttons) {
        const keyeditor::RegionSpec& area = kRegions[static_cast<std::size_t>(region)];
        draw(p, m_editor.showsOver(region) ? area.over : area.normal, area.rect.left, area.rect.top);
        const Rect& b = area.rect;
        drawIn(p, label, b, kTextHeight, Qt::white, Qt::AlignHCenter | Qt::AlignTop, true, b.top + 4);
    }
    m_standIns->paintRing(p);
}

std::optional<QString> CKeyMap::pickStartupTarget() {
    auto program = [this] {
        return m_prompts.pickFile(this, trText("KeyEditor", kAdvanceRowLabels[1]),
                                  {tr("Programs (*)"), tr("Launchers (*.desktop)")});
    };
    if (m_launchers.isEmpty()) return program();
    const std::optional<int> c =
        m_prompts.choose(this, trText("KeyEditor", kAdvanceRowLabels[1]),
                         {tr("A program…"), tr("Next profile"), tr("Previous profile")});
    if (!c) return std::nullopt;
    if (*c == 1) return m_launchers + QLatin1Char('/') + QLatin1String(kProfileNextLauncher);
    if (*c == 2) return m_launchers + QLatin1Char('/') + QLatin1String(kProfilePreviousLauncher);
    return program();
}

void CKeyMap::paintAdvancePage(QPainter& p) {
    draw(p, kAdvancePanel, kAdvancePanelAt.x, kAdvancePanelAt.y);
    for (int r = 0; r < kAdvanceRowCount; ++r) {
        const int y = advanceRowTop(r);
        const bool marked = m_editor.markedRadio() == 4 * r || m_editor.advancedRow() == r;
        draw(p, marked ? kRadioMarked : kRadioClear, kRadioX, y + 4);
        // The label has the room between the radio and the path field only,
        // clear of both, two lines high where it needs them.
        drawIn(p, trText("KeyEditor", kAdvanceRowLabels[static_cast<std::size_t>(r)]),
               {kRowLabelX + 3, y - 4, kPathFieldX - 4, y + kPathField.height + 3}, 12, Qt::white,
               Qt::AlignLeft | Qt::AlignVCenter, true);
        draw(p, kPathField, kPathFieldX, y);
        draw(p, m_editor.hoveredBrowse() == r ? kBrowseOver : kBrowse, kBrowseX, y);
        drawIn(p, tr("Browse"), {kBrowseX + 1, y, kBrowseX + kBrowse.width - 2, y + kBrowse.height - 1}, 12,
               Qt::white, Qt::AlignHCenter | Qt::AlignVCenter);
        if (m_editor.advancedRow() == r) {
            const Rect field = advanceRow(r).field;
            // The profile key's launcher says what it does, not its file name.
            const std::u16string& path = m_editor.request().path;
            const auto step = profileKeyStep(std::filesystem::path(path));
            const QString shown = !step       ? qs(KeyEditor::pathDisplayText(path))
                                  : *step > 0 ? tr("Next profile")
                                              : tr("Previous profile");
            drawIn(p, shown, {kPathTextX + 3, y, field.right - 3, y + field.height() - 1}, 13, Qt::white,
                   Qt::AlignLeft | Qt::AlignTop, false, y + 1);
        }
    }
}

}  // namespace korvex
