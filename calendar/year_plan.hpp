// SPDX-License-Identifier: GPL-3.0-or-later
// A year as the views draw it: its feasts and holidays (of the chosen area, or without
// one of Germany as a whole) and the layers of days a view asks for (the bridges, the
// school holidays, the user's leave), with
// the roles of each day.  The month grid, the terminal's overview, the year window and
// the printed year read it; each asks for the layers it draws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/bridge_days.hpp"
#include "calendar/layer.hpp"
#include "calendar/leave_plan.hpp"
#include "calendar/school_holidays.hpp"

namespace tagweiser {

class YearPlan {
  public:
    // A year outside 1..9999 raises DateError.  Without an area: Germany as a whole.
    // The school holidays are the state's (the SchoolHolidays layer has none without
    // them or without a state).
    // The Leave layer draws the given days of leave (none without them).
    YearPlan(int year, std::optional<Area> area, Layers layers,
             const SchoolHolidays* school = nullptr, const std::vector<LeaveDay>* leave = nullptr);

    int year() const noexcept { return days_.year(); }
    // The area as it was asked for; none for Germany without a chosen area.
    std::optional<Area> area() const noexcept { return area_; }
    const CalendarYear& days() const noexcept { return days_; }
    // The bridges of the year (with the Bridges layer; none without it).
    const std::vector<Bridge>& bridges() const noexcept { return bridges_; }
    // The layers drawn, in the order they were built.
    std::span<const LayerDays> layers() const noexcept { return layers_; }

    // The layer, if the plan draws it.
    const LayerDays* layer(Layer which) const noexcept;

    // For a day of the year; DateError for another year's day: its calendar roles and
    // those of the layers' spans that hold it.
    DayRoles roles(DateSerial day) const;
    // The spans of the layers that hold the day, in the layers' order.
    std::vector<const Span*> spansOn(DateSerial day) const;
    // The bridge a day of leave belongs to; nullptr for any other day.
    const Bridge* bridgeOf(DateSerial day) const;

  private:
    std::optional<Area> area_;
    CalendarYear days_;
    std::vector<Bridge> bridges_;
    std::vector<LayerDays> layers_;
};

}  // namespace tagweiser
