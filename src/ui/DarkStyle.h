#pragma once
// The skinned windows' dark look for the few standard Qt widgets the program
// shows: menus and message boxes. Built from the skin's palette. Window thread.

#include <QString>

class QWidget;

namespace korvex {

// A style sheet for a QMenu: dark panel, accent row under the mouse.
QString darkMenuStyleSheet();
// A style sheet for a QMessageBox or another small dialog.
QString darkDialogStyleSheet();
// Gives `menu` the dark look (also its submenus, which inherit the sheet).
void applyDarkMenu(QWidget* menu);
// The drawn windows' font family (Arial; Liberation Sans through fontconfig)
// for what Qt draws itself too: menus, message boxes, file choosers, the
// Automatic profiles window. Its size stays the desktop's. Once, at start.
void useLabelFontFamily();

}  // namespace korvex
