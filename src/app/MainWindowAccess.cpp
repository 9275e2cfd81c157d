#include "app/MainWindowAccess.h"
#include "app/QtText.h"
#include "ui/UserTextQt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/CBitSlider.h"

namespace korvex {

namespace {

// Both rectangle types count their right and bottom edges as inside when built from two corners,
// so nothing is added: left 20 and right 77 give a width of 58.
QRect qrect(const Rect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

QAccessible::Role accessibleRole(RegionRole r) {
    switch (r) {
        case RegionRole::Button:
        case RegionRole::Key:
            return QAccessible::Button;
        case RegionRole::RadioButton:
            return QAccessible::RadioButton;
        case RegionRole::ComboBox:
            return QAccessible::ComboBox;
        case RegionRole::Link:
            return QAccessible::Link;
        case RegionRole::Heading:
            return QAccessible::Heading;
        case RegionRole::MenuButton:
            return QAccessible::ButtonMenu;
    }
    // Reached only by a value outside the cases; leaving out a default lets compilers warn about a
    // role added without a mapping.
    return QAccessible::Client;
}

}  // namespace

QString keyAccessibleName(int k) {
    return qs(KeyLayout[static_cast<std::size_t>(k)].label);
}

// A region's stand-in: no picture, no mouse; focus, keys and accessibility.
class RegionProxy final : public QWidget {
public:
    // A region passes its hit value and key -1, a key passes hit::None and its index. So region()
    // means something only while key() is negative.
    RegionProxy(QWidget* window, MainWindowAccess* owner, int result, int key, const QString& name,
                RegionRole role, bool focusable, const QRect& rect)
        : QWidget(window), m_owner(owner), m_result(result), m_key(key), m_role(role) {
        setObjectName(name);
        setAccessibleName(name);
        setGeometry(rect);
        // Mouse events go to the window underneath, which keeps handling clicks itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Together with the next line this keeps Qt from filling the rectangle, which would hide
        // the picture even with an empty paintEvent.
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    }
    int result() const { return m_result; }
    hit::Region region() const { return static_cast<hit::Region>(m_result); }
    int key() const { return m_key; }
    RegionRole role() const { return m_role; }
    MainWindowAccess* owner() const { return m_owner; }
    void press() { m_owner->pressed(this); }

protected:
    // An ignored event travels on to the parent, the window; a handled one stops here.
    void keyPressEvent(QKeyEvent* e) override {
        if (!m_owner->keyOnProxy(this, e->key())) e->ignore();
    }
    void paintEvent(QPaintEvent*) override {}  // the window's picture shows through

private:
    MainWindowAccess* m_owner;
    int m_result;
    int m_key;
    RegionRole m_role;
};

namespace {

// Role and name are fixed at construction, while value and checked state are asked of the model on
// every query, so no copy here can go stale.
class RegionAccessible final : public QAccessibleWidget {
public:
    explicit RegionAccessible(RegionProxy* proxy)
        : QAccessibleWidget(proxy, accessibleRole(proxy->role()), proxy->accessibleName()) {}

