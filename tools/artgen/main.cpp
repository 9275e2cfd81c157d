// Draws the png/ tree of the main window: every picture at the size the
// layout tables give it, the keyboard from the same key table the hit test
// uses, plus a dump of the built-in bitmaps for inspection.
//
// Pictures are copied opaquely over each other, so each one is painted on the
// background that lies under it in the window (windowBackground below).

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

#include "Canvas.h"
#include "app/Geometry.h"
#include "app/KeyLegend.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/Palette.h"
#include "ui/Picture.h"

using namespace korvex;

// These are declared by hand instead of through a header, so a changed signature must be edited
// here and at its definition together. Each returns a bool that main folds into the exit status.
bool drawConfigArtwork(const QString& pngRoot);  // ConfigArt.cpp
bool drawKeyEditorArt(const QString& root);      // KeyEditorArt.cpp
bool drawMacroManagerArt(const QString& root);   // MacroManagerArt.cpp

namespace {

// main sets this before any picture is drawn, and save() joins each file name to it.
QString g_out;
// It starts true and is only ever cleared, so one failed picture does not stop the rest from being
// written, yet the run still ends with a failing exit status.
bool g_ok = true;

QColor qc(palette::Colour c, int alpha = 255) {
    return QColor(c.r, c.g, c.b, alpha);
}

// Blends red, green and blue linearly: t = 0 gives a and t = 1 gives b. Alpha is not carried over,
// so the result is opaque. Keep t within 0 to 1, because QColor::fromRgbF does not accept channels
// outside its range.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// First row below the title bar: rows 0 to 33 have the title colour and the gradient starts at row
// 34. It ends at row 591, since kBottomBarTop is already the first row of the bottom bar.
constexpr int kTitleBottom = 34;
constexpr int kBottomBarTop = 592;
constexpr Rect kPanelBackdrop{12, 104, 268, 580};

// What the main picture shows at a window point, before any control is drawn.
QColor windowBackground(int x, int y) {
    // The fixed-colour areas are tested first, so what reaches the gradient has y from 34 to 591
    // and t stays from 0 to just under 1. For y = 313, t is (313 - 34) / (592 - 34) = 279 / 558 =
    // 0.5, an even mix of the two window colours.
    if (y < kTitleBottom) return qc(palette::TitleBar);
    if (y >= kBottomBarTop) return QColor(16, 17, 21);
    if (kPanelBackdrop.contains(x, y)) return qc(palette::Panel);
    const double t = double(y - kTitleBottom) / double(kBottomBarTop - kTitleBottom);
    return mix(qc(palette::WindowTop), qc(palette::WindowBottom), t);
}

// The placement's position goes along with its size because windowBackground answers for window
// points, not for points inside the picture. A piece drawn for the wrong position would show a
// visible patch where it crosses the gradient or a panel edge.
QImage pictureAt(const Placement& placed) {
    return artgen::canvasOver(placed.picture.width, placed.picture.height, placed.at.x, placed.at.y,
                              windowBackground);
}

// For pictures that lie on a single colour, or bring their own, and so need no window position.
QImage flat(const PictureSpec& picture, QColor bg) {
    return artgen::canvas(picture.width, picture.height, bg);
}

// A failure is recorded in g_ok and not returned, so callers can go on to the next picture without
// checking.
void save(const QImage& img, const QString& name, int w, int h) {
    if (!artgen::savePicture(img, g_out, name, w, h)) g_ok = false;
}

// The file name is passed with its length, so it does not have to end in a null character.
void save(const QImage& img, const PictureSpec& picture) {
    save(img, QString::fromLatin1(picture.file.data(), int(picture.file.size())), picture.width,
         picture.height);
}

QFont font(double px, int weight = QFont::Normal, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, int(px + 0.5)));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Render hints belong to one painter, so each function that opens a painter and wants smooth edges
// has to call this again.
void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// ---------------------------------------------------------------- keyboard

