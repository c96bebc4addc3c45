// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen German states and their public holidays (gesetzliche Feiertage), by year.
//
// The rules hold from 3 October 1990, when the states became those of today's Germany;
// earlier days are unknown.  Each rule with the law it comes from is listed in
// docs/holidays.md.  The feasts counted from Easter exist only in the years that have an
// Easter in the feast table (1582..2199).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/day_kind.hpp"

namespace tagweiser {

enum class State : std::uint8_t { BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH };

inline constexpr std::array<State, 16> kAllStates = {
    State::BW, State::BY, State::BE, State::BB, State::HB, State::HH, State::HE, State::MV,
    State::NI, State::NW, State::RP, State::SL, State::SN, State::ST, State::SH, State::TH};

// The two-letter code («BY»), exactly as written (upper case); nullopt for anything else.
std::optional<State> stateFromCode(std::string_view code) noexcept;
std::string_view code(State s) noexcept;
// «Bayern».
std::string_view name(State s) noexcept;

// The first day the states' rules hold.
inline constexpr int kFirstHolidayYear = 1990;
inline constexpr int kFirstHolidayMonth = 10, kFirstHolidayDay = 3;

// One public holiday of a state: its day of the year, its kind and whether it holds in
// the whole state or in parts (where: the index of the text that says which).
struct StateHoliday {
    std::int16_t dayOfYear = 0;
    DayKind kind = DayKind::None;
    Holiday holiday = Holiday::Yes;
    std::uint8_t where = 0;
};

// The public holidays of a state in a year, in the order the rules give them (none
// before 3 October 1990).  easterDayOfYear is 0 for a year without an Easter in the
// table.  Kept inline, no heap.
struct StateHolidays {
    std::array<StateHoliday, 24> days{};
    std::size_t count = 0;

    const StateHoliday* begin() const noexcept { return days.data(); }
    const StateHoliday* end() const noexcept { return days.data() + count; }
};

StateHolidays stateHolidays(int year, int easterDayOfYear, State state);

// For a holiday of part of a state: where it holds («nur in der Stadt Augsburg»).
std::string_view whereText(std::uint8_t where) noexcept;

}  // namespace tagweiser
