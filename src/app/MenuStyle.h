#pragma once
// The look of the skinned windows' popup menus (the profile list's and the
// macro event list's), in the main window's dark colours.

#include <QString>

namespace korvex {

inline QString skinnedMenuStyle() {
    return QStringLiteral(
        "QMenu { background: rgb(24, 26, 31); color: white; border: 1px solid rgb(62, 67, 77); padding: 4px "
        "0; }"
        "QMenu::item { padding: 5px 28px 5px 18px; }"
        "QMenu::item:selected { background: rgb(150, 28, 37); }"
        "QMenu::item:disabled { color: rgb(110, 115, 125); }"
        "QMenu::separator { height: 1px; background: rgb(44, 48, 56); margin: 4px 8px; }");
}

}  // namespace korvex
