// korvexctl's frame: the global options, where a command's requests go (the
// window that owns the data folder, or korvexctl's own session under its lock),
// the command table with --help, and the dispatch. The commands live in the
// files of their groups: DeviceCommands.cpp, StateCommands.cpp,
// EditCommands.cpp, ListenCommand.cpp, WindowCommands.cpp, and for profile,
// macro, auto and focus ProfileCommands.cpp, MacroCommands.cpp, AutoCommands.cpp.
#include "cli/Korvexctl.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "cli/AutoCommands.h"
#include "cli/CommandContext.h"
#include "cli/MacroCommands.h"
#include "cli/ProfileCommands.h"
#include "platform/Log.h"
#include "session/AppPaths.h"
#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "session/MessageQueue.h"
#include "session/RequestHandler.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/Wiring.h"

#ifndef KORVEX_VERSION
// Stands in when the build defines no version; --version prints it and LocalHost reports it as the
// program's version.
#define KORVEX_VERSION "0"
#endif

namespace korvex {

namespace fs = std::filesystem;

// Turns an answer into an exit status and prints what it has to say on `err`. Notes come first and
// are printed for a success as well as for a refusal. Two error codes have a status of their own;
// an unknown or absent code ends as kExitUsage.
int responseStatus(const json::Value& response, std::ostream& err) {
    // The conditional yields a temporary array, which the range-for keeps alive for the whole
    // loop; an answer without notes gives an empty one.
    for (const json::Value& n : response["notes"].isArray() ? response["notes"].asArray() : json::Array{})
        if (n.isString()) err << "korvexctl: " << n.asString() << "\n";
    // Only a true `ok` is a success, so an answer that lacks the field is handled as a refusal.
    if (response["ok"] == json::Value(true)) return kExitOk;
    // A refusal that has more than one line to say (the macro hand-over) gives them all.
    const json::Value& lines = response["messages"];
    // An empty `messages` array falls back to `error`, so a refusal is not silent.
    if (lines.isArray() && !lines.asArray().empty()) {
        for (const json::Value& l : lines.asArray())
            if (l.isString()) err << "korvexctl: " << l.asString() << "\n";
    } else {
        err << "korvexctl: " << (response["error"].isString() ? response["error"].asString() : "no answer")
            << "\n";
    }
    const json::Value& code = response["code"];
    if (code == json::Value(request_error::NoKeyboard)) return kExitNoKeyboard;
    if (code == json::Value(request_error::NoAcknowledge)) return kExitNoAcknowledge;
    return kExitUsage;
}

namespace ctl {

// The socket of the window that owns the data folder with this keyboard;
// empty, with `error`, when the runtime folder may not be used.
fs::path windowSocket(const GlobalOptions& o, const AppPaths& paths, std::string& error) {
    const fs::path folder = controlFolder(error);
    if (folder.empty()) return {};
    // The default for STATE has to stay the same as in LocalHost::open. If they differed,
    // korvexctl would look for the window under another key than the one that belongs to the
    // virtual keyboard it would open itself.
    const std::string link = controlLinkKey(
        o.simulate, o.simState.empty() ? paths.data / kSimStateFileName : fs::path(o.simState));
    return controlSocketPath(folder, paths.data, link);
}

namespace {

// A window of this user other than the one korvexctl looked for.
struct OtherWindow {
    fs::path data;
    std::string keyboard;  // "real", or the virtual keyboard's memory file
};

// The windows of this user that answer in the runtime folder, but the one at `except`.
std::vector<OtherWindow> otherWindows(const fs::path& except) {
    std::vector<OtherWindow> found;
    std::string error;
    const fs::path folder = controlFolder(error);
    if (folder.empty()) return found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (e.path() == except || name.rfind("ctl-", 0) != 0 || e.path().extension() != ".sock") continue;
        auto client = ControlClient::connect(e.path(), error);
        if (!client) continue;
        const auto r = client->call(json::Object{{"op", "window"}}, std::chrono::seconds(2), error);
        if (!r || !(*r)["dataFolder"].isString() || !(*r)["keyboard"].isString()) continue;
        found.push_back({fs::path((*r)["dataFolder"].asString()), (*r)["keyboard"].asString()});
    }
    return found;
}

// "the real keyboard", "the virtual keyboard /tmp/k.bin".
std::string keyboardText(const std::string& keyboard) {
    return keyboard == "real" ? "the real keyboard" : "the virtual keyboard " + keyboard;
}

}  // namespace

// What reaches the one other window running, when there is exactly one; empty otherwise.
// Said instead of waiting for a window that is not running.
std::string otherWindowHint(const GlobalOptions& o, const AppPaths& paths, const fs::path& socket) {
    const std::vector<OtherWindow> others = otherWindows(socket);
    if (others.size() != 1) return {};
    const OtherWindow& w = others.front();
    std::error_code ec;
    fs::path data = fs::weakly_canonical(paths.data, ec);
    if (ec) data = fs::absolute(paths.data).lexically_normal();
    const std::string wanted = controlLinkKey(
        o.simulate, o.simState.empty() ? paths.data / kSimStateFileName : fs::path(o.simState));
    std::string options;
    if (w.keyboard != "real")
        options =
            w.keyboard == (w.data / kSimStateFileName).string() ? "--simulate" : "--simulate=" + w.keyboard;
    if (w.data != data) options += std::string(options.empty() ? "" : " ") + "--data-dir " + w.data.string();
    return "no Korvex window runs for " + keyboardText(wanted) + " with the data folder " + data.string() +
           "; one runs for " + keyboardText(w.keyboard) + " with the data folder " + w.data.string() +
           ": korvexctl " + options + " reaches it";
}

namespace {

// Whether one of the other windows works on this data folder (and so holds it).
bool heldByOtherWindowOf(const fs::path& data, const fs::path& socket) {
    std::error_code ec;
    fs::path mine = fs::weakly_canonical(data, ec);
    if (ec) mine = fs::absolute(data).lexically_normal();
    for (const OtherWindow& w : otherWindows(socket))
        if (w.data == mine) return true;
    return false;
}

// The backend of a session whose requests only touch files (the profile
// store): it finds no keyboard, and opens nothing.
class NoKeyboard final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};

// korvexctl's own session, for the requests of a command when no window
// owns the data folder: the wiring (virtual or real keyboard, wire log), the
// window-less message queue and the session, opened at the first request.
class LocalHost : public RequestHost {
public:
    // Only stores its arguments; nothing is opened yet. The options are copied, but the clock, the
    // stream and the environment are references and must outlive this object.
    LocalHost(const GlobalOptions& o, const CliEnvironment& env, Clock& clock, std::ostream& err)
        : m_options(o), m_clock(clock), m_err(err), m_env(env) {}

