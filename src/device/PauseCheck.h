#pragma once
// Reads a wire log (one line per report, as the logging backend writes it on
// the host side: "<ms> <SET|GET|WRITE|READ|EVENT> <hex bytes>") and checks that
// every pause the command set prescribes between two host reports was kept.
// Used by the benchmark on its busy run; the check is only as exact as the
// log's microsecond stamps.

#include <string>
#include <vector>

namespace korvex {

struct PauseCheck {
    long reports = 0;   // host reports looked at (event reports are not the host's)
    long pauses = 0;    // gaps that had a prescribed pause of 1 ms or more
    std::vector<std::string> short_;  // one line per gap shorter than prescribed
    bool ok() const { return short_.empty(); }
};

PauseCheck checkWirePauses(const std::vector<std::string>& lines);

}  // namespace korvex
