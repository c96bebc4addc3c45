// SPDX-License-Identifier: GPL-3.0-or-later
// The church year and the working calendar of one year, as a table of day kinds.
//
// Both are filled once in the constructor, kept inline (no heap) and read-only
// afterwards.  Years are taken as written, 1..9999; only 1582..2199 have an Easter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/day_kind.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {

// Sundays, Good Friday to Corpus Christi from Easter, Advent, Christmas, Epiphany, All
// Saints and the Assumption.  A later mark replaces an earlier one on the same day.
class FeastCalendar {
  public:
    // A year outside 1..9999 raises DateError.
    explicit FeastCalendar(int year);

    int year() const noexcept { return year_; }
    // Day of year of Easter Sunday, 0 when the year has no Easter in the table.
    int easterDayOfYear() const noexcept { return easter_; }

    // Day of year of (year(), month, day); DateError when that day does not exist.
    int dayIndex(int month, int day) const;
    DayKind dayKind(int month, int day) const {
        return days_[static_cast<std::size_t>(dayIndex(month, day))];
    }
    // Kind by day of year 1..366 (366 is None or a Sunday mark in a common year).
    DayKind kindAt(int dayOfYear) const noexcept {
        return dayOfYear >= 1 && dayOfYear <= 366 ? days_[static_cast<std::size_t>(dayOfYear)]
                                                  : DayKind::None;
    }

    // Day of year on which a feast of the year falls, also where a later mark took the
    // day (Ascension on 1 May) or the day has another name (the 4th Advent on 24
    // December); 0 when the year has no such day (no Easter, or a kind the calendar does
    // not mark) and for Sunday.
    int dayOfKind(DayKind k) const noexcept {
        const auto i = static_cast<std::size_t>(number(k));
        return i < kindDays_.size() && k != DayKind::Sunday ? kindDays_[i] : 0;
    }

  protected:
    void mark(int dayOfYear, DayKind k) noexcept {
        if (dayOfYear < 1 || dayOfYear > 366) return;
        days_[static_cast<std::size_t>(dayOfYear)] = k;
        note(dayOfYear, k);
    }
    // Records the day of a kind without marking it.
    void note(int dayOfYear, DayKind k) noexcept {
        if (const auto i = static_cast<std::size_t>(number(k)); i < kindDays_.size())
            kindDays_[i] = static_cast<std::int16_t>(dayOfYear);
    }

  private:
    int year_ = 0;
    std::array<DayKind, 367> days_{};          // index 0 unused
    std::array<std::int16_t, 65> kindDays_{};  // by kind number
    int easter_ = 0;
};

// The feast calendar plus New Year, the carnival days, May Day, Unity Day and New
// Year's Eve, which win over the feasts on the days they share.
class WorkingCalendar : public FeastCalendar {
  public:
    explicit WorkingCalendar(int year);
};

}  // namespace tagweiser
