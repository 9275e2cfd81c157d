#pragma once
// A state or profile file told in words: what the keyboard will do with it.

#include <ostream>
#include <string>
#include <vector>

#include "device/SettingsImage.h"
#include "keys/KeyAssignmentTable.h"

namespace korvex {

struct KeyDescription {
    std::size_t index = 0;
    std::string key;        // the key's own name
    std::string action;     // what it does now
    std::string mapKey;     // the key and its assignment in korvexctl map's words;
    std::string mapAction;  // empty when map cannot say it
};

struct StateDescription {
    std::string effect;  // name, or "unknown (code N)"
    int effectCode = 0;
    int speed = 0;
    int brightness = 0;
    int colourMode = 0;
    std::vector<std::string> colours;  // "#RRGGBB"
    std::string direction;
    bool gameMode = false;
    bool winLock = false;
    int responseTimeMs = 0;
    int reportRateCode = 0;
    int reportRateHz = 0;              // 0: a code the keyboard does not define
    std::vector<KeyDescription> keys;  // keys that differ from the factory
    std::vector<int> macroSlots;       // slots holding a macro
};

// `macroNames`: the library's names by slot, for the keys that play a macro.
StateDescription describeState(const SettingsImage& image, const KeyAssignmentTable& table,
                               const std::vector<std::u16string>& macroNames = {});
void printStateText(std::ostream& out, const StateDescription& d);
void printStateJson(std::ostream& out, const StateDescription& d);

}  // namespace korvex
