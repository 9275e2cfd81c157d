#pragma once
// Automatic profiles in the window: the focus watcher the desktop calls for,
// read on the window thread's event loop through a socket notifier, the
// switcher's one timer, and the session's automatic profiles over them. The
// watcher runs only while it is needed (the feature on, or the rules window
// open), so with the feature off nothing wakes the program.
//
// Lives on the window thread.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/focus/FocusBackends.h"
#include "platform/focus/FocusWatcher.h"
#include "session/AutoProfiles.h"

class QSocketNotifier;

namespace korvex {

class Session;

// The switcher's state ("on", "paused for 20 s", "not watching: ..."), which
// korvexctl and the status feed give in English, in the window's language,
// with `why` the reason for "not watching" as the window says it; a form this
// does not know stays as it is.
QString autoStateText(const std::string& state, const QString& why = {});

class AutoProfileWatch : public QObject {
    Q_OBJECT
public:
    AutoProfileWatch(Session& session, QObject* parent = nullptr);
    ~AutoProfileWatch() override;

    AutoProfiles& profiles() { return *m_profiles; }
    // Where watchers come from (tests bring a stand-in desktop).
    void setWatcherFactory(std::function<FocusWatcherMade(const std::string& backend)> make) {
        m_make = std::move(make);
    }
    // The rules window is open: watch even while the feature is off, for its live line.
    void setShown(bool shown);
    // The settings changed (on, off, backend), from anywhere: start, stop or
    // replace the watcher. AutoProfiles calls it on every change.
    void follow();

    // "x11", "sway", ... (empty when none fits) and why it is not working
    // (empty when it is): in English for korvexctl, and as the window says it.
    QString backend() const { return m_backend; }
    QString problem() const;
    QString problemShown() const;
    // A watcher runs and reports the window in front.
    bool watching() const { return m_watcher != nullptr && m_problem.empty(); }
    // The window in front as far as automatic profiles go: this program's own
    // windows (the rules window a click has just brought forward) leave the
    // application before them in place, so what is shown, followed and made a
    // rule of is the last application that is not this program.
    const FocusEvent& inFront() const { return m_inFront; }
    // For korvexctl focus: what the watcher last reported, own windows
    // included; nothing while it knows nothing yet. The watcher runs for
    // kAskedFor after each ask, even with automatic profiles off.
    std::optional<FocusEvent> askFocus();
    static constexpr int kAskedForMs = 10000;

Q_SIGNALS:
    // A line for the user (the flap guard, edits in the way, a refused switch).
    void said(const QString& line);
    // The window in front, the backend or its state changed.
    void changed();

private:
    void start();
    void stop(const Text& problem);
    void readable();
    void armTimer();
    void take(const FocusEvent& e);
    // The watcher's problem as it is now (a desktop that says it while running).
    void takeProblem();

    Session& m_session;
    std::unique_ptr<AutoProfiles> m_profiles;
    std::function<FocusWatcherMade(const std::string&)> m_make;
    std::unique_ptr<FocusWatcher> m_watcher;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_timer;
    QTimer m_asked;  // runs while korvexctl focus asked lately
    QString m_backend;
    Text m_problem;
    FocusEvent m_inFront;
    bool m_shown = false;
    std::string m_startedFor;  // the backend setting the watcher was made for
    std::shared_ptr<AutoProfileWatch*> m_self = std::make_shared<AutoProfileWatch*>(this);
};

}  // namespace korvex
