#pragma once
// The keyboard's whole configuration as one raw block. The byte offsets are the
// keyboard's memory layout and the first 10060 bytes of keymap.bin and of every
// profile, so they must never move.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace korvex {

using Byte = std::uint8_t;

// One region of the image. Repeated regions (macro slots, colour triples, DIY
// tables) carry their element size and count; the others have count 1.
struct Region {
    std::size_t offset;
    std::size_t size;
    std::size_t elementSize;
    std::size_t count;

    constexpr std::size_t elementOffset(std::size_t n) const { return offset + elementSize * n; }
    constexpr std::size_t end() const { return offset + size; }
};

namespace regions {
inline constexpr Region ReportRate{0x00B, 1, 1, 1};
inline constexpr Region DeviceKeyMap{0x318, 512, 512, 1};
inline constexpr Region MacroSlots{0x518, 6144, 192, 32};
inline constexpr Region ResponseTime{0x1D19, 1, 1, 1};
inline constexpr Region EffectBlock{0x1D1A, 5, 5, 1};
inline constexpr Region EffectColours{0x1D1F, 21, 3, 7};
inline constexpr Region GameMode{0x1D34, 1, 1, 1};
inline constexpr Region KeyEnableBits{0x1D35, 21, 21, 1};
inline constexpr Region WinLock{0x1D4A, 1, 1, 1};
inline constexpr Region DiyColourTables{0x1D4B, 2560, 512, 5};

// Single bytes inside the effect block.
inline constexpr std::size_t EffectCode = 0x1D1A;
inline constexpr std::size_t EffectSpeed = 0x1D1B;
inline constexpr std::size_t EffectBrightness = 0x1D1C;
inline constexpr std::size_t ColourMode = 0x1D1D;
inline constexpr std::size_t EffectDirection = 0x1D1E;

// The byte of KeyEnableBits whose bit 0 carries the Win lock (inverted).
inline constexpr std::size_t WinLockBitsByte = 0x1D36;
}  // namespace regions

inline constexpr std::size_t kImageSize = 10060;
inline constexpr std::size_t kKeyPositions = 128;
inline constexpr std::size_t kMacroSlotCount = 32;
inline constexpr std::size_t kMacroSlotSize = 192;
inline constexpr std::size_t kColourTripleCount = 7;
inline constexpr std::size_t kDiyTableCount = 5;

// The layout must add up: regions in order, no overlap, reserved gaps where
// the keyboard has nothing, 0x274C bytes in all.
static_assert(regions::ReportRate.end() == 0x00C);
static_assert(regions::DeviceKeyMap.offset == 0x00C + 780);
static_assert(regions::DeviceKeyMap.end() == regions::MacroSlots.offset);
static_assert(regions::MacroSlots.size == regions::MacroSlots.elementSize * regions::MacroSlots.count);
static_assert(regions::MacroSlots.end() + 1 == regions::ResponseTime.offset);
static_assert(regions::ResponseTime.end() == regions::EffectBlock.offset);
static_assert(regions::EffectBlock.end() == regions::EffectColours.offset);
static_assert(regions::EffectColours.size == 3 * 7);
static_assert(regions::EffectColours.end() == regions::GameMode.offset);
static_assert(regions::GameMode.end() == regions::KeyEnableBits.offset);
static_assert(regions::KeyEnableBits.end() == regions::WinLock.offset);
static_assert(regions::WinLock.end() == regions::DiyColourTables.offset);
static_assert(regions::DiyColourTables.size ==
              regions::DiyColourTables.elementSize * regions::DiyColourTables.count);
static_assert(regions::DiyColourTables.end() + 1 == kImageSize);
static_assert(kImageSize == 0x274C);

// Key positions: p = 6 * column + row of the keyboard's 21 x 6 matrix.
constexpr std::size_t keyEntryOffset(unsigned position) {
    return 4u * position;
}
constexpr std::size_t enableBitsByte(unsigned position) {
    return position / 6u;
}
constexpr Byte enableBitsMask(unsigned position) {
    return static_cast<Byte>(1u << (position % 6u));
}
// Positions 126 and 127 have no bit in KeyEnableBits.
// The key position whose enable bit the Win lock clears (bit 0 of WinLockBitsByte).
inline constexpr unsigned kWinLockKeyPosition =
    unsigned(regions::WinLockBitsByte - regions::KeyEnableBits.offset) * 8;

constexpr bool hasEnableBit(unsigned position) {
    return position < 126;
}

// What a DeviceKeyMap entry's type byte says the keyboard does with the key.
enum class EntryType : Byte {
    Keys = 0,         // up to three key codes: lead, code, extra
    Consumer = 3,     // a Consumer-page usage (media, homepage), code + extra
    Macro = 4,        // plays the macro slot in `code`
    HostAction = 10,  // reports the key; the computer acts (sound, program, file, folder)
};
constexpr Byte operator+(EntryType t) {
    return static_cast<Byte>(t);
}

