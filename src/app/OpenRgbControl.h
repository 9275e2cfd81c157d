#pragma once
// The OpenRGB SDK server as the user runs it: off until turned on (the
// window's menu, the tray's, korvexctl openrgb, settings.json), started with
// the window when it was left on, and its state told to the session, which
// every front-end reads it from (status, listen, D-Bus).

#include <QObject>
#include <filesystem>
#include <memory>
#include <string>

#include "app/OpenRgbServer.h"

class QMenu;

namespace korvex {

class Session;
class Prompter;

class OpenRgbControl : public QObject {
    Q_OBJECT
public:
    OpenRgbControl(Session& session, QObject* parent = nullptr);
    ~OpenRgbControl() override;

    // Reads settings.json and starts the server if it is on there.
    void startFromSettings();
    // Turns the server on or off and keeps that in settings.json; why not, or empty.
    Text setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    OpenRgbServer& server() { return *m_server; }

    // A checkable "OpenRGB SDK server" item, kept in step with the server.
    // A refusal is said to the user in a box over `parent`.
    void addMenuItem(QMenu* menu, QWidget* parent, Prompter& prompter);

Q_SIGNALS:
    void changed();

private:
    void publish();

    Session& m_session;
    std::unique_ptr<OpenRgbServer> m_server;
    bool m_enabled = false;
};

}  // namespace korvex
