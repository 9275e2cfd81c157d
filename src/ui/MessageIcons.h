#pragma once
// The icons of the message boxes and of the About box, painted from shapes at
// the size and pixel ratio asked for: sharp on a screen scaled 1, 1.5 or 2,
// where the style's own pictures are 32-pixel bitmaps blown up.

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

class QPainter;
class QWidget;

namespace korvex {

// The icon of `kind` painted into `square` (information, warning, critical,
// question; nothing for NoIcon).
void paintMessageIcon(QPainter& p, QMessageBox::Icon kind, const QRectF& square);

// The same at any size: the style gives these for its message box pictures.
QIcon messageIcon(QMessageBox::Icon kind);

// The program's icon, `size` layout pixels square, at `window`'s pixel ratio
// (the screen's when there is no window yet).
QPixmap appIconPixmap(int size, const QWidget* window);

// The application's style with the icons above for the message boxes'
// pictures. Once, at start, after the application object.
void useSharpMessageIcons();

}  // namespace korvex
