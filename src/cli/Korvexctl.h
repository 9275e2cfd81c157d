#pragma once
// korvexctl: the command-line face of the configurator. Every verb is a small
// command over the same session the window uses; output goes to the streams
// passed in, so tests read it back.

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HidBackend.h"
#include "session/AppPaths.h"

namespace korvex {

class Session;

enum ExitStatus : int {
    kExitOk = 0,
    kExitUsage = 1,         // usage or file error
    kExitNoKeyboard = 2,    // no keyboard, or its command channel is closed
    kExitNoAcknowledge = 3  // the keyboard did not acknowledge a write; nothing recorded as synced
};

struct CliEnvironment {
    // Pauses and wire-log times; the real clock unless a test brings its own.
    Clock* clock = nullptr;
    // Where the data folder is looked for when --data-dir is not given.
    std::filesystem::path exeDir;
    std::string dataDirVar, xdgDataHome, home;
    // Where the autostart entry goes (XDG_CONFIG_HOME, else HOME/.config).
    std::string xdgConfigHome;
    // Limits for the keyboard's answers (tests shorten them).
    std::chrono::milliseconds ackTimeout{1000};

    // Hosted: the window runs a command it was handed for korvexctl on its own
    // session, backend and data folder; no link is opened, no lock taken.
    Session* hostSession = nullptr;
    HidBackend* hostBackend = nullptr;
    const AppPaths* hostPaths = nullptr;
    // How long a command waits for another program holding the data folder.
    std::chrono::milliseconds lockPatience{30000};
};

int runKorvexctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const CliEnvironment& env);

}  // namespace korvex
