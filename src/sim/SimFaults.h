#pragma once
// Fault switches of the virtual keyboard, for the reliability tests and for
// trying the program's error paths by hand (--sim-faults).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace korvex {

struct SimFaults {
    static constexpr long kAll = -1;
    // Each acknowledgement arrives this much later than the write it confirms.
    std::chrono::milliseconds ackDelay{0};
    // The first N acknowledgements are lost (kAll: every one).
    long dropAcks = 0;
    // The keyboard disappears after N reports (0: at once; negative: never).
    long unplugAfter = -1;
    // The Nth data report the keyboard sends (counted from 1) is lost on the
    // way; the keyboard stays plugged in and answers what follows. 0: none.
    long loseDataReport = 0;
    // N random non-acknowledgement event reports arrive when the keyboard is plugged in.
    long garbageEvents = 0;
    // The keyboard's USB interface N is not listed at all / cannot be opened
    // for lack of permission / is held by another program (-1: none).
    long hiddenInterface = -1;
    long deniedInterface = -1;
    long busyInterface = -1;

    // "ack-delay=MS,drop-acks=N|all,unplug-after=N,lose-data=N,garbage-events=N,hide-interface=N,
    // deny-interface=N,busy-interface=N"; an empty text means no faults.
    static std::optional<SimFaults> parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace korvex
