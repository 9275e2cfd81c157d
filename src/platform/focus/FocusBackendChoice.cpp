/*
 * Picks a backend name from an explicit choice or, failing that, from the session's variables, and
 * returns either the name or a problem text. An explicit name is checked against the known list
 * but not against the running desktop. Detection settles Wayland first and returns from that
 * branch, so DISPLAY is looked at only outside a Wayland session.
 */
#include "platform/focus/FocusBackendChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace korvex {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool desktopIs(std::string_view desktops, std::string_view name) {
    // XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME").
    const std::string all = ":" + lower(desktops) + ":";
    // The added colons make this match whole entries, in either case: "ubuntu:GNOME" becomes
    // ":ubuntu:gnome:", which holds ":gnome:", while a lone "GNOME-Classic" does not.
    return all.find(":" + lower(name) + ":") != std::string::npos;
}

}  // namespace

const std::vector<std::string>& focusBackendNames() {
    static const std::vector<std::string> names{"x11", "sway", "hyprland", "gnome", "kwin", "wlr"};
    return names;
}

FocusBackendChoice chooseFocusBackend(const std::function<std::optional<std::string>(std::string_view)>& env,
                                      std::string_view override) {
    auto has = [&](std::string_view name) {
        auto v = env(name);
        return v && !v->empty();
    };
    std::string wanted = lower(override);
    // The variable counts only when the caller's choice is empty or "auto"; if it is unset, empty
    // or "auto" as well, detection follows.
    if (wanted.empty() || wanted == "auto") wanted = lower(env(kFocusBackendVariable).value_or(""));
    if (!wanted.empty() && wanted != "auto") {
        const auto& names = focusBackendNames();
        // An unknown name ends in a problem instead of falling back to detection. The message
        // spells the names out itself, so a new backend has to be added both here and in
        // focusBackendNames().
        if (std::find(names.begin(), names.end(), wanted) == names.end())
            return {{},
                    "\"" + wanted +
                        "\" is not a focus backend; known are x11, sway, hyprland, gnome, kwin, wlr."};
        return {wanted, {}};
    }

    const std::string desktop = env("XDG_CURRENT_DESKTOP").value_or("");
    const bool wayland = has("WAYLAND_DISPLAY") || lower(env("XDG_SESSION_TYPE").value_or("")) == "wayland";
    if (wayland) {
        if (has("HYPRLAND_INSTANCE_SIGNATURE")) return {"hyprland", {}};
        if (has("SWAYSOCK")) return {"sway", {}};
        if (desktopIs(desktop, "GNOME")) return {"gnome", {}};
        if (desktopIs(desktop, "KDE")) return {"kwin", {}};
        // Comes last because the checks above name a particular desktop. A session known as
        // Wayland by XDG_SESSION_TYPE alone skips it and gets the problem text, even with DISPLAY
        // set.
        if (has("WAYLAND_DISPLAY")) return {"wlr", {}};
        return {{},
                (desktop.empty() ? KORVEX_TEXT("Focus",
                                               "This Wayland desktop (unnamed) is not supported yet: it "
                                               "tells ordinary programs nothing about the window in "
                                               "front, and X11 would see only the windows of X11 programs.")
                                 : KORVEX_TEXT("Focus",
                                               "This Wayland desktop (%1) is not supported yet: it tells "
                                               "ordinary programs nothing about the window in front, and "
                                               "X11 would see only the windows of X11 programs.")
                                       .arg(desktop))};
    }
    if (has("DISPLAY")) return {"x11", {}};
    return {
        {},
        KORVEX_TEXT("Focus", "No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).")};
}

FocusBackendChoice chooseFocusBackend(std::string_view override) {
    return chooseFocusBackend(
        [](std::string_view name) -> std::optional<std::string> {
            // getenv needs a terminated string, which a string_view does not promise, hence the
            // copy.
            const char* v = std::getenv(std::string(name).c_str());
            if (!v) return std::nullopt;
            return std::string(v);
        },
        override);
}

}  // namespace korvex
