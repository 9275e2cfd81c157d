/*
 * One shared scale, set by atEveryScale before each drawing pass, decides the real pixel size of
 * every canvas and the file name it is saved under. A picture must be made and saved within the
 * same pass, since savePicture checks its size against the scale in force then.
 */
#include "Canvas.h"

#include <QPainter>
#include <cstdio>

namespace korvex::artgen {

namespace {
int g_scale = 1;
}

int scale() {
    return g_scale;
}

bool atEveryScale(const std::function<bool()>& drawAll) {
    bool ok = true;
    for (int s : {1, 2}) {
        g_scale = s;
        // drawAll() stands first, so a failure at scale 1 does not skip scale 2.
        ok = drawAll() && ok;
    }
    g_scale = 1;
    return ok;
}

QImage canvas(int w, int h, QColor fill) {
    QImage img(w * g_scale, h * g_scale, QImage::Format_ARGB32);
    img.setDevicePixelRatio(g_scale);
    img.fill(fill);
    return img;
}

QImage canvasOver(int w, int h, int ox, int oy, const std::function<QColor(int x, int y)>& background) {
    QImage img = canvas(w, h);
    // Integer division gives a block of real pixels one window point: at scale 2, columns 6 and 7
    // both ask for ox + 3.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, background(ox + x / g_scale, oy + y / g_scale));
    return img;
}

bool savePicture(const QImage& img, const QString& folder, const QString& file, int w, int h) {
    QString name = file;
    if (g_scale != 1) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        name.insert(dot < 0 ? name.size() : dot, QStringLiteral("@%1x").arg(g_scale));
    }
    if (img.width() != w * g_scale || img.height() != h * g_scale) {
        std::fprintf(stderr, "artgen: %s is %dx%d, the layout needs %dx%d\n", qPrintable(name), img.width(),
                     img.height(), w * g_scale, h * g_scale);
        return false;
    }
    if (!img.save(folder + QLatin1Char('/') + name, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s/%s\n", qPrintable(folder), qPrintable(name));
        return false;
    }
    return true;
}

}  // namespace korvex::artgen
