#pragma once
// The window in front on GNOME Shell (Wayland and X11). The shell gives
// ordinary programs no focused-window interface, so the package ships a
// small Shell extension ("Korvex focus", focus@korvex.org, in two variants:
// GNOME 42 to 44 and 45 and later) that exports org.korvex.Focus at
// /org/korvex/Focus on the shell's own bus connection: GetFocus, and a
// FocusChanged(app id, title, pid, WM_CLASS instance, WM_CLASS class)
// signal (an extension loaded before an update sends the first three only).
// This watcher subscribes to the signal and asks once whenever the
// extension becomes enabled or the shell restarts; the extension never
// calls the program.
//
// The extension's state is followed as the shell announces it
// (org.gnome.Shell.Extensions at /org/gnome/Shell, ExtensionStateChanged):
// enabled, disabled, in error, out of date or not found, each with what to
// do, without the watcher ending. The executable is looked up from the pid.
// Nothing waits on the shell: every call to it is answered asynchronously.
//
// Window thread.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "platform/focus/PipedFocusWatcher.h"

class QDBusServiceWatcher;

namespace korvex {

inline constexpr const char* kGnomeExtensionUuid = "focus@korvex.org";
inline constexpr const char* kGnomeFocusPath = "/org/korvex/Focus";
inline constexpr const char* kGnomeFocusInterface = "org.korvex.Focus";
// Where GNOME Shell (42 and later) exports its extension interface.
inline constexpr const char* kGnomeShellPath = "/org/gnome/Shell";
inline constexpr const char* kGnomeExtensionsInterface = "org.gnome.Shell.Extensions";

// What the extension says of the window in front: app id (empty when the
// shell ties the window to no application), title, pid, WM_CLASS instance
// and class. The executable is looked up from the pid.
FocusEvent gnomeFocusEvent(const QString& appId, const QString& title, int pid, const QString& instance,
                           const QString& cls);
// The line for an extension state as GNOME Shell reports it (its "state"
// member: 1 enabled, 2 disabled, 3 error, 4 out of date, 6 initialized;
// none: not installed). Empty for enabled.
Text gnomeExtensionProblem(const QVariantMap& info);

class GnomeFocusSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void(FocusEvent)> take;
    std::function<void(const QString&)> stateChanged;

public Q_SLOTS:
    // (ssiss), or (ssi) from an extension loaded before the program's update.
    void focusChanged(const QDBusMessage& m);
    void extensionStateChanged(const QString& uuid, const QVariantMap&) {
        if (stateChanged) stateChanged(uuid);
    }
};

class GnomeFocusWatcher final : public PipedFocusWatcher {
public:
    explicit GnomeFocusWatcher(QDBusConnection bus = QDBusConnection::sessionBus());
    ~GnomeFocusWatcher() override;
    GnomeFocusWatcher(const GnomeFocusWatcher&) = delete;
    GnomeFocusWatcher& operator=(const GnomeFocusWatcher&) = delete;

    std::string_view backend() const override { return "gnome"; }
    // False only without a session bus; with the extension not (yet) working,
    // it runs and problem() says why until the shell says it is enabled.
    bool start() override;

    // Asks the shell to enable the extension (the Enable button). Empty when
    // it did; else why not. The shell loads it at once; the watcher hears
    // of it.
    static Text enableExtension(QDBusConnection bus = QDBusConnection::sessionBus());

    // True until the shell has answered the first time (or been given up on).
    bool starting() const override { return !m_answered; }

private:
    // Asks the shell for the extension's state and, when enabled, for what
    // is in front, without waiting: the answers are taken as they come (on
    // this thread, from its event loop), each within 2 s or given up on. A
    // newer check makes the answers of an older one count for nothing.
    void check();
    void askFocus(unsigned checkNumber);
    // What the check found: the problem, or none.
    void settle(Text problem);

    QDBusConnection m_bus;
    GnomeFocusSignal m_signal;  // also the context of the answers' watchers
    QDBusServiceWatcher* m_shellWatcher = nullptr;
    unsigned m_checks = 0;
    bool m_answered = false;
};

}  // namespace korvex
