/*
 * Chooses a font size and line breaks for a text in a fixed box, draws it and keeps a tooltip for
 * what had to be shortened. DrawFittedText asks FitText, which answers from a cache or calls
 * measureText; usedBy then places the lines. A TextTipScope must be alive during painting for tips
 * to be stored: it names the painted window and drops the last frame's tips. The cache, the
 * painted window and the observer are unlocked process-wide statics, so all of this belongs to one
 * thread.
 */
#include "ui/TextFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/Picture.h"

namespace korvex {

namespace {

TextFitObserver& observer() {
    static TextFitObserver o;
    return o;
}

struct Tip {
    QRect area;
    QString text;
};

// Shows a window's tips on QEvent::ToolTip; one per window, made with its first tip.
class TipFilter final : public QObject {
public:
    // The window is the parent, so the filter and its tips are destroyed with it.
    explicit TipFilter(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    std::vector<Tip> tips;

protected:
    // Tip areas are compared with the event's widget position, so the frame must be painted in
    // window coordinates. The first matching tip wins; passing its area makes Qt hide the tip once
    // the pointer leaves it. Elsewhere the event goes on to the window.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(e);
        for (const Tip& t : tips)
            if (t.area.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), t.text, static_cast<QWidget*>(watched), t.area);
                return true;
            }
        return false;
    }
};

QWidget*& paintedWindow() {
    static QWidget* w = nullptr;
    return w;
}

TipFilter* tipsOf(QWidget* window, bool make) {
    for (QObject* child : window->children())
        if (auto* f = dynamic_cast<TipFilter*>(child)) return f;
    return make ? new TipFilter(window) : nullptr;
}

// The lines `text` takes in a width with `font`; `fits` whether every line
// is within the width.
QStringList breakLines(const QString& text, const QFont& font, int width, bool& fits) {
    QString laid = text;
    // QTextLayout breaks at LineSeparator, not at '\n'. One character replaces one, so the
    // positions of the lines still index the string.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option;
    // Breaks between words (and between CJK characters); a word wider than the
    // line stays whole, so it does not fit.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    fits = true;
    const QFontMetrics m(font);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read, as it decides where
        // the line ends.
        line.setLineWidth(width);
        QString part = laid.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        while (part.endsWith(QLatin1Char(' '))) part.chop(1);
        // Measured after the separator and trailing spaces are gone, so a space at the break
        // cannot make a line count as too wide.
        if (m.horizontalAdvance(part) > width) fits = false;
        lines << part;
    }
    layout.endLayout();
    return lines;
}

QRect usedBy(const QStringList& lines, const QFont& font, int height, const TextRoom& room) {
    const QFontMetrics m(font);
    int width = 0;
    for (const QString& l : lines) width = std::max(width, m.horizontalAdvance(l));
    const int total = height * static_cast<int>(lines.size());
    int x = room.box.left();
    // QRect::right() is the last pixel inside, hence the + 1: a box from 10 to 109 and a width of
    // 30 give x = 80.
    if (room.align & Qt::AlignRight) x = room.box.right() + 1 - width;
    if (room.align & Qt::AlignHCenter) x = room.box.left() + (room.box.width() - width) / 2;
    int y = room.box.top();
    // Keeps the middle of the full-size line: with lineTop 100 and height 16, one line of 12
    // starts at 102 and two start at 96, before the clamp to the box.
    if (room.lineTop != TextRoom::kUnset)
        y = room.lineTop + room.height / 2 - total / 2;
    else if (room.align & Qt::AlignVCenter)
        y = room.box.top() + (room.box.height() - total) / 2;
    else if (room.align & Qt::AlignBottom)
        y = room.box.bottom() + 1 - total;
    else
        y = room.box.top() + (room.height - std::min(total, room.height)) / 2;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; lines taller than the box start at its top.
    y = std::clamp(y, room.box.top(), std::max(room.box.top(), room.box.bottom() + 1 - total));
    return QRect(x, y, width, total);
}

}  // namespace

int TextFloor(int height) {
    // Three quarters rounded up, and at least 9: 17 gives 54 / 4 = 13, while 10 gives 8 and so 9.
    return std::max(9, (height * 3 + 3) / 4);
}

namespace {

// A window draws the same texts in the same rooms frame after frame: each is
// measured once. Bounded, for texts that change (values, names).
struct FitKey {
    QString text;
    QRect box;
    int height, align, wrap, lineTop, floor;
    bool operator==(const FitKey&) const = default;
};
// Leaves out wrap and floor, which operator== still compares: keys differing only there share a
// hash but not an entry.
size_t qHash(const FitKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.box.x(), k.box.y(), k.box.width(), k.box.height(), k.height, k.align,
                      k.lineTop);
}
QHash<FitKey, TextFit>& fits() {
    static QHash<FitKey, TextFit> cache;
    return cache;
}
constexpr qsizetype kMaxKeptFits = 1024;

TextFit measureText(const QString& text, const TextRoom& room);

}  // namespace

// The key must hold every TextRoom field that measureText or usedBy reads; a new one missing here
// would return a fit made for another room. A full cache is emptied whole before the insertion.
TextFit FitText(const QString& text, const TextRoom& room) {
    const FitKey key{text, room.box, room.height, int(room.align), room.wrap, room.lineTop, room.floor};
    auto& cache = fits();
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return it.value();
    if (cache.size() >= kMaxKeptFits) cache.clear();
    return cache.insert(key, measureText(text, room)).value();
}