    // Sets everything up (without a link to the keyboard unless `link`);
    // the error line when that failed.
    std::string open(const AppPaths& paths, bool link) {
        ConnectionOptions co;
        co.ackTimeout = m_env.ackTimeout;
        m_data = paths.data;
        const SessionFiles files{paths.keymapFile(), paths.macroFile(), paths.profileFolder(), {}, paths.assets};
        if (!link) {
            m_noKeyboard = std::make_unique<NoKeyboard>();
            m_session =
                std::make_unique<Session>(*m_noKeyboard, m_clock, m_queue, files, co, SessionRole::Command);
            return {};
        }
        LinkOptions lo;
        lo.simulate = m_options.simulate;
        // Without a STATE the virtual keyboard lives in the data folder, the
        // same one the window's --simulate uses.
        lo.simState = m_options.simState.empty() ? paths.data / kSimStateFileName
                                                 : std::filesystem::path(m_options.simState);
        lo.simFaults = m_options.simFaults;
        lo.wireLog = m_options.wireLog;
        std::string error;
        m_wiring = LinkWiring::open(lo, m_clock, error);
        if (!m_wiring) return error;
        m_session =
            std::make_unique<Session>(m_wiring->backend(), m_clock, m_queue, files, co, SessionRole::Command);
        return {};
    }
    bool opened() const { return m_session != nullptr; }

