#include "device/Apply.h"

namespace korvex {

bool ChangeFlags::any() const {
    bool r = colours || gameMode || reportRate || responseTime || keyMap || keyBits || effect;
    for (bool s : slots) r = r || s;
    for (bool t : diyTables) r = r || t;
    return r;
}

ChangeFlags computeChangeFlags(const SettingsImage& w, const SettingsImage& s) {
    ChangeFlags f;
    f.colours = !w.regionEquals(s, regions::EffectColours);
    f.gameMode = !w.regionEquals(s, regions::GameMode);
    f.reportRate = !w.regionEquals(s, regions::ReportRate);
    f.responseTime = !w.regionEquals(s, regions::ResponseTime);
    f.keyMap = !w.regionEquals(s, regions::DeviceKeyMap);
    f.keyBits = !w.regionEquals(s, regions::KeyEnableBits);
    f.effect = !w.regionEquals(s, regions::EffectBlock);
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) f.slots[n] = !w.elementEquals(s, regions::MacroSlots, n);
    for (std::size_t t = 0; t < kDiyTableCount; ++t) f.diyTables[t] = !w.elementEquals(s, regions::DiyColourTables, t);
    return f;
}

std::string OperationResult::message() const {
    switch (status) {
        case OperationStatus::Done:
        case OperationStatus::NothingToSend: return {};
        case OperationStatus::NotConnected: return "The keyboard is not connected; nothing was sent to it.";
        case OperationStatus::ReadInProgress:
            return "The keyboard is still being read; nothing was sent. Try again in a moment.";
        case OperationStatus::NoAcknowledgement:
            return "The keyboard did not confirm a write, so the settings were not applied. "
                   "Check the cable and try again.";
        case OperationStatus::TransferFailed:
            return "The keyboard stopped answering part-way, so the operation did not complete. "
                   "Check the cable and try again.";
    }
    return {};
}

OperationResult applyImage(KeyboardProtocol& p, AckFlag& ack, SettingsImage& working, SettingsImage& synced,
                           std::chrono::milliseconds limit) {
    working.foldWinLock();
    const ChangeFlags f = computeChangeFlags(working, synced);
    if (!f.any()) return {OperationStatus::NothingToSend};

    // Each step starts from a cleared flag, whether or not it sends anything;
    // an acknowledgement that arrives before the wait begins is still seen,
    // because the wait tests the flag first. A step whose reports cannot even
    // be sent fails at once instead of waiting for an answer that cannot come.
    OperationStatus failure = OperationStatus::Done;
    auto step = [&](bool changed, auto&& send, int writes = 1) {
        ack.clear();
        if (!changed) return true;
        if (!send()) {
            failure = OperationStatus::TransferFailed;
            return false;
        }
        // Writes in one step come 20 ms apart; their acknowledgements no further.
        if (ack.waitBatch(writes, limit, std::chrono::milliseconds(40))) return true;
        failure = OperationStatus::NoAcknowledgement;
        return false;
    };
    auto stopped = [&] {
        // Phase 1 dimmed the lights; put back what the keyboard held before
        // giving up, so a failed Apply does not leave it dark.
        p.writeEffect(synced, 2);
        return OperationResult{failure};
    };
    if (!step(true, [&] {
            bool ok = p.writeEffect(working, 1);
            p.clock().pause(std::chrono::milliseconds(10));
            return ok;
        }))
        return stopped();
    if (!step(
            f.colours,
            [&] {
                bool ok = true;
                for (Byte t = 0; t < kColourTripleCount; ++t) ok = p.writeColour(working, t) && ok;
                return ok;
            },
            int(kColourTripleCount)))
        return stopped();
    if (!step(f.gameMode, [&] { return p.writeGameMode(working); })) return stopped();
    if (!step(f.reportRate, [&] { return p.writeReportRate(working); })) return stopped();
    if (!step(f.responseTime, [&] { return p.writeResponseTime(working); })) return stopped();
    if (!step(f.keyMap, [&] { return p.writeKeyMap(working); })) return stopped();
    if (!step(f.keyBits, [&] { return p.writeKeyEnableBits(working); })) return stopped();
    for (Byte n = 0; n < kMacroSlotCount; ++n)
        if (!step(f.slots[n], [&] { return p.writeMacroSlot(working, n); })) return stopped();
    for (Byte t = 0; t < kDiyTableCount; ++t)
        if (!step(f.diyTables[t], [&] { return p.writeDiyTable(working, t); })) return stopped();
    ack.clear();
    // The closing write carries the real brightness; if it does not get
    // through, the keyboard does not hold what the working image says.
    if (!p.writeEffect(working, 2)) return {OperationStatus::TransferFailed};
    synced = working;
    return {OperationStatus::Done};
}

}  // namespace korvex
