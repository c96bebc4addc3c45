// Gregorian date arithmetic on day serials.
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

// The message every refused encode (and every out-of-range decode) carries.
inline constexpr const char* kEncodeErrorMessage = "Ungültiges Argument zum Codieren des Datums";

class DateError : public std::invalid_argument {
  public:
    DateError() : std::invalid_argument(kEncodeErrorMessage) {}
};

struct DateRec {
    std::uint16_t day = 0;
    std::uint16_t month = 0;
    std::uint16_t year = 0;
    friend bool operator==(const DateRec&, const DateRec&) = default;
};

// Encodes a date; years 1..9999, months 1..12, days 1..month length, else DateError.
DateSerial encodeDate(int year, int month, int day);
// Decodes a serial in kMinSerial..kMaxSerial, else DateError.
DateRec decodeDate(DateSerial serial);
// 1 = Sunday .. 7 = Saturday; defined for every serial.
int dayOfWeek(DateSerial serial) noexcept;

// Today's local date.  Tests and scripts fix "today" with setTodayOverride.
DateSerial today();
void setTodayOverride(DateSerial serial) noexcept;
void clearTodayOverride() noexcept;

DateRec dateToRec(DateSerial serial);
// Widens the year with pivotYear, then encodes.
DateSerial recToDate(const DateRec& rec);

// 0..99 get the current century added (95 -> 2095 in 2024); 100 and above unchanged.
std::uint16_t centuryYear(std::uint16_t year);
// 50..99 -> 1950..1999, 0..49 -> 2000..2049; 100 and above unchanged.
constexpr std::uint16_t pivotYear(std::uint16_t year) noexcept {
    if (year >= 100) return year;
    return static_cast<std::uint16_t>(year >= 50 ? 1900 + year : 2000 + year);
}

constexpr bool isLeap(std::uint16_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Month lengths; a month outside 1..12 raises DateError.
int daysOfMonth(int month, std::uint16_t year);
// 1..366.
int dayOfYear(DateSerial serial);
// ISO 8601 week number, 1..53.
int weekOfYear(DateSerial serial);

// The ISO 8601 calendar date: "YYYY-MM-DD", or "YYYYMMDD" in the basic form.
std::string isoDate(DateSerial serial, bool basic = false);

}  // namespace tagweiser
