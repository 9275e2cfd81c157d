// korvexctl listen: the command, which follows the running window, and the
// lines it prints for each of its events in the form a reader asked for.
#include "cli/ListenCommand.h"

#include <optional>
#include <thread>

#include "cli/CommandContext.h"
#include "session/ControlChannel.h"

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

namespace ctl {

namespace fs = std::filesystem;

// listen: the window's status, then its events, until the window ends.
int cmdListen(Context& c) {
    ListenFormat format = ListenFormat::Json;
    std::optional<bool> wait;
    for (std::size_t k = 0; k < c.args.size(); ++k) {
        if (c.args[k] == "--wait" || c.args[k] == "--no-wait") {
            wait = c.args[k] == "--wait";
            continue;
        }
        std::optional<ListenFormat> f;
        if (c.args[k] == "--format" && k + 1 < c.args.size())
            f = listenFormatByName(c.args[++k]);
        else if (c.args[k].rfind("--format=", 0) == 0)
            f = listenFormatByName(std::string_view(c.args[k]).substr(9));
        if (!f)
            return c.error(kExitUsage, "listen takes --format json, waybar or text, and --wait or --no-wait");
        format = *f;
    }
    // A status bar's module stays and shows that the program is not running;
    // a script reading JSON hears the end unless it asks to wait.
    const bool stay = wait.value_or(format != ListenFormat::Json);
    std::string error;
    const fs::path socket = windowSocket(c.options, c.paths, error);
    if (socket.empty()) return c.error(kExitUsage, error);
    bool stoppedShown = false;
    bool hinted = false;
    auto notRunning = [&](const std::string& why) {
        if (!stoppedShown)
            c.out << formatStatusLine(json::Object{{"event", "stopped"}, {"running", false}}, format)
                  << std::endl;
        stoppedShown = true;
        if (!hinted && !why.empty()) c.err << "korvexctl: " << why << "\n";
        hinted = true;
    };
    for (;;) {
        error.clear();
        auto window = ControlClient::connect(socket, error);
        if (!window) {
            if (!error.empty()) return c.error(kExitUsage, error);
            const std::string hint = otherWindowHint(c.options, c.paths, socket);
            if (!stay)
                return c.error(kExitUsage, !hint.empty() ? hint
                                                         : "listen needs the Korvex window running; start it "
                                                           "(korvex --background) and try again");
            notRunning(hint);
            if (!c.out) return kExitUsage;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            continue;
        }
        std::optional<json::Value> r =
            window->call(json::Object{{"op", "listen"}}, std::chrono::seconds(30), error);
        if (!r) return c.error(kExitUsage, error);
        if (int s = responseStatus(*r, c.err); s != kExitOk) return s;
        json::Value snapshot = json::Object{};
        for (const auto& [k, v] : r->asObject())
            if (k != "id" && k != "ok") snapshot.set(k, v);
        // Each line is flushed as it comes: a status bar reads it at once.
        c.out << formatStatusLine(snapshot, format) << std::endl;
        stoppedShown = hinted = false;
        bool dropped = false;
        for (;;) {
            std::optional<json::Value> e = window->receive(std::chrono::hours(1), error);
            if (!e) {
                if (error == "the window did not answer in time") continue;
                break;
            }
            if ((*e)["event"] == json::Value("dropped")) {
                // The window let this reader go: it fell behind.
                c.err << "korvexctl: "
                      << ((*e)["message"].isString() ? (*e)["message"].asString() : "this reader fell behind")
                      << "\n";
                dropped = true;
                continue;
            }
            c.out << formatStatusLine(*e, format) << std::endl;
            if (!c.out) return kExitUsage;  // the reader has gone
        }
        window.reset();
        if (dropped) {
            if (!stay) return kExitUsage;
            continue;  // listened to afresh: a new snapshot
        }
        // The connection ended without a word: the window went, or let go of this reader.
        std::string again;
        if (ControlClient::connect(socket, again)) {
            if (!stay) return c.error(kExitUsage, "the window closed the connection; it still runs");
            continue;
        }
        if (!stay) return c.error(kExitUsage, "the window has gone");
        notRunning({});
        if (!c.out) return kExitUsage;
    }
}

}  // namespace ctl

}  // namespace korvex
