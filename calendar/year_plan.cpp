// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/year_plan.hpp"

namespace tagweiser {

YearPlan::YearPlan(int year, std::optional<Area> state)
    : days_(year, Scope::forPlanning(state)), bridges_(bridgeDays(days_)) {
    // A bridge never crosses New Year's Day, a holiday everywhere.
    for (std::size_t i = 0; i < bridges_.size() && i < 255; ++i)
        for (DateSerial d = bridges_[i].first; d <= bridges_[i].last; ++d)
            bridgeOfDay_[static_cast<std::size_t>(days_.dayIndex(d))] =
                static_cast<std::uint8_t>(i + 1);
}

const Bridge* YearPlan::bridgeOf(DateSerial day) const {
    const int doy = days_.dayIndex(day);
    const std::uint8_t i = bridgeOfDay_[static_cast<std::size_t>(doy)];
    return i == 0 ? nullptr : &bridges_[i - 1U];
}

DayRoles YearPlan::roles(DateSerial day) const {
    const DayRoles roles = dayRoles(days_, days_.dayIndex(day));
    const Bridge* b = bridgeOf(day);
    if (b == nullptr) return roles;
    return roles.with(b->worthTaking() ? DayRole::Bridge : DayRole::BridgeLight);
}

}  // namespace tagweiser
