#pragma once
// Which focus backend fits the desktop this program runs in, worked out from
// the session's environment at run time. An override (the settings' choice,
// or KORVEX_FOCUS_BACKEND for tests) wins. Inside a Wayland session X11 is
// never chosen on its own: it would see XWayland windows only, so a Wayland
// desktop without a backend of ours is said to be unsupported, and why.
//
// Plain logic; any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserText.h"

namespace korvex {

inline constexpr const char* kFocusBackendVariable = "KORVEX_FOCUS_BACKEND";

struct FocusBackendChoice {
    std::string backend;  // empty when none fits
    Text problem;         // why none fits, one line; empty when one does
};

// Every backend name an override may give.
const std::vector<std::string>& focusBackendNames();

// `env`: the environment's value of a variable, nothing when unset.
// `override`: the settings' choice ("" or "auto": work it out).
FocusBackendChoice chooseFocusBackend(const std::function<std::optional<std::string>(std::string_view)>& env,
                                      std::string_view override = {});
// Over this process's environment.
FocusBackendChoice chooseFocusBackend(std::string_view override = {});

}  // namespace korvex
