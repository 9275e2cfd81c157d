#pragma once
// A tree with the skin's look: a dark background, white item texts, a dark red
// bar behind the selected item and small boxed plus and minus pictures as
// expand buttons. Selection, expanding, scrolling, keyboard handling and the
// notifications are the platform tree's own; only the drawing is ours.
// Tree lines, the style's expand buttons and item icons are never drawn.
//
// A widget of the window thread.

#include <QColor>
#include <QTreeWidget>

namespace korvex {

class VividTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr QColor kBackground{30, 30, 30};
    static constexpr QColor kText{255, 255, 255};
    static constexpr QColor kSelection{102, 46, 47};
    // How far right of the platform tree's place the texts are drawn.
    static constexpr int kTextShift = 7;

    explicit VividTree(QWidget* parent = nullptr);

    // Whether the selected bar stays when the tree loses the focus.
    void setKeepSelectionVisible(bool keep);
    bool keepSelectionVisible() const { return m_keepSelection; }

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    bool m_keepSelection = false;
};

}  // namespace korvex
