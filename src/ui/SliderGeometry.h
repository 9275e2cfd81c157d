#pragma once
// Sizes of the bitmap slider, shared by the slider, its bitmaps and the
// windows that draw it. No Qt.

namespace korvex {

// The slider's size is the size of its channel bitmaps; the thumb's that of its
// thumb bitmap. The channel the thumb travels leaves room for half a thumb plus
// the published offset at each end.
inline constexpr int kSliderWidth = 220;
inline constexpr int kSliderHeight = 17;
inline constexpr int kThumbWidth = 15;
inline constexpr int kThumbHeight = 14;
inline constexpr int kSliderChannelLeft = 10;
inline constexpr int kSliderChannelRight = 210;

}  // namespace korvex
