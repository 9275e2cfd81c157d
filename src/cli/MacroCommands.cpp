#include "cli/MacroCommands.h"

#include <optional>

#include "cli/Korvexctl.h"
#include "keys/Utf16.h"
#include "macros/MacroLines.h"
#include "macros/MacroOrigins.h"
#include "session/Session.h"

namespace korvex {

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

constexpr unsigned kMaxLoops = 999;  // the loop field holds three digits

struct MacroCommand {
    const std::vector<std::string>& args;
    Session& session;
    std::ostream& out;
    std::ostream& err;
    MacroLibrary library;  // in list order
    MacroOrigins origins;

    int error(const std::string& message) const {
        err << "korvexctl: " << message << "\n";
        return kExitUsage;
    }

    std::optional<std::size_t> find(const std::string& name) const {
        const std::u16string wanted = fromUtf8(name);
        for (std::size_t i = 0; i < kMacroRecordCount && !library.record(i).isEmpty(); ++i)
            if (library.record(i).name() == wanted) return i;
        return std::nullopt;
    }

    // Empty when `name` may name a macro (other than `self`); otherwise why not.
    std::string checkName(const std::string& name, std::optional<std::size_t> self = std::nullopt) const {
        const std::u16string text = fromUtf8(name);
        if (text.find_first_not_of(u" \t") == std::u16string::npos) return "a macro needs a name";
        if (text.size() > kMacroNameMaxLength)
            return "a macro name has at most " + std::to_string(kMacroNameMaxLength) + " characters, not " +
                   std::to_string(text.size());
        if (const auto other = find(name); other && other != self)
            return "there is already a macro named '" + name + "'";
        return {};
    }

    // Hands the edited library over and tells what happened to keys.
    int save(const std::string& done) {
        const MacroHandOver r = session.replaceMacros(library, origins.slotMap(library.leadingUsedCount()));
        if (!r.saved()) {
            for (const std::string& m : r.messages()) err << "korvexctl: " << m << "\n";
            return kExitUsage;
        }
        out << done << "\n";
        for (const std::string& m : r.messages()) out << m << "\n";
        return kExitOk;
    }

    std::string slotText(std::size_t i) const {
        return i < kMacroSlotCount ? "slot " + std::to_string(i) : "no slot (only 32 reach the keyboard)";
    }

    int list() {
        if (args.size() != 1) return error("macro list takes no arguments");
        for (std::size_t i = 0; i < kMacroRecordCount && !library.record(i).isEmpty(); ++i) {
            const MacroRecord& r = library.record(i);
            std::size_t events = 0;
            for ([[maybe_unused]] const MacroEvent& e : MacroEventRange(r.deviceEvents())) ++events;
            out << i << "\t" << toUtf8(r.name()) << "\t" << events << (events == 1 ? " event, " : " events, ")
                << macroEventDataEnd(r.deviceEvents()) << " bytes, " << r.loopCount()
                << (r.loopCount() == 1 ? " loop" : " loops") << ", record delay "
                << (r.recordDelay() ? "on" : "off") << "\n";
        }
        return kExitOk;
    }

    int show() {
        if (args.size() != 2) return error("macro show takes one NAME");
        const auto i = find(args[1]);
        if (!i) return error("no macro named '" + args[1] + "' (korvexctl macro list shows them)");
        const MacroRecord& r = library.record(*i);
        // The note line is skipped by set, so show's output can be fed back as it is.
        out << "# " << toUtf8(r.name()) << ": " << slotText(*i) << ", " << r.loopCount()
            << (r.loopCount() == 1 ? " loop" : " loops") << ", record delay "
            << (r.recordDelay() ? "on" : "off") << ", " << macroEventDataEnd(r.deviceEvents()) << " of "
            << kMacroSequenceSize << " bytes\n";
        for (const std::u16string& line : renderMacroLinesForText(r.deviceEvents(), r.displayEvents()))
            out << toUtf8(line) << "\n";
        return kExitOk;
    }

