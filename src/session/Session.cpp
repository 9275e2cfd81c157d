#include "session/Session.h"
#include "platform/UserText.h"
#include "session/SessionLive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "keys/FactoryKeyMap.h"
#include "keys/FactoryState.h"
#include "keys/HostAction.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "keys/Utf16.h"
#include "macros/MacroSlots.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/ProfileChangeNote.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

std::string range(const char* what, int lo, int hi, int got) {
    return std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", not " +
           std::to_string(got);
}

}  // namespace

std::string ActionResult::message() const {
    if (!refusal.empty()) return refusal;
    if (!device.ok()) return device.message();
    if (!save.ok) return "The keyboard took the settings, but they could not be saved: " + save.error;
    return {};
}

namespace {

SessionFiles withProfileFolder(SessionFiles f) {
    if (f.profiles.empty()) f.profiles = f.keymap.parent_path() / kProfileFolderName;
    if (f.settings.empty()) f.settings = f.keymap.parent_path() / kSettingsFileName;
    return f;
}

}  // namespace

Session::Session(HidBackend& backend, Clock& clock, MessageSink& sink, SessionFiles files,
                 ConnectionOptions options, SessionRole role)
    : m_files(withProfileFolder(std::move(files))),
      m_state(std::make_unique<WorkingState>()),
      m_macros(std::make_unique<MacroLibrary>()),
      m_role(role),
      m_sink(sink),
      m_profileStore(m_files.profiles),
      m_active(std::make_unique<ActiveProfile>(m_files.settings)),
      m_self(std::make_shared<Session*>(this)) {
    LinkListener& listener = *this;
    m_connection = std::make_unique<DeviceConnection>(backend, clock, sink, listener, options);
}

Session::~Session() {
    *m_self = nullptr;
    // The worker uses the link: it ends first, and its outcome is taken in
    // so the link is not left with a sequence out.
    if (m_actionThread.joinable()) m_actionThread.join();
    if (m_action) m_connection->finish(std::move(m_action));
    dropLighting();
    m_connection->shutdown();
}

void Session::subscribe(std::function<void(ChangeSet)> listener) {
    m_listeners.push_back(std::move(listener));
}

void Session::subscribeNotices(std::function<void(const Notice&)> listener) {
    m_noticeListeners.push_back(std::move(listener));
}

void Session::notify(ChangeSet what) {
    // A lighting client's frame changes nothing of the working state.
    if (what != change::LiveLighting) m_active->stateChanged();
    if (m_held) {
        m_held->push_back([this, what] { notify(what); });
        return;
    }
    for (auto& l : m_listeners) l(what);
}

void Session::announce(const Notice& n) {
    if (m_held) {
        m_held->push_back([this, n] { announce(n); });
        return;
    }
    followActiveProfile(n);
    for (auto& l : m_noticeListeners) l(n);
}

void Session::flushHeld() {
    if (!m_held) return;
    std::vector<std::function<void()>> held = std::move(*m_held);
    m_held.reset();
    for (auto& f : held) f();
}

LinkStatus Session::linkStatus() const {
    LinkStatus s;
    s.commandOpen = m_connection->commandOpen();
    s.eventOpen = m_connection->eventOpen();
    s.reading = m_connection->fullReadRunning();
    s.lastRead = m_connection->lastRead();
    s.problem = m_connection->channelProblem();
    s.command = m_connection->commandStatus();
    s.event = m_connection->eventStatus();
    return s;
}

std::string PendingChanges::describe() const {
    std::string s;
    if (keys > 0) s = std::to_string(keys) + (keys == 1 ? " key" : " keys");
    if (!settings.empty()) {
        if (!s.empty()) s += " and ";
        s += std::to_string(settings.size()) + (settings.size() == 1 ? " setting (" : " settings (");
        for (std::size_t i = 0; i < settings.size(); ++i) s += (i ? ", " : "") + settings[i];
        s += ")";
    }
    return s;
}

PendingChanges Session::pendingChanges() const {
    PendingChanges p;
    const WorkingState& st = *m_state;
    const UnitMask differ = unitsToSend(st.workingImage, st.syncedImage, st.known);
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const unsigned pos = KeyLayout[k].position;
        if (st.workingImage.keyMapEntry(pos).code != st.syncedImage.keyMapEntry(pos).code ||
            st.workingImage.keyEnabled(pos) != st.syncedImage.keyEnabled(pos) ||
            st.workingTable[k] != st.syncedTable[k])
            ++p.keys;
    }
    // One name per setting, in the order the panel shows them.
    auto differs = [&](RegionId id) {
        const RegionSpec& r = regionSpec(id);
        for (std::size_t u = r.firstUnit; u < r.firstUnit + r.units(); ++u)
            if (differ.test(u)) return true;
        return false;
    };
    if (differs(RegionId::Effect)) {
        // The effect block carries five settings of the panel: each by its name.
        const SettingsImage& w = st.workingImage;
        const SettingsImage& s = st.syncedImage;
        const std::size_t before = p.settings.size();
        if (w.effectCode() != s.effectCode())
            p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "effect"));
        if (w.effectSpeed() != s.effectSpeed())
            p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "speed"));
        if (w.effectBrightness() != s.effectBrightness())
            p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "brightness"));
        if (w.colourMode() != s.colourMode())
            p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "colour"));
        if (w.effectDirection() != s.effectDirection())
            p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "direction"));
        // A byte the keyboard was never seen to hold.
        if (p.settings.size() == before) p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "effect"));
    }
    if (differs(RegionId::Colours)) p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "colours"));
    if (differs(RegionId::DiyTables)) p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "DIY colours"));
    if (differs(RegionId::GameMode)) p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "game mode"));
    if (st.workingImage.winLock() != st.syncedImage.winLock())
        p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "Win lock"));
    if (differs(RegionId::ResponseTime))
        p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "response time"));
    if (differs(RegionId::ReportRate)) p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "report rate"));
    if (differs(RegionId::MacroSlots)) p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "macros"));
    // A unit the keyboard was never seen to hold, of a region counted above or not.
    if (p.keys == 0 && (differs(RegionId::KeyMap) || differs(RegionId::KeyEnableBits)) && p.settings.empty())
        p.settings.push_back(KORVEX_TR_NOOP("PendingChanges", "key map"));
    return p;
}

bool Session::pending() const {
    return !unitsToSend(m_state->workingImage, m_state->syncedImage, m_state->known).none() ||
           m_state->workingTable != m_state->syncedTable;
}

std::filesystem::path Session::journalPath() const {
    return m_files.keymap.parent_path() / kSaveJournalName;
}

std::filesystem::path Session::baselinePath() const {
    return m_files.keymap.parent_path() / kUnreadBaselineName;
}