    // Valid only after open() succeeded; Requests::call makes sure of that by answering with
    // m_failure before the handler is reached.
    Session& session() override { return *m_session; }
    HidBackend& backend() override { return m_wiring ? m_wiring->backend() : *m_noKeyboard; }
    Clock& clock() override { return m_clock; }
    std::string programVersion() const override { return KORVEX_VERSION; }

    // Loads the saved state; nothing is created: a command that fails (no
    // keyboard) leaves no files behind.
    std::string loadState() override {
        auto loaded = m_session->load(false);
        return loaded.keymap.error.english();
    }

    // The data folder and the files the window would have created at start,
    // made once a request is about to write into the folder.
    void makeDataFolder() override {
        // The error_code form keeps a failure here from throwing; a folder that already exists is
        // no error.
        std::error_code ec;
        std::filesystem::create_directories(m_data, ec);
        m_session->createMissingFiles();
    }

    // Loads the saved state and reads the whole keyboard, as the window does at start.
    KeyboardReady readKeyboard() override {
        if (m_read) return {};
        KeyboardReady r;
        if (auto why = loadState(); !why.empty()) return {false, request_error::Refused, why, {}};
        m_session->connect();
        const LinkStatus c = m_session->linkStatus();
        if (!c.commandOpen)
            return {false,
                    request_error::NoKeyboard,
                    describeChannelStatus("command", kCommandChannelFilter, c.command).english(),
                    {}};
        // Reads work without it; writes then wait in vain for their acknowledgement.
        if (!c.eventOpen)
            r.notes.push_back(describeChannelStatus("event", kEventChannelFilter, c.event).english() +
                              "; writes cannot be acknowledged");
        m_queue.drainUntil([&] { return m_session->readDone(); }, std::chrono::minutes(5));
        // A report lost on the way leaves a region out while the keyboard
        // still answers: that region is read once more, as the window offers to.
        if (m_session->readDone() && m_session->linkStatus().lastRead == ReadOutcome::Incomplete)
            m_session->readAgain();
        if (!m_session->readDone() || m_session->linkStatus().lastRead != ReadOutcome::Complete) {
            r.ok = false;
            r.code = request_error::NoKeyboard;
            r.error = "the keyboard stopped answering during the read";
            return r;
        }
        m_session->deviceStateChanged();
        makeDataFolder();
        // Let the reader take the read's own acknowledgement before anything is applied.
        VirtualKeyboard* sim = m_wiring ? m_wiring->virtualKeyboard() : nullptr;
        m_queue.drainUntil([&] { return !sim || sim->pendingEvents() == 0; }, std::chrono::seconds(2));
        m_read = true;
        return r;
    }

    // korvexctl has nothing else to do meanwhile: the action runs here.
    void runAction(ActionKind kind, std::function<void(const ActionResult&)> done) override {
        // `done` is called before this returns. Requests::call depends on that, since it reads the
        // response as soon as the handler comes back.
        done(kind == ActionKind::Apply ? m_session->applyAction() : m_session->factoryReset());
    }

