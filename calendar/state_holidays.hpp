// SPDX-License-Identifier: GPL-3.0-or-later
// The public holidays (gesetzliche Feiertage) of Germany's states, Austria's Länder and
// Switzerland's cantons, by year.
//
// Each country's rules hold from a first day (Germany: 3 October 1990, when the states
// became those of today's Germany; Austria: 1967, the first year of its Nationalfeiertag
// as a day off; Switzerland: 1994, the first year of its federal holiday); earlier days
// are unknown.  Each rule with the law it comes from is listed in docs/holidays.md.  The
// feasts counted from Easter exist only in the years that have an Easter in the feast
// table (1582..2199).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/area.hpp"
#include "calendar/day_kind.hpp"

namespace tagweiser {

// The first day a country's rules hold.
struct FirstHolidayDay {
    int year, month, day;
};
FirstHolidayDay firstHolidayDay(Country c) noexcept;

// One public holiday of a state: its day of the year, its kind and whether it holds in
// the whole state or in parts (where: which parts, or for whom).
struct StateHoliday {
    std::int16_t dayOfYear = 0;
    DayKind kind = DayKind::None;
    Holiday holiday = Holiday::Yes;
    std::string_view where;
};

// The public holidays of a state in a year, in the order the rules give them (none
// before the country's first day).  easterDayOfYear is 0 for a year without an Easter in
// the table.  Kept inline, no heap.
struct StateHolidays {
    std::array<StateHoliday, 24> days{};
    std::size_t count = 0;

    const StateHoliday* begin() const noexcept { return days.data(); }
    const StateHoliday* end() const noexcept { return days.data() + count; }
};

StateHolidays stateHolidays(int year, int easterDayOfYear, State state);

}  // namespace tagweiser
