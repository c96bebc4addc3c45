// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_calendar.hpp"

#include "calendar/easter.hpp"

namespace tagweiser {

FeastCalendar::FeastCalendar(int year, bool working) : year_(year) {
    if (year < kMinYear || year > kMaxYear) throw DateError();
    const int w = dayOfWeek(encodeDate(year_, 1, 1));
    for (int i = w == 1 ? 1 : 9 - w; i <= 366; i += 7)
        days_[static_cast<std::size_t>(i)] = DayKind::Sunday;
    const auto easter = easterSunday(year_);
    if (easter) easter_ = dayOfYear(encodeDate(*easter));
    for (const KindInfo& k : allKinds()) {
        const bool marks = k.table == TableMark::Feasts ||
                           (k.table == TableMark::FeastsWithEaster && easter_ != 0) ||
                           (k.table == TableMark::Working && working);
        if (!marks) continue;
        if (const auto day = k.rule.dayIn(year_); day && *day >= 1 && *day <= 366)
            days_[static_cast<std::size_t>(*day)] = k.kind;
    }
}

int FeastCalendar::dayIndex(int month, int day) const {
    return dayOfYear(encodeDate(year_, month, day));
}

}  // namespace tagweiser
