// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_lookup.hpp"

namespace tagweiser {

void DayLookup::setState(std::optional<Area> state) {
    if (state == state_) return;
    state_ = state;
    calendar_.reset();
}

const CalendarYear& DayLookup::yearOf(DateSerial date) {
    const int year = decodeDate(date).year;
    if (!calendar_ || calendar_->year() != year) calendar_.emplace(year, Scope::forWindow(state_));
    return *calendar_;
}

}  // namespace tagweiser
