/*
 * Maps flat unit numbers to regions and uses them to compare and merge settings images.
 * differingUnits yields a mask, copyUnits moves the units a mask names, and takeUntouchedFields
 * combines both to merge a read into the working image and its baseline without losing edits.
 */
#include "device/RegionTable.h"

#include <algorithm>

namespace korvex {

std::string Unit::label() const {
    std::string s(region->name);
    if (region->units() > 1) s += " " + std::to_string(element);
    return s;
}

// The first region ending past the index holds it, as firstUnit ascends: index 3 gives colour
// element 2. An index past the end yields the last DIY table.
Unit unitAt(std::size_t index) {
    for (const RegionSpec& r : kRegionTable)
        if (index < r.firstUnit + r.units()) return {&r, index - r.firstUnit};
    return {&kRegionTable.back(), kRegionTable.back().units() - 1};
}

UnitMask differingUnits(const SettingsImage& a, const SettingsImage& b) {
    UnitMask m;
    for (const RegionSpec& r : kRegionTable)
        for (std::size_t n = 0; n < r.units(); ++n)
            if (!a.elementEquals(b, r.bytes, n)) m.set(r.firstUnit + n);
    return m;
}

void copyUnits(const SettingsImage& from, SettingsImage& to, const UnitMask& mask) {
    for (std::size_t u = 0; u < kUnitCount; ++u) {
        if (!mask.test(u)) continue;
        const Region bytes = unitAt(u).bytes();
        auto src = from.region(bytes);
        std::copy(src.begin(), src.end(), to.region(bytes).begin());
        // The Win lock byte lies outside every unit, so it would otherwise stay stale.
        if (unitAt(u).region->id == RegionId::KeyEnableBits) to.winLock() = from.winLock();
    }
}

void takeUntouchedFields(const SettingsImage& read, SettingsImage& working, SettingsImage& baseline,
                         const UnitMask& arrived) {
    // A Win lock change not folded into the bits goes unnoticed here and is overwritten.
    const UnitMask edited = differingUnits(working, baseline);
    const UnitMask untouched = ~edited & arrived;
    copyUnits(read, working, untouched);
    copyUnits(read, baseline, untouched);
    for (std::size_t u = 0; u < kUnitCount; ++u) {
        if (!(edited & arrived).test(u)) continue;
        const Unit unit = unitAt(u);
        const std::size_t field = unit.region->fieldSize;
        const Region bytes = unit.bytes();
        // Single-field units keep the whole edit; only effect and DIY units continue.
        if (field >= bytes.size) continue;
        for (std::size_t at = bytes.offset; at < bytes.end(); at += field) {
            const Region f{at, field, field, 1};
            // With only the speed edited, the other four effect bytes are taken; speed still
            // differs from baseline.
            if (!working.elementEquals(baseline, f, 0)) continue;
            const auto src = read.region(f);
            std::copy(src.begin(), src.end(), working.region(f).begin());
            std::copy(src.begin(), src.end(), baseline.region(f).begin());
        }
    }
}

}  // namespace korvex
