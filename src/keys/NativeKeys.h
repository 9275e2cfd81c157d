#pragma once
// From the keys the Linux desktop reports to the Windows virtual-key codes the
// key tables, the assignment records and the macro events use.
//
// The desktop hands every key event to the application with its hardware
// keycode: on X11 and Wayland that is the kernel's evdev code + 8. Working from
// the code rather than from the toolkit's key symbol is what tells left from
// right Shift, Ctrl, Alt and Win, and what keeps the numeric pad's keys pad
// keys whatever NumLock says (NumLock changes the symbol, never the code).
//
// Pure constexpr data and functions: no state, callable from any thread.

#include <cstdint>

namespace korvex {

// The highest evdev code the table knows; codes above it have no VK code.
inline constexpr unsigned kMaxEvdevCode = 255;
// X11 and Wayland keycodes are the evdev code plus this.
inline constexpr unsigned kNativeKeycodeOffset = 8;

// The VK code of an evdev key code (linux/input-event-codes.h), 0 when the key
// has no VK code the tables know (the Fn key never reaches the host at all).
std::uint8_t vkFromEvdev(unsigned code);

// The VK code of a native X11/Wayland keycode (QKeyEvent::nativeScanCode() on
// Linux); 0 for a keycode below the offset or without a VK code.
std::uint8_t vkFromNativeKeycode(unsigned keycode);

// The VK code of an X11 key symbol (QKeyEvent::nativeVirtualKey() on X11 and
// Wayland) for the keys whose symbol names one key whatever the layout: the
// function, editing and arrow keys, Esc, Tab, Enter, Space, the modifiers by
// side, the numeric pad's keys (with NumLock on or off) and the media keys.
// 0 for a letter, digit or sign, whose key depends on the layout, and for a
// symbol the tables have no key for.
//
// A virtual keyboard (wtype, on-screen keyboards, remote desktops) brings a
// keymap of its own, numbering its keys in the order it first uses them; its
// keycodes then say nothing of the key, but its symbols do.
std::uint8_t vkFromKeysym(std::uint32_t keysym);

// The key a sign or letter symbol comes from on a US layout (',' and '<' from
// the comma key), for a keycode that is no key at all of any layout; 0 for others.
std::uint8_t vkFromTypedKeysym(std::uint32_t keysym);

// The evdev code that produces a VK code, the first one in code order; 0 when
// none does. For tests and tools that need to make a key event.
unsigned evdevFromVk(std::uint8_t vk);

}  // namespace korvex
