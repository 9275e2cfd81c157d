/*
 * Keeps two copies of the settings image and key table in step with the keyboard and the state
 * file: working copies that take the edits, and synced copies that hold what was last loaded or
 * applied. Apply and factory reset go to the keyboard first, and if that fails they return before
 * the steps here change either copy. Discarding runs the other way, from synced to working.
 */
#include "app/AppCore.h"

#include <algorithm>

#include "keys/KeyMapBuilder.h"

namespace korvex {

AppCore::AppCore(HidBackend& backend, Clock& clock, MessageSink& sink, AppPaths paths,
                 ConnectionOptions options)
    : m_paths(std::move(paths)),
      m_state(std::make_unique<WorkingState>()),
      m_macros(std::make_unique<MacroLibrary>()) {
    m_device = std::make_unique<DeviceConnection>(backend, clock, sink, m_state->workingImage,
                                                  m_state->syncedImage, m_version, options);
}

AppCore::~AppCore() {
    m_device->shutdown();
}

MacroLibraryLoad AppCore::loadMacros() {
    return m_macros->load(m_paths.macroFile());
}

LoadWorkingStateResult AppCore::loadKeymap() {
    m_state->workingTable.clear();
    auto r = loadWorkingState(*m_state, m_paths.keymapFile(), true);
    // Runs whatever the load returned, so the two images start out equal even after a failed load.
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    return r;
}

FileResult AppCore::saveKeymap() {
    return saveWorkingState(*m_state, m_paths.keymapFile());
}

AppCore::Outcome AppCore::applyAction() {
    Outcome out;
    out.operation = m_device->apply();
    // Preset so that a failed apply reports only the operation, not a save that never ran.
    out.save.ok = true;
    if (!out.operation.ok()) return out;  // nothing is marked as applied: the next Apply sends it all again
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    // If this write fails the copies stay synced, whereas factoryReset syncs them only after its
    // write succeeds.
    out.save = saveKeymap();
    return out;
}

FileResult AppCore::discardEdits() {
    m_state->workingImage = m_state->syncedImage;
    revertTable(*m_state);
    // Comes after both restores, because the marks depend on the state they leave.
    recomputeChanged(*m_state);
    return saveKeymap();
}

FileResult AppCore::saveOnExit() {
    return saveSyncedState(*m_state, m_paths.keymapFile());
}

AppCore::Outcome AppCore::factoryReset() {
    Outcome out;
    out.save.ok = true;
    out.operation = m_device->factoryReset();
    if (!out.operation.ok()) return out;
    WorkingState& s = *m_state;
    s.keyChanged.fill(0);
    auto bits = s.workingImage.keyEnableBits();
    std::fill(bits.begin(), bits.end(), Byte{0xFF});
    s.workingTable.clear();
    resetVkCodes(s.workingTable);
    // The copies are synced only when the state file takes the new contents,
    // so file and synced copies never disagree.
    out.save = writeStateFile(m_paths.keymapFile(), s.workingImage, s.workingTable);
    if (out.save.ok) {
        s.syncedImage = s.workingImage;
        commitTable(s);
    }
    return out;
}

}  // namespace korvex
