// hidraw through hidapi. Quirks worked around here:
// - hidraw gives every open file of a node every input report, so when both
//   channels sit on one node each read skips the other channel's reports
//   (classifyInputReport).
// - Unnumbered input reports arrive without the id byte; they get id 0 back so
//   the layer above always sees the 65-byte layout.
// - hidapi lists one entry per top-level collection of an interface, all with
//   the same path; the entry's rank within its path becomes "colNN".

#include "platform/linux/HidapiBackend.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/DeviceDescription.h"
#include "platform/HidNames.h"

namespace korvex {

namespace {

class HidapiChannel final : public HidChannel {
public:
    HidapiChannel(hid_device* dev, bool eventChannel) : m_dev(dev), m_event(eventChannel) {}
    ~HidapiChannel() override { hid_close(m_dev); }

    bool setFeature(std::span<const std::uint8_t> r) override {
        return hid_send_feature_report(m_dev, r.data(), r.size()) >= 0;
    }
    bool getFeature(std::span<std::uint8_t> r) override { return hid_get_feature_report(m_dev, r.data(), r.size()) > 0; }
    bool write(std::span<const std::uint8_t> r) override { return hid_write(m_dev, r.data(), r.size()) >= 0; }

    ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds timeout) override {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::array<std::uint8_t, 128> raw{};
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() < 0) left = std::chrono::milliseconds(0);
            int n = hid_read_timeout(m_dev, raw.data(), raw.size(), int(left.count()));
            if (n < 0) return ReadResult::Error;
            if (n == 0) return ReadResult::Timeout;
            std::span<const std::uint8_t> got(raw.data(), std::size_t(n));
            InputReportKind kind = classifyInputReport(got);
            if (m_event && kind == InputReportKind::Event) {
                std::fill(buf.begin(), buf.end(), std::uint8_t(0));
                std::copy_n(got.begin(), std::min(buf.size(), got.size()), buf.begin());
                return ReadResult::Ok;
            }
            if (!m_event && toDataReport(got, buf)) return ReadResult::Ok;
            // Someone else's report on a shared node: keep waiting for ours.
        }
    }

private:
    hid_device* m_dev;
    bool m_event;
};

class HidapiBackend final : public HidBackend {
public:
    HidapiBackend() {
        static std::once_flag once;
        std::call_once(once, [] { hid_init(); });
    }

    std::vector<HidDeviceInfo> enumerate() override {
        std::vector<HidDeviceInfo> list;
        hid_device_info* all = hid_enumerate(0, 0);
        std::map<std::string, int> perPath;
        for (hid_device_info* i = all; i; i = i->next) ++perPath[i->path];
        std::map<std::string, int> rank;
        for (hid_device_info* i = all; i; i = i->next) {
            int collection = ++rank[i->path];
            int count = perPath[i->path];
            HidDeviceInfo info;
            // The same node may hold several channels; the collection rides along after '#'.
            info.path = std::string(i->path) + (count > 1 ? "#" + std::to_string(collection) : "");
            info.name = describeHidInterface(i->vendor_id, i->product_id, i->interface_number, collection, count);
            list.push_back(std::move(info));
        }
        hid_free_enumeration(all);
        return list;
    }

    std::optional<HidAttributes> probe(const HidDeviceInfo& info) override {
        hid_device* dev = hid_open_path(nodeOf(info).c_str());
        if (!dev) return std::nullopt;
        hid_close(dev);
        // hidapi has no attribute call on an open handle; the name carries them.
        unsigned vid = 0, pid = 0;
        if (std::sscanf(info.name.c_str(), "vid_%4x&pid_%4x", &vid, &pid) != 2) return std::nullopt;
        return HidAttributes{std::uint16_t(vid), std::uint16_t(pid)};
    }

    std::unique_ptr<HidChannel> open(const HidDeviceInfo& info) override {
        hid_device* dev = hid_open_path(nodeOf(info).c_str());
        if (!dev) return nullptr;
        bool event = info.name.find(kKeyboard.eventFilter) != std::string::npos;
        return std::make_unique<HidapiChannel>(dev, event);
    }

private:
    static std::string nodeOf(const HidDeviceInfo& info) { return info.path.substr(0, info.path.find('#')); }
};

}  // namespace

std::unique_ptr<HidBackend> makeHidapiBackend() { return std::make_unique<HidapiBackend>(); }

}  // namespace korvex
