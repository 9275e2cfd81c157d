// The macro manager's pictures (png/MacroManagement/), from the region table
// its paint and hit test use, in the main window's dark look. Pictures are
// copied opaquely over the background, so each is painted on what lies under
// it; the buttons that share a picture all sit on the plain window colour.

#include "Canvas.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "app/MacroManagerGeometry.h"
#include "ui/Palette.h"

using namespace korvex;
using namespace korvex::macrowin;

namespace {

QColor qc(palette::Colour c, int alpha = 255) {
    return QColor(c.r, c.g, c.b, alpha);
}

// What the background shows at a window point, before anything is drawn on it.
QColor backgroundAt(int x, int y) {
    if (y < kTitleBottom) return qc(palette::TitleBar);
    if (kOptionsPanel.contains(x, y)) return qc(palette::Panel);
    return qc(palette::WindowBottom);
}

QImage onBackground(const PictureSpec& picture, Point at) {
    return artgen::canvasOver(picture.width, picture.height, at.x, at.y, backgroundAt);
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QRectF inner(const Rect& r, double by) {
    return QRectF(r.left - by + 0.5, r.top - by + 0.5, r.width() + 2 * by - 1, r.height() + 2 * by - 1);
}

QImage background() {
    QImage img = onBackground(kBackground, {0, 0});
    QPainter p(&img);
    prepare(p);
    // The accent line of the main window's title bar, and its rule.
    QLinearGradient accent(0, 0, kWidth, 0);
    accent.setColorAt(0, qc(palette::Accent));
    accent.setColorAt(0.6, qc(palette::Accent, 90));
    accent.setColorAt(1, qc(palette::Accent, 0));
    p.fillRect(QRectF(0, 0, kWidth, 2), accent);
    p.setPen(QColor(34, 37, 44));
    p.drawLine(0, kTitleBottom - 1, kWidth, kTitleBottom - 1);

    // The two lists sit in frames of their own colour, so their rows run to the edge.
    for (const ControlPlace& list : {kMacroList, kEventList}) {
        p.setPen(QPen(qc(palette::PanelBorder), 1));
        p.setBrush(qc(palette::ListBackground));
        p.drawRoundedRect(inner(list.rect(), 4), 6, 6);
    }
    // The options panel, with a rule between the recording part and the loops.
    p.setPen(QPen(qc(palette::PanelBorder), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner(kOptionsPanel, 0), 6, 6);
    p.setPen(QColor(38, 42, 50));
    p.drawLine(QPointF(kOptionsPanel.left + 8, 141.5), QPointF(kOptionsPanel.right - 8, 141.5));
    p.drawLine(QPointF(kOptionsPanel.left + 8, 295.5), QPointF(kOptionsPanel.right - 8, 295.5));

    // The outer frame.
    p.setPen(QColor(46, 50, 58));
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    return img;
}

QImage recordButton(const macrowin::Region& r, bool over) {
    const PictureSpec& pic = over ? r.state1 : r.state0;
    QImage img = onBackground(pic, {r.rect.left, r.rect.top});
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, pic.height);
    g.setColorAt(0, over ? qc(palette::AccentBright) : qc(palette::Accent));
    g.setColorAt(1, over ? qc(palette::Accent) : qc(palette::AccentDark));
    p.setPen(QPen(over ? QColor(255, 190, 194) : qc(palette::AccentBright), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, pic.width - 1, pic.height - 1), 4, 4);
    return img;
}

QImage checkBox(const macrowin::Region& r, bool ticked) {
    const PictureSpec& pic = ticked ? r.state1 : r.state0;
    QImage img = onBackground(pic, {r.rect.left, r.rect.top});
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(ticked ? qc(palette::AccentBright) : qc(palette::ControlBorder), 1));
    p.setBrush(ticked ? qc(palette::Accent) : qc(palette::Control));
    p.drawRoundedRect(QRectF(0.5, 0.5, pic.width - 1, pic.height - 1), 3, 3);
    if (ticked) {
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3.6, 7.6);
        tick.lineTo(6.3, 10.3);
        tick.lineTo(11.4, 4.6);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return img;
}

QImage button(const macrowin::Region& r, bool over) {
    const PictureSpec& pic = over ? r.state1 : r.state0;
    QImage img = onBackground(pic, {r.rect.left, r.rect.top});
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, pic.height);
    g.setColorAt(0, over ? QColor(66, 71, 82) : QColor(52, 56, 65));
    g.setColorAt(1, over ? QColor(44, 48, 56) : QColor(34, 37, 43));
    p.setPen(QPen(over ? qc(palette::Accent) : qc(palette::ControlBorder), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, pic.width - 1, pic.height - 1), 4, 4);
    return img;
}

}  // namespace

// Writes png/MacroManagement/ under `pngRoot`; false when a picture could not be written.
bool drawMacroManagerArt(const QString& pngRoot) {
    const QString dir = pngRoot + QStringLiteral("/MacroManagement");
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    auto save = [&](const QImage& img, const PictureSpec& pic) {
        const QString name = QString::fromLatin1(pic.file.data(), qsizetype(pic.file.size()));
        if (!artgen::savePicture(img, dir, name, pic.width, pic.height)) ok = false;
    };
    save(background(), kBackground);
    // Pictures shared by several regions are drawn once, at the first of them.
    const macrowin::Region& record = kRegions[region::Record];
    save(recordButton(record, false), record.state0);
    save(recordButton(record, true), record.state1);
    const macrowin::Region& box = kRegions[region::RecordDelay];
    save(checkBox(box, false), box.state0);
    save(checkBox(box, true), box.state1);
    const macrowin::Region& newButton = kRegions[region::New];
    save(button(newButton, false), newButton.state0);
    save(button(newButton, true), newButton.state1);
    return ok;
}
