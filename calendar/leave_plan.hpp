// SPDX-License-Identifier: GPL-3.0-or-later
// Leave (Urlaub): the days of leave that buy the most free days, and the stretches a
// plan of leave makes.
//
// Free days are weekends, the area's full public holidays (partial ones too with
// partlyFree) and leave.  A stretch is a maximal run of free days; a plan's value is the
// sum of the lengths of the stretches that hold leave, their free days past the range's
// and the year's ends included.  The best plan is found exactly, by dynamic programming
// over the days (no greedy fill): the highest value within the budget, among equal ones
// the one with less leave, then with fewer (so longer) stretches, then the earliest.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/calendar_year.hpp"
#include "calendar/layer.hpp"
#include "calendar/leave_file.hpp"
#include "calendar/school_holidays.hpp"

namespace tagweiser {

struct LeaveRequest {
    int year = 0;
    DateSerial from = 0, to = 0;      // leave only on these days of the year
    int days = 0;                     // at most so many days of leave, 1..60
    std::vector<DateSerial> fixed;    // taken already or given: leave, counted in days
    std::vector<DateSerial> blocked;  // days that cannot be leave
    int maxStretch = 0;               // no stretch with leave longer than this; 0: any
    bool partlyFree = false;          // partial holidays are free days
    bool inSchoolHolidays = false;    // leave only inside the school holidays
    bool halfDays = false;            // 24 and 31 December, as working days, cost half a day
};

struct LeaveStretch {
    DateSerial firstLeave = 0, lastLeave = 0;
    int leaveHalves = 0;  // the leave in it, in half days
    DateSerial freeFrom = 0, freeTo = 0;
    int freeDays() const noexcept { return freeTo - freeFrom + 1; }
    friend bool operator==(const LeaveStretch&, const LeaveStretch&) = default;
};

struct LeavePlan {
    std::vector<DateSerial> leave;  // in date order
    std::vector<LeaveStretch> stretches;
    int leaveHalves = 0;
    int freeDays = 0;  // the plan's value
};

// A request that cannot be asked (the command line's exit 2), in German, naming the
// day or the value.
class LeaveRequestError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

inline constexpr int kMostLeaveDays = 60;

// What the days of the year are to the plan: free, a working day, and what a day of
// leave costs.  The school holidays are needed with inSchoolHolidays.
// LeaveRequestError for a bad request; DateError when no plan is possible (no day can
// be leave, the fixed days break the longest stretch) or the year's holidays or school
// holidays are not known.
LeavePlan bestLeavePlan(const LeaveRequest& request, Scope scope,
                        const SchoolHolidays* school = nullptr);

// The stretches of the given days of leave (days of the year; a half day costs half).
LeavePlan leavePlanOf(int year, const std::vector<LeaveDay>& leave, Scope scope,
                      bool partlyFree = false);

// A plan's stretches as a layer: each from its first to its last day of leave, «Do
// 06.05.–Fr 07.05. · 2 Urlaubstage → 5 freie Tage».
LayerDays leaveLayer(const LeavePlan& plan);

// «12», or «12.5» for half days (the command line's field).
std::string halvesText(int halves);
// For people: «1 Urlaubstag», «3,5 Urlaubstage».
std::string leaveDaysText(int halves);

}  // namespace tagweiser
