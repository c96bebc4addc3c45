// SPDX-License-Identifier: GPL-3.0-or-later
// Later starts' requests, taken from the event loop: the running window never waits for
// a start, and the instance wakes the program only when one comes.
#pragma once

#include <functional>
#include <string>

#include "platform/single_instance.hpp"

class QObject;

namespace tagweiser::platform {

// Calls onRequest for every later start's request with the start's activation token
// (empty for none), while owner lives.  A start that connects and sends nothing is
// dropped after a short while.
using InstanceHandler = std::function<void(InstanceRequest, const std::string& token)>;
void watchInstanceRequests(InstanceServer& server, QObject* owner, InstanceHandler onRequest);

}  // namespace tagweiser::platform
