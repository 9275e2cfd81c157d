/*
 * Typed access to the raw image: getters and setters work out a span inside the one byte array and
 * use it in place, so nothing is cached. Key-map and DIY positions wrap at 128, while triple and
 * table numbers must already be in range. The Win lock lives in two places, its own byte and a
 * bitmap bit, and the fold pair carries it between them.
 */
#include "device/SettingsImage.h"

#include <algorithm>

namespace korvex {

bool SettingsImage::regionEquals(const SettingsImage& other, const Region& r) const {
    auto a = region(r);
    auto b = other.region(r);
    return std::equal(a.begin(), a.end(), b.begin());
}

bool SettingsImage::elementEquals(const SettingsImage& other, const Region& r, std::size_t n) const {
    auto a = element(r, n);
    auto b = other.element(r, n);
    return std::equal(a.begin(), a.end(), b.begin());
}

Rgb SettingsImage::colour(std::size_t triple) const {
    auto t = element(regions::EffectColours, triple);
    return {t[0], t[1], t[2]};
}

void SettingsImage::setColour(std::size_t triple, Rgb c) {
    auto t = element(regions::EffectColours, triple);
    t[0] = c.red;
    t[1] = c.green;
    t[2] = c.blue;
}

KeyMapEntry SettingsImage::keyMapEntry(unsigned position) const {
    auto e = deviceKeyMap().subspan(keyEntryOffset(position % kKeyPositions), 4);
    return {e[0], e[1], e[2], e[3]};
}

void SettingsImage::setKeyMapEntry(unsigned position, KeyMapEntry v) {
    auto e = deviceKeyMap().subspan(keyEntryOffset(position % kKeyPositions), 4);
    e[0] = v.type;
    e[1] = v.lead;
    e[2] = v.code;
    e[3] = v.extra;
}

Rgb SettingsImage::diyColour(std::size_t table, unsigned position) const {
    auto e = diyTable(table).subspan(keyEntryOffset(position % kKeyPositions), 4);
    return {e[1], e[2], e[3]};
}

void SettingsImage::setDiyColour(std::size_t table, unsigned position, Rgb c) {
    auto e = diyTable(table).subspan(keyEntryOffset(position % kKeyPositions), 4);
    e[0] = 0;
    e[1] = c.red;
    e[2] = c.green;
    e[3] = c.blue;
}

bool SettingsImage::keyEnabled(unsigned position) const {
    // Positions from 126 up count as enabled; 126 / 6 would index byte 21, one past the bitmap.
    if (!hasEnableBit(position)) return true;
    return (keyEnableBits()[enableBitsByte(position)] & enableBitsMask(position)) != 0;
}

void SettingsImage::setKeyEnabled(unsigned position, bool enabled) {
    if (!hasEnableBit(position)) return;
    // Position 20 is byte 3, mask 0x04.
    Byte& b = keyEnableBits()[enableBitsByte(position)];
    b = enabled ? Byte(b | enableBitsMask(position)) : Byte(b & ~enableBitsMask(position));
}

void SettingsImage::foldWinLock() {
    // Locked, 0xFF becomes 0x3E; any Win lock value other than 1 just sets bit 0, so 0x3E becomes
    // 0x3F.
    Byte& b = m_bytes[regions::WinLockBitsByte];
    // 0x3E also clears bits 6 and 7, which carry no key.
    b = winLock() == 1 ? Byte(b & 0x3E) : Byte(b | 0x01);
}

void SettingsImage::unfoldWinLock() {
    // Leaves the bitmap as it is: 0x3E there gives 1, 0xFF gives 0.
    winLock() = (m_bytes[regions::WinLockBitsByte] & 0x01) == 0 ? 1 : 0;
}

}  // namespace korvex
