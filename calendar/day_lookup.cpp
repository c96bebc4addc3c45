#include "calendar/day_lookup.hpp"

namespace tagweiser {

void DayLookup::setState(std::optional<State> state) {
    if (state == state_) return;
    state_ = state;
    stateCalendar_.reset();
}

DayInfo DayLookup::at(DateSerial date) {
    const int year = decodeDate(date).year;
    if (state_) {
        if (!stateCalendar_ || stateCalendar_->year() != year)
            stateCalendar_.emplace(*state_, year);
        return stateCalendar_->dayInfo(date);
    }
    if (!calendar_ || calendar_->year() != year) calendar_.emplace(year);
    return calendar_->dayInfo(date);
}

}  // namespace tagweiser
