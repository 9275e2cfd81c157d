/*
 * Turns the argument list into an AppOptions value and an error string, and supplies the help
 * text. The parser walks the words once, left to right, and stops at the first one it can't use,
 * so the options may be only partly filled when the error is set. A caller should therefore look
 * at the error before it uses the options. Nothing is printed or opened here.
 */
#include "app/Options.h"

namespace korvex {

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    AppOptions& o = out.options;
    // Takes the word after an option as its value, whatever it looks like: "--data-dir
    // --background" sets the folder to "--background". The index is passed by reference, so the
    // loop doesn't read the value again as an option.
    auto needValue = [&](std::size_t& i, const std::string& name, std::string& into) {
        if (i + 1 >= args.size()) {
            out.error = name + " needs a value";
            return false;
        }
        into = args[++i];
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--simulate") {
            o.simulate = true;
        } else if (a.rfind("--simulate=", 0) == 0) {
            // Only the "=" form carries a state file. In "--simulate foo" the word foo is read as
            // the next option and ends the parse as unknown.
            o.simulate = true;
            // 11 is the length of "--simulate=", so "--simulate=a.bin" leaves "a.bin".
            o.simState = a.substr(11);
            if (o.simState.empty()) {
                out.error = "--simulate= needs a state file";
                return out;
            }
        } else if (a == "--sim-faults") {
            if (!needValue(i, a, o.simFaults)) return out;
        } else if (a.rfind("--sim-faults=", 0) == 0) {
            o.simFaults = a.substr(13);
        } else if (a == "--data-dir") {
            if (!needValue(i, a, o.dataDir)) return out;
        } else if (a.rfind("--data-dir=", 0) == 0) {
            o.dataDir = a.substr(11);
        } else if (a == "--wire-log") {
            if (!needValue(i, a, o.wireLog)) return out;
        } else if (a.rfind("--wire-log=", 0) == 0) {
            o.wireLog = a.substr(11);
        } else if (a == "--background") {
            o.background = true;
        } else if (a == "--auto-profiles") {
            o.autoProfiles = true;
        } else if (a == "--screenshot") {
            if (!needValue(i, a, o.screenshot)) return out;
        } else if (a.rfind("--screenshot=", 0) == 0) {
            o.screenshot = a.substr(13);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            out.error = "unknown option: " + a;
            return out;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (!o.simFaults.empty() && !o.simulate) out.error = "--sim-faults needs --simulate";
    return out;
}

std::string usageText() {
    return "Usage: korvex [OPTIONS]\n"
           "Configures the Korvex gaming keyboard: key assignments, macros, lighting, profiles.\n"
           "\n"
           "  --simulate[=STATE]   use the virtual keyboard instead of a plugged-in one; it keeps\n"
           "                       its memory in STATE (default: virtual-keyboard.bin in the data folder)\n"
           "  --sim-faults SPEC    faults of the virtual keyboard:\n"
           "                       ack-delay=MS,drop-acks=N|all,unplug-after=N,lose-data=N,garbage-events=N\n"
           "  --wire-log FILE      append one line per report to FILE\n"
           "  --data-dir DIR       keep keymap.bin, MacroDefine.bin and Configure/ in DIR\n"
           "                       (also KORVEX_DATA_DIR)\n"
           "  --background         start in the tray (for autostart)\n"
           "  --auto-profiles      open the Automatic profiles window at start\n"
           "  --screenshot FILE    after the first keyboard read, save the window to FILE and quit\n"
           "  --help               show this help\n"
           "  --version            show the version\n";
}

}  // namespace korvex
