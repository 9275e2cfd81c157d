#pragma once
// What status bars, scripts and the D-Bus service are told about a running
// session: a status (the active profile and whether it was edited, the
// profiles, whether the keyboard is connected and busy) and the events that
// change it, in the order they happen: the active profile changed (with who
// changed it), its edited mark came or went, an Apply or a factory reset
// started, finished or failed, the keyboard came or went.
//
// Each event is a JSON object that also carries the whole status after it,
// so a reader that only keeps the last line still knows everything
// (docs/control-protocol.md, "listen").
//
// Lives on the session's thread and is called only there. A listener may
// unsubscribe any listener (itself too) from inside a call.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "session/Session.h"

namespace korvex {

struct SessionStatus {
    std::string profile;  // the active profile; empty when none
    bool edited = false;
    std::string label;  // "Gaming (edited)", empty when none
    std::vector<std::string> profiles;
    bool connected = false;
    bool busy = false;
    // The OpenRGB SDK server, and the lighting client that drives the keys (empty: none).
    OpenRgbServerStatus openrgb;
    std::optional<std::string> lightingClient;
    bool operator==(const SessionStatus&) const = default;
};

class StatusFeed {
public:
    using Listener = std::function<void(const json::Value& event)>;

    // Subscribes to the session; the feed may go before the session does.
    explicit StatusFeed(Session& session);
    StatusFeed(const StatusFeed&) = delete;
    StatusFeed& operator=(const StatusFeed&) = delete;

    SessionStatus status() const { return m_status; }
    // {"event":"snapshot", ...the status}.
    json::Value snapshot() const { return event("snapshot", {}); }

    // Every event from now on; returns an id for unsubscribe.
    int subscribe(Listener listener);
    void unsubscribe(int id);

    // The status as an object: profile, edited, label, profiles, connected, busy, openrgb.
    static json::Object toJson(const SessionStatus& s);

private:
    SessionStatus read() const;
    void changed(ChangeSet what);
    void heard(const Notice& n);
    json::Value event(const char* name, json::Object fields) const;
    void send(const char* name, json::Object fields);
    // The status again; says what came or went that no notice says.
    void refresh(bool announceEdited);

    Session& m_session;
    SessionStatus m_status;
    std::map<int, Listener> m_listeners;
    int m_nextId = 1;
    std::shared_ptr<StatusFeed*> m_self = std::make_shared<StatusFeed*>(this);
};

}  // namespace korvex
