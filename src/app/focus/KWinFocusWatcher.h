#pragma once
// The window in front on KDE Plasma (5 and 6, Wayland or X11): KWin tells it
// only to its own scripts, so a small KWin script is written to
// $XDG_RUNTIME_DIR (mode 0600), loaded through KWin's scripting interface on
// the session bus, and calls back WindowActivated(desktop file, resource
// name, resource class, caption, pid) on an object of ours at each
// activation. Each copy of the program has a script name and file of its own
// (from its unique name on the bus), so copies never unload each other's;
// scripts left by copies that ended without unloading theirs (their name has
// no owner any more) are unloaded at start. A call is taken only
// from the current owner of org.kde.KWin; anyone else is refused. When KWin
// restarts (its name gets a new owner) the script is loaded again; at the end
// it is unloaded. The executable is looked up from the pid.
//
// The calls arrive on the window thread's event loop; they are handed to the
// owner through a pipe like any other backend's events (PipedFocusWatcher).
//
// Window thread.

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/focus/PipedFocusWatcher.h"

class QDBusServiceWatcher;

namespace korvex {

inline constexpr const char* kKWinFocusPath = "/org/korvex/configurator/focus";
inline constexpr const char* kKWinFocusInterface = "org.korvex.configurator.Focus";
// The script's name is this plus the loading connection's unique name (":1.42" -> "1_42").
inline constexpr const char* kKWinScriptPrefix = "korvex-focus-";

// The script KWin runs; `service` is the bus name it calls back.
QString kwinFocusScript(const QString& service);

class KWinFocusCallback : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvex.configurator.Focus")
public:
    using QObject::QObject;
    std::function<void(FocusEvent)> take;
    int refused = 0;

public Q_SLOTS:
    void WindowActivated(const QString& desktopFile, const QString& resourceName, const QString& resourceClass,
                         const QString& caption, int pid);
};

class KWinFocusWatcher final : public PipedFocusWatcher {
public:
    // `bus`: the session bus (tests bring a private one).
    explicit KWinFocusWatcher(QDBusConnection bus = QDBusConnection::sessionBus());
    ~KWinFocusWatcher() override;
    KWinFocusWatcher(const KWinFocusWatcher&) = delete;
    KWinFocusWatcher& operator=(const KWinFocusWatcher&) = delete;

    std::string_view backend() const override { return "kwin"; }
    // False when the script cannot even be written; KWin's answers come
    // later (starting() until they are in), a refusal as problem().
    bool start() override;
    bool starting() const override { return !m_answered; }

    // Calls refused because they did not come from KWin.
    int refusedCalls() const { return m_callback.refused; }
    const QString& scriptFile() const { return m_script; }
    const QString& scriptName() const { return m_name; }

private:
    // Writes the script and asks KWin to load and run it, without waiting:
    // KWin takes calls in the order they are sent, and its answers are taken
    // as they come (each within 3 s or given up on). False, with problem()
    // set, when the script cannot be written.
    bool loadScript();
    void load(unsigned loadNumber);
    void run(unsigned loadNumber, int scriptId);
    void settle(Text problem);
    // Asks KWin to unload a script; `wait`: for its answer (only at the end).
    QDBusPendingCall unloadScript(const QString& name, bool wait = false);
    // Scripts of copies that are gone (their bus name has no owner): their
    // files removed, their names to unload.
    QStringList unloadLeftovers(const QString& runtime);

    QDBusConnection m_bus;
    KWinFocusCallback m_callback;
    QDBusServiceWatcher* m_kwinWatcher = nullptr;
    QString m_script;
    QString m_name;
    bool m_registered = false;
    unsigned m_loads = 0;  // a newer load makes an older one's answers count for nothing
    bool m_answered = false;
};

}  // namespace korvex
