#pragma once
// The Windows virtual-key code a Qt key event stands for, shared by every
// window that captures keys (the key editor's fields, the macro recorder).
//
// On Linux the desktop hands each key event over with its native keycode
// (evdev code + 8), which NativeKeys turns into the VK code: left and right
// modifiers stay apart and the numeric pad stays the pad whatever NumLock
// says. That holds on X11 and on Wayland alike, for every keyboard whose
// keymap is the desktop's. Only when there is no keycode (a synthetic event,
// another platform), or when a key types a letter or digit it types on no
// layout (a virtual keyboard with a keymap of its own, as wtype's), does the
// key symbol stand in, and then sides and the pad are lost.
//
// Pure functions; callable from the window thread (QKeyEvent is a GUI object).

#include <cstdint>

class QKeyEvent;

namespace korvex {

// 0 when the key has no VK code the tables know.
std::uint8_t vkForKeyEvent(const QKeyEvent& e);

}  // namespace korvex
