// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colour_mode.hpp"

namespace tagweiser::platform {

std::optional<bool> systemPrefersDark() {
    return std::nullopt;
}

// By value as on Windows, which keeps it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void watchColourMode(QObject*, std::function<void(bool)>) {}

void setDarkTitleBar(QWindow*, bool) {}

}  // namespace tagweiser::platform
