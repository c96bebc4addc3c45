// The church year and the working calendar of one year, as a table of day kinds.
//
// Both are filled once in the constructor, kept inline (no heap) and read-only afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "date/date_util.hpp"

namespace tagweiser {

using DayKind = std::uint8_t;

namespace kind {
inline constexpr DayKind kNone = 0;
inline constexpr DayKind kSunday = 1;
inline constexpr DayKind kGoodFriday = 2;
inline constexpr DayKind kEasterSunday = 3;
inline constexpr DayKind kEasterMonday = 4;
inline constexpr DayKind kAscension = 5;
inline constexpr DayKind kWhitSunday = 6;
inline constexpr DayKind kWhitMonday = 7;
inline constexpr DayKind kCorpusChristi = 8;
inline constexpr DayKind kRepentanceDay = 9;
inline constexpr DayKind kAdvent1 = 10;
inline constexpr DayKind kAdvent2 = 11;
inline constexpr DayKind kAdvent3 = 12;
inline constexpr DayKind kAdvent4 = 13;
inline constexpr DayKind kChristmasEve = 14;
inline constexpr DayKind kChristmasDay = 15;
inline constexpr DayKind kBoxingDay = 16;
inline constexpr DayKind kEpiphany = 17;
inline constexpr DayKind kAllSaints = 18;
inline constexpr DayKind kRemembranceDay = 19;
inline constexpr DayKind kDeadSunday = 20;
inline constexpr DayKind kAssumption = 21;

inline constexpr DayKind kNewYear = 50;
inline constexpr DayKind kShroveMonday = 51;
inline constexpr DayKind kShroveTuesday = 52;
inline constexpr DayKind kAshWednesday = 53;
inline constexpr DayKind kMayDay = 54;
inline constexpr DayKind kUnityDay = 55;
inline constexpr DayKind kNewYearsEve = 56;
}  // namespace kind

// How a constructor reads a year below 100.
enum class YearInput {
    TwoDigit,  // 0..99 mean 1900..1999
    Exact,     // the year as given: 1..99 are years of the first century
};

class FeastCalendar {
  public:
    // By default years below 100 are taken as 1900 + year.  The result must lie in
    // 1..9999 (a negative or larger year raises DateError).  Exact years below 100 lie
    // outside the Easter table: only Sundays and 6 January are marked.
    explicit FeastCalendar(int year, YearInput input = YearInput::TwoDigit);
    virtual ~FeastCalendar() = default;

    std::uint16_t year() const noexcept { return year_; }
    // Day of year of Easter Sunday, 0 when Easter is not computed for this year.
    std::uint8_t easterDayOfYear() const noexcept { return easter_; }

    // Day of year of (year(), month, day); DateError when that day does not exist.
    int dayIndex(int day, int month) const;
    DayKind dayKind(int day, int month) const { return days_[dayIndex(day, month)]; }
    // Kind by day of year 1..366 (366 is 0 or a Sunday mark in a common year).
    DayKind kindAt(int dayOfYear) const noexcept {
        return dayOfYear >= 1 && dayOfYear <= 366 ? days_[dayOfYear] : kind::kNone;
    }

    static constexpr bool isMarked(DayKind k) noexcept { return k != kind::kNone; }
    // A feast or holiday: a marked day that is more than a plain Sunday.
    static constexpr bool isFeast(DayKind k) noexcept { return isMarked(k) && k != kind::kSunday; }

    // Calls f(date, kind) for every marked day of the year, in date order.
    template <class F>
    void forEachMarkedDay(F&& f) const {
        const DateSerial jan1 = encodeDate(year_, 1, 1);
        const int days = isLeap(year_) ? 366 : 365;
        for (int doy = 1; doy <= days; ++doy)
            if (isMarked(days_[doy])) f(jan1 + doy - 1, days_[doy]);
    }
    virtual std::string_view kindName(DayKind k) const noexcept;
    virtual bool isRegional(DayKind k) const noexcept;

  protected:
    void mark(int dayOfYear, DayKind k) noexcept {
        if (dayOfYear >= 1 && dayOfYear <= 366) days_[dayOfYear] = k;
    }

  private:
    std::uint16_t year_ = 0;
    std::array<DayKind, 367> days_{};  // index 0 unused
    std::uint8_t easter_ = 0;
};

// The feast calendar plus New Year, the carnival days, May Day, Unity Day and New
// Year's Eve, which win over the feasts on the days they share.
class WorkingCalendar : public FeastCalendar {
  public:
    explicit WorkingCalendar(int year, YearInput input = YearInput::TwoDigit);

    virtual std::string_view workKindName(DayKind k) const noexcept;
    virtual bool isWorkRegional(DayKind k) const noexcept;
};

}  // namespace tagweiser
