#include "ui/CTransparentListBox.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "keys/NameOrder.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/Picture.h"

namespace korvex {

namespace {

constexpr int kMinDelay = 2;
constexpr int kMaxDelay = 60000;
// Where the list panel's picture starts to show in modes 0 and 1.
const QPoint kPanelOrigin(7, 22);

enum class LineKind { Plain, KeyDown, KeyUp, Delay };

// Macro event lines say what they are in their text; the marker is drawn as
// an arrow or a clock instead of being shown as letters.
LineKind classify(QString& text, int mode) {
    if (mode != CTransparentListBox::MacroEventMode) return LineKind::Plain;
    if (text.contains(QLatin1String("dn"))) {
        text.remove(QLatin1String("dn"));
        return LineKind::KeyDown;
    }
    if (text.contains(QLatin1String("up"))) {
        text.remove(QLatin1String("up"));
        return LineKind::KeyUp;
    }
    if (text.contains(QLatin1String("ms"))) return LineKind::Delay;
    return LineKind::Plain;
}

int markerBitmap(LineKind k) {
    switch (k) {
        case LineKind::KeyDown:
            return bitmap::ArrowDown;
        case LineKind::KeyUp:
            return bitmap::ArrowUp;
        case LineKind::Delay:
            return bitmap::Clock;
        case LineKind::Plain:
            break;
    }
    return 0;
}

// A delay as the editor's text gives it: its leading digits, in range.
int delayValue(const QString& text) {
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit()) ++digits;
    if (digits == 0) return kMinDelay;
    // Long runs of digits only ever mean "as long as possible".
    if (digits > 6) return kMaxDelay;
    return std::clamp(text.left(digits).toInt(), kMinDelay, kMaxDelay);
}

}  // namespace

// ---------------------------------------------------------------- editor

CEditHelper::CEditHelper(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("CEditHelper"));
    setFrame(true);
    setStyleSheet(
        QStringLiteral("QLineEdit { background: rgb(16, 18, 22); color: white; "
                       "border: 1px solid rgb(0, 190, 210); padding: 0; "
                       "selection-background-color: rgb(0, 120, 140); }"));
}

void CEditHelper::keyPressEvent(QKeyEvent* e) {
    // Enter and Escape end the edit and go no further: the window around the
    // list would otherwise close on Escape.
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!e->isAutoRepeat()) Q_EMIT editEnd(true);
            e->accept();
            return;
        case Qt::Key_Escape:
            if (!e->isAutoRepeat()) Q_EMIT editEnd(false);
            e->accept();
            return;
        default:
            QLineEdit::keyPressEvent(e);
    }
}

void CEditHelper::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(e);
}

void CEditHelper::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    Q_EMIT editEnd(true);
}

// ---------------------------------------------------------------- list

// Every entry is drawn by the list itself; the view only asks for row sizes.
class TransparentListDelegate final : public QStyledItemDelegate {
public:
    explicit TransparentListDelegate(CTransparentListBox* list) : QStyledItemDelegate(list), m_list(list) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        m_list->drawEntry(*p, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected));
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {m_list->viewport()->width(), m_list->rowHeight()};
    }

private:
    CTransparentListBox* m_list;
};

CTransparentListBox::CTransparentListBox(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("CTransparentListBox"));
    setItemDelegate(new TransparentListDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Nothing behind the entries is filled: what lies under the list shows.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    m_normal = palette().color(QPalette::WindowText);
    m_selected = palette().color(QPalette::HighlightedText);
    // A scroll ends an edit first, so the editor never floats over another entry.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        setFocus();
        endEdit(true);
    });
    connect(this, &QListWidget::itemSelectionChanged, viewport(), qOverload<>(&QWidget::update));
}

CTransparentListBox::~CTransparentListBox() {
    if (m_editor) m_editor->disconnect(this);
}

void CTransparentListBox::Configure(int height, const QString& face, QColor normal, QColor selected,
                                    bool shadow, QColor shadowColour, int shadowOffset) {
    m_normal = normal;
    m_selected = selected;
    m_shadow = shadow;
    m_shadowColour = shadowColour;
    m_shadowOffset = shadowOffset;
    m_font = QFont(face);
    m_font.setPixelSize(std::max(1, height));
    m_font.setWeight(QFont::Bold);
    m_hasFont = true;
    setFont(m_font);
    doItemsLayout();
    viewport()->update();
}

