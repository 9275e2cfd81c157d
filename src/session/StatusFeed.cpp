/*
 * Keeps a cached status of a session and turns the session's change flags and notices into JSON
 * events for its listeners. Flags arrive in changed(), which compares old and new status; notices
 * arrive in heard(), which names the event directly. Both update m_status before they call send(),
 * because event() appends the cached status to what is sent. The profile names are carried from
 * one status to the next by read(), so a new list has to be put into m_status before read() is
 * called.
 */
#include "session/StatusFeed.h"

#include <memory>
#include <utility>

#include "session/ActiveProfile.h"

namespace korvex {

namespace {

const char* actionName(ActionKind kind) {
    return kind == ActionKind::Apply ? "apply" : "reset";
}

}  // namespace

StatusFeed::StatusFeed(Session& session) : m_session(session) {
    // The names go in before read(), which copies them from m_status; the other way round the
    // first status would be built with an empty list.
    for (const ProfileEntry& p : m_session.profiles().profiles()) m_status.profiles.push_back(p.name);
    m_status = read();
    // The session cannot forget a listener: a feed that is gone is not called.
    std::weak_ptr<StatusFeed*> self = m_self;
    // The weak pointer watches m_self, which dies with the feed, so lock() then yields null and
    // the call does nothing.
    m_session.subscribe([self](ChangeSet what) {
        if (auto s = self.lock()) (*s)->changed(what);
    });
    m_session.subscribeNotices([self](const Notice& n) {
        if (auto s = self.lock()) (*s)->heard(n);
    });
}

int StatusFeed::subscribe(Listener listener) {
    // Ids count up and are not reused, so send() cannot take a newer listener for one that was
    // dropped.
    const int id = m_nextId++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void StatusFeed::unsubscribe(int id) {
    m_listeners.erase(id);
}

SessionStatus StatusFeed::read() const {
    SessionStatus s;
    s.profile = m_session.activeProfile().name();
    s.edited = m_session.activeProfileEdited();
    s.label = m_session.activeProfileLabel();
    // The list as last read: the folder is only scanned when a profile
    // operation says it changed.
    s.profiles = m_status.profiles;
    s.connected = m_session.linkStatus().connected();
    s.busy = m_session.busy();
    s.openrgb = m_session.openRgbStatus();
    s.lightingClient = m_session.liveLightingClient();
    return s;
}

json::Object StatusFeed::toJson(const SessionStatus& s) {
    json::Array names;
    for (const std::string& p : s.profiles) names.emplace_back(p);
    const OpenRgbServerStatus& o = s.openrgb;
    // While the server is not listening "port" is null, and so is "lightingClient" without a
    // client, so readers find both keys either way; "problem" is added only when there is one.
    json::Object openrgb{
        {"enabled", o.enabled},
        {"listening", o.listening},
        {"port", o.listening ? json::Value(o.port) : json::Value()},
        {"clients", o.clients},
        {"lightingClient", s.lightingClient ? json::Value(*s.lightingClient) : json::Value()}};
    if (!o.problem.empty()) openrgb.emplace_back("problem", o.problem.english());
    return {{"profile", s.profile},         {"edited", s.edited},       {"label", s.label},
            {"profiles", std::move(names)}, {"connected", s.connected}, {"busy", s.busy},
            {"openrgb", std::move(openrgb)}};
}

json::Value StatusFeed::event(const char* name, json::Object fields) const {
    json::Value v(json::Object{{"event", name}});
    // The event's own fields share one object with the status, so they must not reuse a status key
    // such as "profile" or "busy".
    for (auto& [k, e] : fields) v.set(k, std::move(e));
    for (auto& [k, e] : toJson(m_status)) v.set(k, std::move(e));
    return v;
}

void StatusFeed::send(const char* name, json::Object fields) {
    const json::Value v = event(name, std::move(fields));
    // A listener may unsubscribe another (a reader dropped); go by a copy of the ids.
    std::vector<int> ids;
    for (const auto& [id, l] : m_listeners) ids.push_back(id);
    // Each id is looked up again, so a listener removed by an earlier call is skipped, and one
    // added during the round waits for the next event.
    for (int id : ids)
        if (auto it = m_listeners.find(id); it != m_listeners.end()) it->second(v);
}

void StatusFeed::refresh(bool announceEdited) {
    const SessionStatus before = m_status;
    m_status = read();
    if (m_status.connected != before.connected) send("keyboard", {});
    if (m_status.openrgb != before.openrgb || m_status.lightingClient != before.lightingClient)
        send("openrgb", {});
    // The mark is announced only while the profile stays the same: going from an edited profile to
    // an unedited one is not an "edited" event.
    if (announceEdited && m_status.profile == before.profile && m_status.edited != before.edited)
        send("edited", {});
}

void StatusFeed::changed(ChangeSet what) {
    if (what & change::Profiles) {
        std::vector<std::string> names;
        for (const ProfileEntry& p : m_session.profiles().profiles()) names.push_back(p.name);
        // The flag alone is not enough: listeners hear of it only when the names or their order
        // differ.
        if (names != m_status.profiles) {
            m_status.profiles = std::move(names);
            m_status = read();
            send("profiles", {});
        }
    }
    refresh(true);
}

void StatusFeed::heard(const Notice& n) {
    if (const auto* p = std::get_if<notice::ProfileChanged>(&n)) {
        // A rename of the active profile is heard before the list's own
        // change: the event carries the list as it is now.
        m_status.profiles.clear();
        for (const ProfileEntry& e : m_session.profiles().profiles()) m_status.profiles.push_back(e.name);
        m_status = read();
        send("profile", {{"reason", std::string(reasonName(p->reason))}});
    } else if (const auto* s = std::get_if<notice::ActionStarted>(&n)) {
        // Set by hand, so the "started" event says busy whatever the session reports at this
        // moment.
        m_status.busy = true;
        send(actionName(s->kind), {{"state", "started"}});
    } else if (const auto* f = std::get_if<notice::ActionFinished>(&n)) {
        // Read before sending, so that the closing event carries the status after the action.
        m_status = read();
        if (f->result.ok())
            send(actionName(f->kind), {{"state", "finished"}});
        else
            send(actionName(f->kind), {{"state", "failed"}, {"message", f->result.message()}});
    }
}

}  // namespace korvex
