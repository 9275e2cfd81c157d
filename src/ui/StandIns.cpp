#include "ui/StandIns.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace korvex {

class StandIn final : public QWidget {
public:
    StandIn(QWidget* window, StandIns* owner, int id, const QString& name, QAccessible::Role role,
            const QRect& area, std::function<bool()> checked)
        : QWidget(window), m_owner(owner), m_id(id), m_role(role), m_checked(std::move(checked)) {
        setObjectName(name);
        setAccessibleName(name);
        setGeometry(area);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setFocusPolicy(Qt::TabFocus);
    }
    int id() const { return m_id; }
    QAccessible::Role role() const { return m_role; }
    bool checkable() const { return static_cast<bool>(m_checked); }
    // Asks the callback afresh on each call, so no copy of the state can go stale. The first test
    // matters because calling an empty std::function throws.
    bool checked() const { return m_checked && m_checked(); }
    void press() { m_owner->press(m_id); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                press();
                return;
            default:
                e->ignore();
        }
    }
    void paintEvent(QPaintEvent*) override {}  // the window's picture shows through

private:
    StandIns* m_owner;
    int m_id;
    QAccessible::Role m_role;
    std::function<bool()> m_checked;
};

class StandInAccessible final : public QAccessibleWidget {
public:
    explicit StandInAccessible(StandIn* s) : QAccessibleWidget(s, s->role(), s->accessibleName()) {}
    StandIn* standIn() const { return static_cast<StandIn*>(widget()); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (standIn()->checkable()) {
            s.checkable = true;
            s.checked = standIn()->checked();
        }
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            standIn()->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

namespace {
// Returns null for other objects so that Qt goes on to its other factories. StandIn has no
// Q_OBJECT, hence dynamic_cast instead of the class name.
QAccessibleInterface* standInFactory(const QString&, QObject* object) {
    if (auto* s = dynamic_cast<StandIn*>(object)) return new StandInAccessible(s);
    return nullptr;
}
}  // namespace

// The type test must come first: only key events may be cast to QKeyEvent. Further modifiers don't
// matter, so Ctrl+Shift+F10 counts too.
bool isMenuKey(const QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    return k->key() == Qt::Key_Menu || (k->key() == Qt::Key_F10 && (k->modifiers() & Qt::ShiftModifier));
}

StandIns::StandIns(QWidget* window, std::function<void(int)> press)
    : QObject(window), m_window(window), m_press(std::move(press)) {
    static const bool installed = [] {
        QAccessible::installFactory(standInFactory);
        return true;
    }();
    (void)installed;
}

StandIns::~StandIns() {
    blockSignals(true);
    for (StandIn* s : std::exchange(m_standIns, {})) delete s;
}

QWidget* StandIns::add(int id, const QString& name, QAccessible::Role role, const QRect& area,
                       std::function<bool()> checked) {
    auto* s = new StandIn(m_window, this, id, name, role, area, std::move(checked));
    s->installEventFilter(this);
    // A child added to a window that is already visible stays hidden until it is shown.
    s->show();
    m_standIns.push_back(s);
    return s;
}

// With duplicate ids the one added first is returned; an unknown id gives null.
QWidget* StandIns::standIn(int id) const {
    for (StandIn* s : m_standIns)
        if (s->id() == id) return s;
    return nullptr;
}

void StandIns::setShown(int id, bool shown) {
    // isVisibleTo leaves the window's own visibility out, so the comparison also holds while the
    // window is hidden.
    if (QWidget* s = standIn(id); s && s->isVisibleTo(m_window) != shown) s->setVisible(shown);
}

void StandIns::watch(QWidget* control) {
    control->installEventFilter(this);
}

QWidget* StandIns::ringed() const {
    return m_ringed && m_ringed->isVisible() && m_ringed->hasFocus() ? m_ringed.data() : nullptr;
}

void StandIns::paintRing(QPainter& p) const {
    // geometry() is in the parent's coordinates, so the ring lands right for direct children of
    // the window and a painter in window coordinates.
    if (QWidget* w = ringed()) paintRing(p, w->geometry());
}

void StandIns::paintRing(QPainter& p, const QRect& around) {
    // The ring lies wholly outside the widget: the outer line's centre is 2.5 + 1.5 = 4 pixels out
    // and its edge 4.5, so a repaint must cover that margin too.
    const QRectF r = QRectF(around).adjusted(-2.5, -2.5, 2.5, 2.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.5));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 110, 118), 1));
    p.drawRoundedRect(r.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    p.restore();
}

bool StandIns::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A ring where the keyboard brought the focus; a click shows where it is already.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        m_ringed = reason == Qt::MouseFocusReason ? nullptr : qobject_cast<QWidget*>(watched);
        Q_EMIT ringChanged();
    } else if (event->type() == QEvent::FocusOut) {
        // Only the ringed widget's own loss clears the ring; a late FocusOut from another leaves
        // it alone.
        if (m_ringed == watched) m_ringed = nullptr;
        Q_EMIT ringChanged();
    }
    return QObject::eventFilter(watched, event);
}

void StandIns::press(int id) {
    if (m_press) m_press(id);
}

}  // namespace korvex