void mediaGlyph(QPainter& p, int key, const QRectF& r, QColor ink) {
    // The key is an index into KeyLayout. Indexes other than 16 to 19 match no case and draw
    // nothing, so drawKeycap must send exactly that range here.
    const QPointF c = r.center();
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    // Here x is the left edge of a shape 4.5 wide, mirrored about the cap's middle line. With a
    // start of -5 it covers -5 to -0.5 and the bar beside it 1.5 to 5, which leaves the pair
    // balanced around the centre.
    auto speaker = [&](double x) {
        QPolygonF s({QPointF(x, c.y() - 1.5), QPointF(x + 2, c.y() - 1.5), QPointF(x + 4.5, c.y() - 4),
                     QPointF(x + 4.5, c.y() + 4), QPointF(x + 2, c.y() + 1.5), QPointF(x, c.y() + 1.5)});
        p.drawPolygon(s);
    };
    switch (key) {
        case 16:
            speaker(c.x() - 5);
            p.drawLine(QPointF(c.x() + 1.5, c.y()), QPointF(c.x() + 5, c.y()));
            break;
        // The upright of the plus stands at 3.25, the middle of the bar from 1 to 5.5, and both
        // strokes are 4.5 long.
        case 19:
            speaker(c.x() - 5.5);
            p.drawLine(QPointF(c.x() + 1, c.y()), QPointF(c.x() + 5.5, c.y()));
            p.drawLine(QPointF(c.x() + 3.25, c.y() - 2.25), QPointF(c.x() + 3.25, c.y() + 2.25));
            break;
        case 17:  // a note: the media player
            p.drawEllipse(QPointF(c.x() - 1.5, c.y() + 3), 2, 1.6);
            p.drawLine(QPointF(c.x() + 0.4, c.y() + 3), QPointF(c.x() + 0.4, c.y() - 4));
            p.drawLine(QPointF(c.x() + 0.4, c.y() - 4), QPointF(c.x() + 3.5, c.y() - 2.5));
            break;
        case 18:
            p.drawPolygon(QPolygonF({QPointF(c.x() - 5, c.y() - 3.5), QPointF(c.x() - 5, c.y() + 3.5),
                                     QPointF(c.x() - 0.5, c.y())}));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(c.x() + 1.5, c.y() - 3.5), QPointF(c.x() + 1.5, c.y() + 3.5));
            p.drawLine(QPointF(c.x() + 4.5, c.y() - 3.5), QPointF(c.x() + 4.5, c.y() + 3.5));
            break;
    }
}

