#pragma once
// Differential Apply: the keyboard gets exactly the regions in which the
// working image differs from the synced image, one acknowledged write at a time.

#include <array>
#include <chrono>
#include <string>

#include "device/AckFlag.h"
#include "device/KeyboardProtocol.h"
#include "device/SettingsImage.h"

namespace korvex {

// How long Apply waits for the keyboard to confirm one write. It confirms in
// a few milliseconds; a second of silence means the write was lost.
inline constexpr std::chrono::milliseconds kAckTimeout{1000};

struct ChangeFlags {
    bool colours = false;
    bool gameMode = false;
    bool reportRate = false;
    bool responseTime = false;
    bool keyMap = false;
    bool keyBits = false;
    bool effect = false;
    std::array<bool, kMacroSlotCount> slots{};
    std::array<bool, kDiyTableCount> diyTables{};

    bool any() const;
};

// Reserved bytes and WinLock are never compared; WinLock travels in KeyEnableBits.
ChangeFlags computeChangeFlags(const SettingsImage& working, const SettingsImage& synced);

enum class OperationStatus {
    Done,
    NothingToSend,
    NotConnected,       // the command channel is closed
    ReadInProgress,     // the start-up read still owns the command channel
    NoAcknowledgement,  // the keyboard did not confirm a write in time
    TransferFailed,     // the keyboard stopped answering part-way
};

struct OperationResult {
    OperationStatus status = OperationStatus::Done;
    bool ok() const { return status == OperationStatus::Done || status == OperationStatus::NothingToSend; }
    // One sentence for the user; empty when all went well.
    std::string message() const;
};

// Folds WinLock into the working image, sends what changed, and on success
// copies the working image over the synced one. When a write is not
// acknowledged it stops at once and leaves the synced image as it was, so the
// next Apply sends everything that is still different.
OperationResult applyImage(KeyboardProtocol& protocol, AckFlag& ack, SettingsImage& working, SettingsImage& synced,
                           std::chrono::milliseconds ackTimeout = kAckTimeout);

}  // namespace korvex
