#pragma once
// Whether the desktop has a tray to show the icon in, told when that changes.
// Two kinds count: a StatusNotifier host (KDE Plasma, GNOME's AppIndicator
// extension, swaybar, waybar, Xfce: Qt's D-Bus tray icon talks to it) and, on
// X11, an XEmbed tray (the owner of the _NET_SYSTEM_TRAY_Sn selection).
// Nothing is polled: the session bus says when the StatusNotifierWatcher's
// owner changes and when hosts register with it; the X server says when a
// tray manager takes the selection (its MANAGER message on the root window)
// and when that window goes.
//
// The answer is found without asking QSystemTrayIcon: Qt decides once per
// process whether its D-Bus tray can be used, at the first such question, so
// the icon is made only once a tray is there.

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace korvex {

class TrayWatch : public QObject {
    Q_OBJECT
public:
    explicit TrayWatch(QObject* parent = nullptr);
    ~TrayWatch() override;

    bool present() const { return m_statusNotifier || m_xembed; }

Q_SIGNALS:
    void changed(bool present);

private Q_SLOTS:
    void askStatusNotifierHost();

private:
    void setStatusNotifier(bool on);
    void watchX11();
    void readX11Events();
    void followTrayOwner();
    void setXEmbed(bool on);
    void set(bool& kind, bool on, const char* what);

    bool m_statusNotifier = false;
    bool m_xembed = false;
    struct X11;
    std::unique_ptr<X11> m_x11;
};

}  // namespace korvex
