#pragma once
// An input-only slider: it keeps a range, a position, mouse and keyboard
// handling, but draws nothing. It publishes where its thumb is and says so
// with thumbMoved (the slider-moved notification, WM_SLIDER_MOVED, carried as
// a signal); the owner paints channel and thumb into its own surface, which
// shows through this widget, and takes new positions from valueChanged.

#include <QAbstractSlider>
#include <QPointer>
#include <QRect>

namespace korvex {

class CBitSlider : public QAbstractSlider {
    Q_OBJECT
public:
    explicit CBitSlider(QWidget* parent = nullptr);

    // Published thumb offset in slider coordinates (see thumbRect).
    int m_iThumbX = 0;
    int m_iThumbY = 0;
    // Carried by thumbMoved; the owner's id for this slider.
    int m_iCtrlID = 0;

    // Gives the slider its channel bitmap's size (220 x 17), keeping its place.
    void setChannelBitmaps();

    // The channel the thumb's centre travels along, in slider coordinates.
    QRect channelRect() const;
    // Where a trackbar would put its thumb for the current position: its centre
    // sits over the point of the channel a click would pick for this position,
    // shifted by the 10 pixels the owner takes off again when drawing.
    QRect thumbRect() const;
    // Position a left-button press at x would pick (before clamping).
    int positionForX(int x) const;

    // Recomputes the published thumb and tells the owner.
    void Update();

Q_SIGNALS:
    void thumbMoved(int ctrlId);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void sliderChange(SliderChange change) override;

private:
    bool m_dragging = false;
};

}  // namespace korvex
