#include "app/MainWindowAccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "ui/CBitSlider.h"

namespace korvex {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect qrect(const PixelRect& r) {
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
    }
    return QAccessible::Client;
}

}  // namespace

const std::vector<RegionInfo>& regionInfos() {
    // Focusable entries are listed in the order Tab visits them: the panel top
    // to bottom, then the bottom bar left to right. The sliders join in
    // MainWindowAccess's constructor.
    static const std::vector<RegionInfo> infos = {
        {hit::Help, "Help", RegionRole::Button, true},
        {kHelpReset, "Reset", RegionRole::Button, true},
        {kHelpUpdateFirmware, "Update Firmware", RegionRole::Button, true},
        {hit::EffectBox, "Effect", RegionRole::ComboBox, true},
        {hit::DirectionTop, "Direction up", RegionRole::RadioButton, true},
        {hit::DirectionBottom, "Direction down", RegionRole::RadioButton, true},
        {hit::DirectionRight, "Direction right", RegionRole::RadioButton, true},
        {hit::DirectionLeft, "Direction left", RegionRole::RadioButton, true},
        {hit::KeymapToggle, "Keymap", RegionRole::RadioButton, true},
        {hit::DiyToggle, "DIY", RegionRole::RadioButton, true},
        {hit::Swatch0 + 0, "Colour 1", RegionRole::RadioButton, true},
        {hit::Swatch0 + 1, "Colour 2", RegionRole::RadioButton, true},
        {hit::Swatch0 + 2, "Colour 3", RegionRole::RadioButton, true},
        {hit::Swatch0 + 3, "Colour 4", RegionRole::RadioButton, true},
        {hit::Swatch0 + 4, "Colour 5", RegionRole::RadioButton, true},
        {hit::Swatch0 + 5, "Colour 6", RegionRole::RadioButton, true},
        {hit::Swatch0 + 6, "Colour 7", RegionRole::RadioButton, true},
        {hit::SwatchMulti, "Multi-colour", RegionRole::RadioButton, true},
        {hit::MacroManager, "Macro Manager", RegionRole::Button, true},
        {hit::GameModeOn, "Game Mode on", RegionRole::RadioButton, true},
        {hit::GameModeOff, "Game Mode off", RegionRole::RadioButton, true},
        {hit::WinLockOn, "Win Lock on", RegionRole::RadioButton, true},
        {hit::WinLockOff, "Win Lock off", RegionRole::RadioButton, true},
        {hit::ResponseBox, "Response Time", RegionRole::ComboBox, true},
        {hit::Profile, "Profile", RegionRole::Button, true},
        {hit::Close, "Close", RegionRole::Button, true},
        {hit::Apply, "Apply", RegionRole::Button, true},
        {hit::Minimise, "Minimise to the tray", RegionRole::Button, false},
        {hit::CloseButton, "Exit", RegionRole::Button, false},
        {hit::Logo, "Homepage", RegionRole::Link, false},
        {hit::LightHeader, "Light", RegionRole::Heading, false},
        {hit::GameModeHeader, "Game Mode", RegionRole::Heading, false},
        {hit::ResponseHeader, "Response Time settings", RegionRole::Heading, false},
        {hit::ReportRateHeader, "Report Rate", RegionRole::Heading, false},
    };
    return infos;
}

PixelRect regionRect(int result) {
    if (result >= kHelpReset && result <= kHelpUpdateFirmware) {
        const int top = kHelpMenuRect.top + kHelpRowHeight * (result - kHelpRowResult);
        return {kHelpMenuRect.left, top, kHelpMenuRect.right, top + kHelpRowHeight - 1};
    }
    for (const HitRegion& h : kHitRegions)
        if (h.result == result) return h.rect;
    return {};
}

QString keyAccessibleName(int k) {
    switch (k) {  // the four keys above the numeric pad show pictures, not names
        case 16:
            return QStringLiteral("Volume down");
        case 17:
            return QStringLiteral("Media player");
        case 18:
            return QStringLiteral("Play/Pause");
        case 19:
            return QStringLiteral("Volume up");
        default:
            return qs(kKeyGeometry[static_cast<std::size_t>(k)].label);
    }
}

// A region's stand-in: no picture, no mouse; focus, keys and accessibility.
class RegionProxy final : public QWidget {
public:
    RegionProxy(QWidget* window, MainWindowAccess* owner, int result, int key, const QString& name,
                RegionRole role, bool focusable, const QRect& rect)
        : QWidget(window), m_owner(owner), m_result(result), m_key(key), m_role(role) {
        setObjectName(name);
        setAccessibleName(name);
        setGeometry(rect);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    }
    int result() const { return m_result; }
    int key() const { return m_key; }
    RegionRole role() const { return m_role; }
    MainWindowAccess* owner() const { return m_owner; }
    void press() { m_owner->pressed(this); }

protected:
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

class RegionAccessible final : public QAccessibleWidget {
public:
    explicit RegionAccessible(RegionProxy* proxy)
        : QAccessibleWidget(proxy, accessibleRole(proxy->role()), proxy->accessibleName()) {}

