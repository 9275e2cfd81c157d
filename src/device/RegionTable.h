#pragma once
// The regions the keyboard reads and writes one command at a time, in the
// order both the start-up read and Apply walk them. Everything that moves a
// region over the wire (the full read, Apply, the virtual keyboard, korvexctl's
// diff and dry run, the tests) takes it from this table.
//
// A repeated region (colour triples, macro slots, DIY tables) travels one
// element per command; each element is a "unit", the smallest piece of the
// image the program can know the keyboard to hold or not.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/CommandSet.h"
#include "device/SettingsImage.h"

#include "platform/UserText.h"

namespace korvex {

enum class RegionId : std::uint8_t {
    Effect,
    Colours,
    GameMode,
    ReportRate,
    ResponseTime,
    KeyMap,
    KeyEnableBits,  // carries the Win lock too
    MacroSlots,
    DiyTables,
};

struct RegionSpec {
    RegionId id;
    std::string_view name;
    Region bytes;
    const CommandSpec* read;
    const CommandSpec* write;
    // Apply sends every element when any of them changed, and waits for all
    // their acknowledgements as one step (the colour triples).
    bool writtenTogether;
    // The smallest piece of a unit that is one setting of its own: a byte of
    // the effect block, a key's DIY colour; the whole unit where its bytes
    // mean something only together (a key map entry goes with its key's record).
    std::size_t fieldSize;
    // Index of the region's first unit.
    std::size_t firstUnit;

    constexpr std::size_t units() const { return bytes.count; }
};

namespace detail {
struct RegionRow {
    RegionId id;
    std::string_view name;
    Region bytes;
    const CommandSpec* read;
    const CommandSpec* write;
    bool writtenTogether;
    std::size_t fieldSize;  // 0: the whole unit
};
// clang-format off
inline constexpr std::array<RegionRow, 9> kRegionRows{{
    {RegionId::Effect,        KORVEX_TR_NOOP("Regions", "effect"),          regions::EffectBlock,     &cmd::ReadEffect,        &cmd::WriteEffect,        false, 1},
    {RegionId::Colours,       KORVEX_TR_NOOP("Regions", "colour"),          regions::EffectColours,   &cmd::ReadColour,        &cmd::WriteColour,        true,  0},
    {RegionId::GameMode,      KORVEX_TR_NOOP("Regions", "game-mode"),       regions::GameMode,        &cmd::ReadGameMode,      &cmd::WriteGameMode,      false, 0},
    {RegionId::ReportRate,    KORVEX_TR_NOOP("Regions", "report-rate"),     regions::ReportRate,      &cmd::ReadReportRate,    &cmd::WriteReportRate,    false, 0},
    {RegionId::ResponseTime,  KORVEX_TR_NOOP("Regions", "response-time"),   regions::ResponseTime,    &cmd::ReadResponseTime,  &cmd::WriteResponseTime,  false, 0},
    {RegionId::KeyMap,        KORVEX_TR_NOOP("Regions", "key-map"),         regions::DeviceKeyMap,    &cmd::ReadKeyMap,        &cmd::WriteKeyMap,        false, 0},
    {RegionId::KeyEnableBits, KORVEX_TR_NOOP("Regions", "key-enable-bits"), regions::KeyEnableBits,   &cmd::ReadKeyEnableBits, &cmd::WriteKeyEnableBits, false, 0},
    {RegionId::MacroSlots,    KORVEX_TR_NOOP("Regions", "macro-slot"),      regions::MacroSlots,      &cmd::ReadMacroSlot,     &cmd::WriteMacroSlot,     false, 0},
    {RegionId::DiyTables,     KORVEX_TR_NOOP("Regions", "diy-table"),       regions::DiyColourTables, &cmd::ReadDiyTable,      &cmd::WriteDiyTable,      false, 4},
}};
// clang-format on

constexpr std::array<RegionSpec, kRegionRows.size()> buildRegionTable() {
    std::array<RegionSpec, kRegionRows.size()> t{};
    std::size_t unit = 0;
    for (std::size_t i = 0; i < kRegionRows.size(); ++i) {
        const RegionRow& r = kRegionRows[i];
        t[i] = {r.id,
                r.name,
                r.bytes,
                r.read,
                r.write,
                r.writtenTogether,
                r.fieldSize ? r.fieldSize : r.bytes.elementSize,
                unit};
        unit += r.bytes.count;
    }
    return t;
}
}  // namespace detail

// In read order, which is also Apply's order.
inline constexpr std::array<RegionSpec, detail::kRegionRows.size()> kRegionTable = detail::buildRegionTable();
inline constexpr std::size_t kUnitCount = kRegionTable.back().firstUnit + kRegionTable.back().units();
static_assert(kUnitCount == 1 + kColourTripleCount + 5 + kMacroSlotCount + kDiyTableCount);

constexpr const RegionSpec& regionSpec(RegionId id) {
    return kRegionTable[static_cast<std::size_t>(id)];
}
static_assert(regionSpec(RegionId::DiyTables).id == RegionId::DiyTables);

constexpr std::size_t unitIndex(RegionId id, std::size_t element = 0) {
    return regionSpec(id).firstUnit + element;
}

// The region a read or write command moves, or nullptr.
constexpr const RegionSpec* regionForCommand(Byte code) {
    for (const RegionSpec& r : kRegionTable)
        if (r.read->code == code || r.write->code == code) return &r;
    return nullptr;
}

// One unit: the bytes of one element of a region.
struct Unit {
    const RegionSpec* region;
    std::size_t element;
    Region bytes() const {
        return {region->bytes.elementOffset(element), region->bytes.elementSize, region->bytes.elementSize,
                1};
    }
    // "effect", "colour 3", "macro-slot 12" (the names the wire log's readers know).
    std::string label() const;
};
Unit unitAt(std::size_t index);

// One bit per unit. Beside the synced image it says which units the keyboard is
// known to hold; from a comparison it says which units differ.
using UnitMask = std::bitset<kUnitCount>;
inline UnitMask allUnits() {
    return UnitMask{}.set();
}

// Units whose bytes differ between two images. The Win lock byte is never
// compared: it travels folded into KeyEnableBits.
UnitMask differingUnits(const SettingsImage& a, const SettingsImage& b);

// Copies the units in `mask` from one image to another (the Win lock byte
// goes with KeyEnableBits).
void copyUnits(const SettingsImage& from, SettingsImage& to, const UnitMask& mask);

// Takes `read` into `working` wherever the user changed nothing: each field
// (RegionSpec::fieldSize) of a unit in `arrived` where `working` still holds
// what `baseline` holds becomes `read`'s, in both. A unit the user edited
// keeps the fields they edited only.
void takeUntouchedFields(const SettingsImage& read, SettingsImage& working, SettingsImage& baseline,
                         const UnitMask& arrived);

}  // namespace korvex
