#pragma once
// Every picture is drawn in layout pixels and saved at each scale the program
// loads: "name.png" at the layout's size and "name@2x.png" at twice that, for
// screens scaled by more than 1. The picture code never sees the scale: a
// canvas carries it as its device pixel ratio, so QPainter draws every line
// and letter at the real resolution.

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

namespace korvex::artgen {

// The scale the pictures are being drawn at now (1 or 2).
int scale();
// Runs `drawAll` once per scale the program loads; false when any run failed.
bool atEveryScale(const std::function<bool()>& drawAll);

// A w x h (layout pixels) picture at the current scale, filled with `fill`.
QImage canvas(int w, int h, QColor fill = Qt::transparent);
// A w x h picture whose every pixel shows what the window shows under it:
// `background(x, y)` for the window point (ox + x, oy + y).
QImage canvasOver(int w, int h, int ox, int oy, const std::function<QColor(int x, int y)>& background);

// Writes `img` as folder/file at the current scale ("@2x" before the suffix
// at scale 2), after checking it is w x h layout pixels; false with a line on
// stderr otherwise.
bool savePicture(const QImage& img, const QString& folder, const QString& file, int w, int h);

}  // namespace korvex::artgen
