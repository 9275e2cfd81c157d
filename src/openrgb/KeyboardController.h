#pragma once
// The keyboard as an OpenRGB SDK controller: one keyboard with one matrix
// zone whose map places every lit key where it sits (rows and columns from
// the key layout's rectangles), the LEDs named in the SDK's convention
// ("Key: Escape"), and the keyboard's 16 effects as its modes, each with the
// speed, brightness, direction and colours it really has. The per-key DIY
// colouring of DIY1 is the "Direct" mode SDK clients look for.
//
// What the controller shows is the lighting part of a SettingsImage (the
// effect block, the seven colours, the DIY tables): describing reads it,
// every change a client asks for is made on a copy of it. Standard library only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/SettingsImage.h"
#include "openrgb/SdkProtocol.h"

namespace korvex::sdk {

// One LED: the key index it lights and its name.
struct Led {
    std::uint8_t key;
    std::string_view name;
};
// Every key but the three media keys, which carry no light, in key-index order.
extern const std::vector<Led>& leds();

// Where each LED sits: `cells[row * width + column]` is an LED index or kNoLed.
struct MatrixMap {
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::vector<std::uint32_t> cells;
    std::optional<std::uint32_t> at(std::uint32_t row, std::uint32_t column) const;
};
const MatrixMap& matrixMap();

struct ModeSpec {
    std::uint8_t effect;  // EffectCode
    std::string_view name;
    std::uint32_t flags;
    std::uint32_t speedMin, speedMax;
    std::uint32_t brightnessMin, brightnessMax;
    std::uint32_t coloursMin, coloursMax;
};
// One mode per effect, in the effect list's order (kEffects).
const std::vector<ModeSpec>& modes();
// The mode index of an effect code, if it is one.
std::optional<std::size_t> modeOfEffect(std::uint8_t effect);
// "Direct": per-key colours a client sets (SetCustomMode switches to it).
std::size_t directMode();

// What a mode block holds (the SDK's Mode Data), as sent or received.
struct ModeData {
    std::string name;
    std::int32_t value = 0;
    std::uint32_t flags = 0;
    std::uint32_t speedMin = 0, speedMax = 0;
    std::uint32_t brightnessMin = 0, brightnessMax = 0;
    std::uint32_t coloursMin = 0, coloursMax = 0;
    std::uint32_t speed = 0;
    std::uint32_t brightness = 0;
    bool brightnessSent = true;  // clients of protocol 0 to 2 send none
    std::uint32_t direction = 0;
    std::uint32_t colourMode = 0;
    std::vector<Colour> colours;
};
// Mode `index` as `lighting` has it.
ModeData describeMode(std::size_t index, const SettingsImage& lighting);
void writeMode(Writer& w, const ModeData& m, std::uint32_t version);
// A mode block as a client of `version` sends it; nullopt when it is cut short.
std::optional<ModeData> readMode(Reader& r, std::uint32_t version);

// Makes mode `index` with the settings `m` asks for the current lighting.
// Returns why not (nothing changed) or empty. Fields a mode does not have are
// left as they were; a value outside the mode's range is refused.
std::string applyMode(std::size_t index, const ModeData& m, SettingsImage& lighting);

// The mode `lighting`'s effect is, or none for a code the keyboard would not show.
std::optional<std::size_t> activeMode(const SettingsImage& lighting);
// The DIY table the LEDs' colours live in: the current DIY effect's, else Direct's.
std::size_t ledTable(const SettingsImage& lighting);
std::vector<Colour> ledColours(const SettingsImage& lighting);
void setLedColour(SettingsImage& lighting, std::size_t led, const Colour& c);

struct DeviceInfo {
    std::string name;
    std::string vendor;
    std::string description;
    std::string version;  // firmware, "1.2"
    std::string serial;
    std::string location;  // where the keyboard is attached
};

// The controller data block (its data_size first) for a client of `version`.
std::vector<std::uint8_t> describeController(const DeviceInfo& info, const SettingsImage& lighting,
                                             std::uint32_t version);

}  // namespace korvex::sdk