    // Ends the session and writes the virtual keyboard's memory back.
    int close(int status) {
        // The session goes first because it still uses the wiring's backend; only then may the
        // wiring close.
        if (m_session) m_session->shutdown();
        if (m_wiring) {
            if (auto r = m_wiring->close(); !r) {
                m_err << "korvexctl: " << r.error << "\n";
                // An earlier failure keeps its own status: a command that ended with 2 still ends
                // with 2, while a 0 becomes 1 because the write-back failed.
                if (status == kExitOk) status = kExitUsage;
            }
        }
        return status;
    }

private:
    GlobalOptions m_options;
    Clock& m_clock;
    std::ostream& m_err;
    const CliEnvironment& m_env;
    // Set only when open() was asked for a link; null for requests that work on files alone.
    std::unique_ptr<LinkWiring> m_wiring;
    std::unique_ptr<NoKeyboard> m_noKeyboard;
    std::filesystem::path m_data;
    MessageQueue m_queue;
    // Declared after the backends and the queue so that it is destroyed before them; the session
    // holds references to both.
    std::unique_ptr<Session> m_session;
    // Set at the very end of a successful readKeyboard, so a failed attempt does not count as a
    // read.
    bool m_read = false;
};

}  // namespace

// Where a command's requests go, decided at its first request: the window
// that owns this data folder and keyboard, so neither undoes the other; else
// korvexctl's own session, holding the data folder for the length of the
// command, so two runs queue.
class Requests {
public:
    // Opens nothing, so a command that refuses its arguments ends without a connection, a lock or
    // a session. `o`, `env` and `err` are kept as references and must outlive the object.
    Requests(const GlobalOptions& o, const CliEnvironment& env, Clock& clock, std::ostream& err,
             AppPaths paths)
        : m_options(o), m_env(env), m_err(err), m_paths(std::move(paths)), m_local(o, env, clock, err) {}

    json::Value call(json::Value request) {
        // The first request alone decides whether a local session gets a link to the keyboard. A
        // command that begins with a file-only request cannot later reach the keyboard over that
        // same session.
        if (!m_started) start(needsKeyboard(request));
        // A failed start stays failed: each later call in this command gets the same message and
        // nothing is tried again.
        if (!m_failure.empty()) return RequestHandler::errorResponse({}, request_error::Refused, m_failure);
        if (m_window) {
            // The window's answer is returned as it came, refusals included. A call that brings no
            // answer is turned into a refusal, so callers have one shape to handle.
            std::string error;
            // An Apply may wait for the window's own Apply before it runs.
            if (auto r = m_window->call(std::move(request), std::chrono::minutes(5), error)) return *r;
            return RequestHandler::errorResponse({}, request_error::Refused, error);
        }
        json::Value response;
        request.set("v", kControlProtocolVersion);
        // The answer arrives through the callback, which must have run by the time handle()
        // returns, because `response` is returned straight after.
        m_handler.handle(request, [&](const json::Value& r) { response = r; });
        return response;
    }

    // Only a local session needs closing. With a window, after a failed start or when no request
    // was made, the status passes through unchanged.
    int close(int status) { return m_local.opened() ? m_local.close(status) : status; }

private:
    // The profile store's requests work on files only, unless a loaded
    // profile is to be applied.
    static bool needsKeyboard(const json::Value& request) {
        const json::Value& op = request["op"];
        if (!op.isString() || op.asString().rfind("profile.", 0) != 0) return true;
        return ((op.asString() == "profile.load" || op.asString() == "profile.key") &&
                request["apply"] == json::Value(true)) ||
               op.asString() == "profile.next" || op.asString() == "profile.prev";
    }

    void start(bool keyboard) {
        m_started = true;
        std::string error;
        const std::filesystem::path socket = windowSocket(m_options, m_paths, error);
        if (socket.empty()) {
            m_failure = error;
            return;
        }
        m_window = ControlClient::connect(socket, error);
        if (m_window || !error.empty()) {
            m_failure = error;
            return;
        }
        // No window for this keyboard and data folder. One on this data
        // folder with another keyboard holds the folder for as long as it
        // runs: that is said at once, with what reaches it, instead of waiting.
        const std::string hint = otherWindowHint(m_options, m_paths, socket);
        const bool held = !hint.empty() && heldByOtherWindowOf(m_paths.data, socket);
        m_lock = DataFolderLock::acquire(
            m_paths.data, holderName("korvexctl"), held ? std::chrono::milliseconds(0) : m_env.lockPatience,
            [&](const std::string& holder) {
                if (!held)
                    m_err << "korvexctl: waiting for " << holder << ", which is using "
                          << m_paths.data.string() << "\n";
            },
            error);
        if (!m_lock) {
            m_failure = held ? hint : error;
            return;
        }
        // A command for the keyboard here, while the user's window runs elsewhere: say which options reach
        // it.
        if (keyboard && !hint.empty()) m_err << "korvexctl: note: " << hint << "\n";
        m_failure = m_local.open(m_paths, keyboard);
    }

