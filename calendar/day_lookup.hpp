// SPDX-License-Identifier: GPL-3.0-or-later
// What is on any day as the window shows it: the plan of the day's year, read with the
// chosen area's holidays or, without one, Germany's as a whole, with the layers the
// window draws; built when first asked and kept until a day of another year is asked
// for.  The window's feast line and its grid's colours and tooltips move from year to
// year with the selection.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calendar/year_plan.hpp"

namespace tagweiser {

class DayLookup {
  public:
    explicit DayLookup(std::optional<Area> state = std::nullopt, Layers layers = {})
        : state_(state), layers_(layers) {}

    std::optional<Area> state() const { return state_; }
    void setState(std::optional<Area> state);
    // The state's school holidays, for the SchoolHolidays layer; none: the layer is empty.
    void setSchoolHolidays(std::shared_ptr<const SchoolHolidays> school);
    const std::shared_ptr<const SchoolHolidays>& schoolHolidays() const { return school_; }
    // Where the Leave layer's days of a year come from (the kept plan); none: no leave.
    void setLeaveSource(std::function<std::vector<LeaveDay>(int year)> source);
    // Reads the year's layers again when next asked (the kept leave changed).
    void forget() { plan_.reset(); }

    // The plan of the day's year (1 January 1 .. 31 December 9999, else DateError).
    const YearPlan& planOf(DateSerial date);
    const CalendarYear& yearOf(DateSerial date) { return planOf(date).days(); }

  private:
    std::optional<Area> state_;
    Layers layers_;
    std::shared_ptr<const SchoolHolidays> school_;
    std::function<std::vector<LeaveDay>(int)> leaveSource_;
    std::vector<LeaveDay> leave_;  // the plan's year's, which the plan points to
    std::optional<YearPlan> plan_;
};

}  // namespace tagweiser
