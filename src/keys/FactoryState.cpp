/*
 * Builds the factory configuration in a fresh image, which starts zeroed, so the macro slots and
 * reserved gaps, not written here, stay zero.
 */
#include "keys/FactoryState.h"

#include "keys/FactoryKeyMap.h"

namespace korvex {

SettingsImage factorySettings() {
    SettingsImage m;
    m.reportRate() = 3;    // 1000 Hz
    m.responseTime() = 1;  // 2 ms
    m.effectCode() = 3;    // Wave
    m.effectSpeed() = 5;
    m.effectBrightness() = 50;
    m.colourMode() = 8;
    m.effectDirection() = 2;
    constexpr Rgb kColours[kColourTripleCount] = {
        {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 160, 255}, {0, 0, 255}, {200, 0, 255},
    };
    for (std::size_t t = 0; t < kColourTripleCount; ++t) m.setColour(t, kColours[t]);
    m.gameMode() = 1;
    constexpr KeyMapBytes kKeyMap = factoryKeyMap();
    std::copy(kKeyMap.begin(), kKeyMap.end(), m.deviceKeyMap().begin());
    // Must come before unfoldWinLock: with bit 0 set the Win lock becomes 0, whereas the zeroed
    // bitmap would give 1.
    std::fill(m.keyEnableBits().begin(), m.keyEnableBits().end(), Byte(0xFF));
    m.unfoldWinLock();
    // DIY tables start as five plain washes the user paints over.
    constexpr Rgb kDiy[kDiyTableCount] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {255, 96, 0}};
    // Fills all 128 entries, even positions without a key; each entry of table 0 holds 0, 255, 0,
    // 0.
    for (std::size_t t = 0; t < kDiyTableCount; ++t)
        for (unsigned p = 0; p < kKeyPositions; ++p) m.setDiyColour(t, p, kDiy[t]);
    return m;
}

}  // namespace korvex