    int create() {
        if (args.size() != 2) return error("macro new takes one NAME");
        if (library.leadingUsedCount() >= kMaxMacros)
            return error("there are already " + std::to_string(kMaxMacros) +
                         " macros, as many as the keyboard holds; delete one first");
        if (auto why = checkName(args[1]); !why.empty()) return error(why);
        const std::size_t i = insertMacroSorted(library, origins, fromUtf8(args[1]));
        return save("Made macro '" + args[1] + "' (" + slotText(i) + ")");
    }

    int remove() {
        if (args.size() != 2) return error("macro delete takes one NAME");
        const auto i = find(args[1]);
        if (!i) return error("no macro named '" + args[1] + "'");
        removeMacro(library, origins, *i);
        return save("Deleted macro '" + args[1] + "'");
    }

    int rename() {
        if (args.size() != 3) return error("macro rename takes OLD and NEW");
        const auto i = find(args[1]);
        if (!i) return error("no macro named '" + args[1] + "'");
        if (auto why = checkName(args[2], i); !why.empty()) return error(why);
        const std::size_t to = renameMacroSorted(library, origins, *i, fromUtf8(args[2]));
        return save("Renamed macro '" + args[1] + "' to '" + args[2] + "' (" + slotText(to) + ")");
    }

    int set() {
        std::vector<std::string> positional;
        std::optional<unsigned> loops;
        std::optional<bool> recordDelay;
        for (std::size_t a = 1; a < args.size(); ++a) {
            if (args[a] == "--loops") {
                if (a + 1 >= args.size())
                    return error("--loops needs a number, 1.." + std::to_string(kMaxLoops));
                const std::string& v = args[++a];
                if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoul(v) < 1)
                    return error("--loops must be 1.." + std::to_string(kMaxLoops) + ", not '" + v + "'");
                loops = static_cast<unsigned>(std::stoul(v));
            } else if (args[a] == "--record-delay") {
                const std::string v = a + 1 < args.size() ? args[++a] : "";
                if (v != "on" && v != "off") return error("--record-delay takes on or off");
                recordDelay = v == "on";
            } else {
                positional.push_back(args[a]);
            }
        }
        if (positional.size() != 2)
            return error(
                "macro set takes NAME and EVENTS (one argument; quote it), then --loops N, "
                "--record-delay on|off");
        const auto i = find(positional[0]);
        if (!i) return error("no macro named '" + positional[0] + "'");
        const ParsedMacroLines parsed = parseMacroLines(fromUtf8(positional[1]));
        if (!parsed.ok()) return error(parsed.error);
        MacroRecord& r = library.record(*i);
        std::copy(parsed.device.begin(), parsed.device.end(), r.deviceEvents().begin());
        std::copy(parsed.display.begin(), parsed.display.end(), r.displayEvents().begin());
        if (loops) r.setLoopCount(static_cast<std::uint16_t>(*loops));
        if (recordDelay) r.setRecordDelay(*recordDelay);
        return save("Set macro '" + positional[0] + "': " + std::to_string(parsed.events) +
                    (parsed.events == 1 ? " event, " : " events, ") + std::to_string(parsed.bytes) + " of " +
                    std::to_string(kMacroSequenceSize) + " bytes");
    }
};

}  // namespace

int runMacroCommand(const std::vector<std::string>& args, Session& session, std::ostream& out,
                    std::ostream& err) {
    MacroCommand c{args, session, out, err, {}, {}};
    // A library that could not be read is not an empty one: nothing is listed
    // as if it were, and nothing is written over it.
    if (!session.macrosUnreadable().empty())
        return c.error(session.files().macros.string() + " could not be read: " + session.macrosUnreadable());
    // A file whose macros are out of list order is laid out as the window
    // would lay it out; keys follow their macros from there too.
    c.origins = arrangeInListOrder(session.macros(), c.library);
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
