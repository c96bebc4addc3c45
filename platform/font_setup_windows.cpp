// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no font configuration to read ahead: Qt asks the system for each font.
#include "platform/font_setup.hpp"

namespace tagweiser::platform {

std::optional<std::string> firstInstalledFamily(std::span<const char* const>) {
    return std::nullopt;
}

EarlyFontSetup::EarlyFontSetup(std::span<const char* const>) {}

void EarlyFontSetup::wait() {}

}  // namespace tagweiser::platform
