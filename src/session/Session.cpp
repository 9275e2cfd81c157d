#include "session/Session.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "keys/FactoryState.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "platform/Log.h"
#include "macros/MacroSlots.h"

namespace korvex {

namespace {

std::string range(const char* what, int lo, int hi, int got) {
    return std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", not " +
           std::to_string(got);
}

}  // namespace

std::string ActionResult::message() const {
    if (!device.ok()) return device.message();
    if (!save.ok) return "The keyboard took the settings, but they could not be saved: " + save.error;
    return {};
}

Session::Session(HidBackend& backend, Clock& clock, MessageSink& sink, SessionFiles files,
                 ConnectionOptions options)
    : m_files(std::move(files)),
      m_state(std::make_unique<WorkingState>()),
      m_macros(std::make_unique<MacroLibrary>()) {
    m_connection =
        std::make_unique<DeviceConnection>(backend, clock, sink, m_state->workingImage, m_state->syncedImage,
                                           m_state->known, m_version, options);
}

Session::~Session() {
    m_connection->shutdown();
}

void Session::subscribe(std::function<void(ChangeSet)> listener) {
    m_listeners.push_back(std::move(listener));
}

void Session::notify(ChangeSet what) {
    for (auto& l : m_listeners) l(what);
}

LinkStatus Session::linkStatus() const {
    const DeviceConnection& c = *m_connection;
    return {c.commandOpen(), c.eventOpen(), c.fullReadRunning()};
}

ChannelStatus Session::checkChannel(std::string_view filter) {
    return m_connection->checkChannel(filter);
}

bool Session::pending() const {
    return !unitsToSend(m_state->workingImage, m_state->syncedImage, m_state->known).none() ||
           m_state->workingTable != m_state->syncedTable;
}

StartResult Session::load(bool createMissing) {
    StartResult r;
    r.macros = m_macros->load(m_files.macros, createMissing);
    r.keymap = loadWorkingState(*m_state, m_files.keymap, true, createMissing);
    m_keymapUnreadable = r.keymap.error;
    m_keymapNotCreated = !createMissing && !r.keymap.fromFile && r.keymap.error.empty();
    std::error_code ec;
    m_macrosNotCreated = !createMissing && r.macros.status == MacroLibraryLoadStatus::Loaded &&
                         !std::filesystem::exists(m_files.macros, ec) && !ec;
    m_macrosUnreadable =
        r.macros.status == MacroLibraryLoadStatus::Unreadable ? r.macros.error : std::string();
    // A freshly created file keeps its zero table; the table in memory always
    // knows its keys.
    resetVkCodes(m_state->workingTable);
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
    const FileResult r =
        synced ? saveSyncedState(*m_state, m_files.keymap) : saveWorkingState(*m_state, m_files.keymap);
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
    }
    if (std::exchange(m_macrosNotCreated, false) && !std::filesystem::exists(m_files.macros, ec) && !ec) {
        if (FileResult m = MacroLibrary().save(m_files.macros); !m && r) r = m;
    }
    return r;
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
    const CopyMacrosToSlotsFn copy = [this](SettingsImage& img) { CopyMacrosToSlots(*m_macros, img); };
    EditorResultOutcome r;
    if (m_keymapUnreadable.empty()) {
        r = korvex::applyEditorResult(*m_state, k, request, m_files.keymap, copy);
    } else {
        r = buildKeyMapEntry(*m_state, k, request, copy);
        if (r.applied())
            r = {EditorResultOutcome::Status::NotSaved,
                 "The key was changed but not saved: " + saveKeymap(false).error};
    }
    if (r.status != EditorResultOutcome::Status::Refused) notify(change::Keys | change::Macros);
    return r;
}

void Session::copyMacrosToSlots() {
    CopyMacrosToSlots(*m_macros, m_state->workingImage);
    notify(change::Macros);
}

std::vector<std::string> MacroHandOver::messages() const {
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

MacroHandOver Session::replaceMacros(const MacroLibrary& library, const MacroSlotMap& moves) {
    MacroHandOver r;
    *m_macros = library;
    r.keys = repointMacroKeys(*m_state, moves);
    CopyMacrosToSlots(*m_macros, m_state->workingImage);
    r.keymap = saveWorkingState(*m_state, m_files.keymap);
    r.macros = m_macros->save(m_files.macros);
    notify(change::Keys | change::Macros);
    return r;
}

void Session::replaceWorking(const SettingsImage& image, const KeyAssignmentTable& table) {
    m_state->workingImage = image;
    m_state->workingTable = table;
    resetVkCodes(m_state->workingTable);
    recomputeChanged(*m_state);
    if (!isDiyEffect(image.effectCode())) m_diyEditMode = false;
    notify(change::Everything & ~change::Link);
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
    m_connection->readAgain();
    deviceStateChanged();
}

// ---------------------------------------------------------------- actions

bool Session::busy() const {
    return m_connection->sequenceRunning();
}

EditResult Session::refusedWhileBusy() const {
    if (busy()) return EditResult::refused("the keyboard is busy with an Apply or a factory reset; try again when it has finished");
    return {};
}

ActionStart Session::beginApply() {
    ActionStart s;
    SequenceStart c = m_connection->beginApply();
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
    SequenceStart c = m_connection->beginFactoryReset();
    s.sequence = std::move(c.sequence);
    s.refused.device = c.refused;
    if (!s.sequence) notify(change::DiyMode);  // nothing was sent
    return s;
}

ActionResult Session::finishAction(std::unique_ptr<CommandSequence> sequence) {
    if (!sequence) return {};
    const bool reset = sequence->kind() == CommandSequence::Kind::FactoryReset;
    const OperationResult device = m_connection->finish(std::move(sequence));
    return reset ? finishFactoryReset(device) : finishApply(device);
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

ActionResult Session::finishApply(OperationResult device) {
    ActionResult r;
    r.device = device;
    if (!r.device.ok()) {
        notify(change::Link);  // the keyboard may have gone
        return r;
    }
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    r.save = saveKeymap(false);
    notify(change::Link);
    return r;
}

FileResult Session::discardEdits() {
    m_state->workingImage = m_state->syncedImage;
    revertTable(*m_state);
    recomputeChanged(*m_state);
    m_diyEditMode = isDiyEffect(m_state->workingImage.effectCode());
    notify(change::Everything);
    return saveKeymap(false);
}

FileResult Session::saveOnExit() {
    return saveKeymap(true);
}

ActionResult Session::factoryReset() {
    ActionStart s = beginFactoryReset();
    if (!s.sequence) return s.refused;
    s.sequence->run();
    return finishAction(std::move(s.sequence));
}

ActionResult Session::finishFactoryReset(OperationResult device) {
    ActionResult r;
    r.device = device;
    // The keyboard has been told to reset even when it stopped answering
    // part-way: the key table and marks follow it either way.
    WorkingState& s = *m_state;
    s.keyChanged.fill(0);
    auto bits = s.workingImage.keyEnableBits();
    std::fill(bits.begin(), bits.end(), Byte(0xFF));
    s.workingTable = KeyAssignmentTable{};
    resetVkCodes(s.workingTable);
    r.save = saveKeymap(false);
    // Only what was read back whole is known to be on the keyboard.
    if (r.save.ok && r.device.ok()) {
        s.syncedImage = s.workingImage;
        s.known = allUnits();
        commitTable(s);
    }
    notify(change::Everything);
    return r;
}

}  // namespace korvex
