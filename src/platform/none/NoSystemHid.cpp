#include "platform/SystemHid.h"

namespace korvex {

namespace {
// A build without HID support sees no keyboard and says so (tray balloon,
// warning in the window, korvexctl's exit status 2); --simulate still works.
class NoHardwareBackend final : public HidBackend {
public:
    std::vector<HidDeviceInfo> enumerate() override { return {}; }
    std::optional<HidAttributes> probe(const HidDeviceInfo&) override { return std::nullopt; }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo&) override { return nullptr; }
};
}  // namespace

std::unique_ptr<HidBackend> makeSystemHidBackend() { return std::make_unique<NoHardwareBackend>(); }

}  // namespace korvex
