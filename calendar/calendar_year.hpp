// SPDX-License-Identifier: GPL-3.0-or-later
// One year as every view reads it: what each day is (its one kind, as the feast line
// names it), every feast and holiday on it, and whether it is a public holiday in the
// scope.  The window, the year overview, the PDF, the command line and the export all
// read a year through it.
//
// Years are taken as written, 1..9999.  Only 1582..2199 have an Easter and with it the
// feasts counted from Easter; in other years the table marks only what it has (Sundays,
// 6 January, New Year, May Day, Unity Day, New Year's Eve) and complete() is false.
// Holidays hold from the first day of the country's catalogue (Germany: 3 October 1990);
// earlier days are Holiday::Unknown.  A country's days carry its own names, and the
// table's kinds it does not have (Unity Day outside Germany) are plain days.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/feast_calendar.hpp"
#include "calendar/scope.hpp"

namespace tagweiser {

// A feast or holiday on a day, and whether it is a public holiday in the scope.
struct Feast {
    DayKind kind = DayKind::None;
    Holiday holiday = Holiday::Unknown;
    std::int16_t dayOfYear = 0;
    bool schoolFree = false;  // a day off for schools (and the Land's offices), no holiday
    std::string_view where;   // for Holiday::Partly: which parts, for whom (nationwide: the
                              // text every keeping state gives, if they agree)
    AreaSet fully = 0;        // nationwide: the states where it is a full holiday
    AreaSet somewhere = 0;    // nationwide: the states that keep it at all
};

class CalendarYear {
  public:
    // A year outside 1..9999 raises DateError.
    CalendarYear(int year, Scope scope);

    int year() const noexcept { return year_; }
    Scope scope() const noexcept { return scope_; }
    DateSerial firstDay() const noexcept { return jan1_; }
    int dayCount() const noexcept { return days_; }
    // Whether the year has every feast (an Easter in the table).
    bool complete() const noexcept { return complete_; }

    // 1..dayCount() for a day of this year; DateError for another year's.
    int dayIndex(DateSerial day) const;
    DateSerial dateAt(int dayOfYear) const noexcept { return jan1_ + dayOfYear - 1; }

    // The day's one kind: the table's, or the scope's holiday or named day where the
    // table has no holiday on that day (Reformation Day, the federal day of prayer,
    // Christmas in a year without an Easter); Sunday for a plain Sunday, None for a plain
    // day.
    DayKind kind(int dayOfYear) const noexcept { return kind_[at(dayOfYear)]; }
    // The kind the year table alone gives the day, whatever the scope's holidays.
    DayKind tableKind(int dayOfYear) const noexcept { return tableKind_[at(dayOfYear)]; }
    // Every feast and holiday of the day, its kind first; empty for a plain day or
    // Sunday.
    std::span<const Feast> feasts(int dayOfYear) const noexcept;
    // Whether the day is a public holiday in the scope (Unknown before the country's
    // rules hold).
    Holiday holiday(int dayOfYear) const noexcept { return holiday_[at(dayOfYear)]; }
    // A Saturday, a Sunday or a full public holiday.
    bool isFree(int dayOfYear) const noexcept;
    // The states that keep the day as a holiday at all (nationwide), fully or in part.
    AreaSet keptBy(int dayOfYear) const noexcept { return somewhere_[at(dayOfYear)]; }
    // For a partial holiday, as the command line's field says it: the state's text, or
    // nationwide the codes of the states that keep it, «BW, BY, ST», or the one text of
    // every state when each keeps it only for the same people; empty otherwise.
    std::string where(int dayOfYear) const;
    std::string where(const Feast& feast) const;
    // The kind's name as the scope's country writes it («Christtag» in Austria), short
    // as the feast line has it or written out as on paper.
    std::string_view nameOf(DayKind kind) const noexcept { return name(kind, scope_.country()); }
    std::string_view fullNameOf(DayKind kind) const noexcept {
        return fullName(kind, scope_.country());
    }
    // «1.Mai, Himmelfahrt»: the names of the day's feasts; with wanted, only those that
    // are that kind of holiday; with Naming::Full written out («1. Mai, Christi
    // Himmelfahrt»).
    enum class Naming : std::uint8_t { Short, Full };
    std::string feastNames(int dayOfYear, Naming naming = Naming::Short) const;
    std::string feastNames(int dayOfYear, Holiday wanted, Naming naming = Naming::Short) const;

  private:
    static std::size_t at(int dayOfYear) noexcept { return static_cast<std::size_t>(dayOfYear); }
    Feast& findOrAdd(int dayOfYear, DayKind kind);
    void readHolidays(const YearBasis& basis, int firstKnown);
    void settle(int firstKnown);

    int year_;
    Scope scope_;
    DateSerial jan1_;
    int days_;
    bool complete_ = false;
    std::array<DayKind, 367> kind_{};
    std::array<DayKind, 367> tableKind_{};
    std::array<Holiday, 367> holiday_{};
    std::array<AreaSet, 367> somewhere_{};    // nationwide
    std::array<std::uint16_t, 368> first_{};  // the day's feasts: feasts_[first_[d]..first_[d + 1])
    std::vector<Feast> feasts_;
};

// For the tasks that list feasts or holidays of a year: DateError with the reason when
// the year has not every feast (outside 1582..2199).
void requireCompleteYear(int year);

// The years whose holidays a country's catalogue knows: from the year of its first day,
// whole from the first year that begins after it, to its last.
struct KnownYears {
    int first = 0, firstWhole = 0, last = 0;
};
KnownYears knownYears(Country c) noexcept;
// For the tasks that read a year's holidays in an area: DateError saying from when the
// country's holidays are known, for a year before (with whole: before its first whole
// year, as free days across the year need), or after its last year.
void requireKnownHolidays(Area area, int year, bool whole = false);

}  // namespace tagweiser
