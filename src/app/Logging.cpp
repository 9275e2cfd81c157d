#include "app/Logging.h"

namespace korvex {

// Info and above by default: debug lines only when asked for.
Q_LOGGING_CATEGORY(lcDevice, "korvex.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "korvex.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "korvex.ui", QtInfoMsg)

}  // namespace korvex
