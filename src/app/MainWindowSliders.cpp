/*
 * Makes the three sliders and ties them to the session in both directions. A user's move travels
 * through valueChanged into the session, while values from a settings image come back through
 * setSliderQuietly, which stops the loop. setUpSliders belongs once to each set of sliders, as
 * every call adds further connections.
 */
#include "app/MainWindowSliders.h"

#include <QSignalBlocker>

#include "app/MainWindowModel.h"
#include "session/Session.h"
#include "ui/CBitSlider.h"

namespace korvex {

// The window becomes the slider's parent and so deletes it; callers must not.
CBitSlider* makeSlider(QWidget* window, Point at, const char* name) {
    auto* s = new CBitSlider(window);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(at.x, at.y, 30, 10);
    return s;
}

// The lambdas hold the session by reference, so it must outlive the sliders.
void setUpSliders(CBitSlider* speed, CBitSlider* brightness, CBitSlider* reportRate, Session& session) {
    for (CBitSlider* s : {speed, brightness, reportRate}) {
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setChannelBitmaps();
    }
    speed->setRange(0, kSpeedSliderMax);
    speed->m_iCtrlID = kSpeedSliderId;
    // A user's move goes straight into the working state; positions set from
    // the state are set with signals blocked, so they never write back.
    QObject::connect(speed, &QAbstractSlider::valueChanged, speed,
                     [&session](int v) { session.setSpeed(v); });
    QObject::connect(brightness, &QAbstractSlider::valueChanged, brightness,
                     [&session](int v) { session.setBrightness(v); });
    QObject::connect(reportRate, &QAbstractSlider::valueChanged, reportRate,
                     [&session](int v) { session.setReportRate(v); });
    brightness->setRange(0, kBrightnessSliderMax);
    // The connection is already live here; a plain setValue would write this first position into
    // the session.
    setSliderQuietly(brightness, 1);
    brightness->m_iCtrlID = kBrightnessSliderId;
    reportRate->setRange(0, kReportRateSliderMax);
    setSliderQuietly(reportRate, 1);
    reportRate->m_iCtrlID = kReportRateSliderId;
}

// The blocker restores the earlier signal state on return. setValue clamps to the slider's range,
// and the session is not told of a clamped value.
void setSliderQuietly(CBitSlider* s, int value) {
    const QSignalBlocker quiet(s);
    s->setValue(value);
}

void setSlidersFromImage(CBitSlider* speed, CBitSlider* brightness, CBitSlider* reportRate,
                         const SettingsImage& image) {
    setSliderQuietly(brightness, image.effectBrightness());
    setSliderQuietly(speed, image.effectSpeed());
    setSliderQuietly(reportRate, image.reportRate());
}

void showSliders(CBitSlider* speed, CBitSlider* brightness, CBitSlider* reportRate,
                 const MainWindowModel& model) {
    speed->setVisible(model.speedSliderVisible());
    brightness->setVisible(model.brightnessSliderVisible());
    reportRate->move(kReportRateSliderPos.x, kReportRateSliderPos.y);
    reportRate->setVisible(true);
}

}  // namespace korvex
