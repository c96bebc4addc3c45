// The system clock: today's local date and the current UTC time.  The only place of
// the core that asks the C library for the time.
#pragma once

#include <cstdint>
#include <string>

#include "date/civil_date.hpp"

namespace tagweiser {

// Today's local date.  Tests and scripts fix "today" with setTodayOverride, or start a
// clock that runs from a given moment with setRunningClock.
DateSerial today();
void setTodayOverride(DateSerial serial) noexcept;
// From now on the clock reads day at msOfDay and runs on with real time.
void setRunningClock(DateSerial day, std::int32_t msOfDay) noexcept;
void clearTodayOverride() noexcept;

// Milliseconds from now to the next local midnight, at least 1.
std::int64_t msUntilNextMidnight();

// The current time in UTC as an iCalendar time stamp, e.g. "20240101T120000Z".
std::string utcTimestamp();

}  // namespace tagweiser