    RegionProxy* proxy() const { return static_cast<RegionProxy*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // A region has a result and a key has hit::None, so at most one of these two tests holds.
        if (t == QAccessible::Value && proxy()->result() != hit::None)
            return QString::fromStdString(proxy()->owner()->model().regionValue(proxy()->region()));
        if (t == QAccessible::Value && proxy()->key() >= 0)
            return QString::fromStdString(proxy()->owner()->model().keyAssignmentText(proxy()->key()));
        // Keys share the Button role with ordinary buttons; the description tells them apart.
        if (t == QAccessible::Description && proxy()->role() == RegionRole::Key) return QStringLiteral("key");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (proxy()->role() == RegionRole::RadioButton) {
            s.checkable = true;
            s.checked = proxy()->owner()->model().regionChecked(proxy()->region());
        }
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (proxy()->role() != RegionRole::Heading) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && proxy()->role() != RegionRole::Heading)
            proxy()->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// RegionProxy has no Q_OBJECT, so Qt's class name does not identify it and the type is tested by
// dynamic_cast. Returning null leaves other objects to Qt's remaining factories.
QAccessibleInterface* regionAccessibleFactory(const QString&, QObject* object) {
    if (auto* proxy = dynamic_cast<RegionProxy*>(object)) return new RegionAccessible(proxy);
    return nullptr;
}

}  // namespace

MainWindowAccess::MainWindowAccess(QWidget* window, MainWindowModel& model, CBitSlider* brightness,
                                   CBitSlider* speed, CBitSlider* reportRate, std::function<void()> changed)
    : QObject(window), m_window(window), m_model(model), m_changed(std::move(changed)) {
    // A static initialiser runs once per process, however many windows are created.
    static const bool installed = [] {
        QAccessible::installFactory(regionAccessibleFactory);
        return true;
    }();
    (void)installed;

    brightness->setAccessibleName(trText("MainWindow", label::Brightness.text));
    speed->setAccessibleName(trText("MainWindow", label::Speed.text));
    reportRate->setAccessibleName(trText("MainWindow", regionRecord(hit::ReportRateHeader).name));

    std::vector<std::pair<int, RegionProxy*>> stops;
    for (const RegionRecord& r : kMainRegions) {
        if (r.name.empty()) continue;  // the unused area
        auto* p = new RegionProxy(window, this, r.region, -1, trText("MainWindow", r.name), r.role,
                                  r.tabStop != 0, qrect(r.rect));
        p->installEventFilter(this);
        m_regions.push_back(p);
        if (r.tabStop != 0) stops.emplace_back(r.tabStop, p);
    }
    std::sort(stops.begin(), stops.end());
    for (const auto& [stop, p] : stops) {
        m_chain.push_back(p);
        // The sliders sit between the colours and the macro manager (brightness
        // above speed), and under the report rate's header.
        if (p->result() == hit::SwatchMulti) {
            m_chain.push_back(brightness);
            m_chain.push_back(speed);
        }
        // The report rate's ▼, then its slider.
        if (p->result() == hit::ReportRateArrow) {
            m_chain.push_back(reportRate);
            // The keyboard picture is one stop after the panel: Tab reaches one
            // key (the one the arrows last moved to), the arrows the others.
            for (int k = 0; k < int(kKeyCount); ++k) {
                auto* key = new RegionProxy(window, this, hit::None, k, keyAccessibleName(k), RegionRole::Key,
                                            true, qrect(keyWindowRect(static_cast<std::size_t>(k))));
                key->installEventFilter(this);
                // Appended in index order, because keyProxy() uses the key index as the position
                // in this list.
                m_keys.push_back(key);
                m_chain.push_back(key);
            }
        }
    }
    for (CBitSlider* s : {brightness, speed, reportRate}) {
        s->setFocusPolicy(Qt::StrongFocus);
        s->installEventFilter(this);
    }
    // Each call places the second widget after the first, so the pairs must run front to back:
    // A-B, then B-C.
    for (std::size_t i = 1; i < m_chain.size(); ++i) QWidget::setTabOrder(m_chain[i - 1], m_chain[i]);
    // Chained while each could take focus (Qt links no widget that cannot);
    // now only the first key is the picture's stop.
    for (RegionProxy* p : m_keys) p->setFocusPolicy(p == m_keys.front() ? Qt::TabFocus : Qt::NoFocus);
}

MainWindowAccess::~MainWindowAccess() {
    // A stand-in that had focus loses it as it goes: no ring to move then.
    blockSignals(true);
    // The members are emptied first, so anything called during the deletions finds empty lists
    // instead of dangling pointers.
    const auto regions = std::exchange(m_regions, {});
    const auto keys = std::exchange(m_keys, {});
    qDeleteAll(regions);
    qDeleteAll(keys);
}

void MainWindowAccess::sync() {
    for (RegionProxy* p : m_regions) {
        const bool shown = m_model.regionShown(p->region());
        // isVisibleTo() tells whether the widget would show if the window did, so the comparison
        // also holds while the window is hidden.
        if (p->isVisibleTo(m_window) != shown) p->setVisible(shown);
    }
    // The keys are always drawn; a list or the help menu over them takes the keys it covers.
    for (RegionProxy* p : m_keys) {
        const Rect r = keyWindowRect(static_cast<std::size_t>(p->key()));
        const bool covered = (m_model.effectListOpen() && r.overlaps(kEffectListRect)) ||
                             (m_model.responseListOpen() && r.overlaps(kResponseListRect)) ||
                             (m_model.helpMenuOpen() && r.overlaps(kHelpMenuRect));
        // Equal values mean the state is wrong: visible though covered, or hidden though free.
        if (p->isVisibleTo(m_window) == covered) p->setVisible(!covered);
    }
}

// Visibility and focus are checked again here, since m_ringed only records the last focus change.
QWidget* MainWindowAccess::ringed() const {
    return m_ringed && m_ringed->isVisible() && m_ringed->hasFocus() ? m_ringed.data() : nullptr;
}

bool MainWindowAccess::swallowedByWindow(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F1;
}

// Finds regions only; keys all carry hit::None and are reached through keyProxy().
QWidget* MainWindowAccess::proxyFor(int result) const {
    for (RegionProxy* p : m_regions)
        if (p->result() == result) return p;
    return nullptr;
}

QWidget* MainWindowAccess::keyProxy(int key) const {
    return key >= 0 && key < static_cast<int>(m_keys.size()) ? m_keys[static_cast<std::size_t>(key)]
                                                             : nullptr;
}

// Only watches: the event still goes on to the widget.
bool MainWindowAccess::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A ring where the keyboard brought the focus; a click shows where it is already.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        m_ringed = reason == Qt::MouseFocusReason ? nullptr : qobject_cast<QWidget*>(watched);
        Q_EMIT ringChanged();
    } else if (event->type() == QEvent::FocusOut) {
        // Clears the ring only if it belongs to the widget losing focus, so a ring already set
        // elsewhere survives.
        if (m_ringed == watched) m_ringed = nullptr;
        Q_EMIT ringChanged();
    }
    return QObject::eventFilter(watched, event);
}

// Both keyboard and assistive presses end here, through RegionProxy::press().
void MainWindowAccess::pressed(RegionProxy* proxy) {
    // A press may end the window (Exit) and this with it.
    QPointer<MainWindowAccess> self(this);
    if (proxy->key() >= 0)
        m_model.pressKey(proxy->key());
    else
        m_model.press(proxy->region());
    if (self) changed();
}

void MainWindowAccess::changed() {
    // Calling an empty std::function would throw.
    if (m_changed) m_changed();
}

// An index out of range returns null and changes nothing.
QWidget* MainWindowAccess::focusKey(int k) {
    QWidget* to = keyProxy(k);
    if (!to) return nullptr;
    // One key at a time is the picture's Tab stop: the one last moved to.
    for (RegionProxy* p : m_keys) p->setFocusPolicy(p == to ? Qt::TabFocus : Qt::NoFocus);
    // The Tab reason makes eventFilter() set the ring, as it does for every reason but the mouse.
    to->setFocus(Qt::TabFocusReason);
    m_model.setCurrentKeyIndex(static_cast<std::uint8_t>(k));
    changed();
    return to;
}

// Returns true when the key was used; false lets it travel on to the window.
bool MainWindowAccess::keyOnProxy(RegionProxy* proxy, int key) {
    if (key == Qt::Key_Escape && m_model.dismissPopup()) {
        changed();
        return true;
    }
    if (proxy->key() >= 0) {
        int dx = 0, dy = 0;
        switch (key) {
            case Qt::Key_Left:
                dx = -1;
                break;
            case Qt::Key_Right:
                dx = 1;
                break;
            case Qt::Key_Up:
                dy = -1;
                break;
            case Qt::Key_Down:
                dy = 1;
                break;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                proxy->press();
                return true;
            default:
                return false;
        }
        // Left, for example, asks for the neighbour at dx -1, dy 0. The arrow counts as used
        // whatever comes back.
        focusKey(static_cast<int>(keyNeighbour(static_cast<std::size_t>(proxy->key()), dx, dy)));
        return true;
    }
    // A list box, or the ▼ that opened its list: the arrows move in the open list.
    const bool listBox = proxy->result() == hit::EffectBox || proxy->result() == hit::ResponseBox ||
                         proxy->result() == hit::LightArrow || proxy->result() == hit::ResponseArrow;
    bool done = false;
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // If the list takes no choice, Enter or Space acts as a plain press, as on any other
            // region.
            if (listBox && m_model.chooseInList()) {
                changed();
                return true;
            }
            proxy->press();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Away from a list box done stays false, so the arrows go on to the window.
            done = listBox && m_model.moveInList(key == Qt::Key_Down ? 1 : -1);
            break;
        case Qt::Key_Escape:
            done = listBox && m_model.closeList();
            break;
        default:
            return false;
    }
    if (done) changed();
    return done;
}

}  // namespace korvex
