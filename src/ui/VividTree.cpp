/*
 * Draws each row of a tree widget by hand in place of the style. The constructor sets the dark
 * palette and scroll bars, and drawRow() then paints the selection bar, the plus or minus picture
 * and the text, in that order, so the text lies on top of the bar. The keep-selection flag is read
 * while a row is painted, which is why its setter asks for a repaint.
 */
#include "ui/VividTree.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include "ui/BuiltinBitmaps.h"

namespace korvex {

VividTree::VividTree(QWidget* parent) : QTreeWidget(parent) {
    header()->hide();
    setRootIsDecorated(true);
    setIndentation(16);
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kBackground);
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::Text, kText);
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
    // The scroll bars in the same dark, so the tree reads as one piece.
    setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(30,30,30); width: 9px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(74,78,88); border-radius: 4px; min-height: 18px; }"
        "QScrollBar::handle:vertical:hover { background: rgb(102,46,47); }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
        "QScrollBar:horizontal { background: rgb(30,30,30); height: 9px; margin: 0; }"
        "QScrollBar::handle:horizontal { background: rgb(74,78,88); border-radius: 4px; min-width: 18px; }"));
}

void VividTree::setKeepSelectionVisible(bool keep) {
    m_keepSelection = keep;
    viewport()->update();
}

void VividTree::drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QRect text = visualRect(index);
    if (!text.isValid()) return;
    text.translate(kTextShift, 0);

    // Without the focus a selected row gets its bar only while m_keepSelection is set; the
    // selection itself is untouched.
    const bool selected =
        selectionModel() && selectionModel()->isSelected(index) && (hasFocus() || m_keepSelection);
    if (selected) {
        // Across the whole scrolled width, not just the text.
        const int width =
            std::max(viewport()->width(), horizontalScrollBar()->maximum() + viewport()->width());
        p->fillRect(QRect(0, option.rect.top(), width, option.rect.height()), kSelection);
    }
    if (model()->hasChildren(index)) {
        // The picture ends two pixels left of the shifted text: with the text at 40 and a picture
        // 9 wide it starts at 29.
        const QImage& pic = builtinBitmap(isExpanded(index) ? bitmap::TreeMinus : bitmap::TreePlus);
        p->drawImage(text.left() - pic.width() - 2,
                     option.rect.top() + (option.rect.height() - pic.height()) / 2, pic);
    }
    text.adjust(0, 1, 0, -1);
    p->setPen(kText);
    p->setFont(font());
    // drawText clips to its rectangle, so the box is widened by 400 pixels to the right to leave
    // room for a text longer than the item's own area.
    p->drawText(text.adjusted(0, 0, 400, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
}

}  // namespace korvex
