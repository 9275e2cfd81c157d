/*
 * Measures key names in the DIY label font, lets layoutKeyLegend choose the form and box, and
 * paints the result in ink that contrasts with the key's fill.
 */
#include "app/DiyLabels.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/Picture.h"

namespace korvex {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QFont diyLabelFont() {
    return LabelFont(kDiyLabelHeight);
}

KeyLegendLayout diyLabelLayout(int key) {
    const QFontMetrics m(diyLabelFont());
    return layoutKeyLegend(
        key, [&m](std::string_view line) { return m.horizontalAdvance(qs(line)); }, kDiyLabelHeight);
}

void drawDiyLabel(QPainter& p, int key, Rgb fill) {
    const KeyLegendLayout l = diyLabelLayout(key);
    // A key without a label gets an empty layout, so nothing is drawn.
    if (l.text.empty()) return;
    const Rgb ink = legibleInk(fill);
    if (l.text == "~") {
        // This rectangle already includes the keyboard origin, unlike l.box. Its edges are
        // inclusive, hence the + 1 below: a key spanning 10 to 29 has its centre at 20.
        const Rect r = keyWindowRect(static_cast<std::size_t>(key));
        DrawTilde(p, QPointF((r.left + r.right + 1) / 2.0, (r.top + r.bottom + 1) / 2.0),
                  QColor(ink.red, ink.green, ink.blue));
        return;
    }
    const QFontMetrics m(diyLabelFont());
    const auto lines = legendLines(l.text);
    const int rows = lines[1].empty() ? 1 : 2;
    for (int i = 0; i < rows; ++i) {
        const QString line = qs(lines[static_cast<std::size_t>(i)]);
        // Lines of a two-line label are centred on each other.
        const int x = l.box.left + (l.box.width() - m.horizontalAdvance(line)) / 2;
        // The box is relative to the keyboard picture, so the origin is added to reach window
        // coordinates.
        DrawLabel(p, line, x + kKeyboardOrigin.x, l.box.top + i * kDiyLabelHeight + kKeyboardOrigin.y,
                  kDiyLabelHeight, QColor(ink.red, ink.green, ink.blue));
    }
}

}  // namespace korvex
