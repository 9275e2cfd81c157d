/*
 * Turns udev's netlink messages about USB devices into DeviceChange values. The factory opens the
 * udev context and a filtered monitor, then hands both to a watcher that releases them when
 * destroyed. The owner waits on fd() and calls receive() to drain what has queued up.
 */
#include <libudev.h>

#include "platform/DeviceWatcher.h"

namespace korvex {

namespace {

class UdevWatcher final : public DeviceWatcher {
public:
    UdevWatcher(udev* u, udev_monitor* m) : m_udev(u), m_monitor(m) {}
    ~UdevWatcher() override {
        // The monitor was made from the context, so it is released first.
        udev_monitor_unref(m_monitor);
        udev_unref(m_udev);
    }
    int fd() const override { return udev_monitor_get_fd(m_monitor); }
    std::vector<DeviceChange> receive() override {
        std::vector<DeviceChange> changes;
        // The monitor's socket is non-blocking: this returns null once drained.
        while (udev_device* d = udev_monitor_receive_device(m_monitor)) {
            // udev returns null for an attribute the event lacks, and a string_view cannot be
            // built from null. Events that classifyUevent gives no value for are dropped.
            auto text = [](const char* s) { return std::string_view(s ? s : ""); };
            if (auto c = classifyUevent(text(udev_device_get_action(d)), text(udev_device_get_subsystem(d)),
                                        text(udev_device_get_devtype(d))))
                changes.push_back(*c);
            udev_device_unref(d);
        }
        return changes;
    }

private:
    udev* m_udev;
    udev_monitor* m_monitor;
};

}  // namespace

std::unique_ptr<DeviceWatcher> makeUdevWatcher(std::string* error) {
    udev* u = udev_new();
    if (!u) {
        if (error) *error = "cannot reach udev; plugging and unplugging the keyboard will not be noticed";
        return nullptr;
    }
    udev_monitor* m = udev_monitor_new_from_netlink(u, "udev");
    // The filter goes in before receiving starts, so events of other subsystems do not reach the
    // queue.
    if (!m || udev_monitor_filter_add_match_subsystem_devtype(m, "usb", "usb_device") < 0 ||
        udev_monitor_enable_receiving(m) < 0) {
        if (m) udev_monitor_unref(m);
        udev_unref(u);
        if (error) *error = "cannot watch USB devices through udev; plugging and unplugging will not be noticed";
        return nullptr;
    }
    return std::make_unique<UdevWatcher>(u, m);
}

}  // namespace korvex
