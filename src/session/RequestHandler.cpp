/*
 * Turns one request, a line of JSON or a parsed value, into one answer. handleLine parses, handle
 * checks the id, the version and the op, and dispatch picks the operation, which reads its fields
 * through Call and works on the host's session. prepare loads the saved state or reads the
 * keyboard before an operation relies on either. What has to reach the keyboard ends in
 * startAction or startSwitch, whose callback gives the answer later. The RequestHost methods here
 * answer from the session and settings.json alone.
 */
#include "session/RequestHandler.h"
#include "session/OpenRgbSettings.h"

#include "platform/focus/FocusBackendChoice.h"
#include "session/AutoProfiles.h"
#include "session/AutoRules.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "device/Apply.h"
#include "device/KeyboardProtocol.h"
#include "keys/StateFile.h"
#include "keys/Utf16.h"
#include "macros/MacroLines.h"
#include "macros/MacroOrigins.h"
#include "platform/HidBackend.h"
#include "profiles/ProfileStore.h"
#include "session/ActiveProfile.h"
#include "session/ControlChannel.h"
#include "session/DeviceReport.h"
#include "session/MapCommand.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace fs = std::filesystem;
namespace err = request_error;

// One request on its way: its id, its fields, where the answer goes.
struct RequestHandler::Call {
    json::Value id;
    json::Value request;
    // Shared, because startAction and startSwitch hand the same answer channel to a second Call
    // that may outlive this one.
    std::shared_ptr<Respond> respond;
    // Lines for the user that go with the answer, success or failure alike. prepare replaces the
    // list, so an operation adds its own notes after calling it.
    std::vector<std::string> notes;
    // Set by the first answer, and by startAction and startSwitch when they pass on the duty to
    // answer. Operations test it after reading their fields to learn whether one of them failed.
    bool answered = false;

    void reply(json::Object result = {}) {
        json::Value v(json::Object{{"id", id}, {"ok", true}});
        for (auto& [k, e] : result) v.set(k, std::move(e));
        if (!notes.empty()) v.set("notes", noteArray());
        answer(v);
    }
    // `extra` carries members that an error answer still needs, such as "loaded": false from
    // profile.load or the messages of a macro save.
    void fail(std::string_view code, const std::string& message, json::Object extra = {}) {
        json::Value v = errorResponse(id, code, message);
        for (auto& [k, e] : extra) v.set(k, std::move(e));
        if (!notes.empty()) v.set("notes", noteArray());
        answer(v);
    }
    json::Value noteArray() const {
        json::Array a;
        for (const auto& n : notes) a.emplace_back(n);
        return a;
    }
    void answer(const json::Value& v) {
        // The first answer wins: an operation may read several bad fields in a row, each calling
        // fail, and the client still gets one answer, about the first of them.
        if (answered) return;
        answered = true;
        (*respond)(v);
    }

    // A field of the request: missing (no value) or of the wanted type; a
    // field of another type answers the request with an error.
    std::optional<std::string> text(const char* key, bool required) {
        const json::Value& v = request[key];
        if (v.isString()) return v.asString();
        // A wrong type fails even for an optional field; only a missing or null one passes as no
        // value. A caller must therefore test `answered` before it takes an empty result to mean
        // "left out".
        if (!v.isNull() || required) fail(err::BadRequest, std::string("\"") + key + "\" must be a string");
        return std::nullopt;
    }
    // A path the window and korvexctl read alike: an absolute one.
    std::optional<std::string> path(const char* key, bool required) {
        auto p = text(key, required);
        // A relative path would depend on the working directory of the process that answers, which
        // need not be the client's.
        if (p && !fs::path(*p).is_absolute()) {
            fail(err::BadRequest, std::string("\"") + key + "\" must be an absolute path, not " + *p);
            return std::nullopt;
        }
        return p;
    }
    std::optional<bool> flag(const char* key) {
        const json::Value& v = request[key];
        if (v.isBool()) return v.asBool();
        // Missing or null means false, so an empty result comes only after fail has answered. Once
        // `answered` has been tested, the value may be dereferenced.
        if (!v.isNull()) {
            fail(err::BadRequest, std::string("\"") + key + "\" must be true or false");
            return std::nullopt;
        }
        return false;
    }
    // Unlike text and flag this answers nothing, so the caller words the error. `is` is a type
    // test such as &json::Value::isBool; a missing or null field does not count as wrong.
    bool hasWrongType(const char* key, bool (json::Value::*is)() const) {
        const json::Value& v = request[key];
        return !v.isNull() && !(v.*is)();
    }
};

json::Value RequestHandler::errorResponse(const json::Value& id, std::string_view code,
                                          const std::string& message) {
    // One line whatever the message quotes of the request (a name, an op).
    std::string line = message;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below 0x20 and be blanked. With the cast it is 195 and stays, while a newline (10)
    // becomes a space.
    for (char& ch : line)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = ' ';
    return json::Object{{"id", id}, {"ok", false}, {"code", std::string(code)}, {"error", line}};
}

void RequestHandler::handleLine(std::string_view line, Respond respond) {
    // A client that ends its lines with CR LF leaves the CR here; it goes before the length is
    // checked.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() >= kMaxRequestLine) {
        // No id is known before the line parses, so this answer and the one for a line that is not
        // JSON carry an empty id.
        respond(
            errorResponse({}, err::TooLong,
                          "a request is one line of at most " + std::to_string(kMaxRequestLine) + " bytes"));
        return;
    }
    json::ParseResult parsed = json::parse(line);
    if (!parsed.value) {
        respond(errorResponse({}, err::BadRequest, "the request is not JSON: " + parsed.error));
        return;
    }
    handle(*parsed.value, std::move(respond));
}

void RequestHandler::handle(const json::Value& request, Respond respond) {
    // The Call takes its own copy of the request; dispatch and the operations hold references and
    // string views into that copy until they return.
    Call c{{}, request, std::make_shared<Respond>(std::move(respond))};
    if (!request.isObject()) return c.fail(err::BadRequest, "a request is a JSON object");
    const json::Value& id = request["id"];
    // The id comes back as it was sent; only a number or a string is taken.
    if (id.isNumber() || id.isString()) c.id = id;
    const json::Value& v = request["v"];
    if (v.isNull())
        return c.fail(err::Version, "the request has no \"v\"; this program speaks version " +
                                        std::to_string(kControlProtocolVersion));
    // What is not an integer gives no value, and an empty optional is unequal to any number, so
    // such a version is refused here too.
    if (v.asInteger() != kControlProtocolVersion)
        return c.fail(err::Version, "version " + json::write(v) +
                                        " is not spoken here; this program speaks version " +
                                        std::to_string(kControlProtocolVersion));
    if (!request["op"].isString()) return c.fail(err::BadRequest, "the request has no \"op\"");
    dispatch(c);
}