bool Session::baselineNeeded(const SettingsImage& saved) const {
    if (!m_unsaved || m_readSinceLoad.all()) return false;
    // Untouched factory state needs none: a start treats it as not the user's anyway.
    const SettingsImage factory = factorySettings();
    return !(saved == factory && *m_unsaved == factory);
}

FileResult Session::keepBaselineBeforeSave(const SettingsImage& saved) {
    if (!baselineNeeded(saved) || m_baselineOnDisk) return {true, {}};
    const FileResult r = writeFileAtomically(baselinePath(), m_unsaved->bytes());
    m_baselineOnDisk = r.ok;
    return r;
}

void Session::dropBaselineAfterSave(const SettingsImage& saved) {
    if (baselineNeeded(saved)) return;
    std::error_code ec;
    std::filesystem::remove(baselinePath(), ec);
    m_baselineOnDisk = false;
}

StartResult Session::load(bool createMissing) {
    StartResult r;
    // What saves killed before their rename left beside the files (keymap.bin,
    // the journal, settings.json, profiles) goes: no later save may be of
    // that same file to clean it up.
    removeStaleTemporaryFiles(m_files.keymap.parent_path().empty() ? "." : m_files.keymap.parent_path());
    removeStaleTemporaryFiles(m_files.settings.parent_path().empty() ? "." : m_files.settings.parent_path());
    removeStaleTemporaryFiles(m_files.profiles);
    // A macro change cut short between its two files is finished first.
    if (FileResult j = recoverFilesTogether(journalPath(), {m_files.macros, m_files.keymap}); !j)
        logLine(LogCategory::Files, "an interrupted save could not be finished: " + j.error);
    // So is a rename or delete of a profile cut short beside settings.json.
    if (std::string settled = settleFolderChange(m_files.settings, m_files.profiles); !settled.empty())
        logLine(LogCategory::Files, settled);
    r.macros = m_macros->load(m_files.macros, createMissing);
    m_active->load();
    r.keymap = loadWorkingState(*m_state, m_files.keymap, true, createMissing);
    m_keymapUnreadable = r.keymap.error;
    m_keymapNotCreated = !createMissing && !r.keymap.fromFile && r.keymap.error.empty();
    std::error_code ec;
    m_macrosNotCreated = !createMissing && r.macros.status == MacroLibraryLoadStatus::Loaded &&
                         !std::filesystem::exists(m_files.macros, ec) && !ec;
    m_macrosUnreadable =
        r.macros.status == MacroLibraryLoadStatus::Unreadable ? r.macros.error : std::string();
    m_keymapWhole.clear();
    if (m_keymapNotCreated)
        m_keymapWhole = "There is no working state to save yet: " + m_files.keymap.string() +
                        " does not exist (the window or korvexctl read makes it).";
    else if (r.keymap.fromFile && r.keymap.bytesRead != kStateFileSize && r.keymap.error.empty())
        m_keymapWhole = m_files.keymap.string() + " holds " + std::to_string(r.keymap.bytesRead) +
                        " bytes, not " + std::to_string(kStateFileSize) +
                        ": it is not a whole working state.";
    // Without a whole keymap.bin, or with the factory state a first start
    // wrote before any keyboard was read, there is nothing the user kept: the
    // keyboard's read is the starting point for every unit not edited before it comes.
    const bool whole = r.keymap.fromFile && r.keymap.error.empty() && r.keymap.bytesRead == kStateFileSize;
    m_unsaved = whole && m_state->workingImage != factorySettings()
                    ? nullptr
                    : std::make_unique<SettingsImage>(m_state->workingImage);
    // Edits saved before the keyboard was ever read whole: they started from the
    // baseline kept beside keymap.bin, and only they are the user's.
    m_readSinceLoad.reset();
    m_baselineOnDisk = false;
    if (whole) {
        std::ifstream in(baselinePath(), std::ios::binary);
        auto baseline = std::make_unique<SettingsImage>();
        const auto bytes = baseline->bytes();
        if (in && in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())) &&
            in.peek() == std::char_traits<char>::eof()) {
            m_unsaved = std::move(baseline);
            m_baselineOnDisk = true;
        } else if (in.is_open()) {
            logLine(LogCategory::Files, "ignoring " + baselinePath().string() + ": it is not a whole image");
        }
    }
    // A freshly created file keeps its zero table; the table in memory always
    // knows its keys.
    resetVkCodes(m_state->workingTable);
    // A profile load cut short after settings.json named the profile but
    // before keymap.bin held it: the profile active before is active again.
    if (m_keymapUnreadable.empty() && m_active->mend(*m_state)) {
        logLine(LogCategory::Files,
                "a profile load was cut short: the profile active before it is active again");
        m_profileStore.Refresh();
        if (!m_active->name().empty() && !m_profileStore.find(m_active->name())) m_active->drop();
    }
    m_state->syncedImage = m_state->workingImage;
    m_state->known = allUnits();
    commitTable(*m_state);
    recomputeChanged(*m_state);
    m_diyEditMode = false;
    notify(change::Everything);
    return r;
}

FileResult Session::saveKeymap(bool synced) {
    // keymap.bin exists but could not be read at start: whatever it holds is
    // still the user's, so no save this run replaces it.
    if (!m_keymapUnreadable.empty())
        return {false, "not saving " + m_files.keymap.string() +
                           ", which could not be read at start: " + m_keymapUnreadable};
    const SettingsImage& image = synced ? m_state->syncedImage : m_state->workingImage;
    if (FileResult b = keepBaselineBeforeSave(image); !b) {
        logLine(LogCategory::Files, "could not save: " + b.error);
        return b;
    }
    FileResult r{true, {}};
    if (synced) {
        r = saveSyncedState(*m_state, m_files.keymap);
    } else {
        // keymap.bin already holding these bytes is not written again: a
        // profile switch saves before and after its Apply, and each write
        // costs a flush to the disk that the keyboard's answer waits for.
        const std::vector<Byte> bytes = encodeStateFile(m_state->workingImage, m_state->workingTable);
        if (!fileHolds(m_files.keymap, bytes)) r = writeFileAtomically(m_files.keymap, bytes);
    }
    if (r.ok) m_keymapWhole.clear(), dropBaselineAfterSave(image);
    logLine(LogCategory::Files, r.ok ? "saved " + m_files.keymap.string() : "could not save: " + r.error);
    return r;
}

FileResult Session::createMissingFiles() {
    FileResult r{true, {}};
    std::error_code ec;
    if (std::exchange(m_keymapNotCreated, false) && !std::filesystem::exists(m_files.keymap, ec) && !ec) {
        // What load would have written: the factory image and a zeroed table.
        auto image = std::make_unique<SettingsImage>(factorySettings());
        auto table = std::make_unique<KeyAssignmentTable>();
        table->clear();
        r = writeStateFile(m_files.keymap, *image, *table);
        if (r.ok) m_keymapWhole.clear();
    }
    if (std::exchange(m_macrosNotCreated, false) && !std::filesystem::exists(m_files.macros, ec) && !ec) {
        if (FileResult m = MacroLibrary().save(m_files.macros); !m && r) r = m;
    }
    return r;
}

