// korvexctl devices, udev-rules and press: the keyboard's nodes and the channels
// they become (with the report for the developers), the udev rule that gives
// access to them, and a key pressed on the running window's virtual keyboard.
#include "cli/CommandContext.h"

#include <algorithm>

#include "cli/UdevRule.h"
#include "platform/AtomicFile.h"

namespace korvex::ctl {

int cmdDevices(Context& c) {
    std::string reportFile;
    bool replace = false;
    for (std::size_t k = 0; k < c.args.size(); ++k) {
        if (c.args[k] == "--report" && k + 1 < c.args.size() && !c.args[k + 1].empty())
            reportFile = c.args[++k];
        else if (c.args[k] == "--force")
            replace = true;
        else
            return c.error(kExitUsage, "devices takes nothing or --report FILE [--force]");
    }
    if (!reportFile.empty() && !replace) {
        // An earlier report is replaced; any other file only when told.
        const std::string why =
            foreignFileRefusal(reportFile, Text("a device report"), [](std::uint64_t, auto head) {
                constexpr std::string_view mark = "Korvex device report:";
                return head.size() >= mark.size() && std::equal(mark.begin(), mark.end(), head.begin());
            }).english();
        if (!why.empty()) return c.error(kExitUsage, why + " (--force)");
    }
    const json::Value r = c.call(json::Object{{"op", "devices"}, {"report", !reportFile.empty()}});
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (r["listing"].isString()) c.out << r["listing"].asString();
    if (!reportFile.empty()) {
        const std::string bytes = r["report"].isString() ? r["report"].asString() : std::string();
        auto w = writeFileAtomically(
            reportFile, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        if (!w) return c.error(kExitUsage, w.error.english());
        c.out << "Wrote the device report to " << reportFile
              << "; please attach it to a bug report about the keyboard\n";
    }
    if (r["present"] != json::Value(true)) return c.error(kExitNoKeyboard, "No Gaming Keyboard Detected!");
    // The keyboard is there: a channel that cannot be had is said, with why.
    int status = kExitOk;
    for (const std::string& p : stringsOf(r["problems"])) status = c.error(kExitNoKeyboard, p);
    return status;
}

int cmdUdevRules(Context& c) {
    if (!c.args.empty()) return c.error(kExitUsage, "udev-rules takes no arguments");
    c.out << kUdevRule;
    return kExitOk;
}

int cmdPress(Context& c) {
    if (c.args.size() != 1 || c.args[0].empty()) return c.error(kExitUsage, "press takes one KEY");
    return responseStatus(c.call(json::Object{{"op", "press"}, {"key", c.args[0]}}), c.err);
}

}  // namespace korvex::ctl
