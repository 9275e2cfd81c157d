#pragma once
// Turning the key editor's decision into bytes: the key's assignment record,
// its DeviceKeyMap entry and enable bit in the working image, and the "changed"
// marks of the keyboard view. Nothing goes to the keyboard here; the next Apply
// sends what differs.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "device/SettingsImage.h"
#include "keys/AssignmentRequest.h"
#include "keys/KeyAssignmentTable.h"
#include "keys/WorkingState.h"
#include "platform/UserText.h"

namespace korvex {

// Encodes the whole macro library into the image's macro slots. The macro
// library sits above this one, so the caller passes it in.
using CopyMacrosToSlotsFn = std::function<void(SettingsImage&)>;

struct EditorResultOutcome {
    enum class Status {
        Applied,   // record, entry, bit and marks updated and keymap.bin written
        NotSaved,  // updated in memory, but keymap.bin could not be written
        Refused,   // nothing changed; message says why
    };
    Status status = Status::Applied;
    Text message;  // one line for the user; empty when Applied

    bool applied() const { return status == Status::Applied; }
};

// Updates record k of the working table, k's entry and enable bit in the working
// image and keyChanged[k] from `request`, without saving. Returns Refused (and
// changes nothing) for a key index past the layout, a path too long to store or
// a macro slot the keyboard does not have.
EditorResultOutcome buildKeyMapEntry(WorkingState& state, std::size_t k, const AssignmentRequest& request,
                                     const CopyMacrosToSlotsFn& copyMacrosToSlots);

// buildKeyMapEntry, then saveWorkingState.
EditorResultOutcome applyEditorResult(WorkingState& state, std::size_t k, const AssignmentRequest& request,
                                      const std::filesystem::path& keymapPath,
                                      const CopyMacrosToSlotsFn& copyMacrosToSlots);

// Recomputes the marks of the 108 keys from the image and the table; key index
// 100 is never marked and flags 108..254 are cleared.
void recomputeChanged(const SettingsImage& image, const KeyAssignmentTable& table,
                      KeyChangedFlags& keyChanged);
inline void recomputeChanged(WorkingState& state) {
    recomputeChanged(state.workingImage, state.workingTable, state.keyChanged);
}

}  // namespace korvex
