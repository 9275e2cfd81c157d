#include "ui/KeyEventVk.h"

#include <QKeyEvent>

#include "keys/NativeKeys.h"

namespace korvex {

namespace {

// When the desktop gives no keycode (another platform, a synthetic event), the
// key symbol still tells the common keys; sides and the pad are lost then.
std::uint8_t vkFromQtKey(int key, Qt::KeyboardModifiers mods) {
    const bool pad = mods & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint8_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint8_t>((pad ? 96 : '0') + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::uint8_t>(112 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
            return 13;
        case Qt::Key_Enter:
            return pad ? 108 : 13;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_End:
            return 35;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Shift:
            return 160;
        case Qt::Key_Control:
            return 162;
        case Qt::Key_Alt:
            return 164;
        case Qt::Key_Meta:
            return 91;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Menu:
            return 93;
        default:
            return 0;
    }
}

// Whether a key may type what the event says on some layout: the letters A-Z
// come from the letter block and the punctuation keys among it (VK_OEM_*,
// VK_OEM_102: Dvorak, AZERTY), the digits from the digit row (shifted on
// AZERTY). Any other character, or a key from the pad, says nothing here.
bool mayType(std::uint8_t vk, const QKeyEvent& e) {
    const int key = e.key();
    if (e.modifiers() & Qt::KeypadModifier) return true;
    const bool oem = (vk >= 186 && vk <= 192) || (vk >= 219 && vk <= 223) || vk == 226;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return (vk >= 'A' && vk <= 'Z') || oem;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vk >= '0' && vk <= '9';
    return true;
}

}  // namespace

std::uint8_t vkForKeyEvent(const QKeyEvent& e) {
    const std::uint8_t positional = vkFromNativeKeycode(e.nativeScanCode());
    if (positional && !mayType(positional, e))
        // A letter from the digit row, a digit from Esc: the keymap is not the
        // keyboard's own but one a virtual keyboard brought (wtype, on-screen
        // keyboards and remote desktops number their keys in their own
        // order). The symbol tells the key.
        return vkFromQtKey(e.key(), e.modifiers());
    if (positional) return positional;
    if (e.nativeScanCode() != 0) return 0;  // a key the tables do not know
    return vkFromQtKey(e.key(), e.modifiers());
}

}  // namespace korvex