StartResult Session::start(bool createMissing) {
    StartResult r = load(createMissing);
    if (m_role == SessionRole::Resident) {
        auto before = std::make_unique<SettingsImage>(m_state->workingImage);
        normaliseColourMode();
        // Putting the colour mode in range is no edit of the user's: where the
        // keyboard's read is still to fill the working state in, it fills the
        // units this touched as well.
        if (m_unsaved)
            copyUnits(m_state->workingImage, *m_unsaved, differingUnits(m_state->workingImage, *before));
    }
    connect();
    return r;
}

bool Session::connect() {
    const bool both = m_connection->start(m_state->workingImage);
    notify(change::Link);
    return both;
}

void Session::keyboardRead(const ReadReport& report) {
    storeRead(report, true);
    takeRead(true);
}

void Session::storeRead(const ReadReport& report, bool replaceKnown) {
    WorkingState& st = *m_state;
    // What the keyboard holds in a unit that did not arrive is unknown: the
    // mask says so, and the next Apply sends the working bytes for it. The
    // synced image never holds bytes the keyboard was not seen to hold for a
    // known unit.
    copyUnits(report.image, st.syncedImage, report.arrived);
    if (m_unsaved) {
        // Which units the user edited is a comparison of bytes: what an Apply
        // would send folds the Win lock in, and so differs for an image the
        // user never touched (the empty one an unreadable keymap.bin leaves).
        const UnitMask untouched = ~differingUnits(st.workingImage, *m_unsaved) & report.arrived;
        copyUnits(report.image, st.workingImage, untouched);
        copyUnits(report.image, *m_unsaved, untouched);
        m_baselineOnDisk = false;
    }
    m_readSinceLoad |= report.arrived;
    st.known = replaceKnown ? report.arrived : (st.known | report.arrived);
    if (report.version) m_version = *report.version;
    // The keyboard holds no key records. Where it plays a key's factory action
    // and the working copy does not, the synced record is the factory one, so
    // "Close" leaves the key as the keyboard plays it.
    if (report.arrived.test(unitIndex(RegionId::KeyMap))) {
        for (std::size_t k = 0; k < kKeyCount; ++k) {
            const unsigned p = KeyLayout[k].position;
            const KeyMapEntry held = st.syncedImage.keyMapEntry(p);
            const bool factory = held.type == +EntryType::Keys && held.lead == 0 && held.extra == 0 &&
                                 held.code == factoryCode(k) && st.syncedImage.keyEnabled(p);
            if (factory && !(st.workingImage.keyMapEntry(p) == held && st.workingImage.keyEnabled(p)))
                st.syncedTable[k].resetToFactory();
        }
    }
    // The read turned game mode on; where the keyboard held it off before,
    // it goes back off. What the user saved has no say: a read changes nothing.
    const std::size_t gameMode = regionSpec(RegionId::GameMode).firstUnit;
    if (report.arrived.test(gameMode) && report.gameModeBefore && *report.gameModeBefore == 0 &&
        st.syncedImage.gameMode() != 0) {
        auto image = std::make_unique<SettingsImage>(st.syncedImage);
        if (m_connection->putGameModeOff(*image))
            st.syncedImage.gameMode() = image->gameMode();
        else
            st.known.reset(gameMode);
    }
}

void Session::takeRead(bool startUp) {
    notice::KeyboardRead n;
    n.startUp = startUp;
    if (m_role == SessionRole::Resident) {
        // The effect block once more, while the read still holds the command
        // channel (or, after the keyboard came back, before anything else goes out).
        if (m_connection->commandOpen()) {
            auto image = std::make_unique<SettingsImage>(m_state->syncedImage);
            if (m_connection->readEffect(*image)) {
                ReadReport effect;
                effect.image = *image;
                effect.arrived = UnitMask().set(unitIndex(RegionId::Effect));
                storeRead(effect, false);
            }
        }
        deviceStateChanged();
        normaliseColourMode();
        n.save = saveKeymap(false);
    } else {
        deviceStateChanged();
    }
    m_readTaken = true;
    n.outcome = m_connection->lastRead();
    announce(n);
}

void Session::keyEvent(Byte value) {
    announce(notice::HostKey{value});
}

void Session::deviceArrived() {
    DeviceConnection::Arrival a = m_connection->onDeviceArrival();
    if (a.reload) storeRead(*a.reload, false);
    if (a.eventOpened)
        takeRead(false);
    else
        deviceStateChanged();
}

void Session::deviceRemoved() {
    settleLightingWrite();
    if (m_connection->onDeviceRemoval()) takeLightingBack();
    deviceStateChanged();
}

void Session::shutdown() {
    waitForAction();
    restoreLightingForExit();
    m_connection->shutdown();
    notify(change::Link);
}

FileResult Session::saveMacros() {
    if (!m_macrosUnreadable.empty())
        return {false, "not saving " + m_files.macros.string() +
                           ", which could not be read at start: " + m_macrosUnreadable};
    return m_macros->save(m_files.macros);
}

FileResult Session::saveWorking() {
    return saveKeymap(false);
}

// ---------------------------------------------------------------- edits

EditResult Session::setEffect(Byte code) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (!effectName(code)) {
        std::string known;
        for (const Effect& e : kEffects) known += (known.empty() ? "" : ", ") + std::to_string(e.code);
        return EditResult::refused("unknown effect code " + std::to_string(code) + " (known: " + known + ")");
    }
    SettingsImage& img = m_state->workingImage;
    img.effectCode() = code;
    if (code == kEffectStatic && img.colourMode() == kMultiColour) img.colourMode() = 1;
    if (multiColourOnly(code)) img.colourMode() = kMultiColour;
    m_diyEditMode = isDiyEffect(code);
    notify(change::Lighting | change::DiyMode);
    return {};
}

EditResult Session::setSpeed(int speed) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (speed < 0 || speed > kMaxSpeed) return EditResult::refused(range("speed", 0, kMaxSpeed, speed));
    m_state->workingImage.effectSpeed() = Byte(speed);
    notify(change::Lighting);
    return {};
}

EditResult Session::setBrightness(int brightness) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (brightness < 0 || brightness > kMaxBrightness)
        return EditResult::refused(range("brightness", 0, kMaxBrightness, brightness));
    m_state->workingImage.effectBrightness() = Byte(brightness);
    notify(change::Lighting);
    return {};
}

EditResult Session::setDirection(Direction d) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (!directionName(Byte(d))) return EditResult::refused("unknown direction " + std::to_string(int(d)));
    m_state->workingImage.effectDirection() = Byte(d);
    notify(change::Lighting);
    return {};
}

