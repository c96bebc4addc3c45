// SPDX-License-Identifier: GPL-3.0-or-later
// The church year and the working calendar of one year, as a table of day kinds.
//
// Both are filled once in the constructor from the kinds' own rules (day_kind.hpp), in
// the order the kinds list them, kept inline (no heap) and read-only afterwards.  Years
// are taken as written, 1..9999; only 1582..2199 have an Easter.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/day_kind.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {

// Whether a table marks a kind of that mark in a year: the feast table its feasts (those
// after Epiphany only with an Easter), the working calendar also its own.
constexpr bool marks(TableMark mark, const YearBasis& year, bool working) noexcept {
    return mark == TableMark::Feasts || (mark == TableMark::FeastsWithEaster && year.easter != 0) ||
           (mark == TableMark::Working && working);
}

// Sundays, Good Friday to Corpus Christi from Easter, Advent, Christmas, Epiphany, All
// Saints and the Assumption.  A later mark replaces an earlier one on the same day;
// without an Easter only the Sundays and 6 January are marked.
class FeastCalendar {
  public:
    // A year outside 1..9999 raises DateError.
    explicit FeastCalendar(int year) : FeastCalendar(YearBasis::of(year), false) {}

    int year() const noexcept { return year_; }
    // Day of year of Easter Sunday, 0 when the year has no Easter in the table.
    int easterDayOfYear() const noexcept { return easter_; }

    // Day of year of (year(), month, day); DateError when that day does not exist.
    int dayIndex(int month, int day) const;
    // Kind by day of year 1..366 (366 is None or a Sunday mark in a common year).
    DayKind kindAt(int dayOfYear) const noexcept {
        return dayOfYear >= 1 && dayOfYear <= 366 ? days_[static_cast<std::size_t>(dayOfYear)]
                                                  : DayKind::None;
    }

  protected:
    // With working: the working calendar's rows as well.
    FeastCalendar(const YearBasis& basis, bool working);

  private:
    int year_ = 0;
    std::array<DayKind, 367> days_{};  // index 0 unused
    int easter_ = 0;
};

// The feast calendar plus New Year, the carnival days, May Day, Unity Day and New
// Year's Eve, which win over the feasts on the days they share.
class WorkingCalendar : public FeastCalendar {
  public:
    explicit WorkingCalendar(int year) : FeastCalendar(YearBasis::of(year), true) {}
    explicit WorkingCalendar(const YearBasis& year) : FeastCalendar(year, true) {}
};

}  // namespace tagweiser
