#pragma once
// What the lighting and performance bytes of the image mean: the effects the
// keyboard knows (in the order the effect list shows them), directions,
// colour modes, report rates and response times. The window, korvexctl and
// the state description all read them from here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include "platform/UserText.h"

namespace korvex {

struct Effect {
    std::uint8_t code;
    std::string_view name;
};

inline constexpr std::array<Effect, 16> kEffects = {{
    {1, KORVEX_TR_NOOP("Effects", "Static")},
    {2, KORVEX_TR_NOOP("Effects", "Breathing")},
    {3, KORVEX_TR_NOOP("Effects", "Wave")},
    {4, KORVEX_TR_NOOP("Effects", "Reactive")},
    {5, KORVEX_TR_NOOP("Effects", "Sidewinder")},
    {6, KORVEX_TR_NOOP("Effects", "Ripple")},
    {8, KORVEX_TR_NOOP("Effects", "Spectrum")},
    {10, KORVEX_TR_NOOP("Effects", "Raindrop")},
    {11, KORVEX_TR_NOOP("Effects", "Vortex")},
    {12, KORVEX_TR_NOOP("Effects", "Spotlight")},
    {13, KORVEX_TR_NOOP("Effects", "Radar")},
    {51, KORVEX_TR_NOOP("Effects", "DIY1")},
    {52, KORVEX_TR_NOOP("Effects", "DIY2")},
    {53, KORVEX_TR_NOOP("Effects", "DIY3")},
    {54, KORVEX_TR_NOOP("Effects", "DIY4")},
    {55, KORVEX_TR_NOOP("Effects", "DIY5")},
}};

inline constexpr std::uint8_t kEffectStatic = 1;
inline constexpr std::uint8_t kEffectBreathing = 2;
inline constexpr std::uint8_t kEffectWave = 3;
inline constexpr std::uint8_t kEffectSpectrum = 8;
inline constexpr std::uint8_t kEffectRadar = 13;
// This code and above have no speed.
inline constexpr std::uint8_t kEffectSpeedless = 50;
// Codes 51..55 colour each key from a DIY table instead of the effect colours.
inline constexpr std::uint8_t kFirstDiyEffect = 51;
inline constexpr std::uint8_t kEffectFirstDiy = kFirstDiyEffect;

constexpr bool isDiyEffect(int code) {
    return code >= kFirstDiyEffect;
}
// The DIY table a DIY effect colours from, or -1.
constexpr int diyTableOf(int code) {
    return isDiyEffect(code) && code - kFirstDiyEffect < 5 ? code - kFirstDiyEffect : -1;
}
constexpr bool hasSpeed(int code) {
    return code != kEffectStatic && code < kEffectSpeedless;
}
constexpr bool hasDirection(int code) {
    return code == kEffectWave || code == kEffectRadar;
}
// Wave and Spectrum only run in multi-colour.
constexpr bool multiColourOnly(int code) {
    return code == kEffectWave || code == kEffectSpectrum;
}

constexpr std::optional<std::string_view> effectName(std::uint8_t code) {
    for (const Effect& e : kEffects)
        if (e.code == code) return e.name;
    return std::nullopt;
}

// ColourMode: 1..7 one of the seven colours, 8 multi-colour.
inline constexpr std::uint8_t kMultiColour = 8;

// EffectDirection.
enum class Direction : std::uint8_t { Left = 1, Right = 2, Top = 3, Bottom = 4 };
struct DirectionName {
    Direction direction;
    std::string_view name;
};
inline constexpr std::array<DirectionName, 4> kDirections{{{Direction::Left, "left"},
                                                           {Direction::Right, "right"},
                                                           {Direction::Top, "top"},
                                                           {Direction::Bottom, "bottom"}}};
constexpr std::optional<std::string_view> directionName(std::uint8_t code) {
    for (const DirectionName& d : kDirections)
        if (std::uint8_t(d.direction) == code) return d.name;
    return std::nullopt;
}

// Slider ranges, as the keyboard counts them.
inline constexpr int kMaxSpeed = 9;
inline constexpr int kMaxBrightness = 50;

// ReportRate: slider positions 0..3 from left to right.
inline constexpr std::array<int, 4> kReportRatesHz{125, 250, 500, 1000};
constexpr std::optional<int> reportRateHz(std::uint8_t code) {
    return code < kReportRatesHz.size() ? std::optional<int>(kReportRatesHz[code]) : std::nullopt;
}

// ResponseTime: index 1..10, index x 2 ms.
inline constexpr int kMinResponseIndex = 1;
inline constexpr int kMaxResponseIndex = 10;
constexpr int responseTimeMs(int index) {
    return index * 2;
}

}  // namespace korvex
