#pragma once
// USB arrivals and removals from a DeviceWatcher, handed over on the window
// thread as its socket becomes readable.

#include <QObject>
#include <functional>
#include <memory>

#include "platform/DeviceWatcher.h"

class QSocketNotifier;

namespace korvex {

class DeviceWatch : public QObject {
public:
    DeviceWatch(QObject* parent, std::unique_ptr<DeviceWatcher> watcher,
                std::function<void(DeviceChange)> changed);
    ~DeviceWatch() override;
    // No more changes are handed over (the window ends).
    void stop();

private:
    std::unique_ptr<DeviceWatcher> m_watcher;
    QSocketNotifier* m_notifier;
};

}  // namespace korvex
