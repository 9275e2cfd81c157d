/*
 * Draws the program's small bitmaps and its icon with QPainter at run time instead of loading
 * image files. The bitmaps come in two sets, one drawn at 1x and one at 2x; each is built whole on
 * first use, kept for the life of the process and looked up by id. All the drawing functions write
 * plain logical coordinates and leave the scale to one shared variable, set before a set is drawn.
 * The icon goes its own way: one set of constants feeds the painted image, the SVG text and an
 * icon engine that repaints it at the size asked for.
 */
#include "ui/BuiltinBitmaps.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include "ui/Palette.h"

namespace korvex {
namespace {

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The scale the set being drawn is drawn at: every bitmap is drawn in its
// own pixels and stored at this many device pixels per pixel.
int g_drawScale = 1;

// The size is in logical pixels: at a draw scale of 2, arrow's 10 x 14 becomes an image of 20 x
// 28. Every bitmap in the sets starts here, so none of the drawing functions multiplies by the
// scale itself.
QImage blank(int w, int h, QColor bg) {
    QImage img(w * g_drawScale, h * g_drawScale, QImage::Format_RGB32);
    // Must be set before a painter is opened on the image: QPainter takes its scale from this
    // ratio, and without it a 2x drawing would fill only the top left quarter.
    img.setDevicePixelRatio(g_drawScale);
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
        // The shaft runs from y 1 to 8 and the head starts at 7, so they overlap by a pixel and no
        // seam shows. Both are centred on x = 5.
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
    // Without antialiasing a one-pixel outline of 8 x 8 covers 9 x 9 pixels, the whole image,
    // which puts the centre of the sign at pixel 4.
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
    QImage img = blank(bitmap::ChannelWidth, bitmap::ChannelHeight, qc(palette::Panel));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel edges put the one-pixel outline exactly on a pixel row or column: the top
    // edge at 6.5 covers y 6 to 7 instead of blurring over two rows.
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
        // The inner block ends the painter, so drawing is finished before the image is converted.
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
    // The pen is 2 wide and centred on the rectangle's edge, so the frame reaches exactly to the
    // image border: 1 - 1 = 0 and 126 + 1 = 127 across. Outside the rounded corners the window
    // colour remains.
    p.drawRoundedRect(QRectF(1, 1, 125, 303), 7, 7);
    return img;
}

// The icon's figure in a 64 x 64 square: a dark rounded tile with an accent
// rim, and two slanted blades. Painted and written as SVG from the same numbers.
constexpr double kIconTileInset = 2, kIconTileSize = 60, kIconTileRadius = 12, kIconRimWidth = 2;
constexpr QColor kIconTileTop(40, 43, 50), kIconTileBottom(16, 17, 21), kIconLightBlade(235, 237, 240);
constexpr double kIconBladeTop = 12, kIconBladeBottom = 52;
// Four corners each: paintAppIcon passes the count 4 and appIconSvg's helper accepts only arrays
// of that length, so a change in the number of points has to be made in all of them.
constexpr QPointF kIconRedBlade[] = {{14, 52}, {28, 12}, {38, 12}, {24, 52}};
constexpr QPointF kIconWhiteBlade[] = {{30, 52}, {44, 12}, {51, 12}, {37, 52}};

QImage icon() {
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintAppIcon(p);
    return img;
}

QHash<int, QImage> drawAll(int scale) {
    // Has to come before the list below, whose calls read it through blank. It is one plain
    // global, so only one set may be drawn at a time.
    g_drawScale = scale;
    return {
        {bitmap::ArrowDown, arrow(true)},       {bitmap::TreePlus, treeBox(true)},
        {bitmap::TreeMinus, treeBox(false)},    {bitmap::Clock, clock()},
        {bitmap::ArrowUp, arrow(false)},        {bitmap::ChannelEmpty, channel(false)},
        {bitmap::ChannelFilled, channel(true)}, {bitmap::ThumbDisc, thumbDisc()},
        {bitmap::ListPanel, listPanel()},
    };
}

}  // namespace

// Any ratio above 1 gets the 2x set, so 1.25 and 3 both do. The image carries its own pixel ratio,
// and an unknown id gives a null image. The references stay valid because the sets are static and
// never change.
const QImage& builtinBitmap(int id, qreal devicePixelRatio) {
    // Each scale's set is drawn when first asked for: a screen at 1x never needs the 2x set.
    static const QImage empty;
    const auto set = [](int scale) -> const QHash<int, QImage>& {
        if (scale > 1) {
            static const QHash<int, QImage> sharp = drawAll(2);
            return sharp;
        }
        static const QHash<int, QImage> normal = drawAll(1);
        return normal;
    };
    const QHash<int, QImage>& all = set(devicePixelRatio > 1.0 ? 2 : 1);
    auto it = all.find(id);
    return it == all.end() ? empty : it.value();
}

// Paints in a 64 x 64 square at the painter's current origin; a caller wanting another size scales
// the painter first. The caller's pen, brush and render hints are put back at the end.
void paintAppIcon(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 64);
    bg.setColorAt(0, kIconTileTop);
    bg.setColorAt(1, kIconTileBottom);
    p.setPen(QPen(qc(palette::Accent), kIconRimWidth));
    p.setBrush(bg);
    // The rim is centred on the tile's edge, so with an inset of 2 and a width of 2 it covers 1 to
    // 3 and stays inside the square.
    p.drawRoundedRect(QRectF(kIconTileInset, kIconTileInset, kIconTileSize, kIconTileSize), kIconTileRadius,
                      kIconTileRadius);
    p.setPen(Qt::NoPen);
    QLinearGradient blade(0, kIconBladeTop, 0, kIconBladeBottom);
    blade.setColorAt(0, qc(palette::AccentBright));
    blade.setColorAt(1, qc(palette::AccentDark));
    p.setBrush(blade);
    p.drawPolygon(kIconRedBlade, 4);
    p.setBrush(kIconLightBlade);
    p.drawPolygon(kIconWhiteBlade, 4);
    p.restore();
}

