// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTimer>
#include <QWinEventNotifier>

#include "platform/instance_watch.hpp"

namespace tagweiser::platform {
namespace {

constexpr int kSilenceMilliseconds = 2000;

}  // namespace

void watchInstanceRequests(InstanceServer& server, QObject* owner, InstanceHandler onRequest) {
    auto* notifier = new QWinEventNotifier(server.waitable(), owner);
    auto* limit = new QTimer(notifier);
    limit->setSingleShot(true);
    limit->setInterval(kSilenceMilliseconds);
    QObject::connect(limit, &QTimer::timeout, notifier, [&server] {
        if (server.busy()) server.dropStalled();
    });
    QObject::connect(notifier, &QWinEventNotifier::activated, owner,
                     [&server, limit, handler = std::move(onRequest)] {
                         const std::optional<InstanceRequest> request = server.serve();
                         if (!server.busy())
                             limit->stop();
                         else if (!limit->isActive())
                             limit->start();
                         if (request)
                             handler(*request, {});  // Windows: AllowSetForegroundWindow instead
                     });
}

}  // namespace tagweiser::platform
