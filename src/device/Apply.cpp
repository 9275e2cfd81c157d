#include "device/Apply.h"

#include "device/Effects.h"

namespace korvex {

// The steps follow the order of kRegionTable, not the order in which settings were changed.
std::vector<ApplyStep> planApply(const UnitMask& send) {
    std::vector<ApplyStep> steps;
    for (const RegionSpec& r : kRegionTable) {
        if (r.id == RegionId::Effect) continue;
        if (r.writtenTogether) {
            // One differing unit is enough to send the whole region: if unit 2 of 8 differs, the
            // step holds elements 0 to 7 and expects eight acknowledgements.
            bool any = false;
            for (std::size_t n = 0; n < r.units(); ++n) any = any || send.test(r.firstUnit + n);
            if (!any) continue;
            ApplyStep s{&r, {}};
            for (std::size_t n = 0; n < r.units(); ++n) s.elements.push_back(Byte(n));
            steps.push_back(std::move(s));
            continue;
        }
        // Here each unit is a step of its own, with its own wait.
        for (std::size_t n = 0; n < r.units(); ++n)
            if (send.test(r.firstUnit + n)) steps.push_back({&r, {Byte(n)}});
    }
    return steps;
}

// Builds its lines from planApply, so the listing follows the same plan that applyImage carries
// out. The element number is added only for regions with more than one unit.
std::vector<std::string> describeApply(const UnitMask& send) {
    std::vector<std::string> lines;
    if (send.none()) return lines;
    const std::string effect(cmd::WriteEffect.name);
    lines.push_back(effect + " phase 1");
    for (const ApplyStep& s : planApply(send))
        for (Byte n : s.elements)
            lines.push_back(std::string(s.region->write->name) +
                            (s.region->units() > 1 ? " " + std::to_string(n) : ""));
    lines.push_back(effect + " phase 2");
    return lines;
}

// Folds a copy, so the caller's working image stays untouched. Units missing from `known` are sent
// even when both images agree on them; an empty mask therefore sends everything.
UnitMask unitsToSend(const SettingsImage& working, const SettingsImage& synced, const UnitMask& known) {
    SettingsImage folded = working;
    folded.foldWinLock();
    return differingUnits(folded, synced) | ~known;
}

// Looks only at units in `send`, so an odd value in a unit that stays behind does not block an
// Apply. It returns at the first bad value, and the effect fields come first.
std::string checkValues(const SettingsImage& w, const UnitMask& send) {
    auto outside = [](const char* field, int value, int lo, int hi) {
        return std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
               std::to_string(hi) + "; nothing was sent";
    };
    if (send.test(unitIndex(RegionId::Effect))) {
        if (!effectName(w.effectCode())) {
            std::string known;
            for (const Effect& e : kEffects) known += (known.empty() ? "" : ", ") + std::to_string(e.code);
            return "effect code " + std::to_string(w.effectCode()) + " is not one the keyboard knows (" +
                   known + "); nothing was sent";
        }
        if (w.effectSpeed() > kMaxSpeed) return outside("speed", w.effectSpeed(), 0, kMaxSpeed);
        if (w.effectBrightness() > kMaxBrightness)
            return outside("brightness", w.effectBrightness(), 0, kMaxBrightness);
        // 0 is what a keyboard holds for effects that never set them.
        if (w.colourMode() > kMultiColour) return outside("colour mode", w.colourMode(), 0, kMultiColour);
        if (w.effectDirection() > Byte(Direction::Bottom))
            return outside("direction", w.effectDirection(), 0, int(Direction::Bottom));
    }
    if (send.test(unitIndex(RegionId::GameMode)) && w.gameMode() > 1)
        return outside("game mode", w.gameMode(), 0, 1);
    if (send.test(unitIndex(RegionId::ResponseTime)) &&
        (w.responseTime() < kMinResponseIndex || w.responseTime() > kMaxResponseIndex))
        return outside("response time index", w.responseTime(), kMinResponseIndex, kMaxResponseIndex);
    if (send.test(unitIndex(RegionId::ReportRate)) && !reportRateHz(w.reportRate()))
        return outside("report rate code", w.reportRate(), 0, int(kReportRatesHz.size()) - 1);
    return {};
}

Text OperationResult::text() const {
    switch (status) {
        case OperationStatus::Done:
        case OperationStatus::NothingToSend:
            return {};
        case OperationStatus::NotConnected:
            return KORVEX_TEXT("Keyboard", "The keyboard is not connected; nothing was sent to it.");
        case OperationStatus::ReadInProgress:
            return KORVEX_TEXT("Keyboard",
                               "The keyboard is still being read; nothing was sent. Try again in a moment.");
        case OperationStatus::NoAcknowledgement:
            return KORVEX_TEXT("Keyboard",
                               "The keyboard did not confirm a write, so the settings were not applied. "
                               "Check the cable and try again.");
        case OperationStatus::TransferFailed:
            return KORVEX_TEXT("Keyboard",
                               "The keyboard stopped answering part-way, so the operation did not complete. "
                               "Check the cable and try again.");
        case OperationStatus::Busy:
            return KORVEX_TEXT("Keyboard",
                               "The keyboard is busy with another Apply or factory reset; nothing was sent. "
                               "Try again when it has finished.");
        case OperationStatus::ValueRefused:
            // The detail names a field and its values as korvexctl does: it stays as it is.
            return KORVEX_TEXT("Keyboard", "The settings hold a value the keyboard does not know: %1.")
                .arg(detail);
    }
    return {};
}

std::string OperationResult::message() const {
    return text().english();
}

OperationResult applyImage(KeyboardProtocol& p, AckFlag& ack, SettingsImage& working, SettingsImage& synced,
                           UnitMask& known, std::chrono::milliseconds limit, const ProgressFn& progress,
                           const AckPump& pump) {
    working.foldWinLock();
    const UnitMask send = unitsToSend(working, synced, known);
    if (send.none()) return {OperationStatus::NothingToSend};
    if (std::string bad = checkValues(working, send); !bad.empty())
        return {OperationStatus::ValueRefused, bad};
    // An acknowledgement still owed to an earlier write (a retry at once after
    // a wait that ran out) would be taken for the opening write's.
    ack.settle(pump);

    // Each step starts from a cleared flag; an acknowledgement that arrives
    // before the wait begins is still seen, because the wait tests the flag
    // first. A step whose reports cannot even be sent fails at once instead of
    // waiting for an answer that cannot come.
    const std::vector<ApplyStep> plan = planApply(send);
    const std::size_t steps = plan.size() + 2;
    std::size_t done = 0;
    auto announce = [&](std::string_view region) {
        if (progress) progress({++done, steps, region});
    };
    const std::string_view effect = regionSpec(RegionId::Effect).name;

    OperationStatus failure = OperationStatus::Done;
    auto step = [&](auto&& sendStep, int writes) {
        ack.clear();
        if (!sendStep()) {
            failure = OperationStatus::TransferFailed;
            return false;
        }
        // Writes in one step come 20 ms apart; their acknowledgements no further.
        // An acknowledgement that comes after the wait ran out is absorbed:
        // it must not confirm a later write.
        switch (ack.waitBatch(writes, limit, std::chrono::milliseconds(40), 2 * limit, pump)) {
            case AckWait::Acknowledged:
                return true;
            case AckWait::TimedOut:
                failure = OperationStatus::NoAcknowledgement;
                return false;
            case AckWait::ChannelLost:  // the keyboard was pulled: no answer can come
                failure = OperationStatus::TransferFailed;
                return false;
        }
        return false;
    };
    auto stopped = [&] {
        // Phase 1 dimmed the lights; put back what the keyboard held before
        // giving up, so a failed Apply does not leave it dark.
        ack.sendUnawaited(1, 2 * limit, [&] { return p.writeEffect(synced, 2); });
        return OperationResult{failure, {}};
    };
    announce(effect);
    const bool opened = step(
        [&] {
            bool ok = p.writeEffect(working, 1);
            p.clock().pause(std::chrono::milliseconds(10));
            return ok;
        },
        1);
    if (!opened) return stopped();
    for (const ApplyStep& s : plan) {
        announce(s.region->name);
        const bool sent = step(
            [&] {
                bool ok = true;
                for (Byte n : s.elements) ok = p.writeUnit(s.region->id, n, working) && ok;
                return ok;
            },
            int(s.elements.size()));
        if (!sent) return stopped();
    }
    ack.clear();
    announce(effect);
    // The closing write carries the real brightness; if it does not get
    // through, the keyboard does not hold what the working image says.
    if (!ack.sendUnawaited(1, 2 * limit, [&] { return p.writeEffect(working, 2); }))
        return {OperationStatus::TransferFailed, {}};
    synced = working;
    known.set();
    return {OperationStatus::Done, {}};
}

}  // namespace korvex
