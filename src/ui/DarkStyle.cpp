/*
 * Builds Qt style sheet text from the palette's colours for menus and dialogs, sets the menu sheet
 * on a given widget, and switches the application's font to the label font's family.
 */
#include "ui/DarkStyle.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include "ui/Palette.h"
#include "ui/Picture.h"

namespace korvex {

namespace {

// Each arg() fills the lowest marker still open, so the order r, g, b matters.
QString css(palette::Colour c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace

QString darkMenuStyleSheet() {
    // The colours go in by position, %1 Panel to %8 Control, and a marker may recur: %3, the
    // border colour, also draws the separator.
    return QStringLiteral(
               "QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px 0; }"
               "QMenu::item { padding: 5px 22px 5px 22px; background: transparent; }"
               "QMenu::item:selected { background: %4; color: white; }"
               "QMenu::item:disabled { color: %5; }"
               "QMenu::separator { height: 1px; background: %3; margin: 4px 8px; }"
               "QMenu::indicator { width: 12px; height: 12px; left: 6px; }"
               "QMenu::indicator:checked { background: %6; border: 1px solid %7; border-radius: 2px; }"
               "QMenu::indicator:unchecked { background: %8; border: 1px solid %3; border-radius: 2px; }"
               // One of several (an exclusive group): round, as a radio button.
               "QMenu::indicator:exclusive:checked, QMenu::indicator:exclusive:unchecked { border-radius: 6px; }")
        .arg(css(palette::Panel), css(palette::Text), css(palette::ControlBorder), css(palette::AccentDark),
             css(palette::TextDim), css(palette::Accent), css(palette::AccentBright), css(palette::Control));
}

QString darkDialogStyleSheet() {
    // Numbered separately from the menu sheet: %3 is Control here, not the border. The focus rule
    // follows hover at equal weight, so a button with both gets the AccentBright border.
    return QStringLiteral(
               "QMessageBox, QDialog { background: %1; }"
               "QLabel { color: %2; }"
               "QPushButton { background: %3; color: %2; border: 1px solid %4; border-radius: 4px;"
               " padding: 5px 18px; min-width: 64px; }"
               "QPushButton:hover { border-color: %5; }"
               "QPushButton:focus { border: 1px solid %6; }"
               "QPushButton:pressed { background: %7; }")
        .arg(css(palette::Panel), css(palette::Text), css(palette::Control), css(palette::ControlBorder),
             css(palette::TextDim), css(palette::AccentBright), css(palette::AccentDark));
}

void applyDarkMenu(QWidget* menu) {
    // Replaces any sheet the widget already had; null is ignored.
    if (menu) menu->setStyleSheet(darkMenuStyleSheet());
}

void useLabelFontFamily() {
    QFont f = QApplication::font();
    // Only the family is taken, so the 15 passed here doesn't change the application font's size.
    f.setFamilies({LabelFont(15).family()});
    QApplication::setFont(f);
}

}  // namespace korvex