// Picks an operation by its exact name, or a family by its prefix: rfind with position 0 matches
// only at the start, and substr drops the prefix, so "profile.save" loses 8 characters and reaches
// profile as "save". The verb is a view into c.request and lives as long as the Call. An unknown
// verb is answered by the family's own method, any other unknown op at the end here.
void RequestHandler::dispatch(Call& c) {
    const std::string& op = c.request["op"].asString();
    if (op == "devices") return devices(c);
    if (op == "read") return read(c);
    if (op == "apply") return apply(c);
    if (op == "diff") return diff(c);
    if (op == "set") return set(c);
    if (op == "map") return map(c);
    if (op == "reset") return reset(c);
    if (op.rfind("profile.", 0) == 0) return profile(c, std::string_view(op).substr(8));
    if (op.rfind("macro.", 0) == 0) return macro(c, std::string_view(op).substr(6));
    if (op == "listen") return listen(c);
    if (op == "press") {
        const auto key = c.text("key", true);
        if (c.answered) return;
        const auto k = keyIndexByMapName(*key);
        if (!k)
            return c.fail(err::Refused, "unknown key '" + *key + "'; korvexctl map --list names the keys");
        std::string why;
        if (!m_host.press(*k, why)) return c.fail(err::Refused, why);
        return c.reply();
    }
    if (op == "show") {
        const auto token = c.text("token", false);
        if (c.answered) return;
        if (!m_host.show(token.value_or(std::string())))
            return c.fail(err::Refused, "only a running window can be shown");
        return c.reply();
    }
    if (op == "window") {
        std::string data, keyboard;
        bool shown = false;
        if (!m_host.where(data, keyboard, shown))
            return c.fail(err::Refused, "only a running window answers window");
        return c.reply({{"dataFolder", data}, {"keyboard", keyboard}, {"shown", shown}});
    }
    if (op.rfind("auto.", 0) == 0) return autoProfiles(c, std::string_view(op).substr(5));
    if (op.rfind("openrgb.", 0) == 0) return openRgb(c, std::string_view(op).substr(8));
    c.fail(err::UnknownOp, "unknown op " + json::write(c.request["op"]));
}

// Returns an empty string on success, else the reason, naming the file as `shown`. The size is
// compared first, so a file of another length is refused before anything is read into `image` and
// `table`.
std::string readWholeStateFile(const std::string& file, const std::string& shown, SettingsImage& image,
                               KeyAssignmentTable& table) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return "cannot read " + shown + ": " + ec.message();
    if (size != kStateFileSize)
        return shown + " is " + std::to_string(size) + " bytes, not a Korvex state file (" +
               std::to_string(kStateFileSize) + " bytes)";
    auto r = readStateFile(file, &image, table);
    return r.ok ? std::string() : r.error.english();
}

namespace {

// Turns a failed action into the code the client sees; callers come here only when ok() is false.
// A refusal by the session is looked at first, and the device status counts only when there is
// none.
std::string_view codeOf(const ActionResult& r) {
    if (!r.refusal.empty()) return err::Refused;
    switch (r.device.status) {
        case OperationStatus::Done:
        case OperationStatus::NothingToSend:
            return err::Refused;  // only the save failed
        case OperationStatus::NotConnected:
        case OperationStatus::ReadInProgress:
        case OperationStatus::Busy:
        case OperationStatus::TransferFailed:
            return err::NoKeyboard;
        case OperationStatus::NoAcknowledgement:
            return err::NoAcknowledge;
        case OperationStatus::ValueRefused:
            return err::Refused;
    }
    // Reached only by a value outside the listed cases. A default label in the switch would
    // silence the compiler's warning about a status added later.
    return err::Refused;
}

// Two lowercase digits for each byte, high half first: 0xA3 gives index 10, 'a', then index 3,
// '3'.
std::string hex(const std::vector<Byte>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (Byte b : bytes) {
        s += kDigits[b >> 4];
        s += kDigits[b & 15];
    }
    return s;
}

json::Array strings(const std::vector<std::string>& lines) {
    json::Array a;
    for (const auto& l : lines) a.emplace_back(l);
    return a;
}

}  // namespace

// ---------------------------------------------------------------- the keyboard

bool RequestHandler::prepare(Call& c, bool read) {
    // With `read` the keyboard has to be read or the request fails with the host's code; without
    // it the saved state has to load. When this returns false the request has been answered, and
    // the caller just returns.
    if (read) {
        KeyboardReady ready = m_host.readKeyboard();
        // Taken over before the result is checked, so the notes of a failed read go out with its
        // error.
        c.notes = ready.notes;
        if (!ready.ok) c.fail(ready.code, ready.error);
        return ready.ok;
    }
    if (auto why = m_host.loadState(); !why.empty()) {
        c.fail(err::Refused, why);
        return false;
    }
    // keymap.bin holds nothing the user kept yet: an edit saved on it would
    // keep factory values for everything else, which a later Apply would
    // send. The keyboard, when it is there, is the starting point instead.
    if (!m_host.session().holdsSavedState()) (void)m_host.readKeyboard();
    // The result of the read above is dropped on purpose: a keyboard that is not there does not
    // stop an edit of the saved state.
    return true;
}

