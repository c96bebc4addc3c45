// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/date_rule.hpp"

#include <array>

#include "calendar/easter.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

// Days of the year before each month, in a common year.
constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

YearBasis YearBasis::of(int year) {
    if (year < kMinYear || year > kMaxYear) throw DateError();
    YearBasis b;
    b.year = year;
    b.leap = isLeap(year);
    b.newYearWeekday = dayOfWeek(encodeDate(year, 1, 1));
    // dayOf reads leap, so leap must be set before this line. Without an Easter in the table
    // easter stays 0, which dayIn takes as none.
    if (const auto e = easterSunday(year)) b.easter = b.dayOf(e->month, e->day);
    return b;
}

int YearBasis::dayOf(int month, int day) const noexcept {
    // 1 March is 59 + 1 = 60, and 61 in a leap year.
    return kDaysBefore[static_cast<std::size_t>(month - 1)] + day + (leap && month > 2 ? 1 : 0);
}

std::optional<int> DateRule::dayIn(const YearBasis& y) const noexcept {
    switch (kind_) {
        case Kind::None:
            return std::nullopt;
        case Kind::Fixed:
            return y.dayOf(month_, day_);
        case Kind::OnOrBefore: {
            const int d = y.dayOf(month_, day_);
            // The + 7 keeps the remainder from being negative: with d a Sunday (1) and a Wednesday
            // (4) wanted, (1 - 4 + 7) % 7 goes back 4 days.
            return d - (y.weekdayOf(d) - weekday_ + 7) % 7 + days_;
        }
        case Kind::OnOrAfter: {
            const int d = y.dayOf(month_, day_);
            return d + (weekday_ - y.weekdayOf(d) + 7) % 7 + days_;
        }
        case Kind::FromEaster:
            if (y.easter == 0) return std::nullopt;
            return y.easter + days_;
        case Kind::Naefels:
            break;
    }
    if (y.easter == 0) return std::nullopt;
    const int april1 = y.dayOf(4, 1);
    const int thursday = april1 + (5 - y.weekdayOf(april1) + 7) % 7;
    // Easter less 3 is Maundy Thursday. In 2021 Easter was day 94 and the first Thursday of April
    // day 91, so the pilgrimage fell on day 98, 8 April.
    return thursday == y.easter - 3 ? thursday + 7 : thursday;
}

}  // namespace tagweiser
