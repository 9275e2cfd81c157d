#pragma once
// The window's log categories. Routine events are debug messages, silent
// unless QT_LOGGING_RULES turns them on, e.g. QT_LOGGING_RULES="korvex.*.debug=true";
// problems are warnings and always reach stderr.

#include <QLoggingCategory>

namespace korvex {

Q_DECLARE_LOGGING_CATEGORY(lcDevice)  // korvex.device: the keyboard arriving and leaving, reads, Apply, reset
Q_DECLARE_LOGGING_CATEGORY(lcFiles)   // korvex.files: saving keymap.bin and the macros
Q_DECLARE_LOGGING_CATEGORY(lcUi)      // korvex.ui: the window's pictures, the autostart entry

}  // namespace korvex