// These direction codes are not the ones direction() uses: 1 is left here but down there.
void arrowGlyph(QPainter& p, const QRectF& r, int dir, QColor ink) {
    // dir: 0 up, 1 left, 2 down, 3 right
    const QPointF c = r.center();
    // The tip lies 3.2 from the centre and the base 0.7 * 3.2 = 2.24 on the other side, so each
    // triangle is 5.44 long and 6.4 wide whichever way it points.
    const double s = 3.2;
    QPolygonF tri;
    switch (dir) {
        case 0:
            tri = {QPointF(c.x(), c.y() - s), QPointF(c.x() + s, c.y() + s * 0.7),
                   QPointF(c.x() - s, c.y() + s * 0.7)};
            break;
        case 2:
            tri = {QPointF(c.x(), c.y() + s), QPointF(c.x() + s, c.y() - s * 0.7),
                   QPointF(c.x() - s, c.y() - s * 0.7)};
            break;
        case 1:
            tri = {QPointF(c.x() - s, c.y()), QPointF(c.x() + s * 0.7, c.y() - s),
                   QPointF(c.x() + s * 0.7, c.y() + s)};
            break;
        default:
            tri = {QPointF(c.x() + s, c.y()), QPointF(c.x() - s * 0.7, c.y() - s),
                   QPointF(c.x() - s * 0.7, c.y() + s)};
            break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(tri);
}

// The length is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Key rectangles are already relative to the keyboard picture, so the painter needs no
// translation. The lit flag changes colours only; shapes and legends land in the same place in
// both pictures, which lets a lit key cover its unlit twin exactly. k must be a valid KeyLayout
// index, as it is not checked.
void drawKeycap(QPainter& p, int k, bool lit) {
    const auto& g = KeyLayout[std::size_t(k)];
    const QRectF r(g.rect.left, g.rect.top, g.rect.width(), g.rect.height());
    // The outline is one pixel wide and centred on its path. Moving the path in by half a pixel
    // makes it fill whole pixels and keeps it inside the key: a cap 24 wide gets a path from 0.5
    // to 23.5.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    QColor border, ink;
    if (lit) {
        fill.setColorAt(0, qc(palette::AccentBright));
        fill.setColorAt(0.45, qc(palette::Accent));
        fill.setColorAt(1, qc(palette::AccentDark));
        border = QColor(255, 170, 175);
        ink = Qt::white;
    } else {
        fill.setColorAt(0, QColor(58, 63, 73));
        fill.setColorAt(0.5, QColor(44, 48, 56));
        fill.setColorAt(1, QColor(33, 36, 42));
        border = QColor(74, 80, 92);
        ink = QColor(222, 226, 232);
    }
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, 3, 3);
    // Inner top face, a little lighter: the cap's dish.
    p.setPen(Qt::NoPen);
    // The white is nearly transparent so the cap's gradient shows through. The lower edge is
    // pulled up by 45% of the height: for a body 20 high the face starts 1.5 down and ends 9 above
    // the bottom, 9.5 high.
    p.setBrush(lit ? QColor(255, 255, 255, 40) : QColor(255, 255, 255, 14));
    p.drawRoundedRect(body.adjusted(2, 1.5, -2, -body.height() * 0.45), 2, 2);

    // The caps with a drawn symbol return here and below, before any legend is laid out. The tests
    // go by position in KeyLayout, so reordering that table means changing these numbers and the
    // cases in mediaGlyph.
    if (k >= 16 && k <= 19) {
        mediaGlyph(p, k, r, ink);
        return;
    }
    // Translates the key index to arrowGlyph's code: 103 gives 1 (left), 104 gives 2 (down) and
    // 105 gives 3 (right). The up arrow is index 90, handled just below.
    if (k >= 103 && k <= 105) {
        arrowGlyph(p, r, k == 103 ? 1 : (k == 104 ? 2 : 3), ink);
        return;
    }
    if (k == 90) {
        arrowGlyph(p, r, 0, ink);
        return;
    }
    // The same names as the DIY view, fitted the same way: the key's name
    // where it fits at the legend size, else its short form.
    const QFont legend = font(kLegendPixelSize);
    // The metrics must come from the same font the legend is drawn with, or the choice between the
    // full name and the short form would not match the painted width.
    const QFontMetricsF m(legend);
    const int lineHeight = kLegendPixelSize + 1;
    const KeyLegendLayout l = layoutKeyLegend(
        k, [&m](std::string_view line) { return int(std::ceil(m.horizontalAdvance(qs(line)))); }, lineHeight);
    // A key without a legend keeps its blank cap.
    if (l.text.empty()) return;
    p.setPen(ink);
    // The tilde is drawn as a shape by DrawTilde, not as a character of the font.
    if (l.text == "~") {
        DrawTilde(p, r.center(), ink);
        return;
    }
    const QString text = qs(l.text);
    // A single character gets the larger 10.5 size, which font() rounds to 11 pixels.
    if (text.size() == 1) {
        p.setFont(font(10.5));
        p.drawText(r, Qt::AlignCenter, text);
        return;
    }
    p.setFont(legend);
    if (text.contains(QLatin1Char('\n'))) {
        // Two short lines on the narrow caps of the navigation block.
        p.drawText(r, Qt::AlignCenter, text);
        return;
    }
    // Wide keys carry their legend at the left, like printed caps; the rest centred.
    const bool wide = r.width() > 34 && k != 98;
    // Key 98 is wider than the limit or not, but is always centred by the exception above. The
    // left inset of 4 keeps text off the border, while centred legends use the full cap width.
    const QRectF textBox = wide ? r.adjusted(4, 0, -2, 0) : r;
    p.drawText(textBox, (wide ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
}

// Painted from back to front: heading, glow, chassis, plate, bezel lettering, then the caps. Only
// drawKeycap receives the lit flag, so the two keyboard pictures are alike outside the caps.
QImage keyboard(bool lit) {
    QImage img = pictureAt(place::Keyboard);
    QPainter p(&img);
    prepare(p);

    // Heading above the keyboard.
    p.setFont(font(20, QFont::Bold, true));
    p.setPen(Qt::white);
    p.drawText(QPointF(14, 30), QStringLiteral("K108"));
    p.setFont(font(12));
    p.setPen(qc(palette::TextDim));
    p.drawText(QPointF(74, 30), QStringLiteral("RGB MECHANICAL GAMING KEYBOARD"));
    // The hint under the title is the window's to draw, in the user's language.

    // Chassis with an underglow strip.
    const QRectF chassis(10.5, 76.5, 677, 210);
    // The glow has its centre near the middle of the lower edge and a radius of 360, so it has
    // almost gone at the sides: at x = 0 the alpha is about 90 * (1 - 349 / 360), or 3. The
    // chassis, painted afterwards, ends at 286.5 and covers the upper part of the strip, leaving
    // the light mainly below it.
    QRadialGradient glow(QPointF(349, 290), 360, QPointF(349, 290));
    glow.setColorAt(0, qc(palette::Accent, 90));
    glow.setColorAt(1, qc(palette::Accent, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(QRectF(0, 250, 700, 50), 20, 20);
    QLinearGradient case_(chassis.topLeft(), chassis.bottomLeft());
    case_.setColorAt(0, QColor(38, 41, 48));
    case_.setColorAt(1, QColor(20, 22, 26));
    p.setPen(QPen(QColor(64, 69, 80), 1));
    p.setBrush(case_);
    p.drawRoundedRect(chassis, 10, 10);
    p.setPen(QPen(qc(palette::Accent), 2));
    p.drawLine(QPointF(40, 286), QPointF(660, 286));
    // Recessed plate under the keys.
    p.setPen(QPen(QColor(12, 13, 16), 1));
    p.setBrush(QColor(17, 19, 23));
    p.drawRoundedRect(QRectF(19.5, 92.5, 659, 186), 5, 5);
    // Brand and lock lights on the top bezel.
    p.setFont(font(9, QFont::Bold, true));
    p.setPen(QColor(150, 156, 168));
    p.drawText(QPointF(24, 88), QStringLiteral("KORVEX"));
    // The lights stand at x = 584, 614 and 644, each with its letter 5 to the right. The first is
    // painted bright and the other two dark.
    for (int i = 0; i < 3; ++i) {
        const double x = 584 + 30 * i;
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? qc(palette::Accent) : QColor(70, 30, 34));
        p.drawEllipse(QPointF(x, 85), 2.2, 2.2);
        p.setFont(font(7));
        p.setPen(QColor(120, 126, 138));
        p.drawText(QPointF(x + 5, 88),
                   i == 0 ? QStringLiteral("N") : (i == 1 ? QStringLiteral("C") : QStringLiteral("S")));
    }
    // The caps come last because the plate is opaque and would cover them.
    for (int k = 0; k < int(kKeyCount); ++k) drawKeycap(p, k, lit);
    return img;
}

// ---------------------------------------------------------------- window pieces

QImage mainPicture() {
    // The base colours come from windowBackground, the same function that colours the pieces laid
    // over this picture. A new area fill painted here must be added there too, or those pieces
    // will not blend in.
    QImage img = pictureAt(place::Main);
    QPainter p(&img);
    prepare(p);
    // Title bar accent and frame.
    QLinearGradient accent(0, 0, kMainWidth, 0);
    accent.setColorAt(0, qc(palette::Accent));
    accent.setColorAt(0.35, qc(palette::Accent, 90));
    accent.setColorAt(1, qc(palette::Accent, 0));
    p.fillRect(QRectF(0, 0, kMainWidth, 2), accent);
    p.setPen(QColor(34, 37, 44));
    p.drawLine(0, kTitleBottom - 1, kMainWidth, kTitleBottom - 1);
    p.setFont(font(12, QFont::Bold));
    p.setPen(QColor(200, 204, 212));
    p.drawText(QRectF(300, 6, 410, 20), Qt::AlignCenter, QStringLiteral("KORVEX  CONFIGURATOR"));

    // Left panel backdrop.
    p.setPen(QPen(qc(palette::PanelBorder), 1));
    // No brush, because windowBackground has already filled the panel; a fill here would paint
    // over it.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(kPanelBackdrop.left + 0.5, kPanelBackdrop.top + 0.5, kPanelBackdrop.width() - 1,
                             kPanelBackdrop.height() - 1),
                      6, 6);

    // Bottom bar.
    p.setPen(QColor(40, 43, 50));
    p.drawLine(0, kBottomBarTop, kMainWidth, kBottomBarTop);
    // The note beside the buttons is the window's to draw, in the user's language.

    // Legend of the keyboard view's marks.
    {
        // Only the two colour marks are painted. Their positions are fixed, so the words the
        // window draws beside them depend on these coordinates.
        const double y = 566;
        // The gradient runs from y = 566 to 578, the height of the mark. The mark uses the border
        // colour of a lit cap, so it resembles the keys it explains.
        QLinearGradient lit(0, y, 0, y + 12);
        lit.setColorAt(0, qc(palette::AccentBright));
        lit.setColorAt(1, qc(palette::AccentDark));
        p.setPen(QPen(QColor(255, 170, 175), 1));
        p.setBrush(lit);
        p.drawRoundedRect(QRectF(290.5, y + 0.5, 14, 12), 2.5, 2.5);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(90, 200, 120));
        p.drawRect(QRectF(580.5, y + 0.5, 14, 12));
        // Their words are the window's to draw, in the user's language.
    }

    // Outer frame.
    p.setPen(QColor(46, 50, 58));
    // The green brush of the legend mark is still set at this point. Without clearing it, the
    // frame's drawRect would fill the whole window picture with green.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kMainWidth - 1, kMainHeight - 1));
    return img;
}

