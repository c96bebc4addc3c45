// SPDX-License-Identifier: GPL-3.0-or-later
// Where a feast or holiday falls in a year, as a rule: a fixed day, a number of days from
// Easter Sunday, a weekday on or before or after a fixed day (the Advent Sundays from
// Christmas Eve, Repentance Day before 23 November, the Swiss days from the first Sunday
// of September), or Glarus's pilgrimage, which moves out of Holy Week.  The one engine
// for feast dates: the feast table, the holidays and the date reader all ask it.
#pragma once

#include <cstdint>
#include <optional>

namespace tagweiser {

// What the rules need to know of a year, worked out once: whether it is a leap year, the
// weekday of 1 January and the day of Easter Sunday.
struct YearBasis {
    int year = 0;
    bool leap = false;
    int newYearWeekday = 1;  // 1 Sunday .. 7 Saturday
    int easter = 0;          // day of year; 0 without an Easter in the table
    // DateError outside 1..9999.
    static YearBasis of(int year);
    // Day of year of a month and day of the year (which must exist).
    int dayOf(int month, int day) const noexcept;
    int weekdayOf(int dayOfYear) const noexcept { return (newYearWeekday + dayOfYear - 2) % 7 + 1; }
};

class DateRule {
  public:
    enum class Kind : std::uint8_t { None, Fixed, FromEaster, OnOrBefore, OnOrAfter, Naefels };

    // No one day (a plain Sunday).
    constexpr DateRule() noexcept = default;
    static constexpr DateRule fixed(int month, int day) noexcept {
        return {Kind::Fixed, month, day, 0, 0};
    }
    // days after Easter Sunday, before it when negative.
    static constexpr DateRule fromEaster(int days) noexcept {
        return {Kind::FromEaster, 0, 0, 0, days};
    }
    // The weekday (1 Sunday .. 7 Saturday) on or before month/day, then days more.
    static constexpr DateRule onOrBefore(int month, int day, int weekday, int days = 0) noexcept {
        return {Kind::OnOrBefore, month, day, weekday, days};
    }
    // The weekday on or after month/day, then days more.
    static constexpr DateRule onOrAfter(int month, int day, int weekday, int days = 0) noexcept {
        return {Kind::OnOrAfter, month, day, weekday, days};
    }
    // The first Thursday of April, a week later when that is Maundy Thursday.
    static constexpr DateRule naefels() noexcept { return {Kind::Naefels, 0, 0, 0, 0}; }

    constexpr Kind kind() const noexcept { return kind_; }
    // Whether the day is reckoned from Easter, and so known only in 1582..2199.
    constexpr bool needsEaster() const noexcept {
        return kind_ == Kind::FromEaster || kind_ == Kind::Naefels;
    }
    // For a rule from Easter: the days after it.
    constexpr int daysFromEaster() const noexcept { return days_; }

    // Day of year (1..366) of the rule's day in the year; nullopt for no rule and for a
    // rule from Easter in a year without one.  DateError outside 1..9999.
    std::optional<int> dayIn(int year) const { return dayIn(YearBasis::of(year)); }
    std::optional<int> dayIn(const YearBasis& year) const noexcept;

  private:
    constexpr DateRule(Kind k, int month, int day, int weekday, int days) noexcept
        : kind_(k),
          month_(static_cast<std::int8_t>(month)),
          day_(static_cast<std::int8_t>(day)),
          weekday_(static_cast<std::int8_t>(weekday)),
          days_(static_cast<std::int16_t>(days)) {}

    Kind kind_ = Kind::None;
    std::int8_t month_ = 0, day_ = 0, weekday_ = 0;
    std::int16_t days_ = 0;
};

}  // namespace tagweiser
