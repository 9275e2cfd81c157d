#include "app/SystemHid.h"

#if __has_include("platform/linux/HidapiBackend.h")
#include "platform/linux/HidapiBackend.h"
#define KORVEX_HAVE_HIDAPI_BACKEND 1
#endif

namespace korvex {

namespace {
// Until the build provides the hidraw backend, the program sees no keyboard
// and says so (tray balloon, warning in the window); --simulate still works.
class NoHardwareBackend final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};
}  // namespace

std::unique_ptr<HidBackend> makeSystemHidBackend() {
#ifdef KORVEX_HAVE_HIDAPI_BACKEND
    return makeHidapiBackend();
#else
    return std::make_unique<NoHardwareBackend>();
#endif
}

}  // namespace korvex
