// SPDX-License-Identifier: GPL-3.0-or-later
// A year for planning: its public holidays (of a state or nationwide), its bridges and
// the roles of each day.  The overview on the command line, the year window and the
// printed year read it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/bridge_days.hpp"
#include "calendar/day_roles.hpp"

namespace tagweiser {

class YearPlan {
  public:
    // A year outside 1..9999 raises DateError.  Without a state: nationwide.
    YearPlan(int year, std::optional<Area> state);

    int year() const noexcept { return days_.year(); }
    std::optional<Area> state() const noexcept { return days_.scope().area(); }
    const CalendarYear& days() const noexcept { return days_; }
    const std::vector<Bridge>& bridges() const noexcept { return bridges_; }
    // For a day of the year; DateError for another year's day.  A day of a bridge worth
    // taking is a Bridge, of another a BridgeLight.
    DayRoles roles(DateSerial day) const;
    // The bridge a day of leave belongs to; nullptr for any other day.
    const Bridge* bridgeOf(DateSerial day) const;

  private:
    CalendarYear days_;
    std::vector<Bridge> bridges_;
    std::array<std::uint8_t, 367> bridgeOfDay_{};  // 1 + the bridge's index, 0 for none
};

}  // namespace tagweiser
