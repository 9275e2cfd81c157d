/*
 * Replays the log in one pass, carrying the pause owed by the previous host report into the next
 * one and comparing it with the gap between their stamps. A SET selects the command that the
 * following GET and data reports are judged by, so lines must come in wire order.
 */
#include "device/PauseCheck.h"

#include <cstdio>
#include <sstream>
#include <string_view>

#include "device/CommandSet.h"

namespace korvex {

namespace {

// The stamps have three decimals; both ends of a gap are rounded.
constexpr double kStampSlackMs = 0.002;

int pauseOf(int p) {
    return p > 0 ? p : 0;
}

}  // namespace

PauseCheck checkWirePauses(const std::vector<std::string>& lines) {
    PauseCheck c;
    const CommandSpec* command = nullptr;
    int dataReports = 0;
    double last = -1;
    int owed = 0;  // the pause the last host report must be followed by
    std::string lastLine;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        double at = 0;
        std::string kind;
        // Events leave last and owed alone, so a gap spans them; lines without a stamp and a kind
        // are skipped too.
        if (!(in >> at >> kind) || kind == "EVENT") continue;
        unsigned b0 = 0, b1 = 0;
        in >> std::hex >> b0 >> b1;
        ++c.reports;
        if (last >= 0 && owed > 0) {
            ++c.pauses;
            // With 5 ms owed, a gap of 4.999 passes and 4.997 is reported.
            if (at - last < owed - kStampSlackMs) {
                char why[160];
                std::snprintf(why, sizeof why, "%.3f ms instead of %d ms after %s, before %s", at - last, owed,
                              lastLine.c_str(), kind.c_str());
                c.short_.push_back(why);
            }
        }
        if (kind == "SET") {
            command = findCommand(static_cast<Byte>(b1));
            dataReports = 0;
            owed = command ? pauseOf(command->pauseAfterSet) : 0;
        } else if (kind == "GET") {
            owed = command ? pauseOf(command->pauseAfterGet) : 0;
        } else if (command) {  // a data report of the current command
            ++dataReports;
            // For a command of 3 reports, the first two owe pauseBetween and the third
            // pauseAfterLast.
            owed = pauseOf(dataReports < command->reports ? command->pauseBetween : command->pauseAfterLast);
        } else {
            owed = 0;
        }
        last = at;
        lastLine = (command ? std::string(command->name) + " " : std::string()) + kind;
    }
    return c;
}

}  // namespace korvex
