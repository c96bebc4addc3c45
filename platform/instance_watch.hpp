// Later starts' requests, taken from the event loop: the running window never waits for
// a start, and the instance wakes the program only when one comes.
#pragma once

#include <functional>

#include "platform/single_instance.hpp"

class QObject;

namespace tagweiser::platform {

// Calls onRequest for every later start's request, while owner lives.  A start that
// connects and sends nothing is dropped after a short while.
void watchInstanceRequests(InstanceServer& server, QObject* owner,
                           std::function<void(InstanceRequest)> onRequest);

}  // namespace tagweiser::platform
