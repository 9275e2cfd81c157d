#include "cli/Korvexctl.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "cli/DeviceReport.h"
#include "cli/MacroCommands.h"
#include "cli/MapCommand.h"
#include "cli/ProfileCommands.h"
#include "cli/StateDescription.h"
#include "cli/UdevRule.h"
#include "device/KeyboardProtocol.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/StateFile.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceDescription.h"
#include "platform/Log.h"
#include "session/AppPaths.h"
#include "session/Autostart.h"
#include "session/ControlChannel.h"
#include "session/DataFolderLock.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/Wiring.h"

#ifndef KORVEX_VERSION
#define KORVEX_VERSION "0"
#endif

namespace korvex {

namespace {

struct GlobalOptions {
    bool simulate = false;
    std::string simState;
    std::string simFaults;
    std::string dataDir;
    std::string wireLog;
};

// The keyboard for a command that never talks to it (profile): nothing is there.
class NoKeyboard final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};

// The link a command talks over: the wiring (virtual or real keyboard, wire
// log), the window-less message queue and the session.
class Link {
public:
    Link(const GlobalOptions& o, const CliEnvironment& env, Clock& clock, std::ostream& err)
        : m_options(o), m_clock(clock), m_err(err), m_env(env) {}

    bool hosted() const { return m_env.hostSession != nullptr; }

    // Sets everything up; false (with a message on err) when that failed.
    bool open(const AppPaths& paths) {
        if (hosted()) return true;  // the window's own link and session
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
        if (!m_wiring) return fail(error);
        ConnectionOptions co;
        co.ackTimeout = m_env.ackTimeout;
        m_data = paths.data;
        m_session = std::make_unique<Session>(
            m_wiring->backend(), m_clock, m_queue,
            SessionFiles{paths.keymapFile(), paths.macroFile(), paths.profileFolder()}, co,
            SessionRole::Command);
        return true;
    }

    HidBackend& backend() { return hosted() ? *m_env.hostBackend : m_wiring->backend(); }
    Session& session() { return hosted() ? *m_env.hostSession : *m_session; }

    // Loads the saved state; false (with a message) when keymap.bin exists but cannot be read.
    // Nothing is created: a command that fails (no keyboard) leaves no files behind.
    bool load() {
        if (hosted()) return true;  // the window loaded it at its start
        auto loaded = m_session->load(false);
        if (!loaded.keymap.error.empty()) return fail(loaded.keymap.error);
        return true;
    }

    // A session on the data folder's files alone, for a command that never
    // talks to the keyboard. The saved state is loaded whatever became of it:
    // the session remembers what it could not read and refuses to write over it.
    void openFilesOnly(const AppPaths& paths) {
        if (hosted()) return;
        m_data = paths.data;
        m_session = std::make_unique<Session>(
            m_noKeyboard, m_clock, m_queue,
            SessionFiles{paths.keymapFile(), paths.macroFile(), paths.profileFolder()}, ConnectionOptions{},
            SessionRole::Command);
        m_session->load(false);
    }

    // The data folder and the files the window would have created at start,
    // made once a command is about to write into the folder.
    void makeDataFolder() {
        if (hosted()) return;  // the window made them at its start
        std::error_code ec;
        std::filesystem::create_directories(m_data, ec);
        m_session->createMissingFiles();
    }

    // Loads the saved state and reads the whole keyboard, as the window does at start.
    int connectAndRead() {
        if (hosted()) {
            // The window read the keyboard when it found it; what it holds is the synced copy.
            const LinkStatus c = session().linkStatus();
            if (!c.commandOpen) return fail("No Gaming Keyboard Detected!"), kExitNoKeyboard;
            if (c.reading)
                return fail("the keyboard is still being read; try again in a moment"), kExitNoKeyboard;
            return kExitOk;
        }
        if (!load()) return kExitUsage;
        m_session->connect();
        const LinkStatus c = m_session->linkStatus();
        if (!c.commandOpen) {
            m_err << "korvexctl: " << describeChannelStatus("command", kCommandChannelFilter, c.command)
                  << "\n";
            return kExitNoKeyboard;
        }
        // Reads work without it; writes then wait in vain for their acknowledgement.
        if (!c.eventOpen)
            m_err << "korvexctl: " << describeChannelStatus("event", kEventChannelFilter, c.event)
                  << "; writes cannot be acknowledged\n";
        m_queue.drainUntil([&] { return m_session->readDone(); }, std::chrono::minutes(5));
        if (!m_session->readDone() || m_session->linkStatus().lastRead != ReadOutcome::Complete) {
            m_err << "korvexctl: the keyboard stopped answering during the read\n";
            return kExitNoKeyboard;
        }
        m_session->deviceStateChanged();
        makeDataFolder();
        // Let the reader take the read's own acknowledgement before anything is applied.
        VirtualKeyboard* sim = m_wiring->virtualKeyboard();
        m_queue.drainUntil([&] { return !sim || sim->pendingEvents() == 0; }, std::chrono::seconds(2));
        return kExitOk;
    }

