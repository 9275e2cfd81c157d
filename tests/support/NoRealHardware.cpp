// Linked into every test program in place of the system's HID backend: a test
// that would open a real keyboard stops here, loudly, instead.
#include <cstdio>
#include <cstdlib>

#include "platform/SystemHid.h"

namespace korvex {

std::unique_ptr<HidBackend> makeSystemHidBackend() {
    std::fputs("test reached the real HID backend; tests run on the virtual keyboard only\n", stderr);
    std::abort();
}

}  // namespace korvex
