// The session's core: construction, the change and notice listeners, the link
// status, what is pending against the keyboard, and the files it keeps (the key
// map with its journal and baseline, the macros). The use cases live beside it:
// SessionStart.cpp (start-up and reads), SessionEdits.cpp (settings, keys and
// macros), SessionApply.cpp (Apply and the factory reset), SessionProfiles.cpp
// (profiles) and SessionLighting.cpp (live lighting).
#include "session/Session.h"
#include "session/SessionLive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "keys/FactoryState.h"
#include "keys/KeyLayout.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/ProfileChangeNote.h"
#include "session/SettingsFile.h"

namespace korvex {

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
    finishKeymapSave();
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

namespace {

// The settings' names as pendingChanges() gives them, marked where they are kept.
constexpr const char* kPendingSettingNames[] = {
    KORVEX_TR_NOOP("PendingChanges", "effect"),      KORVEX_TR_NOOP("PendingChanges", "speed"),
    KORVEX_TR_NOOP("PendingChanges", "brightness"),  KORVEX_TR_NOOP("PendingChanges", "colour"),
    KORVEX_TR_NOOP("PendingChanges", "direction"),   KORVEX_TR_NOOP("PendingChanges", "colours"),
    KORVEX_TR_NOOP("PendingChanges", "DIY colours"), KORVEX_TR_NOOP("PendingChanges", "game mode"),
    KORVEX_TR_NOOP("PendingChanges", "Win lock"),    KORVEX_TR_NOOP("PendingChanges", "response time"),
    KORVEX_TR_NOOP("PendingChanges", "report rate"), KORVEX_TR_NOOP("PendingChanges", "macros"),
    KORVEX_TR_NOOP("PendingChanges", "key map"),
};

Text settingName(const std::string& name) {
    for (const char* known : kPendingSettingNames)
        if (name == known) return Text::marked("PendingChanges", known);
    return Text::plain(name);
}

}  // namespace

Text PendingChanges::text() const {
    const Text k = KORVEX_TEXT_N("PendingChanges", "%n keys", "%n key", long(keys));
    if (settings.empty()) return keys > 0 ? k : Text();
    Text names = settingName(settings.front());
    for (std::size_t i = 1; i < settings.size(); ++i)
        names = KORVEX_TEXT("PendingChanges", "%1, %2").arg(std::move(names)).arg(settingName(settings[i]));
    Text s = KORVEX_TEXT_N("PendingChanges", "%n settings (%1)", "%n setting (%1)", long(settings.size()))
                 .arg(std::move(names));
    if (keys == 0) return s;
    return KORVEX_TEXT("PendingChanges", "%1 and %2").arg(k).arg(std::move(s));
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

FileResult Session::saveKeymap(bool synced) {
    // keymap.bin exists but could not be read at start: whatever it holds is
    // still the user's, so no save this run replaces it.
    if (!m_keymapUnreadable.empty())
        return {false, KORVEX_TEXT("Files", "not saving %1, which could not be read at start: %2")
                           .arg(m_files.keymap.string())
                           .arg(m_keymapUnreadable)};
    const SettingsImage& image = synced ? m_state->syncedImage : m_state->workingImage;
    if (FileResult b = keepBaselineBeforeSave(image); !b) {
        logLine(LogCategory::Files, "could not save: " + b.error.english());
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
        if (m_preparedKeymap && m_preparedKeymap->holds(m_files.keymap, bytes)) {
            // Written and flushed while the keyboard was; the end of the
            // Apply finishes the save (the rename to the disk, the old
            // file's room) once it has been told.
            r = m_preparedKeymap->commit(true);
            if (r.ok) m_keymapToFinish = std::move(m_preparedKeymap);
        } else if (!fileHolds(m_files.keymap, bytes))
            r = writeFileAtomically(m_files.keymap, bytes);
    }
    m_preparedKeymap.reset();
    if (r.ok) m_keymapWhole.clear(), dropBaselineAfterSave(image);
    logLine(LogCategory::Files,
            r.ok ? "saved " + m_files.keymap.string() : "could not save: " + r.error.english());
    return r;
}

void Session::finishKeymapSave() {
    if (m_keymapToFinish) m_keymapToFinish->finish();
    m_keymapToFinish.reset();
}

void Session::prepareKeymap() {
    m_preparedKeymap.reset();
    if (!m_keymapUnreadable.empty()) return;
    const std::vector<Byte> bytes = encodeStateFile(m_state->workingImage, m_state->workingTable);
    if (fileHolds(m_files.keymap, bytes)) return;
    // A failed preparation is no error: the save at the end writes the file as always.
    m_preparedKeymap.emplace(PreparedReplacement::prepare(m_files.keymap, bytes));
}

FileResult Session::saveMacros() {
    if (!m_macrosUnreadable.empty())
        return {false, KORVEX_TEXT("Files", "not saving %1, which could not be read at start: %2")
                           .arg(m_files.macros.string())
                           .arg(m_macrosUnreadable)};
    return m_macros->save(m_files.macros);
}

FileResult Session::saveWorking() {
    return saveKeymap(false);
}

}  // namespace korvex
