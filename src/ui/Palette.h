#pragma once
// The colours of the skin. The generated artwork and the built-in bitmaps are
// copied opaquely over each other, so pieces that meet must agree on the
// background they were drawn on; they all take it from here.

#include <cstdint>

namespace korvex::palette {

struct Colour {
    std::uint8_t r, g, b;
};

inline constexpr Colour TitleBar{18, 20, 24};
inline constexpr Colour WindowTop{22, 24, 29};
inline constexpr Colour WindowBottom{13, 14, 17};
inline constexpr Colour Panel{28, 31, 37};
inline constexpr Colour PanelBorder{44, 48, 56};
inline constexpr Colour Header{36, 40, 48};
inline constexpr Colour Control{43, 47, 55};
inline constexpr Colour ControlBorder{62, 67, 77};
inline constexpr Colour Accent{227, 52, 63};
inline constexpr Colour AccentDark{150, 28, 37};
inline constexpr Colour AccentBright{255, 110, 118};
inline constexpr Colour Text{255, 255, 255};
inline constexpr Colour TextDim{139, 145, 156};
inline constexpr Colour ListBackground{40, 43, 50};
// The message boxes' icons: information and questions, warnings.
inline constexpr Colour Notice{64, 132, 214};
inline constexpr Colour Caution{240, 172, 46};

}  // namespace korvex::palette
