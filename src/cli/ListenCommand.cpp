#include "cli/ListenCommand.h"

namespace korvex {

namespace {

std::string textOf(const json::Value& v, const char* key) {
    return v[key].isString() ? v[key].asString() : std::string();
}

bool flagOf(const json::Value& v, const char* key) {
    return v[key] == json::Value(true);
}

// What the bar shows: the profile, or why there is none to show.
std::string shown(const json::Value& e) {
    if (!flagOf(e, "connected")) return "no keyboard";
    const std::string label = textOf(e, "label");
    return label.empty() ? "no profile" : label;
}

}  // namespace

std::optional<ListenFormat> listenFormatByName(std::string_view name) {
    if (name == "json") return ListenFormat::Json;
    if (name == "waybar") return ListenFormat::Waybar;
    if (name == "text") return ListenFormat::Text;
    return std::nullopt;
}

std::string formatStatusLine(const json::Value& event, ListenFormat format) {
    // The program is not running (listen --wait): said until it comes back.
    if (event["running"] == json::Value(false)) {
        switch (format) {
            case ListenFormat::Json:
                return json::write(event);
            case ListenFormat::Text:
                return "not running";
            case ListenFormat::Waybar:
                return json::write(json::Object{{"text", "not running"},
                                                {"tooltip", "Korvex\nThe program is not running"},
                                                {"class", "stopped"}});
        }
    }
    switch (format) {
        case ListenFormat::Json:
            return json::write(event);
        case ListenFormat::Text:
            return shown(event);
        case ListenFormat::Waybar: {
            std::string tooltip = "Korvex";
            const std::string label = textOf(event, "label");
            tooltip += label.empty() ? "\nNo profile active" : "\nProfile: " + label;
            tooltip += flagOf(event, "connected") ? "\nKeyboard connected" : "\nNo keyboard connected";
            if (flagOf(event, "busy")) tooltip += "\nWriting to the keyboard…";
            if (textOf(event, "state") == "failed") tooltip += "\n" + textOf(event, "message");
            std::string cls = !flagOf(event, "connected") ? "disconnected"
                              : flagOf(event, "busy")     ? "busy"
                              : label.empty()             ? "none"
                              : flagOf(event, "edited")   ? "edited"
                                                          : "active";
            return json::write(json::Object{{"text", shown(event)}, {"tooltip", tooltip}, {"class", cls}});
        }
    }
    return {};
}

}  // namespace korvex
