#pragma once
// Differential Apply: the keyboard gets exactly the units in which the working
// image differs from the synced image, plus every unit the keyboard is not
// known to hold, one acknowledged write at a time, in the region table's order.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "device/AckFlag.h"
#include "device/KeyboardProtocol.h"
#include "device/RegionTable.h"
#include "device/SettingsImage.h"
#include "platform/UserText.h"

namespace korvex {

// How long Apply waits for the keyboard to confirm one write. It confirms in
// a few milliseconds; a second of silence means the write was lost.
inline constexpr std::chrono::milliseconds kAckTimeout{1000};

// One acknowledged step of an Apply: a region's elements written back to back.
struct ApplyStep {
    const RegionSpec* region;
    std::vector<Byte> elements;
};

// What an Apply of `send` (units that differ or are unknown) writes between
// the opening and the closing effect write. The effect unit itself is carried
// by those two writes, so it adds no step.
std::vector<ApplyStep> planApply(const UnitMask& send);

// The command lines an Apply would send, in order, e.g. "WriteEffect phase 1",
// "WriteColour 3", "WriteMacroSlot 12". Empty when nothing would be sent.
std::vector<std::string> describeApply(const UnitMask& send);

// The units an Apply would send: those that differ (Win lock folded in as it
// will travel) and those not known to be on the keyboard.
UnitMask unitsToSend(const SettingsImage& working, const SettingsImage& synced, const UnitMask& known);

enum class OperationStatus {
    Done,
    NothingToSend,
    NotConnected,       // the command channel is closed
    ReadInProgress,     // the start-up read still owns the command channel
    NoAcknowledgement,  // the keyboard did not confirm a write in time
    TransferFailed,     // the keyboard stopped answering part-way
    ValueRefused,       // a value the keyboard does not know; nothing was sent
    Busy,               // another Apply or factory reset is still running; nothing was sent
};

struct OperationResult {
    OperationStatus status = OperationStatus::Done;
    std::string detail;  // what was refused (ValueRefused)
    bool ok() const { return status == OperationStatus::Done || status == OperationStatus::NothingToSend; }
    // One sentence for the user; empty when all went well.
    Text text() const;
    std::string message() const;  // text() in English
};

// The first value among the units to send that no control of the program can
// produce (an effect code the keyboard does not know, a speed past 9, ...), as
// one line naming the field, the value and what is allowed; empty when all are fine.
std::string checkValues(const SettingsImage& working, const UnitMask& send);

// Where a command sequence is: step `step` of `steps` (from 1), writing or
// reading `region` (a region table name, or "reset" for the factory reset's
// own writes). Reported before the step goes out.
struct SequenceProgress {
    std::size_t step = 0;
    std::size_t steps = 0;
    std::string_view region;
};
using ProgressFn = std::function<void(const SequenceProgress&)>;

// Folds WinLock into the working image, checks the values it is about to send
// (refusing with ValueRefused before anything goes out), sends what unitsToSend names, and on
// success copies the working image over the synced one and marks every unit
// known. When a write is not acknowledged it stops at once and leaves the
// synced image and the mask as they were, so the next Apply sends everything
// that is still different or unknown. `progress` hears of each step: the
// opening effect write, each step of planApply, the closing effect write.
// With a pump the calling thread reads the acknowledgements itself (see
// AckFlag); an event channel found gone fails the Apply as TransferFailed.
OperationResult applyImage(KeyboardProtocol& protocol, AckFlag& ack, SettingsImage& working,
                           SettingsImage& synced, UnitMask& known,
                           std::chrono::milliseconds ackTimeout = kAckTimeout,
                           const ProgressFn& progress = {}, const AckPump& pump = {});

}  // namespace korvex
