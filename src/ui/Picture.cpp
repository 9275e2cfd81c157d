#include "ui/Picture.h"

#include <sys/stat.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace korvex {
namespace {

struct FileStamp {
    qint64 size = -1;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// A stamp of -1 size means the file is not there.
FileStamp stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<quint64>(st.st_ino)};
}

struct CachedEntry {
    FileStamp stamp;
    QImage picture;
};

QHash<QString, CachedEntry>& cache() {
    static QHash<QString, CachedEntry> c;
    return c;
}

QFont labelFont(int height) {
    // Windows fonts are asked for by cell height (ascent + descent); Qt's
    // pixel size is the em. Search for the largest em whose line fits.
    static QHash<int, QFont> fonts;
    auto it = fonts.find(height);
    if (it != fonts.end()) return it.value();
    QFont f(QStringLiteral("Arial"));
    f.setWeight(QFont::Light);
    f.setStyleStrategy(QFont::PreferAntialias);
    int px = std::max(1, height);
    for (; px > 1; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).height() <= height) break;
    }
    f.setPixelSize(px);
    fonts.insert(height, f);
    return f;
}

}  // namespace

QImage LoadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QImage img = reader.read();
    if (img.isNull()) return {};
    // ARGB32 (not premultiplied) keeps the stored colour under every alpha value;
    // then force alpha to opaque so no later step can blend or premultiply.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) line[x] |= 0xff000000u;
    }
    img.reinterpretAsFormat(QImage::Format_RGB32);
    return img;
}

QImage CachedPicture(const QString& folder, const QString& file) {
    const QString path = folder + file;
    const FileStamp stamp = stampOf(path);
    auto& c = cache();
    if (stamp.size < 0) {
        c.remove(path);
        return {};
    }
    auto it = c.find(path);
    if (it != c.end() && it->stamp == stamp) return it->picture;
    QImage pic = LoadPicture(path);
    c.insert(path, {stamp, pic});
    return pic;
}

void DrawPicture(QPainter& target, const QImage& picture, int x, int y) {
    if (picture.isNull()) return;
    const auto mode = target.compositionMode();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(x, y, picture);
    target.setCompositionMode(mode);
}

void DrawPicturePart(QPainter& target, const QImage& picture, const QRect& source, int x, int y) {
    if (picture.isNull()) return;
    const QRect part = source.intersected(picture.rect());
    if (part.isEmpty()) return;
    const auto mode = target.compositionMode();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(QPoint(x + part.left() - source.left(), y + part.top() - source.top()), picture, part);
    target.setCompositionMode(mode);
}

void DrawPicture(QPainter& target, const QString& folder, const QString& file, int x, int y) {
    DrawPicture(target, CachedPicture(folder, file), x, y);
}

void DrawLabel(QPainter& target, const QString& text, int x, int y, int height, QColor colour) {
    const QFont f = labelFont(height);
    target.setFont(f);
    target.setPen(colour);
    target.drawText(QPoint(x, y + QFontMetrics(f).ascent()), text);
}

QFont LabelFont(int height) {
    return labelFont(height);
}

void ClearPictureCache() {
    cache().clear();
}

}  // namespace korvex
