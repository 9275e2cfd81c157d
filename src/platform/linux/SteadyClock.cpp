/*
 * Pauses the calling thread until a steady-clock point, tuning its scheduling first; zero or
 * negative pauses return at once.
 */
#include "platform/Clock.h"
#include "platform/LinkThread.h"
#include "platform/PreciseWake.h"

namespace korvex {

void SteadyClock::pause(std::chrono::milliseconds ms) {
    if (ms.count() <= 0) return;
    tuneLinkThread();
    precise::sleepUntil(std::chrono::steady_clock::now() + ms);
}

}  // namespace korvex
