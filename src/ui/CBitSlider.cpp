#include "ui/CBitSlider.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "ui/BuiltinBitmaps.h"
#include "ui/CustomEvents.h"
#include "ui/SliderGeometry.h"

namespace korvex {

CBitSlider::CBitSlider(QWidget* parent) : QAbstractSlider(parent) {
    registerMessageTypes();
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::ClickFocus);
    // Nothing of the widget itself is ever drawn; the owner's picture shows.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
}

void CBitSlider::setChannelBitmaps() {
    // The channels themselves are drawn at the first paint.
    resize(bitmap::ChannelWidth, bitmap::ChannelHeight);
}

QRect CBitSlider::channelRect() const {
    return QRect(QPoint(kSliderChannelLeft, 0), QPoint(kSliderChannelRight, height() - 1));
}

QRect CBitSlider::thumbRect() const {
    const QRect ch = channelRect();
    const int span = maximum() - minimum();
    const int w = ch.right() - ch.left();
    const int centre = ch.left() + (span > 0 ? w * (value() - minimum()) / span : 0);
    const int left = centre - kThumbWidth / 2 + 10;
    return QRect(left, 0, kThumbWidth, kThumbHeight);
}

int CBitSlider::positionForX(int x) const {
    const QRect ch = channelRect();
    const int dx = x - ch.left();
    const int w = ch.right() - ch.left();
    if (w <= 0) return minimum();
    const int range = maximum() - minimum();
    // Integer quotient, then up by one when the exact value's fraction is at
    // least a half: a click halfway between two positions picks the upper one.
    const int q = range * dx / w;
    const float f = static_cast<float>(range) * static_cast<float>(dx) / static_cast<float>(w);
    return q + ((f - static_cast<float>(q)) >= 0.5f ? 1 : 0);
}

void CBitSlider::Update() {
    const QRect t = thumbRect();
    m_iThumbX = t.left() - 10;
    m_iThumbY = t.top();
    Q_EMIT thumbMoved(m_iCtrlID);
}

void CBitSlider::paintEvent(QPaintEvent*) {
    Update();
}

void CBitSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_dragging = true;
    setSliderDown(true);
    setValue(positionForX(e->position().toPoint().x()));  // clamped to the range
    e->accept();
}

void CBitSlider::mouseMoveEvent(QMouseEvent* e) {
    Update();
    if (m_dragging && (e->buttons() & Qt::LeftButton)) setValue(positionForX(e->position().toPoint().x()));
    e->accept();
}

void CBitSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        setSliderDown(false);
    }
    e->accept();
}

// The wheel never moves a slider: too easy to change the lighting by accident.
void CBitSlider::wheelEvent(QWheelEvent* e) {
    e->accept();
}

void CBitSlider::sliderChange(SliderChange change) {
    QAbstractSlider::sliderChange(change);
    Update();
}

}  // namespace korvex
