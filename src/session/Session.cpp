#include "session/Session.h"

#include <algorithm>

#include "keys/KeyMapBuilder.h"

namespace korvex {

std::string ActionResult::message() const {
    if (!device.ok()) return device.message();
    if (!save.ok) return "The keyboard took the settings, but they could not be saved: " + save.error;
    return {};
}

Session::Session(HidBackend& backend, Clock& clock, MessageSink& sink, SessionFiles files, ConnectionOptions options)
    : m_files(std::move(files)), m_state(std::make_unique<WorkingState>()), m_macros(std::make_unique<MacroLibrary>()) {
    m_connection = std::make_unique<DeviceConnection>(backend, clock, sink, m_state->workingImage,
                                                      m_state->syncedImage, m_version, options);
}

Session::~Session() { m_connection->shutdown(); }

StartResult Session::load() {
    StartResult r;
    r.macros = m_macros->load(m_files.macros);
    r.keymap = loadWorkingState(*m_state, m_files.keymap, true);
    // A freshly created file keeps its zero table; the table in memory always
    // knows its keys.
    resetVkCodes(m_state->workingTable);
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    recomputeChanged(*m_state);
    diyEditMode = false;
    return r;
}

FileResult Session::saveWorking() { return saveWorkingState(*m_state, m_files.keymap); }

ActionResult Session::applyAction() {
    ActionResult r;
    r.device = m_connection->apply();
    if (!r.device.ok()) return r;
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    r.save = saveWorkingState(*m_state, m_files.keymap);
    return r;
}

FileResult Session::discardEdits() {
    m_state->workingImage = m_state->syncedImage;
    revertTable(*m_state);
    recomputeChanged(*m_state);
    diyEditMode = m_state->workingImage.effectCode() >= 51;
    return saveWorkingState(*m_state, m_files.keymap);
}

FileResult Session::saveOnExit() { return saveSyncedState(*m_state, m_files.keymap); }

ActionResult Session::factoryReset() {
    ActionResult r;
    diyEditMode = false;
    r.device = m_connection->factoryReset();
    if (r.device.status == OperationStatus::NotConnected || r.device.status == OperationStatus::ReadInProgress)
        return r;  // nothing was sent
    // The keyboard has been told to reset even when it stopped answering
    // part-way: the key table and marks follow it either way.
    WorkingState& s = *m_state;
    s.keyChanged.fill(0);
    auto bits = s.workingImage.keyEnableBits();
    std::fill(bits.begin(), bits.end(), Byte(0xFF));
    s.workingTable = KeyAssignmentTable{};
    resetVkCodes(s.workingTable);
    r.save = saveWorkingState(s, m_files.keymap);
    // Only what was read back whole is known to be on the keyboard.
    if (r.save.ok && r.device.ok()) {
        s.syncedImage = s.workingImage;
        commitTable(s);
    }
    return r;
}

}  // namespace korvex
