// One year's public holidays as planning sees them: for a chosen state, or nationwide
// (a day is a public holiday when it is one in all sixteen states, and partly one when
// it is a holiday in some of them only).  A free day is a Saturday, a Sunday or a full
// public holiday; a partial holiday is a working day.  Kept inline, no heap.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/state_holidays.hpp"

namespace tagweiser {

class HolidayYear {
  public:
    // A year outside 1..9999 raises DateError.  Before 3 October 1990 no day is a
    // holiday (the states' rules start then).
    HolidayYear(int year, std::optional<State> state);

    int year() const noexcept { return year_; }
    std::optional<State> state() const noexcept { return state_; }
    int dayCount() const noexcept { return days_; }
    DateSerial firstDay() const noexcept { return jan1_; }

    // By day of year 1..dayCount().
    Holiday holiday(int dayOfYear) const noexcept { return holiday_[at(dayOfYear)]; }
    // The day's kind as the program names it (the state's own holidays included).
    DayKind kind(int dayOfYear) const noexcept { return kind_[at(dayOfYear)]; }
    bool isFree(int dayOfYear) const noexcept;
    // For a partial holiday: where it holds (the state's text, or nationwide the codes
    // of the states that keep it, «BW, BY, ST»).
    std::string where(int dayOfYear) const;

  private:
    static std::size_t at(int dayOfYear) noexcept { return static_cast<std::size_t>(dayOfYear); }

    int year_;
    std::optional<State> state_;
    int days_;
    DateSerial jan1_;
    std::array<Holiday, 367> holiday_{};
    std::array<DayKind, 367> kind_{};
    StateHolidays stateDays_{};                // with a state: its texts of where
    std::array<std::uint16_t, 367> keptBy_{};  // nationwide: the states that keep it, one bit each
};

}  // namespace tagweiser
