/*
 * Turns the words after "auto" and "focus" into JSON requests or a local focus watcher, and prints
 * the outcome as text. An auto command is checked completely before its request goes through the
 * caller's RequestCall, so a malformed one sends nothing; the answer then passes responseStatus
 * before any of it is printed. A focus command takes one of two paths: for the gnome and kwin
 * backends it polls the window with requests, otherwise it runs a watcher in this process and
 * waits on its descriptor. Both paths fill a FocusEvent and print it through the same one-line
 * printer, which escapes text from outside.
 */
#include "cli/AutoCommands.h"

#include <poll.h>

#include <charconv>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "platform/focus/FocusBackendChoice.h"
#include "platform/focus/FocusBackends.h"

namespace korvex {

const char* const kAutoUsage =
    R"(  auto status                   whether automatic profiles are on, paused or held by hand, the desktop's
                                focus backend (and why it does not work), the window in front, the rules
  auto on | off                 turn automatic profiles on or off (off until turned on)
  auto pause [SECONDS]          stop switching for SECONDS, or until resume (needs the window)
  auto resume                   switch again, at once for the window in front (needs the window)
  auto list                     the rules in order, numbered; the first enabled rule that matches wins
  auto add MATCH PROFILE [--position N]
                                a rule: MATCH is app:ID, class:NAME (either half of WM_CLASS),
                                exe:NAME (the executable's file name) or a bare pattern for any of them;
                                exact or a glob with * and ?, case ignored. At the end, or at number N
  auto remove N                 delete rule N
  focus [--watch] [--backend NAME]
                                the window in front as the focus watcher sees it (app id, WM_CLASS,
                                executable, pid, title); --watch prints one line per change until ended.
                                On GNOME and KDE Plasma the Korvex window is asked (it must run)
)";

// Works byte by byte and copies whatever it does not escape, so other UTF-8 sequences come out
// unchanged. Escapes lengthen the text, so the reserved size is just a starting point.
std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass
        // the c < 0x20 test below, breaking every non-ASCII letter into escapes.
        const auto c = static_cast<unsigned char>(text[i]);
        // C1 controls (U+0080..U+009F, CSI among them) act on some terminals too.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // Doubling the backslash keeps the output unambiguous: a title holding a backslash and an
        // n prints as \\n, a real line break as \n.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            // Two hex digits, high half first: ESC is 0x1B, so 1 and then 11 give \x1b.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c1) {
            const auto d = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[d >> 4];
            out += kHex[d & 0xF];
        } else {
            out += char(c);
        }
    }
    return out;
}

namespace {

int fail(std::ostream& err, const std::string& m) {
    err << "korvexctl: " << m << "\n";
    return kExitUsage;
}

// The whole string must be a number: "12s", "+5", " 5" and an empty string give nothing, as does a
// value too large for long long. Zero and negatives do parse, so callers check the lower bound
// themselves.
std::optional<long long> number(const std::string& s) {
    long long n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

void printStatus(const json::Value& r, std::ostream& out, bool rulesOnly) {
    // A field that is missing or not a string prints as `none`, so an incomplete answer still
    // gives readable lines.
    auto text = [&](const char* key, const char* none = "") {
        return printable(r[key].isString() ? r[key].asString() : std::string(none));
    };
    if (!rulesOnly) {
        out << "automatic profiles: " << text("state", "off") << "\n";
        const std::string backend = text("backend");
        const std::string problem = text("problem");
        out << "desktop: " << (backend.empty() ? "none" : backend);
        if (!problem.empty()) out << " (" << problem << ")";
        out << "\n";
        if (r["window"] == json::Value(true))
            out << "in front now: " << text("inFront") << "\n";
        else
            out << "the window is not running: nothing follows focus until it does\n";
        out << "when no rule matches: " << text("fallback", "stay") << "\n";
    }
    const json::Value& rules = r["rules"];
    if (!rules.isArray() || rules.asArray().empty()) {
        out << "no rules\n";
        return;
    }
    for (const auto& rule : rules.asArray()) {
        // Just an explicit false marks a rule as off; a rule without the field is shown as
        // enabled. A position that is not an integer prints as 0.
        out << rule["position"].asInteger().value_or(0) << ". " << printable(rule["match"].asString())
            << " -> " << printable(rule["profile"].asString())
            << (rule["enabled"] == json::Value(false) ? " (off)" : "") << "\n";
    }
}

// Ends with std::endl because the flush matters: with --watch into a pipe each line must arrive at
// once, and a reader that has gone shows in the stream's state right after the write.
void printEvent(const FocusEvent& e, std::ostream& out) {
    // One line, fields a rule can match first; the title last (it may hold anything).
    out << "backend=" << printable(e.backend) << " app=" << printable(e.appId)
        << " class=" << printable(e.wmClass) << " instance=" << printable(e.wmInstance)
        << " exe=" << printable(e.executableName()) << " pid=" << e.pid << " title=" << printable(e.title)
        << std::endl;
}

}  // namespace

int runAutoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const RequestCall& call) {
    const std::string verb = args.empty() ? "status" : args[0];
    // Built from the verb before it is checked; an unknown verb returns in the last branch below,
    // before the request is sent.
    json::Object request{{"op", "auto." + verb}};
    // Words after the verb. The test keeps an empty list from wrapping 0 - 1 round to a huge
    // unsigned count.
    const std::size_t rest = args.size() > 0 ? args.size() - 1 : 0;
    if (verb == "status" || verb == "list" || verb == "on" || verb == "off" || verb == "resume") {
        if (rest != 0) return fail(err, "auto " + verb + " takes no arguments");
    } else if (verb == "pause") {
        if (rest > 1) return fail(err, "auto pause takes at most SECONDS");
        // Without SECONDS the request carries no "seconds" field at all, which stands for a pause
        // until resume.
        if (rest == 1) {
            auto n = number(args[1]);
            if (!n || *n < 1) return fail(err, "auto pause takes a number of seconds, not " + args[1]);
            request.emplace_back("seconds", *n);
        }
    } else if (verb == "add") {
        // Counts the words after "add": "auto add app:foo Games --position 2" has 4, with the
        // option in args[3] and N in args[4].
        if (rest != 2 && rest != 4) return fail(err, "auto add takes MATCH PROFILE [--position N]");
        request.emplace_back("match", args[1]);
        request.emplace_back("profile", args[2]);
        if (rest == 4) {
            auto n = args[3] == "--position" ? number(args[4]) : std::nullopt;
            if (!n || *n < 1) return fail(err, "auto add takes --position N with N counted from 1");
            request.emplace_back("position", *n);
        }
    } else if (verb == "remove") {
        // The count is tested first, so args[1] is not read when it is absent; a wrong count and a
        // bad number share one message.
        auto n = rest == 1 ? number(args[1]) : std::nullopt;
        if (!n || *n < 1) return fail(err, "auto remove takes the number of a rule (auto list shows them)");
        request.emplace_back("position", *n);
    } else {
        return fail(err, "auto takes status, on, off, pause, resume, list, add or remove");
    }
    const json::Value r = call(std::move(request));
    if (int s = responseStatus(r, err); s != kExitOk) return s;
    // After add and remove the rules are printed again, since either can renumber the rules that
    // follow.
    if (verb == "status")
        printStatus(r, out, false);
    else if (verb == "list" || verb == "add" || verb == "remove")
        printStatus(r, out, true);
    else
        out << "automatic profiles: " << (r["state"].isString() ? r["state"].asString() : "") << "\n";
    return kExitOk;
}

