#pragma once
// What the Wayland compositor the window runs on offers, asked once at start
// on a short connection of its own (Qt keeps its registry to itself).

#include <string>

namespace korvex {

// Whether the compositor at $WAYLAND_DISPLAY offers the global `interfaceName`
// ("xdg_activation_v1"); false when none answers.
bool waylandOffers(const std::string& interfaceName);

}  // namespace korvex
