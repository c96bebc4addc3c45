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
#include "calendar/layer.hpp"

namespace tagweiser {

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

// For the bridges of an area: DateError saying from when they are known, for a year
// before the first whole year of its country's holidays or after the last.
void requireBridgeYear(Area area, int year);

// The bridges of a year (1..9999; none outside the years whose holidays are known
// whole), in date order.
std::vector<Bridge> bridgeDays(int year, Scope scope);
// The same for a year at hand (its neighbours are read here).
std::vector<Bridge> bridgeDays(const CalendarYear& year);

// A bridge as one line: «Fr 07.05. · 1 Urlaubstag → 4 freie Tage», a longer one «Mo
// 03.05.–Mi 05.05. · 3 Urlaubstage → 6 freie Tage».
std::string bridgeText(const Bridge& bridge);

// The bridges as a layer: a Bridge span for a bridge worth taking, a BridgeLight one for
// another.
LayerDays bridgeLayer(const std::vector<Bridge>& bridges);

}  // namespace tagweiser