void CTransparentListBox::setMode(int mode) {
    m_mode = mode;
    viewport()->update();
}

QFont CTransparentListBox::ownFont() const {
    return m_hasFont ? m_font : font();
}

void CTransparentListBox::setRowHeight(int height) {
    m_rowHeight = height;
    doItemsLayout();
    viewport()->update();
}

int CTransparentListBox::rowHeight() const {
    // Tall enough for the font, its shadow and the editor's frame.
    const int needed = QFontMetrics(ownFont()).height() + std::max(0, m_shadow ? m_shadowOffset : 0) + 4;
    return std::max({16, needed, m_rowHeight});
}

void CTransparentListBox::setTextIndent(int indent) {
    m_textIndent = std::max(0, indent);
    viewport()->update();
}

QRect CTransparentListBox::rowRect(int index) const {
    return visualItemRect(item(index));
}

int CTransparentListBox::AddString(const QString& text, qintptr data) {
    int at = count();
    if (m_sorted) {
        // The one name order of the program (the profile store sorts by it
        // too, so entry i is always profile i); equal texts go after the ones
        // already there, as a sorted list box does.
        const std::u16string key = text.toStdU16String();
        at = 0;
        while (at < count() && !nameLess(key, item(at)->text().toStdU16String())) ++at;
    }
    return InsertString(at, text, data);
}

int CTransparentListBox::InsertString(int index, const QString& text, qintptr data) {
    if (index < 0 || index > count()) index = count();
    auto* it = new QListWidgetItem(text);
    it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    insertItem(index, it);
    return index;
}

QString CTransparentListBox::text(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

qintptr CTransparentListBox::data(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? static_cast<qintptr>(it->data(Qt::UserRole).toLongLong()) : 0;
}

int CTransparentListBox::selectedIndex() const {
    const QList<QListWidgetItem*> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.front());
}

void CTransparentListBox::setSelectedIndex(int index) {
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------- drawing

void CTransparentListBox::paintEvent(QPaintEvent* e) {
    if (m_mode != ProfileMode) {
        // The list panel; in profile mode the owner's own picture shows instead.
        QPainter p(viewport());
        DrawPicturePart(p, builtinBitmap(bitmap::ListPanel), QRect(kPanelOrigin, viewport()->size()), 0, 0);
    }
    QListWidget::paintEvent(e);
}

void CTransparentListBox::drawEntry(QPainter& p, const QRect& row, int index, bool selected) const {
    if (index < 0 || index >= count()) return;
    QString shown = text(index);
    const LineKind kind = classify(shown, m_mode);
    p.save();
    p.setFont(ownFont());
    p.setClipRect(row);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    const QRect textRect = row.adjusted(m_textIndent, 0, 0, 0);
    if (selected && m_mode == ProfileMode && isEnabled())
        // A mark at the row's edge, so the chosen profile reads at a glance.
        p.fillRect(QRect(row.left(), row.top() + 5, 3, row.height() - 10), m_selected);
    if (m_shadow) {
        p.setPen(isEnabled() ? m_shadowColour : QColor(Qt::white));
        p.drawText(textRect.translated(m_shadowOffset, m_shadowOffset), flags, shown);
    }
    p.setPen(!isEnabled() ? QColor(Qt::black) : selected ? m_selected : m_normal);
    p.drawText(textRect, flags, shown);
    if (!m_checkedText.isEmpty() && shown == m_checkedText) {
        // The check (and its note) sit at the row's right end, over nothing the text needs.
        QFont small = p.font();
        small.setPixelSize(std::max(9, small.pixelSize() - 3));
        small.setBold(false);
        p.setFont(small);
        const QString mark =
            m_checkedNote.isEmpty() ? QStringLiteral("\u2713") : m_checkedNote + QStringLiteral("  \u2713");
        p.setPen(m_selected.isValid() ? m_selected : QColor(Qt::cyan));
        p.drawText(row.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, mark);
    }
    if (const int id = markerBitmap(kind)) {
        const QImage& marker = builtinBitmap(id);
        DrawPicture(p, marker, row.right() + 1 - 20, row.top());
    }
    p.restore();
}

void CTransparentListBox::setCheckedText(const QString& text, const QString& note) {
    if (text == m_checkedText && note == m_checkedNote) return;
    m_checkedText = text;
    m_checkedNote = note;
    viewport()->update();
}

// ---------------------------------------------------------------- input

void CTransparentListBox::mousePressEvent(QMouseEvent* e) {
    // Only the left button selects; a right click leaves the selection as it
    // is, so a context menu acts on what the user chose before.
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QListWidget::mousePressEvent(e);
}

void CTransparentListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int sel = selectedIndex();
    if (m_mode == MacroEventMode && sel >= 0) {
        const QString t = text(sel);
        // Key lines are not edited in place; only delays and plain lines are.
        if (t.contains(QLatin1String("up")) || t.contains(QLatin1String("dn"))) {
            QListWidget::mouseDoubleClickEvent(e);
            return;
        }
    }
    startEdit(e->position().toPoint());
}