// kind is 0 for the question mark, 1 for the bar and 2 for the cross. The box and marks are laid
// out for 17 by 16 pixels and do not follow the placement's size, so a resized button needs new
// coordinates here.
QImage titleButton(const Placement& placed, int kind) {
    QImage img = pictureAt(placed);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(QColor(60, 64, 74), 1));
    p.setBrush(QColor(28, 31, 37));
    p.drawRoundedRect(QRectF(0.5, 0.5, 16, 15), 3, 3);
    const QColor ink = kind == 2 ? qc(palette::AccentBright) : QColor(200, 204, 212);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    if (kind == 0) {
        p.setFont(font(12, QFont::Bold));
        p.drawText(QRectF(0, 0, 17, 16), Qt::AlignCenter, QStringLiteral("?"));
    } else if (kind == 1) {
        p.drawLine(QPointF(5, 10.5), QPointF(12, 10.5));
    } else {
        // Both strokes run from 5 to 12 across and 4.5 to 11.5 down, which centres the cross on
        // (8.5, 8), the middle of the box.
        p.drawLine(QPointF(5, 4.5), QPointF(12, 11.5));
        p.drawLine(QPointF(12, 4.5), QPointF(5, 11.5));
    }
    return img;
}

QImage helpWindow() {
    QImage img = flat(pic::HelpWindow, QColor(24, 26, 31));
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(qc(palette::ControlBorder), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, pic::HelpWindow.width - 1, pic::HelpWindow.height - 1));
    // These two bars have fixed positions, while the rules below follow kHelpRowHeight. Changing
    // the row height means moving the bars by hand.
    p.fillRect(QRectF(1, 1, 3, 24), qc(palette::Accent));
    p.fillRect(QRectF(1, 26, 3, 24), qc(palette::Accent, 120));
    p.setPen(QColor(44, 48, 56));
    // Starts at 1 because rules are drawn between rows: two rules divide three rows.
    for (int row = 1; row < 3; ++row)
        p.drawLine(8, row * kHelpRowHeight, pic::HelpWindow.width - 9, row * kHelpRowHeight);
    return img;
}

