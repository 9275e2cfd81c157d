// Start-up and reads: loading the files (creating the missing ones), connecting,
// taking what a read of the keyboard holds, hot-plug arrival and removal, key
// events, reading again, and the shutdown.
#include "session/Session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "keys/FactoryKeyMap.h"
#include "keys/FactoryState.h"
#include "platform/Log.h"
#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/ProfileChangeNote.h"
#include "session/SettingsFile.h"

namespace korvex {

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
        logLine(LogCategory::Files, "an interrupted save could not be finished: " + j.error.english());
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
    m_macrosUnreadable = r.macros.status == MacroLibraryLoadStatus::Unreadable ? r.macros.error : Text();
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
        // Within a unit the user edited, the fields they left (the brightness
        // beside an edited speed) are the keyboard's too.
        takeUntouchedFields(report.image, st.workingImage, *m_unsaved, report.arrived);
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

}  // namespace korvex