EditResult Session::setColour(int triple, Rgb c) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (triple < 0 || triple >= int(kColourTripleCount))
        return EditResult::refused(range("colour number", 1, int(kColourTripleCount), triple + 1));
    m_state->workingImage.setColour(std::size_t(triple), c);
    notify(change::Lighting);
    return {};
}

EditResult Session::setColourMode(int mode) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (mode < 1 || mode > kMultiColour)
        return EditResult::refused(range("colour mode", 1, kMultiColour, mode));
    const int code = m_state->workingImage.effectCode();
    if (mode == kMultiColour && code == kEffectStatic)
        return EditResult::refused("Static shows one colour, not multi-colour");
    if (mode != kMultiColour && multiColourOnly(code))
        return EditResult::refused(std::string(*effectName(Byte(code))) + " only runs in multi-colour");
    m_state->workingImage.colourMode() = Byte(mode);
    notify(change::Lighting);
    return {};
}

EditResult Session::setGameMode(bool on) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    m_state->workingImage.gameMode() = on ? 1 : 0;
    notify(change::Performance);
    return {};
}

EditResult Session::setWinLock(bool on) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    m_state->workingImage.winLock() = on ? 1 : 0;
    notify(change::Performance);
    return {};
}

EditResult Session::setResponseTime(int index) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (index < kMinResponseIndex || index > kMaxResponseIndex)
        return EditResult::refused("response time must be 2, 4, .. 20 ms, not " +
                                   std::to_string(responseTimeMs(index)) + " ms");
    m_state->workingImage.responseTime() = Byte(index);
    notify(change::Performance);
    return {};
}

EditResult Session::setReportRate(int position) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (position < 0 || position >= int(kReportRatesHz.size()))
        return EditResult::refused(
            range("report-rate position", 0, int(kReportRatesHz.size()) - 1, position));
    m_state->workingImage.reportRate() = Byte(position);
    notify(change::Performance);
    return {};
}

EditResult Session::setKeyColour(int keyIndex, Rgb c) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (keyIndex < 0 || keyIndex >= int(kKeyCount))
        return EditResult::refused(range("key index", 0, int(kKeyCount) - 1, keyIndex));
    // DIY colouring writes into the table of the chosen DIY effect; any other
    // effect has no table to write.
    const int table = diyTableOf(m_state->workingImage.effectCode());
    if (table < 0) return EditResult::refused("key colours need a DIY effect (DIY1..DIY5)");
    m_state->workingImage.setDiyColour(std::size_t(table), KeyLayout[std::size_t(keyIndex)].position, c);
    notify(change::DiyColours);
    return {};
}

void Session::setDiyEditMode(bool on) {
    if (m_diyEditMode == on) return;
    m_diyEditMode = on;
    notify(change::DiyMode);
}

EditorResultOutcome Session::applyEditorResult(std::size_t k, const AssignmentRequest& request) {
    if (EditResult b = refusedWhileBusy(); !b) return {EditorResultOutcome::Status::Refused, b.error};
    if (request.kind == AssignmentKind::Startup) {
        if (std::string why = programTargetRefusal(std::filesystem::path(toUtf8(request.path))); !why.empty())
            return {EditorResultOutcome::Status::Refused, why};
    }
    const CopyMacrosToSlotsFn copy = [this](SettingsImage& img) { CopyMacrosToSlots(*m_macros, img); };
    EditorResultOutcome r = buildKeyMapEntry(*m_state, k, request, copy);
    if (r.applied()) {
        if (FileResult saved = saveKeymap(false); !saved)
            r = {EditorResultOutcome::Status::NotSaved, "The key was changed but not saved: " + saved.error};
    }
    if (r.status != EditorResultOutcome::Status::Refused) notify(change::Keys | change::Macros);
    return r;
}

std::vector<std::string> MacroHandOver::messages() const {
    if (!refused.empty()) return {refused};
    std::vector<std::string> lines;
    if (!keys.reset.empty()) {
        std::string names;
        for (std::size_t k : keys.reset) names += (names.empty() ? "" : ", ") + keyNameForMessage(k);
        lines.push_back((keys.reset.size() == 1
                             ? "This key played a deleted macro and is back to its default: "
                             : "These keys played a deleted macro and are back to their "
                               "default: ") +
                        names);
    }
    if (!keymap.ok) lines.push_back("The key assignments could not be saved: " + keymap.error);
    if (!macros.ok) lines.push_back("The macros could not be saved: " + macros.error);
    return lines;
}

EditResult Session::macrosEditable() const {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (!m_macrosUnreadable.empty())
        return EditResult::refused("The macros were not changed: " + m_files.macros.string() +
                                   " could not be read at start (" + m_macrosUnreadable +
                                   ") and still holds your macros");
    if (!m_keymapUnreadable.empty())
        return EditResult::refused("The macros were not changed: " + m_files.keymap.string() +
                                   " could not be read at start (" + m_keymapUnreadable +
                                   ") and keys bound to macros could not be kept");
    return {};
}

MacroHandOver Session::replaceMacros(const MacroLibrary& library, const MacroSlotMap& moves) {
    MacroHandOver r;
    if (EditResult e = macrosEditable(); !e) {
        r.refused = e.error;
        return r;
    }
    *m_macros = library;
    r.keys = repointMacroKeys(*m_state, moves);
    CopyMacrosToSlots(*m_macros, m_state->workingImage);
    // A deleted macro's events leave the image (and, at the next Apply, the keyboard).
    clearUnusedMacroSlots(*m_state, m_macros->leadingUsedCount());
    // Keys name their macros by slot: the two files change together or not at all.
    FileResult saved = keepBaselineBeforeSave(m_state->workingImage);
    if (saved)
        saved = writeFilesTogether(
            journalPath(), {{m_files.macros, m_macros->toBytes()},
                            {m_files.keymap, encodeStateFile(m_state->workingImage, m_state->workingTable)}});
    if (saved) m_keymapWhole.clear(), dropBaselineAfterSave(m_state->workingImage);
    logLine(LogCategory::Files, saved ? "saved " + m_files.keymap.string() + " and " + m_files.macros.string()
                                      : "could not save: " + saved.error);
    r.keymap = saved;
    r.macros = saved;
    notify(change::Keys | change::Macros);
    return r;
}

EditResult Session::replaceWorking(const SettingsImage& image, const KeyAssignmentTable& table) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    m_state->workingImage = image;
    m_state->workingTable = table;
    m_unsaved.reset();       // the whole working state is the user's choice now
    m_active->dropLoaded();  // a profile taking it says so afterwards
    // Records 0..107 take their keys' VK codes here too, although a profile
    // file's own might be kept: every start gives keymap.bin's records
    // those codes, so a state loaded without them would not be the state
    // the next start finds in keymap.bin (a profile loaded and untouched
    // would show as edited after a restart, and a start after a crash could
    // not tell whether the load reached keymap.bin).
    resetVkCodes(m_state->workingTable);
    recomputeChanged(*m_state);
    if (!isDiyEffect(image.effectCode())) m_diyEditMode = false;
    notify(change::Everything & ~change::Link);
    return {};
}

