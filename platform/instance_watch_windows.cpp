// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTimer>
#include <QWinEventNotifier>

#include "platform/instance_watch.hpp"
#include "platform/single_instance_windows.hpp"

namespace tagweiser::platform {
namespace {

constexpr int kSilenceMilliseconds = 2000;

}  // namespace

void watchInstanceRequests(InstanceServer& server, QObject* owner, InstanceHandler onRequest) {
    InstanceServer::Channel& pipe = server.channel();
    auto* notifier = new QWinEventNotifier(pipe.waitable(), owner);
    auto* limit = new QTimer(notifier);
    limit->setSingleShot(true);
    limit->setInterval(kSilenceMilliseconds);
    QObject::connect(limit, &QTimer::timeout, notifier, [&pipe] {
        if (pipe.busy()) pipe.dropStalled();
    });
    QObject::connect(notifier, &QWinEventNotifier::activated, owner,
                     [&pipe, limit, handler = std::move(onRequest)] {
                         const std::optional<InstanceRequest> request = pipe.serve();
                         if (!pipe.busy())
                             limit->stop();
                         else if (!limit->isActive())
                             limit->start();
                         if (request)
                             handler(*request, {});  // Windows: AllowSetForegroundWindow instead
                     });
}

}  // namespace tagweiser::platform
