// SPDX-License-Identifier: GPL-3.0-or-later
// Bridge days (Brückentage): the working days between a holiday and a weekend that turn
// a few days of leave into a long break.
//
// A bridge is a maximal run of 1 to 4 consecutive working days with a free day directly
// before and after it (see CalendarYear::isFree).  Its free period runs from the first
// day of the free block before it to the last day of the block after it; the lookups
// cross the turn of the year, and a bridge belongs to the year of its first working day.
#pragma once

#include <string>
#include <vector>

#include "calendar/calendar_year.hpp"

namespace tagweiser {

// The first year with bridges: the states' rules hold from 3 October 1990.
inline constexpr int kFirstBridgeYear = 1991;

struct Bridge {
    DateSerial first = 0, last = 0;  // the working days taken as leave
    DateSerial freeFrom = 0, freeTo = 0;
    // The public holidays in the free period, in date order, every feast of each day.
    std::vector<std::string> holidays;

    int leaveDays() const noexcept { return last - first + 1; }
    int freeDays() const noexcept { return freeTo - freeFrom + 1; }
    // Worth taking: one day of leave, or free days at least 2.5 times the days of leave
    // (the others are marked lightly).
    bool worthTaking() const noexcept {
        return leaveDays() == 1 || 2 * freeDays() >= 5 * leaveDays();
    }
    friend bool operator==(const Bridge&, const Bridge&) = default;
};

// The bridges of a year (1..9999; none before 1991), in date order; a scope without
// holidays has none.
std::vector<Bridge> bridgeDays(int year, Scope scope);
// The same for a year at hand (its neighbours are read here).
std::vector<Bridge> bridgeDays(const CalendarYear& year);

}  // namespace tagweiser
