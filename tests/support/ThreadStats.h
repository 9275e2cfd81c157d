#pragma once
// What the kernel tells of one thread of this process: how often it was
// switched out and whether it is asleep, for tests that check a thread sleeps
// until something happens instead of waking to look.

#include <fstream>
#include <sstream>
#include <string>

namespace korvex::test {

// Voluntary plus involuntary context switches of thread `tid` so far; -1 when
// the thread is not there.
inline long contextSwitches(int tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/status");
    if (!in) return -1;
    long total = 0;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string key;
        long value = 0;
        fields >> key >> value;
        if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
            total += value;
            found = true;
        }
    }
    return found ? total : -1;
}

// The thread's state letter ('S' asleep, 'R' running, ...); '?' when it is not there.
inline char threadState(int tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return '?';
    // "tid (name) S ...": the name may hold spaces, so look after its last ')'.
    const auto close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
}

}  // namespace korvex::test
