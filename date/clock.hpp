// The system clock: today's local date and the current UTC time.  The only place of
// the core that asks the C library for the time.
#pragma once

#include <string>

#include "date/civil_date.hpp"

namespace tagweiser {

// Today's local date.  Tests and scripts fix "today" with setTodayOverride.
DateSerial today();
void setTodayOverride(DateSerial serial) noexcept;
void clearTodayOverride() noexcept;

// The current time in UTC as an iCalendar time stamp, e.g. "20240101T120000Z".
std::string utcTimestamp();

}  // namespace tagweiser