// Works without prepare, so the listing needs neither a readable saved state nor a keyboard; a
// missing keyboard is an answer here, not an error.
void RequestHandler::devices(Call& c) {
    const auto report = c.flag("report");
    if (!report) return;
    Session& session = m_host.session();
    HidBackend& backend = m_host.backend();
    DeviceSurvey survey = surveyKeyboard(backend, session);
    std::ostringstream listing;
    printDeviceListing(listing, survey);
    json::Object result{{"listing", listing.str()}, {"present", keyboardPresent(survey)}};
    if (*report) {
        survey.programVersion = m_host.programVersion();
        survey.versions = backend.versions();
        // The firmware's own answer, when the command channel opens.
        std::unique_ptr<HidChannel> channel;
        // `entry` is dereferenced only when the survey found no problem with the command channel.
        // open may still give nothing, and both cases end in the firmware note below.
        if (survey.command.problem == ChannelProblem::None) channel = backend.open(*survey.command.entry);
        if (channel) {
            KeyboardProtocol p(*channel, m_host.clock());
            FirmwareVersion v;
            if (p.readVersion(v))
                survey.firmware = v;
            else
                survey.firmwareNote = "no answer";
        } else {
            survey.firmwareNote = "not sent: the command channel is not open";
        }
        // The channel is closed before the report is written; from here on only the survey's data
        // is used.
        channel.reset();
        std::ostringstream text;
        printDeviceReport(text, survey);
        result.emplace_back("report", text.str());
    }
    // The keyboard is there: a channel that cannot be had is said, with why.
    std::vector<std::string> problems;
    if (keyboardPresent(survey)) {
        if (survey.command.problem != ChannelProblem::None)
            problems.push_back(
                describeChannelStatus("command", kCommandChannelFilter, survey.command).english());
        if (survey.event.problem != ChannelProblem::None)
            problems.push_back(describeChannelStatus("event", kEventChannelFilter, survey.event).english());
    }
    result.emplace_back("problems", strings(problems));
    c.reply(std::move(result));
}

// Reads the keyboard, then puts its state in one of three places: the working state when `file` is
// keymap.bin itself, an exported file for another path, or the answer, as hex, when no file is
// named.
void RequestHandler::read(Call& c) {
    const auto file = c.path("file", false);
    const auto dropPending = c.flag("discardPending");
    const auto replace = c.flag("replace");
    if (c.answered) return;
    if (!prepare(c, true)) return;
    Session& session = m_host.session();
    const FirmwareVersion& v = session.firmwareVersion();
    json::Object result{{"firmware", std::to_string(v.major()) + "." + std::to_string(v.minor())}};
    std::error_code ec;
    // Both paths are resolved first, so keymap.bin is recognised under another spelling as well,
    // say one with ".." in it or one through a symbolic link. It then gets the check for pending
    // edits instead of a plain export.
    if (file && fs::weakly_canonical(*file, ec) == fs::weakly_canonical(session.files().keymap, ec)) {
        // Into the data folder: the keyboard's state replaces the working one,
        // which must not drop edits not applied yet unless told to.
        if (auto r = session.takeKeyboardState(*dropPending); !r)
            return c.fail(err::Refused, r.error.english());
    } else if (file) {
        if (auto r = session.exportKeyboardState(*file, *replace); !r)
            return c.fail(err::Refused, r.error.english());
    } else {
        // Nothing the keyboard did not send is passed off as its own.
        if (std::string why = session.keyboardStateIncomplete(); !why.empty())
            return c.fail(err::Refused, why);
        const WorkingState& st = session.state();
        // The synced copies are sent, which stand for what the keyboard holds, and not the working
        // ones, which may carry edits still to be applied.
        result.emplace_back("state", hex(encodeStateFile(st.syncedImage, st.syncedTable)));
    }
    c.reply(std::move(result));
}

void RequestHandler::apply(Call& c) {
    const auto file = c.path("file", false);
    const auto dryRun = c.flag("dryRun");
    if (c.answered) return;
    // The file is read into `scratch` before prepare, so a bad file is refused without a keyboard
    // read and with the working state untouched.
    auto scratch = std::make_unique<WorkingState>();
    if (file) {
        if (auto why = readWholeStateFile(*file, *file, scratch->workingImage, scratch->workingTable);
            !why.empty())
            return c.fail(err::Refused, why);
    }
    if (!prepare(c, true)) return;
    Session& session = m_host.session();
    if (*dryRun) {
        // Nothing is written: not to the keyboard, not to keymap.bin.
        const WorkingState& st = session.state();
        // Without a file the preview is of the working image. Either way it is compared with the
        // synced image, which is why prepare reads the keyboard for a dry run too.
        const SettingsImage& image = file ? scratch->workingImage : st.workingImage;
        return c.reply({{"commands", strings(describeApply(unitsToSend(image, st.syncedImage, st.known)))}});
    }
    if (file) {
        // The file becomes the working state first; from there the action is the same one that
        // runs without a file.
        if (EditResult r = session.replaceWorking(scratch->workingImage, scratch->workingTable); !r)
            return c.fail(err::Refused, r.error.english());
    }
    startAction(c, false);
}

void RequestHandler::diff(Call& c) {
    const auto file = c.path("file", false);
    if (c.answered) return;
    // Without `file` the saved keymap.bin is compared, so an edit that is only in the working
    // state does not show.
    const std::string path = file ? *file : m_host.session().files().keymap.string();
    auto scratch = std::make_unique<WorkingState>();
    if (auto why = readWholeStateFile(path, path, scratch->workingImage, scratch->workingTable); !why.empty())
        return c.fail(err::Refused, why);
    if (!prepare(c, true)) return;
    const WorkingState& st = m_host.session().state();
    // The same mask that a dry run of apply is built from, with one bit for each unit; a set bit
    // puts that unit's label into the answer.
    const UnitMask differ = unitsToSend(scratch->workingImage, st.syncedImage, st.known);
    json::Array regions;
    for (std::size_t u = 0; u < kUnitCount; ++u)
        if (differ.test(u)) regions.emplace_back(unitAt(u).label());
    c.reply({{"regions", std::move(regions)}});
}

