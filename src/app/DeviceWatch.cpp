/*
 * Turns readability of the watcher's descriptor into one callback per received change, until
 * stop() drops the watcher.
 */
#include "app/DeviceWatch.h"

#include <QSocketNotifier>
#include <utility>

namespace korvex {

DeviceWatch::DeviceWatch(QObject* parent, std::unique_ptr<DeviceWatcher> watcher,
                         std::function<void(DeviceChange)> changed)
    : QObject(parent), m_watcher(std::move(watcher)) {
    m_notifier = new QSocketNotifier(m_watcher->fd(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this, changed = std::move(changed)] {
        if (!m_watcher) return;
        for (DeviceChange c : m_watcher->receive()) changed(c);
    });
}

DeviceWatch::~DeviceWatch() = default;

void DeviceWatch::stop() {
    // Disabled before the watcher goes, so the notifier does not watch a descriptor whose owner no
    // longer exists.
    m_notifier->setEnabled(false);
    m_watcher.reset();
}

}  // namespace korvex
