#pragma once
// Draws the main window's frame: the pictures of the png folder, the panel,
// the keyboard's marks and colours, the sliders, the status line, the help
// menu and the focus ring, from the session's state, the model's and what
// the window tells of itself (its sliders, an action under way, the link).
// Painting reads and never changes anything.

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string_view>

#include "app/Geometry.h"
#include "device/Apply.h"

class QPainter;
class QWidget;

namespace korvex {

class CBitSlider;
class MainWindowModel;
class Session;

// Everything one frame shows.
struct MainWindowScene {
    const Session& session;
    const MainWindowModel& model;
    QString png;  // the picture folder, with its trailing '/'
    QString homepageHost;
    const CBitSlider* brightness;
    const CBitSlider* speed;
    const CBitSlider* reportRate;
    const QWidget* ringed;  // the control that came by keyboard, or null
    bool actionRunning;
    SequenceProgress progress;
    QString actionTitle;  // "Apply" or the reset's title
    QString busyNote;     // said after a click refused while the action runs
    bool keyboardPresent;
    QString noKeyboardText;
    bool readAgainOffered;
    QString trayHint = {};  // how to get a tray on this desktop, where there is none
    QString autoState =
        {};  // why automatic profiles are not switching ("waiting: ..."); empty when they are or are off
    QString note = {};  // what went wrong that nobody started from the window
};

class MainWindowPainter {
    Q_DECLARE_TR_FUNCTIONS(MainWindowPainter)

public:
    explicit MainWindowPainter(const MainWindowScene& scene) : m_scene(scene) {}

    // The whole frame, in layout pixels.
    void paint(QPainter& p);
    // The frame as an image of `logical` layout pixels, drawn at the screen's
    // own resolution: pictures from their double-size files, text and fills
    // at full detail.
    QImage render(QSize logical, qreal devicePixelRatio);
    // The window's size: the background picture's (the layout's when the
    // picture is missing: a 0 x 0 window could never be reached again).
    static QSize windowSize(const QString& png);
    // The pictures a frame draws when no key is lit and the help menu is
    // closed, as the window's first frame is: what is worth decoding before it.
    static QStringList firstFramePictures();

private:
    void paintKeyboard(QPainter& p);
    // The keyboard view's legend and the note beside Apply.
    void paintLegend(QPainter& p);
    void paintPanel(QPainter& p);
    void paintSlider(QPainter& p, const CBitSlider* s);
    void paintSliderValues(QPainter& p);
    void paintApplyButton(QPainter& p);
    void paintStatusLine(QPainter& p);
    void paintFocusRing(QPainter& p);
    // A pair of ON/OFF radios with their captions.
    void paintOnOff(QPainter& p, bool on, const Placement& onRadio, hit::Region onRegion,
                    const Placement& offRadio, hit::Region offRegion);
    void draw(QPainter& p, std::string_view file, int x, int y);
    void draw(QPainter& p, const Placement& at);
    // A picture of the same size as the placed one (the "on" state of a radio or arrow).
    void draw(QPainter& p, const PictureSpec& picture, const Placement& at);

    const MainWindowScene& m_scene;
};

// The last frame drawn, kept until something it shows changes or the window
// changes its size or its screen's resolution.
class FrameCache {
public:
    void invalidate() { m_dirty = true; }
    template <class Render>
    const QImage& frame(QSize size, qreal devicePixelRatio, Render&& render) {
        if (m_dirty || m_frame.deviceIndependentSize().toSize() != size ||
            m_frame.devicePixelRatio() != devicePixelRatio) {
            m_frame = render();
            m_dirty = false;
        }
        return m_frame;
    }

private:
    QImage m_frame;
    bool m_dirty = true;
};

}  // namespace korvex
