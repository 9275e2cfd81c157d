/*
 * Turns the four message box pictures and the program's icon into drawings made at the size asked
 * for. useSharpMessageIcons installs a proxy style; when Qt asks that style for a message box
 * picture, it gets a QIcon around an engine that remembers just the kind. The engine calls
 * paintMessageIcon for each size it must supply, so nothing is stretched from a stored bitmap.
 * appIconPixmap stands apart from this path: it renders once, for one pixel ratio, and returns a
 * finished pixmap.
 */
#include "ui/MessageIcons.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/BuiltinBitmaps.h"
#include "ui/Palette.h"

namespace korvex {

namespace {

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

// A bar with round ends from `top` to `bottom` on the vertical through x.
void bar(QPainter& p, qreal x, qreal top, qreal bottom, qreal width) {
    // A corner radius of half the width makes the ends half circles. The fill is the painter's
    // current brush, and the callers switch the pen off first, since an outline would widen the
    // bar.
    p.drawRoundedRect(QRectF(x - width / 2, top, width, bottom - top), width / 2, width / 2);
}

class MessageIconEngine final : public QIconEngine {
public:
    explicit MessageIconEngine(QMessageBox::Icon kind) : m_kind(kind) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        paintMessageIcon(*p, m_kind, QRectF(rect));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A new QImage holds undefined pixels, so it is cleared to transparent before the shapes
        // go on. The painter is ended before the image it draws on is converted.
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        p.end();
        return QPixmap::fromImage(img);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The drawing is square, so the shorter side decides: a request for 48 x 32 is answered
        // with 32 x 32.
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    QIconEngine* clone() const override { return new MessageIconEngine(m_kind); }
    QString key() const override { return QStringLiteral("korvex-message-icon"); }

private:
    QMessageBox::Icon m_kind;
};

class SharpIconStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Other pictures still come from the base style; just the four message box ones are replaced.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (which) {
            case SP_MessageBoxInformation:
                return messageIcon(QMessageBox::Information);
            case SP_MessageBoxWarning:
                return messageIcon(QMessageBox::Warning);
            case SP_MessageBoxCritical:
                return messageIcon(QMessageBox::Critical);
            case SP_MessageBoxQuestion:
                return messageIcon(QMessageBox::Question);
            default:
                return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

}  // namespace

void paintMessageIcon(QPainter& p, QMessageBox::Icon kind, const QRectF& square) {
    if (kind == QMessageBox::NoIcon) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a unit square of 32 and scaled: the strokes keep their proportion.
    const qreal side = qMin(square.width(), square.height());
    // The shorter side, centred: in a 48 x 32 rectangle the side is 32 and the drawing starts 8 to
    // the right. The move comes before the scaling because it is in the caller's units.
    p.translate(square.center() - QPointF(side / 2, side / 2));
    p.scale(side / 32.0, side / 32.0);
    p.setPen(Qt::NoPen);
    const QColor white = qc(palette::Text);
    switch (kind) {
        case QMessageBox::Information:
            p.setBrush(qc(palette::Notice));
            p.drawEllipse(QRectF(1, 1, 30, 30));
            p.setBrush(white);
            p.drawEllipse(QRectF(13.75, 6.5, 4.5, 4.5));
            bar(p, 16, 13.5, 25.5, 4);
            break;
        case QMessageBox::Warning: {
            QPainterPath triangle;
            triangle.moveTo(16, 2.5);
            triangle.lineTo(30.5, 28.5);
            triangle.lineTo(1.5, 28.5);
            triangle.closeSubpath();
            p.setBrush(qc(palette::Caution));
            // The outline in the fill's colour rounds the corners. It reaches 1.25 beyond the
            // path, so the base at 28.5 ends at 29.75, still inside the 32 units.
            p.setPen(QPen(qc(palette::Caution), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(triangle);
            // Without this the mark's bar and dot would get the triangle's thick outline too.
            p.setPen(Qt::NoPen);
            p.setBrush(qc(palette::Panel));
            bar(p, 16, 10, 20.5, 3.6);
            p.drawEllipse(QRectF(14.1, 22.3, 3.8, 3.8));
            break;
        }
        case QMessageBox::Critical:
            p.setBrush(qc(palette::Accent));
            p.drawEllipse(QRectF(1, 1, 30, 30));
            p.setPen(QPen(white, 3.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
            p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
            break;
        case QMessageBox::Question: {
            p.setBrush(qc(palette::Notice));
            p.drawEllipse(QRectF(1, 1, 30, 30));
            // The hook of the question mark: an arc, then down to the stem.
            QPainterPath hook;
            hook.moveTo(11, 12.5);
            // Qt counts angles counter-clockwise, so -230 runs clockwise from the circle's left
            // point over the top to its lower right, near (19.2, 15.3). The curve then leads back
            // to the middle at x = 16, above the dot.
            hook.arcTo(QRectF(11, 6.5, 10, 10), 180, -230);
            hook.quadTo(QPointF(16, 16.5), QPointF(16, 19.5));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            p.drawEllipse(QRectF(13.9, 22.2, 4.2, 4.2));
            break;
        }
        default:
            break;
    }
    p.restore();
}

QIcon messageIcon(QMessageBox::Icon kind) {
    // The QIcon takes ownership of the engine.
    return QIcon(new MessageIconEngine(kind));
}

QPixmap appIconPixmap(int size, const QWidget* window) {
    // The ratio comes from the best source there is: the native window once it exists, else the
    // widget's screen, else the application's value.
    qreal ratio = qApp->devicePixelRatio();
    if (window) {
        const QWidget* top = window->window();
        if (QWindow* handle = top->windowHandle())
            ratio = handle->devicePixelRatio();
        else if (QScreen* screen = top->screen())
            ratio = screen->devicePixelRatio();
    }
    QImage img(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales a 64-unit drawing to real pixels: size 48 at ratio 1.5 gives a 72-pixel image and a
    // scale of 1.125. The image gets its ratio only after painting, because QPainter would
    // otherwise apply it a second time.
    p.scale(img.width() / 64.0, img.height() / 64.0);
    paintAppIcon(p);
    p.end();
    img.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(img);
}

void useSharpMessageIcons() {
    // The proxy builds a base style of its own from the name. It does not hold the current style
    // object, which setStyle may delete when it replaces it.
    QApplication::setStyle(new SharpIconStyle(QApplication::style()->name()));
}

}  // namespace korvex
