/*
 * Builds the system's HID backend by passing straight through to the hidapi one.
 */
#include "platform/SystemHid.h"
#include "platform/linux/HidapiBackend.h"

namespace korvex {

std::unique_ptr<HidBackend> makeSystemHidBackend() { return makeHidapiBackend(); }

}  // namespace korvex
