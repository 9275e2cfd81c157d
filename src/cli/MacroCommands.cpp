/*
 * Turns the words of a macro command into one request and its response into text. runMacroCommand
 * puts the arguments, the request callback and the two streams into a MacroCommand and picks a
 * method by the first word. That method checks the arguments before anything is sent, so bad usage
 * costs no request. Then send passes the request on, stops on an error status and otherwise prints
 * the result; the commands that alter the library go through change, which adds the response's
 * messages.
 */
#include "cli/MacroCommands.h"

#include <functional>

#include "device/SettingsImage.h"
#include "keys/NameText.h"

namespace korvex {

// The header's extern declaration gives this const external linkage; without that include it would
// be visible in this file only.
const char* const kMacroUsage =
    "  macro list                 the macros in slot order: slot, name, events, bytes, loops, record delay\n"
    "  macro show NAME            the macro's events, one per line as the macro manager lists them\n"
    "  macro new NAME             a new empty macro, at the slot its name sorts to\n"
    "  macro delete NAME          delete it; keys that played it go back to their default\n"
    "  macro rename OLD NEW       rename it; it moves to the slot its new name sorts to\n"
    "  macro set NAME EVENTS [--loops N] [--record-delay on|off]\n"
    "                             replace its events: EVENTS as show prints them, separated by commas\n"
    "                             or lines (\"LCtrl dn, 20 ms, C dn, C up, LCtrl up, Left click\");\n"
    "                             loops 1..999; what is not given is kept\n"
    "  Keys bound to a macro follow it when new, delete or rename moves it to another slot.\n";

namespace {

// Only the error texts use this. The limit itself comes from the length test in set, so both must
// change together.
constexpr unsigned kMaxLoops = 999;  // the loop field holds three digits

// Slots count from 0. A macro past the last slot still has an index, which is reported as having
// no slot.
std::string slotText(std::size_t i) {
    return i < kMacroSlotCount ? "slot " + std::to_string(i) : "no slot (only 32 reach the keyboard)";
}

// A value asInteger does not yield within 0 to 1073741824 prints as 0 rather than stopping the
// output.
std::size_t count(const json::Value& v) {
    return std::size_t(v.asInteger(0, 1 << 30).value_or(0));
}

// Holds references only, so it must not outlive the call of runMacroCommand that makes it. args[0]
// is the verb, so each size test counts it: one NAME means two arguments.
struct MacroCommand {
    const std::vector<std::string>& args;
    const RequestCall& call;
    std::ostream& out;
    std::ostream& err;

    int error(const std::string& message) const {
        err << "korvexctl: " << message << "\n";
        return kExitUsage;
    }

    // Sends the request; on success `done` (given the response) says what was done.
    template <typename Done>
    int send(json::Object request, Done done) {
        // responseStatus has already printed the error when s is not 0, so done only sees
        // successful responses.
        const json::Value r = call(json::Value(std::move(request)));
        if (int s = responseStatus(r, err); s != kExitOk) return s;
        done(r);
        return kExitOk;
    }

    // A change: its line, then what happened to keys.
    int change(json::Object request, const std::function<std::string(const json::Value&)>& line) {
        // send calls this lambda before it returns, so capturing line by reference is enough.
        return send(std::move(request), [&](const json::Value& r) {
            out << line(r) << "\n";
            // The conditional yields an array by value, so the loop runs over a copy, and over
            // nothing when messages is not an array.
            for (const json::Value& m : r["messages"].isArray() ? r["messages"].asArray() : json::Array{})
                if (m.isString()) out << m.asString() << "\n";
        });
    }

    int list() {
        if (args.size() != 1) return error("macro list takes no arguments");
        return send({{"op", "macro.list"}}, [&](const json::Value& r) {
            for (const json::Value& m : r["macros"].isArray() ? r["macros"].asArray() : json::Array{}) {
                const std::size_t events = count(m["events"]);
                const std::size_t loops = count(m["loops"]);
                // A library from an older version may hold names no rule checked.
                out << count(m["slot"]) << "\t" << oneLine(m["name"].isString() ? m["name"].asString() : "")
                    << "\t" << events << (events == 1 ? " event, " : " events, ") << count(m["bytes"])
                    << " bytes, " << loops << (loops == 1 ? " loop" : " loops") << ", record delay "
                    << (m["recordDelay"] == json::Value(true) ? "on" : "off") << "\n";
            }
        });
    }

