// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/end_signals.hpp"

namespace tagweiser::platform {

void watchEndSignals(QObject*, const std::function<void()>&) {}

}  // namespace tagweiser::platform
