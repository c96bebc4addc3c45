// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/state_holidays.hpp"

#include "calendar/feast_days.hpp"
#include "calendar/holiday_rules.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {

FirstHolidayDay firstHolidayDay(Country c) noexcept {
    switch (c) {
        case Country::DE:
            return {1990, 10, 3};
        case Country::AT:
            return {1967, 1, 1};
        case Country::CH:
            break;
    }
    return {1994, 1, 1};
}

int HolidayList::dayOf(DayKind kind) const {
    if (const auto offset = daysAfterEaster(kind)) return easter_ + *offset;
    return dayOfFeast(year_, kind).value_or(0);
}

void HolidayList::add(DayKind kind, Holiday holiday, std::string_view where) {
    if (countsFromEaster(kind) && !hasEaster()) return;
    addOn(dayOf(kind), kind, holiday, where);
}

void HolidayList::addOn(int dayOfYear, DayKind kind, Holiday holiday,
                        std::string_view where) noexcept {
    if (dayOfYear < firstKnown_ || list_.count == list_.days.size()) return;
    list_.days[list_.count++] = {static_cast<std::int16_t>(dayOfYear), kind, holiday, where};
}

StateHolidays stateHolidays(int year, int easterDayOfYear, State state) {
    const Country country = countryOf(state);
    const FirstHolidayDay first = firstHolidayDay(country);
    if (year < first.year) return {};
    const int firstKnown =
        year == first.year ? dayOfYear(encodeDate(year, first.month, first.day)) : 1;
    HolidayList list(year, easterDayOfYear, firstKnown);
    switch (country) {
        case Country::DE:
            addGermanHolidays(list, state);
            break;
        case Country::AT:
            addAustrianHolidays(list, state);
            break;
        case Country::CH:
            addSwissHolidays(list, state);
            break;
    }
    return list.list();
}

}  // namespace tagweiser
