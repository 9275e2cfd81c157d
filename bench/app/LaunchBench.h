#pragma once
// The window program as a whole, started as a user starts it, on an X server
// of the benchmark's own (Xvfb):
//   launch_to_window ratio=<korvex/bare> measured_ms=<..> bare_ms=<..>
//     process start to its window mapped, median of several starts, against
//     a bare Qt window program started the same way on the same server;
//   idle_wakeups per_second=<..> seconds=<..> threads=<..>
//     every context switch of every thread of the program, on the virtual
//     keyboard, over a stretch in which nothing happens.

#include <string>

namespace korvex::bench {

struct LaunchOptions {
    std::string program;  // korvex
    std::string bare;     // the bare window program
    int starts = 10;      // of each program
    int idleSeconds = 30;
};

// Prints the two lines; returns false (with a line on stderr) when no X
// server could be started or a program did not map its window.
bool runLaunchBench(const LaunchOptions& options);

}  // namespace korvex::bench
