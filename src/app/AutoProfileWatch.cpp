/*
 * Runs a focus watcher on the Qt event loop and hands what it reports to AutoProfiles, which
 * decides about switching. The constructor, setShown(), askFocus(), the end of the m_asked timer
 * and the change notices all lead to follow(), which compares what is wanted with what runs and
 * starts or stops the watcher. Events come in through the socket notifier: readable() lets the
 * watcher read, and its listener, take(), passes each event on and sets the timer again. m_problem
 * is shared by these paths, and a watcher with an empty m_problem counts as watching.
 */
#include "app/AutoProfileWatch.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <chrono>

#include "app/Logging.h"
#include "app/QtText.h"
#include "app/focus/GnomeFocusWatcher.h"
#include "app/focus/KWinFocusWatcher.h"
#include "platform/focus/FocusBackendChoice.h"
#include "platform/focus/FocusBackends.h"
#include "session/Session.h"
#include "ui/UserTextQt.h"

namespace korvex {

QString autoStateText(const std::string& state, const QString& why) {
    const QString s = qs(state);
    if (s == QLatin1String("on")) return QCoreApplication::translate("AutoProfiles", "on");
    if (s == QLatin1String("off")) return QCoreApplication::translate("AutoProfiles", "off");
    if (s == QLatin1String("paused")) return QCoreApplication::translate("AutoProfiles", "paused");
    if (s == QLatin1String("held by hand"))
        return QCoreApplication::translate("AutoProfiles", "held by hand");
    if (s == QLatin1String("waiting: edits not saved in a profile"))
        return QCoreApplication::translate("AutoProfiles", "waiting: edits not saved in a profile");
    // Group 1 is the number of seconds and group 2 the optional note. "paused for 20 s" leaves
    // group 2 empty and picks the short text; with "(more than five switches in 30 s)" behind it
    // the long one is taken. Both put 20 in for %1.
    static const QRegularExpression pausedFor(
        QStringLiteral("^paused for (\\d+) s( \\(more than five switches in 30 s\\))?$"));
    if (const auto m = pausedFor.match(s); m.hasMatch())
        return (m.capturedLength(2) ? QCoreApplication::translate(
                                          "AutoProfiles", "paused for %1 s (more than five switches in 30 s)")
                                    : QCoreApplication::translate("AutoProfiles", "paused for %1 s"))
            .arg(m.captured(1));
    static const QLatin1String notWatching("not watching: ");
    if (s.startsWith(notWatching))
        return QCoreApplication::translate("AutoProfiles", "not watching: %1")
            .arg(why.isEmpty() ? s.mid(notWatching.size()) : why);
    return s;
}

namespace {

// The backends that need Qt (D-Bus) are made here; the rest by the platform layer.
FocusWatcherMade makeWindowFocusWatcher(const std::string& backend) {
    if (backend == "kwin") return {std::make_unique<KWinFocusWatcher>(), {}};
    if (backend == "gnome") return {std::make_unique<GnomeFocusWatcher>(), {}};
    return makeFocusWatcher(backend);
}

// A steady clock, so setting the system time does not move a deadline that armTimer() is waiting
// for.
AutoProfiles::Time monotonicNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

AutoProfileWatch::AutoProfileWatch(Session& session, QObject* parent)
    : QObject(parent), m_session(session), m_make(makeWindowFocusWatcher) {
    m_profiles = std::make_unique<AutoProfiles>(session, int(::getpid()), monotonicNow,
                                                [this](std::function<void()> task) {
                                                    // The task runs from the event loop after the
                                                    // current call has returned. With `this` as context
                                                    // object, Qt drops a queued task if the object is
                                                    // destroyed first.
                                                    QMetaObject::invokeMethod(
                                                        this,
                                                        [this, task = std::move(task)] {
                                                            task();
                                                            // The task may have changed when AutoProfiles next
                                                            // wants to be woken.
                                                            armTimer();
                                                        },
                                                        Qt::QueuedConnection);
                                                });
    m_profiles->onChanged([this] { follow(); });
    m_profiles->onSay([this](const Text& line) {
        qCInfo(lcUi).noquote() << "automatic profiles:" << qs(line.english());
        Q_EMIT said(trText(line));
    });
    m_timer.setSingleShot(true);
    // Coarse timers may fire up to 5 % late; the settle time is short enough for that to show.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_profiles->timeReached();
        armTimer();
        Q_EMIT changed();
    });
    m_asked.setSingleShot(true);
    connect(&m_asked, &QTimer::timeout, this, &AutoProfileWatch::follow);
    // settings.json may change under the window (korvexctl auto on): the
    // session's change notice reloads the rules; the watcher follows here.
    std::weak_ptr<AutoProfileWatch*> self = m_self;
    // The notice holds only a weak pointer to m_self, so one that arrives after this object is
    // gone finds it expired and does nothing.
    m_session.subscribe([self](ChangeSet what) {
        if (auto s = self.lock(); s && (what & change::Profiles)) (*s)->follow();
    });
    // Starts watching at once when the settings already ask for it. This uses the default factory:
    // one given later through setWatcherFactory() serves only watchers made after that.
    follow();
}

AutoProfileWatch::~AutoProfileWatch() {
    m_timer.stop();
    // The notifier must go before the watcher whose descriptor it listens on. Left to QObject's
    // child clean-up it would outlive m_watcher, since members are destroyed before the base
    // class.
    delete m_notifier;
    m_notifier = nullptr;
}

