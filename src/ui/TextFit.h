#pragma once
// Texts in the skinned windows' fixed boxes, in any language. A translation
// may run 30-40 % longer than the English the boxes were drawn around, so a
// text is fitted to the room its layout gives it: first at its own size, then
// a size smaller at a time down to a floor, then on several lines where the
// room is tall enough, and only when nothing else fits shortened with "…",
// the whole text then shown as a tooltip over it. The pictures never move.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/Layout.h"

class QPainter;
class QWidget;

namespace korvex {

// The room a text has in its window, in layout pixels.
struct TextRoom {
    QRect box;       // everything the text may cover
    int height = 0;  // its cell height (ascent + descent) when it fits as it is
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;  // may break into lines where the box is tall enough
    // Where the text's line sits when it fits as it is (its top); a smaller
    // size or several lines keep the same middle, inside the box. Unset: the
    // box's top, or its middle for Qt::AlignVCenter.
    int lineTop = kUnset;
    // The smallest cell height it may be drawn at; 0: TextFloor(height).
    int floor = 0;
    static constexpr int kUnset = -1000000;
};

// How a text was fitted into its room.
struct TextFit {
    int height = 0;       // the cell height drawn at: the room's, or smaller down to TextFloor
    QStringList lines;    // as drawn, top to bottom
    QRect used;           // what the drawn lines cover (the font's advance and cell height)
    bool elided = false;  // shortened: nothing else fitted
};

// The smallest cell height a text meant for `height` is drawn at: smaller
// than three quarters of it reads as a different window.
int TextFloor(int height);

TextFit FitText(const QString& text, const TextRoom& room);

// Fits and draws `text`; an elided text's whole form becomes the tooltip
// over it in the window being rendered (TextTipScope).
TextFit DrawFittedText(QPainter& p, const QString& text, const TextRoom& room, QColor colour = Qt::white);

// A layout table's label: its room and alignment from the table.
TextRoom roomOf(const Label& label);

// While a window's frame is painted: the tooltips of its elided texts are
// collected afresh, and the window shows them under the pointer.
class TextTipScope {
public:
    explicit TextTipScope(QWidget& window);
    ~TextTipScope();
    TextTipScope(const TextTipScope&) = delete;
    TextTipScope& operator=(const TextTipScope&) = delete;

private:
    QWidget* m_previous;
};

// Every text fitted, as it is fitted (the tests that render every window in
// every language); none by default. Window thread.
using TextFitObserver = std::function<void(const QString& text, const TextRoom& room, const TextFit& fit)>;
void setTextFitObserver(TextFitObserver observer);

}  // namespace korvex
