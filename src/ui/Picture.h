#pragma once
// Pictures of the skinned windows: PNG files from a window's image folder,
// always copied opaque at their natural size, and the shared white Arial labels.

#include <functional>
#include <memory>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

class QWidget;

namespace korvex {

// Decodes the file as it is stored: alpha is dropped, never multiplied in, so a
// transparent pixel keeps the colour value stored under it. A missing or
// undecodable file gives an empty picture (0 x 0). Always reads the file.
QImage LoadPicture(const QString& path);

// Copies folder + file opaquely to (x, y). On a target whose device pixel ratio
// is above 1, "file@2x.png" is drawn instead where the folder has it (at the
// same size in layout pixels, with twice the detail). Pictures are kept between paints,
// keyed on the file's modification time, size and identity, so a picture that
// is replaced or deleted shows as such at the next paint. A missing file draws
// nothing.
void DrawPicture(QPainter& target, const QString& folder, const QString& file, int x, int y);

// Same, for a picture already loaded.
void DrawPicture(QPainter& target, const QImage& picture, int x, int y);

// Copies the part `source` (layout pixels) of a picture to the same-sized area at (x, y).
void DrawPicturePart(QPainter& target, const QImage& picture, const QRect& source, int x, int y);

// The picture DrawPicture would draw on a target of that device pixel ratio,
// from the same cache; a double-size one carries a device pixel ratio of 2.
QImage CachedPicture(const QString& folder, const QString& file, qreal devicePixelRatio = 1.0);

// The size of folder + file read from its header, without decoding it; invalid
// when the file is missing or not a picture.
QSize PictureSize(const QString& folder, const QString& file);

// Text in Arial, light, one run, top-left corner at (x, y); `height` is the
// character cell height in pixels (taller than the point size), transparent
// background, no clipping.
void DrawLabel(QPainter& target, const QString& text, int x, int y, int height, QColor colour = Qt::white);
// The font DrawLabel draws with for a cell height, to measure a label first.
QFont LabelFont(int height);

// A tilde as a wave 7 pixels wide centred on `centre`: at label sizes the
// font's own tilde is a flat dash.
void DrawTilde(QPainter& target, QPointF centre, QColor colour);

// A window's picture drawn anew into `frame` (kept between paints by its
// owner) at the screen's own resolution: `frame` takes `window`'s size times
// its device pixel ratio, is filled with `fill`, and `draw` paints on it in
// layout pixels, so pictures come from their double-size files on a scaled
// screen. Window thread.
void RenderWindowFrame(QWidget& window, QImage& frame, QColor fill,
                       const std::function<void(QPainter&)>& draw);
// Copies a frame to its window, from the window's paintEvent.
void ShowWindowFrame(QWidget& window, const QImage& frame);

// Drops every kept picture (tests, and the artwork generator after writing).
void ClearPictureCache();

// Decodes pictures of one folder on a thread of its own, so that they are
// ready when a window's first paint needs them (decoding is most of a first
// paint). Made before the window (after the application
// object); take() then waits for the thread and puts the pictures in the
// cache DrawPicture draws from, as if they had been drawn once. A window
// that is never shown only costs the thread's work. Window thread, except
// the decoding.
class PicturePreload {
public:
    // `folder` ends with '/', as DrawPicture's does; `files` are in it.
    PicturePreload(const QString& folder, const QStringList& files);
    ~PicturePreload();
    PicturePreload(const PicturePreload&) = delete;
    PicturePreload& operator=(const PicturePreload&) = delete;
    // Waits for the decoding and fills the cache; later calls do nothing.
    void take();

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

}  // namespace korvex
