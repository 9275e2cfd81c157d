#pragma once
// The working state's settings by name, as korvexctl's `set` takes them
// (`effect=wave`, `colour3=#ff8800`, `report-rate=1000`, `key:Esc=#00ff00`).
// Every value goes through the session's edit API, so it is checked exactly
// as a click in the window would be.

#include <string>
#include <string_view>
#include <vector>

#include "session/Session.h"

namespace korvex {

struct SettingHelp {
    std::string name;
    std::string values;
};
// Every setting with the values it takes, for --help and messages.
const std::vector<SettingHelp>& settingsHelp();

// Applies one NAME=VALUE to the working state. Refused (nothing changed) for
// an unknown name or a value out of range, with a message naming what is allowed.
EditResult applySetting(Session& session, std::string_view assignment);

// A key index by the key's name as the keyboard view shows it ("Esc", "F1",
// "A"), case ignored; -1 when no key has that name.
int keyIndexByName(std::string_view name);

}  // namespace korvex
