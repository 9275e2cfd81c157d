/*
 * Picks black or white ink by turning sRGB channels into linear light, weighting them into a
 * luminance and comparing contrast ratios.
 */
#include "app/KeyLegend.h"

#include <cmath>

namespace korvex {

namespace {

double linear(Byte channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Rgb c) {
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb legibleInk(Rgb background) {
    constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
    // Pure red gives 5.25 against black and about 4.0 against white, so black wins.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

}  // namespace korvex
