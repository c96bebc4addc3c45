// What is on any day: the working calendar of the day's year, with the public holidays
// of the chosen state when there is one, built when first asked and kept until a day
// of another year is asked for.  The command line, the window's feast line, the grid's
// colours and the calendar export all ask here.
#pragma once

#include <optional>

#include "calendar/feast_calendar.hpp"
#include "calendar/state_holidays.hpp"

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
    std::optional<WorkingCalendar> calendar_;
    std::optional<StateCalendar> stateCalendar_;
};

}  // namespace tagweiser
