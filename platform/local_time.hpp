// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's broken-down time, in the thread-safe form each system has.
#pragma once

#include <ctime>

namespace tagweiser::platform {

std::tm localTime(std::time_t t);
std::tm utcTime(std::time_t t);

}  // namespace tagweiser::platform