    const GlobalOptions& m_options;
    const CliEnvironment& m_env;
    std::ostream& m_err;
    AppPaths m_paths;
    LocalHost m_local;
    // Bound to m_local by reference, so it has to be declared after it; it is used only on the
    // local route.
    RequestHandler m_handler{m_local};
    bool m_started = false;
    // Empty while the chosen route is usable; otherwise the message that every call answers with.
    std::string m_failure;
    // Once start() has run without a failure, null here means that requests go to m_local.
    std::unique_ptr<ControlClient> m_window;
    // Held until this object is destroyed. That is after close() has ended the session and written
    // the virtual keyboard back, so the next run in the queue meets finished files.
    std::unique_ptr<DataFolderLock> m_lock;
};

json::Value Context::call(json::Value request) const {
    return requests->call(std::move(request));
}

// A path the window understands as korvexctl does: absolute against
// korvexctl's folder, whatever the window's own folder is.
std::string absolute(const std::string& p) {
    // The file need not exist for this. With /tmp as the current folder, `a.bin` becomes
    // `/tmp/a.bin`; if the current folder cannot be had, the path goes out as typed.
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return ec ? p : a.string();
}

// Tolerates whatever the answer holds: a missing field or one of another type gives an empty list,
// and elements that are no strings are skipped.
std::vector<std::string> stringsOf(const json::Value& v) {
    std::vector<std::string> out;
    for (const json::Value& e : v.isArray() ? v.asArray() : json::Array{})
        if (e.isString()) out.push_back(e.asString());
    return out;
}

