#pragma once
// The keyboard's whole configuration as it leaves the factory: what the
// virtual keyboard holds after a reset, and what a fresh data folder starts
// from before any keyboard was read.

#include "device/SettingsImage.h"

namespace korvex {

SettingsImage factorySettings();

}  // namespace korvex