QString appIconSvg() {
    // Gives the SVG form of a polygon, for the first blade "14,52 28,12 38,12 24,52".
    auto points = [](const QPointF(&poly)[4]) {
        QStringList out;
        for (const QPointF& pt : poly) out << QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y());
        return out.join(QLatin1Char(' '));
    };
    // Each arg call fills the lowest place numbers still left, so the calls below must keep the
    // order of the numbers. A number used twice, such as %7 for x and y, is filled in both places
    // by one call.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
               "  <defs>\n"
               "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" "
               "y2=\"64\">\n"
               "      <stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/>\n"
               "    </linearGradient>\n"
               "    <linearGradient id=\"blade\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%3\" "
               "x2=\"0\" "
               "y2=\"%4\">\n"
               "      <stop offset=\"0\" stop-color=\"%5\"/><stop offset=\"1\" stop-color=\"%6\"/>\n"
               "    </linearGradient>\n"
               "  </defs>\n"
               "  <rect x=\"%7\" y=\"%7\" width=\"%8\" height=\"%8\" rx=\"%9\" ry=\"%9\" fill=\"url(#tile)\" "
               "stroke=\"%10\" stroke-width=\"%11\"/>\n"
               "  <polygon points=\"%12\" fill=\"url(#blade)\"/>\n"
               "  <polygon points=\"%13\" fill=\"%14\"/>\n"
               "</svg>\n")
        .arg(kIconTileTop.name(), kIconTileBottom.name())
        .arg(kIconBladeTop)
        .arg(kIconBladeBottom)
        .arg(qc(palette::AccentBright).name(), qc(palette::AccentDark).name())
        .arg(kIconTileInset)
        .arg(kIconTileSize)
        .arg(kIconTileRadius)
        .arg(qc(palette::Accent).name())
        .arg(kIconRimWidth)
        .arg(points(kIconRedBlade), points(kIconWhiteBlade), kIconLightBlade.name());
}

const QImage& appIcon() {
    static const QImage img = icon();
    return img;
}

namespace {

// appIcon at any size asked for, without QPixmapIconEngine's caching.
class AppIconEngine final : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        p->drawImage(rect, appIcon());
    }
    // The result is square, with the shorter side of the size asked for: 48 x 20 gives 20 x 20,
    // the same as actualSize reports. Mode and state are ignored, so a disabled icon looks like a
    // normal one.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QImage& img = appIcon();
        if (size == img.size()) return QPixmap::fromImage(img);
        // Painted anew at the size asked for (a tray at a scale of 2 asks 128 x 128).
        const int side = qMin(size.width(), size.height());
        QImage scaled(side, side, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        QPainter p(&scaled);
        // Maps the icon's 64 units onto the side, for example a factor of 0.5 for 32 pixels, so
        // edges are drawn sharp rather than resampled.
        p.scale(side / 64.0, side / 64.0);
        paintAppIcon(p);
        p.end();
        return QPixmap::fromImage(scaled);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return appIcon().size().scaled(size, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {appIcon().size()}; }
    // The engine has no state of its own, so a new one is a full copy.
    QIconEngine* clone() const override { return new AppIconEngine; }
    QString key() const override { return QStringLiteral("korvex-app-icon"); }
};

}  // namespace

QIcon appQIcon() {
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new AppIconEngine);
}

}  // namespace korvex
