#pragma once
// Whether the window has a display it can reach, asked before Qt starts: Qt
// aborts the process when its platform cannot connect (a stale DISPLAY from an
// SSH session, a stopped X server, a WAYLAND_DISPLAY whose compositor is
// gone), and the user then gets a core dump instead of a sentence.

#include <functional>
#include <string>

namespace korvex {

// What the decision reads from the environment.
struct DisplayEnvironment {
    std::string qpaPlatform;     // $QT_QPA_PLATFORM
    std::string x11Display;      // $DISPLAY
    std::string waylandDisplay;  // $WAYLAND_DISPLAY
    std::string runtimeDir;      // $XDG_RUNTIME_DIR
    bool waylandPlugin = false;  // Qt's Wayland platform is installed
    static DisplayEnvironment current(bool waylandPlugin);
};

// The connection attempts: empty when the display answers, else why not.
struct DisplayProbes {
    std::function<std::string(const std::string& display)> x11;
    std::function<std::string(const std::string& socketPath)> wayland;
    static DisplayProbes real();
};

struct DisplayChoice {
    bool none = false;     // no display is named at all
    std::string problem;   // none can be reached: why, one line; empty when one can
    std::string platform;  // the platform(s) to start Qt on; empty: Qt's own choice
};

DisplayChoice chooseDisplay(const DisplayEnvironment& env, const DisplayProbes& probes);

}  // namespace korvex
