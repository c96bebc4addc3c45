// SPDX-License-Identifier: GPL-3.0-or-later
// What is on any day as the window shows it: the year of the day's year, read with the
// chosen state's holidays or, without one, the feast table alone; built when first
// asked and kept until a day of another year is asked for.  The window's feast line and
// its grid's colours and tooltips move from year to year with the selection.
#pragma once

#include <optional>

#include "calendar/calendar_year.hpp"

namespace tagweiser {

class DayLookup {
  public:
    explicit DayLookup(std::optional<Area> state = std::nullopt) : state_(state) {}

    std::optional<Area> state() const { return state_; }
    void setState(std::optional<Area> state);

    // The year of the day (1 January 1 .. 31 December 9999, else DateError), with the
    // day's index in it.
    const CalendarYear& yearOf(DateSerial date);

  private:
    std::optional<Area> state_;
    std::optional<CalendarYear> calendar_;
};

}  // namespace tagweiser
