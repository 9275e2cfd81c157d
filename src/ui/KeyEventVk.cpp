#include "ui/KeyEventVk.h"

#include <QKeyEvent>

#include "keys/NativeKeys.h"

namespace korvex {

namespace {

// X11 key symbols from here up name keys that type no character (function,
// editing, modifier and pad keys, the XF86 media keys).
constexpr quint32 kFirstFunctionKeysym = 0xfd00;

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
// AZERTY), the signs from the digit row, the punctuation keys and the letter
// block. Any other character, or a key from the pad, says nothing here.
bool mayType(std::uint8_t vk, const QKeyEvent& e) {
    const int key = e.key();
    if (e.modifiers() & Qt::KeypadModifier) return true;
    const bool oem = (vk >= 186 && vk <= 192) || (vk >= 219 && vk <= 223) || vk == 226;
    const bool letter = vk >= 'A' && vk <= 'Z';
    const bool digit = vk >= '0' && vk <= '9';
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return letter || oem;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return digit;
    if (vkFromTypedKeysym(e.nativeVirtualKey()) != 0) return letter || digit || oem;
    // A key that types nothing (a function or media key the tables do not
    // know) does not sit where a key types characters.
    if (e.nativeVirtualKey() >= kFirstFunctionKeysym) return !(letter || digit || oem || vk == ' ');
    return true;
}

// What a virtual keyboard's key stands for: the key its symbol is typed with.
std::uint8_t vkFromSymbol(const QKeyEvent& e) {
    if (const std::uint8_t typed = vkFromTypedKeysym(e.nativeVirtualKey())) return typed;
    return vkFromQtKey(e.key(), e.modifiers());
}

}  // namespace

std::uint8_t vkForKeyEvent(const QKeyEvent& e) {
    // A symbol that names one key (F5, Home, Right Shift, pad 1) is that key
    // on every layout and under every keymap, a virtual keyboard's included.
    if (const std::uint8_t named = vkFromKeysym(e.nativeVirtualKey())) return named;
    const std::uint8_t positional = vkFromNativeKeycode(e.nativeScanCode());
    if (positional && !mayType(positional, e))
        // A letter from the digit row, a digit from Esc, F20 from U: the
        // keymap is not the keyboard's own but one a virtual keyboard brought
        // (wtype, on-screen keyboards and remote desktops number their keys in
        // their own order). The symbol tells the key, if any.
        return vkFromSymbol(e);
    if (positional) return positional;
    // No keycode (a synthetic event, another platform), or one no keyboard
    // has (a virtual keyboard's): the symbol, when it tells a key.
    if (e.nativeScanCode() == 0 || e.nativeVirtualKey() != 0) return vkFromSymbol(e);
    return 0;
}

}  // namespace korvex
