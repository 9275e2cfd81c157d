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
    // because the wait tests the flag first.
    auto step = [&](bool changed, auto&& send) {
        ack.clear();
        if (!changed) return true;
        send();
        return ack.wait(limit);
    };
    const OperationResult lost{OperationStatus::NoAcknowledgement};
    if (!step(true, [&] {
            p.writeEffect(working, 1);
            p.clock().pause(std::chrono::milliseconds(10));
        }))
        return lost;
    if (!step(f.colours, [&] {
            for (Byte t = 0; t < kColourTripleCount; ++t) p.writeColour(working, t);
        }))
        return lost;
    if (!step(f.gameMode, [&] { p.writeGameMode(working); })) return lost;
    if (!step(f.reportRate, [&] { p.writeReportRate(working); })) return lost;
    if (!step(f.responseTime, [&] { p.writeResponseTime(working); })) return lost;
    if (!step(f.keyMap, [&] { p.writeKeyMap(working); })) return lost;
    if (!step(f.keyBits, [&] { p.writeKeyEnableBits(working); })) return lost;
    for (Byte n = 0; n < kMacroSlotCount; ++n)
        if (!step(f.slots[n], [&] { p.writeMacroSlot(working, n); })) return lost;
    for (Byte t = 0; t < kDiyTableCount; ++t)
        if (!step(f.diyTables[t], [&] { p.writeDiyTable(working, t); })) return lost;
    ack.clear();
    p.writeEffect(working, 2);
    synced = working;
    return {OperationStatus::Done};
}

}  // namespace korvex