void AutoProfileWatch::setShown(bool shown) {
    m_shown = shown;
    follow();
}

// Can be called at any time and as often as needed: it acts only on the difference between what is
// wanted and what runs. As a failed start() leaves m_watcher null, each later call tries again
// while watching is wanted.
void AutoProfileWatch::follow() {
    const AutoProfileSettings& s = m_profiles->settings();
    const bool wanted = s.on || m_shown || m_asked.isActive();
    // A changed backend setting stops the old watcher here, and the next line starts the new one
    // in the same call.
    if (m_watcher && (!wanted || m_startedFor != s.backend)) stop({});
    if (wanted && !m_watcher) start();
    if (!wanted) m_problem = {};
    // A reason is passed only when watching is wanted and does not work. Not wanting it is no
    // problem, so that clears the reason.
    m_profiles->setNotWatching(wanted && !watching() ? std::optional(m_problem.english()) : std::nullopt);
    armTimer();
    Q_EMIT changed();
}

// On failure this returns with m_watcher still null and the reason in m_problem. The watcher is
// kept only once its own start() has succeeded.
void AutoProfileWatch::start() {
    const std::string setting = m_profiles->settings().backend;
    // The setting is kept, not the backend chosen from it, because follow() compares it with the
    // setting.
    m_startedFor = setting;
    const FocusBackendChoice choice = chooseFocusBackend(setting);
    m_backend = qs(choice.backend);
    if (choice.backend.empty()) {
        m_problem = choice.problem;
        return;
    }
    FocusWatcherMade made = m_make(choice.backend);
    if (!made.watcher) {
        m_problem = made.problem;
        return;
    }
    made.watcher->setListener([this](const FocusEvent& e) { take(e); });
    if (!made.watcher->start()) {
        m_problem = made.watcher->problem();
        qCWarning(lcUi).noquote() << "automatic profiles:" << problem();
        return;
    }
    // A desktop may run and still not say what is in front (GNOME's
    // extension disabled): its problem stands until it does.
    m_problem = made.watcher->problem();
    m_watcher = std::move(made.watcher);
    m_notifier = new QSocketNotifier(qintptr(m_watcher->fd()), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &AutoProfileWatch::readable);
}

QString AutoProfileWatch::problem() const {
    return qs(m_problem.english());
}

QString AutoProfileWatch::problemShown() const {
    return trText(m_problem);
}

// Notifier first, then the watcher that owns the descriptor. m_backend stays, so the window can
// still name the backend that failed.
void AutoProfileWatch::stop(const Text& problem) {
    delete m_notifier;
    m_notifier = nullptr;
    m_watcher.reset();
    m_problem = problem;
    // What was in front then is not known to be in front any more.
    m_inFront = {};
}

std::optional<FocusEvent> AutoProfileWatch::askFocus() {
    // Read before the timer is started, which would make it true. Only the first ask needs
    // follow(); one made within the ten seconds just starts them over.
    const bool was = m_asked.isActive();
    m_asked.start(kAskedForMs);
    if (!was) follow();
    // Right after a first ask the watcher may have reported nothing yet, so the caller gets
    // nothing and has to ask again.
    if (!m_watcher || !m_watcher->reported()) return std::nullopt;
    return m_watcher->current();
}

void AutoProfileWatch::take(const FocusEvent& e) {
    // Titles stay out of the log.
    qCDebug(lcUi).noquote() << "in front:" << qs(e.describe(false));
    // The switcher ignores this program's windows itself; it hears every event.
    m_profiles->focus(e);
    if (!ownWindow(e, int(::getpid()))) m_inFront = e;
    // The event may have set, moved or dropped the time at which AutoProfiles wants to be woken.
    armTimer();
    Q_EMIT changed();
}

void AutoProfileWatch::takeProblem() {
    const Text& now = m_watcher->problem();
    // This runs after every successful read, so an unchanged problem returns here without a log
    // line or a signal.
    if (now.english() == m_problem.english()) return;
    m_problem = now;
    qCInfo(lcUi).noquote() << "automatic profiles:" << (now.empty() ? QStringLiteral("watching") : problem());
    if (!now.empty()) m_inFront = {};
    m_profiles->setNotWatching(now.empty() ? std::nullopt : std::optional(now.english()));
    Q_EMIT changed();
}

void AutoProfileWatch::readable() {
    if (!m_watcher) return;
    // True means the watcher goes on, though its problem may have changed; false means it is
    // finished and has to be removed.
    if (m_watcher->readable()) return takeProblem();
    // The desktop went away (the X server ended, the compositor restarted).
    const Text why = m_watcher->problem();
    qCWarning(lcUi).noquote() << "automatic profiles:" << qs(why.english());
    // `why` is a copy because stop() destroys the watcher that gave it. The next follow() makes a
    // new watcher if one is still wanted.
    stop(why);
    m_profiles->setNotWatching(why.english());
    Q_EMIT changed();
}

// Sets the one timer to the next time AutoProfiles asks for, replacing any earlier one. Call it
// after whatever may change that time.
void AutoProfileWatch::armTimer() {
    const auto at = m_profiles->wakeAt();
    if (!at) {
        m_timer.stop();
        return;
    }
    // Rounded up so the timer does not fire before the deadline: 1.2 ms left becomes 2 ms, where
    // cutting off would give 1 ms and wake too early. A deadline already past becomes 0 and fires
    // on the next pass of the event loop.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*at - m_profiles->now());
    m_timer.start(int(std::max<long long>(0, left.count())));
}

}  // namespace korvex
