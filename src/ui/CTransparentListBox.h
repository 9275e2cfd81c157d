#pragma once
// A list drawn entirely by the program: its entries float as shadowed text
// over whatever lies behind the list, so it blends into the skinned window
// around it. A double-click on the selected entry opens an in-place editor
// (CEditHelper) over it; a committed edit replaces the entry and tells the
// owner. The mode adapts it to its uses: 0 plain lines over the list panel,
// 1 macro event lines (key down, key up, delays edited as numbers), 3 profile
// names over the owner's own picture.
//
// Each notification to the owner is a signal, with the window message number
// it stands for beside it (CustomEvents.h); they are emitted synchronously, so
// an owner's handler runs inside the list's call and may rebuild the list.
//
// Ownership and threads: a Qt widget owned by its parent, window thread only.
// The editor is a child of the list's viewport and exists only during an edit.

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace korvex {

// The in-place editor. Enter commits, Escape cancels, losing the focus
// commits; it says so with editEnd and leaves the rest to its list.
class CEditHelper : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditHelper(QWidget* parent = nullptr);

Q_SIGNALS:
    // WM_LIST_EDIT_END (0x8841), editor -> list: true commits, false cancels.
    void editEnd(bool commit);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class CTransparentListBox : public QListWidget {
    Q_OBJECT
public:
    enum Mode { PlainMode = 0, MacroEventMode = 1, ProfileMode = 3 };

    explicit CTransparentListBox(QWidget* parent = nullptr);
    // An edit still open is dropped: its owner may be gone already.
    ~CTransparentListBox() override;

    // Font (bold, `height` pixels tall), text colours and shadow.
    void Configure(int height, const QString& face, QColor normal, QColor selected, bool shadow,
                   QColor shadowColour, int shadowOffset);
    void setMode(int mode);
    int mode() const { return m_mode; }
    // A sorted list puts every added entry at its place in the program's name
    // order (keys/NameOrder.h: case and accents only break ties); an unsorted
    // one keeps the order entries were added in.
    void setSorted(bool sorted) { m_sorted = sorted; }
    bool sorted() const { return m_sorted; }
    // Whether a changed entry is reported with itemTextChanged.
    void setNotify(bool notify) { m_notify = notify; }

    // Adds at the sorted place (or the end) / inserts at `index`; returns the
    // entry's index. `data` is the owner's value for the entry.
    int AddString(const QString& text, qintptr data = 0);
    int InsertString(int index, const QString& text, qintptr data = 0);
    QString text(int index) const;
    qintptr data(int index) const;
    // The selected entry, -1 when none.
    int selectedIndex() const;
    void setSelectedIndex(int index);

    QFont ownFont() const;
    // Rows are at least `height` pixels tall, and always tall enough for the font.
    void setRowHeight(int height);
    int rowHeight() const;
    // Space left of each entry's text, in pixels.
    void setTextIndent(int indent);
    // The entry's row in viewport coordinates.
    QRect rowRect(int index) const;
    // The entry whose text is `text` carries a check mark at its right end,
    // followed by `note` when given (the active profile, "edited"); empty: none.
    void setCheckedText(const QString& text, const QString& note = {});
    QString checkedText() const { return m_checkedText; }

    // The editor while an edit runs, else null.
    CEditHelper* editor() const { return m_editor; }
    bool editing() const { return m_editor != nullptr; }

    // Index of the entry under edit; -1 when no edit runs.
    int m_iItemBeingEdited = -1;

    // Opens the editor over the selected entry when `viewportPos` lies on
    // it; what a left double-click does. True when an edit began.
    bool startEdit(QPoint viewportPos);

public Q_SLOTS:
    // WM_LIST_EDIT_END (0x8841): ends the edit, committing when `commit`.
    void endEdit(bool commit);

Q_SIGNALS:
    // WM_LIST_EDIT_START (1780), list -> owner: an edit began.
    void editStarted();
    // WM_LIST_ITEM_EDITED (1781), list -> owner. Profile mode: the entry's
    // index before the edit and after it. Macro event mode: the entry's index
    // and the new delay value.
    void itemEdited(int wParam, int lParam);
    // WM_LIST_ITEM_CHANGED (0x8840), list -> owner: a committed edit changed
    // the text; the entry's new index and its old text.
    void itemTextChanged(int newIndex, const QString& oldText);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TransparentListDelegate;
    void drawEntry(QPainter& p, const QRect& row, int index, bool selected) const;

    int m_mode = PlainMode;
    bool m_sorted = false;
    bool m_notify = true;
    int m_startIndex = -1;
    QColor m_normal;
    QColor m_selected;
    QColor m_shadowColour = Qt::black;
    QFont m_font;
    bool m_hasFont = false;
    int m_shadowOffset = 3;
    int m_rowHeight = 0;
    int m_textIndent = 4;
    bool m_shadow = false;
    QString m_checkedText;
    QString m_checkedNote;
    QPointer<CEditHelper> m_editor;
};

}  // namespace korvex