QImage logo() {
    QImage img = pictureAt(place::Logo);
    QPainter p(&img);
    prepare(p);
    // Emblem: two slanted blades.
    p.setPen(Qt::NoPen);
    QLinearGradient blade(0, 8, 0, 56);
    blade.setColorAt(0, qc(palette::AccentBright));
    blade.setColorAt(1, qc(palette::AccentDark));
    p.setBrush(blade);
    // Both blades lean by the same 16 pixels over a height of 44, so their edges stay parallel.
    // They are 10 and 6 wide with a gap of 6.
    p.drawPolygon(QPolygonF({QPointF(8, 54), QPointF(24, 10), QPointF(34, 10), QPointF(18, 54)}));
    p.setBrush(QColor(230, 232, 236));
    p.drawPolygon(QPolygonF({QPointF(24, 54), QPointF(40, 10), QPointF(46, 10), QPointF(30, 54)}));
    QFont f = font(34, QFont::Black, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPointF(54, 44), QStringLiteral("KORVEX"));
    p.setFont(font(9.5));
    p.setPen(qc(palette::TextDim));
    QFont s = font(9.5);
    s.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    p.setFont(s);
    p.drawText(QPointF(56, 58), QStringLiteral("GAMING GEAR"));
    return img;
}

// The placement is needed, not just the picture's size, so that the rounded corners show the
// window colour beneath the button. No caption is painted.
QImage bottomButton(const Placement& placed, bool primary) {
    const PictureSpec& picture = placed.picture;
    QImage img = pictureAt(placed);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, picture.height);
    if (primary) {
        g.setColorAt(0, qc(palette::Accent));
        g.setColorAt(1, qc(palette::AccentDark));
        p.setPen(QPen(qc(palette::AccentBright), 1));
    } else {
        g.setColorAt(0, QColor(52, 56, 65));
        g.setColorAt(1, QColor(34, 37, 43));
        p.setPen(QPen(qc(palette::ControlBorder), 1));
    }
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, picture.width - 1, picture.height - 1), 4, 4);
    return img;
}

