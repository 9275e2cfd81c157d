#pragma once
// A timed sleep's wake-up comes late by tens of microseconds on many machines
// (a virtual machine's timer most of all, 40-60 µs here). The protocol's
// pauses are hundreds of 1-2 ms sleeps per Apply, so that lateness would add a
// few per cent to it. A precise wake sleeps to just before its point, by as
// much as this thread's wake-ups were seen to come late, and waits out the
// rest awake: a few microseconds once the lateness is learnt, and never
// returning before the point. linux/PreciseWake.cpp.

#include <chrono>

namespace korvex::precise {

using TimePoint = std::chrono::steady_clock::time_point;

// When to set the timer for a wake-up at `point`.
TimePoint timerFor(TimePoint point);
// After a timer set by timerFor fired: learns how late it came and waits
// awake until `point` where it came early enough.
void finish(TimePoint timer, TimePoint point);
// Both: sleeps until `point` on the steady clock.
void sleepUntil(TimePoint point);

}  // namespace korvex::precise
