#include "platform/end_signals.hpp"

namespace tagweiser::platform {

void watchEndSignals(QObject*, const std::function<void()>&) {}

}  // namespace tagweiser::platform
