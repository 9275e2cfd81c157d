/*
 * Turns starting at login on or off by writing or removing one desktop entry, and reads that entry
 * back to tell which it is. The state is kept nowhere but in the file itself, so a change made to
 * it from outside shows at the next reading. autostartFile picks the path for both the reading and
 * the writing side, and both stop with an error when it comes back empty. Failures are handed back
 * as text in the result.
 */
#include "session/Autostart.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/AtomicFile.h"

namespace korvex {

namespace fs = std::filesystem;

namespace {
// An unset variable and one set to nothing both come back as an empty string, which autostartFile
// treats alike.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Carriage returns go too, so a file with CRLF line ends reads the same: "Hidden = true" and its
// CR split into "Hidden" and "true".
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

AutostartEnvironment currentAutostartEnvironment() {
    return {envOr("XDG_CONFIG_HOME"), envOr("HOME")};
}

fs::path autostartFile(const AutostartEnvironment& env) {
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG base directories have it.
    if (!env.xdgConfigHome.empty() && fs::path(env.xdgConfigHome).is_absolute())
        return fs::path(env.xdgConfigHome) / "autostart" / kAutostartFileName;
    if (!env.home.empty()) return fs::path(env.home) / ".config" / "autostart" / kAutostartFileName;
    return {};
}

std::string autostartEntry() {
    return std::string(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Korvex\n"
               "Comment=Keeps the Korvex keyboard configurator in the tray\n"
               "Exec=") +
           kAutostartExec +
           "\n"
           "Icon=korvex\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

AutostartStatus autostartStatus(const AutostartEnvironment& env) {
    AutostartStatus s;
    s.file = autostartFile(env);
    if (s.file.empty()) {
        s.error = "neither XDG_CONFIG_HOME nor HOME is set; no autostart folder";
        return s;
    }
    std::error_code ec;
    const auto type = fs::status(s.file, ec).type();
    // Tested before ec, because status may set ec for a missing file as well, and that is the
    // plain off state, not an error. Links are followed, so a dangling one counts as missing.
    if (type == fs::file_type::not_found) return s;
    if (ec) {
        s.error = "cannot look at " + s.file.string() + ": " + ec.message();
        return s;
    }
    if (type != fs::file_type::regular) {
        s.error = s.file.string() + " is not a regular file";
        return s;
    }
    std::ifstream in(s.file);
    if (!in) {
        s.error = "cannot read " + s.file.string();
        return s;
    }
    bool inEntry = false;
    // One matching line turns this off, and no later line turns it back on.
    bool enabled = true;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // Keys count only inside this group; another header, such as one for a desktop action,
            // ends it.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            enabled = false;
    }
    s.enabled = enabled;
    return s;
}

AutostartResult setAutostart(const AutostartEnvironment& env, bool on) {
    AutostartResult r;
    r.file = autostartFile(env);
    if (r.file.empty()) {
        r.error = KORVEX_TEXT("Files", "neither XDG_CONFIG_HOME nor HOME is set; no autostart folder");
        return r;
    }
    std::error_code ec;
    if (!on) {
        fs::remove(r.file, ec);  // an absent file is no error
        if (ec) {
            r.error = KORVEX_TEXT("Files", "cannot remove %1: %2").arg(r.file.string()).arg(ec.message());
            return r;
        }
        r.ok = true;
        return r;
    }
    fs::create_directories(r.file.parent_path(), ec);
    if (ec) {
        r.error =
            KORVEX_TEXT("Files", "cannot create %1: %2").arg(r.file.parent_path().string()).arg(ec.message());
        return r;
    }
    const std::string text = autostartEntry();
    // The whole text is replaced, so a Hidden=true left in an earlier entry goes with it and
    // autostartStatus reads on again.
    FileResult w =
        writeFileAtomically(r.file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (!w) {
        r.error = w.error;
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace korvex
