#pragma once
// korvexctl's system module: the code that needs the system's device and
// desktop libraries (hidapi and libudev for the keyboards on this computer's
// bus, libxcb and libwayland-client for the focus watchers) in a shared object
// of its own, which korvexctl loads the first time a command asks for one of
// them. Most commands only ask the running window over its socket and never
// load those libraries: loading and relocating them was a third of
// korvexctl's start.
//
// The module is built from the same sources with the same compiler as
// korvexctl. It carries its own copy of the C++ runtime and of the platform
// code (linked in, every symbol but these entry points kept local), so what it
// makes is used through the objects' virtual interfaces only, and it stays
// loaded until the process ends (a Text it made keeps its words by address).
//
// The window links the same code directly (korvex_system_hid, korvex_focus).

#include "platform/HidBackend.h"
#include "platform/UserText.h"
#include "platform/focus/FocusWatcher.h"

namespace korvex {

// Beside korvexctl: <bindir>/KORVEX_SYSTEM_MODULE (set by the build, the same
// relative path in the build tree and once installed).
inline constexpr const char* kSystemHidEntry = "korvex_module_system_hid";
inline constexpr const char* kFocusWatcherEntry = "korvex_module_focus_watcher";

// The system HID backend; null when it cannot be made.
using SystemHidEntry = HidBackend*();
// The focus watcher for a backend name, or null with `problem` set (see
// makeFocusWatcher).
using FocusWatcherEntry = FocusWatcher*(const char* backend, Text* problem);

}  // namespace korvex
