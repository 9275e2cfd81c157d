// Draws png/Custom/, the key editor's pictures, from the editor's placement
// table: each picture at the size the table gives it, painted over what lies
// under it in the window, in the main window's colours.

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "Canvas.h"
#include "keys/KeyEditorLayout.h"
#include "ui/Palette.h"

using namespace korvex;
using namespace korvex::keyeditor;

namespace {

// Starts true and only save() changes it, to false, so one failed picture fails the whole run
// while the rest are still drawn and written.
bool g_fine = true;

QColor qc(palette::Colour c) {
    return QColor(c.r, c.g, c.b);
}

constexpr int kTitleBottom = 30;
// First row of the bottom bar: row 241 still belongs to the area above it, row 242 to the bar.
constexpr int kBottomBarTop = 242;
constexpr Rect kPagePanel{4, 60, 321, 238};
const QColor kBottomBar(16, 17, 21);

// What the background picture shows at a window point.
QColor editorBackground(int x, int y) {
    // The first match wins, so the two full-width bands come before the panel. Rows 0 to 57 take
    // the title colour; row 59 is past that band but above the panel's top at 60, so it falls
    // through to WindowTop.
    if (y < 58) return qc(palette::TitleBar);
    if (y >= kBottomBarTop) return kBottomBar;
    if (kPagePanel.contains(x, y)) return qc(palette::Panel);
    return qc(palette::WindowTop);
}

// (wx, wy) is the window point of the picture's top left corner. It must match where the window
// puts the picture, or the pixels left showing round a shape will not join up with the background.
QImage blankAt(const Picture& pic, int wx, int wy) {
    return artgen::canvasOver(pic.width, pic.height, wx, wy, editorBackground);
}

// For pictures that lie on a single flat colour, so no window position is needed.
QImage blank(const Picture& pic, QColor bg) {
    return artgen::canvas(pic.width, pic.height, bg);
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// The name is passed with its length because pic.file is a pointer and a size. A failure is
// recorded in g_fine rather than returned, which lets the caller go on to the next picture.
void save(const QString& folder, const QImage& img, const Picture& pic) {
    const QString name = QString::fromLatin1(pic.file.data(), static_cast<qsizetype>(pic.file.size()));
    if (!artgen::savePicture(img, folder, name, pic.width, pic.height)) g_fine = false;
}

// Painted with its origin at the window's (0, 0), so window points such as kPagePanel serve as
// painter coordinates unchanged.
QImage background() {
    QImage img = artgen::canvasOver(kBackground.width, kBackground.height, 0, 0, editorBackground);
    const int w = kBackground.width, h = kBackground.height;
    QPainter p(&img);
    prepare(p);
    // The page's panel, framed as the main window frames its panels.
    p.setPen(QPen(qc(palette::PanelBorder), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the middle of the 1-wide pen on pixel centres, which keeps the
    // antialiased straight edges sharp instead of spread over two rows.
    p.drawRoundedRect(
        QRectF(kPagePanel.left + 0.5, kPagePanel.top + 0.5, kPagePanel.width() - 1, kPagePanel.height() - 1),
        3, 3);
    // A hairline over the bottom bar and a frame round the whole window.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(qc(palette::PanelBorder));
    p.drawLine(0, kBottomBarTop, w - 1, kBottomBarTop);
    p.setPen(qc(palette::AccentDark));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(qc(palette::PanelBorder));
    // Without antialiasing the outline reaches one pixel beyond the given size, so w - 1 and h - 1
    // land it on the last column and row.
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

// The gradient is opaque and fills the whole picture, so nothing of the backdrop taken at
// TabSingle's place remains visible.
QImage tab() {
    const Rect r = kRegions[TabSingle].rect;
    QImage img = blankAt(kTab, r.left, r.top);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, kTab.height);
    g.setColorAt(0, qc(palette::Header));
    g.setColorAt(1, qc(palette::Control));
    p.fillRect(QRect(0, 0, kTab.width, kTab.height), g);
    p.setPen(qc(palette::ControlBorder));
    // The divider sits in the last column and stops short of both ends, so tabs side by side are
    // parted without a full-height line.
    p.drawLine(kTab.width - 1, 8, kTab.width - 1, kTab.height - 5);
    p.setPen(qc(palette::PanelBorder));
    p.drawLine(0, kTab.height - 1, kTab.width - 1, kTab.height - 1);
    return img;
}

QImage pageBar() {
    QImage img = blank(kPageBar, qc(palette::TitleBar));
    QPainter p(&img);
    p.setPen(qc(palette::PanelBorder));
    p.drawLine(0, kPageBar.height - 1, kPageBar.width - 1, kPageBar.height - 1);
    return img;
}

QImage tabMark() {
    QImage img = blank(kTabMark, qc(palette::TitleBar));
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(qc(palette::Accent));
    // The top 3 rows keep the title bar colour; the mark fills the rest down to the bottom edge.
    p.drawRoundedRect(QRectF(0, 3, kTabMark.width, kTabMark.height - 3), 1.5, 1.5);
    return img;
}

// The corners outside the rounded box are opaque too, so the caller passes the colour that lies
// under the box.
QImage tickBox(const Picture& pic, bool ticked, QColor bg) {
    QImage img = blank(pic, bg);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(ticked ? qc(palette::AccentBright) : qc(palette::ControlBorder), 1));
    p.setBrush(ticked ? qc(palette::Accent) : qc(palette::Control));
    // The outline ends half a pixel sooner on the right than at the bottom: in a picture 12 wide
    // it runs from 0.5 to 11, and its stroke to 11.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, pic.width - 1.5, pic.height - 1), 2, 2);
    if (ticked) {
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // These points are fixed and do not follow pic's size, so a box of another size needs new
        // ones.
        p.drawPolyline(QPolygonF({QPointF(2.5, 5), QPointF(4.5, 7.2), QPointF(8.3, 2.6)}));
    }
    return img;
}

QImage radio(const Picture& pic, bool on) {
    QImage img = blank(pic, qc(palette::Panel));
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(on ? qc(palette::AccentBright) : qc(palette::ControlBorder), 1));
    p.setBrush(qc(palette::Control));
    p.drawEllipse(QRectF(0.5, 0.5, pic.width - 1.5, pic.height - 1));
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(qc(palette::Accent));
        // Shares the ring's centre: the dot spans 3 to width - 3.5 inside a ring from 0.5 to width
        // - 1, a gap of 2.5 on both sides, and of 2 above and below.
        p.drawEllipse(QRectF(3, 2.5, pic.width - 6.5, pic.height - 5));
    }
    return img;
}

// At rest only the cross is drawn on the window's background; with the pointer over it an accent
// plate fills the picture first.
QImage closeButton(const Picture& pic, bool over) {
    const Rect r = kRegions[Close].rect;
    QImage img = blankAt(pic, r.left, r.top);
    QPainter p(&img);
    prepare(p);
    if (over) {
        p.setPen(Qt::NoPen);
        p.setBrush(qc(palette::Accent));
        p.drawRoundedRect(QRectF(0, 0, pic.width, pic.height), 3, 3);
    }
    p.setPen(QPen(over ? Qt::white : QColor(200, 204, 212), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    return img;
}

// The region supplies only the place whose background shows at the corners; the size comes from
// pic. It indexes kRegions unchecked, so it must be a valid region.
QImage button(const Picture& pic, int region, bool primary, bool over) {
    const Rect r = kRegions[static_cast<std::size_t>(region)].rect;
    QImage img = blankAt(pic, r.left, r.top);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, pic.height);
    if (primary) {
        // Hovering moves the gradient one step brighter, from Accent–AccentDark to
        // AccentBright–Accent, while the border stays the same.
        g.setColorAt(0, over ? qc(palette::AccentBright) : qc(palette::Accent));
        g.setColorAt(1, over ? qc(palette::Accent) : qc(palette::AccentDark));
        p.setPen(QPen(qc(palette::AccentBright), 1));
    } else {
        g.setColorAt(0, over ? QColor(66, 71, 82) : QColor(52, 56, 65));
        g.setColorAt(1, over ? QColor(44, 48, 56) : QColor(34, 37, 43));
        p.setPen(QPen(over ? qc(palette::Accent) : qc(palette::ControlBorder), 1));
    }
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, pic.width - 1, pic.height - 1), 4, 4);
    return img;
}

