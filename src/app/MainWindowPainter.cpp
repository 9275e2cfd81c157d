/*
 * Paints one whole frame of the main window from a scene that it only reads. render() opens a
 * painter on an image at the screen's resolution and paint() then calls the drawing steps back to
 * front, so a later step covers an earlier one. Coordinates are layout pixels throughout; the
 * image's device pixel ratio scales them. The panel and the keyboard show the session's working
 * settings, while the model decides which sliders, lists and menus are open. The scene is held by
 * reference and has to outlive the painter.
 */
#include "app/MainWindowPainter.h"
#include "app/QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "app/DiyLabels.h"
#include "app/KeyboardView.h"
#include "app/Logging.h"
#include "app/MainWindowModel.h"
#include "session/Session.h"
#include "ui/BuiltinBitmaps.h"
#include "ui/CBitSlider.h"
#include "ui/Picture.h"
#include "ui/StandIns.h"
#include "ui/TextFit.h"
#include "ui/UserTextQt.h"

namespace korvex {

namespace {

// The label carries its source text; it is translated here at each draw, in the "MainWindow"
// context.
void drawLabel(QPainter& p, const Label& l, QColor colour = Qt::white) {
    DrawFittedText(p, trText("MainWindow", l.text), roomOf(l), colour);
}

// QRect's two-point form counts both corners as inside, so left 19 and right 400 give a width of
// 382, not 381.
QRect qrect(const Rect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// A one-line text in a room, at its cell height.
void drawIn(QPainter& p, const QString& text, const Rect& room, int height, QColor colour = Qt::white,
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool wrap = false) {
    DrawFittedText(p, text, {qrect(room), height, align, wrap}, colour);
}

}  // namespace

QImage MainWindowPainter::render(QSize logical, qreal devicePixelRatio) {
    // The product is rounded to whole device pixels: 401 layout pixels at a ratio of 1.25 give
    // 501.
    QImage frame((QSizeF(logical) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    // Set before the painter opens, so that paint() can go on in layout pixels whatever the ratio
    // is.
    frame.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised memory; without the fill, whatever the pictures leave
    // uncovered would show it.
    frame.fill(Qt::black);
    QPainter p(&frame);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
    return frame;
}

QSize MainWindowPainter::windowSize(const QString& png) {
    // Read from the picture's header: the window is made, and mapped, while
    // its pictures are still being decoded for the first paint.
    const QSize size = PictureSize(png, qs(pic::Main.file));
    if (size.isValid()) return size;
    // Say whose fault the empty window is.
    qCWarning(lcUi).noquote() << png + qs(pic::Main.file)
                              << "is missing or unreadable; the installation is incomplete";
    // The layout's own size keeps every fixed position in the frame inside the window.
    return {kMainWidth, kMainHeight};
}

// Takes each main picture but two: the lit keyboard, which paintKeyboard() fetches only when a key
// is lit, and the help window, which paint() draws only with its menu open. A further picture
// drawn only on demand would belong with these two.
QStringList MainWindowPainter::firstFramePictures() {
    QStringList files;
    for (const PictureSpec& picture : kMainPictures)
        if (picture.file != pic::KeyboardLit.file && picture.file != pic::HelpWindow.file)
            files << qs(picture.file);
    return files;
}

// The other two overloads end here: the file name is looked up in the scene's picture folder.
void MainWindowPainter::draw(QPainter& p, std::string_view file, int x, int y) {
    DrawPicture(p, m_scene.png, qs(file), x, y);
}

void MainWindowPainter::draw(QPainter& p, const Placement& at) {
    draw(p, at.picture, at);
}

// Only the file is taken from the picture and only the position from the placement, so a picture
// of another size would not be scaled to fit.
void MainWindowPainter::draw(QPainter& p, const PictureSpec& picture, const Placement& at) {
    draw(p, picture.file, at.at.x, at.at.y);
}

// The order of the calls is the stacking order. Backgrounds come before the captions and marks
// that lie on them, and a step moved up may vanish under a later picture.
void MainWindowPainter::paint(QPainter& p) {
    draw(p, place::Main);
    draw(p, place::HelpButton);
    draw(p, place::MinButton);
    draw(p, place::CloseButton);
    drawIn(p, m_scene.homepageHost, {19, 17, 400, 34}, 16);
    draw(p, place::Logo);
    draw(p, place::Keyboard);
    // What the pictures say around the keyboard, in the window's language.
    const QColor dim(139, 145, 156);
    drawLabel(p, label::KeyboardHint, dim);
    // Needs the keyboard picture already in place, since lit keys and colour fills are painted
    // over it.
    paintKeyboard(p);
    paintLegend(p);
    draw(p, place::CancelButton);
    draw(p, place::SaveButton);
    draw(p, place::Config);
    drawLabel(p, regionRecord(hit::Profile).label);
    drawLabel(p, regionRecord(hit::Close).label);
    paintApplyButton(p);
    paintPanel(p);
    paintStatusLine(p);
    // The help menu lies over everything it covers.
    if (m_scene.model.helpMenuOpen()) {
        draw(p, place::HelpWindow);
        // Other values than 0 and 1 mean that no row is marked. The bar goes between the menu's
        // picture and its captions, so it hides the first and not the second. Row 1 starts one row
        // height and one pixel below the menu's top.
        if (const int row = m_scene.model.helpHoverRow(); row == 0 || row == 1)
            p.fillRect(QRect(kHelpMenuRect.left + 4, kHelpMenuRect.top + kHelpRowHeight * row + 1,
                             kHelpMenuRect.width() - 5, kHelpRowHeight - 1),
                       QColor(62, 30, 36));
        drawLabel(p, regionRecord(hit::HelpReset).label);
        drawLabel(p, regionRecord(hit::HelpUpdateFirmware).label);
        drawLabel(p, label::HelpVersion);
    }
    // Last of all, so that nothing in the frame can cover the mark of the focused control.
    paintFocusRing(p);
}

// Draws only what lies on the button's picture, which paint() has put down before. At rest that is
// the caption; during any action, a reset included, a bar and a step count take its place.
void MainWindowPainter::paintApplyButton(QPainter& p) {
    if (!m_scene.actionRunning) {
        drawLabel(p, regionRecord(hit::Apply).label);
        return;
    }
    // The button fills from the left as the steps go out.
    const QRect button(place::SaveButton.at.x, place::SaveButton.at.y, place::SaveButton.picture.width,
                       place::SaveButton.picture.height);
    // The step total can still be zero when an action starts; the bar is then empty and nothing is
    // divided by zero.
    const double done =
        m_scene.progress.steps ? double(m_scene.progress.step) / double(m_scene.progress.steps) : 0.0;
    // QRect::bottom() is the last row inside, so starting 3 above it with a height of 4 fills
    // exactly the button's lowest four rows. Step 3 of 12 fills a quarter of the width.
    p.fillRect(QRect(button.left(), button.bottom() - 3, int(button.width() * done), 4),
               QColor(90, 200, 120));
    drawIn(p,
           m_scene.progress.steps
               ? QStringLiteral("%1/%2").arg(m_scene.progress.step).arg(m_scene.progress.steps)
               : QStringLiteral("…"),
           regionRecord(hit::Apply).label.room, 16, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
}

// One of three states takes the line: a running action, a missing keyboard, or the connected
// keyboard's summary. The notes that follow share the room below it and give way to one another.
void MainWindowPainter::paintStatusLine(QPainter& p) {
    // Status under the keyboard: an action under way, or whether the
    // settings reach a keyboard at all.
    if (m_scene.actionRunning) {
        // Any title other than exactly "Apply" is worded as a factory reset, so a third kind of
        // action would need a case here.
        const bool applying = m_scene.actionTitle == QStringLiteral("Apply");
        QString line = applying ? MainWindowPainter::tr("Applying…")
                                : MainWindowPainter::tr("Restoring factory settings…");
        // Once the total is known, the line is replaced by one with the count. The region's name
        // goes in last, so a percent sign in it is not taken for a place marker.
        if (m_scene.progress.steps)
            line = (applying ? MainWindowPainter::tr("Applying  ·  step %1 of %2: %3")
                             : MainWindowPainter::tr("Restoring factory settings  ·  step %1 of %2: %3"))
                       .arg(m_scene.progress.step)
                       .arg(m_scene.progress.steps)
                       .arg(trText("Regions", m_scene.progress.region));
        drawIn(p, line, kStatusLineRoom, 15, QColor(139, 200, 156));
        if (!m_scene.busyNote.isEmpty())
            drawIn(p, m_scene.busyNote, kReadAgainRect, 15, QColor(255, 196, 92));
    } else if (!m_scene.keyboardPresent) {
        drawIn(p, m_scene.noKeyboardText, kStatusLineRoom, 18, QColor(255, 110, 118));
    } else {
        // Read only in this branch, where a keyboard is present.
        const FirmwareVersion& v = m_scene.session.firmwareVersion();
        const bool pending = m_scene.session.pending();
        const std::string profile = m_scene.session.activeProfileLabel();
        // The line's parts, each a phrase of its own; a value goes in by one
        // .arg(), so a profile name that holds "%1" stays as it is.
        QStringList parts{
            MainWindowPainter::tr("Keyboard connected"),
            MainWindowPainter::tr("firmware %1").arg(QStringLiteral("%1.%2").arg(v.major()).arg(v.minor()))};
        if (!profile.empty()) parts << MainWindowPainter::tr("profile %1").arg(qs(profile));
        if (pending) parts << MainWindowPainter::tr("changes not applied yet");
        // A lighting program drives the keys (the OpenRGB SDK server); nothing of it is an edit.
        if (const std::optional<std::string> client = m_scene.session.liveLightingClient())
            parts << (client->empty()
                          ? MainWindowPainter::tr("Lighting from an OpenRGB client")
                          : MainWindowPainter::tr("Lighting from OpenRGB client %1").arg(qs(*client)));
        if (!m_scene.autoState.isEmpty())
            parts << MainWindowPainter::tr("automatic profiles %1").arg(m_scene.autoState);
        // Parts that do not apply were never added, so the join leaves no empty gap: "Keyboard
        // connected  ·  firmware 1.5" when there is nothing more to say.
        const QString line = parts.join(QStringLiteral("  \u00B7  "));
        drawIn(p, line, kStatusLineRoom, 15, QColor(139, 145, 156));
        if (m_scene.readAgainOffered)
            drawIn(
                p,
                MainWindowPainter::tr("Part of the keyboard could not be read — click here to read it again"),
                kReadAgainRect, 15, QColor(255, 196, 92));
    }
    // This note, the busy note and the offer to read again all start at the same spot. The
    // conditions let only one of them be drawn there.
    if (!m_scene.note.isEmpty() && !m_scene.actionRunning && !m_scene.readAgainOffered)
        DrawLabel(p, m_scene.note, kReadAgainRect.left, kReadAgainRect.top, 15, QColor(255, 110, 118));
    // Below the line, unless a note of the moment is there.
    if (!m_scene.trayHint.isEmpty() && m_scene.busyNote.isEmpty() && m_scene.note.isEmpty() &&
        !m_scene.readAgainOffered) {
        drawIn(p, m_scene.trayHint, kTrayHintRect, 13, QColor(139, 145, 156), Qt::AlignLeft | Qt::AlignTop,
               true);
    }
}

void MainWindowPainter::paintLegend(QPainter& p) {
    const QColor dim(139, 145, 156);
    drawLabel(p, label::LegendChanged, dim);
    drawLabel(p, label::LegendDiy, dim);
    const Label& note = label::ApplyNote;
    // Unlike the one-line labels, this note may wrap, and it is centred vertically in its room.
    drawIn(p, trText("MainWindow", note.text), note.room, note.height, dim, Qt::AlignLeft | Qt::AlignVCenter,
           true);
}

// Asks KeyboardView what to mark and then paints it in three layers: lit keys cut from the second
// picture, colour fills, and the outline of a single key.
void MainWindowPainter::paintKeyboard(QPainter& p) {
    // While a lighting client colours the keys one by one, the picture shows its colours.
    const bool live =
        m_scene.session.liveLightingClient() && isDiyEffect(m_scene.session.liveLighting().effectCode());
    // The live picture gets an empty set of changed keys and kNoKey, so edit marks and the current
    // key do not mix with a client's colours. A client that has not set a DIY effect leaves the
    // working settings on show.
    const KeyboardView::Overlay o =
        live ? KeyboardView::overlay(m_scene.session.liveLighting(), {}, true, kNoKey)
             : KeyboardView::overlay(m_scene.session.working(), m_scene.session.state().keyChanged,
                                     m_scene.model.diyEditMode(), m_scene.model.currentKeyIndex());
    // The lit picture is fetched inside this test, so a frame without lit keys never has to decode
    // it.
    if (!o.litKeys.empty()) {
        const QImage lit =
            CachedPicture(m_scene.png, qs(pic::KeyboardLit.file), p.device()->devicePixelRatioF());
        for (int k : o.litKeys) {
            // KeyLayout's rectangles are relative to the keyboard picture. They serve as they are
            // for cutting out the part, and need the keyboard's origin added to place it in the
            // window.
            const Rect r = KeyLayout[static_cast<std::size_t>(k)].rect;
            DrawPicturePart(p, lit, QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                            r.left + kKeyboardOrigin.x, r.top + kKeyboardOrigin.y);
        }
    }
    for (const KeyboardView::Fill& f : o.fills) {
        // Already in window coordinates, so no origin is added here as it is for the lit keys.
        const Rect r = keyWindowRect(static_cast<std::size_t>(f.key));
        p.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                   QColor(f.colour.red, f.colour.green, f.colour.blue));
        if (f.label) drawDiyLabel(p, f.key, f.colour);
    }
    if (o.outline) {
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        // drawRect() with a one-pixel pen reaches one pixel past the rectangle's width and height.
        // Taking 1 off right and bottom puts the line on them: left 10 and right 30 give a width
        // of 20, drawn from 10 to 30.
        p.drawRect(QRect(QPoint(o.outline->left, o.outline->top),
                         QPoint(o.outline->right - 1, o.outline->bottom - 1)));
    }
}

// Paints the slider from the widget's value, geometry and thumb: a filled channel up to the thumb,
// an empty one after it, then the thumb on top. The pointer is used without a null test.
void MainWindowPainter::paintSlider(QPainter& p, const CBitSlider* s) {
    const int pos = s->value();
    const QRect r = s->geometry();
    const QRect thumb = s->thumbRect();
    // One split for both channel parts and the thumb, so they meet without a gap. With the thumb
    // at 60, the filled part covers 0 to 49 and the empty part starts at 50.
    int tx = thumb.left() - 10;
    // At its first position the report-rate slider's thumb is drawn two pixels further right than
    // the others' would be.
    if (s == m_scene.reportRate && pos == 0) tx += 2;
    const qreal ratio = p.device()->devicePixelRatioF();
    const QImage& filled = builtinBitmap(bitmap::ChannelFilled, ratio);
    const QImage& empty = builtinBitmap(bitmap::ChannelEmpty, ratio);
    // Near the left end the split can fall below zero; the width is then held at 0.
    DrawPicturePart(p, filled, QRect(0, 0, std::max(0, tx), kSliderHeight), r.left(), r.top());
    DrawPicturePart(p, empty, QRect(tx, 0, kSliderWidth - tx, kSliderHeight), r.left() + tx, r.top());
    draw(p, pic::Thumb.file, r.left() + tx, r.top() + thumb.top() + 1);
}

// Draws the settings panel from top to bottom out of the working image, so edits show before they
// are applied. The open drop-down lists are left to the end because they lie over other controls.
void MainWindowPainter::paintPanel(QPainter& p) {
    const SettingsImage& img = m_scene.session.working();
    const int code = img.effectCode();
    const bool listOpen = m_scene.model.effectListOpen();

    draw(p, place::LightHeader);
    drawLabel(p, regionRecord(hit::LightHeader).label);
    draw(p, place::EffectSection);
    drawLabel(p, label::Effect);
    draw(p, place::EffectBox);

    if (hasSpeed(code)) {
        draw(p, place::Freq);
        if (m_scene.model.speedSliderVisible()) paintSlider(p, m_scene.speed);
        // The speed captions stay out while the effect list is open; the picture beneath them is
        // drawn either way.
        if (!listOpen) {
            drawLabel(p, label::Speed);
            drawLabel(p, label::Slow);
            drawLabel(p, label::Fast);
        }
    }
    // The slider's opaque track first, so it does not cut the labels below it.
    if (m_scene.model.brightnessSliderVisible()) paintSlider(p, m_scene.brightness);
    drawLabel(p, label::Brightness);
    drawLabel(p, label::Dark);
    drawLabel(p, label::Bright);

    // A DIY effect has no swatches here. The other effects get seven, and the static effect alone
    // goes without the multi-colour picture.
    if (!isDiyEffect(code)) {
        if (code != kEffectStatic) draw(p, place::MultiColour);
        // An effect that runs only in multi-colour ignores the single colours, so its swatches are
        // shown grey.
        const bool grey = multiColourOnly(code);
        for (int k = 0; k < 7; ++k) {
            const Rgb c = img.colour(static_cast<std::size_t>(k));
            const Rect r = swatchRect(k);
            p.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                       grey ? QColor(192, 192, 192) : QColor(c.red, c.green, c.blue));
        }
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        // Modes count from 1 and the frames stand 25 pixels apart: mode 1 is framed at x 26, mode
        // 3 at 76. A mode outside the range gets no frame.
        if (img.colourMode() >= 1 && img.colourMode() <= kMultiColour)
            p.drawRect(26 + 25 * (img.colourMode() - 1), 221, 22, 22);
    }
    if (m_scene.model.directionVisible()) {
        drawLabel(p, label::Direction);
        draw(p, place::DirTop);
        draw(p, place::DirBottom);
        draw(p, place::DirRight);
        draw(p, place::DirLeft);
        // All four plain arrows are down by now, and the lit one is drawn over its own. A stored
        // value that matches none of the four leaves them all plain.
        switch (Direction(img.effectDirection())) {
            case Direction::Left:
                draw(p, pic::DirLeftOn, place::DirLeft);
                break;
            case Direction::Right:
                draw(p, pic::DirRightOn, place::DirRight);
                break;
            case Direction::Top:
                draw(p, pic::DirTopOn, place::DirTop);
                break;
            case Direction::Bottom:
                draw(p, pic::DirBottomOn, place::DirBottom);
                break;
        }
    } else if (isDiyEffect(code)) {
        // One flag picks both pictures, so exactly one of the two radios shows as on.
        const bool diy = m_scene.model.diyEditMode();
        draw(p, diy ? pic::Disable : pic::Enable, place::KeymapRadio);
        draw(p, diy ? pic::Enable : pic::Disable, place::DiyRadio);
        drawLabel(p, regionRecord(hit::KeymapToggle).label);
        drawLabel(p, regionRecord(hit::DiyToggle).label);
    }
    // A negative row means the effect is not in the list. The box then stays empty, and kEffects
    // is not indexed.
    if (const int row = m_scene.model.effectRow(); row >= 0)
        drawIn(p, trText("Effects", kEffects[static_cast<std::size_t>(row)].name), kEffectNameRoom, 14);

    draw(p, place::MacroSection);
    draw(p, place::MacroButton);
    drawLabel(p, regionRecord(hit::MacroManager).label);

    draw(p, place::GameModeSection);
    drawLabel(p, regionRecord(hit::GameModeHeader).label);
    // Only the value 1 counts as on; anything else shows OFF lit, here and for the Windows lock
    // below.
    paintOnOff(p, img.gameMode() == 1, place::GameModeOnRadio, hit::GameModeOn, place::GameModeOffRadio,
               hit::GameModeOff);
    drawLabel(p, label::WinLock);
    paintOnOff(p, img.winLock() == 1, place::WinLockOnRadio, hit::WinLockOn, place::WinLockOffRadio,
               hit::WinLockOff);

    draw(p, place::ResponseSection);
    drawLabel(p, regionRecord(hit::ResponseHeader).label);
    draw(p, place::ResponseBox);
    drawIn(p, MainWindowPainter::tr("%1 ms").arg(responseTimeMs(img.responseTime())), kResponseValueRoom, 15);

    draw(p, place::ReportRateSection);
    drawLabel(p, regionRecord(hit::ReportRateHeader).label);
    paintSlider(p, m_scene.reportRate);
    paintSliderValues(p);

    // The rows in the field's own size; the one chosen now is marked with the
    // accent at its left, as the panel marks what is chosen.
    auto drawRows = [&](const Rect& area, int rows, int textX, int chosen, auto textOf) {
        for (int i = 0; i < rows; ++i) {
            // Each row is filled one pixel taller than the row step. The next row covers that
            // pixel, and the last row keeps it as the list's lower edge.
            const QRect row(area.left, area.top + kListRowHeight * i, area.width(), kListRowHeight + 1);
            // The hovered row is a single number for both lists, so it marks a row in whichever is
            // open.
            p.fillRect(row, i == m_scene.model.hoveredRow() ? QColor(80, 0, 0) : QColor(59, 59, 59));
            if (i == chosen)
                p.fillRect(QRect(row.left(), row.top() + 2, 3, kListRowHeight - 3), QColor(227, 52, 63));
            drawIn(p, textOf(i), {textX, row.top(), area.right, row.top() + kListRowHeight - 1}, 15);
        }
    };
    // kEffects is indexed by row, the same numbering that effectRow() uses for the chosen mark.
    if (listOpen)
        drawRows(kEffectListRect, kEffectListRows, kEffectListRect.left + 6, m_scene.model.effectRow(),
                 [](int i) { return trText("Effects", kEffects[static_cast<std::size_t>(i)].name); });
    // The stored index starts at kMinResponseIndex and the rows at 0, hence the subtraction. Row 0
    // reads 2 ms and row 4 reads 10 ms.
    if (m_scene.model.responseListOpen())
        drawRows(kResponseListRect, kResponseListRows, 97, img.responseTime() - kMinResponseIndex,
                 [](int i) { return MainWindowPainter::tr("%1 ms").arg(2 * (i + 1)); });
}

// The two pictures are always opposites, so the pair can never show both radios on or both off.
void MainWindowPainter::paintOnOff(QPainter& p, bool on, const Placement& onRadio, hit::Region onRegion,
                                   const Placement& offRadio, hit::Region offRegion) {
    draw(p, on ? pic::Enable : pic::Disable, onRadio);
    draw(p, on ? pic::Disable : pic::Enable, offRadio);
    drawLabel(p, regionRecord(onRegion).label);
    drawLabel(p, regionRecord(offRegion).label);
}

// geometry() is relative to the widget's parent, so the ring falls in the right place for direct
// children of the window.
void MainWindowPainter::paintFocusRing(QPainter& p) {
    // The same ring as every editor window's stand-ins.
    if (const QWidget* w = m_scene.ringed) StandIns::paintRing(p, w->geometry());
}

void MainWindowPainter::paintSliderValues(QPainter& p) {
    const QColor dim(190, 195, 204);
    // The room is the 50 pixels left of the given edge: for 248 it begins at 198.
    auto rightAligned = [&](const QString& text, int right, int y, int height) {
        drawIn(p, text, {right - 50, y, right, y + height}, height, dim, Qt::AlignRight | Qt::AlignTop);
    };
    // The current value beside the name, in the slider's own units.
    if (m_scene.model.brightnessSliderVisible())
        rightAligned(
            QStringLiteral("%1 / %2").arg(m_scene.brightness->value()).arg(m_scene.brightness->maximum()),
            248, 247, 13);
    // Tests the effect as well as the model, as paintPanel() does before it draws the speed
    // slider.
    if (m_scene.model.speedSliderVisible() && hasSpeed(m_scene.session.working().effectCode()))
        rightAligned(QStringLiteral("%1 / %2").arg(m_scene.speed->value()).arg(m_scene.speed->maximum()), 248,
                     290, 13);
    // Under the report-rate slider, each rate centred under its stop.
    const QRect r = m_scene.reportRate->geometry();
    const QRect ch = m_scene.reportRate->channelRect();
    for (int i = 0; i < static_cast<int>(kReportRatesHz.size()); ++i) {
        const QString text = MainWindowPainter::tr("%1 Hz").arg(kReportRatesHz[static_cast<std::size_t>(i)]);
        // Spreads the stops evenly from one end of the channel to the other. Four rates over a
        // channel 90 wide would stand at 0, 30, 60 and 90. The table needs at least two rates, or
        // this divides by zero.
        const int centre = r.left() + ch.left() +
                           (ch.right() - ch.left()) * i / (static_cast<int>(kReportRatesHz.size()) - 1);
        // The slider's value is an index into kReportRatesHz, not a rate.
        const bool chosen = m_scene.reportRate->value() == i;
        const int y = r.bottom() + 8;
        // The right edge counts as inside, hence the 1 taken off: a width of 40 runs from centre -
        // 20 to centre + 19.
        drawIn(p, text,
               {centre - kReportRateLabelWidth / 2, y, centre + kReportRateLabelWidth / 2 - 1, y + 12}, 12,
               chosen ? QColor(Qt::white) : dim, Qt::AlignHCenter | Qt::AlignTop);
    }
}

}  // namespace korvex
