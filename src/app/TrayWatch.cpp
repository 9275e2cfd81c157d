/*
 * Keeps two flags, one for a StatusNotifier host on the session bus and one for an X11 tray, and
 * reports when their combined answer flips. The constructor fills both before it returns, so
 * present() can be used at once. Later news arrives through D-Bus signals or a socket notifier on
 * a private xcb connection; either only triggers a fresh question, and the answer goes through
 * set(), which decides whether to emit changed().
 */
#include "app/TrayWatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <string>

#include "app/Logging.h"
#include "app/XcbAtom.h"

namespace korvex {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

// Whether a StatusNotifier host has registered with the watcher.
QDBusMessage hostQuestion() {
    // Properties.Get takes the interface and the property name and answers with a variant, which
    // is why readers of the reply unwrap a QDBusVariant.
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    return get;
}

}  // namespace

// A connection of its own to the X server, so the tray's comings and goings
// arrive here without reaching into Qt's.
struct TrayWatch::X11 {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t selection = XCB_ATOM_NONE;  // _NET_SYSTEM_TRAY_Sn
    xcb_atom_t manager = XCB_ATOM_NONE;    // MANAGER
    // The selection's owner as last read; readX11Events() compares destroyed windows with it.
    xcb_window_t owner = XCB_NONE;
    // Its QObject parent, the TrayWatch, owns it, not this struct.
    QSocketNotifier* notifier = nullptr;
    // Also runs when watchX11() gives up early: xcb_connect() returns an object even on failure,
    // and that has to be disconnected too.
    ~X11() {
        if (connection) xcb_disconnect(connection);
    }
};

TrayWatch::TrayWatch(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto* owner =
            new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayWatch::askStatusNotifierHost);
        // Both signals lead to the same question, so the flag follows the property's value and not
        // the signal that came.
        for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(kWatcherService, kWatcherPath, kWatcherInterface, QString::fromLatin1(signal), this,
                        SLOT(askStatusNotifierHost()));
        // Once, at start, and answered before the window decides where it goes.
        if (bus.interface()->isServiceRegistered(kWatcherService)) {
            // Blocks for at most two seconds. An error, a timeout or an empty reply leaves the
            // flag false. It is written directly, not through set(), as nobody can be connected to
            // changed() during construction.
            const QDBusMessage reply = bus.call(hostQuestion(), QDBus::Block, 2000);
            m_statusNotifier = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                               qvariant_cast<QDBusVariant>(reply.arguments().front()).variant().toBool();
        }
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) watchX11();
    qCDebug(lcUi) << "tray: StatusNotifier host" << m_statusNotifier << "X11 tray" << m_xembed;
}

// Defined here because the unique_ptr needs the complete X11 type to delete it.
TrayWatch::~TrayWatch() = default;

void TrayWatch::askStatusNotifierHost() {
    // Asynchronous, so a slow bus does not stall the event loop. The pending call is a child of
    // this object and cannot outlive it; otherwise it deletes itself once answered.
    auto* call =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(hostQuestion(), 2000), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusVariant> r = *w;
        // No watcher (it went) or no answer: no host.
        setStatusNotifier(!r.isError() && r.value().variant().toBool());
        w->deleteLater();
    });
}

void TrayWatch::setStatusNotifier(bool on) {
    set(m_statusNotifier, on, "StatusNotifier host");
}

void TrayWatch::setXEmbed(bool on) {
    set(m_xembed, on, "X11 tray");
}

// `kind` refers to one of the two flags. present() is read before and after the write, so
// changed() is emitted only when the combined answer flips: if the X11 tray goes while a
// StatusNotifier host stays, present() remains true and nothing is emitted.
void TrayWatch::set(bool& kind, bool on, const char* what) {
    if (on == kind) return;
    const bool before = present();
    kind = on;
    qCDebug(lcUi) << "tray:" << what << on;
    if (present() != before) Q_EMIT changed(present());
}

void TrayWatch::watchX11() {
    int screen = 0;
    auto x = std::make_unique<X11>();
    x->connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(x->connection)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x->connection));
    // xcb_connect() gave the display's default screen number; for screen 1 this steps once. If the
    // iterator runs out first, there is no such screen and X11 watching stays off.
    for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) return;
    x->root = it.data->root;
    // Each screen has its own tray selection: _NET_SYSTEM_TRAY_S0 for screen 0.
    x->selection = xcbAtom(x->connection, "_NET_SYSTEM_TRAY_S" + std::to_string(screen));
    x->manager = xcbAtom(x->connection, "MANAGER");
    // A tray manager announces itself with a MANAGER message to the root window.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Asked for before the owner is read, so a tray that starts in between is still announced.
    xcb_change_window_attributes(x->connection, x->root, XCB_CW_EVENT_MASK, &mask);
    x->notifier = new QSocketNotifier(xcb_get_file_descriptor(x->connection), QSocketNotifier::Read, this);
    connect(x->notifier, &QSocketNotifier::activated, this, &TrayWatch::readX11Events);
    // Must be set before followTrayOwner(), which dereferences it.
    m_x11 = std::move(x);
    followTrayOwner();
}

void TrayWatch::followTrayOwner() {
    X11& x = *m_x11;
    // Waits for the server's answer; no reply counts as no owner. The reply is malloc'ed by xcb
    // and freed here.
    xcb_get_selection_owner_reply_t* r = xcb_get_selection_owner_reply(
        x.connection, xcb_get_selection_owner(x.connection, x.selection), nullptr);
    x.owner = r ? r->owner : XCB_NONE;
    std::free(r);
    if (x.owner != XCB_NONE) {
        // Its window's end is the tray's end.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(x.connection, x.owner, XCB_CW_EVENT_MASK, &mask);
    }
    // Requests are only buffered until flushed; without this the server might not learn of the
    // event mask while the program sits waiting for events.
    xcb_flush(x.connection);
    setXEmbed(x.owner != XCB_NONE);
}

void TrayWatch::readX11Events() {
    X11& x = *m_x11;
    // Collected over the whole queue, so a burst of events costs one owner query.
    bool recheck = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(x.connection)) {
        // The top bit marks events sent by another client, as MANAGER messages are; it is masked
        // off to get the type.
        switch (e->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE: {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                // Other managers announce themselves with MANAGER too; the second data word names
                // the selection taken.
                if (m->type == x.manager && m->format == 32 && m->data.data32[1] == x.selection)
                    recheck = true;
                break;
            }
            case XCB_DESTROY_NOTIFY:
                // The end of a former owner's window, after another tray took over, does not match
                // and is ignored.
                if (reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == x.owner) recheck = true;
                break;
            default:
                break;
        }
        std::free(e);
    }
    // xcb_poll_for_event() returns null both for an empty queue and for a broken connection, so
    // the two are told apart here. A closed socket stays readable and would keep the notifier
    // firing.
    if (xcb_connection_has_error(x.connection)) {
        // The X server went; the program goes with it soon.
        x.notifier->setEnabled(false);
        return;
    }
    if (recheck) followTrayOwner();
}

}  // namespace korvex
