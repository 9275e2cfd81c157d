#pragma once
// The window in front on GNOME Shell (Wayland and X11). The shell gives
// ordinary programs no focused-window interface, so the package ships a
// small Shell extension ("Korvex focus", focus@korvex.org, in two variants:
// GNOME 42 to 44 and 45 and later) that exports org.korvex.Focus at
// /org/korvex/Focus on the shell's own bus connection: GetFocus, and a
// FocusChanged(app id, title, pid) signal. This watcher subscribes to the
// signal, asks once at start and again whenever the shell restarts; the
// extension never calls the program.
//
// Window thread.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/focus/PipedFocusWatcher.h"

class QDBusServiceWatcher;

namespace korvex {

inline constexpr const char* kGnomeExtensionUuid = "focus@korvex.org";
inline constexpr const char* kGnomeFocusPath = "/org/korvex/Focus";
inline constexpr const char* kGnomeFocusInterface = "org.korvex.Focus";

class GnomeFocusSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void(const QString&, const QString&, int)> take;

public Q_SLOTS:
    void focusChanged(const QString& appId, const QString& title, int pid) {
        if (take) take(appId, title, pid);
    }
};

class GnomeFocusWatcher final : public PipedFocusWatcher {
public:
    explicit GnomeFocusWatcher(QDBusConnection bus = QDBusConnection::sessionBus());
    ~GnomeFocusWatcher() override;
    GnomeFocusWatcher(const GnomeFocusWatcher&) = delete;
    GnomeFocusWatcher& operator=(const GnomeFocusWatcher&) = delete;

    std::string_view backend() const override { return "gnome"; }
    bool start() override;

    // Asks the shell to enable the extension (the Enable button). Empty when
    // it did; else why not. A new login is needed once for the shell to load it.
    static std::string enableExtension(QDBusConnection bus = QDBusConnection::sessionBus());

private:
    // GetFocus once; false when the extension does not answer.
    bool ask();

    QDBusConnection m_bus;
    GnomeFocusSignal m_signal;
    QDBusServiceWatcher* m_shellWatcher = nullptr;
};

}  // namespace korvex
