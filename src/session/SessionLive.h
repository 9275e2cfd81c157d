#pragma once
// The session's live lighting state (SessionLighting.cpp), where Session.cpp
// sees it too. Only the owner's thread touches it.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "session/Session.h"

namespace korvex {

struct Session::Live {
    // What the client wants on the keys (its lighting units count), while one drives them.
    std::optional<SettingsImage> target;
    std::string client;
    // The client went and the user's lighting is on its way back: live ends once it is written.
    bool restoring = false;
    // What the keys show for the lighting units, and which of them that is known for.
    SettingsImage shown;
    UnitMask shownKnown;
    // The write in flight, if any: at most one.
    std::unique_ptr<CommandSequence> write;
    std::thread thread;
    // A write failed: the next one waits for a new frame, so a keyboard that
    // stopped answering is not written again and again.
    bool stalled = false;
    // When the newest frame came in (for the stats).
    std::chrono::steady_clock::time_point newestFrame;
    LiveLightingStats stats;
};

}  // namespace korvex
