/*
 * Parses the comma-separated fault switches into a SimFaults. parse() cuts off one NAME=VALUE item
 * a round, checks the value with number() and stores it under its name; the first bad item ends
 * the parse with a message, and no partly filled result comes out.
 */
#include "sim/SimFaults.h"

#include <charconv>

namespace korvex {

namespace {
// The whole text must be the number: "12x", an empty value, a negative one and one too big for
// long give nullopt, as does anything above max.
std::optional<long> number(std::string_view v, long max) {
    long n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || ptr != v.data() + v.size() || n < 0 || n > max) return std::nullopt;
    return n;
}
}  // namespace

std::optional<SimFaults> SimFaults::parse(std::string_view text, std::string* error) {
    SimFaults f;
    auto fail = [&](std::string msg) -> std::optional<SimFaults> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    while (!text.empty()) {
        auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // Empty items are skipped, so a doubled or trailing comma is allowed. A name given twice
        // keeps the later value.
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string_view::npos) return fail("fault '" + std::string(item) + "' needs a value (NAME=VALUE)");
        std::string_view key = item.substr(0, eq), value = item.substr(eq + 1);
        constexpr long kMax = 100'000'000;
        constexpr long kMaxGarbage = 100'000;
        // Handled before number(), which refuses negative numbers: typing -1 therefore cannot
        // stand in for all.
        if (key == "drop-acks" && value == "all") {
            f.dropAcks = kAll;
            continue;
        }
        auto n = number(value, kMax);
        if (!n) return fail("fault '" + std::string(key) + "' needs a whole number, not '" + std::string(value) + "'");
        // The order of the tests matters: garbage-events=200000 passes number() but not
        // kMaxGarbage, so it falls to the second garbage-events test and its message, and the 0 to
        // 255 check stands before the three interface names that rely on it.
        if (key == "ack-delay")
            f.ackDelay = std::chrono::milliseconds(*n);
        else if (key == "drop-acks")
            f.dropAcks = *n;
        else if (key == "unplug-after")
            f.unplugAfter = *n;
        else if (key == "lose-data")
            f.loseDataReport = *n;
        else if (key == "garbage-events" && *n <= kMaxGarbage)
            f.garbageEvents = *n;
        else if (key == "garbage-events")
            return fail("garbage-events is at most " + std::to_string(kMaxGarbage));
        else if ((key == "hide-interface" || key == "deny-interface" || key == "busy-interface") && *n > 255)
            return fail(std::string(key) + " is a USB interface number, 0 to 255");
        else if (key == "hide-interface")
            f.hiddenInterface = *n;
        else if (key == "deny-interface")
            f.deniedInterface = *n;
        else if (key == "busy-interface")
            f.busyInterface = *n;
        else
            return fail(
                "unknown fault '" + std::string(key) +
                "' (known: ack-delay, drop-acks, unplug-after, lose-data, garbage-events, hide-interface, "
                "deny-interface, busy-interface)");
    }
    return f;
}

}  // namespace korvex
