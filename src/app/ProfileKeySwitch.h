#pragma once
// The window's end of the profile key (session/ProfileKey.h): a reported key
// that is a profile key starts a short quiet timer instead of the launcher;
// when the timer runs out the presses are switched for in one go, and once
// the keyboard holds the profile one desktop notification says which profile
// is active now (org.freedesktop.Notifications, the same bubble replaced on
// each switch; off when the settings say so).
//
// Lives on the window thread.

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "session/ProfileKey.h"

namespace korvex {

class Session;

// One desktop notification, replaced each time it is shown again.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void show(const QString& summary, const QString& body) = 0;
};

// Through org.freedesktop.Notifications on the session bus; silent where no
// notification server runs.
class BusNotifier final : public DesktopNotifier {
public:
    void show(const QString& summary, const QString& body) override;

private:
    uint m_id = 0;  // the bubble to replace
};

class ProfileKeySwitch : public QObject {
    Q_OBJECT
public:
    // `settingsFile`: where the notification setting is read at each switch.
    ProfileKeySwitch(Session& session, std::filesystem::path settingsFile,
                     std::unique_ptr<DesktopNotifier> notifier, QObject* parent = nullptr);

    // A key the keyboard reported: true when it was a profile key (taken here).
    bool press(Byte code);
    // How long the key must be quiet before the switch starts.
    void setQuietTime(std::chrono::milliseconds t) { m_quiet.setInterval(int(t.count())); }
    const ProfileKey& key() const { return m_key; }

Q_SIGNALS:
    // A switch could not start (no other profile, no keyboard): the line to show.
    void refused(const QString& message);

private:
    void fire();
    void actionEnded(bool ok);

    Session& m_session;
    std::filesystem::path m_settingsFile;
    std::unique_ptr<DesktopNotifier> m_notifier;
    ProfileKey m_key;
    QTimer m_quiet;
    bool m_waitingForEdits = false;  // presses wait for edits in no profile to be kept or dropped
    std::shared_ptr<ProfileKeySwitch*> m_self = std::make_shared<ProfileKeySwitch*>(this);
};

}  // namespace korvex
