#include "app/SystemHid.h"

#ifdef KORVEX_HAVE_HIDAPI
#include "platform/linux/HidapiBackend.h"
#endif

namespace korvex {

namespace {
// A build without hidapi sees no keyboard and says so (tray balloon, warning
// in the window); --simulate still works.
class NoHardwareBackend final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};
}  // namespace

std::unique_ptr<HidBackend> makeSystemHidBackend() {
#ifdef KORVEX_HAVE_HIDAPI
    return makeHidapiBackend();
#else
    return std::make_unique<NoHardwareBackend>();
#endif
}

}  // namespace korvex
