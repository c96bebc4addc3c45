// SPDX-License-Identifier: GPL-3.0-or-later
// The requests to end that come as signals (SIGTERM from a logout or a kill, SIGHUP
// from a closed terminal, SIGINT from Ctrl+C in it): the program ends as on Escape,
// handing its clipboard on, instead of dying with the text.
#pragma once

#include <functional>

class QObject;

namespace tagweiser::platform {

// Calls onEnd from the event loop for each such signal, while owner lives.  Windows has
// none of them for a window program: nothing is watched there.
void watchEndSignals(QObject* owner, const std::function<void()>& onEnd);

}  // namespace tagweiser::platform
