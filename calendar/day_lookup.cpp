#include "calendar/day_lookup.hpp"

namespace tagweiser {

DayInfo DayLookup::at(DateSerial date) {
    return calendarOf(decodeDate(date).year).dayInfo(date);
}

const WorkingCalendar& DayLookup::calendarOf(int year) {
    if (!calendar_ || calendar_->year() != year) calendar_.emplace(year);
    return *calendar_;
}

}  // namespace tagweiser
