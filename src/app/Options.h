#pragma once
// The program's command line.

#include <optional>
#include <string>
#include <vector>

namespace korvex {

struct AppOptions {
    bool simulate = false;
    std::string simState;   // --simulate=STATE; empty: the data folder's virtual-keyboard.bin
    std::string simFaults;  // --sim-faults SPEC
    std::string dataDir;    // --data-dir DIR
    std::string wireLog;    // --wire-log FILE
    bool background = false;
    bool autoProfiles = false;  // --auto-profiles: the Automatic profiles window opens at start
    std::string screenshot;  // --screenshot FILE
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the line was understood
};

// args excludes the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);

std::string usageText();


}  // namespace korvex
