#pragma once
// The keyboard hook as the macro recorder sees it. While installed it delivers
// every key press and release of the whole desktop to the recorder as
// (virtual-key code, released); the window that owns the recorder forwards them.

#include <cstdint>

namespace korvex {

// The hook message carries the keystroke flags of a keyboard message; bit 31 set = released.
inline constexpr bool hookKeyReleased(std::uint32_t flags) {
    return (flags & 0x80000000u) != 0;
}

class MacroHook {
public:
    virtual ~MacroHook() = default;
    // Installs the hook in its recording mode; false when it could not be installed.
    virtual bool install() = 0;
    virtual void remove() = 0;
};

}  // namespace korvex
