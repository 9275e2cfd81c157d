#include "cli/Korvexctl.h"

#include "cli/AutoCommands.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "cli/ListenCommand.h"
#include "cli/MacroCommands.h"
#include "cli/ProfileCommands.h"
#include "cli/StateDescription.h"
#include "cli/UdevRule.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "macros/MacroLibrary.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "session/AppPaths.h"
#include "session/Autostart.h"
#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "session/MapCommand.h"
#include "session/MessageQueue.h"
#include "session/RequestHandler.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/Wiring.h"

#ifndef KORVEX_VERSION
#define KORVEX_VERSION "0"
#endif

namespace korvex {

namespace fs = std::filesystem;

int responseStatus(const json::Value& response, std::ostream& err) {
    for (const json::Value& n : response["notes"].isArray() ? response["notes"].asArray() : json::Array{})
        if (n.isString()) err << "korvexctl: " << n.asString() << "\n";
    if (response["ok"] == json::Value(true)) return kExitOk;
    // A refusal that has more than one line to say (the macro hand-over) gives them all.
    const json::Value& lines = response["messages"];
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

namespace {

struct GlobalOptions {
    bool simulate = false;
    std::string simState;
    std::string simFaults;
    std::string dataDir;
    std::string wireLog;
};

// The socket of the window that owns the data folder with this keyboard;
// empty, with `error`, when the runtime folder may not be used.
fs::path windowSocket(const GlobalOptions& o, const AppPaths& paths, std::string& error) {
    const fs::path folder = controlFolder(error);
    if (folder.empty()) return {};
    const std::string link = controlLinkKey(
        o.simulate, o.simState.empty() ? paths.data / kSimStateFileName : fs::path(o.simState));
    return controlSocketPath(folder, paths.data, link);
}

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
    LocalHost(const GlobalOptions& o, const CliEnvironment& env, Clock& clock, std::ostream& err)
        : m_options(o), m_clock(clock), m_err(err), m_env(env) {}

    // Sets everything up (without a link to the keyboard unless `link`);
    // the error line when that failed.
    std::string open(const AppPaths& paths, bool link) {
        ConnectionOptions co;
        co.ackTimeout = m_env.ackTimeout;
        m_data = paths.data;
        const SessionFiles files{paths.keymapFile(), paths.macroFile(), paths.profileFolder()};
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

    Session& session() override { return *m_session; }
    HidBackend& backend() override { return m_wiring ? m_wiring->backend() : *m_noKeyboard; }
    Clock& clock() override { return m_clock; }
    std::string programVersion() const override { return KORVEX_VERSION; }

    // Loads the saved state; nothing is created: a command that fails (no
    // keyboard) leaves no files behind.
    std::string loadState() override {
        auto loaded = m_session->load(false);
        return loaded.keymap.error;
    }

    // The data folder and the files the window would have created at start,
    // made once a request is about to write into the folder.
    void makeDataFolder() override {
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
                    describeChannelStatus("command", kCommandChannelFilter, c.command),
                    {}};
        // Reads work without it; writes then wait in vain for their acknowledgement.
        if (!c.eventOpen)
            r.notes.push_back(describeChannelStatus("event", kEventChannelFilter, c.event) +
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
        done(kind == ActionKind::Apply ? m_session->applyAction() : m_session->factoryReset());
    }

    // Ends the session and writes the virtual keyboard's memory back.
    int close(int status) {
        if (m_session) m_session->shutdown();
        if (m_wiring) {
            if (auto r = m_wiring->close(); !r) {
                m_err << "korvexctl: " << r.error << "\n";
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
    std::unique_ptr<LinkWiring> m_wiring;
    std::unique_ptr<NoKeyboard> m_noKeyboard;
    std::filesystem::path m_data;
    MessageQueue m_queue;
    std::unique_ptr<Session> m_session;
    bool m_read = false;
};

// Where a command's requests go, decided at its first request: the window
// that owns this data folder and keyboard, so neither undoes the other; else
// korvexctl's own session, holding the data folder for the length of the
// command, so two runs queue.
class Requests {
public:
    Requests(const GlobalOptions& o, const CliEnvironment& env, Clock& clock, std::ostream& err,
             AppPaths paths)
        : m_options(o), m_env(env), m_err(err), m_paths(std::move(paths)), m_local(o, env, clock, err) {}

    json::Value call(json::Value request) {
        if (!m_started) start(needsKeyboard(request));
        if (!m_failure.empty()) return RequestHandler::errorResponse({}, request_error::Refused, m_failure);
        if (m_window) {
            std::string error;
            // An Apply may wait for the window's own Apply before it runs.
            if (auto r = m_window->call(std::move(request), std::chrono::minutes(5), error)) return *r;
            return RequestHandler::errorResponse({}, request_error::Refused, error);
        }
        json::Value response;
        request.set("v", kControlProtocolVersion);
        m_handler.handle(request, [&](const json::Value& r) { response = r; });
        return response;
    }

    int close(int status) { return m_local.opened() ? m_local.close(status) : status; }

private:
    // The profile store's requests work on files only, unless a loaded
    // profile is to be applied.
    static bool needsKeyboard(const json::Value& request) {
        const json::Value& op = request["op"];
        if (!op.isString() || op.asString().rfind("profile.", 0) != 0) return true;
        return (op.asString() == "profile.load" && request["apply"] == json::Value(true)) ||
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
    RequestHandler m_handler{m_local};
    bool m_started = false;
    std::string m_failure;
    std::unique_ptr<ControlClient> m_window;
    std::unique_ptr<DataFolderLock> m_lock;
};

struct Context {
    GlobalOptions options;
    std::vector<std::string> args;  // after the command name
    std::ostream& out;
    std::ostream& err;
    const CliEnvironment& env;
    Clock& clock;
    AppPaths paths;
    Requests* requests = nullptr;

    int error(int status, const std::string& message) const {
        err << "korvexctl: " << message << "\n";
        return status;
    }
    json::Value call(json::Value request) const { return requests->call(std::move(request)); }
    RequestCall caller() const {
        return [this](json::Value request) { return call(std::move(request)); };
    }
};

// A path the window understands as korvexctl does: absolute against
// korvexctl's folder, whatever the window's own folder is.
std::string absolute(const std::string& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return ec ? p : a.string();
}

std::vector<std::string> stringsOf(const json::Value& v) {
    std::vector<std::string> out;
    for (const json::Value& e : v.isArray() ? v.asArray() : json::Array{})
        if (e.isString()) out.push_back(e.asString());
    return out;
}

int cmdDevices(Context& c) {
    std::string reportFile;
    bool replace = false;
    for (std::size_t k = 0; k < c.args.size(); ++k) {
        if (c.args[k] == "--report" && k + 1 < c.args.size() && !c.args[k + 1].empty())
            reportFile = c.args[++k];
        else if (c.args[k] == "--force")
            replace = true;
        else
            return c.error(kExitUsage, "devices takes nothing or --report FILE [--force]");
    }
    if (!reportFile.empty() && !replace) {
        // An earlier report is replaced; any other file only when told.
        const std::string why =
            foreignFileRefusal(reportFile, "a device report", [](std::uint64_t, auto head) {
                constexpr std::string_view mark = "Korvex device report:";
                return head.size() >= mark.size() && std::equal(mark.begin(), mark.end(), head.begin());
            });
        if (!why.empty()) return c.error(kExitUsage, why + " (--force)");
    }
    const json::Value r = c.call(json::Object{{"op", "devices"}, {"report", !reportFile.empty()}});
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (r["listing"].isString()) c.out << r["listing"].asString();
    if (!reportFile.empty()) {
        const std::string bytes = r["report"].isString() ? r["report"].asString() : std::string();
        auto w = writeFileAtomically(
            reportFile, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        if (!w) return c.error(kExitUsage, w.error);
        c.out << "Wrote the device report to " << reportFile
              << "; please attach it to a bug report about the keyboard\n";
    }
    if (r["present"] != json::Value(true)) return c.error(kExitNoKeyboard, "No Gaming Keyboard Detected!");
    // The keyboard is there: a channel that cannot be had is said, with why.
    int status = kExitOk;
    for (const std::string& p : stringsOf(r["problems"])) status = c.error(kExitNoKeyboard, p);
    return status;
}

std::optional<std::vector<Byte>> fromHex(const std::string& s) {
    if (s.size() % 2) return std::nullopt;
    std::vector<Byte> bytes;
    bytes.reserve(s.size() / 2);
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int hi = digit(s[i]), lo = digit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(Byte(hi * 16 + lo));
    }
    return bytes;
}

int cmdRead(Context& c) {
    bool dropPending = false, replace = false;
    std::vector<std::string> files;
    for (auto& a : c.args) {
        if (a == "--discard-pending")
            dropPending = true;
        else if (a == "--force")
            replace = true;
        else
            files.push_back(a);
    }
    if (files.size() > 1)
        return c.error(kExitUsage, "read takes at most one FILE (and --discard-pending, --force)");
    const std::string target = files.empty() ? c.paths.keymapFile().string() : files[0];
    json::Object request{{"op", "read"}};
    if (target != "-") request.emplace_back("file", absolute(target));
    if (dropPending) request.emplace_back("discardPending", true);
    if (replace) request.emplace_back("replace", true);
    const json::Value r = c.call(std::move(request));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (target == "-") {
        // Standard output takes the bytes; the message goes to stderr.
        const auto bytes = fromHex(r["state"].isString() ? r["state"].asString() : std::string());
        if (!bytes) return c.error(kExitUsage, "the state in the answer could not be read");
        c.out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        c.out.flush();
        if (!c.out) return c.error(kExitUsage, "standard output did not take the state");
        return kExitOk;
    }
    c.out << "Read the keyboard (firmware " << (r["firmware"].isString() ? r["firmware"].asString() : "?")
          << ") into " << target << "\n";
    return kExitOk;
}

// A whole state file or nothing, checked here first so the message names the
// file as the user did.
bool checkStateFile(Context& c, const std::string& file, int& status) {
    auto scratch = std::make_unique<WorkingState>();
    if (auto why = readWholeStateFile(file, file, scratch->workingImage, scratch->workingTable);
        !why.empty()) {
        status = c.error(kExitUsage, why);
        return false;
    }
    return true;
}

int cmdApply(Context& c) {
    bool dryRun = false;
    std::vector<std::string> files;
    for (auto& a : c.args) (a == "--dry-run" ? (void)(dryRun = true) : files.push_back(a));
    if (files.size() != 1) return c.error(kExitUsage, "apply takes one FILE (and --dry-run)");
    int status = kExitOk;
    if (!checkStateFile(c, files[0], status)) return status;
    const json::Value r =
        c.call(json::Object{{"op", "apply"}, {"file", absolute(files[0])}, {"dryRun", dryRun}});
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (dryRun) {
        // Nothing is written: not to the keyboard, not to keymap.bin.
        const auto lines = stringsOf(r["commands"]);
        if (lines.empty()) c.out << "The keyboard already holds " << files[0] << "\n";
        for (const auto& l : lines) c.out << l << "\n";
        return kExitOk;
    }
    c.out << (r["sent"] == json::Value(false) ? "The keyboard already holds " : "Applied ") << files[0]
          << "\n";
    return kExitOk;
}

int cmdDiff(Context& c) {
    if (c.args.size() > 1) return c.error(kExitUsage, "diff takes at most one FILE");
    const std::string file = c.args.empty() ? c.paths.keymapFile().string() : c.args[0];
    json::Object request{{"op", "diff"}};
    if (!c.args.empty()) {
        int status = kExitOk;
        if (!checkStateFile(c, file, status)) return status;
        request.emplace_back("file", absolute(file));
    }
    const json::Value r = c.call(std::move(request));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    const auto regions = stringsOf(r["regions"]);
    if (regions.empty()) c.out << "The keyboard holds what " << file << " holds\n";
    for (const auto& l : regions) c.out << l << "\n";
    return kExitOk;
}

// The end of an edit: saved, or applied, in one line.
int editDone(Context& c, const json::Value& r, const char* command, const char* alreadyHeld) {
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (r["saved"].isString()) {
        c.out << "Saved to " << c.paths.keymapFile().string() << "; korvexctl " << command
              << " --apply or the window's Apply sends it to the keyboard\n";
        return kExitOk;
    }
    c.out << (r["sent"] == json::Value(false) ? alreadyHeld : "Applied\n");
    return kExitOk;
}

int cmdSet(Context& c) {
    bool apply = false;
    json::Array settings;
    for (auto& a : c.args) (a == "--apply" ? (void)(apply = true) : (void)settings.emplace_back(a));
    if (settings.empty()) return c.error(kExitUsage, "set takes NAME=VALUE ... (see korvexctl --help)");
    const json::Value r =
        c.call(json::Object{{"op", "set"}, {"settings", std::move(settings)}, {"apply", apply}});
    return editDone(c, r, "set", "The keyboard already holds these settings\n");
}

// map: one key's assignment, decided as the key editor decides it and made
// through the same edit API; --apply reads the keyboard first and sends it.
int cmdMap(Context& c) {
    bool apply = false;
    bool list = false;
    std::vector<std::string> words;
    for (auto& a : c.args) {
        if (a == "--apply")
            apply = true;
        else if (a == "--list")
            list = true;
        else
            words.push_back(a);
    }
    if (list) {
        if (apply || !words.empty()) return c.error(kExitUsage, "map --list takes nothing else");
        printMapList(c.out);
        return kExitOk;
    }
    if (words.size() != 2) return c.error(kExitUsage, "map takes KEY ACTION (see korvexctl map --list)");
    const json::Value r =
        c.call(json::Object{{"op", "map"}, {"key", words[0]}, {"action", words[1]}, {"apply", apply}});
    return editDone(c, r, "map", "The keyboard already holds this assignment\n");
}

int cmdReset(Context& c) {
    const bool dropPending = c.args.size() == 1 && c.args[0] == "--discard-pending";
    if (c.args.size() > (dropPending ? 1u : 0u))
        return c.error(kExitUsage, "reset takes only --discard-pending");
    json::Object request{{"op", "reset"}};
    if (dropPending) request.emplace_back("discardPending", true);
    const json::Value r = c.call(std::move(request));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    c.out << "The keyboard is back at its factory settings.\n";
    return kExitOk;
}

int cmdShow(Context& c) {
    bool json = false;
    std::vector<std::string> files;
    for (auto& a : c.args) (a == "--json" ? (void)(json = true) : files.push_back(a));
    if (files.size() != 1) return c.error(kExitUsage, "show takes one FILE (and --json)");
    std::error_code ec;
    // A bare name not in the current folder is one of the data folder's files
    // ("show keymap.bin", "show MacroDefine.bin" ...).
    if (const std::filesystem::path bare(files[0]); bare.has_filename() && bare == bare.filename() &&
                                                    !std::filesystem::exists(bare, ec) &&
                                                    std::filesystem::exists(c.paths.data / bare, ec))
        files[0] = (c.paths.data / bare).string();
    const auto size = std::filesystem::file_size(files[0], ec);
    if (ec && std::filesystem::path(files[0]) == std::filesystem::path(files[0]).filename())
        return c.error(kExitUsage, "cannot read " + files[0] + ": " + ec.message() +
                                       " (looked in the current folder and in " + c.paths.data.string() +
                                       ")");
    if (ec) return c.error(kExitUsage, "cannot read " + files[0] + ": " + ec.message());
    // Three kinds of file share the image: tell them apart by size, so the
    // virtual keyboard's firmware bytes are never read as a key record.
    auto st = std::make_unique<WorkingState>();
    std::string kind;
    if (size == kSimStateSize) {
        VirtualKeyboard kb(c.clock);
        if (auto r = kb.loadState(files[0]); !r) return c.error(kExitUsage, r.error);
        st->workingImage = kb.memory();
        kind = "virtual keyboard memory (settings and firmware " + std::to_string(kb.version().major()) +
               "." + std::to_string(kb.version().minor()) + "; key assignments are not kept there)";
    } else {
        auto r = readStateFile(files[0], &st->workingImage, st->workingTable);
        if (!r.ok) return c.error(kExitUsage, r.error);
        if (size == kStateFileSize)
            kind = "settings and key assignments (keymap.bin or a profile)";
        else if (size == kImageSize)
            kind = "settings only (an older profile); key assignments are shown as the keyboard's";
        else
            c.err << "korvexctl: " << files[0] << " is " << size << " bytes, not " << kStateFileSize
                  << "; what it lacks is shown as zero\n";
    }
    // Keys that play a macro say which by the name korvexctl map takes (the
    // data folder's library, read only); without one, by the slot.
    auto library = std::make_unique<MacroLibrary>();
    const bool named = library->load(c.paths.macroFile(), false).status == MacroLibraryLoadStatus::Loaded;
    StateDescription d = describeState(st->workingImage, st->workingTable,
                                       named ? library->leadingUsedNames() : std::vector<std::u16string>{});
    if (!json && !kind.empty()) c.out << files[0] << ": " << kind << "\n";
    json ? printStateJson(c.out, d) : printStateText(c.out, d);
    return kExitOk;
}

int cmdUdevRules(Context& c) {
    if (!c.args.empty()) return c.error(kExitUsage, "udev-rules takes no arguments");
    c.out << kUdevRule;
    return kExitOk;
}

// listen: the window's status, then its events, until the window ends.
int cmdListen(Context& c) {
    ListenFormat format = ListenFormat::Json;
    std::optional<bool> wait;
    for (std::size_t k = 0; k < c.args.size(); ++k) {
        if (c.args[k] == "--wait" || c.args[k] == "--no-wait") {
            wait = c.args[k] == "--wait";
            continue;
        }
        std::optional<ListenFormat> f;
        if (c.args[k] == "--format" && k + 1 < c.args.size())
            f = listenFormatByName(c.args[++k]);
        else if (c.args[k].rfind("--format=", 0) == 0)
            f = listenFormatByName(std::string_view(c.args[k]).substr(9));
        if (!f)
            return c.error(kExitUsage, "listen takes --format json, waybar or text, and --wait or --no-wait");
        format = *f;
    }
    // A status bar's module stays and shows that the program is not running;
    // a script reading JSON hears the end unless it asks to wait.
    const bool stay = wait.value_or(format != ListenFormat::Json);
    std::string error;
    const fs::path socket = windowSocket(c.options, c.paths, error);
    if (socket.empty()) return c.error(kExitUsage, error);
    bool stoppedShown = false;
    bool hinted = false;
    auto notRunning = [&](const std::string& why) {
        if (!stoppedShown)
            c.out << formatStatusLine(json::Object{{"event", "stopped"}, {"running", false}}, format)
                  << std::endl;
        stoppedShown = true;
        if (!hinted && !why.empty()) c.err << "korvexctl: " << why << "\n";
        hinted = true;
    };
    for (;;) {
        error.clear();
        auto window = ControlClient::connect(socket, error);
        if (!window) {
            if (!error.empty()) return c.error(kExitUsage, error);
            const std::string hint = otherWindowHint(c.options, c.paths, socket);
            if (!stay)
                return c.error(kExitUsage, !hint.empty() ? hint
                                                         : "listen needs the Korvex window running; start it "
                                                           "(korvex --background) and try again");
            notRunning(hint);
            if (!c.out) return kExitUsage;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            continue;
        }
        std::optional<json::Value> r =
            window->call(json::Object{{"op", "listen"}}, std::chrono::seconds(30), error);
        if (!r) return c.error(kExitUsage, error);
        if (int s = responseStatus(*r, c.err); s != kExitOk) return s;
        json::Value snapshot = json::Object{};
        for (const auto& [k, v] : r->asObject())
            if (k != "id" && k != "ok") snapshot.set(k, v);
        // Each line is flushed as it comes: a status bar reads it at once.
        c.out << formatStatusLine(snapshot, format) << std::endl;
        stoppedShown = hinted = false;
        bool dropped = false;
        for (;;) {
            std::optional<json::Value> e = window->receive(std::chrono::hours(1), error);
            if (!e) {
                if (error == "the window did not answer in time") continue;
                break;
            }
            if ((*e)["event"] == json::Value("dropped")) {
                // The window let this reader go: it fell behind.
                c.err << "korvexctl: "
                      << ((*e)["message"].isString() ? (*e)["message"].asString() : "this reader fell behind")
                      << "\n";
                dropped = true;
                continue;
            }
            c.out << formatStatusLine(*e, format) << std::endl;
            if (!c.out) return kExitUsage;  // the reader has gone
        }
        window.reset();
        if (dropped) {
            if (!stay) return kExitUsage;
            continue;  // listened to afresh: a new snapshot
        }
        // The connection ended without a word: the window went, or let go of this reader.
        std::string again;
        if (ControlClient::connect(socket, again)) {
            if (!stay) return c.error(kExitUsage, "the window closed the connection; it still runs");
            continue;
        }
        if (!stay) return c.error(kExitUsage, "the window has gone");
        notRunning({});
        if (!c.out) return kExitUsage;
    }
}

int cmdPress(Context& c) {
    if (c.args.size() != 1 || c.args[0].empty()) return c.error(kExitUsage, "press takes one KEY");
    return responseStatus(c.call(json::Object{{"op", "press"}, {"key", c.args[0]}}), c.err);
}

int cmdAutostart(Context& c) {
    const std::string verb = c.args.size() == 1 ? c.args[0] : "";
    if (verb != "on" && verb != "off" && verb != "status")
        return c.error(kExitUsage, "autostart takes one of on, off, status");
    const AutostartEnvironment ae{c.env.xdgConfigHome, c.env.home};
    if (verb == "status") {
        AutostartStatus s = autostartStatus(ae);
        if (!s.error.empty()) return c.error(kExitUsage, s.error);
        c.out << (s.enabled ? "on " : "off ") << s.file.string() << "\n";
        return kExitOk;
    }
    AutostartResult r = setAutostart(ae, verb == "on");
    if (!r.ok) return c.error(kExitUsage, r.error);
    c.out << (verb == "on" ? "Korvex starts with the session: "
                           : "Korvex no longer starts with the session: ")
          << r.file.string() << "\n";
    return kExitOk;
}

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

// openrgb on|off|status: the window's OpenRGB SDK server.
int cmdOpenRgb(Context& c) {
    const std::string verb = c.args.size() == 1 ? c.args[0] : "";
    if (verb != "on" && verb != "off" && verb != "status")
        return c.error(kExitUsage, "openrgb takes one of on, off, status");
    json::Object request{{"op", verb == "status" ? "openrgb.status" : "openrgb.set"}};
    if (verb != "status") request.emplace_back("on", verb == "on");
    const json::Value r = c.caller()(json::Value(std::move(request)));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    const bool enabled = r["enabled"] == json::Value(true);
    const auto first = r["firstPort"].asInteger().value_or(6742);
    c.out << "OpenRGB SDK server: " << (enabled ? "on" : "off");
    if (r["listening"] == json::Value(true)) {
        const auto port = r["port"].asInteger().value_or(0);
        c.out << ", listening on port " << port;
        if (port != first) c.out << " (" << first << " was taken)";
        c.out << ", " << r["clients"].asInteger().value_or(0) << " client(s)";
        if (r["lightingClient"].isString())
            c.out << "; the lighting comes from OpenRGB client "
                  << (r["lightingClient"].asString().empty() ? std::string("(unnamed)")
                                                             : r["lightingClient"].asString());
    } else if (r["window"] != json::Value(true)) {
        c.out << (enabled ? "; it runs in the Korvex window, from port " + std::to_string(first) +
                                " (not running now)"
                          : std::string());
    } else if (r["problem"].isString() && !r["problem"].asString().empty()) {
        c.out << ", not listening: " << r["problem"].asString();
    }
    c.out << "\n";
    return kExitOk;
}

// focus: the window in front as the focus watcher sees it.
int cmdFocus(Context& c) {
    return runFocusCommand(c.args, c.out, c.err, c.caller());
}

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
    std::size_t col = indent;
    out << std::string(indent, ' ');
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (col > indent && col + 1 + word.size() > 78) {
            out << "\n" << std::string(indent, ' ');
            col = indent;
        } else if (col > indent) {
            out << ' ';
            ++col;
        }
        out << word;
        col += word.size();
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    out << "\n";
}

void printUsage(std::ostream& out) {
    out << "usage: korvexctl [-v] [--simulate[=STATE]] [--sim-faults SPEC] [--data-dir DIR] [--wire-log "
           "FILE] "
           "COMMAND ...\n\ncommands:\n";
    for (const CommandInfo& c : commandTable()) {
        out << "  " << c.synopsis << "\n";
        wrapped(out, c.help, 6);
    }
    out << "\nsettings for set (NAME=VALUE):\n";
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
