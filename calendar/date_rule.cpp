// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/date_rule.hpp"

#include "calendar/easter.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {

std::optional<int> DateRule::dayIn(int year) const {
    if (year < kMinYear || year > kMaxYear) throw DateError();
    switch (kind_) {
        case Kind::None:
            return std::nullopt;
        case Kind::Fixed:
            return dayOfYear(encodeDate(year, month_, day_));
        case Kind::OnOrBefore: {
            const DateSerial d = encodeDate(year, month_, day_);
            return dayOfYear(d - (dayOfWeek(d) - weekday_ + 7) % 7) + days_;
        }
        case Kind::OnOrAfter: {
            const DateSerial d = encodeDate(year, month_, day_);
            return dayOfYear(d + (weekday_ - dayOfWeek(d) + 7) % 7) + days_;
        }
        case Kind::FromEaster:
        case Kind::Naefels:
            break;
    }
    const auto easter = easterSunday(year);
    if (!easter) return std::nullopt;
    const int e = dayOfYear(encodeDate(*easter));
    if (kind_ == Kind::FromEaster) return e + days_;
    const DateSerial april1 = encodeDate(year, 4, 1);
    const int thursday = dayOfYear(april1 + (5 - dayOfWeek(april1) + 7) % 7);
    return thursday == e - 3 ? thursday + 7 : thursday;
}

}  // namespace tagweiser
