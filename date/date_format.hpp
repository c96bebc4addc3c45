// SPDX-License-Identifier: GPL-3.0-or-later
// Date-pattern formatter: turns a date (and optional time of day) into text.
//
// Pattern language (letters case-insensitive):
//   d dd            day of month, without / with leading zero
//   ddd dddd        short / long weekday name
//   ddddd           the locale's short date format
//   dddddd          the locale's long date format (longer runs of d: the same)
//   m mm            month number; minutes when the nearest specifier before is h
//   mmm mmmm        short / long month name (longer runs of m: long name)
//   y yy            two-digit year; yyy and longer runs: four-digit year
//   e ee            year of the era (Gregorian: the year; ee pads to two digits)
//   g gg            the era's name (longer runs: the same)
//   h hh            hour (12-hour clock when am/pm, a/p or ampm follows before the next h)
//   n nn            minute; s ss second; z zzz millisecond (zz pads to two digits)
//   t tt            the locale's short / long time format
//   c               short date, then a space and the long time when there is a time part
//   am/pm a/p       "am"/"pm" or "a"/"p" in the case written; ampm: the locale's designators
//   /  :            the locale's date / time separator
//   "text" 'text'   copied without the quotes; an unterminated quote runs to the end
//   empty pattern   the same as c
// Every other byte is copied unchanged (a lone a, UTF-8 sequences, punctuation), except
// NUL bytes, which are dropped.  Runs of h, n, s longer than two act as two digits.
// The locale's own formats (ddddd, dddddd, c, t, tt) are expanded one level deep: inside
// a locale format they add nothing, so no format can recurse.  Formatting is linear in
// the pattern's length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "date/civil_date.hpp"
#include "date/locale_data.hpp"

namespace tagweiser {

inline constexpr std::int32_t kMillisecondsPerDay = 86'400'000;

// A day serial with an optional time of day.  A value whose time is 0 (midnight) has no
// time part, as with the floating-point serials this mirrors.
struct DateTime {
    DateSerial day = 0;
    std::int32_t msOfDay = 0;  // 0 .. kMillisecondsPerDay - 1
};

// Appends the formatted value to out.  Raises DateError only for a day outside
// 1 January 1 .. 31 December 9999.
void appendDate(std::string& out, std::string_view pattern, DateTime value,
                const LocaleData& locale);
std::string formatDate(std::string_view pattern, DateTime value, const LocaleData& locale);
inline std::string formatDate(std::string_view pattern, DateSerial day, const LocaleData& locale) {
    return formatDate(pattern, DateTime{day, 0}, locale);
}

}  // namespace tagweiser