    // Ends the session and writes the virtual keyboard's memory back.
    int close(int status) {
        if (hosted()) return status;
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
    bool fail(const std::string& message) {
        m_err << "korvexctl: " << message << "\n";
        return false;
    }

    GlobalOptions m_options;
    Clock& m_clock;
    std::ostream& m_err;
    const CliEnvironment& m_env;
    NoKeyboard m_noKeyboard;
    std::unique_ptr<LinkWiring> m_wiring;
    std::filesystem::path m_data;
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
        case OperationStatus::NothingToSend:
            return r.save.ok ? kExitOk : kExitUsage;
        case OperationStatus::NotConnected:
        case OperationStatus::ReadInProgress:
        case OperationStatus::Busy:
        case OperationStatus::TransferFailed:
            return kExitNoKeyboard;
        case OperationStatus::NoAcknowledgement:
            return kExitNoAcknowledge;
        case OperationStatus::ValueRefused:
            return kExitUsage;
    }
    return kExitUsage;
}

int cmdDevices(Context& c) {
    std::string reportFile;
    for (std::size_t k = 0; k < c.args.size(); ++k) {
        if (c.args[k] == "--report" && k + 1 < c.args.size() && !c.args[k + 1].empty())
            reportFile = c.args[++k];
        else
            return c.error(kExitUsage, "devices takes nothing or --report FILE");
    }
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    DeviceSurvey survey = surveyKeyboard(link.backend(), link.session());
    printDeviceListing(c.out, survey);
    if (!reportFile.empty()) {
        survey.programVersion = KORVEX_VERSION;
        survey.versions = link.backend().versions();
        // The firmware's own answer, when the command channel opens.
        std::unique_ptr<HidChannel> channel;
        if (survey.command.problem == ChannelProblem::None)
            channel = link.backend().open(*survey.command.entry);
        if (channel) {
            KeyboardProtocol p(*channel, c.clock);
            FirmwareVersion v;
            if (p.readVersion(v))
                survey.firmware = v;
            else
                survey.firmwareNote = "no answer";
        } else {
            survey.firmwareNote = "not sent: the command channel is not open";
        }
        channel.reset();
        std::ostringstream text;
        printDeviceReport(text, survey);
        const std::string bytes = text.str();
        auto r = writeFileAtomically(
            reportFile, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        if (!r) return link.close(c.error(kExitUsage, r.error));
        c.out << "Wrote the device report to " << reportFile
              << "; please attach it to a bug report about the keyboard\n";
    }
    if (!keyboardPresent(survey)) {
        c.err << "korvexctl: No Gaming Keyboard Detected!\n";
        return link.close(kExitNoKeyboard);
    }
    // The keyboard is there: a channel that cannot be had is said, with why.
    int status = kExitOk;
    if (survey.command.problem != ChannelProblem::None) {
        c.err << "korvexctl: " << describeChannelStatus("command", kCommandChannelFilter, survey.command)
              << "\n";
        status = kExitNoKeyboard;
    }
    if (survey.event.problem != ChannelProblem::None) {
        c.err << "korvexctl: " << describeChannelStatus("event", kEventChannelFilter, survey.event) << "\n";
        status = kExitNoKeyboard;
    }
    return link.close(status);
}

int cmdRead(Context& c) {
    if (c.args.size() > 1) return c.error(kExitUsage, "read takes at most one FILE");
    std::filesystem::path target = c.args.empty() ? c.paths.keymapFile() : std::filesystem::path(c.args[0]);
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    const WorkingState& st = link.session().state();
    // Run by the window, the working copies may hold unapplied edits: the
    // keyboard's image is the synced one.
    const bool hosted = link.hosted();
    const SettingsImage& image = hosted ? st.syncedImage : st.workingImage;
    const KeyAssignmentTable& table = hosted ? st.syncedTable : st.workingTable;
    if (target == "-") {
        // Standard output takes the bytes; the message goes to stderr.
        const std::vector<Byte> bytes = encodeStateFile(image, table);
        c.out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        c.out.flush();
        if (!c.out) return link.close(c.error(kExitUsage, "standard output did not take the state"));
        return link.close(kExitOk);
    }
    if (auto r = writeStateFile(target, image, table); !r) return link.close(c.error(kExitUsage, r.error));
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
        status =
            c.error(kExitUsage, file + " is " + std::to_string(size) + " bytes, not a Korvex state file (" +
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

// What an Apply of `image` would send to a keyboard whose state the link has
// just read: units to send, one line each.
UnitMask unitsFor(Link& link, const SettingsImage& image) {
    const WorkingState& st = link.session().state();
    return unitsToSend(image, st.syncedImage, st.known);
}

int cmdApply(Context& c) {
    bool dryRun = false;
    std::vector<std::string> files;
    for (auto& a : c.args) (a == "--dry-run" ? (void)(dryRun = true) : files.push_back(a));
    if (files.size() != 1) return c.error(kExitUsage, "apply takes one FILE (and --dry-run)");
    auto file = std::make_unique<WorkingState>();  // scratch image and table
    int status = kExitOk;
    if (!readWholeStateFile(c, files[0], file->workingImage, file->workingTable, status)) return status;
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    if (dryRun) {
        // Nothing is written: not to the keyboard, not to keymap.bin.
        const auto lines = describeApply(unitsFor(link, file->workingImage));
        if (lines.empty()) c.out << "The keyboard already holds " << files[0] << "\n";
        for (const auto& l : lines) c.out << l << "\n";
        return link.close(kExitOk);
    }
    link.session().replaceWorking(file->workingImage, file->workingTable);
    ActionResult r = link.session().applyAction();
    status = statusOf(r);
    if (status != kExitOk) return link.close(c.error(status, r.message()));
    c.out << (r.device.status == OperationStatus::NothingToSend ? "The keyboard already holds " : "Applied ")
          << files[0] << "\n";
    return link.close(kExitOk);
}

int cmdDiff(Context& c) {
    if (c.args.size() > 1) return c.error(kExitUsage, "diff takes at most one FILE");
    const std::string file = c.args.empty() ? c.paths.keymapFile().string() : c.args[0];
    auto scratch = std::make_unique<WorkingState>();
    int status = kExitOk;
    if (!readWholeStateFile(c, file, scratch->workingImage, scratch->workingTable, status)) return status;
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    const UnitMask differ = unitsFor(link, scratch->workingImage);
    if (differ.none()) c.out << "The keyboard holds what " << file << " holds\n";
    for (std::size_t u = 0; u < kUnitCount; ++u)
        if (differ.test(u)) c.out << unitAt(u).label() << "\n";
    return link.close(kExitOk);
}

// The end of an edit with --apply: Apply, then one line saying what happened.
int applyAndSay(Context& c, Link& link, const char* alreadyHeld) {
    const ActionResult r = link.session().applyAction();
    const int status = statusOf(r);
    if (status != kExitOk) return link.close(c.error(status, r.message()));
    c.out << (r.device.status == OperationStatus::NothingToSend ? alreadyHeld : "Applied\n");
    return link.close(kExitOk);
}

int cmdSet(Context& c) {
    bool apply = false;
    std::vector<std::string> settings;
    for (auto& a : c.args) (a == "--apply" ? (void)(apply = true) : settings.push_back(a));
    if (settings.empty()) return c.error(kExitUsage, "set takes NAME=VALUE ... (see korvexctl --help)");
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (apply) {
        if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    } else if (!link.load()) {
        return link.close(kExitUsage);
    }
    // All or nothing: a refused setting leaves keymap.bin and the keyboard as they were.
    for (const auto& a : settings)
        if (EditResult r = applySetting(link.session(), a); !r)
            return link.close(c.error(kExitUsage, r.error));
    if (!apply) {
        link.makeDataFolder();
        if (auto r = link.session().saveWorking(); !r) return link.close(c.error(kExitUsage, r.error));
        c.out << "Saved to " << c.paths.keymapFile().string()
              << "; korvexctl set --apply or the window's Apply "
              << "sends it to the keyboard\n";
        return link.close(kExitOk);
    }
    return applyAndSay(c, link, "The keyboard already holds these settings\n");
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
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (apply) {
        if (int s = link.connectAndRead(); s != kExitOk) return link.close(s);
    } else if (!link.load()) {
        return link.close(kExitUsage);
    }
    const MapRequest m = parseMap(words[0], words[1], link.session().macros().leadingUsedNames());
    if (!m.ok) return link.close(c.error(kExitUsage, m.error));
    if (!apply) link.makeDataFolder();
    const EditorResultOutcome outcome = link.session().applyEditorResult(m.keyIndex, m.request);
    if (!outcome.applied()) return link.close(c.error(kExitUsage, outcome.message));
    if (!apply) {
        c.out << "Saved to " << c.paths.keymapFile().string()
              << "; korvexctl map --apply or the window's Apply "
              << "sends it to the keyboard\n";
        return link.close(kExitOk);
    }
    return applyAndSay(c, link, "The keyboard already holds this assignment\n");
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
    std::error_code ec;
    const auto size = std::filesystem::file_size(files[0], ec);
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
    StateDescription d = describeState(st->workingImage, st->workingTable);
    if (!json && !kind.empty()) c.out << files[0] << ": " << kind << "\n";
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

// profile ...: the profile store; load --apply sends the loaded state as apply does.
int cmdProfile(Context& c) {
    int status = kExitOk;
    {
        Link link(c.options, c.env, c.clock, c.err);
        // A keymap.bin that cannot be read still lets the profiles be listed,
        // copied or exported; the session refuses what would write over it.
        link.openFilesOnly(c.paths);
        status = link.close(runProfileCommand(c.args, c.out, c.err, link.session(),
                                              [](const std::filesystem::path&) { return kExitOk; }));
    }
    // load --apply: the loaded state, now in keymap.bin, goes out as apply sends a file.
    const bool applyAfter = status == kExitOk && c.args.size() >= 2 && c.args[0] == "load" &&
                            std::find(c.args.begin(), c.args.end(), "--apply") != c.args.end();
    if (!applyAfter) return status;
    Context apply{c.options, {c.paths.keymapFile().string()}, c.out, c.err, c.env, c.clock, c.paths};
    return cmdApply(apply);
}

// macro ...: the macro library of the data folder (or of the window running it).
int cmdMacro(Context& c) {
    Link link(c.options, c.env, c.clock, c.err);
    if (!link.open(c.paths)) return link.close(kExitUsage);
    if (!link.load()) return link.close(kExitUsage);
    link.makeDataFolder();
    return link.close(runMacroCommand(c.args, link.session(), c.out, c.err));
}

struct CommandInfo {
    std::string_view name;
    std::string_view synopsis;
    std::string_view help;
    int (*run)(Context&);
    // Works on the keyboard or the data folder: handed to a running window,
    // or run under the data folder's lock.
    bool owner = true;
};

// Every command, in the order --help lists them; dispatch reads the same table.
const std::vector<CommandInfo>& commandTable() {
    static const std::vector<CommandInfo> table = {
        {"devices", "devices [--report FILE]",
         "list every node of the keyboard: its USB interface, its top-level collections (usage page, usage, "
         "report ids) with the descriptive name and path of each and which channel it became; say which "
         "channel cannot be found or opened, and why. --report FILE also writes a report for the developers "
         "(versions, sysfs paths, report descriptors in hex, the firmware's answer to ReadVersion)",
         cmdDevices},
        {"read", "read [FILE]",
         "full read; write the keyboard's image with the current key assignment table, in keymap.bin layout, "
         "to FILE (default: the data folder's keymap.bin; - for standard output)",
         cmdRead},
        {"apply", "apply [--dry-run] FILE",
         "full read (what the keyboard holds becomes the synced image); FILE's image and table become the "
         "working ones; differential Apply; on success the data folder's keymap.bin holds FILE's image and "
         "table. --dry-run prints the commands an Apply would send, one per line, and sends none",
         cmdApply},
        {"diff", "diff [FILE]",
         "full read; print the regions in which FILE (default: the data folder's keymap.bin) differs from "
         "the "
         "keyboard, one per line; nothing is written",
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
        {"reset", "reset", "factory reset, then save the state as the window does", cmdReset},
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
    // The sink writes to this call's stream; it must not outlive the call,
    // and a window running the command keeps its own afterwards.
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
    Context c{o,
              {args.begin() + std::ptrdiff_t(i) + 1, args.end()},
              out,
              err,
              env,
              clock,
              env.hostPaths ? *env.hostPaths : resolveAppPaths(env.exeDir, o.dataDir, pe)};
    if (!it->owner || env.hostSession) return it->run(c);

    // A window that owns this data folder and keyboard runs the command on its
    // own state, so neither undoes the other; without one, korvexctl holds the
    // data folder for the length of the command, so two runs queue.
    std::string error;
    const std::filesystem::path folder = controlFolder(error);
    if (folder.empty()) return c.error(kExitUsage, error);
    const std::string link =
        controlLinkKey(o.simulate, o.simState.empty() ? c.paths.data / kSimStateFileName
                                                      : std::filesystem::path(o.simState));
    std::error_code ec;
    const ControlRequest request{std::filesystem::current_path(ec), args};
    if (auto reply = sendToWindow(controlSocketPath(folder, c.paths.data, link), request,
                                  std::chrono::minutes(5), error)) {
        out << reply->out;
        err << reply->err;
        return reply->status;
    }
    if (!error.empty()) return c.error(kExitUsage, error);
    auto lock = DataFolderLock::acquire(
        c.paths.data, holderName("korvexctl"), env.lockPatience,
        [&](const std::string& holder) {
            err << "korvexctl: waiting for " << holder << ", which is using " << c.paths.data.string()
                << "\n";
        },
        error);
    if (!lock) return c.error(kExitUsage, error);
    return it->run(c);
}

}  // namespace korvex