QImage configButton() {
    // bottomButton's painter has ended by the time it returns, so a new one can be opened on the
    // same image; Qt allows one active painter per image. It also starts with default hints, hence
    // the second prepare.
    QImage img = bottomButton(place::Config, false);
    QPainter p(&img);
    prepare(p);
    // A stack of profile sheets left of the caption.
    p.setPen(QPen(QColor(210, 214, 222), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(9.5, 9.5, 12, 13), 1.5, 1.5);
    // The sheet behind shows just its top and right edges, shifted 2 up and 2 right of the front
    // one.
    p.drawLine(QPointF(12, 7.5), QPointF(23.5, 7.5));
    p.drawLine(QPointF(23.5, 7.5), QPointF(23.5, 20));
    p.setPen(QPen(qc(palette::Accent), 1.4));
    p.drawLine(QPointF(12, 14), QPointF(19, 14));
    p.drawLine(QPointF(12, 18), QPointF(17, 18));
    return img;
}

// The panel is one colour throughout, so these pieces need no position, and one picture can be
// reused anywhere on the panel.
QImage panelPiece(const PictureSpec& picture) {
    return flat(picture, qc(palette::Panel));
}

QImage header(const PictureSpec& picture, bool body) {
    QImage img = panelPiece(picture);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, picture.width, 0);
    g.setColorAt(0, qc(palette::Header));
    g.setColorAt(1, QColor(30, 33, 40));
    // The strip takes rows 0 to 20 whatever the picture's height, with the translucent accent laid
    // over its last row. Taller section pictures keep the plain panel colour below it.
    p.fillRect(QRectF(0, 0, picture.width, 21), g);
    p.fillRect(QRectF(0, 20, picture.width, 1), qc(palette::Accent, 150));
    // A small marker at the right end of every section header.
    p.setPen(Qt::NoPen);
    p.setBrush(qc(palette::Accent));
    p.drawPolygon(QPolygonF(
        {QPointF(picture.width - 18, 7), QPointF(picture.width - 9, 7), QPointF(picture.width - 13.5, 13)}));
    (void)body;
    return img;
}

// prepare is left out here: without antialiasing, a line on whole coordinates fills exactly one
// pixel row, here the last one. It leaves 8 pixels free at each end.
QImage sectionBody(const PictureSpec& picture) {
    QImage img = panelPiece(picture);
    QPainter p(&img);
    p.setPen(QColor(36, 40, 47));
    p.drawLine(8, picture.height - 1, picture.width - 9, picture.height - 1);
    return img;
}

QImage freq() {
    QImage img = panelPiece(pic::Freq);
    QPainter p(&img);
    p.setPen(QColor(38, 42, 50));
    p.drawLine(9, 43, pic::Freq.width - 10, 43);
    return img;
}

QImage itemBox() {
    QImage img = panelPiece(pic::ItemBox);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(qc(palette::ControlBorder), 1));
    p.setBrush(qc(palette::Control));
    p.drawRoundedRect(QRectF(0.5, 0.5, pic::ItemBox.width - 1, pic::ItemBox.height - 1), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(qc(palette::Accent));
    // The triangle is placed from the right edge, so it follows a change of width: it ends at x +
    // 8, which is 5 pixels from the edge.
    const double x = pic::ItemBox.width - 13;
    p.drawPolygon(QPolygonF({QPointF(x, 6), QPointF(x + 8, 6), QPointF(x + 4, 11)}));
    return img;
}

QImage multiColour() {
    QImage img = panelPiece(pic::MultiColour);
    QPainter p(&img);
    prepare(p);
    QConicalGradient g(QPointF(10.5, 10.5), 90);
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    // Seven stops sit at sixths of the circle, and red is both first and last so that no seam
    // shows where the sweep closes. Dividing by 6.0 matters: integer division would put the first
    // six stops at 0.
    for (int i = 0; i < 7; ++i) g.setColorAt(i / 6.0, stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 21, 21));
    return img;
}