namespace {

// GNOME and KDE tell the window in front only to the Korvex window (its
// extension, its KWin script): asked of the window, again and again for --watch.
int focusThroughWindow(bool watch, std::ostream& out, std::ostream& err, const RequestCall& call) {
    std::optional<FocusEvent> last;
    // Limits a single query only; with --watch the loop keeps asking for as long as the window
    // answers without an error.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        const json::Value r = call(json::Object{{"op", "auto.focus"}});
        if (int s = responseStatus(r, err); s != kExitOk) return s;
        if (r["known"] == json::Value(true)) {
            FocusEvent e;
            e.backend = r["backend"].isString() ? r["backend"].asString() : "";
            for (auto [field, name] : {std::pair{&e.appId, "appId"},
                                       {&e.wmInstance, "wmInstance"},
                                       {&e.wmClass, "wmClass"},
                                       {&e.executable, "executable"},
                                       {&e.title, "title"}})
                if (r[name].isString()) *field = r[name].asString();
            // Falls back to 0 when the answer has no usable pid within the limits.
            e.pid = int(r["pid"].asInteger(0, 1 << 30).value_or(0));
            // Each poll returns the current state, not a change, so an event equal to the last one
            // printed is dropped.
            if (!last || *last != e) printEvent(e, out);
            // Tested before the return for a single query, so a failed write there does not end as
            // success.
            if (!out) return kExitUsage;  // the reader has gone
            if (!watch) return kExitOk;
            last = e;
        } else if (!watch && std::chrono::steady_clock::now() > giveUp) {
            const std::string problem = r["problem"].isString() ? r["problem"].asString() : "";
            return fail(
                err, "the window does not know what is in front" + (problem.empty() ? "" : ": " + problem));
        }
        // Paces the requests; a window in front for less than this pause can go unseen.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

}  // namespace

int runFocusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const RequestCall& call) {
    bool watch = false;
    std::string backend;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A --backend with no word after it falls through to the usage error. Given twice, the
        // last name counts.
        if (args[i] == "--watch")
            watch = true;
        else if (args[i] == "--backend" && i + 1 < args.size())
            backend = args[++i];
        else
            return fail(err, "focus takes [--watch] [--backend NAME]");
    }
    const FocusBackendChoice choice = chooseFocusBackend(backend);
    if (choice.backend.empty()) return fail(err, choice.problem.english());
    if (choice.backend == "gnome" || choice.backend == "kwin")
        return focusThroughWindow(watch, out, err, call);
    FocusWatcherMade made = makeFocusWatcher(choice.backend);
    if (!made.watcher) return fail(err, made.problem.english());
    FocusWatcher& w = *made.watcher;
    // Set before start(), so an event delivered while starting is printed as well.
    w.setListener([&out](const FocusEvent& e) { printEvent(e, out); });
    if (!w.start()) return fail(err, w.problem().english());
    // The window in front at start may still be on its way (the watcher
    // gives up on it itself after its own limit).
    while (w.starting()) {
        // Waits without a time limit. When a signal interrupts poll, the loop tests starting()
        // again and asks for the descriptor anew.
        pollfd p{w.fd(), POLLIN, 0};
        if (::poll(&p, 1, -1) < 0) continue;
        if (!w.readable()) return fail(err, w.problem().english());
    }
    // Whatever came in during the start has already been printed by the listener, so a single
    // query has nothing left to do.
    if (!watch) return kExitOk;
    for (;;) {
        pollfd p{w.fd(), POLLIN, 0};
        if (::poll(&p, 1, -1) < 0) continue;
        if (!w.readable()) return fail(err, w.problem().english());
        // The stream fails on writing, so a closed pipe is noticed after the next printed event,
        // not while waiting in poll.
        if (!out) return kExitUsage;  // the reader has gone
    }
}

}  // namespace korvex
