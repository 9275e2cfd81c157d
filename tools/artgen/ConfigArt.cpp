// The profile manager's pictures (png/Config/), from the placement table its
// paint and hit test use, in the main window's dark look. Pictures are copied
// opaquely over the background, so each is painted on what lies under it.

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "Canvas.h"
#include "app/ConfigureGeometry.h"
#include "ui/Palette.h"

using namespace korvex;

namespace {

constexpr int kTitleBottom = configure::kListRect.top;
constexpr int kBottomBarTop = configure::kListRect.bottom + 1;

QColor qc(palette::Colour c, int alpha = 255) {
    return QColor(c.r, c.g, c.b, alpha);
}

// What the background shows at a window point, before anything is drawn on it.
QColor backgroundAt(int x, int y) {
    if (y < kTitleBottom) return qc(palette::TitleBar);
    if (y >= kBottomBarTop) return QColor(16, 17, 21);
    if (configure::kListRect.contains(x, y)) return qc(palette::Panel);
    return qc(palette::WindowBottom);
}

QImage onBackground(const configure::Placement& pl) {
    return artgen::canvasOver(pl.picture.width, pl.picture.height, pl.at.x, pl.at.y, backgroundAt);
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QImage background(const configure::Placement& pl) {
    QImage img = onBackground(pl);
    QPainter p(&img);
    prepare(p);
    const int w = pl.picture.width;
    const int h = pl.picture.height;
    // The accent line of the main window's title bar, and its rule.
    QLinearGradient accent(0, 0, w, 0);
    accent.setColorAt(0, qc(palette::Accent));
    accent.setColorAt(0.6, qc(palette::Accent, 90));
    accent.setColorAt(1, qc(palette::Accent, 0));
    p.fillRect(QRectF(0, 0, w, 2), accent);
    p.setPen(QColor(34, 37, 44));
    p.drawLine(0, kTitleBottom - 1, w, kTitleBottom - 1);
    // The list area: a faint rule under each of the six rows the list can hold.
    p.setPen(QColor(38, 42, 50));
    for (int row = 1; row <= 6; ++row) {
        const int y = configure::kListRect.top + row * configure::kListRowHeight - 1;
        p.drawLine(QPointF(configure::kListRect.left + 8, y + 0.5),
                   QPointF(configure::kListRect.right - 8, y + 0.5));
    }
    // The bottom bar.
    p.setPen(QColor(40, 43, 50));
    p.drawLine(0, kBottomBarTop, w, kBottomBarTop);
    // The outer frame.
    p.setPen(QColor(46, 50, 58));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

QImage closeButton(const configure::Placement& pl) {
    QImage img = onBackground(pl);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(QColor(60, 64, 74), 1));
    p.setBrush(QColor(28, 31, 37));
    p.drawRoundedRect(QRectF(0.5, 0.5, pl.picture.width - 1, pl.picture.height - 1), 3, 3);
    p.setPen(QPen(qc(palette::AccentBright), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 4.5), QPointF(12, 11.5));
    p.drawLine(QPointF(12, 4.5), QPointF(5, 11.5));
    return img;
}

// A tile: the caption is drawn by the window in the upper part, the glyph
// sits below it.
QImage tile(const configure::Placement& pl, bool danger) {
    QImage img = onBackground(pl);
    QPainter p(&img);
    prepare(p);
    const QRectF box(0.5, 0.5, pl.picture.width - 1, pl.picture.height - 1);
    QLinearGradient g(0, 0, 0, pl.picture.height);
    g.setColorAt(0, QColor(52, 56, 65));
    g.setColorAt(1, QColor(34, 37, 43));
    p.setPen(QPen(qc(palette::ControlBorder), 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 5, 5);
    const QPointF c(pl.picture.width / 2.0, 34);
    if (!danger) {
        // A plus in a ring.
        p.setPen(QPen(qc(palette::Accent), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 8, 8);
        p.setPen(QPen(QColor(235, 237, 241), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
        p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
    } else {
        // A bin.
        const QColor ink = qc(palette::AccentBright);
        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(c + QPointF(-8, -6), c + QPointF(8, -6));
        p.drawLine(c + QPointF(-2.5, -8.5), c + QPointF(2.5, -8.5));
        QPainterPath body;
        body.moveTo(c + QPointF(-6, -4));
        body.lineTo(c + QPointF(-5, 8));
        body.lineTo(c + QPointF(5, 8));
        body.lineTo(c + QPointF(6, -4));
        p.drawPath(body);
        p.drawLine(c + QPointF(-2, -1), c + QPointF(-2, 5));
        p.drawLine(c + QPointF(2, -1), c + QPointF(2, 5));
    }
    return img;
}

}  // namespace

// Writes png/Config/ under `pngRoot`; false when a picture could not be written.
bool drawConfigArtwork(const QString& pngRoot) {
    const QString dir = pngRoot + QStringLiteral("/Config");
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    for (const configure::Placement& pl : configure::kPlacements) {
        QImage img;
        if (!pl.region) {
            img = background(pl);
        } else {
            switch (*pl.region) {
                case ProfileRegion::Close:
                    img = closeButton(pl);
                    break;
                case ProfileRegion::New:
                    img = tile(pl, false);
                    break;
                case ProfileRegion::Delete:
                    img = tile(pl, true);
                    break;
            }
        }
        const QString name = QString::fromLatin1(pl.picture.file.data(), qsizetype(pl.picture.file.size()));
        if (!artgen::savePicture(img, dir, name, pl.picture.width, pl.picture.height)) ok = false;
    }
    return ok;
}
