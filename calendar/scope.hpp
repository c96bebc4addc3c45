// SPDX-License-Identifier: GPL-3.0-or-later
// Whose holidays a year is read with: none (the feast table alone, as the window shows
// it without a state), a state's, or the nationwide ones (a day kept by every state is
// a holiday, one kept by some of them a partial holiday).
#pragma once

#include <cstdint>
#include <optional>

#include "calendar/state_holidays.hpp"

namespace tagweiser {

class Scope {
  public:
    enum class Kind : std::uint8_t { Feasts, Nationwide, State };

    static constexpr Scope feasts() noexcept { return {Kind::Feasts, State::BW}; }
    static constexpr Scope nationwide() noexcept { return {Kind::Nationwide, State::BW}; }
    static constexpr Scope of(State s) noexcept { return {Kind::State, s}; }
    // Where free days are planned: a chosen state, or without one nationwide.
    static constexpr Scope forPlanning(std::optional<State> s) noexcept {
        return s ? of(*s) : nationwide();
    }
    // Where days are looked up for the window: a chosen state, or the feast table.
    static constexpr Scope forWindow(std::optional<State> s) noexcept {
        return s ? of(*s) : feasts();
    }

    constexpr Kind kind() const noexcept { return kind_; }
    constexpr bool hasHolidays() const noexcept { return kind_ != Kind::Feasts; }
    constexpr std::optional<State> state() const noexcept {
        return kind_ == Kind::State ? std::optional<State>(state_) : std::nullopt;
    }
    friend constexpr bool operator==(Scope a, Scope b) noexcept {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::State || a.state_ == b.state_);
    }

  private:
    constexpr Scope(Kind k, State s) noexcept : kind_(k), state_(s) {}
    Kind kind_;
    State state_;
};

}  // namespace tagweiser
