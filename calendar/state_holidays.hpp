// The sixteen German states and their public holidays (gesetzliche Feiertage), by year.
//
// The rules hold from 3 October 1990, when the states became those of today's Germany;
// earlier days are Holiday::Unknown.  Each rule with the law it comes from is listed in
// docs/holidays.md.  The feasts counted from Easter exist only in the years that have an
// Easter in the feast table (1582..2199).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/feast_calendar.hpp"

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

// Day of year of Repentance Day (the Wednesday before 23 November) in a year.
int repentanceDayOfYear(int year);

// Day of year of a holiday that only some states keep and the working calendar lacks
// (Reformation Day, Repentance Day, Women's Day …) in any year, whether a state keeps
// it then or not; 0 for other kinds.
int dayOfStateKind(int year, DayKind kind);

// The public holidays of one state in the year of a working calendar: days that are
// holidays there get Holiday::Yes or Partly, the other days No (Unknown before 3
// October 1990), and the state's own holidays that the working calendar lacks are
// marked with their kinds (Reformation Day, Repentance Day …).  Indexed by day of the
// year, 1..366.  Kept inline, no heap.
struct StateHolidays {
    std::array<DayKind, 367> ownKinds{};  // the state's holidays the table lacks (None: as there)
    std::array<Holiday, 367> holidays{};
    std::array<std::uint8_t, 367> where{};  // index into the texts of the partial holidays
    // For Holiday::Partly: where the holiday holds.
    std::string_view whereText(int dayOfYear) const noexcept;
};

StateHolidays stateHolidays(const WorkingCalendar& calendar, State state);

}  // namespace tagweiser
