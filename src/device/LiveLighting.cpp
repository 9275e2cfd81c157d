#include "device/LiveLighting.h"

namespace korvex {

UnitMask lightingUnits() {
    UnitMask m;
    for (RegionId id : {RegionId::Effect, RegionId::Colours, RegionId::DiyTables}) {
        const RegionSpec& r = regionSpec(id);
        for (std::size_t n = 0; n < r.units(); ++n) m.set(r.firstUnit + n);
    }
    return m;
}

OperationResult writeLighting(KeyboardProtocol& p, AckFlag& ack, const SettingsImage& target, SettingsImage& shown,
                              const UnitMask& requested, std::chrono::milliseconds limit, const AckPump& pump) {
    const UnitMask send = requested & lightingUnits();
    if (send.none()) return {OperationStatus::NothingToSend};
    if (std::string bad = checkValues(target, send); !bad.empty()) return {OperationStatus::ValueRefused, bad};
    ack.settle(pump);  // as Apply: no acknowledgement owed to an earlier write is taken for this one's
    SettingsImage image = target;  // writeUnit takes a mutable image (the game-mode write folds the Win lock)
    // The colours of one step are written back to back and confirmed together, as Apply does.
    auto step = [&](RegionId id, const std::vector<Byte>& elements) -> OperationStatus {
        if (elements.empty()) return OperationStatus::Done;
        ack.clear();
        bool sent = true;
        for (Byte n : elements) sent = p.writeUnit(id, n, image) && sent;
        if (!sent) return OperationStatus::TransferFailed;
        switch (ack.waitBatch(int(elements.size()), limit, std::chrono::milliseconds(40), 2 * limit, pump)) {
            case AckWait::Acknowledged:
                break;
            case AckWait::TimedOut:
                return OperationStatus::NoAcknowledgement;
            case AckWait::ChannelLost:
                return OperationStatus::TransferFailed;
        }
        for (Byte n : elements) copyUnits(target, shown, UnitMask().set(unitIndex(id, n)));
        return OperationStatus::Done;
    };
    auto elementsOf = [&](RegionId id) {
        std::vector<Byte> v;
        const RegionSpec& r = regionSpec(id);
        for (std::size_t n = 0; n < r.units(); ++n)
            if (send.test(r.firstUnit + n)) v.push_back(Byte(n));
        return v;
    };
    const std::vector<Byte> colours = elementsOf(RegionId::Colours);
    if (auto s = step(RegionId::Colours, colours); s != OperationStatus::Done) return {s, {}};
    // DIY tables one at a time: each is its own acknowledged write.
    for (Byte t : elementsOf(RegionId::DiyTables))
        if (auto s = step(RegionId::DiyTables, {t}); s != OperationStatus::Done) return {s, {}};
    if (auto s = step(RegionId::Effect, elementsOf(RegionId::Effect)); s != OperationStatus::Done) return {s, {}};
    return {OperationStatus::Done, {}};
}

}  // namespace korvex