void RequestHandler::set(Call& c) {
    const auto apply = c.flag("apply");
    if (c.answered) return;
    const json::Value& list = c.request["settings"];
    // `good` also stands first in the loop condition: once it is false asArray is not called
    // again, which matters when "settings" is no list at all.
    bool good = list.isArray() && !list.asArray().empty();
    for (std::size_t i = 0; good && i < list.asArray().size(); ++i) good = list.asArray()[i].isString();
    if (!good) return c.fail(err::BadRequest, "\"settings\" must be a list of NAME=VALUE strings");
    // Only with "apply" must the keyboard answer; without it the edits go onto the saved state and
    // into keymap.bin.
    if (!prepare(c, *apply)) return;
    Session& session = m_host.session();
    // All or nothing: a refused setting leaves the working state, keymap.bin
    // and the keyboard as they were.
    auto before = std::make_unique<WorkingState>();
    before->workingImage = session.state().workingImage;
    before->workingTable = session.state().workingTable;
    // Settings are taken in order, each on top of those before it. When the second of three is
    // refused, the first is undone and the third is not tried.
    for (const json::Value& a : list.asArray()) {
        if (EditResult r = applySetting(session, a.asString()); !r) {
            if (session.state().workingImage != before->workingImage)
                session.replaceWorking(before->workingImage, before->workingTable);
            return c.fail(err::Refused, r.error.english());
        }
    }
    if (*apply) return startAction(c, false);
    // saveWorking writes into the data folder, so the folder is made first. With "apply" the
    // request has already gone to startAction.
    m_host.makeDataFolder();
    if (auto r = session.saveWorking(); !r) return c.fail(err::Refused, r.error.english());
    c.reply({{"saved", session.files().keymap.string()}});
}

void RequestHandler::map(Call& c) {
    const auto key = c.text("key", true);
    const auto action = c.text("action", true);
    const auto apply = c.flag("apply");
    if (c.answered) return;
    if (!prepare(c, *apply)) return;
    Session& session = m_host.session();
    // Parsed only after prepare, because a macro:NAME action is looked up among the session's
    // macros.
    const MapRequest m = parseMap(*key, *action, session.macros().leadingUsedNames());
    if (!m.ok) return c.fail(err::Refused, m.error);
    // Added after prepare, which replaces the notes. startAction copies the list, so the warning
    // also reaches the client with the later answer of an apply.
    if (!m.warning.empty()) c.notes.push_back(m.warning);
    if (!*apply) m_host.makeDataFolder();
    const EditorResultOutcome outcome = session.applyEditorResult(m.keyIndex, m.request);
    if (!outcome.applied()) return c.fail(err::Refused, outcome.message.english());
    if (*apply) return startAction(c, false);
    c.reply({{"saved", session.files().keymap.string()}});
}

void RequestHandler::reset(Call& c) {
    const auto dropPending = c.flag("discardPending");
    if (c.answered) return;
    if (!prepare(c, true)) return;
    // Asked after the read and before the action starts, so a refusal is answered at once and
    // nothing has been sent to the keyboard.
    if (std::string why = m_host.session().resetRefusal(*dropPending); !why.empty())
        return c.fail(err::Refused, why);
    startAction(c, true);
}

// Hands the answer over to the action's callback. Callers return right after this call, so what
// they want to say must be in c.notes and `extra` beforehand: the notes are copied here and
// `extra` is moved into the callback.
void RequestHandler::startAction(Call& c, bool reset, json::Object extra) {
    // The call outlives this function when the host runs the action elsewhere.
    auto later = std::make_shared<Call>(Call{c.id, json::Value(), c.respond, c.notes});
    // This Call can no longer answer; `later` starts with its own `answered` at false and gives
    // the one answer when the action ends. It has to be set before runAction, which may call back
    // before it returns.
    c.answered = true;
    m_host.runAction(reset ? ActionKind::FactoryReset : ActionKind::Apply,
                     [later, extra = std::move(extra)](const ActionResult& r) mutable {
                         if (!r.ok()) return later->fail(codeOf(r), r.message(), std::move(extra));
                         // "sent" is false when the action succeeded but there was nothing to
                         // send.
                         extra.emplace_back("sent", r.device.status != OperationStatus::NothingToSend);
                         later->reply(std::move(extra));
                     });
}

// The counterpart of startAction for a profile that is loaded and sent as one step. "loaded" goes
// into the error answer too, so the client can tell which working state it is left with.
void RequestHandler::startSwitch(Call& c, const std::string& name, json::Object extra) {
    // The new Call gets an empty request: the answer needs the id, the channel and the notes, and
    // no field is read after this point.
    auto later = std::make_shared<Call>(Call{c.id, json::Value(), c.respond, c.notes});
    c.answered = true;
    m_host.runSwitch(name, ProfileChangeReason::Cli,
                     [later, extra = std::move(extra)](const ActionResult& r) mutable {
                         // A switch that did not end well left the working state as it was.
                         extra.emplace_back("loaded", r.ok());
                         if (!r.ok()) return later->fail(codeOf(r), r.message(), std::move(extra));
                         extra.emplace_back("sent", r.device.status != OperationStatus::NothingToSend);
                         later->reply(std::move(extra));
                     });
}

void RequestHost::runSwitch(const std::string& name, ProfileChangeReason reason,
                            std::function<void(const ActionResult&)> done) {
    // Blocks until the switch is over. When switchProfile leaves an action running, its first
    // result is not the final one and that of waitForAction takes its place; `done` has run by the
    // time this returns.
    ActionResult r = session().switchProfile(name, reason);
    if (session().busy()) r = session().waitForAction();
    done(r);
}

void RequestHandler::listen(Call& c) {
    json::Value snapshot;
    std::string why;
    if (!m_host.listen(snapshot, why)) return c.fail(err::Refused, why);
    json::Object fields;
    // The snapshot's members stand in the answer beside "id" and "ok"; a snapshot that is not an
    // object gives a plain ok.
    if (snapshot.isObject()) fields = snapshot.asObject();
    c.reply(std::move(fields));
}

// ---------------------------------------------------------------- profiles

