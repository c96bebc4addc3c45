// SPDX-License-Identifier: GPL-3.0-or-later
// What each country's holiday rules write into a state's list of holidays; the rules of
// Germany, Austria and Switzerland each live in their own file.
#pragma once

#include "calendar/feast_days.hpp"
#include "calendar/state_holidays.hpp"

namespace tagweiser {

class HolidayList {
  public:
    HolidayList(int year, int easterDayOfYear, int firstKnownDay) noexcept
        : year_(year), easter_(easterDayOfYear), firstKnown_(firstKnownDay) {}

    int year() const noexcept { return year_; }
    bool hasEaster() const noexcept { return easter_ != 0; }
    // The kind's day in the year, if the year has it (those counted from Easter only with
    // an Easter).
    void add(DayKind kind, Holiday holiday = Holiday::Yes, std::string_view where = {}) {
        if (const auto offset = daysAfterEaster(kind)) {
            if (hasEaster()) addOn(easter_ + *offset, kind, holiday, where);
        } else if (const auto day = dayOfFeast(year_, kind)) {
            addOn(*day, kind, holiday, where);
        }
    }
    // The kind on a day of the year.
    void addOn(int dayOfYear, DayKind kind, Holiday holiday = Holiday::Yes,
               std::string_view where = {}) noexcept {
        if (dayOfYear < firstKnown_ || list_.count == list_.days.size()) return;
        list_.days[list_.count++] = {static_cast<std::int16_t>(dayOfYear), kind, holiday, where};
    }
    const StateHolidays& list() const noexcept { return list_; }

  private:
    int year_;
    int easter_;
    int firstKnown_;
    StateHolidays list_;
};

void addGermanHolidays(HolidayList& list, State state);
void addAustrianHolidays(HolidayList& list, State state);
void addSwissHolidays(HolidayList& list, State state);

}  // namespace tagweiser
