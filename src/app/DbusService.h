#pragma once
// The window's service on the session bus (data/dbus/org.korvex.configurator.xml):
// the active profile, the profiles, whether the keyboard is connected and busy,
// the OpenRGB SDK server's port as properties that announce their changes, the profile switch, Apply and
// showing the window as methods, and signals for a changed profile and a
// failed Apply. Each method is one session call, the same the tray and
// korvexctl make, with the same refusals, returned as D-Bus errors whose
// message is one line.
//
// A method that writes the keyboard answers once the keyboard has taken it
// (or refused it); the window keeps running meanwhile. Lives on the window
// thread.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "session/StatusFeed.h"

namespace korvex {

class Session;

inline constexpr const char* kDbusServiceName = "org.korvex.configurator";
inline constexpr const char* kDbusObjectPath = "/org/korvex/configurator";
inline constexpr const char* kDbusInterface = "org.korvex.configurator";

class DbusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvex.configurator")
    Q_PROPERTY(QString ActiveProfile READ activeProfile)
    Q_PROPERTY(bool ActiveProfileEdited READ activeProfileEdited)
    Q_PROPERTY(QStringList Profiles READ profiles)
    Q_PROPERTY(bool KeyboardConnected READ keyboardConnected)
    Q_PROPERTY(bool Busy READ busy)
    Q_PROPERTY(uint OpenRgbPort READ openRgbPort)

public:
    // `showWindow`: what ShowWindow does (the tray's double-click).
    DbusService(Session& session, std::function<void()> showWindow, QObject* parent = nullptr);
    ~DbusService() override;

    // Puts the object on `bus` and takes the service name. False, with
    // `error`, when the bus cannot be reached or another copy owns the name.
    bool registerOn(QDBusConnection bus, QString& error);

    QString activeProfile() const;
    bool activeProfileEdited() const;
    QStringList profiles() const;
    bool keyboardConnected() const;
    bool busy() const;
    // The port the OpenRGB SDK server listens on; 0 while it does not.
    uint openRgbPort() const;

public Q_SLOTS:
    void LoadProfile(const QString& name);
    QString NextProfile();
    QString PreviousProfile();
    void Apply();
    void ShowWindow();

Q_SIGNALS:
    void ProfileChanged(const QString& name, const QString& reason);
    void ApplyFailed(const QString& message);

private:
    QString step(int by);
    // Answers the call being handled once the Apply it started has ended;
    // at once with an error when it did not start.
    void answerAfterApply(const ActionResult& started, const QVariant& value);
    void heard(const json::Value& event);
    void applyEnded(const ActionResult& r);
    void announceProperties(const SessionStatus& before);
    void refuse(const QString& errorName, const std::string& message);

    Session& m_session;
    std::function<void()> m_showWindow;
    StatusFeed m_feed;
    SessionStatus m_announced;
    std::optional<QDBusConnection> m_bus;
    // The call waiting for its Apply to end, and what it answers with.
    std::optional<QDBusMessage> m_waiting;
    QVariant m_waitingValue;
    std::shared_ptr<DbusService*> m_self = std::make_shared<DbusService*>(this);
};

}  // namespace korvex
