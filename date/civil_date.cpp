// SPDX-License-Identifier: GPL-3.0-or-later
#include "date/civil_date.hpp"

#include <array>
#include <limits>

namespace tagweiser {
namespace {

constexpr std::array<int, 12> kMonthLength = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days between 1970-01-01 and 1899-12-30.
constexpr std::int32_t kUnixEpochSerial = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (Hinnant's days_from_civil).
// Exact for every year in -5879610..5879609; here only 1..9999 are passed, whose
// results lie within +-3 million and so fit 32 bits with room to spare.
constexpr std::int32_t daysFromCivil(int y, int m, int d) noexcept {
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;                                    // 0..399
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // 0..365
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // 0..146096
    return era * 146097 + doe - 719468;
}

// The inverse (Hinnant's civil_from_days), for the same range.
constexpr YearMonthDay civilFromDays(std::int32_t z) noexcept {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;                                       // 0..146096
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // 0..365
    const int mp = (5 * doy + 2) / 153;                                     // 0..11
    const int d = doy - (153 * mp + 2) / 5 + 1;                             // 1..31
    const int m = mp < 10 ? mp + 3 : mp - 9;                                // 1..12
    return YearMonthDay{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

static_assert(std::numeric_limits<DateSerial>::max() > kMaxSerial + 719468,
              "the serial range and the civil algorithm's offset fit the serial type");
static_assert(daysFromCivil(1899, 12, 30) == -kUnixEpochSerial);
static_assert(civilFromDays(kMinSerial - kUnixEpochSerial) == YearMonthDay{1, 1, 1});
static_assert(civilFromDays(kMaxSerial - kUnixEpochSerial) == YearMonthDay{9999, 12, 31});

}  // namespace

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw DateError();
    if (month == 2 && isLeap(year)) return 29;
    return kMonthLength[static_cast<std::size_t>(month - 1)];
}

DateSerial encodeDate(int year, int month, int day) {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        throw DateError();
    return daysFromCivil(year, month, day) + kUnixEpochSerial;
}

YearMonthDay decodeDate(DateSerial serial) {
    if (serial < kMinSerial || serial > kMaxSerial) throw DateError();
    return civilFromDays(serial - kUnixEpochSerial);
}

int dayOfWeek(DateSerial serial) noexcept {
    // Serial 1 (31 December 1899) was a Sunday.
    const std::int64_t r = (std::int64_t{serial} - 1) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r) + 1;
}

int dayOfYear(DateSerial serial) {
    const YearMonthDay d = decodeDate(serial);
    return static_cast<int>(serial - encodeDate(d.year, 1, 1)) + 1;
}

}  // namespace tagweiser