void RequestHandler::profile(Call& c, std::string_view verb) {
    Session& session = m_host.session();
    // The verbs end through these two: a refusal in the session's own words, or the name the
    // session settled on, which the client cannot know after a "new" without a name.
    auto fail = [&c](const ProfileResult& r) { c.fail(err::Refused, r.line()); };
    auto named = [&c](const ProfileResult& r) { c.reply({{"name", r.name}}); };
    // What could not be read is remembered by the session, which refuses to
    // write over it; reading and the other profiles stay possible.
    (void)m_host.loadState();

    if (verb == "list") {
        const ProfileStore& store = session.profiles();
        // A folder that cannot be used is refused with its reason, so it is not mistaken for a
        // folder without profiles.
        if (Text why = store.folderRefusal(); !why.empty()) return c.fail(err::Refused, why.english());
        json::Array names;
        json::Array empty;
        for (const ProfileEntry& p : store.profiles()) {
            names.emplace_back(p.name);
            // A name in "empty" is in "profiles" as well; the second list only marks it.
            if (p.empty) empty.emplace_back(p.name);
        }
        return c.reply({{"profiles", std::move(names)},
                        {"note", store.listNote().english()},
                        {"active", session.activeProfile().name()},
                        {"empty", std::move(empty)}});
    }
    if (verb == "save") {
        const auto name = c.text("name", true);
        const auto exportTo = c.path("export", false);
        const auto replace = c.flag("replace");
        if (c.answered) return;
        ProfileResult r = session.saveProfile(
            *name, exportTo ? std::optional<fs::path>(*exportTo) : std::nullopt, *replace);
        return r ? named(r) : fail(r);
    }
    if (verb == "load") {
        const auto name = c.text("name", true);
        const auto apply = c.flag("apply");
        if (c.answered) return;
        // Without "apply" this branch neither reads the keyboard nor starts an action; the profile
        // only becomes the working state.
        if (!*apply) {
            const ProfileResult r = session.loadProfile(*name, ProfileChangeReason::Cli);
            if (!r) return fail(r);
            // What the user should know of it (the profile key over one of its keys).
            if (!r.detail.empty()) c.notes.push_back(r.detail.english());
            return c.reply();
        }
        // With apply, the keyboard is read first (the read fills the copies),
        // then the profile is switched to as the tray does: it stays only
        // when the keyboard takes it.
        KeyboardReady ready = m_host.readKeyboard();
        c.notes = ready.notes;
        // The failed read stops the request before the switch begins, so "loaded" is false and the
        // working state is not the profile asked for.
        if (!ready.ok) return c.fail(ready.code, ready.error, {{"loaded", false}});
        return startSwitch(c, *name, {});
    }
    if (verb == "import") {
        const auto file = c.path("file", true);
        const auto name = c.text("name", false);
        if (c.answered) return;
        // Without a name the file's own name is used, less folder and extension: "/tmp/Games.bin"
        // becomes "Games".
        const std::string profileName = name ? *name : fs::path(*file).stem().string();
        // What the file's keys will start is said with the import, not found out later.
        const ProfilePreview preview = session.previewProfile(profileName, fs::path(*file));
        if (ProfileResult r = session.importProfile(*file, profileName, ProfileChangeReason::Cli); !r)
            return fail(r);
        return c.reply({{"name", profileName}, {"actions", strings(preview.actions)}});
    }
    if (verb == "export") {
        const auto name = c.text("name", true);
        const auto file = c.path("file", true);
        const auto replace = c.flag("replace");
        if (c.answered) return;
        if (ProfileResult r = session.exportProfile(*name, *file, *replace); !r) return fail(r);
        return c.reply();
    }
    if (verb == "new") {
        const auto name = c.text("name", false);
        if (c.answered) return;
        // An empty name given on purpose is a bad name, not a request for one.
        if (name && name->empty()) return c.fail(err::Refused, checkProfileName(*name).english());
        // A missing name is passed on as an empty string, which asks newProfile to choose one; the
        // name it chose is in the answer.
        ProfileResult r = session.newProfile(name ? *name : std::string());
        return r ? named(r) : fail(r);
    }
    if (verb == "copy") {
        const auto name = c.text("name", true);
        if (c.answered) return;
        ProfileResult r = session.copyProfile(*name);
        return r ? named(r) : fail(r);
    }
    if (verb == "rename") {
        const auto name = c.text("name", true);
        const auto to = c.text("to", true);
        if (c.answered) return;
        ProfileResult r = session.renameProfile(*name, *to, ProfileChangeReason::Cli);
        // What followed the rename (the automatic profile rules).
        if (r && !r.detail.empty()) c.notes.push_back(r.detail.english());
        return r ? named(r) : fail(r);
    }
    if (verb == "delete") {
        const auto name = c.text("name", true);
        if (c.answered) return;
        ProfileResult r = session.deleteProfile(*name, ProfileChangeReason::Cli);
        if (!r) return fail(r);
        // Rules that named it, now turned off.
        if (!r.detail.empty()) c.notes.push_back(r.detail.english());
        return c.reply();
    }
    if (verb == "next" || verb == "prev") {
        // As the tray's choice: the profile after (before) the active one,
        // in list order, becomes the working state and is sent.
        KeyboardReady ready = m_host.readKeyboard();
        // The step and the switch's load read the profile folder once.
        const Session::ListingHeld listing(session);
        // The target is worked out before the read's result is looked at. A step that leads
        // nowhere is therefore reported first, and a failed read can still name the profile that
        // was meant.
        const ProfileResult target = session.steppedProfile(verb == "next" ? 1 : -1);
        if (!target) return fail(target);
        c.notes = ready.notes;
        if (!ready.ok) return c.fail(ready.code, ready.error, {{"name", target.name}, {"loaded", false}});
        return startSwitch(c, target.name, {{"name", target.name}});
    }
    if (verb == "key") {
        // The program's profile key: asked for, set ("key": a key's name, with
        // "direction"), or turned off ("key": "off" or null).
        const json::Value& k = c.request["key"];
        const auto direction = c.text("direction", false);
        const auto apply = c.flag("apply");
        if (c.answered) return;
        if (!k.isNull() && !k.isString()) return c.fail(err::BadRequest, "\"key\" must be a key's name or \"off\"");
        if (direction && *direction != "next" && *direction != "previous")
            return c.fail(err::BadRequest, "\"direction\" must be \"next\" or \"previous\"");
        // Asks the session anew on each call, so after setProfileKey it gives the new setting.
        // Both members are null when no profile key is set, and a negative step reads as
        // "previous".
        auto answer = [&session] {
            const auto now = session.profileKey();
            return json::Object{
                {"key", now ? json::Value(now->key) : json::Value()},
                {"direction", now ? json::Value(now->step < 0 ? "previous" : "next") : json::Value()}};
        };
        // A missing "key" and an explicit null look alike through request["key"], so the members
        // are searched by name. {"op": "profile.key"} only asks, while the same request with
        // "key": null turns the key off.
        const bool change = c.request.isObject() && std::any_of(c.request.asObject().begin(),
                                                                c.request.asObject().end(),
                                                                [](const auto& m) { return m.first == "key"; });
        if (!change) return c.reply(answer());
        if (!prepare(c, *apply)) return;
        // Stays empty for null and "off", which tells setProfileKey to turn the key off. Without a
        // direction the step is 1, the next profile.
        std::optional<ProfileKeySetting> wanted;
        if (k.isString() && k.asString() != "off")
            wanted = ProfileKeySetting{k.asString(), direction && *direction == "previous" ? -1 : 1};
        if (!*apply) m_host.makeDataFolder();
        const ProfileKeyResult r = session.setProfileKey(wanted);
        if (!r.ok()) return c.fail(err::Refused, r.error);
        // Appended, so that what prepare noted about the read is kept.
        c.notes.insert(c.notes.end(), r.notes.begin(), r.notes.end());
        // answer() is built after the change and travels as `extra`, so even when the apply fails
        // the client learns which profile key is now set.
        if (*apply) return startAction(c, false, answer());
        json::Object result = answer();
        result.emplace_back("saved", session.files().keymap.string());
        return c.reply(std::move(result));
    }
    if (verb == "active") {
        const std::string& active = session.activeProfile().name();
        return c.reply({{"name", active},
                        {"edited", session.activeProfileEdited()},
                        {"label", session.activeProfileLabel()}});
    }
    c.fail(err::UnknownOp, "unknown op \"profile." + std::string(verb) + "\"");
}

