#include "platform/SystemHid.h"

namespace korvex {

// A build without HID support sees no keyboard and says so (tray balloon,
// warning in the window, korvexctl's exit status 2); --simulate still works.
std::unique_ptr<HidBackend> makeSystemHidBackend() { return std::make_unique<NoHardwareBackend>(); }

}  // namespace korvex
