// SPDX-License-Identifier: GPL-3.0-or-later
// Where each feast and holiday falls in a year, by its rule: fixed days, the Sundays
// counted back from Christmas Eve, the Wednesday before 23 November, the Swiss days
// counted from the Sundays of September, and the days
// counted from Easter, which exist only in the years with an Easter in the table
// (1582..2199).  The feast table of a year (FeastCalendar) marks the same days; this is
// what the date reader and the holiday rules ask, in any year 1..9999.
#pragma once

#include <optional>

#include "calendar/day_kind.hpp"

namespace tagweiser {

// Day of year (1..366) of the kind in the year; nullopt for a kind counted from Easter
// in a year without one, for None and for Sunday.  DateError outside 1..9999.
std::optional<int> dayOfFeast(int year, DayKind kind);

// Whether the kind's day depends on Easter (the Näfelser Fahrt moves with Holy Week).
bool countsFromEaster(DayKind kind) noexcept;

// For a feast a fixed number of days after Easter Sunday: that number.
constexpr std::optional<int> daysAfterEaster(DayKind k) noexcept {
    switch (k) {
        case DayKind::ShroveMonday:
            return -48;
        case DayKind::ShroveTuesday:
            return -47;
        case DayKind::AshWednesday:
            return -46;
        case DayKind::GoodFriday:
            return -2;
        case DayKind::EasterSunday:
            return 0;
        case DayKind::EasterMonday:
            return 1;
        case DayKind::Ascension:
            return 39;
        case DayKind::WhitSunday:
            return 49;
        case DayKind::WhitMonday:
            return 50;
        case DayKind::CorpusChristi:
            return 60;
        default:
            return std::nullopt;
    }
}

}  // namespace tagweiser
