// korvexctl autostart and openrgb: the window's place on the desktop: starting
// it in the tray at login (an XDG autostart entry), and its OpenRGB SDK server.
#include "cli/CommandContext.h"

#include "session/Autostart.h"

namespace korvex::ctl {

// Both commands accept exactly one word, but this one works on the autostart entry directly
// through the two environment directories, while cmdOpenRgb sends a request through the context's
// caller and words the response.
int cmdAutostart(Context& c) {
    // A missing or an extra argument becomes the empty string, which the check below refuses like
    // an unknown word.
    const std::string verb = c.args.size() == 1 ? c.args[0] : "";
    if (verb != "on" && verb != "off" && verb != "status")
        return c.error(kExitUsage, "autostart takes one of on, off, status");
    const AutostartEnvironment ae{c.env.xdgConfigHome, c.env.home};
    if (verb == "status") {
        AutostartStatus s = autostartStatus(ae);
        if (!s.error.empty()) return c.error(kExitUsage, s.error);
        c.out << (s.enabled ? "on " : "off ") << s.file.string() << "\n";
        return kExitOk;
    }
    AutostartResult r = setAutostart(ae, verb == "on");
    if (!r.ok) return c.error(kExitUsage, r.error.english());
    c.out << (verb == "on" ? "Korvex starts with the session: "
                           : "Korvex no longer starts with the session: ")
          << r.file.string() << "\n";
    return kExitOk;
}

// openrgb on|off|status: the window's OpenRGB SDK server.
int cmdOpenRgb(Context& c) {
    const std::string verb = c.args.size() == 1 ? c.args[0] : "";
    if (verb != "on" && verb != "off" && verb != "status")
        return c.error(kExitUsage, "openrgb takes one of on, off, status");
    json::Object request{{"op", verb == "status" ? "openrgb.status" : "openrgb.set"}};
    // Only a change carries the wanted state: "openrgb off" sends op "openrgb.set" with on false,
    // while status sends the op alone.
    if (verb != "status") request.emplace_back("on", verb == "on");
    const json::Value r = c.caller()(json::Value(std::move(request)));
    // A failed response ends the command here, before any of its fields is printed as a state.
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    // Anything but a JSON true counts as off.
    const bool enabled = r["enabled"] == json::Value(true);
    const auto first = r["firstPort"].asInteger().value_or(6742);
    c.out << "OpenRGB SDK server: " << (enabled ? "on" : "off");
    if (r["listening"] == json::Value(true)) {
        const auto port = r["port"].asInteger().value_or(0);
        c.out << ", listening on port " << port;
        // With firstPort 6742 and port 6743 this prints "listening on port 6743 (6742 was taken)".
        if (port != first) c.out << " (" << first << " was taken)";
        c.out << ", " << r["clients"].asInteger().value_or(0) << " client(s)";
        // A string means a client drives the lighting, even an empty one, which prints as
        // "(unnamed)".
        if (r["lightingClient"].isString())
            c.out << "; the lighting comes from OpenRGB client "
                  << (r["lightingClient"].asString().empty() ? std::string("(unnamed)")
                                                             : r["lightingClient"].asString());
    } else if (r["window"] != json::Value(true)) {
        // Without a window, an enabled server is only a setting, so the line says where it would
        // run; a disabled one needs no more than "off".
        c.out << (enabled ? "; it runs in the Korvex window, from port " + std::to_string(first) +
                                " (not running now)"
                          : std::string());
    } else if (r["problem"].isString() && !r["problem"].asString().empty()) {
        c.out << ", not listening: " << r["problem"].asString();
    }
    c.out << "\n";
    return kExitOk;
}

}  // namespace korvex::ctl
