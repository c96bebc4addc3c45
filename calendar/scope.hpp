// SPDX-License-Identifier: GPL-3.0-or-later
// Whose holidays a year is read with: a state's (a German state, an Austrian Land, a
// Swiss canton), or a whole country's (a day kept by every one of its states is a
// holiday, one kept by some of them a partial holiday).
#pragma once

#include <cstdint>
#include <optional>

#include "calendar/area.hpp"

namespace tagweiser {

class Scope {
  public:
    enum class Kind : std::uint8_t { Nationwide, State };

    static constexpr Scope nationwide(Country c = kGermany) noexcept {
        return {Kind::Nationwide, Area::whole(c)};
    }
    static constexpr Scope of(State s) noexcept { return {Kind::State, Area::of(s)}; }
    static constexpr Scope of(Area a) noexcept {
        return a.isCountry() ? Scope(Kind::Nationwide, a) : Scope(Kind::State, a);
    }
    // A chosen area, or without one Germany as a whole: every view reads a day so.
    static constexpr Scope forPlanning(std::optional<Area> a) noexcept {
        return a ? of(*a) : nationwide();
    }

    constexpr Kind kind() const noexcept { return kind_; }
    constexpr std::optional<State> state() const noexcept { return area_.state(); }
    // The country whose holidays and names the days carry.
    constexpr Country country() const noexcept { return area_.country(); }
    constexpr Area area() const noexcept { return area_; }
    friend constexpr bool operator==(Scope a, Scope b) noexcept {
        return a.kind_ == b.kind_ && a.area_ == b.area_;
    }

  private:
    constexpr Scope(Kind k, Area a) noexcept : kind_(k), area_(a) {}
    Kind kind_;
    Area area_;
};

}  // namespace tagweiser