    int show() {
        if (args.size() != 2) return error("macro show takes one NAME");
        return send({{"op", "macro.show"}, {"name", args[1]}}, [&](const json::Value& r) {
            const std::size_t loops = count(r["loops"]);
            // The note line is skipped by set, so show's output can be fed back as it is.
            out << "# " << r["name"].asString() << ": " << slotText(count(r["slot"])) << ", " << loops
                << (loops == 1 ? " loop" : " loops") << ", record delay "
                << (r["recordDelay"] == json::Value(true) ? "on" : "off") << ", " << count(r["bytes"])
                << " of " << count(r["capacity"]) << " bytes\n";
            for (const json::Value& line : r["lines"].isArray() ? r["lines"].asArray() : json::Array{})
                if (line.isString()) out << line.asString() << "\n";
        });
    }

    int create() {
        if (args.size() != 2) return error("macro new takes one NAME");
        return change({{"op", "macro.new"}, {"name", args[1]}}, [&](const json::Value& r) {
            return "Made macro '" + args[1] + "' (" + slotText(count(r["slot"])) + ")";
        });
    }

    int remove() {
        if (args.size() != 2) return error("macro delete takes one NAME");
        return change({{"op", "macro.delete"}, {"name", args[1]}},
                      [&](const json::Value&) { return "Deleted macro '" + args[1] + "'"; });
    }

    int rename() {
        if (args.size() != 3) return error("macro rename takes OLD and NEW");
        return change({{"op", "macro.rename"}, {"name", args[1]}, {"to", args[2]}},
                      [&](const json::Value& r) {
                          return "Renamed macro '" + args[1] + "' to '" + args[2] + "' (" +
                                 slotText(count(r["slot"])) + ")";
                      });
    }

    // Options may stand before, between or after NAME and EVENTS. An option that is not given is
    // left out of the request.
    int set() {
        std::vector<std::string> positional;
        json::Object request{{"op", "macro.set"}};
        for (std::size_t a = 1; a < args.size(); ++a) {
            if (args[a] == "--loops") {
                if (a + 1 >= args.size())
                    return error("--loops needs a number, 1.." + std::to_string(kMaxLoops));
                // The increment also steps over the number, so it is not taken for a NAME.
                const std::string& v = args[++a];
                // The digit test comes before stoul, which would throw on "abc" and accept "-1";
                // at most three digits cannot overflow. "000" is refused as below 1, "007" passes
                // as 7, "1000" is too long.
                if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoul(v) < 1)
                    return error("--loops must be 1.." + std::to_string(kMaxLoops) + ", not '" + v + "'");
                request.emplace_back("loops", std::stoul(v));
            } else if (args[a] == "--record-delay") {
                // A missing value becomes an empty string, which the next test refuses.
                const std::string v = a + 1 < args.size() ? args[++a] : "";
                if (v != "on" && v != "off") return error("--record-delay takes on or off");
                request.emplace_back("recordDelay", v == "on");
            } else {
                positional.push_back(args[a]);
            }
        }
        // EVENTS without quotes arrives as several words and is refused here, as is a mistyped
        // option: M, C and dn make three.
        if (positional.size() != 2)
            return error(
                "macro set takes NAME and EVENTS (one argument; quote it), then --loops N, "
                "--record-delay on|off");
        request.emplace_back("name", positional[0]);
        request.emplace_back("events", positional[1]);
        return change(std::move(request), [&](const json::Value& r) {
            const std::size_t events = count(r["events"]);
            return "Set macro '" + positional[0] + "': " + std::to_string(events) +
                   (events == 1 ? " event, " : " events, ") + std::to_string(count(r["bytes"])) + " of " +
                   std::to_string(count(r["capacity"])) + " bytes";
        });
    }
};

}  // namespace

int runMacroCommand(const std::vector<std::string>& args, const RequestCall& call, std::ostream& out,
                    std::ostream& err) {
    MacroCommand c{args, call, out, err};
    // Without arguments the verb is empty, matches nothing and ends in the error below.
    const std::string verb = args.empty() ? "" : args[0];
    if (verb == "list") return c.list();
    if (verb == "show") return c.show();
    if (verb == "new") return c.create();
    if (verb == "delete") return c.remove();
    if (verb == "rename") return c.rename();
    if (verb == "set") return c.set();
    return c.error("macro takes one of list, show, new, delete, rename, set (see korvexctl --help)");
}

}  // namespace korvex
