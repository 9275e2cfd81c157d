#pragma once
// Focus, keys and accessibility for the buttons a skinned window draws. Each
// drawn button gets a stand-in: an invisible child over its area that draws
// nothing and lets the mouse through to the window, takes the keyboard focus
// in the window's Tab order, acts on Space or Enter as a click on the button
// does, and tells accessibility tools its name, role and checked state, with
// a press action. The window draws the focus ring (paintRing) where the
// keyboard brought the focus, on a stand-in or on one of its own controls.
//
// The window owns this; window thread only. A stand-in says only which
// button it is: the window turns that into its model's command, as it does a
// click.

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QEvent;
class QPainter;
class QWidget;

namespace korvex {

class StandIn;

// Whether a key event is the context-menu key's (the Menu key, Shift+F10),
// press or release.
bool isMenuKey(const QEvent* e);

class StandIns : public QObject {
    Q_OBJECT
public:
    // `press` runs for Space or Enter on a stand-in and for a screen reader's press.
    StandIns(QWidget* window, std::function<void(int id)> press);
    ~StandIns() override;

    // A stand-in for button `id` over `area` (window coordinates). `checked`:
    // for a tick box or radio, whether it is on now.
    QWidget* add(int id, const QString& name, QAccessible::Role role, const QRect& area,
                 std::function<bool()> checked = {});
    QWidget* standIn(int id) const;
    // Shown while its button is drawn; a hidden one is no Tab stop.
    void setShown(int id, bool shown);
    // The window's own controls whose focus shows the ring too.
    void watch(QWidget* control);
    // The widget whose focus came from the keyboard (a ring shows), or null.
    QWidget* ringed() const;
    // Draws the ring around the ringed widget, if any.
    void paintRing(QPainter& p) const;
    static void paintRing(QPainter& p, const QRect& around);

Q_SIGNALS:
    void ringChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class StandIn;

    // Whether a key event is the context-menu key's (the Menu key, Shift+F10),
    // press or release.
    bool isMenuKey(const QEvent* e);
    friend class StandInAccessible;
    void press(int id);

    QWidget* m_window;
    std::function<void(int)> m_press;
    std::vector<StandIn*> m_standIns;
    QPointer<QWidget> m_ringed;
};

}  // namespace korvex
