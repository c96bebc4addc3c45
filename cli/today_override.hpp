// SPDX-License-Identifier: GPL-3.0-or-later
// "Today" fixed or started from the environment, for scripts and tests:
// TAGWEISER_TODAY=YYYY-MM-DD fixes the day, TAGWEISER_NOW=YYYY-MM-DDTHH:MM:SS starts a
// clock that runs on from that moment.
#pragma once

#include "cli/request.hpp"

namespace tagweiser::cli {

// Whether the request reads the clock at all (--help does not, nor --feasts).
bool usesToday(const Request& request);

// Applies the environment's override; a malformed value raises UsageError.
void applyTodayOverride();

}  // namespace tagweiser::cli
