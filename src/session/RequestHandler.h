#pragma once
// The control protocol's requests, carried out on a session: each request
// names one operation ("op") that maps onto one of the session's use cases,
// and gets one response object. The window serves them from its socket,
// korvexctl from its own session when no window runs; both give the same
// answer (docs/control-protocol.md lists every op, its fields and results).
//
// Runs on the session's thread. A request that starts an Apply or a factory
// reset is answered once the action has ended; the host runs the action's
// sequence where it likes (the window on a worker thread, korvexctl on its
// only thread) and calls back on the session's thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "platform/focus/FocusEvent.h"
#include "session/ProfileChangeReason.h"

namespace korvex {

class Clock;
class HidBackend;
class Session;
struct OpenRgbServerStatus;
class AutoProfiles;
struct ActionResult;
enum class ActionKind;
class SettingsImage;
struct KeyAssignmentTable;

// The "code" of an error response.
namespace request_error {
inline constexpr std::string_view BadRequest =
    "bad-request";  // not JSON, not an object, a field of the wrong type
inline constexpr std::string_view Version = "unsupported-version";
inline constexpr std::string_view UnknownOp = "unknown-op";
inline constexpr std::string_view TooLong = "too-long";
inline constexpr std::string_view Refused =
    "refused";  // a value, a name or a file the session would not take
inline constexpr std::string_view NoKeyboard =
    "no-keyboard";  // no keyboard, its channel closed, or it is busy
inline constexpr std::string_view NoAcknowledge = "no-acknowledge";  // a write went unacknowledged
}  // namespace request_error

// Whether the keyboard has been read and can be talked to; why not, and what
// else the user should know (a channel that is missing).
struct KeyboardReady {
    bool ok = true;
    std::string_view code;
    std::string error;
    std::vector<std::string> notes;
};

// What a front-end lends the handler.
class RequestHost {
public:
    virtual ~RequestHost() = default;
    virtual Session& session() = 0;
    virtual HidBackend& backend() = 0;
    virtual Clock& clock() = 0;
    virtual std::string programVersion() const = 0;
    // The saved state loaded into the session; an error line when it could not be.
    virtual std::string loadState() = 0;
    // The saved state loaded and the keyboard read into the synced copies.
    virtual KeyboardReady readKeyboard() = 0;
    // The data folder and its files made, before a request writes there.
    virtual void makeDataFolder() = 0;
    // Starts an Apply or a factory reset of the working state and calls
    // `done` with its outcome on the session's thread (at once when it could
    // not start; korvexctl runs it to its end before returning).
    virtual void runAction(ActionKind kind, std::function<void(const ActionResult&)> done) = 0;
    // Switches to profile `name` as the tray does (Session::switchProfile)
    // and calls `done` with the outcome on the session's thread; by default
    // it waits here for the keyboard.
    virtual void runSwitch(const std::string& name, ProfileChangeReason reason,
                           std::function<void(const ActionResult&)> done);
    // Turns the connection the request came on into a feed of events
    // (StatusFeed) after the answer; the status to answer with goes into
    // `snapshot`. False, with `why`, where there is nothing to listen to
    // (korvexctl's own session ends with its command).
    // The window's automatic profiles, and the focus backend it watches with
    // (why it is not working, when it is not); nothing from korvexctl's own
    // session, which edits the rules in settings.json without following focus.
    virtual AutoProfiles* autoProfiles() { return nullptr; }
    virtual void focusBackend(std::string& backend, std::string& problem);
    // The OpenRGB SDK server: turned on or off when `on` is given (kept in
    // settings.json), and how it stands after, into `status`. Returns why it
    // was refused, or empty. Without the window (korvexctl's own session)
    // only the setting changes: the server runs in the window.
    virtual std::string openRgb(std::optional<bool> on, OpenRgbServerStatus& status);
    virtual bool runsOpenRgb() const { return false; }
    // The window in front as the window's watcher last reported it (also
    // this program's own windows), nothing while none is known yet. Asking
    // keeps the watcher running for a while even with automatic profiles
    // off, so korvexctl focus --watch can ask again; korvexctl's own session
    // has none.
    virtual std::optional<FocusEvent> focusInFront() { return std::nullopt; }
    // Which data folder and keyboard the window serves ("real", or the
    // virtual keyboard's memory file), for a korvexctl that did not find
    // the window it looked for; false where no window answers (korvexctl's own session).
    // `shown`: whether the window is on the screen (not hidden, not minimised).
    virtual bool where(std::string& dataFolder, std::string& keyboard, bool& shown) {
        (void)dataFolder;
        (void)keyboard;
        (void)shown;
        return false;
    }
    // Brings the window forward (shows it when hidden, restores and raises
    // it), with the desktop's activation token a launch was given when there
    // is one; false where there is no window (korvexctl's own session).
    virtual bool show(const std::string& token) {
        (void)token;
        return false;
    }
    // Key index `key` of the virtual keyboard is pressed: the keyboard reports
    // it when it holds an action the computer carries out for it (a sound, a
    // program, a file, a folder, the profile key). False, with `why`, where
    // nothing can be pressed (korvexctl's own session, a real keyboard, a
    // key the keyboard plays itself).
    virtual bool press(std::size_t key, std::string& why) {
        (void)key;
        why =
            "press needs the Korvex window running on the virtual keyboard (korvex --simulate): the window "
            "carries out what the key does";
        return false;
    }
    virtual bool listen(json::Value& snapshot, std::string& why) {
        (void)snapshot;
        why = "listen needs the Korvex window running; start it (korvex --background) and try again";
        return false;
    }
};

class RequestHandler {
public:
    using Respond = std::function<void(const json::Value& response)>;

    explicit RequestHandler(RequestHost& host) : m_host(host) {}

    // One request line (without its LF). `respond` is called exactly once:
    // before this returns, or later when an action the request started ends.
    void handleLine(std::string_view line, Respond respond);
    void handle(const json::Value& request, Respond respond);

    static json::Value errorResponse(const json::Value& id, std::string_view code,
                                     const std::string& message);

private:
    struct Call;
    void dispatch(Call& c);
    // The keyboard read (`read`) or the saved state loaded, before an op
    // works on it; false when the request was answered with why not.
    bool prepare(Call& c, bool read);
    void devices(Call& c);
    void read(Call& c);
    void apply(Call& c);
    void diff(Call& c);
    void set(Call& c);
    void map(Call& c);
    void reset(Call& c);
    void profile(Call& c, std::string_view verb);
    void macro(Call& c, std::string_view verb);
    void listen(Call& c);
    void autoProfiles(Call& c, std::string_view verb);
    void openRgb(Call& c, std::string_view verb);
    // Starts an Apply (or the reset) of the working state and answers when it has ended.
    void startAction(Call& c, bool reset, json::Object extra = {});
    // Switches to a profile and answers when the keyboard has taken it (or not).
    void startSwitch(Call& c, const std::string& name, json::Object extra);

    RequestHost& m_host;
};

// A state file whole or not at all (applying a truncated or foreign file would
// send whatever happened to be in its place): empty when `file` was read,
// else one line naming it as `shown`.
std::string readWholeStateFile(const std::string& file, const std::string& shown, SettingsImage& image,
                               KeyAssignmentTable& table);

}  // namespace korvex
