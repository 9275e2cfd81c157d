// The desktop's icons: the program's icon in every hicolor size a menu, a
// launcher and a tray ask for, plus the scalable SVG, in the layout of an
// icon theme (hicolor/<n>x<n>/apps/korvex.png, hicolor/scalable/apps/korvex.svg).

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ui/BuiltinBitmaps.h"

int drawIcons(const QString& root) {
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    bool ok = true;
    for (int size : kSizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.scale(size / 64.0, size / 64.0);
            korvex::paintAppIcon(p);
        }
        if (!QDir().mkpath(dir) || !img.save(dir + QStringLiteral("/korvex.png"), "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s/korvex.png\n", qPrintable(dir));
            ok = false;
        }
    }
    const QString scalable = root + QStringLiteral("/hicolor/scalable/apps");
    QFile svg(scalable + QStringLiteral("/korvex.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(korvex::appIconSvg().toUtf8()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
