// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock: today's local date, the time to the next local midnight and the
// current UTC time.  The one place that asks the system for the time; the local-time
// conversions of each system are in clock_posix.cpp and clock_windows.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "date/civil_date.hpp"

namespace tagweiser::platform {

// Today's local date.  Tests and scripts fix "today" with setTodayOverride, or start a
// clock that runs from a given moment with setRunningClock.
DateSerial today();
void setTodayOverride(DateSerial serial) noexcept;
// From now on the clock reads day at msOfDay and runs on with the steady clock.
void setRunningClock(DateSerial day, std::int32_t msOfDay) noexcept;
void clearTodayOverride() noexcept;

// Milliseconds from now to the next local midnight, at least 1.
std::int64_t msUntilNextMidnight();

// The real-time clock in milliseconds since 1970-01-01 UTC (what timers on the wall
// clock are set by).
std::int64_t realTimeMs();

// The current time in UTC as an iCalendar time stamp, e.g. "20240101T120000Z".
std::string utcTimestamp();

// Tests replace the steady clock that a running clock runs on (milliseconds from any
// fixed point); nullptr restores the real one.
using SteadyClock = std::int64_t (*)();
void setSteadyClockForTests(SteadyClock clock) noexcept;

}  // namespace tagweiser::platform
