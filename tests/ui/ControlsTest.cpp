// Picture loading and drawing, labels and the bitmap slider.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "QtTestSupport.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/CBitSlider.h"
#include "ui/CustomEvents.h"
#include "ui/DarkStyle.h"
#include "ui/MessageIcons.h"
#include "ui/Picture.h"

using namespace korvex;

namespace {

// Each test gets its own temporary folder, removed with the fixture, so pictures written by one
// test can't be found by another. The application object is made before the suite's first test, as
// widgets and text drawing need one.
struct ControlsTest : ::testing::Test {
    static void SetUpTestSuite() { uitest::ensureQApplication(); }
    QTemporaryDir dir;
    // Ends in a slash because the tests and DrawPicture's callers pass it to be joined directly
    // with a file name.
    QString folder() const { return dir.path() + QLatin1Char('/'); }

    // PNG is lossless, so an opaque colour written here can be compared exactly after loading. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void writePng(const QString& name, QColor c, int w = 4, int h = 3) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(c);
        ASSERT_TRUE(img.save(folder() + name, "PNG"));
    }
    // The odd near-black fill marks untouched pixels: reading (1, 2, 3) back means nothing was
    // drawn there.
    QImage canvas() {
        QImage t(8, 8, QImage::Format_RGB32);
        t.fill(QColor(1, 2, 3));
        return t;
    }
};

// Counts WM_SLIDER_MOVED per control id.
// Counts the slider-moved notifications a slider gives.
struct SliderOwner {
    int moves = 0;
    int lastId = 0;
    // The lambda holds a bare pointer to this owner and the connection has no context object, so
    // the owner has to outlive the slider; the tests declare it first.
    void watch(CBitSlider& s) {
        QObject::connect(&s, &CBitSlider::thumbMoved, [this](int id) {
            ++moves;
            lastId = id;
        });
    }
};

}  // namespace

TEST_F(ControlsTest, TransparentPixelsShowTheirStoredColour) {
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(10, 200, 30, 0));  // fully transparent, colour kept in the file
    // Blended over the canvas, a red of 250 at alpha 128 would come out near 126; the test wants
    // the full 250, so alpha has to be ignored.
    img.setPixel(1, 0, qRgba(250, 5, 5, 128));
    ASSERT_TRUE(img.save(folder() + "t.png", "PNG"));
    const QImage pic = LoadPicture(folder() + "t.png");
    ASSERT_EQ(pic.size(), QSize(2, 1));
    EXPECT_EQ(pic.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(pic.pixel(1, 0), qRgb(250, 5, 5));

    QImage target = canvas();
    {
        // The inner block ends the painter before the target's pixels are read.
        QPainter p(&target);
        DrawPicture(p, folder(), "t.png", 3, 3);
    }
    EXPECT_EQ(target.pixel(3, 3), qRgb(10, 200, 30));  // not blended with what was under it
    EXPECT_EQ(target.pixel(4, 3), qRgb(250, 5, 5));
}

TEST_F(ControlsTest, MissingOrBrokenPictureIsEmptyAndDrawsNothing) {
    EXPECT_TRUE(LoadPicture(folder() + "none.png").isNull());
    QFile f(folder() + "bad.png");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A valid PNG signature followed by rubbish: the file looks like a PNG from its first bytes
    // and fails only when decoded.
    f.write("\x89PNG\r\n\x1a\n garbage");
    f.close();
    EXPECT_TRUE(LoadPicture(folder() + "bad.png").isNull());
    QImage target = canvas();
    const QImage before = target;
    {
        QPainter p(&target);
        DrawPicture(p, folder(), "none.png", 0, 0);
        DrawPicture(p, folder(), "bad.png", 0, 0);
    }
    EXPECT_EQ(target, before);
}

