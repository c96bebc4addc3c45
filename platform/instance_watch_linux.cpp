// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "platform/instance_watch.hpp"
#include "platform/single_instance_linux.hpp"

namespace tagweiser::platform {
namespace {

constexpr int kSilenceMilliseconds = 2000;

using Handler = std::shared_ptr<InstanceHandler>;
// Set once the program was asked to end: later starts get no answer, so they wait for
// its end instead of being told a window that is going away takes their request.
using Ending = std::shared_ptr<bool>;

// A later start's connection: read when its byte comes, dropped when it sends nothing in
// time.
void watchConnection(int connection, QObject* owner, const Handler& onRequest,
                     const Ending& ending) {
    if (connection < 0) return;
    auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, owner);
    auto* limit = new QTimer(notifier);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, notifier, [notifier, connection] {
        notifier->setEnabled(false);
        dropInstanceConnection(connection);
        notifier->deleteLater();
    });
    QObject::connect(notifier, &QSocketNotifier::activated, owner,
                     [notifier, limit, connection, onRequest, ending] {
                         if (*ending) {
                             limit->stop();
                             notifier->setEnabled(false);
                             dropInstanceConnection(connection);
                             notifier->deleteLater();
                             return;
                         }
                         const InstanceRead read = readInstanceRequest(connection);
                         if (!read.done) return;
                         limit->stop();
                         notifier->setEnabled(false);
                         notifier->deleteLater();
                         if (!read.request) return;
                         if (*read.request == InstanceRequest::Quit) *ending = true;
                         (*onRequest)(*read.request, read.activationToken);
                     });
    limit->start(kSilenceMilliseconds);
}

}  // namespace

void watchInstanceRequests(InstanceServer& server, QObject* owner, InstanceHandler onRequest) {
    const Handler handler = std::make_shared<InstanceHandler>(std::move(onRequest));
    const Ending ending = std::make_shared<bool>(false);
    auto* requests = new QSocketNotifier(server.channel().listening, QSocketNotifier::Read, owner);
    QObject::connect(requests, &QSocketNotifier::activated, owner,
                     [&server, owner, handler, ending] {
                         const int connection = server.channel().accept();
                         if (*ending) {
                             if (connection >= 0) dropInstanceConnection(connection);
                             return;
                         }
                         watchConnection(connection, owner, handler, ending);
                     });
}

}  // namespace tagweiser::platform
