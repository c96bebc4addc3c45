// SPDX-License-Identifier: GPL-3.0-or-later
// Whose holidays a year is read with: none (the feast table alone, as the window shows
// it without a state), a state's (a German state, an Austrian Land, a Swiss canton), or
// a whole country's (a day kept by every one of its states is a holiday, one kept by
// some of them a partial holiday).
#pragma once

#include <cstdint>
#include <optional>

#include "calendar/area.hpp"

namespace tagweiser {

class Scope {
  public:
    enum class Kind : std::uint8_t { Feasts, Nationwide, State };

    static constexpr Scope feasts() noexcept { return {Kind::Feasts, Area::whole(Country::DE)}; }
    static constexpr Scope nationwide(Country c = Country::DE) noexcept {
        return {Kind::Nationwide, Area::whole(c)};
    }
    static constexpr Scope of(State s) noexcept { return {Kind::State, Area::of(s)}; }
    static constexpr Scope of(Area a) noexcept {
        return a.isCountry() ? Scope(Kind::Nationwide, a) : Scope(Kind::State, a);
    }
    // Where free days are planned: a chosen area, or without one Germany.
    static constexpr Scope forPlanning(std::optional<Area> a) noexcept {
        return a ? of(*a) : nationwide();
    }
    // Where days are looked up for the window: a chosen area, or the feast table.
    static constexpr Scope forWindow(std::optional<Area> a) noexcept {
        return a ? of(*a) : feasts();
    }

    constexpr Kind kind() const noexcept { return kind_; }
    constexpr bool hasHolidays() const noexcept { return kind_ != Kind::Feasts; }
    constexpr std::optional<State> state() const noexcept { return area_.state(); }
    // The country whose names the days carry (Germany for the feast table).
    Country country() const noexcept { return area_.country(); }
    // The chosen area; none for the feast table.
    constexpr std::optional<Area> area() const noexcept {
        return hasHolidays() ? std::optional<Area>(area_) : std::nullopt;
    }
    friend constexpr bool operator==(Scope a, Scope b) noexcept {
        return a.kind_ == b.kind_ && a.area_ == b.area_;
    }

  private:
    constexpr Scope(Kind k, Area a) noexcept : kind_(k), area_(a) {}
    Kind kind_;
    Area area_;
};

}  // namespace tagweiser
