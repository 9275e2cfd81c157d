/*
 * Translates flat unit numbers into region elements, so that comparing and copying images share
 * the same one-bit-per-unit masks.
 */
#include "device/RegionTable.h"

#include <algorithm>

namespace korvex {

std::string Unit::label() const {
    std::string s(region->name);
    if (region->units() > 1) s += " " + std::to_string(element);
    return s;
}

Unit unitAt(std::size_t index) {
    // firstUnit rises through the table, so the first match is right: index 4 gives colour 3. An
    // index past the end yields the last unit.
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
        // The Win lock byte lies outside the KeyEnableBits region, so the copy above misses it.
        if (unitAt(u).region->id == RegionId::KeyEnableBits) to.winLock() = from.winLock();
    }
}

}  // namespace korvex
