// SPDX-License-Identifier: GPL-3.0-or-later
// German texts for the system's error numbers, for messages the user reads.
#pragma once

#include <string>

namespace tagweiser::platform {

// The reason behind an errno value, in German; "unbekannter Fehler (N)" for the rest.
std::string errorText(int error);

}  // namespace tagweiser::platform