QImage direction(const PictureSpec& picture, int dir, bool on) {
    QImage img = panelPiece(picture);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(on ? qc(palette::AccentBright) : qc(palette::ControlBorder), 1));
    p.setBrush(on ? qc(palette::Accent) : qc(palette::Control));
    p.drawRoundedRect(QRectF(0.5, 0.5, picture.width - 1, picture.height - 1), 7.5, 7.5);
    const QColor ink = on ? Qt::white : qc(palette::TextDim);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The arrow is laid out around this fixed point and does not follow the picture's size.
    const QPointF c(18, 8);
    QPointF a, b, t1, t2;
    // a is the tail, b the tip, and t1 and t2 the ends of the head. For right, the shaft runs from
    // x = 12 to 24 and the head starts 3.5 back, at 20.5. The three lines below meet at b.
    switch (dir) {  // 0 up, 1 down, 2 right, 3 left
        case 0:
            a = {c.x(), c.y() + 4};
            b = {c.x(), c.y() - 4};
            t1 = {c.x() - 3.5, c.y() - 0.5};
            t2 = {c.x() + 3.5, c.y() - 0.5};
            break;
        case 1:
            a = {c.x(), c.y() - 4};
            b = {c.x(), c.y() + 4};
            t1 = {c.x() - 3.5, c.y() + 0.5};
            t2 = {c.x() + 3.5, c.y() + 0.5};
            break;
        case 2:
            a = {c.x() - 6, c.y()};
            b = {c.x() + 6, c.y()};
            t1 = {c.x() + 2.5, c.y() - 3.5};
            t2 = {c.x() + 2.5, c.y() + 3.5};
            break;
        default:
            a = {c.x() + 6, c.y()};
            b = {c.x() - 6, c.y()};
            t1 = {c.x() - 2.5, c.y() - 3.5};
            t2 = {c.x() - 2.5, c.y() + 3.5};
            break;
    }
    p.drawLine(a, b);
    p.drawLine(t1, b);
    p.drawLine(t2, b);
    return img;
}

QImage radio(const PictureSpec& picture, bool on) {
    QImage img = panelPiece(picture);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(on ? qc(palette::AccentBright) : qc(palette::ControlBorder), 1.2));
    p.setBrush(qc(palette::Control));
    p.drawEllipse(QRectF(1, 1, 13, 13));
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(qc(palette::Accent));
        // The dot spans 4 to 11 and the ring 1 to 14, so both are centred on 7.5.
        p.drawEllipse(QRectF(4, 4, 7, 7));
    }
    return img;
}

QImage macroButton() {
    QImage img = panelPiece(pic::MacroButton);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, pic::MacroButton.height);
    g.setColorAt(0, qc(palette::Accent));
    g.setColorAt(1, qc(palette::AccentDark));
    p.setPen(QPen(qc(palette::AccentBright), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, pic::MacroButton.width - 1, pic::MacroButton.height - 1), 3, 3);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    const double x = pic::MacroButton.width - 16;
    p.drawLine(QPointF(x, 5.5), QPointF(x + 4, 9.5));
    p.drawLine(QPointF(x + 4, 9.5), QPointF(x, 13.5));
    return img;
}

QImage reportRate() {
    // The ticks are added to a finished section header; the marks further down rely on it leaving
    // the rows below 20 plain.
    QImage img = header(pic::ReportRateSection, true);
    QPainter p(&img);
    prepare(p);
    // Tick marks under the four report-rate stops of the slider.
    const int sliderX = kReportRateSliderPos.x - 19;
    p.setPen(Qt::NoPen);
    p.setBrush(qc(palette::TextDim));
    for (int i = 0; i < 4; ++i) {
        // Four stops make three intervals, so the ticks divide the channel into thirds with one at
        // each end. A channel from 10 to 100 gives 10, 40, 70 and 100. Dividing by 3.0 keeps
        // fractions when the length is not a multiple of three.
        const double x = sliderX + kSliderChannelLeft + (kSliderChannelRight - kSliderChannelLeft) * i / 3.0;
        p.drawRect(QRectF(x - 0.5, 42, 1, 4));
    }
    return img;
}