void Session::normaliseColourMode() {
    SettingsImage& img = m_state->workingImage;
    const int code = img.effectCode();
    if (isDiyEffect(code)) return;
    Byte mode = img.colourMode();
    if (mode == 0)
        mode = 1;
    else if (mode > kMultiColour)
        mode = kMultiColour;
    if (multiColourOnly(code)) mode = kMultiColour;
    if (mode == img.colourMode()) return;
    img.colourMode() = mode;
    notify(change::Lighting);
}

void Session::deviceStateChanged() {
    recomputeChanged(*m_state);
    // Painting keys only makes sense while a DIY effect is chosen.
    if (m_diyEditMode && !isDiyEffect(m_state->workingImage.effectCode())) m_diyEditMode = false;
    notify(change::Everything);
}

void Session::readAgain() {
    if (busy()) return;
    settleLightingWrite();
    // What arrives is known from then on.
    storeRead(m_connection->readAgain(m_state->known), false);
    deviceStateChanged();
}

// ---------------------------------------------------------------- actions

bool Session::busy() const {
    return m_connection->sequenceRunning();
}

EditResult Session::refusedWhileBusy() const {
    if (busy())
        return EditResult::refused(
            "the keyboard is busy with an Apply or a factory reset; try again when it has finished");
    return {};
}

ActionStart Session::beginApply() {
    ActionStart s;
    // The user's lighting goes out with it: a lighting client's gives way.
    if (!busy()) takeLightingBack();
    SequenceStart c = m_connection->beginApply(m_state->workingImage, m_state->syncedImage, m_state->known);
    s.sequence = std::move(c.sequence);
    s.refused.device = c.refused;
    return s;
}

ActionStart Session::beginFactoryReset() {
    ActionStart s;
    if (busy()) {
        s.refused.device = {OperationStatus::Busy};
        return s;
    }
    m_diyEditMode = false;
    takeLightingBack();
    SequenceStart c = m_connection->beginFactoryReset(m_state->workingImage);
    s.sequence = std::move(c.sequence);
    s.refused.device = c.refused;
    if (!s.sequence) notify(change::DiyMode);  // nothing was sent
    return s;
}

ActionResult Session::finishAction(std::unique_ptr<CommandSequence> sequence) {
    if (!sequence) return {};
    SequenceOutcome outcome = m_connection->finish(std::move(sequence));
    return outcome.kind == CommandSequence::Kind::FactoryReset ? finishFactoryReset(std::move(outcome))
                                                               : finishApply(std::move(outcome));
}

ActionResult Session::applyAction() {
    ActionStart s = beginApply();
    if (!s.sequence) {
        notify(change::Link);  // the keyboard may have gone
        return s.refused;
    }
    s.sequence->run();
    return finishAction(std::move(s.sequence));
}

ActionResult Session::startApply() {
    return startOnWorker(beginApply(), ActionKind::Apply);
}

ActionResult Session::startFactoryReset() {
    return startOnWorker(beginFactoryReset(), ActionKind::FactoryReset);
}

ActionResult Session::startOnWorker(ActionStart start, ActionKind kind,
                                    std::function<void(ActionResult&)> after) {
    if (!start.sequence) {
        if (after) after(start.refused);
        notify(change::Link);  // the keyboard may have gone
        return start.refused;
    }
    m_action = std::move(start.sequence);
    m_actionKind = kind;
    m_afterAction = std::move(after);
    m_progress = {};
    notify(change::Link);
    announce(notice::ActionStarted{kind});
    // The worker reports each step and its end through the sink; the session
    // owns the sequence and joins the thread before taking it back.
    CommandSequence* sequence = m_action.get();
    MessageSink* sink = &m_sink;
    std::weak_ptr<Session*> self = m_self;
    m_actionThread = std::thread([sequence, sink, self, kind] {
        sequence->run([sink, self, kind](const SequenceProgress& step) {
            sink->post([self, kind, step] {
                auto s = self.lock();
                if (!s || !*s || !(*s)->m_action) return;
                (*s)->m_progress = step;
                (*s)->announce(notice::ActionProgress{kind, step});
            });
        });
        sink->post([self] {
            if (auto s = self.lock(); s && *s) (*s)->finishWorker();
        });
    });
    return {};
}

void Session::finishWorker() {
    if (!m_action) return;
    // Whoever waits for the end hears it before settings.json is written.
    m_active->holdWrites();
    if (m_actionThread.joinable()) m_actionThread.join();
    const ActionKind kind = m_actionKind.value_or(ActionKind::Apply);
    ActionResult r = finishAction(std::move(m_action));
    m_actionKind.reset();
    m_progress = {};
    auto after = std::move(m_afterAction);
    m_afterAction = nullptr;
    if (after) after(r);
    m_lastAction = r;
    announce(notice::ActionFinished{kind, r});
    m_active->release();
}

ActionResult Session::waitForAction() {
    m_lastAction.reset();
    finishWorker();
    return m_lastAction.value_or(ActionResult{});
}

ActionResult Session::finishApply(SequenceOutcome outcome) {
    ActionResult r;
    r.device = outcome.result;
    if (outcome.ran) {
        m_state->workingImage = outcome.working;  // the Win lock folded in
        m_state->syncedImage = outcome.synced;
        m_state->known = outcome.known;
    }
    if (!r.device.ok()) {
        notify(change::Link);  // the keyboard may have gone
        return r;
    }
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    r.save = saveKeymap(false);
    // The keyboard holds it now: a profile loaded into it becomes the active one.
    if (const auto promoted = m_active->applied(*m_state)) activeProfileChanged(*promoted);
    notify(change::Link);
    return r;
}

FileResult Session::discardEdits() {
    if (EditResult b = refusedWhileBusy(); !b) return {false, b.error};
    m_state->workingImage = m_state->syncedImage;
    revertTable(*m_state);
    recomputeChanged(*m_state);
    m_diyEditMode = isDiyEffect(m_state->workingImage.effectCode());
    // The working state is the keyboard's again, not a profile loaded into it.
    m_active->dropLoaded();
    notify(change::Everything);
    return saveKeymap(false);
}

FileResult Session::takeKeyboardState(bool dropPending) {
    if (EditResult b = refusedWhileBusy(); !b) return {false, b.error};
    if (const PendingChanges p = pendingChanges(); p.any() && !dropPending)
        return {false, "not taking the keyboard's state: " + p.describe() + " saved in " +
                           m_files.keymap.string() + (p.keys + p.settings.size() == 1 ? " is" : " are") +
                           " not applied yet and would be lost; Apply, or read with --discard-pending"
                           " (discardPending in a request)"};
    return discardEdits();
}

