#pragma once
// The answer to an asynchronous D-Bus call, handed to `take` on `context`'s
// thread when it comes: the reply, or an error message (the callee's error,
// or the call's own time limit passing). Nothing is handed over once
// `context` is gone.
//
// The context's thread.

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <functional>
#include <utility>

namespace korvex {

inline void whenAnswered(const QDBusPendingCall& call, QObject* context,
                         std::function<void(const QDBusMessage&)> take) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [take = std::move(take)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         take(w->reply());
                     });
}

}  // namespace korvex
