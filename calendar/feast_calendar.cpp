// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_calendar.hpp"

namespace tagweiser {

FeastCalendar::FeastCalendar(const YearBasis& basis, bool working) : year_(basis.year) {
    const int w = basis.newYearWeekday;
    for (int i = w == 1 ? 1 : 9 - w; i <= 366; i += 7)
        days_[static_cast<std::size_t>(i)] = DayKind::Sunday;
    easter_ = basis.easter;
    for (const KindInfo& k : allKinds()) {
        if (!marks(k.table, basis, working)) continue;
        if (const auto day = k.rule.dayIn(basis); day && *day >= 1 && *day <= 366)
            days_[static_cast<std::size_t>(*day)] = k.kind;
    }
}

int FeastCalendar::dayIndex(int month, int day) const {
    return dayOfYear(encodeDate(year_, month, day));
}

}  // namespace tagweiser
