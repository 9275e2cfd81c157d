#pragma once
// The small pictures built into the program rather than read from the png
// folder: slider channels and thumb, list markers, tree expanders, the list
// panel. Drawn once on first use and kept for the run.

#include <QIcon>
#include <QImage>
#include <QString>

class QPainter;

namespace korvex {

namespace bitmap {
inline constexpr int ArrowDown = 131;
inline constexpr int TreePlus = 133;
inline constexpr int TreeMinus = 134;
inline constexpr int Clock = 137;
inline constexpr int ArrowUp = 138;
inline constexpr int ChannelEmpty = 139;
inline constexpr int ChannelFilled = 140;
inline constexpr int ThumbDisc = 141;
inline constexpr int ListPanel = 145;
// Both slider channels' size: a slider takes it before anything is drawn.
inline constexpr int ChannelWidth = 220;
inline constexpr int ChannelHeight = 17;
}  // namespace bitmap

// An empty image for an id that is not built in. Above a device pixel ratio
// of 1 the bitmap is drawn at twice the detail and carries a ratio of 2; its
// size in bitmap pixels (deviceIndependentSize) is the same.
const QImage& builtinBitmap(int id, qreal devicePixelRatio = 1.0);

// The program's icon (window and tray), 64 x 64.
const QImage& appIcon();
// The same as a QIcon for the window and the tray. Its pixmaps are made when
// asked for and never put in Qt's pixmap cache: that cache wakes the program
// 30 s after each insert to tidy itself, and the program sleeps in the tray.
QIcon appQIcon();
// The same icon painted into p's 64 x 64 unit square (scale p for other sizes),
// and as an SVG document for the desktop's scalable icon.
void paintAppIcon(QPainter& p);
QString appIconSvg();

// Every id, for the artwork generator's dump and for tests.
inline constexpr int kBuiltinBitmapIds[] = {131, 133, 134, 137, 138, 139, 140, 141, 145};

}  // namespace korvex