TEST_F(ControlsTest, CachedPictureFollowsReplacementAndDeletion) {
    writePng("b.png", QColor(200, 0, 0));
    // Paints on a fresh canvas at each call, so the pixel shows only what DrawPicture found at
    // that moment, with nothing left from an earlier call.
    auto drawnAt = [&] {
        QImage target = canvas();
        QPainter p(&target);
        DrawPicture(p, folder(), "b.png", 1, 1);
        p.end();
        return target.pixel(1, 1);
    };
    EXPECT_EQ(drawnAt(), qRgb(200, 0, 0));
    // The file is unchanged since the last call, so a cached copy has to give the same pixel.
    EXPECT_EQ(drawnAt(), qRgb(200, 0, 0));
    writePng("b.png", QColor(0, 0, 200));  // same size, rewritten in place
    EXPECT_EQ(drawnAt(), qRgb(0, 0, 200));
    // Replaced by rename, as an installer would.
    writePng("c.png", QColor(0, 150, 0));
    ASSERT_TRUE(QFile::remove(folder() + "b.png"));
    EXPECT_EQ(drawnAt(), qRgb(1, 2, 3));  // deleted: gone at the next paint
    // QFile::rename doesn't overwrite an existing file, which is why b.png is removed first.
    ASSERT_TRUE(QFile::rename(folder() + "c.png", folder() + "b.png"));
    EXPECT_EQ(drawnAt(), qRgb(0, 150, 0));
}

TEST_F(ControlsTest, LabelHeightIsTheCellHeight) {
    // Returns the first and last rows holding bright pixels, or -1 for both if nothing was drawn.
    // The threshold of 128 leaves out faint antialiased edges; "Hg" has both a tall letter and a
    // descender.
    auto inkRows = [](int height) {
        QImage t(200, 40, QImage::Format_RGB32);
        t.fill(Qt::black);
        QPainter p(&t);
        DrawLabel(p, QStringLiteral("Hg"), 2, 2, height);
        p.end();
        int top = -1, bottom = -1;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (qRed(t.pixel(x, y)) > 128) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return std::pair{top, bottom};
    };
    const auto [t15, b15] = inkRows(15);
    const auto [t16, b16] = inkRows(16);
    const auto [t10, b10] = inkRows(10);
    ASSERT_GE(t15, 2);  // drawn from the given top, not above it
    EXPECT_LE(b15, 2 + 15);
    EXPECT_LE(b16, 2 + 16);
    EXPECT_GT(b16 - t16, b10 - t10);
    // One pixel of cell height may round to the same glyph size, so 16 need only match 15, while
    // against 10 it must be strictly taller.
    EXPECT_GE(b16 - t16, b15 - t15);
}

TEST_F(ControlsTest, BuiltinBitmapsHaveTheirSizes) {
    struct Case {
        int id, w, h;
    };
    constexpr Case cases[] = {{131, 10, 14},  {133, 9, 9},    {134, 9, 9},   {137, 14, 14},  {138, 10, 14},
                              {139, 220, 17}, {140, 220, 17}, {141, 15, 14}, {145, 127, 305}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(builtinBitmap(c.id).size(), QSize(c.w, c.h));
    }
    EXPECT_EQ(builtinBitmap(141).format(), QImage::Format_Indexed8);
    EXPECT_TRUE(builtinBitmap(999).isNull());
}

TEST_F(ControlsTest, SliderJumpsToTheClickedPosition) {
    SliderOwner owner;
    // Declared before the slider so that the slider is destroyed first and leaves its parent; the
    // other way round, the parent would delete an object on the stack.
    QWidget parent;
    CBitSlider s(&parent);
    owner.watch(s);
    s.setRange(0, 9);
    s.m_iCtrlID = 1007;
    s.setChannelBitmaps();
    ASSERT_EQ(s.size(), QSize(220, 17));
    const int left = s.channelRect().left();
    // The table below rests on this span: nine steps over 200 pixels, so value = dx * 9 / 200,
    // rounded. For dx 22 that is 0.99, giving 1.
    ASSERT_EQ(s.channelRect().right() - left, 200);
    struct Case {
        int dx, expected;
    };
    // 88 -> 3.96 -> 4; 100 -> exactly 4.5, a half goes up -> 5; 110 -> 4.95 -> 5;
    // left of the channel -> 0; past its end -> clamped to 9.
    constexpr Case cases[] = {{88, 4}, {100, 5}, {110, 5}, {0, 0}, {-1, 0}, {22, 1}, {200, 9}, {209, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // No case expects 7, so a click that did nothing would fail.
        s.setValue(7);
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(left + c.dx, 8));
        EXPECT_EQ(s.value(), c.expected);
    }
    EXPECT_EQ(owner.lastId, 1007);

    // The published thumb moves with the position and is what the owner draws at.
    s.setValue(0);
    const int x0 = s.m_iThumbX;
    s.setValue(9);
    // The whole range 0 to 9 carries the thumb across the whole 200-pixel channel.
    EXPECT_EQ(s.m_iThumbX - x0, 200);
    EXPECT_EQ(x0 + 7, left);  // the thumb's centre sits over the clicked point
}

