// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_lookup.hpp"

namespace tagweiser {

void DayLookup::setState(std::optional<Area> state) {
    if (state == state_) return;
    state_ = state;
    plan_.reset();
}

void DayLookup::setSchoolHolidays(std::shared_ptr<const SchoolHolidays> school) {
    school_ = std::move(school);
    plan_.reset();
}

void DayLookup::setLeaveSource(std::function<std::vector<LeaveDay>(int year)> source) {
    leaveSource_ = std::move(source);
    plan_.reset();
}

const YearPlan& DayLookup::planOf(DateSerial date) {
    const int year = decodeDate(date).year;
    if (!plan_ || plan_->year() != year) {
        plan_.reset();
        leave_ = leaveSource_ ? leaveSource_(year) : std::vector<LeaveDay>{};
        plan_.emplace(year, state_, leaveSource_ ? layers_.with(Layer::Leave) : layers_,
                      school_.get(), &leave_);
    }
    return *plan_;
}

}  // namespace tagweiser