QImage advancePanel() {
    QImage img = blank(kAdvancePanel, qc(palette::Panel));
    QPainter p(&img);
    p.setPen(qc(palette::PanelBorder));
    // Hairlines between the rows.
    for (int r = 1; r < kAdvanceRowCount; ++r) {
        // Subtracting the panel's own top turns the row's position into one inside the picture,
        // and the line goes 7 above the row. A row at 100 in a panel at 70 would give 23. Starting
        // at row 1 leaves no line above the first row.
        const int y = advanceRowTop(r) - kAdvancePanelAt.y - 7;
        p.drawLine(0, y, kAdvancePanel.width - 1, y);
    }
    return img;
}

QImage pathField() {
    QImage img = blank(kPathField, qc(palette::Panel));
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(qc(palette::ControlBorder), 1));
    p.setBrush(qc(palette::ListBackground));
    p.drawRoundedRect(QRectF(0.5, 0.5, kPathField.width - 1, kPathField.height - 1), 2, 2);
    return img;
}

QImage browse(const Picture& pic, bool over) {
    QImage img = blank(pic, qc(palette::Panel));
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, pic.height);
    g.setColorAt(0, over ? qc(palette::Accent) : QColor(52, 56, 65));
    g.setColorAt(1, over ? qc(palette::AccentDark) : QColor(34, 37, 43));
    p.setPen(QPen(over ? qc(palette::AccentBright) : qc(palette::ControlBorder), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, pic.width - 1, pic.height - 1), 3, 3);
    // Its word is the editor's to draw, in the user's language.
    return img;
}

}  // namespace

