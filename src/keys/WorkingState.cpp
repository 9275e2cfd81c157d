#include "keys/WorkingState.h"

#include <memory>

#include "keys/FactoryState.h"

namespace korvex {

LoadWorkingStateResult loadWorkingState(WorkingState& state, const std::filesystem::path& keymapPath,
                                        bool full, bool createMissing) {
    LoadWorkingStateResult result;
    StateReadResult read =
        readStateFile(keymapPath, full ? &state.workingImage : nullptr, state.workingTable);
    if (read.ok) {
        result.fromFile = true;
        result.bytesRead = read.bytesRead;
        resetVkCodes(state.workingTable);
        return result;
    }
    state.workingTable.clear();
    if (!read.missing) {
        // The file exists but cannot be read (permissions, an I/O error, a
        // folder in its place): replacing it would throw away whatever it still
        // holds, so it is left for the user to look at.
        result.error = read.error;
        return result;
    }
    if (full) state.workingImage = factorySettings();
    if (!createMissing) {
        result.save = {true, {}};
        return result;
    }
    result.created = true;
    result.save = writeStateFile(keymapPath, state.workingImage, state.workingTable);
    return result;
}

FileResult saveWorkingState(const WorkingState& state, const std::filesystem::path& keymapPath) {
    return writeStateFile(keymapPath, state.workingImage, state.workingTable);
}

FileResult saveSyncedState(const WorkingState& state, const std::filesystem::path& keymapPath) {
    if (state.known.all()) return writeStateFile(keymapPath, state.syncedImage, state.syncedTable);
    auto onDisk = std::make_unique<SettingsImage>(state.syncedImage);
    auto discarded = std::make_unique<KeyAssignmentTable>();
    readStateFile(keymapPath, onDisk.get(), *discarded);  // unreadable: the synced bytes stay
    auto image = std::make_unique<SettingsImage>(state.syncedImage);
    copyUnits(*onDisk, *image, ~state.known);
    return writeStateFile(keymapPath, *image, state.syncedTable);
}

void commitTable(WorkingState& state) {
    state.syncedTable = state.workingTable;
}

void revertTable(WorkingState& state) {
    state.workingTable = state.syncedTable;
}

}  // namespace korvex
