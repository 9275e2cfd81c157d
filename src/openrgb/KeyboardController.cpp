/*
 * Presents the keyboard to OpenRGB clients: it turns a SettingsImage into the protocol's modes,
 * LED matrix and colours, and turns a client's choices back into image edits. The tables of LEDs,
 * cells and modes are built once, on first use, and do not depend on the image. Clients address
 * LEDs and modes by index into those tables, so their order is part of the contract. A received
 * mode goes through readMode and then applyMode, while describeController gathers the whole
 * description in wire order. These functions touch only the image they are handed.
 */
#include "openrgb/KeyboardController.h"

#include <algorithm>
#include <cmath>

#include "device/Effects.h"
#include "keys/KeyLayout.h"

namespace korvex::sdk {

namespace {

// The SDK's names, by key index; empty for the media keys that carry no light
// (the window never colours them either).
// clang-format off
constexpr std::array<std::string_view, kKeyCount> kLedNames = {
    "Key: Escape", "Key: F1", "Key: F2", "Key: F3", "Key: F4", "Key: F5", "Key: F6", "Key: F7", "Key: F8",
    "Key: F9", "Key: F10", "Key: F11", "Key: F12", "Key: Print Screen", "Key: Scroll Lock", "Key: Pause/Break",
    "Key: Media Volume -", "", "", "",
    "Key: `", "Key: 1", "Key: 2", "Key: 3", "Key: 4", "Key: 5", "Key: 6", "Key: 7", "Key: 8", "Key: 9", "Key: 0",
    "Key: -", "Key: =", "Key: Backspace", "Key: Insert", "Key: Home", "Key: Page Up", "Key: Num Lock",
    "Key: Number Pad /", "Key: Number Pad *", "Key: Number Pad -",
    "Key: Tab", "Key: Q", "Key: W", "Key: E", "Key: R", "Key: T", "Key: Y", "Key: U", "Key: I", "Key: O", "Key: P",
    "Key: [", "Key: ]", "Key: \\ (ANSI)", "Key: Delete", "Key: End", "Key: Page Down", "Key: Number Pad 7",
    "Key: Number Pad 8", "Key: Number Pad 9", "Key: Number Pad +",
    "Key: Caps Lock", "Key: A", "Key: S", "Key: D", "Key: F", "Key: G", "Key: H", "Key: J", "Key: K", "Key: L",
    "Key: ;", "Key: '", "Key: Enter", "Key: Number Pad 4", "Key: Number Pad 5", "Key: Number Pad 6",
    "Key: Left Shift", "Key: Z", "Key: X", "Key: C", "Key: V", "Key: B", "Key: N", "Key: M", "Key: ,", "Key: .",
    "Key: /", "Key: Right Shift", "Key: Up Arrow", "Key: Number Pad 1", "Key: Number Pad 2", "Key: Number Pad 3",
    "Key: Number Pad Enter",
    "Key: Left Control", "Key: Left Windows", "Key: Left Alt", "Key: Space", "Key: Right Alt", "Key: Right Fn",
    "Key: Menu", "Key: Right Control", "Key: Left Arrow", "Key: Down Arrow", "Key: Right Arrow",
    "Key: Number Pad 0", "Key: Number Pad .",
};
// clang-format on

// The key picture's rows: a key belongs to the row its top edge is in (the
// tall keypad keys to their upper row). Columns are the keys' centres in
// steps of one plain key and its gap, from the leftmost key's centre.
constexpr std::array<int, 5> kRowBottoms{120, 160, 190, 218, 248};
constexpr double kColumnStep = 29.0;
constexpr double kFirstCentre = 34.5;

// Counts the row bottoms at or above the key's top edge. A top of 130 passes 120 but not 160 and
// gives row 1; a top of 248 or more passes all five and gives row 5, which is why the matrix has
// one row more than kRowBottoms has entries.
std::uint32_t rowOf(const Rect& r) {
    std::uint32_t row = 0;
    while (row < kRowBottoms.size() && r.top >= kRowBottoms[row]) ++row;
    return row;
}

// Rounds to the nearest column: a centre of 63.5 is one step from the first and gives 1, and a
// centre of 78 is 1.5 steps away and rounds up to 2.
std::uint32_t columnOf(const Rect& r) {
    const double centre = (r.left + r.right) / 2.0;
    // The clamp comes before the cast because converting a negative double to an unsigned type is
    // undefined.
    return static_cast<std::uint32_t>(std::max(0.0, std::floor((centre - kFirstCentre) / kColumnStep + 0.5)));
}

// Keyboard directions (1 left, 2 right, 3 top, 4 bottom) and the SDK's.
constexpr std::array<std::pair<Direction, std::uint32_t>, 4> kDirections{{
    {Direction::Left, direction::Left},
    {Direction::Right, direction::Right},
    {Direction::Top, direction::Up},
    {Direction::Bottom, direction::Down},
}};

// Derives a mode's flags and ranges from the effect's abilities. describeMode and applyMode
// consult only these, so an ability left out here is neither reported nor accepted.
ModeSpec specOf(const Effect& e) {
    using namespace mode_flag;
    // The zeros are the defaults for whatever the effect lacks; an effect without speed keeps the
    // range 0..0.
    ModeSpec s{e.code, e.name, HasBrightness | ManualSave, 0, 0, 0, kMaxBrightness, 0, 0};
    if (e.code == kFirstDiyEffect) s.name = "Direct";
    if (hasSpeed(e.code)) {
        s.flags |= HasSpeed;
        s.speedMax = kMaxSpeed;
    }
    // Both direction flags go together: describeMode and applyMode test only HasDirectionLR and
    // then handle all four directions.
    if (hasDirection(e.code)) s.flags |= HasDirectionLR | HasDirectionUD;
    if (isDiyEffect(e.code)) {
        s.flags |= HasPerLedColor;
    } else if (multiColourOnly(e.code)) {
        // The colour count stays 0 here, which later means multi-colour only. Per-LED modes have 0
        // as well, so HasPerLedColor has to be tested before the count.
        s.flags |= HasRandomColor;
    } else {
        // One of the seven colours; every effect but Static also runs multi-coloured.
        s.flags |= HasModeSpecificColor;
        if (e.code != kEffectStatic) s.flags |= HasRandomColor;
        s.coloursMin = s.coloursMax = 1;
    }
    return s;
}

// The colour triple an effect's one colour is: the chosen one, or the first in multi-colour.
std::size_t chosenTriple(const SettingsImage& l) {
    // Colour modes 1 to 7 select triples 0 to 6, so mode 3 gives triple 2. Every other value falls
    // back to triple 0, which keeps the index in range whatever byte the image holds.
    const int m = l.colourMode();
    return m >= 1 && m <= 7 ? std::size_t(m - 1) : 0;
}

}  // namespace

// An LED's index is its place in this table, not its key index, because unnamed keys are skipped.
// Keys 17 to 19 have no name, so key 20 is LED 17.
const std::vector<Led>& leds() {
    static const std::vector<Led> table = [] {
        std::vector<Led> v;
        for (std::size_t k = 0; k < kKeyCount; ++k)
            if (!kLedNames[k].empty()) v.push_back({static_cast<std::uint8_t>(k), kLedNames[k]});
        return v;
    }();
    return table;
}

std::optional<std::uint32_t> MatrixMap::at(std::uint32_t row, std::uint32_t column) const {
    // The column needs its own test: in the flat array a column past the width would land in the
    // next row.
    if (row >= height || column >= width) return std::nullopt;
    const std::uint32_t v = cells[std::size_t(row) * width + column];
    if (v == kNoLed) return std::nullopt;
    return v;
}

const MatrixMap& matrixMap() {
    static const MatrixMap map = [] {
        MatrixMap m;
        m.height = std::uint32_t(kRowBottoms.size() + 1);
        // The width must be settled before the cells are laid out, since it is the stride of the
        // flat array.
        for (const Led& led : leds()) m.width = std::max(m.width, columnOf(KeyLayout[led.key].rect) + 1);
        m.cells.assign(std::size_t(m.height) * m.width, kNoLed);
        for (std::size_t i = 0; i < leds().size(); ++i) {
            const Rect& r = KeyLayout[leds()[i].key].rect;
            // Each LED needs a cell of its own; if two keys rounded to the same one, the later LED
            // would replace the earlier.
            m.cells[std::size_t(rowOf(r)) * m.width + columnOf(r)] = std::uint32_t(i);
        }
        return m;
    }();
    return map;
}

// Modes keep the order of kEffects, and the index a client sends back is a position in this table,
// not an effect code.
const std::vector<ModeSpec>& modes() {
    static const std::vector<ModeSpec> table = [] {
        std::vector<ModeSpec> v;
        for (const Effect& e : kEffects) v.push_back(specOf(e));
        return v;
    }();
    return table;
}

std::optional<std::size_t> modeOfEffect(std::uint8_t effect) {
    for (std::size_t i = 0; i < modes().size(); ++i)
        if (modes()[i].effect == effect) return i;
    return std::nullopt;
}

std::size_t directMode() {
    // Dereferenced without a test, so kEffects must always contain kFirstDiyEffect.
    return *modeOfEffect(kFirstDiyEffect);
}

std::optional<std::size_t> activeMode(const SettingsImage& l) {
    return modeOfEffect(l.effectCode());
}

// An index past the last mode throws std::out_of_range, unlike applyMode, which answers with a
// message.
ModeData describeMode(std::size_t index, const SettingsImage& l) {
    const ModeSpec& s = modes().at(index);
    ModeData m;
    m.name = std::string(s.name);
    m.value = s.effect;
    m.flags = s.flags;
    m.speedMin = s.speedMin;
    m.speedMax = s.speedMax;
    m.brightnessMin = s.brightnessMin;
    m.brightnessMax = s.brightnessMax;
    m.coloursMin = s.coloursMin;
    m.coloursMax = s.coloursMax;
    // What the keyboard holds for this mode: the shared speed, brightness and
    // direction apply to whichever effect runs.
    if (s.flags & mode_flag::HasSpeed) m.speed = std::min<std::uint32_t>(l.effectSpeed(), s.speedMax);
    // Clamped because the image may hold a byte above the range just announced to the client.
    m.brightness = std::min<std::uint32_t>(l.effectBrightness(), s.brightnessMax);
    if (s.flags & mode_flag::HasDirectionLR)
        for (const auto& [ours, theirs] : kDirections)
            if (Byte(ours) == l.effectDirection()) m.direction = theirs;
    if (s.flags & mode_flag::HasPerLedColor) {
        m.colourMode = color_mode::PerLed;
    } else if (s.coloursMax == 0) {
        m.colourMode = color_mode::Random;
    } else {
        // An effect that cannot run multi-coloured is reported with its single colour even when
        // the image says multi-colour.
        const bool multi = l.colourMode() == kMultiColour && (s.flags & mode_flag::HasRandomColor);
        m.colourMode = multi ? color_mode::Random : color_mode::ModeSpecific;
        const Rgb c = l.colour(chosenTriple(l));
        m.colours.push_back({c.red, c.green, c.blue});
    }
    return m;
}

// The field order is the wire format and must match readMode step by step, including the two
// places where brightness exists only from version 3 on.
void writeMode(Writer& w, const ModeData& m, std::uint32_t version) {
    w.string(m.name);
    w.i32(m.value);
    w.u32(m.flags);
    w.u32(m.speedMin);
    w.u32(m.speedMax);
    if (version >= 3) {
        w.u32(m.brightnessMin);
        w.u32(m.brightnessMax);
    }
    w.u32(m.coloursMin);
    w.u32(m.coloursMax);
    w.u32(m.speed);
    if (version >= 3) w.u32(m.brightness);
    w.u32(m.direction);
    w.u32(m.colourMode);
    w.u16(static_cast<std::uint16_t>(m.colours.size()));
    for (const Colour& c : m.colours) w.colour(c);
}

std::optional<ModeData> readMode(Reader& r, std::uint32_t version) {
    ModeData m;
    m.name = r.string();
    m.value = r.i32();
    m.flags = r.u32();
    m.speedMin = r.u32();
    m.speedMax = r.u32();
    if (version >= 3) {
        m.brightnessMin = r.u32();
        m.brightnessMax = r.u32();
    }
    m.coloursMin = r.u32();
    m.coloursMax = r.u32();
    m.speed = r.u32();
    if (version >= 3) m.brightness = r.u32();
    // Lets applyMode tell a brightness that was never sent from one that was sent as 0.
    m.brightnessSent = version >= 3;
    m.direction = r.u32();
    m.colourMode = r.u32();
    const std::uint16_t n = r.u16();
    // Each colour is 4 bytes: a count the body cannot hold is refused before reserving for it.
    if (!r.ok() || r.remaining() / 4 < n) return std::nullopt;
    for (std::uint16_t i = 0; i < n; ++i) m.colours.push_back(r.colour());
    if (!r.ok()) return std::nullopt;
    return m;
}

// Returns an empty string on success and otherwise the reason for the refusal.
std::string applyMode(std::size_t index, const ModeData& m, SettingsImage& l) {
    if (index >= modes().size())
        return "mode " + std::to_string(index) + " is not one of the " + std::to_string(modes().size()) + " modes";
    const ModeSpec& s = modes()[index];
    // All changes go to a copy that replaces the image only at the end, so a refusal halfway
    // leaves the image untouched.
    SettingsImage next = l;
    next.effectCode() = s.effect;
    if (s.flags & mode_flag::HasSpeed) {
        if (m.speed < s.speedMin || m.speed > s.speedMax)
            return "speed " + std::to_string(m.speed) + " is outside " + std::to_string(s.speedMin) + ".." +
                   std::to_string(s.speedMax);
        // The range check has to come first: the cast to a byte would turn 257 into 1.
        next.effectSpeed() = Byte(m.speed);
    }
    // Clients that predate brightness (protocol 0 to 2) send none: the keyboard keeps its own.
    if (m.brightnessSent) {
        if (m.brightness > s.brightnessMax)
            return "brightness " + std::to_string(m.brightness) + " is outside 0.." +
                   std::to_string(s.brightnessMax);
        next.effectBrightness() = Byte(m.brightness);
    }
    if (s.flags & mode_flag::HasDirectionLR) {
        auto d = std::find_if(kDirections.begin(), kDirections.end(),
                              [&](const auto& p) { return p.second == m.direction; });
        if (d == kDirections.end()) return "direction " + std::to_string(m.direction) + " is not one the mode has";
        next.effectDirection() = Byte(d->first);
    }
    // Per-LED modes skip this step, so the image keeps its colour mode and any colours sent with
    // the mode are ignored.
    if (!(s.flags & mode_flag::HasPerLedColor)) {
        if (s.coloursMax == 0 || (m.colourMode == color_mode::Random && (s.flags & mode_flag::HasRandomColor))) {
            next.colourMode() = kMultiColour;
        } else if (m.colourMode == color_mode::ModeSpecific || m.colourMode == color_mode::None ||
                   !(s.flags & mode_flag::HasRandomColor)) {
            // The colour goes into the triple already in use: with colour mode 3 it replaces
            // triple 2 and the mode stays 3; coming from multi-colour it replaces triple 0 and the
            // mode becomes 1. Without a colour in the message the stored triple is kept.
            const std::size_t t = chosenTriple(l);
            if (!m.colours.empty()) next.setColour(t, {m.colours[0].red, m.colours[0].green, m.colours[0].blue});
            next.colourMode() = Byte(t + 1);
        } else {
            return "colour mode " + std::to_string(m.colourMode) + " is not one the mode has";
        }
    }
    l = next;
    return {};
}

std::size_t ledTable(const SettingsImage& l) {
    const int t = diyTableOf(l.effectCode());
    // While an effect without a table of its own runs, LED colours are read from and written to
    // the Direct mode's table.
    return t >= 0 ? std::size_t(t) : std::size_t(diyTableOf(kFirstDiyEffect));
}

// Colours follow the order of leds(), which clients rely on to match them to LEDs. The image is
// addressed by the key's position from KeyLayout, not by its key index.
std::vector<Colour> ledColours(const SettingsImage& l) {
    std::vector<Colour> v;
    const std::size_t t = ledTable(l);
    for (const Led& led : leds()) {
        const Rgb c = l.diyColour(t, KeyLayout[led.key].position);
        v.push_back({c.red, c.green, c.blue});
    }
    return v;
}

void setLedColour(SettingsImage& l, std::size_t led, const Colour& c) {
    // An index outside the table is ignored without any report to the caller.
    if (led >= leds().size()) return;
    l.setDiyColour(ledTable(l), KeyLayout[leds()[led].key].position, {c.red, c.green, c.blue});
}

std::vector<std::uint8_t> describeController(const DeviceInfo& info, const SettingsImage& l,
                                             std::uint32_t version) {
    Writer w;
    w.u32(0);  // data_size, once it is known
    w.i32(kDeviceTypeKeyboard);
    w.string(info.name);
    if (version >= 1) w.string(info.vendor);
    w.string(info.description);
    w.string(info.version);
    w.string(info.serial);
    w.string(info.location);
    w.u16(static_cast<std::uint16_t>(modes().size()));
    // A code no mode stands for (garbage a file brought) shows as the first mode.
    w.i32(activeMode(l) ? std::int32_t(*activeMode(l)) : 0);
    for (std::size_t i = 0; i < modes().size(); ++i) writeMode(w, describeMode(i, l), version);

    const MatrixMap& map = matrixMap();
    const auto count = static_cast<std::uint32_t>(leds().size());
    w.u16(1);
    w.string("Keyboard");
    w.i32(kZoneTypeMatrix);
    // The zone's minimum, maximum and actual LED counts are equal, as its size is fixed.
    w.u32(count);
    w.u32(count);
    w.u32(count);
    // The length covers height and width, 4 bytes each, plus 4 bytes per cell: a map of 6 by 20
    // would give 8 + 480 = 488. Empty cells are sent too, as kNoLed.
    w.u16(static_cast<std::uint16_t>(8 + 4 * map.cells.size()));
    w.u32(map.height);
    w.u32(map.width);
    for (std::uint32_t cell : map.cells) w.u32(cell);
    if (version >= 4) w.u16(0);  // no segments
    if (version >= 5) w.u32(0);  // zone flags

    w.u16(static_cast<std::uint16_t>(count));
    for (const Led& led : leds()) {
        w.string(led.name);
        w.u32(led.key);
    }
    const std::vector<Colour> colours = ledColours(l);
    w.u16(static_cast<std::uint16_t>(colours.size()));
    for (const Colour& c : colours) w.colour(c);
    if (version >= 5) {
        w.u16(0);  // no alternative LED names
        w.u32(0);  // controller flags
    }
    // Patched last, when the length is final; the size counts its own 4 bytes.
    w.patchU32(0, static_cast<std::uint32_t>(w.size()));
    return w.take();
}

}  // namespace korvex::sdk
