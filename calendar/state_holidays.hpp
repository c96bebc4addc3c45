// The public holidays (gesetzliche Feiertage) of the sixteen German states, by year.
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

// The working calendar of a year with the public holidays of one state: days that
// are holidays there get Holiday::Yes or Partly, the other days No (Unknown before 3
// October 1990), and the state's own holidays that the working calendar lacks are
// marked with their kinds (Reformation Day, Repentance Day …).  Kept inline, no heap.
class StateCalendar {
  public:
    // A year outside 1..9999 raises DateError.
    StateCalendar(State state, int year);

    State state() const noexcept { return state_; }
    int year() const noexcept { return calendar_.year(); }
    // DateError for a day of another year.
    DayInfo dayInfo(DateSerial date) const;

    // Every marked day of the year in order: the working calendar's and the state's.
    template <class F>
    void forEachMarkedDay(F&& f) const {
        const DateSerial jan1 = encodeDate(year(), 1, 1);
        const int days = isLeap(year()) ? 366 : 365;
        for (int doy = 1; doy <= days; ++doy) {
            const DayInfo info = infoAt(jan1, doy);
            if (isMarked(info.kind)) f(info);
        }
    }

  private:
    DayInfo infoAt(DateSerial jan1, int doy) const;
    void markHolidays();

    WorkingCalendar calendar_;
    State state_;
    std::array<DayKind, 367> ownKinds_{};  // the state's holidays the table lacks (None: as there)
    std::array<Holiday, 367> holidays_{};
    std::array<std::uint8_t, 367> where_{};  // index into the texts of the partial holidays
};

}  // namespace tagweiser
