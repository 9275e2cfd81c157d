#pragma once
// korvexctl: the command-line face of the configurator. A command that works
// on the keyboard or the data folder becomes requests of the control protocol
// (session/RequestHandler.h): sent to the window that owns the data folder
// when one runs, else carried out on korvexctl's own session under the data
// folder's lock. Output goes to the streams passed in, so tests read it back.

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HidBackend.h"
#include "session/AppPaths.h"
#include "platform/Json.h"

namespace korvex {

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

    // How long a command waits for another program holding the data folder.
    std::chrono::milliseconds lockPatience{30000};
};

// Where a command's requests go (a running window, or korvexctl's own
// session): the response, or an error response when it could not be had.
using RequestCall = std::function<json::Value(json::Value request)>;

// For a response: prints its notes on `err`, and for an error response its
// message (or its lines), each as "korvexctl: LINE". The exit status it
// stands for: 0 for success, 2 for no keyboard, 3 for a write not
// acknowledged, 1 for anything else.
int responseStatus(const json::Value& response, std::ostream& err);

int runKorvexctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const CliEnvironment& env);

}  // namespace korvex
