// SPDX-License-Identifier: GPL-3.0-or-later
// ISO 8601: week numbers and the calendar date as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "date/civil_date.hpp"

namespace tagweiser {

// The ISO 8601 week number, 1..53: weeks start on Monday, week 1 holds the year's
// first Thursday.
int weekOfYear(DateSerial serial);

// The day of the ISO week, 1 = Monday .. 7 = Sunday.
inline int isoWeekday(DateSerial serial) noexcept {
    return (dayOfWeek(serial) + 5) % 7 + 1;
}
// The Monday of the ISO week the day lies in.
inline DateSerial mondayOfWeek(DateSerial serial) noexcept {
    return serial - (isoWeekday(serial) - 1);
}

// The year the day's ISO week belongs to (the year of its Thursday).
inline int isoWeekYear(DateSerial serial) {
    return decodeDate(serial - isoWeekday(serial) + 4).year;
}

// The Monday of ISO week week of year; nullopt when the year has no such week (below 1,
// or 53 in a year of 52).
inline std::optional<DateSerial> mondayOfIsoWeek(int year, int week) {
    if (week < 1) return std::nullopt;
    const DateSerial monday = mondayOfWeek(encodeDate(year, 1, 4)) + 7 * (week - 1);
    if (isoWeekYear(monday) != year) return std::nullopt;
    return monday;
}

// "YYYY-MM-DD", or "YYYYMMDD" in the basic form.
std::string isoDate(DateSerial serial, bool basic = false);

// Reads "YYYY-MM-DD".  nullopt when the text is not of that form (or names year 0);
// a well-formed day that does not exist (2025-02-29, 2025-13-01) raises DateError.
std::optional<DateSerial> parseIsoDate(std::string_view text);

}  // namespace tagweiser
