// The keyboard through hidraw: names from sysfs, transfers through hidapi.
// Quirks worked around here:
// - hidapi lists one entry per top-level collection only in some versions
//   (0.13 does, 0.14 does not), in an order of its own. The names are built
//   from each node's report descriptor and USB interface as sysfs gives
//   them instead (SysfsHidraw, describeNode), so they never depend on the
//   hidapi version.
// - hidraw gives every open file of a node every input report, so when two
//   channels sit on one node, or one node carries several collections, each
//   reader keeps only its own: the event channel the input reports of its
//   collection (by report id), the command channel the data reports
//   (classifyInputReport).
// - Unnumbered input reports arrive without the id byte; they get id 0 back so
//   the layer above always sees the 65-byte layout.
// - hidapi's reads cannot be woken: a reader blocked in one only returns when
//   a report comes or its time runs out. The event channel is therefore read
//   from the hidraw node directly, whose descriptor the event reader sleeps
//   on in one poll() together with its wake-up handle.

#include "platform/linux/HidapiBackend.h"

#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <mutex>

#include "platform/DeviceDescription.h"
#include "platform/HidNames.h"
#include "platform/linux/HidrawChannel.h"
#include "platform/linux/SysfsHidraw.h"

namespace korvex {

namespace {

// The command channel, through hidapi.
class HidapiChannel final : public HidChannel {
public:
    explicit HidapiChannel(hid_device* dev) : m_dev(dev) {}
    ~HidapiChannel() override { hid_close(m_dev); }

    bool setFeature(std::span<const std::uint8_t> r) override {
        return hid_send_feature_report(m_dev, r.data(), r.size()) >= 0;
    }
    bool getFeature(std::span<std::uint8_t> r) override {
        return hid_get_feature_report(m_dev, r.data(), r.size()) > 0;
    }
    bool write(std::span<const std::uint8_t> r) override { return hid_write(m_dev, r.data(), r.size()) >= 0; }

    ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds timeout) override {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::array<std::uint8_t, 128> raw{};
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() < 0) left = std::chrono::milliseconds(0);
            int n = hid_read_timeout(m_dev, raw.data(), raw.size(), int(left.count()));
            if (n < 0) return ReadResult::Error;
            if (n == 0) return ReadResult::Timeout;
            std::span<const std::uint8_t> got(raw.data(), std::size_t(n));
            if (toDataReport(got, buf)) return ReadResult::Ok;
            // Another collection's report on a shared node: keep waiting for ours.
        }
    }

private:
    hid_device* m_dev;
};

class HidapiBackend final : public HidBackend {
public:
    HidapiBackend() {
        static std::once_flag once;
        std::call_once(once, [] { hid_init(); });
    }

    std::vector<HidDeviceInfo> enumerate() override {
        std::vector<HidDeviceInfo> list;
        for (const auto& node : scanHidrawNodes("/sys/class/hidraw", "/dev"))
            for (auto& entry : describeNode(node)) list.push_back(std::move(entry));
        return list;
    }

    std::optional<HidAttributes> probe(const HidDeviceInfo& info) override {
        if (!info.node) return std::nullopt;
        hid_device* dev = hid_open_path(nodePathOf(info.path).c_str());
        if (!dev) return std::nullopt;
        hid_close(dev);
        return HidAttributes{info.node->vendorId, info.node->productId};
    }

    std::unique_ptr<HidChannel> open(const HidDeviceInfo& info) override {
        if (info.name.find(kKeyboard.eventFilter) != std::string::npos && info.collection) {
            const int fd = ::open(nodePathOf(info.path).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return nullptr;
            return makeHidrawEventChannel(fd, info.collection->reportIds(ReportKind::Input));
        }
        hid_device* dev = hid_open_path(nodePathOf(info.path).c_str());
        if (!dev) return nullptr;
        return std::make_unique<HidapiChannel>(dev);
    }

    OpenFailure whyNotOpenable(const HidDeviceInfo& info) override {
        // hidapi keeps no errno for a failed open; the node is opened the same
        // way (read and write) once more to ask the kernel.
        const int fd = ::open(nodePathOf(info.path).c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return OpenFailure::None;
        }
        switch (errno) {
            case ENOENT:
            case ENODEV:
            case ENXIO:
                return OpenFailure::NotFound;
            case EACCES:
            case EPERM:
                return OpenFailure::Permission;
            case EBUSY:
                return OpenFailure::Busy;
            default:
                return OpenFailure::Other;
        }
    }

    std::vector<std::pair<std::string, std::string>> versions() override {
        std::vector<std::pair<std::string, std::string>> v{{"hidapi", hid_version_str()}};
        struct utsname u {};
        if (::uname(&u) == 0)
            v.emplace_back("kernel", std::string(u.sysname) + " " + u.release + " " + u.machine);
        return v;
    }
};

}  // namespace

std::unique_ptr<HidBackend> makeHidapiBackend() {
    return std::make_unique<HidapiBackend>();
}

}  // namespace korvex
