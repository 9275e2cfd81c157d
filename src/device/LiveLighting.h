#pragma once
// Lighting a client streams (the OpenRGB server's frames): only the lighting
// units that differ from what the keyboard shows go out, one acknowledged
// write each, and no opening write: Apply's phase 1 dims every key, which a
// stream of frames would turn into flicker. A DIY table is one command and
// its eight data reports, the effect block one command with its brightness.

#include <chrono>

#include "device/AckFlag.h"
#include "device/Apply.h"
#include "device/KeyboardProtocol.h"
#include "device/RegionTable.h"
#include "device/SettingsImage.h"

namespace korvex {

// The units that make up what the keys show: the effect block, the seven
// colours and the five DIY tables.
UnitMask lightingUnits();

// Writes the units of `send` (lighting units only) from `target`: colours,
// then DIY tables, then the effect block, so a switch to a DIY effect shows
// its new colours at once. Each written unit is copied into `shown` once the
// keyboard confirmed it, so after a failure `shown` still says what the
// keyboard holds. Values are checked first (ValueRefused: nothing is sent).
OperationResult writeLighting(KeyboardProtocol& protocol, AckFlag& ack, const SettingsImage& target,
                              SettingsImage& shown, const UnitMask& send,
                              std::chrono::milliseconds ackTimeout = kAckTimeout, const AckPump& pump = {});

}  // namespace korvex