bool CTransparentListBox::startEdit(QPoint viewportPos) {
    if (m_editor) return false;
    const int sel = selectedIndex();
    if (sel < 0) return false;
    const QRect row = rowRect(sel);
    if (!row.contains(viewportPos)) return false;
    Q_EMIT editStarted();
    // The owner may have rebuilt the list in its handler.
    if (sel >= count()) return false;

    auto* ed = new CEditHelper(viewport());
    ed->setFont(ownFont());
    // The typed text starts where the entry's text stood.
    ed->setTextMargins(std::max(0, m_textIndent - 3), 0, 0, 0);
    ed->setGeometry(row.adjusted(0, -2, 0, 2));
    QString t = text(sel);
    if (m_mode == MacroEventMode) {
        t.remove(QLatin1String(" ms"));
        ed->setValidator(new QIntValidator(0, 999999999, ed));
    }
    ed->setText(t);
    ed->selectAll();
    m_editor = ed;
    m_iItemBeingEdited = m_startIndex = sel;
    connect(ed, &CEditHelper::editEnd, this, &CTransparentListBox::endEdit);
    ed->show();
    ed->setFocus(Qt::MouseFocusReason);
    return true;
}

void CTransparentListBox::endEdit(bool commit) {
    if (!m_editor) return;
    // Taken first, so the focus loss that destroying the editor causes ends
    // nothing a second time.
    CEditHelper* ed = m_editor;
    m_editor = nullptr;
    const int index = m_iItemBeingEdited;
    m_iItemBeingEdited = -1;
    const QString edited = ed->text();
    const bool hadFocus = ed->hasFocus();
    ed->disconnect(this);
    ed->hide();
    ed->deleteLater();
    if (hadFocus) setFocus(Qt::OtherFocusReason);

    if (!commit || index < 0 || index >= count()) return;
    const QString oldText = text(index);
    QString newText = edited;
    if (m_mode == MacroEventMode) {
        const int value = delayValue(edited);
        newText = QString::number(value) + QStringLiteral(" ms");
        Q_EMIT itemEdited(index, value);
        if (index >= count()) return;
    }
    if (newText == oldText) return;
    int at = index;
    {
        // Replacing the entry is the list's own doing, not the user choosing
        // another one: like a list box, it reports no selection change on the
        // way (the current row would otherwise wander to a neighbour and back).
        const QSignalBlocker quiet(this);
        delete takeItem(index);
        at = m_sorted ? AddString(newText) : InsertString(index, newText);
        setSelectedIndex(at);
    }
    viewport()->update();
    if (m_notify) Q_EMIT itemTextChanged(at, oldText);
    if (m_mode == ProfileMode) Q_EMIT itemEdited(m_startIndex, at);
}

void CTransparentListBox::wheelEvent(QWheelEvent* e) {
    endEdit(true);
    QListWidget::wheelEvent(e);
    e->accept();
}

void CTransparentListBox::resizeEvent(QResizeEvent* e) {
    endEdit(true);
    QListWidget::resizeEvent(e);
}

}  // namespace korvex
