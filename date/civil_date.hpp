// SPDX-License-Identifier: GPL-3.0-or-later
// Gregorian dates as day serials.
//
// A serial counts days from 30 December 1899 (day 0); 1 January 1 is -693593 and
// 31 December 9999 is 2958465.  Days of the week are numbered 1 = Sunday .. 7 = Saturday.
// Nothing here allocates.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tagweiser {

using DateSerial = std::int32_t;

inline constexpr DateSerial kMinSerial = -693593;  // 0001-01-01
inline constexpr DateSerial kMaxSerial = 2958465;  // 9999-12-31
inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// The message every refused encode (and every out-of-range decode) carries.
inline constexpr const char* kEncodeErrorMessage = "Ungültiges Argument zum Codieren des Datums";

// A day that does not exist.  Without a text it carries the encode message; the date
// reader and the tasks give the reason in German.
class DateError : public std::invalid_argument {
  public:
    DateError() : std::invalid_argument(kEncodeErrorMessage) {}
    explicit DateError(const std::string& reason) : std::invalid_argument(reason) {}
};

// A calendar date, fields in ISO order.
struct YearMonthDay {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

constexpr bool isLeap(int year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Length of a month; a month outside 1..12 raises DateError.
int daysInMonth(int year, int month);

// Years 1..9999, months 1..12, days 1..month length, else DateError.
DateSerial encodeDate(int year, int month, int day);
inline DateSerial encodeDate(const YearMonthDay& d) {
    return encodeDate(d.year, d.month, d.day);
}
// A serial in kMinSerial..kMaxSerial, else DateError.
YearMonthDay decodeDate(DateSerial serial);
// 1 = Sunday .. 7 = Saturday; defined for every serial.
int dayOfWeek(DateSerial serial) noexcept;
// 1..366.
int dayOfYear(DateSerial serial);

}  // namespace tagweiser