// ---------------------------------------------------------------- macros

namespace {

constexpr unsigned kMaxLoops = 999;  // the loop field holds three digits

// Compares exactly, letter case included. The search stops at the first empty record and so relies
// on the used ones standing together at the front; the record count bounds it when all are used.
std::optional<std::size_t> findMacro(const MacroLibrary& library, const std::string& name) {
    const std::u16string wanted = fromUtf8(name);
    for (std::size_t i = 0; i < kMacroRecordCount && !library.record(i).isEmpty(); ++i)
        if (library.record(i).name() == wanted) return i;
    return std::nullopt;
}

// Empty when `name` may name a macro (other than `self`); otherwise why not.
std::string checkMacroName(const MacroLibrary& library, const std::string& name,
                           std::optional<std::size_t> self = std::nullopt) {
    // The length is counted in UTF-16 units and not in the bytes of the request: "é" as one
    // character takes two bytes in UTF-8 and counts as one here.
    const std::u16string text = fromUtf8(name);
    if (const std::u16string_view why = macroNameRefusal(text); !why.empty()) return toUtf8(why);
    if (text.size() > kMacroNameMaxLength)
        return "a macro name has at most " + std::to_string(kMacroNameMaxLength) + " characters, not " +
               std::to_string(text.size());
    // A rename passes its own slot as `self`: giving the macro in slot 2 the name it already has
    // finds 2, equal to `self`, and passes. For a new macro `self` is empty, so any match is
    // unequal to it and refused.
    if (const auto other = findMacro(library, name); other && other != self)
        return "there is already a macro named '" + name + "'";
    return {};
}

std::size_t eventCount(const MacroRecord& r) {
    std::size_t events = 0;
    for ([[maybe_unused]] const MacroEvent& e : MacroEventRange(r.deviceEvents())) ++events;
    return events;
}

}  // namespace