namespace {

// profile ...: the profile store; load --apply sends the loaded state as apply does.
int cmdProfile(Context& c) {
    return runProfileCommand(c.args, c.out, c.err, c.caller(), c.paths.keymapFile());
}

// macro ...: the macro library of the data folder (or of the window that owns it).
int cmdMacro(Context& c) {
    return runMacroCommand(c.args, c.caller(), c.out, c.err);
}

// auto ...: the rules of automatic profiles, and the window's switching.
int cmdAuto(Context& c) {
    return runAutoCommand(c.args, c.out, c.err, c.caller());
}

// focus: the window in front as the focus watcher sees it.
int cmdFocus(Context& c) {
    return runFocusCommand(c.args, c.out, c.err, c.caller());
}

// One row of the command table. The views and the function pointer refer to literals and plain
// functions, so a row owns nothing. A row that leaves `owner` out gets a Requests object and
// thereby the window or the lock.
struct CommandInfo {
    std::string_view name;
    std::string_view synopsis;
    std::string_view help;
    int (*run)(Context&);
    // Works on the keyboard or the data folder: its requests go to a running
    // window, or run on korvexctl's own session under the data folder's lock.
    bool owner = true;
};

// Every command, in the order --help lists them; dispatch reads the same table.
const std::vector<CommandInfo>& commandTable() {
    static const std::vector<CommandInfo> table = {
        {"devices", "devices [--report FILE [--force]]",
         "list every node of the keyboard: its USB interface, its top-level collections (usage page, usage, "
         "report ids) with the descriptive name and path of each and which channel it became; say which "
         "channel cannot be found or opened, and why. --report FILE also writes a report for the developers "
         "(versions, sysfs paths, report descriptors in hex, the firmware's answer to ReadVersion); an "
         "existing FILE that is not a device report is replaced only with --force",
         cmdDevices},
        {"read", "read [--discard-pending] [--force] [FILE]",
         "full read; write the keyboard's image with the current key assignment table, in keymap.bin layout, "
         "to FILE (default: the data folder's keymap.bin; - for standard output). Into keymap.bin it refuses "
         "while edits saved there are not applied yet, naming them, unless --discard-pending drops them; an "
         "existing FILE that is not a state file is replaced only with --force",
         cmdRead},
        {"apply", "apply [--dry-run] FILE",
         "full read (what the keyboard holds becomes the synced image); FILE's image and table become the "
         "working ones; differential Apply; on success the data folder's keymap.bin holds FILE's image and "
         "table. --dry-run prints the commands an Apply would send, one per line, and sends none of them "
         "(the read sends only what every read does: see diff)",
         cmdApply},
        {"diff", "diff [FILE]",
         "full read; print the regions in which FILE (default: the data folder's keymap.bin) differs from "
         "the keyboard, one per line; nothing is written. A read sends reads only, around the game-mode-on "
         "write that opens it: game mode is asked first, and where the keyboard held it off a "
         "game-mode-off write follows, so the keyboard is left as it was",
         cmdDiff},
        {"set", "set [--apply] NAME=VALUE ...",
         "edit the data folder's working state and save it to keymap.bin; --apply reads the keyboard first "
         "and "
         "sends the result. A refused setting changes nothing",
         cmdSet},
        {"map", "map [--apply] KEY ACTION | map --list",
         "re-assign one key as the key editor does and save keymap.bin; --apply reads the keyboard first and "
         "sends the result. ACTION is key:NAME, combo:NAME+NAME[+NAME], macro:NAME (or its slot number), "
         "function:NAME, sound:PATH, program:PATH, file:PATH, folder:PATH, off or default. --list prints "
         "every "
         "key name and every function name. A refused KEY or ACTION changes nothing",
         cmdMap},
        {"reset", "reset [--discard-pending]",
         "factory reset, then save the state as the window does; refuses while edits saved in keymap.bin "
         "are not applied yet, naming them, unless --discard-pending drops them",
         cmdReset},
        {"show", "show [--json] FILE",
         "print a state file, profile or virtual keyboard memory readably (lighting, performance, every key "
         "whose assignment differs from factory with what it does, macro slots in use), then each "
         "re-assigned "
         "key as a korvexctl map command; --json for the same as JSON",
         cmdShow, false},
        {"macro", "macro COMMAND ...",
         "the macros kept in the data folder's MacroDefine.bin, as the macro manager shows them (commands "
         "below); a change is saved with keymap.bin, keys follow their macro's slot",
         cmdMacro},
        {"profile", "profile COMMAND ...",
         "the profiles kept in the data folder's Configure folder (commands below)", cmdProfile},
        {"profile-key", "profile-key [KEY [next|previous] | off] [--apply]",
         "make KEY the profile key, which switches to the next (or previous) profile whichever profile is "
         "loaded: it is kept in settings.json and carried into each profile as it is loaded, never into "
         "a profile's file; off takes it away again. The working state is saved to keymap.bin; --apply "
         "reads the keyboard first and sends it. Alone, print the profile key",
         cmdProfileKey},
        {"listen", "listen [--format json|waybar|text] [--wait|--no-wait]",
         "print the running window's status (the active profile, whether it was edited, the profiles, "
         "whether the keyboard is connected or busy), then one line for each change as it happens: the "
         "active profile changed (and by whom), an Apply or factory reset started, finished or failed, the "
         "keyboard came or went. json: the events as JSON; waybar: what a waybar custom module reads; "
         "text: the profile's name (polybar). --wait (the default for waybar and text): while no window "
         "runs, print \"not running\" and wait for it to come back; --no-wait (the default for json): "
         "end when the window does",
         cmdListen, false},
        {"auto", "auto COMMAND ...",
         "automatic profiles: the profile follows the application in front, by rules kept in the data "
         "folder's settings.json (commands below)",
         cmdAuto},
        {"focus", "focus [--watch] [--backend NAME]",
         "print the window in front as automatic profiles see it (app id, WM_CLASS, executable, pid, title); "
         "--watch prints one line per change until ended. On GNOME and KDE Plasma it asks the Korvex window, "
         "which alone sees the window in front there; elsewhere it needs no window and no keyboard",
         cmdFocus},
        {"openrgb", "openrgb on|off|status",
         "the window's OpenRGB SDK server, which lets lighting programs (OpenRGB, Artemis, Home Assistant) "
         "drive the keys: turn it on or off (kept in settings.json; off until turned on), or print whether "
         "it "
         "listens, on which port (6742, or the next free one up to 6751) and which client drives the "
         "lighting",
         cmdOpenRgb},
        {"press", "press KEY",
         "press KEY on the virtual keyboard of the running window (--simulate): the keyboard reports it "
         "when it holds an action the computer carries out for it (a sound, a program, a file, a folder, "
         "the profile key), and the window carries it out. Needs the window",
         cmdPress},
        {"udev-rules", "udev-rules", "print the udev rule", cmdUdevRules, false},
        {"autostart", "autostart on|off|status",
         "start the window in the tray at login (an XDG autostart entry), stop that, or print whether it is "
         "on and the entry's path",
         cmdAutostart, false},
    };
    return table;
}

// Wraps `text` at 78 columns, every line indented by `indent`.
void wrapped(std::ostream& out, std::string_view text, std::size_t indent) {
    // Counts bytes rather than displayed characters. A value above `indent` means that the current
    // line already holds a word.
    std::size_t col = indent;
    out << std::string(indent, ' ');
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // The 1 is the space before the word. At column 70 a word of 7 fits, as 70 + 1 + 7 = 78,
        // while one of 8 would reach 79 and starts a new line. A word too long for any line is
        // printed whole on a line of its own, because the first word is not wrapped.
        if (col > indent && col + 1 + word.size() > 78) {
            out << "\n" << std::string(indent, ' ');
            col = indent;
        } else if (col > indent) {
            out << ' ';
            ++col;
        }
        out << word;
        col += word.size();
        // With no space left, the text becomes empty and the loop ends after this word.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    out << "\n";
}

void printUsage(std::ostream& out) {
    out << "usage: korvexctl [-v] [--simulate[=STATE]] [--sim-faults SPEC] [--data-dir DIR] [--wire-log "
           "FILE] "
           "COMMAND ...\n\ncommands:\n";
    // The list comes from the table that dispatch uses, so a new row appears here without a second
    // edit.
    for (const CommandInfo& c : commandTable()) {
        out << "  " << c.synopsis << "\n";
        wrapped(out, c.help, 6);
    }
    out << "\nsettings for set (NAME=VALUE):\n";
    // Names are padded to 20 columns: one of 12 characters gets 8 spaces. A name of 20 or more
    // still gets one, which also keeps the unsigned subtraction from wrapping around.
    for (const SettingHelp& h : settingsHelp())
        out << "  " << h.name << std::string(h.name.size() < 20 ? 20 - h.name.size() : 1, ' ') << h.values
            << "\n";
    out << R"(
options:
  --simulate[=STATE]  use the virtual keyboard, whose memory is read from STATE at start and written
                      back at the end (default: virtual-keyboard.bin in the data folder, shared with
                      the window's --simulate)
  --sim-faults SPEC   comma-separated ack-delay=MS, drop-acks=N|all, unplug-after=N, lose-data=N,
                      garbage-events=N, hide-interface=N, deny-interface=N, busy-interface=N
  --data-dir DIR      the data folder (also KORVEX_DATA_DIR)
  --wire-log FILE     append one line per report to FILE
  -v, --verbose       say on stderr what the link and the files do
  --help, --version

exit status: 0 done; 1 usage or file error, or a refused setting; 2 no keyboard (or command channel
closed; for devices: a channel cannot be had); 3 the keyboard did not acknowledge a write (Apply stopped, nothing recorded as synced)
)";
}

}  // namespace

}  // namespace ctl

