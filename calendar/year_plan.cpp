// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/year_plan.hpp"

namespace tagweiser {

YearPlan::YearPlan(int year, std::optional<Area> state)
    : days_(year, Scope::forPlanning(state)), bridges_(bridgeDays(days_)) {
    // A bridge never crosses New Year's Day, a holiday everywhere.
    for (const Bridge& b : bridges_)
        for (DateSerial d = b.first; d <= b.last; ++d)
            bridgeDay_[static_cast<std::size_t>(days_.dayIndex(d))] = true;
}

DayRoles YearPlan::roles(DateSerial day) const {
    const int doy = days_.dayIndex(day);
    return dayRoles(days_, doy).withIf(DayRole::Bridge, bridgeDay_[static_cast<std::size_t>(doy)]);
}

}  // namespace tagweiser
