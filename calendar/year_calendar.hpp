// The calendar of one year as the program shows it: the working calendar's feasts and
// holidays and, with a state chosen, which days are public holidays there (without
// one, every day's Holiday is Unknown).  The one place that decides «with or without a
// state»: the window, the command line and the export all read a year through it.
#pragma once

#include <optional>

#include "calendar/feast_calendar.hpp"
#include "calendar/state_holidays.hpp"

namespace tagweiser {

class YearCalendar {
  public:
    // A year outside 1..9999 raises DateError.
    YearCalendar(int year, std::optional<State> state);

    int year() const noexcept { return calendar_.year(); }
    std::optional<State> state() const noexcept { return state_; }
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

    WorkingCalendar calendar_;
    std::optional<State> state_;
    StateHolidays holidays_;
};

}  // namespace tagweiser
