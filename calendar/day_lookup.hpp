// What is on any day: the working calendar of the day's year, built when first asked
// and kept until a day of another year is asked for.  The command line, the window's
// feast line, the grid's colours and the calendar export all ask here.
#pragma once

#include <optional>

#include "calendar/feast_calendar.hpp"

namespace tagweiser {

class DayLookup {
  public:
    // DateError for a day outside 1 January 1 .. 31 December 9999.
    DayInfo at(DateSerial date);
    // The calendar of a year, from the cache when it holds that year.
    const WorkingCalendar& calendarOf(int year);

  private:
    std::optional<WorkingCalendar> calendar_;
};

}  // namespace tagweiser
