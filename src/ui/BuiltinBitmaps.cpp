#include "ui/BuiltinBitmaps.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/Palette.h"

namespace korvex {
namespace {

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

QImage blank(int w, int h, QColor bg) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(bg);
    return img;
}

QImage arrow(bool down) {
    QImage img = blank(10, 14, qc(palette::ListBackground));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qc(palette::Accent));
    // A shaft and a head, pointing the way the key went.
    if (down) {
        p.drawRect(QRectF(3.5, 1, 3, 7));
        p.drawPolygon(QPolygonF({QPointF(0.5, 7), QPointF(9.5, 7), QPointF(5, 13)}));
    } else {
        p.drawRect(QRectF(3.5, 6, 3, 7));
        p.drawPolygon(QPolygonF({QPointF(0.5, 7), QPointF(9.5, 7), QPointF(5, 1)}));
    }
    return img;
}

QImage treeBox(bool plus) {
    QImage img = blank(9, 9, qc(palette::ListBackground));
    QPainter p(&img);
    p.setPen(qc(palette::TextDim));
    p.drawRect(0, 0, 8, 8);
    p.setPen(Qt::white);
    p.drawLine(2, 4, 6, 4);
    if (plus) p.drawLine(4, 2, 4, 6);
    return img;
}

QImage clock() {
    QImage img = blank(14, 14, qc(palette::ListBackground));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cyan(40, 210, 230);
    p.setPen(QPen(cyan, 1.4));
    p.setBrush(QColor(20, 60, 70));
    p.drawEllipse(QRectF(1, 1, 12, 12));
    p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(7, 3.5));
    p.drawLine(QPointF(7, 7), QPointF(9.5, 8.5));
    return img;
}

// The track the thumb slides along; the slider draws the filled part left of
// the thumb and the empty part right of it, so both share one outline.
QImage channel(bool filled) {
    QImage img = blank(220, 17, qc(palette::Panel));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF groove(3.5, 6.5, 213, 4);
    p.setPen(QPen(filled ? qc(palette::AccentDark) : qc(palette::ControlBorder), 1));
    if (filled) {
        QLinearGradient g(0, 6, 0, 11);
        g.setColorAt(0, qc(palette::AccentBright));
        g.setColorAt(1, qc(palette::Accent));
        p.setBrush(g);
    } else {
        p.setBrush(QColor(16, 18, 22));
    }
    p.drawRoundedRect(groove, 2, 2);
    return img;
}

QImage thumbDisc() {
    QImage rgb = blank(15, 14, qc(palette::Panel));
    {
        QPainter p(&rgb);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 238, 242));
        p.drawEllipse(QRectF(1, 0.5, 13, 13));
    }
    // Stored with a palette, as the resource is.
    return rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

QImage listPanel() {
    QImage img = blank(127, 305, qc(palette::WindowBottom));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 22, 26), 2));
    p.setBrush(qc(palette::ListBackground));
    p.drawRoundedRect(QRectF(1, 1, 125, 303), 7, 7);
    return img;
}

QImage icon() {
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 64);
    bg.setColorAt(0, QColor(40, 43, 50));
    bg.setColorAt(1, QColor(16, 17, 21));
    p.setPen(QPen(qc(palette::Accent), 2));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setPen(Qt::NoPen);
    QLinearGradient blade(0, 12, 0, 52);
    blade.setColorAt(0, qc(palette::AccentBright));
    blade.setColorAt(1, qc(palette::AccentDark));
    p.setBrush(blade);
    p.drawPolygon(QPolygonF({QPointF(14, 52), QPointF(28, 12), QPointF(38, 12), QPointF(24, 52)}));
    p.setBrush(QColor(235, 237, 240));
    p.drawPolygon(QPolygonF({QPointF(30, 52), QPointF(44, 12), QPointF(51, 12), QPointF(37, 52)}));
    return img;
}

QHash<int, QImage> drawAll() {
    return {
        {bitmap::ArrowDown, arrow(true)},       {bitmap::TreePlus, treeBox(true)},
        {bitmap::TreeMinus, treeBox(false)},    {bitmap::Clock, clock()},
        {bitmap::ArrowUp, arrow(false)},        {bitmap::ChannelEmpty, channel(false)},
        {bitmap::ChannelFilled, channel(true)}, {bitmap::ThumbDisc, thumbDisc()},
        {bitmap::ListPanel, listPanel()},
    };
}

}  // namespace

const QImage& builtinBitmap(int id) {
    static const QHash<int, QImage> all = drawAll();
    static const QImage empty;
    auto it = all.find(id);
    return it == all.end() ? empty : it.value();
}

const QImage& appIcon() {
    static const QImage img = icon();
    return img;
}

}  // namespace korvex