QImage thumb() {
    QImage img = panelPiece(pic::Thumb);
    QPainter p(&img);
    prepare(p);
    QRadialGradient g(QPointF(6.5, 5), 8);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(196, 200, 208));
    p.setPen(QPen(qc(palette::Accent), 1.6));
    p.setBrush(g);
    // The pen adds 0.8 on each side, so the painted circle reaches from 0.5 to 14.5 across and 0
    // to 14 down.
    p.drawEllipse(QRectF(1.3, 0.8, 12.4, 12.4));
    return img;
}

// This runs once per scale, so each picture is drawn afresh on every pass. Functions taking a
// placement size the image from that placement, while save uses the size in the named picture; the
// two arguments on such a line must therefore describe the same picture. Failures come back
// through g_ok, not a return value.
void drawMainPictures() {
    save(mainPicture(), pic::Main);
    save(titleButton(place::HelpButton, 0), pic::HelpButton);
    save(titleButton(place::MinButton, 1), pic::MinButton);
    save(titleButton(place::CloseButton, 2), pic::CloseButton);
    save(helpWindow(), pic::HelpWindow);
    save(logo(), pic::Logo);
    save(keyboard(false), pic::Keyboard);
    save(keyboard(true), pic::KeyboardLit);
    save(bottomButton(place::CancelButton, false), pic::CancelButton);
    save(bottomButton(place::SaveButton, true), pic::SaveButton);
    save(configButton(), pic::Config);
    save(header(pic::ItemHeader, false), pic::ItemHeader);
    save(sectionBody(pic::EffectSection), pic::EffectSection);
    save(itemBox(), pic::ItemBox);
    save(freq(), pic::Freq);
    save(multiColour(), pic::MultiColour);
    save(direction(pic::DirTopOff, 0, false), pic::DirTopOff);
    save(direction(pic::DirBottomOff, 1, false), pic::DirBottomOff);
    save(direction(pic::DirRightOff, 2, false), pic::DirRightOff);
    save(direction(pic::DirLeftOff, 3, false), pic::DirLeftOff);
    save(direction(pic::DirTopOn, 0, true), pic::DirTopOn);
    save(direction(pic::DirBottomOn, 1, true), pic::DirBottomOn);
    save(direction(pic::DirRightOn, 2, true), pic::DirRightOn);
    save(direction(pic::DirLeftOn, 3, true), pic::DirLeftOn);
    save(radio(pic::Enable, true), pic::Enable);
    save(radio(pic::Disable, false), pic::Disable);
    save(sectionBody(pic::MacroSection), pic::MacroSection);
    save(macroButton(), pic::MacroButton);
    save(header(pic::GameModeSection, true), pic::GameModeSection);
    save(header(pic::ResponseSection, true), pic::ResponseSection);
    save(reportRate(), pic::ReportRateSection);
    save(thumb(), pic::Thumb);
}

}  // namespace

// The result is used directly as the program's exit status.
int drawIcons(const QString& root);  // Icons.cpp

int main(int argc, char** argv) {
    // Must exist before any font or text is used, because Qt's font system depends on it.
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--icons") return drawIcons(QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvex_artgen OUTPUT_DIR | --icons ICON_DIR\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent directories and succeeds when the directory is already
    // there, so a repeated run into the same place works.
    if (!QDir().mkpath(g_out) || !QDir().mkpath(g_out + QStringLiteral("/builtin"))) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[1]);
        return 1;
    }

    // Every window's pictures, at each scale the program loads.
    const bool drawn = artgen::atEveryScale([] {
        drawMainPictures();
        // The three results are stored first and combined afterwards. Chaining the calls with &&
        // would skip the later windows' pictures as soon as one set failed.
        const bool config = drawConfigArtwork(g_out);
        const bool editor = drawKeyEditorArt(g_out);
        const bool macros = drawMacroManagerArt(g_out);
        return config && editor && macros;
    });
    if (!drawn) g_ok = false;

    // The built-in bitmaps live in the program; a copy here shows what they look like.
    for (int id : kBuiltinBitmapIds) {
        // These copies are outside the scale loop, so each is written once, at the bitmap's own
        // size.
        const QImage& b = builtinBitmap(id);
        save(b, QStringLiteral("builtin/%1.png").arg(id), b.width(), b.height());
    }
    save(appIcon(), QStringLiteral("builtin/icon.png"), 64, 64);
    // The status is 0 when all was written and 1 after a failure; wrong usage returned 2 earlier.
    return g_ok ? 0 : 1;
}
