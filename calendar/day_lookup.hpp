// What is on any day: the year calendar of the day's year (with the chosen state's
// public holidays when there is one), built when first asked and kept until a day of
// another year is asked for: the window's feast line and its grid's colours and
// tooltips, which move from year to year with the selection.
#pragma once

#include <optional>

#include "calendar/year_calendar.hpp"

namespace tagweiser {

class DayLookup {
  public:
    explicit DayLookup(std::optional<State> state = std::nullopt) : state_(state) {}

    std::optional<State> state() const { return state_; }
    void setState(std::optional<State> state);

    // DateError for a day outside 1 January 1 .. 31 December 9999.
    DayInfo at(DateSerial date);

  private:
    std::optional<State> state_;
    std::optional<YearCalendar> calendar_;
};

}  // namespace tagweiser
