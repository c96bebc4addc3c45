// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_roles.hpp"

namespace tagweiser {

DayRoles dayRoles(const CalendarYear& year, int dayOfYear) noexcept {
    const int doy = dayOfYear;
    const int dow = dayOfWeek(year.dateAt(doy));
    DayRoles r = DayRoles().withIf(DayRole::Sunday, dow == 1).withIf(DayRole::Saturday, dow == 7);
    const bool feast = !year.feasts(doy).empty();
    switch (year.holiday(doy)) {
        case Holiday::Yes:
            return r.with(DayRole::Holiday);
        case Holiday::Partly:
            return r.with(DayRole::PartialHoliday).with(DayRole::WorkingFeast);
        case Holiday::No:
            return r.withIf(DayRole::WorkingFeast, feast);
        case Holiday::Unknown:
            break;
    }
    // Before the country's holidays are known: by the table's kind.
    const DayKind k = year.kind(doy);
    if (!isFeast(k)) return r;
    return r.with(isRegional(k) ? DayRole::WorkingFeast : DayRole::Feast);
}

TextRole textRole(DayRoles r) noexcept {
    if (r.has(DayRole::Holiday)) return TextRole::Holiday;
    if (r.has(DayRole::PartialHoliday)) return TextRole::PartialHoliday;
    if (r.has(DayRole::Sunday)) return TextRole::Sunday;
    if (r.has(DayRole::WorkingFeast)) return TextRole::WorkingFeast;
    if (r.has(DayRole::Feast)) return TextRole::Feast;
    return TextRole::Plain;
}

}  // namespace tagweiser