using namespace ctl;

int runKorvexctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const CliEnvironment& env) {
    GlobalOptions o;
    std::size_t i = 0;
    // The sink writes to this call's stream; it must not outlive the call.
    std::optional<LogSink> previousSink;
    struct SinkReset {
        std::optional<LogSink>& previous;
        ~SinkReset() {
            if (previous) setLogSink(std::move(*previous));
        }
    } sinkReset{previousSink};
    auto usageError = [&](const std::string& m) {
        err << "korvexctl: " << m << "\n"
            << "Try 'korvexctl --help'.\n";
        return int(kExitUsage);
    };
    // A name or value travels as UTF-8 text to the window; one that is not
    // text is refused here as the window refuses it, not turned into U+FFFD.
    for (std::size_t k = 0; k < args.size(); ++k)
        if (!json::isUtf8(args[k]))
            return usageError("argument " + std::to_string(k + 1) + " is not valid UTF-8 text");
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name, std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            into = args[++i];
            (void)name;
            return true;
        };
        if (a == "--help" || a == "-h") {
            printUsage(out);
            out << "\nmacro commands (the data folder's MacroDefine.bin):\n" << kMacroUsage;
            out << "\nprofile commands (the data folder's Configure folder):\n" << kProfileUsage;
            out << "\nautomatic profile commands (the data folder's settings.json):\n" << kAutoUsage;
            return kExitOk;
        } else if (a == "-v" || a == "--verbose") {
            // What the link and the files do, line by line, on stderr.
            auto old = setLogSink([&err](LogCategory c, std::string_view text) {
                err << "korvexctl: [" << logCategoryName(c) << "] " << text << "\n";
            });
            if (!previousSink) previousSink = std::move(old);
        } else if (a == "--version") {
            out << "korvexctl " << KORVEX_VERSION << "\n";
            return kExitOk;
        } else if (a == "--simulate") {
            o.simulate = true;
        } else if (a.rfind("--simulate=", 0) == 0) {
            o.simulate = true;
            o.simState = a.substr(11);
            if (o.simState.empty()) return usageError("--simulate= needs a STATE file");
        } else if (a == "--sim-faults") {
            if (!value("--sim-faults", o.simFaults)) return usageError("--sim-faults needs a SPEC");
        } else if (a == "--data-dir") {
            if (!value("--data-dir", o.dataDir)) return usageError("--data-dir needs a DIR");
        } else if (a == "--wire-log") {
            if (!value("--wire-log", o.wireLog)) return usageError("--wire-log needs a FILE");
        } else if (a.rfind("--", 0) == 0) {
            return usageError("unknown option " + a);
        } else {
            break;
        }
    }
    if (i >= args.size()) return usageError("no COMMAND given");
    const auto& table = commandTable();
    auto it =
        std::find_if(table.begin(), table.end(), [&](const CommandInfo& c) { return c.name == args[i]; });
    if (it == table.end()) return usageError("unknown command '" + args[i] + "'");

    SteadyClock steady;
    Clock& clock = env.clock ? *env.clock : steady;
    PathEnvironment pe{env.dataDirVar, env.xdgDataHome, env.home};
    const AppPaths paths = resolveAppPaths(env.exeDir, o.dataDir, pe);
    Context c{o, {args.begin() + std::ptrdiff_t(i) + 1, args.end()}, out, err, env, clock, paths};
    if (!it->owner) return it->run(c);
    Requests requests(o, env, clock, err, paths);
    c.requests = &requests;
    return requests.close(it->run(c));
}

}  // namespace korvex
