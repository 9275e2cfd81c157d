// A tray for the tests: a StatusNotifierWatcher with one host, as a panel
// with a tray (waybar, swaybar, GNOME's AppIndicator extension) offers on the
// session bus, started whenever the test wants the tray to appear.
// It prints "item SERVICE" when an icon registers, and reads commands about
// the last icon registered:
//   activate     a click on the icon (the item's Activate)
//   tooltip      prints "tooltip TITLE" (lines joined with " / ")
//   menu         prints "menu LABEL" for each entry of its menu (com.canonical.dbusmenu)
//   click LABEL  chooses that menu entry, as a click on it in the panel does
//   quit         the tray goes away
// Usage: korvex_tray_host (on the session bus of DBUS_SESSION_BUS_ADDRESS)

#include <unistd.h>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <string>

class Watcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    bool hostRegistered() const { return true; }
    QStringList items() const { return m_items; }
    int protocolVersion() const { return 0; }
    QString lastItem() const { return m_items.isEmpty() ? QString() : m_items.back(); }

public Q_SLOTS:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service) {
        // An item may give its bus name or only its object path (then the sender is the name).
        const QString name = service.startsWith(QLatin1Char('/')) ? message().service() : service;
        m_items << name;
        std::printf("item %s\n", qPrintable(name));
        std::fflush(stdout);
        Q_EMIT StatusNotifierItemRegistered(name);
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();

private:
    QStringList m_items;
};

namespace {

QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
}

QVariant property(const QString& item, const QString& name) {
    const QDBusMessage r =
        call(item, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {QStringLiteral("org.kde.StatusNotifierItem"), name});
    return r.arguments().isEmpty() ? QVariant()
                                   : qvariant_cast<QDBusVariant>(r.arguments().front()).variant();
}

// The entries of a dbusmenu layout (ia{sv}av), depth first: label -> id.
void readLayout(const QDBusArgument& arg, QList<QPair<QString, int>>& entries) {
    int id = 0;
    QVariantMap props;
    arg.beginStructure();
    arg >> id >> props;
    if (props.contains(QStringLiteral("label")))
        entries << qMakePair(props.value(QStringLiteral("label")).toString(), id);
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        readLayout(qvariant_cast<QDBusArgument>(child.variant()), entries);
    }
    arg.endArray();
    arg.endStructure();
}

QList<QPair<QString, int>> menuOf(const QString& item, QString& path) {
    path = qvariant_cast<QDBusObjectPath>(property(item, QStringLiteral("Menu"))).path();
    QList<QPair<QString, int>> entries;
    const QDBusMessage r = call(item, path, QStringLiteral("com.canonical.dbusmenu"),
                                QStringLiteral("GetLayout"), {0, -1, QStringList()});
    if (r.arguments().size() == 2) readLayout(qvariant_cast<QDBusArgument>(r.arguments().at(1)), entries);
    if (entries.isEmpty())
        std::printf("no menu at \"%s\": %s (%d answers)\n", qPrintable(path), qPrintable(r.errorMessage()),
                    int(r.arguments().size()));
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    if (!bus.registerObject(
            QStringLiteral("/StatusNotifierWatcher"), &watcher,
            QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties) ||
        !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::cerr << "korvex_tray_host: cannot take org.kde.StatusNotifierWatcher\n";
        return 1;
    }
    Q_EMIT watcher.StatusNotifierHostRegistered();
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    std::string pending;  // what came in after the last whole line
    auto command = [&](const std::string& line) {
        if (line == "quit") return app.quit();
        const QString item = watcher.lastItem();
        if (line == "activate") {
            const QDBusMessage reply =
                call(item, QStringLiteral("/StatusNotifierItem"),
                     QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"), {0, 0});
            std::printf(
                "activated %s%s\n", qPrintable(item),
                reply.type() == QDBusMessage::ErrorMessage ? qPrintable(" " + reply.errorMessage()) : "");
        } else if (line == "tooltip") {
            // (s icon, a(iiay) pixmaps, s title, s text)
            const QDBusArgument tip = qvariant_cast<QDBusArgument>(property(item, QStringLiteral("ToolTip")));
            QString icon, title, text;
            tip.beginStructure();
            tip >> icon;
            tip.beginArray();
            while (!tip.atEnd()) {
                int w = 0, h = 0;
                QByteArray data;
                tip.beginStructure();
                tip >> w >> h >> data;
                tip.endStructure();
            }
            tip.endArray();
            tip >> title >> text;
            tip.endStructure();
            std::printf("tooltip %s\n", qPrintable(title.replace(QLatin1Char('\n'), QStringLiteral(" / "))));
        } else if (line == "menu") {
            QString path;
            for (const auto& [label, id] : menuOf(item, path)) std::printf("menu %s\n", qPrintable(label));
        } else if (line.rfind("click ", 0) == 0) {
            const QString wanted = QString::fromStdString(line.substr(6));
            QString path;
            for (const auto& [label, id] : menuOf(item, path))
                if (label == wanted) {
                    const QDBusMessage r =
                        call(item, path, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
                             {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)),
                              QVariant::fromValue(0u)});
                    std::printf(
                        "clicked %s%s\n", qPrintable(label),
                        r.type() == QDBusMessage::ErrorMessage ? qPrintable(" " + r.errorMessage()) : "");
                }
        }
        std::fflush(stdout);
    };
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[512];
        const ssize_t n = ::read(0, chunk, sizeof chunk);
        if (n <= 0) return app.quit();
        pending.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            command(line);
        }
    });
    return app.exec();
}

#include "TrayHost.moc"