namespace {

// Edits of the user's that a reset would drop: a key map that differs only
// where the keyboard was never seen or by the Win lock an Apply folds in is none.
bool userEdits(const PendingChanges& p) {
    return p.keys > 0 || !(p.settings.empty() || p.settings == std::vector<std::string>{"key map"});
}

}  // namespace

std::string Session::resetLoses() const {
    const PendingChanges p = pendingChanges();
    if (!userEdits(p)) return {};
    return "Not applied yet and lost by the reset: " + p.describe() + ".";
}

std::string Session::resetRefusal(bool dropPending) const {
    if (dropPending) return {};
    const PendingChanges p = pendingChanges();
    if (!userEdits(p)) return {};
    return "not resetting: " + p.describe() + " saved in " + m_files.keymap.string() +
           (p.keys + p.settings.size() == 1 ? " is" : " are") +
           " not applied yet and would be lost; Apply, or reset with --discard-pending"
           " (discardPending in a request)";
}

std::string Session::keyboardStateIncomplete() const {
    const UnitMask& known = m_state->known;
    if (known.all()) return {};
    std::string names;
    for (const RegionSpec& r : kRegionTable) {
        bool missing = false;
        for (std::size_t u = r.firstUnit; u < r.firstUnit + r.units(); ++u)
            missing = missing || !known.test(u);
        if (missing) names += (names.empty() ? "" : ", ") + std::string(r.name);
    }
    return "the keyboard has not sent all of its settings (" + names + " missing); read it again";
}

FileResult Session::exportKeyboardState(const std::filesystem::path& file, bool replace) const {
    if (std::string why = keyboardStateIncomplete(); !why.empty())
        return {false, "not writing " + file.string() + ": " + why};
    if (!replace) {
        if (std::string why = foreignStateFileRefusal(file); !why.empty()) return {false, why};
    }
    return writeStateFile(file, m_state->syncedImage, m_state->syncedTable);
}

FileResult Session::saveOnExit() {
    // An action under way ends first, so what is saved is what the keyboard holds.
    waitForAction();
    return saveKeymap(true);
}

ActionResult Session::factoryReset() {
    ActionStart s = beginFactoryReset();
    if (!s.sequence) return s.refused;
    s.sequence->run();
    return finishAction(std::move(s.sequence));
}

ActionResult Session::finishFactoryReset(SequenceOutcome outcome) {
    ActionResult r;
    r.device = outcome.result;
    WorkingState& s = *m_state;
    if (!r.device.ok()) {
        // The reset did not complete: keymap.bin and the working copies keep
        // the user's state. The keyboard may have reset all the same, so only
        // what the reload read back is known; the next Apply sends the rest.
        if (outcome.ran) {
            copyUnits(outcome.working, s.syncedImage, outcome.arrived);
            s.known = outcome.arrived;
            if (!m_active->name().empty()) {
                m_active->drop();
                activeProfileChanged(ProfileChangeReason::Auto);
            }
        }
        recomputeChanged(s);
        notify(change::Everything);
        return r;
    }
    m_unsaved.reset();
    // What the reload read over the units it reached; the others keep their bytes.
    if (outcome.ran) copyUnits(outcome.working, s.workingImage, outcome.arrived);
    // The keyboard has been told to reset even when it stopped answering
    // part-way: the key table and marks follow it either way.
    s.keyChanged.fill(0);
    auto bits = s.workingImage.keyEnableBits();
    std::fill(bits.begin(), bits.end(), Byte(0xFF));
    s.workingTable = KeyAssignmentTable{};
    resetVkCodes(s.workingTable);
    r.save = saveKeymap(false);
    if (r.save.ok) {
        s.syncedImage = s.workingImage;
        s.known = allUnits();
        commitTable(s);
    }
    // The keyboard holds its factory state now, not a profile.
    m_active->dropLoaded();
    if (!m_active->name().empty()) {
        m_active->drop();
        activeProfileChanged(ProfileChangeReason::Auto);
    }
    notify(change::Everything);
    return r;
}

// ---------------------------------------------------------------- profiles

const ProfileStore& Session::profiles() {
    m_profileStore.Refresh();
    return m_profileStore;
}

std::optional<std::size_t> Session::findProfile(const std::string& name, ProfileResult& missing) {
    m_profileStore.Refresh();
    if (auto i = m_profileStore.find(name)) return i;
    std::string line = "There is no profile named \"" + name + "\".";
    if (!m_profileStore.listNote().empty()) line += " " + m_profileStore.listNote();
    missing = ProfileResult{false, line, {}, name};
    return std::nullopt;
}

std::optional<ProfileResult> Session::profileRefusal(bool fromWorking) const {
    if (EditResult b = refusedWhileBusy(); !b) return ProfileResult{false, b.error, {}, {}};
    // A profile holds the working state: one made while keymap.bin could not
    // be read would hold what the keyboard showed, not what the user kept;
    // and a state loaded into the working copies could never be saved.
    if (!m_keymapUnreadable.empty())
        return ProfileResult{false,
                             "not changing the working state: " + m_files.keymap.string() +
                                 " could not be read at start: " + m_keymapUnreadable,
                             {},
                             {}};
    // A profile is made only from a whole working state: one of zeros would
    // switch every key off once applied.
    if (fromWorking && !m_keymapWhole.empty()) return ProfileResult{false, m_keymapWhole, {}, {}};
    return std::nullopt;
}

std::optional<ProfileResult> Session::followRefusal(bool writesKeymap) const {
    // settings.json names profiles: a change it cannot follow is not made.
    if (std::string why = settingsRefusal(m_files.settings); !why.empty())
        return ProfileResult{false, "The profiles were not changed: " + why, {}, {}};
    if (writesKeymap) {
        if (std::string why = replaceRefusal(m_files.keymap); !why.empty())
            return ProfileResult{
                false, "The working state could not be saved, so nothing was changed: " + why, {}, {}};
    }
    return std::nullopt;
}

ProfileResult Session::takeProfile(ProfileResult r, const SettingsImage& image,
                                   const KeyAssignmentTable& table, bool save) {
    if (!r) return r;
    replaceWorking(image, table);
    normaliseColourMode();
    if (!save) return r;
    if (FileResult w = saveKeymap(false); !w)
        return {false, "The working state was not saved: " + w.error, {}, r.name};
    return r;
}

ProfileResult Session::loadProfile(const std::string& name, ProfileChangeReason reason) {
    return loadProfileInto(name, reason, true);
}

