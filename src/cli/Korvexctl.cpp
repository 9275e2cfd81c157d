#include "cli/Korvexctl.h"

#include <fstream>
#include <map>
#include <mutex>

#include "session/AppPaths.h"
#include "session/Autostart.h"
#include "cli/StateDescription.h"
#include "cli/UdevRule.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/StateFile.h"
#include "platform/WireLog.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"

#ifndef KORVEX_VERSION
#define KORVEX_VERSION "0"
#endif

namespace korvex {

namespace {

constexpr const char* kUsage = R"(usage: korvexctl [--simulate[=STATE]] [--sim-faults SPEC] [--data-dir DIR] [--wire-log FILE] COMMAND ...
  devices            list the keyboard's channels found (descriptive name, path, which channel)
  read [FILE]        full read; write the keyboard's image with the current key assignment table,
                     in keymap.bin layout, to FILE (default: the data folder's keymap.bin)
  apply FILE         full read (what the keyboard holds becomes the synced image); FILE's image becomes
                     the working image and FILE's table the working table; differential Apply; on
                     success the data folder's keymap.bin holds FILE's image and table
  reset              factory reset, then save the state as the window does
  show FILE          print a state or profile file readably (lighting, performance settings, every key
                     whose assignment differs from factory with what it does, macro slots in use);
                     --json for the same as JSON
  udev-rules         print the udev rule
  autostart on|off|status
                     start the window in the tray at login (an XDG autostart entry), stop that, or
                     print whether it is on and the entry's path
  --help, --version
exit status: 0 done; 1 usage or file error; 2 no keyboard (or command channel closed); 3 the keyboard
did not acknowledge a write (Apply stopped, nothing recorded as synced)
--simulate uses the virtual keyboard, whose memory is read from STATE at start and written back at
the end (default STATE: virtual-keyboard.bin in the data folder, shared with the window's --simulate).
--sim-faults: comma-separated ack-delay=MS, drop-acks=N|all, unplug-after=N, garbage-events=N.
)";

struct GlobalOptions {
    bool simulate = false;
    std::string simState;
    std::string simFaults;
    std::string dataDir;
    std::string wireLog;
};

// The link a command talks over: the virtual or the real keyboard, the wire
// log, the window-less message queue and the session.
class Link {
public:
    Link(const GlobalOptions& o, const CliEnvironment& env, Clock& clock, std::ostream& err)
        : m_options(o), m_clock(clock), m_err(err), m_env(env) {}

    // Sets everything up; false (with a message on err) when that failed.
    bool open(const AppPaths& paths) {
        if (m_options.simulate) {
            m_sim = std::make_unique<VirtualKeyboard>(m_clock);
            // Without a STATE the virtual keyboard lives in the data folder,
            // the same one the window's --simulate uses.
            if (m_options.simState.empty()) m_options.simState = (paths.data / kSimStateFileName).string();
            if (auto r = m_sim->loadState(m_options.simState); !r) return fail(r.error);
            m_simLoaded = true;  // only a memory that was loaded is written back
            std::string error;
            auto faults = SimFaults::parse(m_options.simFaults, &error);
            if (!faults) return fail("--sim-faults: " + error);
            m_sim->setFaults(*faults);
            m_base = m_sim->backend();
        } else {
            if (!m_options.simFaults.empty()) return fail("--sim-faults needs --simulate");
            m_base = m_env.realBackend ? m_env.realBackend() : nullptr;
            if (!m_base) return fail("no HID support in this build; use --simulate");
        }
        m_backend = m_base.get();
        if (!m_options.wireLog.empty()) {
            m_wire.open(m_options.wireLog, std::ios::app);
            if (!m_wire) return fail("cannot open the wire log " + m_options.wireLog);
            m_logged = makeLoggingBackend(*m_base, m_clock, [this](const std::string& line) {
                std::lock_guard lock(m_wireMutex);
                m_wire << line << '\n';
            });
            m_backend = m_logged.get();
        }
        ConnectionOptions co;
        co.ackTimeout = m_env.ackTimeout;
        std::error_code ec;
        std::filesystem::create_directories(paths.data, ec);
        m_session = std::make_unique<Session>(*m_backend, m_clock, m_queue,
                                              SessionFiles{paths.keymapFile(), paths.macroFile()}, co);
        return true;
    }

    HidBackend& backend() { return *m_backend; }
    Session& session() { return *m_session; }

    // Loads the saved state and reads the whole keyboard, as the window does at start.
    int connectAndRead() {
        auto loaded = m_session->load();
        if (!loaded.keymap.error.empty()) {
            m_err << "korvexctl: " << loaded.keymap.error << "\n";
            return kExitUsage;
        }
        DeviceConnection& c = m_session->connection();
        c.start();
        if (!c.commandOpen()) {
            m_err << "korvexctl: No Gaming Keyboard Detected! (no channel of vid_04d9&pid_a125 with mi_03)\n";
            return kExitNoKeyboard;
        }
        m_queue.drainUntil([&] { return !c.fullReadRunning(); }, std::chrono::minutes(5));
        if (c.fullReadRunning() || !c.lastReadComplete()) {
            m_err << "korvexctl: the keyboard stopped answering during the read\n";
            return kExitNoKeyboard;
        }
        // Let the reader take the read's own acknowledgement before anything is applied.
        m_queue.drainUntil([&] { return !m_sim || m_sim->pendingEvents() == 0; }, std::chrono::seconds(2));
        return kExitOk;
    }

    // Ends the session and writes the virtual keyboard's memory back.
    int close(int status) {
        if (m_session) m_session->connection().shutdown();
        if (m_sim && m_simLoaded) {
            if (auto r = m_sim->saveState(m_options.simState); !r) {
                m_err << "korvexctl: " << r.error << "\n";
                if (status == kExitOk) status = kExitUsage;
            }
        }
        return status;
    }

private:
    bool fail(const std::string& message) {
        m_err << "korvexctl: " << message << "\n";
        return false;
    }

    GlobalOptions m_options;
    Clock& m_clock;
    std::ostream& m_err;
    const CliEnvironment& m_env;
    std::unique_ptr<VirtualKeyboard> m_sim;
    bool m_simLoaded = false;
    std::unique_ptr<HidBackend> m_base;
    std::unique_ptr<HidBackend> m_logged;
    HidBackend* m_backend = nullptr;
    std::ofstream m_wire;
    std::mutex m_wireMutex;
    MessageQueue m_queue;
    std::unique_ptr<Session> m_session;
};

struct Context {
    GlobalOptions options;
    std::vector<std::string> args;  // after the command name
    std::ostream& out;
    std::ostream& err;
    const CliEnvironment& env;
    Clock& clock;
    AppPaths paths;

    int error(int status, const std::string& message) const {
        err << "korvexctl: " << message << "\n";
        return status;
    }
};

int statusOf(const ActionResult& r) {
    switch (r.device.status) {
        case OperationStatus::Done:
        case OperationStatus::NothingToSend: return r.save.ok ? kExitOk : kExitUsage;
        case OperationStatus::NotConnected:
        case OperationStatus::ReadInProgress:
        case OperationStatus::TransferFailed: return kExitNoKeyboard;
        case OperationStatus::NoAcknowledgement: return kExitNoAcknowledge;
    }
    return kExitUsage;
}

int cmdDevices(Context& c) {
    if (!c.args.empty()) return c.error(kExitUsage, "devices takes no arguments");
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    DeviceConnection& conn = link.session().connection();
    auto command = conn.FindDevicePath(kCommandChannelFilter);
    auto event = conn.FindDevicePath(kEventChannelFilter);
    int found = 0;
    for (const HidDeviceInfo& i : link.backend().enumerate()) {
        if (i.name.rfind("vid_04d9&pid_a125", 0) != 0) continue;
        ++found;
        const char* role = command && command->path == i.path && command->name == i.name ? "command"
                           : event && event->path == i.path && event->name == i.name ? "event"
                                                                                     : "-";
        c.out << i.name << "  " << i.path << "  " << role;
        if (!link.backend().probe(i)) c.out << "  (cannot be opened: see korvexctl udev-rules)";
        c.out << "\n";
    }
    if (found == 0 || !command) {
        c.err << "korvexctl: No Gaming Keyboard Detected!\n";
        return link.close(kExitNoKeyboard);
    }
    return link.close(kExitOk);
}

int cmdRead(Context& c) {
    if (c.args.size() > 1) return c.error(kExitUsage, "read takes at most one FILE");
    std::filesystem::path target = c.args.empty() ? c.paths.keymapFile() : std::filesystem::path(c.args[0]);
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    const WorkingState& st = link.session().state();
    if (auto r = writeStateFile(target, st.workingImage, st.workingTable); !r)
        return link.close(c.error(kExitUsage, r.error));
    const FirmwareVersion& v = link.session().firmwareVersion();
    c.out << "Read the keyboard (firmware " << int(v.major()) << "." << int(v.minor()) << ") into "
          << target.string() << "\n";
    return link.close(kExitOk);
}

// A whole state file or nothing: applying a truncated or foreign file would
// send whatever happened to be in its place.
bool readWholeStateFile(Context& c, const std::string& file, SettingsImage& image, KeyAssignmentTable& table,
                        int& status) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        status = c.error(kExitUsage, "cannot read " + file + ": " + ec.message());
        return false;
    }
    if (size != kStateFileSize) {
        status = c.error(kExitUsage, file + " is " + std::to_string(size) + " bytes, not a Korvex state file (" +
                                         std::to_string(kStateFileSize) + " bytes)");
        return false;
    }
    auto r = readStateFile(file, &image, table);
    if (!r.ok) {
        status = c.error(kExitUsage, r.error);
        return false;
    }
    return true;
}

int cmdApply(Context& c) {
    if (c.args.size() != 1) return c.error(kExitUsage, "apply takes one FILE");
    auto file = std::make_unique<WorkingState>();  // scratch image and table
    int status = kExitOk;
    if (!readWholeStateFile(c, c.args[0], file->workingImage, file->workingTable, status)) return status;
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    WorkingState& st = link.session().state();
    st.workingImage = file->workingImage;
    st.workingTable = file->workingTable;
    recomputeChanged(st);
    ActionResult r = link.session().applyAction();
    status = statusOf(r);
    if (status != kExitOk) return link.close(c.error(status, r.message()));
    c.out << (r.device.status == OperationStatus::NothingToSend ? "The keyboard already holds "
                                                                : "Applied ")
          << c.args[0] << "\n";
    return link.close(kExitOk);
}

int cmdReset(Context& c) {
    if (!c.args.empty()) return c.error(kExitUsage, "reset takes no arguments");
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    ActionResult r = link.session().factoryReset();
    int status = statusOf(r);
    if (status != kExitOk) return link.close(c.error(status, r.message()));
    c.out << "The keyboard is back at its factory settings.\n";
    return link.close(kExitOk);
}

int cmdShow(Context& c) {
    bool json = false;
    std::vector<std::string> files;
    for (auto& a : c.args) (a == "--json" ? (void)(json = true) : files.push_back(a));
    if (files.size() != 1) return c.error(kExitUsage, "show takes one FILE (and --json)");
    auto st = std::make_unique<WorkingState>();
    auto r = readStateFile(files[0], &st->workingImage, st->workingTable);
    if (!r.ok) return c.error(kExitUsage, r.error);
    if (r.bytesRead != kStateFileSize)
        c.err << "korvexctl: " << files[0] << " is " << r.bytesRead << " bytes, not " << kStateFileSize
              << "; what it lacks is shown as zero\n";
    StateDescription d = describeState(st->workingImage, st->workingTable);
    json ? printStateJson(c.out, d) : printStateText(c.out, d);
    return kExitOk;
}

int cmdUdevRules(Context& c) {
    if (!c.args.empty()) return c.error(kExitUsage, "udev-rules takes no arguments");
    c.out << kUdevRule;
    return kExitOk;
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

using Command = int (*)(Context&);
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"devices", cmdDevices}, {"read", cmdRead},   {"apply", cmdApply},
        {"reset", cmdReset},     {"show", cmdShow},   {"udev-rules", cmdUdevRules},
        {"autostart", cmdAutostart},
    };
    return table;
}

}  // namespace

int runKorvexctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const CliEnvironment& env) {
    GlobalOptions o;
    std::size_t i = 0;
    auto usageError = [&](const std::string& m) {
        err << "korvexctl: " << m << "\n" << "Try 'korvexctl --help'.\n";
        return int(kExitUsage);
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name, std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            into = args[++i];
            (void)name;
            return true;
        };
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return kExitOk;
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
        } else if (a.rfind("--", 0) == 0 && a != "--json") {
            return usageError("unknown option " + a);
        } else {
            break;
        }
    }
    if (i >= args.size()) return usageError("no COMMAND given");
    auto it = commands().find(args[i]);
    if (it == commands().end()) return usageError("unknown command '" + args[i] + "'");

    SteadyClock steady;
    Clock& clock = env.clock ? *env.clock : steady;
    PathEnvironment pe{env.dataDirVar, env.xdgDataHome, env.home};
    Context c{o, {args.begin() + std::ptrdiff_t(i) + 1, args.end()}, out, err, env, clock,
              resolveAppPaths(env.exeDir, o.dataDir, pe)};
    return it->second(c);
}

}  // namespace korvex
