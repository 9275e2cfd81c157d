// A tray for the tests: a StatusNotifierWatcher with one host, as a panel
// with a tray (waybar, swaybar, GNOME's AppIndicator extension) offers on the
// session bus, started whenever the test wants the tray to appear.
// It prints "item SERVICE" when an icon registers, and reads commands:
//   activate   a click on the icon (the item's Activate)
//   quit       the tray goes away
// Usage: korvex_tray_host (on the session bus of DBUS_SESSION_BUS_ADDRESS)

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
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
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") return app.quit();
        if (line == "activate") {
            const QString item = watcher.lastItem();
            QDBusMessage call = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                               QStringLiteral("org.kde.StatusNotifierItem"),
                                                               QStringLiteral("Activate"));
            call << 0 << 0;
            const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
            std::printf(
                "activated %s%s\n", qPrintable(item),
                reply.type() == QDBusMessage::ErrorMessage ? qPrintable(" " + reply.errorMessage()) : "");
            std::fflush(stdout);
        }
    });
    return app.exec();
}

#include "TrayHost.moc"