ProfileResult Session::loadProfileInto(const std::string& name, ProfileChangeReason reason, bool save) {
    if (auto refused = profileRefusal(false)) return *refused;
    if (auto refused = followRefusal(false)) return *refused;
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    auto image = std::make_unique<SettingsImage>(m_state->workingImage);
    auto table = std::make_unique<KeyAssignmentTable>(m_state->workingTable);
    const std::uint64_t before = ActiveProfile::fingerprint(*m_state);
    ProfileResult r = takeProfile(m_profileStore.LoadProfile(*i, *image, *table), *image, *table, false);
    if (!r) return r;
    return loadedThenKeymap(std::move(r), name, reason, before, save);
}

ProfileResult Session::loadedThenKeymap(ProfileResult r, const std::string& name, ProfileChangeReason reason,
                                        std::uint64_t before, bool save) {
    // settings.json first: a start after a crash before keymap.bin holds the
    // profile finds the record of the load and drops it (mend()).
    if (FileResult a = m_active->loaded(name, *m_state, reason, before); !a)
        r.detail +=
            (r.detail.empty() ? "" : " ") + std::string("The loaded profile was not recorded: ") + a.error;
    if (save) {
        if (FileResult w = saveKeymap(false); !w)
            return {false, "The working state was not saved: " + w.error, r.detail, r.name};
    }
    // The keyboard, read and there, holds it already: nothing is left to take.
    if (m_readTaken && m_connection->commandOpen() && !pending()) {
        if (const auto promoted = m_active->applied(*m_state)) {
            activeProfileChanged(*promoted);
            return r;
        }
    }
    notify(change::Profiles);
    return r;
}

struct Session::SwitchUndo {
    SettingsImage image;
    KeyAssignmentTable table;
    bool diyEditMode = false;
    std::unique_ptr<SettingsImage> unsaved;
    std::optional<ActiveProfile::Loaded> loaded;
};

void Session::undoSwitch(SwitchUndo& u) {
    // The keyboard keeps what it acknowledged (the synced copy); the working
    // state, and so keymap.bin, is what it was before the switch.
    m_state->workingImage = u.image;
    m_state->workingTable = u.table;
    m_unsaved = std::move(u.unsaved);
    recomputeChanged(*m_state);
    m_diyEditMode = u.diyEditMode;
    m_active->restoreLoaded(u.loaded);
    m_active->thaw();
}

ActionResult Session::switchProfile(const std::string& name, ProfileChangeReason reason) {
    ActionResult refused;
    if (busy()) {
        refused.device = {OperationStatus::Busy};
        return refused;
    }
    // The profile becomes the active one only once the keyboard holds it; a
    // switch the keyboard refuses or fails to take leaves the working state,
    // keymap.bin, settings.json and what the listeners were told as they were.
    auto undo = std::make_shared<SwitchUndo>();
    undo->image = m_state->workingImage;
    undo->table = m_state->workingTable;
    undo->diyEditMode = m_diyEditMode;
    if (m_unsaved) undo->unsaved = std::make_unique<SettingsImage>(*m_unsaved);
    undo->loaded = m_active->loadedProfile();
    m_active->holdWrites();
    m_active->freeze(*m_state);
    // Nothing is told until the keyboard has been given the first command.
    m_held.emplace();
    ProfileResult r = loadProfileInto(name, reason, false);
    if (!r) {
        m_held.reset();
        m_active->thaw();
        m_active->release();
        refused.refusal = r.line();
        return refused;
    }
    ActionStart start = beginApply();
    if (!start.sequence) {
        // What the load would have told is dropped with it.
        m_held.reset();
        if (start.refused.device.ok()) {
            // The keyboard holds the profile already.
            m_active->thaw();
            flushHeld();
            if (const auto promoted = m_active->applied(*m_state)) activeProfileChanged(*promoted);
            start.refused.save = saveKeymap(false);
            notify(change::Everything);
        } else {
            undoSwitch(*undo);
            notify(change::Link);  // the keyboard may have gone
        }
        m_active->release();
        return start.refused;
    }
    // settings.json is not written until the end: a crash meanwhile must not
    // leave a profile recorded as loaded that keymap.bin does not hold.
    ActionResult started =
        startOnWorker(std::move(start), ActionKind::Apply, [this, undo](ActionResult& end) {
            m_active->release();          // written once the end has been announced
            if (end.device.ok()) return;  // the end of the Apply made it the active profile
            undoSwitch(*undo);
            notify(change::Everything);
        });
    flushHeld();
    return started;
}

ProfileResult Session::importProfile(const std::filesystem::path& file, const std::string& name,
                                     ProfileChangeReason reason) {
    if (auto refused = profileRefusal(false)) return *refused;
    // Refused before the profile is written: an import is all or nothing.
    if (auto refused = followRefusal(true)) return *refused;
    m_profileStore.Refresh();
    auto image = std::make_unique<SettingsImage>(m_state->workingImage);
    auto table = std::make_unique<KeyAssignmentTable>(m_state->workingTable);
    const std::uint64_t before = ActiveProfile::fingerprint(*m_state);
    ProfileResult r =
        takeProfile(m_profileStore.ImportProfile(file, name, *image, *table), *image, *table, false);
    if (!r) return r;
    r = loadedThenKeymap(std::move(r), r.name.empty() ? name : r.name, reason, before, true);
    notify(change::Profiles);
    return r;
}

ProfilePreview Session::previewProfile(const std::string& name,
                                       const std::optional<std::filesystem::path>& file) {
    if (file) return ProfileStore::Inspect(*file, "\"" + file->string() + "\"");
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return {missing.line(), {}};
    return ProfileStore::Inspect(m_profileStore.pathOf(*i), "The profile \"" + name + "\"");
}

ProfileResult Session::exportProfile(const std::string& name, const std::filesystem::path& file,
                                     bool replace) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    if (!replace) {
        if (std::string why = foreignStateFileRefusal(file); !why.empty())
            return {false, "The profile \"" + name + "\" was not exported", why, name};
    }
    return m_profileStore.ExportProfile(*i, file);
}

ProfileResult Session::saveProfile(const std::string& name,
                                   const std::optional<std::filesystem::path>& exportPath, bool replace) {
    if (auto refused = profileRefusal(true)) return *refused;
    if (exportPath && !replace) {
        if (std::string why = foreignStateFileRefusal(*exportPath); !why.empty())
            return {false, "The profile \"" + name + "\" was not saved", why, name};
    }
    m_profileStore.Refresh();
    const SettingsImage& image = m_state->workingImage;
    const KeyAssignmentTable& table = m_state->workingTable;
    ProfileResult r;
    if (auto i = m_profileStore.find(name)) {
        r = m_profileStore.SaveProfile(*i, image, table, exportPath);
    } else {
        r = m_profileStore.CreateProfile(image, table, name);
        if (r && exportPath)
            r = m_profileStore.SaveProfile(*m_profileStore.find(r.name), image, table, exportPath);
    }
    if (r) {
        m_active->saved(name, *m_state);
        notify(change::Profiles);
    }
    return r;
}

