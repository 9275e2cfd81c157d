/*
 * Loads, caches and draws the opaque pictures and the labels of the skinned windows. A draw by
 * file name goes through CachedPicture, which picks the normal or double-size file, to cachedFile,
 * which compares the file's stamp with the kept one and decodes again only when they differ.
 * PicturePreload decodes on its own thread into a private list, and take() moves that list into
 * the same cache. The picture cache and the font cache have no lock, so they belong to the window
 * thread. RenderWindowFrame and ShowWindowFrame split a paint into drawing an off-screen frame and
 * copying it to the window.
 */
#include "ui/Picture.h"
#include "ui/TextFit.h"

#include <QWidget>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <thread>
#include <vector>

namespace korvex {
namespace {

// Two stamps are equal only when all three values agree. The inode catches a file swapped for
// another of the same size and time.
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

// The picture may be null: a file that exists but cannot be decoded is kept that way, so it is not
// tried again at every paint until its stamp changes.
struct CachedEntry {
    FileStamp stamp;
    QImage picture;
};

QHash<QString, CachedEntry>& cache() {
    static QHash<QString, CachedEntry> c;
    return c;
}

QFont cachedLabelFont(int height) {
    // The layout tables give a label's height as its cell height (ascent +
    // descent); Qt's pixel size is the em. Search for the largest em whose
    // line fits.
    static QHash<int, QFont> fonts;
    auto it = fonts.find(height);
    if (it != fonts.end()) return it.value();
    QFont f(QStringLiteral("Arial"));
    f.setWeight(QFont::Light);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Starts at the cell height and steps down until ascent plus descent fit. Size 1 is taken
    // unmeasured, which also covers a height of zero or less, as Qt refuses pixel sizes below 1.
    // The result is kept per height, so the search runs once for each.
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

QFont LabelFont(int height) {
    return cachedLabelFont(height);
}

namespace {

// Named by its file's suffix, the format is found without loading every image
// plugin to ask it.
QByteArray formatOf(const QString& path) {
    return QFileInfo(path).suffix().toLower().toLatin1();
}

}  // namespace

QSize PictureSize(const QString& folder, const QString& file) {
    const QString path = folder + file;
    return QImageReader(path, formatOf(path)).size();
}

// Touches no shared state, since the preload thread calls it as well as the window thread.
QImage LoadPicture(const QString& path) {
    QImageReader reader(path, formatOf(path));
    reader.setAutoTransform(false);
    QImage img = reader.read();
    if (img.isNull()) return {};
    // ARGB32 (not premultiplied) keeps the stored colour under every alpha value;
    // then force alpha to opaque so no later step can blend or premultiply.
    img = img.convertToFormat(QImage::Format_ARGB32);
    const int width = img.width(), height = img.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Sets the top byte and leaves the colour alone: 0x00123456 becomes 0xff123456.
        for (int x = 0; x < width; ++x) line[x] |= 0xff000000u;
    }
    // Both formats have the same 32-bit layout, so the pixels are only relabelled, not converted.
    img.reinterpretAsFormat(QImage::Format_RGB32);
    return img;
}

namespace {

QImage cachedFile(const QString& path) {
    // The stamp is taken before the file is read. If the file changes in between, the old stamp is
    // stored with the new content, and the next call sees a difference and reads again.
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

// "name.png" -> "name@2x.png".
QString doubleSizeName(const QString& file) {
    QString name = file;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    name.insert(dot < 0 ? name.size() : dot, QStringLiteral("@2x"));
    return name;
}

qreal ratioOf(const QPainter& target) {
    return target.device() ? target.device()->devicePixelRatioF() : 1.0;
}

}  // namespace

QImage CachedPicture(const QString& folder, const QString& file, qreal devicePixelRatio) {
    // Ratios such as 1.25 and 3 use the double-size file too. Without a usable one the normal
    // picture is returned.
    if (devicePixelRatio > 1.0) {
        QImage sharp = cachedFile(folder + doubleSizeName(file));
        if (!sharp.isNull()) {
            // Changes this copy only; the cached picture keeps its ratio of 1.
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return cachedFile(folder + file);
}

void DrawPicture(QPainter& target, const QImage& picture, int x, int y) {
    if (picture.isNull()) return;
    const auto mode = target.compositionMode();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(QPointF(x, y), picture);
    target.setCompositionMode(mode);
}

void DrawPicturePart(QPainter& target, const QImage& picture, const QRect& source, int x, int y) {
    if (picture.isNull()) return;
    // `source` is in layout pixels; a double-size picture has two per layout pixel.
    const qreal ratio = picture.devicePixelRatio();
    const QRect logical(0, 0, qRound(picture.width() / ratio), qRound(picture.height() / ratio));
    // Clips to what the picture has and shifts the target to match. For an 8 x 8 picture and a
    // source 10 x 10 at (-2, 0), the part is 8 x 8 at (0, 0) and lands at x + 2. At ratio 2 it is
    // read from 16 x 16 stored pixels.
    const QRect part = source.intersected(logical);
    if (part.isEmpty()) return;
    const auto mode = target.compositionMode();
    target.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF to(x + part.left() - source.left(), y + part.top() - source.top(), part.width(),
                    part.height());
    const QRectF from(part.left() * ratio, part.top() * ratio, part.width() * ratio, part.height() * ratio);
    target.drawImage(to, picture, from);
    target.setCompositionMode(mode);
}

void DrawPicture(QPainter& target, const QString& folder, const QString& file, int x, int y) {
    DrawPicture(target, CachedPicture(folder, file, ratioOf(target)), x, y);
}

void DrawLabel(QPainter& target, const QString& text, int x, int y, int height, QColor colour) {
    const QFont f = cachedLabelFont(height);
    target.setFont(f);
    target.setPen(colour);
    // drawText places the baseline, so the ascent is added to make y the top of the cell. The
    // painter keeps this font and pen afterwards.
    target.drawText(QPoint(x, y + QFontMetrics(f).ascent()), text);
}

void DrawTilde(QPainter& target, QPointF c, QColor colour) {
    // Two curves mirrored through the centre, a hump on the left and a dip on the right. Their
    // control points next to the centre lie on one line through it, so the join has no kink.
    QPainterPath wave(QPointF(c.x() - 3.5, c.y() + 0.8));
    wave.cubicTo(QPointF(c.x() - 2, c.y() - 2.6), QPointF(c.x() - 0.2, c.y() - 1.2), QPointF(c.x(), c.y()));
    wave.cubicTo(QPointF(c.x() + 0.2, c.y() + 1.2), QPointF(c.x() + 2, c.y() + 2.6),
                 QPointF(c.x() + 3.5, c.y() - 0.8));
    target.save();
    target.setRenderHint(QPainter::Antialiasing);
    target.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap));
    target.setBrush(Qt::NoBrush);
    target.drawPath(wave);
    target.restore();
}

void RenderWindowFrame(QWidget& window, QImage& frame, QColor fill,
                       const std::function<void(QPainter&)>& draw) {
    const qreal ratio = window.devicePixelRatioF();
    const QSize pixels = (QSizeF(window.size()) * ratio).toSize();
    // The frame is allocated again only when the size or ratio changes. A width of 201 at ratio
    // 1.5 is 301.5, rounded to 302 pixels. The ratio set on the image is what lets `draw` work in
    // layout pixels.
    if (frame.size() != pixels || frame.devicePixelRatio() != ratio) {
        frame = QImage(pixels, QImage::Format_RGB32);
        frame.setDevicePixelRatio(ratio);
    }
    frame.fill(fill);
    // A text shortened to fit its box shows whole as a tooltip.
    const TextTipScope tips(window);
    QPainter p(&frame);
    draw(p);
}

void ShowWindowFrame(QWidget& window, const QImage& frame) {
    QPainter screen(&window);
    screen.setCompositionMode(QPainter::CompositionMode_Source);
    screen.drawImage(0, 0, frame);
}

void ClearPictureCache() {
    // Images already handed out stay valid, since QImage shares its data by reference count. The
    // label fonts are not dropped.
    cache().clear();
}

// The thread alone writes `decoded` until it is joined; after that the window thread owns it. The
// join is what makes this work without a lock.
struct PicturePreload::Work {
    struct Decoded {
        QString path;
        FileStamp stamp;
        QImage picture;
    };
    std::vector<Decoded> decoded;
    std::thread thread;
    bool taken = false;
};

PicturePreload::PicturePreload(const QString& folder, const QStringList& files)
    : m_work(std::make_unique<Work>()) {
    // The names are captured by value, as the caller's strings may be gone before the thread ends.
    // The plain pointer to Work stays valid because the destructor joins before Work is freed.
    m_work->thread = std::thread([work = m_work.get(), folder, files] {
        for (const QString& file : files) {
            const QString path = folder + file;
            // Stamped before it is read: a file replaced meanwhile is read again at its first paint.
            const FileStamp stamp = stampOf(path);
            if (stamp.size >= 0) work->decoded.push_back({path, stamp, LoadPicture(path)});
        }
    });
}

PicturePreload::~PicturePreload() {
    // Destroying a std::thread that is still joinable ends the program, so a preload never taken
    // waits here.
    if (m_work->thread.joinable()) m_work->thread.join();
}

void PicturePreload::take() {
    // A second join would throw, hence the flag.
    if (m_work->taken) return;
    m_work->taken = true;
    m_work->thread.join();
    // A picture that a paint has already cached is kept. A failed decode is left out, so the first
    // draw tries that file itself.
    auto& c = cache();
    for (auto& d : m_work->decoded)
        if (!d.picture.isNull() && !c.contains(d.path)) c.insert(d.path, {d.stamp, std::move(d.picture)});
    m_work->decoded.clear();
}

}  // namespace korvex