void RequestHandler::macro(Call& c, std::string_view verb) {
    // The verbs work on `library`, a copy, and the session's macros change only in `save`. A
    // refusal at any point before that leaves them as they were.
    if (!prepare(c, false)) return;
    m_host.makeDataFolder();
    Session& session = m_host.session();
    // A library that could not be read is not an empty one: nothing is listed
    // as if it were, and nothing is written over it.
    if (!session.macrosUnreadable().empty())
        return c.fail(err::Refused, session.files().macros.string() +
                                        " could not be read: " + session.macrosUnreadable().english());
    // A file whose macros are out of list order is laid out as the macro
    // manager would lay it out; keys follow their macros from there too.
    auto library = std::make_unique<MacroLibrary>();
    // `origins` keeps track of where each macro came from. The insert, remove and rename helpers
    // take it together with the library, so both must go through them; a record moved by hand
    // would leave the slot map wrong and keys pointing at another macro.
    MacroOrigins origins = arrangeInListOrder(session.macros(), *library);
    // Hands the edited library over; what happened to keys comes back as messages.
    auto save = [&](json::Object result) {
        // The slot map is made here, after the edit and with the count the library has now; made
        // earlier, it would describe the order before the edit.
        const MacroHandOver r = session.replaceMacros(*library, origins.slotMap(library->leadingUsedCount()));
        std::vector<std::string> messages;
        for (const Text& m : r.messages()) messages.push_back(m.english());
        // On failure the first message becomes the error line and the whole list goes along in
        // "messages"; when there is none, a general line is used.
        if (!r.saved()) {
            const std::string first =
                messages.empty() ? std::string("the macros were not saved") : messages.front();
            return c.fail(err::Refused, first, {{"messages", strings(messages)}});
        }
        result.emplace_back("messages", strings(messages));
        c.reply(std::move(result));
    };
    // Finds the slot of the macro named in field `key`. An empty result has already been answered,
    // for a missing field as for an unknown name, so callers just return.
    auto named = [&](const char* key) -> std::optional<std::size_t> {
        const auto name = c.text(key, true);
        if (!name) return std::nullopt;
        const auto i = findMacro(*library, *name);
        if (!i) c.fail(err::Refused, "no macro named '" + *name + "'");
        return i;
    };

    if (verb == "list") {
        // Ends at the first empty record, as findMacro does. "slot" counts from 0, in list order.
        json::Array macros;
        for (std::size_t i = 0; i < kMacroRecordCount && !library->record(i).isEmpty(); ++i) {
            const MacroRecord& r = library->record(i);
            macros.emplace_back(json::Object{{"slot", i},
                                             {"name", toUtf8(r.name())},
                                             {"events", eventCount(r)},
                                             {"bytes", macroEventDataEnd(r.deviceEvents())},
                                             {"loops", r.loopCount()},
                                             {"recordDelay", r.recordDelay()}});
        }
        return c.reply({{"macros", std::move(macros)}});
    }
    if (verb == "show") {
        const auto i = named("name");
        if (!i) return;
        const MacroRecord& r = library->record(*i);
        json::Array lines;
        for (const std::u16string& line : renderMacroLinesForText(r.deviceEvents(), r.displayEvents()))
            lines.emplace_back(toUtf8(line));
        return c.reply({{"slot", *i},
                        {"name", toUtf8(r.name())},
                        {"loops", r.loopCount()},
                        {"recordDelay", r.recordDelay()},
                        {"bytes", macroEventDataEnd(r.deviceEvents())},
                        {"capacity", kMacroSequenceSize},
                        {"lines", std::move(lines)}});
    }
    if (verb == "new") {
        const auto name = c.text("name", true);
        if (!name) return;
        // Checked before anything is inserted, because insertMacroSorted needs a free slot.
        if (library->leadingUsedCount() >= kMaxMacros)
            return c.fail(err::Refused, "there are already " + std::to_string(kMaxMacros) +
                                            " macros, as many as the keyboard holds; delete one first");
        if (auto why = checkMacroName(*library, *name); !why.empty()) return c.fail(err::Refused, why);
        // The name decides the place in the sorted list, so the new macro need not be the last
        // one; the answer tells the client its slot.
        const std::size_t i = insertMacroSorted(*library, origins, fromUtf8(*name));
        return save({{"slot", i}});
    }
    if (verb == "delete") {
        const auto i = named("name");
        if (!i) return;
        removeMacro(*library, origins, *i);
        return save({});
    }
    if (verb == "rename") {
        const auto i = named("name");
        if (!i) return;
        const auto to = c.text("to", true);
        if (!to) return;
        if (auto why = checkMacroName(*library, *to, i); !why.empty()) return c.fail(err::Refused, why);
        // A new name can move the macro to another place in the list, so the slot answered is `at`
        // and not `i`.
        const std::size_t at = renameMacroSorted(*library, origins, *i, fromUtf8(*to));
        return save({{"slot", at}});
    }
    if (verb == "set") {
        const auto i = named("name");
        if (!i) return;
        // What is not given is kept, as korvexctl macro set keeps it.
        const auto events = c.text("events", false);
        if (c.answered) return;
        if (!events && c.request["loops"].isNull() && c.request["recordDelay"].isNull())
            return c.fail(err::BadRequest, "macro.set needs \"events\", \"loops\" or \"recordDelay\"");
        std::optional<unsigned> loops;
        if (const json::Value& l = c.request["loops"]; !l.isNull()) {
            // Takes 1 to 999; anything else gives no value. In the message a string stands as it
            // was sent and other values as JSON, so 1000 reads "--loops must be 1..999, not
            // '1000'".
            const auto n = l.asInteger(1, kMaxLoops);
            if (!n)
                return c.fail(err::Refused, "--loops must be 1.." + std::to_string(kMaxLoops) + ", not '" +
                                                (l.isString() ? l.asString() : json::write(l)) + "'");
            loops = unsigned(*n);
        }
        if (c.hasWrongType("recordDelay", &json::Value::isBool))
            return c.fail(err::BadRequest, "\"recordDelay\" must be true or false");
        const json::Value& delay = c.request["recordDelay"];
        MacroRecord& r = library->record(*i);
        // The device's events and the displayed ones come from one parse and are replaced
        // together, so the two describe the same macro. A parse error returns before either is
        // touched.
        if (events) {
            const ParsedMacroLines parsed = parseMacroLines(fromUtf8(*events));
            if (!parsed.ok()) return c.fail(err::Refused, parsed.error);
            std::copy(parsed.device.begin(), parsed.device.end(), r.deviceEvents().begin());
            std::copy(parsed.display.begin(), parsed.display.end(), r.displayEvents().begin());
        }
        // The cast loses nothing: the check above keeps `loops` at 999 or less.
        if (loops) r.setLoopCount(static_cast<std::uint16_t>(*loops));
        if (delay.isBool()) r.setRecordDelay(delay.asBool());
        return save({{"events", eventCount(r)},
                     {"bytes", macroEventDataEnd(r.deviceEvents())},
                     {"capacity", kMacroSequenceSize}});
    }
    c.fail(err::UnknownOp, "unknown op \"macro." + std::string(verb) + "\"");
}

}  // namespace korvex

