#pragma once
// The program-wide working state: the image the windows edit and the image the
// keyboard is known to hold, each with its assignment table, and the per-key
// "changed" marks of the keyboard view. Together about 400 KB: hold it on the
// heap (the window, korvexctl and the device layer share one instance).

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "device/RegionTable.h"
#include "device/SettingsImage.h"
#include "keys/KeyAssignmentTable.h"
#include "keys/StateFile.h"

namespace korvex {

// One flag per key index (only 0..107 are used): 1 = shown as re-assigned.
using KeyChangedFlags = std::array<Byte, kAssignmentRecordCount>;

struct WorkingState {
    SettingsImage workingImage;
    SettingsImage syncedImage;
    KeyAssignmentTable workingTable;
    KeyAssignmentTable syncedTable;
    KeyChangedFlags keyChanged{};
    // Which units of syncedImage the keyboard is known to hold. A unit a read
    // did not get is unknown: Apply sends it whatever the bytes say, and a
    // save of the synced copy keeps the file's own bytes for it.
    UnitMask known = allUnits();
};

struct LoadWorkingStateResult {
    bool fromFile = false;  // the file was read, perhaps only in part
    std::size_t bytesRead = 0;
    bool created = false;  // the file was missing and a fresh one was written
    FileResult save;       // outcome of that write
    Text error;            // why an existing file could not be read
};

// Reads keymap.bin. `full`: the image part goes into the working image and the
// table part into the working table; otherwise only the table is replaced.
// After a read, vkCode of records 0..107 is set from the key layout. A missing
// file is created from the keyboard's factory settings (when `full`) and a
// zeroed working table; with `createMissing` false the same state is only
// set up in memory.
LoadWorkingStateResult loadWorkingState(WorkingState& state, const std::filesystem::path& keymapPath,
                                        bool full, bool createMissing = true);

// keymap.bin <- working image and working table.
FileResult saveWorkingState(const WorkingState& state, const std::filesystem::path& keymapPath);
// keymap.bin <- synced image and synced table: unapplied edits are dropped from
// the file. For a unit the keyboard is not known to hold, the file keeps the
// bytes it has (or, when it cannot be read, the synced bytes, which came from it).
FileResult saveSyncedState(const WorkingState& state, const std::filesystem::path& keymapPath);

// Synced table <- working table (the caller copies the images alongside).
void commitTable(WorkingState& state);
// Working table <- synced table (the caller copies the images alongside).
void revertTable(WorkingState& state);

}  // namespace korvex
