// SPDX-License-Identifier: GPL-3.0-or-later
// What a day is to the eye: the roles every view draws (the month grid, the year
// overview, the printed page, the terminal), each with its own palette, so that one mark
// means one thing everywhere.
//
//   Sunday, Saturday   the weekend
//   Feast              a feast drawn as such (before the country's holidays are known:
//                      every feast of the table but the regional ones)
//   WorkingFeast       a feast that is a working day: before the holidays are known a
//                      regional one, after that any feast that is no full holiday
//   Holiday            a full public holiday
//   PartialHoliday     a holiday in part of the state, or in some states (also a
//                      WorkingFeast: most people work)
//   Bridge, BridgeLight a working day of a bridge worth taking, or of another bridge
//   SchoolHoliday      a day of the school holidays (a band that hides none of the others)
//   Leave              a day of a stretch of the user's leave (a mark of its own)
//   Today, Selected
#pragma once

#include <cstdint>

#include "calendar/calendar_year.hpp"

namespace tagweiser {

enum class DayRole : std::uint16_t {
    Sunday = 1U << 0,
    Saturday = 1U << 1,
    Feast = 1U << 2,
    WorkingFeast = 1U << 3,
    Holiday = 1U << 4,
    PartialHoliday = 1U << 5,
    Bridge = 1U << 6,
    BridgeLight = 1U << 7,
    Today = 1U << 8,
    Selected = 1U << 9,
    SchoolHoliday = 1U << 10,
    Leave = 1U << 11,
};

class DayRoles {
  public:
    constexpr DayRoles() noexcept = default;
    constexpr bool has(DayRole r) const noexcept {
        return (bits_ & static_cast<std::uint16_t>(r)) != 0;
    }
    constexpr DayRoles with(DayRole r) const noexcept {
        DayRoles d;
        d.bits_ = static_cast<std::uint16_t>(bits_ | static_cast<std::uint16_t>(r));
        return d;
    }
    constexpr DayRoles withIf(DayRole r, bool condition) const noexcept {
        return condition ? with(r) : *this;
    }
    friend constexpr bool operator==(DayRoles, DayRoles) noexcept = default;

  private:
    std::uint16_t bits_ = 0;
};

// The roles of a day of the year that come from the calendar: the weekend, its feasts
// and holidays (no bridge, today or selection).
DayRoles dayRoles(const CalendarYear& year, int dayOfYear) noexcept;

// The role that gives a day's text its colour, in the order every view follows: a
// holiday, a partial holiday, a Sunday, a working-day feast, a feast; Plain otherwise.
enum class TextRole : std::uint8_t { Plain, Holiday, PartialHoliday, Sunday, WorkingFeast, Feast };
TextRole textRole(DayRoles roles) noexcept;

}  // namespace tagweiser