// Writes every picture of png/Custom/ under `root`; false when one failed.
bool drawKeyEditorArt(const QString& root) {
    const QString folder = root + QStringLiteral("/Custom");
    // mkpath also succeeds when the folder already exists, so the art can be drawn again over an
    // earlier run.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(folder));
        return false;
    }
    // Each picture is drawn and saved with the same table entry, which keeps it in step with the
    // size check in savePicture.
    save(folder, background(), kBackground);
    save(folder, tab(), kTab);
    save(folder, tabMark(), kTabMark);
    save(folder, pageBar(), kPageBar);
    // One sample at the box's top left corner stands for the whole box, which holds only while the
    // box lies on a single background colour.
    const QColor underBox = editorBackground(kRegions[DisableBox].rect.left, kRegions[DisableBox].rect.top);
    save(folder, tickBox(kBoxClear, false, underBox), kBoxClear);
    save(folder, tickBox(kBoxTicked, true, underBox), kBoxTicked);
    save(folder, closeButton(kCloseNormal, false), kCloseNormal);
    save(folder, closeButton(kCloseOver, true), kCloseOver);
    // Both states use the same region, so they share one backdrop and can replace each other in
    // place.
    save(folder, button(kButtonNormal, DefaultButton, false, false), kButtonNormal);
    save(folder, button(kButtonOver, DefaultButton, false, true), kButtonOver);
    save(folder, button(kSaveNormal, SaveButton, true, false), kSaveNormal);
    save(folder, button(kSaveOver, SaveButton, true, true), kSaveOver);
    save(folder, advancePanel(), kAdvancePanel);
    save(folder, radio(kRadioClear, false), kRadioClear);
    save(folder, radio(kRadioMarked, true), kRadioMarked);
    save(folder, pathField(), kPathField);
    save(folder, browse(kBrowse, false), kBrowse);
    save(folder, browse(kBrowseOver, true), kBrowseOver);
    return g_fine;
}
