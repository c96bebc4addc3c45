// SPDX-License-Identifier: GPL-3.0-or-later
// The days off around a year: weekends and full public holidays (partial ones too when
// asked) of the year before, the year and the year after, so that a run of free days
// can reach across the turn of the year.  Days outside 1..9999 are not free.
#pragma once

#include <optional>
#include <string>

#include "calendar/calendar_year.hpp"

namespace tagweiser {

class FreeDays {
  public:
    explicit FreeDays(const CalendarYear& year, bool partlyFree = false);

    bool isFree(DateSerial d) const;
    // The names of a full public holiday's feasts, empty for any other day.
    std::string holidayNames(DateSerial d) const;

  private:
    const CalendarYear* yearOf(DateSerial d) const;

    const CalendarYear& year_;
    std::optional<CalendarYear> before_, after_;
    bool partlyFree_;
};

}  // namespace tagweiser
