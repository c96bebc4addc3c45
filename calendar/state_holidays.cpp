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