    RegionProxy* proxy() const { return static_cast<RegionProxy*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && proxy()->result() != hit::None && proxy()->owner()->hooks().value)
            return proxy()->owner()->hooks().value(proxy()->result());
        if (t == QAccessible::Description && proxy()->role() == RegionRole::Key) return QStringLiteral("key");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (proxy()->role() == RegionRole::RadioButton) {
            s.checkable = true;
            s.checked =
                proxy()->owner()->hooks().checked && proxy()->owner()->hooks().checked(proxy()->result());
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

QAccessibleInterface* regionAccessibleFactory(const QString&, QObject* object) {
    if (auto* proxy = dynamic_cast<RegionProxy*>(object)) return new RegionAccessible(proxy);
    return nullptr;
}

}  // namespace

MainWindowAccess::MainWindowAccess(QWidget* window, CBitSlider* brightness, CBitSlider* speed,
                                   CBitSlider* reportRate, Hooks hooks)
    : QObject(window), m_window(window), m_hooks(std::move(hooks)) {
    static const bool installed = [] {
        QAccessible::installFactory(regionAccessibleFactory);
        return true;
    }();
    (void)installed;

    brightness->setAccessibleName(QStringLiteral("Brightness"));
    speed->setAccessibleName(QStringLiteral("Speed"));
    reportRate->setAccessibleName(QStringLiteral("Report Rate"));

    for (const RegionInfo& info : regionInfos()) {
        auto* p = new RegionProxy(window, this, info.result, -1, QString::fromUtf8(info.name), info.role,
                                  info.focusable, qrect(regionRect(info.result)));
        p->installEventFilter(this);
        m_regions.push_back(p);
        if (!info.focusable) continue;
        m_chain.push_back(p);
        // The sliders sit between the colours and the macro manager (brightness
        // above speed), and under the response time.
        if (info.result == hit::SwatchMulti) {
            m_chain.push_back(brightness);
            m_chain.push_back(speed);
        }
        if (info.result == hit::ResponseBox) m_chain.push_back(reportRate);
    }
    for (int k = 0; k < kViewKeyCount; ++k) {
        auto* p = new RegionProxy(window, this, hit::None, k, keyAccessibleName(k), RegionRole::Key, false,
                                  qrect(kKeyGeometry[static_cast<std::size_t>(k)].windowRect()));
        m_keys.push_back(p);
    }
    for (CBitSlider* s : {brightness, speed, reportRate}) {
        s->setFocusPolicy(Qt::StrongFocus);
        s->installEventFilter(this);
    }
    for (std::size_t i = 1; i < m_chain.size(); ++i) QWidget::setTabOrder(m_chain[i - 1], m_chain[i]);
}

MainWindowAccess::~MainWindowAccess() {
    // A stand-in that had focus loses it as it goes: no ring to move then.
    blockSignals(true);
    const auto regions = std::exchange(m_regions, {});
    const auto keys = std::exchange(m_keys, {});
    qDeleteAll(regions);
    qDeleteAll(keys);
}

const MainWindowAccess::Hooks& MainWindowAccess::hooks() const {
    return m_hooks;
}

void MainWindowAccess::sync() {
    for (RegionProxy* p : m_regions) {
        const bool shown = !m_hooks.shown || m_hooks.shown(p->result());
        if (p->isVisibleTo(m_window) != shown) p->setVisible(shown);
    }
}

QWidget* MainWindowAccess::ringed() const {
    return m_ringed && m_ringed->isVisible() && m_ringed->hasFocus() ? m_ringed.data() : nullptr;
}

QWidget* MainWindowAccess::proxyFor(int result) const {
    for (RegionProxy* p : m_regions)
        if (p->result() == result) return p;
    return nullptr;
}

QWidget* MainWindowAccess::keyProxy(int key) const {
    return key >= 0 && key < static_cast<int>(m_keys.size()) ? m_keys[static_cast<std::size_t>(key)]
                                                             : nullptr;
}

bool MainWindowAccess::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A ring where the keyboard brought the focus; a click shows where it is already.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        m_ringed = reason == Qt::MouseFocusReason ? nullptr : qobject_cast<QWidget*>(watched);
        Q_EMIT ringChanged();
    } else if (event->type() == QEvent::FocusOut) {
        if (m_ringed == watched) m_ringed = nullptr;
        Q_EMIT ringChanged();
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowAccess::pressed(RegionProxy* proxy) {
    if (!m_hooks.press) return;
    const QRect r = proxy->geometry();
    m_hooks.press(r.center());
}

bool MainWindowAccess::keyOnProxy(RegionProxy* proxy, int key) {
    const bool listBox = proxy->result() == hit::EffectBox || proxy->result() == hit::ResponseBox;
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (listBox && m_hooks.chooseInList && m_hooks.chooseInList()) return true;
            proxy->press();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            return listBox && m_hooks.moveInList && m_hooks.moveInList(key == Qt::Key_Down ? 1 : -1);
        case Qt::Key_Escape:
            return listBox && m_hooks.closeList && m_hooks.closeList();
        default:
            return false;
    }
}

}  // namespace korvex