namespace korvex {

// Works out the backend from the settings file on each call; no running focus watcher is asked.
void RequestHost::focusBackend(std::string& backend, std::string& problem) {
    const FocusBackendChoice c =
        chooseFocusBackend(readAutoProfileSettings(session().files().settings).backend);
    backend = c.backend;
    problem = c.problem.english();
}

namespace {

json::Value autoStatusOf(const AutoProfiles& a) {
    const AutoProfileSettings& s = a.settings();
    json::Array rules;
    // Positions go out counted from 1, the way auto.add and auto.remove take them: the rule at
    // index 0 has position 1.
    for (std::size_t i = 0; i < s.rules.size(); ++i)
        rules.push_back(json::Object{{"position", i + 1},
                                     {"enabled", s.rules[i].enabled},
                                     {"match", s.rules[i].match()},
                                     {"profile", s.rules[i].profile}});
    // A single word, or "profile:" followed by the name, as in "profile:Games".
    std::string fallback = s.fallback.kind == FallbackKind::Stay     ? "stay"
                           : s.fallback.kind == FallbackKind::Manual ? "manual"
                                                                     : "profile:" + s.fallback.profile;
    return json::Object{{"on", s.on},
                        {"state", a.state()},
                        {"settleMs", static_cast<long long>(s.settle.count())},
                        {"fallback", fallback},
                        {"rules", std::move(rules)}};
}

}  // namespace

void RequestHandler::autoProfiles(Call& c, std::string_view verb) {
    // Without the window the rules are still there to edit; nothing follows focus.
    AutoProfiles* running = m_host.autoProfiles();
    // Owns the AutoProfiles made for this request when the host has none; `running` then points to
    // it, so it must live until the verb is done. Its clock stands at 0 and it runs tasks at once,
    // inside the call. The verbs below also test `local` to learn that no window is running.
    std::unique_ptr<AutoProfiles> local;
    if (!running) {
        local = std::make_unique<AutoProfiles>(
            m_host.session(), 0, [] { return AutoProfiles::Time{0}; },
            [](std::function<void()> task) { task(); });
        running = local.get();
    }
    AutoProfiles& a = *running;
    // Rules that could not be read are not shown as none, and never written over.
    if (const SettingsRead read = readSettings(m_host.session().files().settings); !read.ok())
        return c.fail(err::Refused, "The automatic profile rules cannot be shown or changed: " +
                                        m_host.session().files().settings.string() + " could not be read (" +
                                        read.error.english() + "); it is left as it is");
    // Ends a verb that changes something: an empty text means the change was taken, and the answer
    // is the whole status as it stands afterwards.
    auto done = [&](const Text& refused) {
        if (!refused.empty()) return c.fail(err::Refused, refused.english());
        json::Value st = autoStatusOf(a);
        c.reply(std::move(st.asObject()));
    };
    if (verb == "status" || verb == "list") {
        json::Value st = autoStatusOf(a);
        std::string backend, problem;
        m_host.focusBackend(backend, problem);
        st.set("backend", backend);
        st.set("problem", problem);
        // What is in front is known only to the window's own object, so "inFront" is left out when
        // there is no window.
        st.set("window", !local);
        if (!local) st.set("inFront", a.switcher().inFront().describe());
        return c.reply(std::move(st.asObject()));
    }
    if (verb == "focus") {
        if (local)
            return c.fail(
                err::Refused,
                "auto.focus needs the Korvex window running; start it (korvex --background) and try again");
        std::string backend, problem;
        const std::optional<FocusEvent> e = m_host.focusInFront();
        m_host.focusBackend(backend, problem);
        // "known" says whether the members about the window in front follow. Without an event the
        // client still gets the backend and its problem, which may tell why.
        json::Object r{{"backend", backend}, {"problem", problem}, {"known", e.has_value()}};
        if (e) {
            r.emplace_back("appId", e->appId);
            r.emplace_back("wmInstance", e->wmInstance);
            r.emplace_back("wmClass", e->wmClass);
            r.emplace_back("executable", e->executable);
            r.emplace_back("pid", static_cast<long long>(e->pid));
            r.emplace_back("title", e->title);
        }
        return c.reply(std::move(r));
    }
    if (verb == "on" || verb == "off") return done(a.setOn(verb == "on"));
    if (verb == "pause" || verb == "resume") {
        if (local) return c.fail(err::Refused, "pause and resume need the Korvex window running");
        const json::Value& seconds = c.request["seconds"];
        std::optional<std::int64_t> n;
        // Assigns and checks in one test: a missing "seconds" leaves `n` empty, and pause then
        // gets no duration. A given one must lie within a day, 24 * 3600 = 86400.
        if (!seconds.isNull() && !(n = seconds.asInteger(1, 24 * 3600)))
            return c.fail(err::BadRequest, "\"seconds\" must be a whole number from 1 to 86400");
        if (verb == "pause")
            a.pause(n ? std::optional(std::chrono::seconds(*n)) : std::nullopt);
        else
            a.resume();
        return done({});
    }
    if (verb == "add") {
        const auto match = c.text("match", true);
        const auto profile = c.text("profile", true);
        if (c.answered) return;
        std::optional<std::size_t> at;
        // When the position is left out, `at` stays empty and the place is left to addRule.
        // Position 1 becomes index 0.
        if (!c.request["position"].isNull()) {
            auto p = c.request["position"].asInteger(1, std::int64_t(kMaxAutoRules));
            if (!p) return c.fail(err::BadRequest, "\"position\" must be a rule's number, counted from 1");
            at = std::size_t(*p - 1);
        }
        std::string error;
        auto rule = parseMatch(*match, &error);
        if (!rule) return c.fail(err::Refused, error);
        // The profile must exist when the rule is added; an unknown name is refused before the
        // rules are touched.
        if (!m_host.session().profiles().find(*profile))
            return c.fail(err::Refused, "There is no profile \"" + *profile + "\".");
        rule->profile = *profile;
        return done(a.addRule(std::move(*rule), at));
    }
    if (verb == "remove") {
        // The upper bound is the most rules there may be, not the number there are now; whether a
        // rule stands at this position is left to removeRule.
        auto p = c.request["position"].asInteger(1, std::int64_t(kMaxAutoRules));
        if (!p) return c.fail(err::BadRequest, "\"position\" must be a rule's number, counted from 1");
        return done(a.removeRule(std::size_t(*p - 1)));
    }
    c.fail(err::UnknownOp, "unknown op " + json::write(c.request["op"]));
}

// Without `on` this only reports. With it the setting is written first and then read back, so the
// status shows what the file holds. No server is asked here: apart from "enabled" and the first
// port, the status keeps its defaults.
std::string RequestHost::openRgb(std::optional<bool> on, OpenRgbServerStatus& status) {
    const std::filesystem::path& file = session().files().settings;
    if (on)
        if (const FileResult r = setOpenRgbEnabled(file, *on); !r.ok) return r.error.english();
    const OpenRgbSettings s = readOpenRgbSettings(file);
    status = {};
    status.enabled = s.enabled;
    status.firstPort = s.port;
    return {};
}

void RequestHandler::openRgb(Call& c, std::string_view verb) {
    // Stays empty for "status", which asks without changing anything; "set" has to fill it.
    std::optional<bool> on;
    if (verb == "set") {
        const json::Value& v = c.request["on"];
        if (!v.isBool()) return c.fail(err::BadRequest, "openrgb.set takes \"on\": true or false");
        on = v.asBool();
    } else if (verb != "status") {
        return c.fail(err::UnknownOp, "unknown op " + json::write(c.request["op"]));
    }
    OpenRgbServerStatus st;
    if (std::string why = m_host.openRgb(on, st); !why.empty()) return c.fail(err::Refused, why);
    // The session is asked for the lighting client only when this host runs the server; otherwise
    // "lightingClient" is null.
    const std::optional<std::string> client =
        m_host.runsOpenRgb() ? m_host.session().liveLightingClient() : std::nullopt;
    // "port" is the port in use and null while the server is not listening. "firstPort" is the
    // setting the search starts from, so with 6742 taken the two may read 6743 and 6742.
    c.reply({{"enabled", st.enabled},
             {"listening", st.listening},
             {"port", st.listening ? json::Value(st.port) : json::Value()},
             {"firstPort", st.firstPort},
             {"clients", st.clients},
             {"lightingClient", client ? json::Value(*client) : json::Value()},
             {"problem", st.problem.english()},
             {"window", m_host.runsOpenRgb()}});
}

}  // namespace korvex
