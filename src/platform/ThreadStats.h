#pragma once
// What the kernel tells of a thread: how often it was switched out and
// whether it is asleep, for the tests and benchmarks that check a thread
// sleeps until something happens instead of waking to look.

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace korvex {

// Voluntary plus involuntary context switches of thread `tid` of process
// `pid` (0: this one) so far; -1 when the thread is not there.
inline long contextSwitches(int tid, int pid = 0) {
    const std::string process = pid ? std::to_string(pid) : std::string("self");
    std::ifstream in("/proc/" + process + "/task/" + std::to_string(tid) + "/status");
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

// Waits (up to two seconds) until thread `tid` of this process is asleep and
// stays so for 20 ms; returns its context switches then.
inline long settledContextSwitches(int tid) {
    long last = contextSwitches(tid);
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long now = contextSwitches(tid);
        if (now == last && threadState(tid) == 'S') return now;
        last = now;
    }
    return last;
}

}  // namespace korvex