struct KeyMapEntry {
    Byte type = 0;
    Byte lead = 0;
    Byte code = 0;
    Byte extra = 0;
    friend constexpr bool operator==(const KeyMapEntry&, const KeyMapEntry&) = default;
};

struct Rgb {
    Byte red = 0;
    Byte green = 0;
    Byte blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

class SettingsImage {
public:
    using Bytes = std::array<Byte, kImageSize>;

    SettingsImage() { m_bytes.fill(0); }

    std::span<Byte, kImageSize> bytes() { return m_bytes; }
    std::span<const Byte, kImageSize> bytes() const { return m_bytes; }
    Byte& operator[](std::size_t i) { return m_bytes[i]; }
    Byte operator[](std::size_t i) const { return m_bytes[i]; }

    std::span<Byte> region(const Region& r) { return std::span<Byte>(m_bytes).subspan(r.offset, r.size); }
    std::span<const Byte> region(const Region& r) const {
        return std::span<const Byte>(m_bytes).subspan(r.offset, r.size);
    }
    std::span<Byte> element(const Region& r, std::size_t n) {
        return std::span<Byte>(m_bytes).subspan(r.elementOffset(n), r.elementSize);
    }
    std::span<const Byte> element(const Region& r, std::size_t n) const {
        return std::span<const Byte>(m_bytes).subspan(r.elementOffset(n), r.elementSize);
    }
    bool regionEquals(const SettingsImage& other, const Region& r) const;
    bool elementEquals(const SettingsImage& other, const Region& r, std::size_t n) const;

    Byte& reportRate() { return m_bytes[regions::ReportRate.offset]; }
    Byte reportRate() const { return m_bytes[regions::ReportRate.offset]; }
    Byte& responseTime() { return m_bytes[regions::ResponseTime.offset]; }
    Byte responseTime() const { return m_bytes[regions::ResponseTime.offset]; }
    Byte& effectCode() { return m_bytes[regions::EffectCode]; }
    Byte effectCode() const { return m_bytes[regions::EffectCode]; }
    Byte& effectSpeed() { return m_bytes[regions::EffectSpeed]; }
    Byte effectSpeed() const { return m_bytes[regions::EffectSpeed]; }
    Byte& effectBrightness() { return m_bytes[regions::EffectBrightness]; }
    Byte effectBrightness() const { return m_bytes[regions::EffectBrightness]; }
    Byte& colourMode() { return m_bytes[regions::ColourMode]; }
    Byte colourMode() const { return m_bytes[regions::ColourMode]; }
    Byte& effectDirection() { return m_bytes[regions::EffectDirection]; }
    Byte effectDirection() const { return m_bytes[regions::EffectDirection]; }
    Byte& gameMode() { return m_bytes[regions::GameMode.offset]; }
    Byte gameMode() const { return m_bytes[regions::GameMode.offset]; }
    Byte& winLock() { return m_bytes[regions::WinLock.offset]; }
    Byte winLock() const { return m_bytes[regions::WinLock.offset]; }

    std::span<Byte> deviceKeyMap() { return region(regions::DeviceKeyMap); }
    std::span<const Byte> deviceKeyMap() const { return region(regions::DeviceKeyMap); }
    std::span<Byte> macroSlot(std::size_t n) { return element(regions::MacroSlots, n); }
    std::span<const Byte> macroSlot(std::size_t n) const { return element(regions::MacroSlots, n); }
    std::span<Byte> keyEnableBits() { return region(regions::KeyEnableBits); }
    std::span<const Byte> keyEnableBits() const { return region(regions::KeyEnableBits); }
    std::span<Byte> diyTable(std::size_t t) { return element(regions::DiyColourTables, t); }
    std::span<const Byte> diyTable(std::size_t t) const { return element(regions::DiyColourTables, t); }

    Rgb colour(std::size_t triple) const;
    void setColour(std::size_t triple, Rgb c);

    KeyMapEntry keyMapEntry(unsigned position) const;
    void setKeyMapEntry(unsigned position, KeyMapEntry e);
    // DIY colour entry: byte 0 = 0, then red, green, blue.
    Rgb diyColour(std::size_t table, unsigned position) const;
    void setDiyColour(std::size_t table, unsigned position, Rgb c);
    bool keyEnabled(unsigned position) const;
    void setKeyEnabled(unsigned position, bool enabled);

    // Win lock travels as bit 0 of byte 0x1D36, inverted. Fold before any write
    // of the bitmap; unfold after reading it.
    void foldWinLock();
    void unfoldWinLock();

    friend bool operator==(const SettingsImage&, const SettingsImage&) = default;

private:
    Bytes m_bytes;
};

static_assert(sizeof(SettingsImage) == kImageSize);

// Kept beside the working image, never stored in a file: major, minor, 0, 0.
struct FirmwareVersion {
    std::array<Byte, 4> bytes{};
    Byte major() const { return bytes[0]; }
    Byte minor() const { return bytes[1]; }
    friend bool operator==(const FirmwareVersion&, const FirmwareVersion&) = default;
};

}  // namespace korvex