ProfileResult Session::newProfile(const std::string& name) {
    if (auto refused = profileRefusal(true)) return *refused;
    m_profileStore.Refresh();
    ProfileResult r = m_profileStore.CreateProfile(m_state->workingImage, m_state->workingTable, name);
    if (r) notify(change::Profiles);
    return r;
}

ProfileResult Session::copyProfile(const std::string& name) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    ProfileResult r = m_profileStore.CopyProfile(*i);
    if (r) notify(change::Profiles);
    return r;
}

ProfileResult Session::renameProfile(const std::string& name, const std::string& newName,
                                     ProfileChangeReason reason) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    if (auto refused = followRefusal(false)) return *refused;
    // The rules and the active profile take the new name before the file
    // does, with a note that a start after a crash settles.
    const std::string to = ProfileStore::typedName(newName);
    AutoProfileSettings rules = readAutoProfileSettings(m_files.settings);
    const bool follow = to != name && followRename(rules, name, to);
    const bool active = to != name && name == m_active->name();
    // The profile loaded and not applied yet follows too.
    const bool loaded = to != name && m_active->loadedProfile() && m_active->loadedProfile()->name == name;
    const bool noted = follow || active || loaded;
    if (noted) {
        const FolderChange change{m_profileStore.profiles()[*i].fileName, to + kProfileExtension};
        FileResult w =
            noteFolderChange(m_files.settings, change, follow ? std::optional(rules) : std::nullopt);
        if (w && (active || loaded)) w = m_active->renamed(name, to);
        if (!w) {
            folderUnchanged(m_files.settings);
            m_active->load();
            return {false, "The profile was not renamed: the settings that name it could not be saved",
                    w.error, name};
        }
    }
    ProfileResult r = m_profileStore.RenameProfile(*i, newName);
    const bool renamed = r && r.name == to && to != name;
    if (noted) {
        if (renamed) {
            folderChanged(m_files.settings);
        } else {
            folderUnchanged(m_files.settings);
            m_active->load();
        }
    }
    if (renamed && active)
        activeProfileChanged(reason);
    else if (r)
        notify(change::Profiles);
    return r;
}

ProfileResult Session::deleteProfile(const std::string& name, ProfileChangeReason reason) {
    ProfileResult missing;
    auto i = findProfile(name, missing);
    if (!i) return missing;
    if (auto refused = followRefusal(false)) return *refused;
    AutoProfileSettings rules = readAutoProfileSettings(m_files.settings);
    const std::string line = followDelete(rules, name);
    const bool active = name == m_active->name();
    const bool loaded = m_active->loadedProfile() && m_active->loadedProfile()->name == name;
    // The last profile stays (the store refuses): nothing to note.
    const bool noted = (!line.empty() || active || loaded) && m_profileStore.profiles().size() > 1;
    if (noted) {
        FileResult w = noteFolderChange(m_files.settings, {m_profileStore.profiles()[*i].fileName, {}},
                                        line.empty() ? std::nullopt : std::optional(rules));
        if (w && active) w = m_active->drop();
        if (w && loaded) w = m_active->dropLoaded();
        if (!w) {
            folderUnchanged(m_files.settings);
            m_active->load();
            return {false, "The profile was not deleted: the settings that name it could not be saved",
                    w.error, name};
        }
    }
    ProfileResult r = m_profileStore.DeleteProfile(*i);
    if (noted) {
        if (r) {
            folderChanged(m_files.settings);
        } else {
            folderUnchanged(m_files.settings);
            m_active->load();
        }
    }
    if (r && !line.empty()) r.detail += (r.detail.empty() ? "" : " ") + line;
    if (r && active)
        activeProfileChanged(reason);
    else if (r)
        notify(change::Profiles);
    return r;
}

ProfileResult Session::steppedProfile(int step, const std::string& from) {
    const std::string& start = from.empty() ? m_active->name() : from;
    const std::vector<ProfileEntry>& list = profiles().profiles();
    if (list.empty()) return {false, "There are no profiles to switch to.", {}, {}};
    const int count = int(list.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (list[std::size_t(i)].name == start) at = i;
    int to;
    if (at < 0)
        // None active (or it is gone): forward starts at the first, backward at the last.
        to = step > 0 ? (step - 1) % count : (count + (step % count)) % count;
    else
        to = ((at + step) % count + count) % count;
    if (count == 1 && at == 0)
        return {false, "\"" + start + "\" is the only profile; there is no other to switch to.", {}, start};
    return {true, {}, {}, list[std::size_t(to)].name};
}

ActionResult Session::switchProfileBy(int step, ProfileChangeReason reason) {
    ActionResult refused;
    if (busy()) {
        refused.device = {OperationStatus::Busy};
        return refused;
    }
    const ProfileResult target = steppedProfile(step);
    if (!target) {
        refused.refusal = target.line();
        return refused;
    }
    return switchProfile(target.name, reason);
}

bool Session::holdsUnkeptEdits() {
    const bool edits = !m_active->name().empty() ? activeProfileEdited() : pending();
    // A state some profile holds byte for byte is kept, whatever made it.
    return edits && profileHoldingWorkingState().empty();
}

ProfileResult Session::keepUnkeptEdits() {
    if (!m_active->name().empty() && profiles().find(m_active->name()))
        return saveProfile(m_active->name(), std::nullopt);
    return newProfile();
}

bool Session::activeProfileEdited() const {
    return m_active->edited(*m_state);
}

std::string Session::profileHoldingWorkingState() {
    m_profileStore.Refresh();
    const std::uint64_t mine = ActiveProfile::fingerprint(*m_state);
    auto probe = std::make_unique<WorkingState>(*m_state);
    for (std::size_t i = 0; i < m_profileStore.profiles().size(); ++i)
        if (m_profileStore.LoadProfile(i, probe->workingImage, probe->workingTable) &&
            ActiveProfile::fingerprint(*probe) == mine)
            return m_profileStore.profiles()[i].name;
    return {};
}

std::string Session::activeProfileLabel() const {
    return m_active->label(*m_state);
}

void Session::activeProfileChanged(ProfileChangeReason reason) {
    announce(notice::ProfileChanged{m_active->name(), reason});
    notify(change::Profiles);
}

void Session::followActiveProfile(const Notice& n) {
    // Only a whole read says what the keyboard holds.
    const auto* read = std::get_if<notice::KeyboardRead>(&n);
    if (read && read->startUp && read->outcome == ReadOutcome::Complete && m_active->keyboardRead(*m_state))
        activeProfileChanged(ProfileChangeReason::Auto);
}

}  // namespace korvex
