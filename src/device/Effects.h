#pragma once
// The lighting effects the keyboard knows, in the order the effect list shows them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvex {

struct Effect {
    std::uint8_t code;
    std::string_view name;
};

inline constexpr std::array<Effect, 16> kEffects = {{
    {1, "Static"},   {2, "Breathing"}, {3, "Wave"},     {4, "Reactive"}, {5, "Sidewinder"}, {6, "Ripple"},
    {8, "Spectrum"}, {10, "Raindrop"}, {11, "Vortex"},  {12, "Spotlight"}, {13, "Radar"},  {51, "DIY1"},
    {52, "DIY2"},    {53, "DIY3"},     {54, "DIY4"},    {55, "DIY5"},
}};

// Codes 51..55 colour each key from a DIY table instead of the effect colours.
inline constexpr std::uint8_t kFirstDiyEffect = 51;

constexpr std::optional<std::string_view> effectName(std::uint8_t code) {
    for (const Effect& e : kEffects)
        if (e.code == code) return e.name;
    return std::nullopt;
}

}  // namespace korvex
