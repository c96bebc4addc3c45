// A year for planning: its public holidays (of a state or nationwide), its bridges and
// what each day is.  The overview on the command line and the year window read it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/bridge_days.hpp"

namespace tagweiser {

enum class PlanMark : std::uint8_t {
    Workday,
    Weekend,         // Saturday, or a Sunday that is no holiday
    PublicHoliday,   // a full public holiday
    PartialHoliday,  // a holiday in part of the state, or in some states
    BridgeDay,       // a working day of a bridge
};

class YearPlan {
  public:
    // A year outside 1..9999 raises DateError.
    YearPlan(int year, std::optional<State> state);

    int year() const noexcept { return holidays_.year(); }
    const HolidayYear& holidays() const noexcept { return holidays_; }
    const std::vector<Bridge>& bridges() const noexcept { return bridges_; }
    // For a day of the year; DateError for another year's day.
    PlanMark mark(DateSerial day) const;
    // The day's kind as the program names it (None for a plain day).
    DayKind kind(DateSerial day) const;

  private:
    int dayIndex(DateSerial day) const;

    HolidayYear holidays_;
    std::vector<Bridge> bridges_;
    std::array<bool, 367> bridgeDay_{};
};

}  // namespace tagweiser