namespace {

TextFit measureText(const QString& text, const TextRoom& room) {
    TextFit fit;
    // TextFloor never goes below 9, so a room of height 8 needs the min or the size loop would not
    // run at all.
    const int floor = std::min(room.height, room.floor > 0 ? room.floor : TextFloor(room.height));
    const bool multiLine = text.contains(QLatin1Char('\n'));
    // One line at the largest size that fits, then lines at the largest
    // size whose lines all fit in the box.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && !room.wrap && !multiLine) break;
        // A smaller single line is preferred to larger broken ones: with height 16 and floor 12,
        // one line is tried at 16 down to 12 before wrapping starts again at 16. A text with its
        // own line breaks is tried as lines from the first pass.
        for (int h = room.height; h >= floor; --h) {
            if (h > room.box.height()) continue;
            const QFont font = LabelFont(h);
            bool fits = true;
            QStringList lines;
            if (pass == 0 && !multiLine) {
                lines << text;
                fits = QFontMetrics(font).horizontalAdvance(text) <= room.box.width();
            } else if (room.wrap) {
                lines = breakLines(text, font, room.box.width(), fits);
            } else {
                lines = text.split(QLatin1Char('\n'));
                for (const QString& l : lines)
                    fits = fits && QFontMetrics(font).horizontalAdvance(l) <= room.box.width();
            }
            if (fits && h * lines.size() <= room.box.height()) {
                fit.height = h;
                fit.lines = lines;
                fit.used = usedBy(lines, font, h, room);
                return fit;
            }
        }
    }
    // Nothing fits: the lines that have room at the floor, the last one shortened.
    const QFont font = LabelFont(floor);
    const QFontMetrics m(font);
    // A box of 40 with a floor of 12 holds 3 rows. The inner max avoids a division by zero; the
    // outer one keeps a row even in a box lower than the floor.
    const int rows = std::max(1, room.box.height() / std::max(1, floor));
    bool fits = true;
    QStringList lines =
        room.wrap ? breakLines(text, font, room.box.width(), fits) : text.split(QLatin1Char('\n'));
    if (lines.size() > rows) {
        // The surplus joins the last row so that its "…" stands for everything cut: of 5 lines in
        // 3 rows, the first two stay and the other three become one.
        QStringList rest = lines.mid(rows - 1);
        lines = lines.mid(0, rows - 1);
        lines << rest.join(QLatin1Char(' '));
    }
    for (QString& l : lines) l = m.elidedText(l, Qt::ElideRight, room.box.width());
    fit.height = floor;
    fit.lines = lines;
    fit.used = usedBy(lines, font, floor, room);
    fit.elided = true;
    return fit;
}

}  // namespace

TextFit DrawFittedText(QPainter& p, const QString& text, const TextRoom& room, QColor colour) {
    const TextFit fit = FitText(text, room);
    if (observer()) observer()(text, room, fit);
    const QFont font = LabelFont(fit.height);
    const QFontMetrics m(font);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    for (int i = 0; i < fit.lines.size(); ++i) {
        const QString& line = fit.lines[i];
        int x = fit.used.left();
        // fit.used is as wide as the widest line, so each line is aligned again by its own width.
        if (room.align & Qt::AlignRight) x = fit.used.right() + 1 - m.horizontalAdvance(line);
        if (room.align & Qt::AlignHCenter)
            x = room.box.left() + (room.box.width() - m.horizontalAdvance(line)) / 2;
        // drawText takes the baseline, so the ascent is added to the top of each row.
        p.drawText(QPoint(x, fit.used.top() + i * fit.height + m.ascent()), line);
    }
    p.restore();
    // Outside a TextTipScope there is no painted window, and the text is shortened without a tip.
    if (fit.elided)
        if (QWidget* w = paintedWindow())
            if (TipFilter* tips = tipsOf(w, true)) tips->tips.push_back({fit.used, text});
    return fit;
}

TextRoom roomOf(const Label& l) {
    TextRoom r;
    // This QRect constructor counts both corners as inside, so left 10 and right 19 make a width
    // of 10.
    r.box = QRect(QPoint(l.room.left, l.room.top), QPoint(l.room.right, l.room.bottom));
    r.height = l.height;
    r.align = l.align == TextAlign::Right    ? Qt::AlignRight | Qt::AlignTop
              : l.align == TextAlign::Centre ? Qt::AlignHCenter | Qt::AlignTop
                                             : Qt::AlignLeft | Qt::AlignTop;
    r.wrap = l.wrap;
    r.lineTop = l.at.y;
    r.floor = l.floor;
    return r;
}

// The previous window is saved before it is replaced, so scopes can nest if they end in reverse
// order. Clearing passes false so that a window with no tips gets no filter.
TextTipScope::TextTipScope(QWidget& window) : m_previous(paintedWindow()) {
    paintedWindow() = &window;
    if (TipFilter* tips = tipsOf(&window, false)) tips->tips.clear();
}

TextTipScope::~TextTipScope() {
    paintedWindow() = m_previous;
}

void setTextFitObserver(TextFitObserver o) {
    // Replaces the earlier observer; an empty function turns observing off.
    observer() = std::move(o);
}

}  // namespace korvex