TEST_F(ControlsTest, SliderIgnoresTheWheelAndReportsEveryMove) {
    SliderOwner owner;
    QWidget parent;
    CBitSlider s(&parent);
    owner.watch(s);
    s.setRange(0, 50);
    s.setChannelBitmaps();
    s.setValue(20);
    // One notch of an ordinary wheel, 120 units, with the pointer over the slider.
    QWheelEvent wheel(QPointF(50, 8), QPointF(50, 8), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&s, &wheel);
    EXPECT_EQ(s.value(), 20);
    // Setting up may already have given notifications, so only those after this point are counted.
    const int before = owner.moves;
    for (int x : {30, 60}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), QPointF(x, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &move);
    }
    EXPECT_GE(owner.moves - before, 2);
    EXPECT_EQ(s.value(), 20);  // moving without a button changes nothing
}

// Menus and message boxes are written in the drawn windows' family, not the
// desktop's default (DejaVu Sans here, beside Arial's Liberation Sans).
TEST_F(ControlsTest, MenusAndMessageBoxesUseTheLabelFontFamily) {
    const QFont before = QApplication::font();
    useLabelFontFamily();
    QMenu menu;
    QMessageBox box;
    const QString family = QFontInfo(LabelFont(15)).family();
    EXPECT_EQ(QFontInfo(menu.font()).family(), family);
    EXPECT_EQ(QFontInfo(box.font()).family(), family);
    EXPECT_EQ(QApplication::font().pointSizeF(), before.pointSizeF());  // the desktop's size stays
    QApplication::setFont(before);
}

namespace {

// A picture made by doubling every pixel of one half its size: each 2 x 2
// block is one colour.
bool pixelsDoubled(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

int opaquePixels(const QImage& image) {
    int n = 0;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 200;
    return n;
}

}  // namespace

// The message boxes' icons come from shapes at the screen's pixel ratio: at
// a scale of 2 a box's icon has twice the detail, never its pixels doubled or
// smeared from a small picture; the About box's icon likewise.
TEST_F(ControlsTest, MessageBoxIconsAreSharpAtEveryScale) {
    useSharpMessageIcons();
    const std::pair<QMessageBox::Icon, QStyle::StandardPixmap> kinds[] = {
        {QMessageBox::Information, QStyle::SP_MessageBoxInformation},
        {QMessageBox::Warning, QStyle::SP_MessageBoxWarning},
        {QMessageBox::Critical, QStyle::SP_MessageBoxCritical},
        {QMessageBox::Question, QStyle::SP_MessageBoxQuestion},
    };
    QList<QImage> seen;
    for (const auto& [kind, which] : kinds) {
        SCOPED_TRACE(int(kind));
        // What a box shows: through its style sheet, as the program's boxes have one.
        QMessageBox box(kind, QStringLiteral("Korvex"), QStringLiteral("text"));
        box.setStyleSheet(darkDialogStyleSheet());
        const QIcon icon = box.style()->standardIcon(which, nullptr, &box);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QImage img = icon.pixmap(QSize(32, 32), ratio).toImage();
            EXPECT_EQ(img.size(), QSize(32, 32) * ratio) << ratio;
            EXPECT_GT(opaquePixels(img), img.width() * img.height() / 3) << ratio;
            if (ratio == 2.0) {
                EXPECT_FALSE(pixelsDoubled(img));
                // More than the 1x picture blown up: drawn anew, its edges stay crisp.
                const QImage blown = icon.pixmap(QSize(32, 32), 1.0)
                                         .toImage()
                                         .scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_NE(blown.convertToFormat(QImage::Format_ARGB32),
                          img.convertToFormat(QImage::Format_ARGB32));
                seen << img;
                // KORVEX_SAVE_SHOTS=DIR keeps each to look at.
                if (const QString d = qEnvironmentVariable("KORVEX_SAVE_SHOTS"); !d.isEmpty())
                    img.save(QStringLiteral("%1/message icon %2.png").arg(d).arg(int(kind)));
            }
        }
    }
    // Four different pictures.
    for (int i = 0; i < seen.size(); ++i)
        for (int j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " " << j;
    const QPixmap about = appIconPixmap(64, nullptr);
    EXPECT_EQ(about.deviceIndependentSize(), QSizeF(64, 64));
    EXPECT_EQ(about.devicePixelRatio(), qApp->devicePixelRatio());
}
