// SPDX-License-Identifier: GPL-3.0-or-later
// A layer of days over a year's holidays: the bridge days, the school holidays, the
// user's leave, and every further kind of day a plan draws.  A layer is spans of days, each with
// the role its days take in every view and the words that name it (the tooltip's and the list's
// line); a view asks the year's plan for the layers it draws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_roles.hpp"

namespace tagweiser {

enum class Layer : std::uint8_t { Bridges, SchoolHolidays, Leave };

// A set of layers.
class Layers {
  public:
    constexpr Layers() noexcept = default;
    constexpr Layers(Layer l) noexcept : bits_(bitOf(l)) {}  // NOLINT(google-explicit-constructor)
    constexpr bool has(Layer l) const noexcept { return (bits_ & bitOf(l)) != 0; }
    constexpr Layers with(Layer l) const noexcept {
        Layers s;
        s.bits_ = static_cast<std::uint8_t>(bits_ | bitOf(l));
        return s;
    }

  private:
    static constexpr std::uint8_t bitOf(Layer l) noexcept {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(l));
    }
    std::uint8_t bits_ = 0;
};

// Days of a layer: the first to the last, both included.
struct Span {
    DateSerial first = 0, last = 0;
    DayRole role = DayRole::Bridge;
    std::string text{};  // «Fr 07.05. · 1 Urlaubstag → 4 freie Tage»
};

struct LayerDays {
    Layer layer = Layer::Bridges;
    std::string_view heading{};  // «Brückentage», over the layer's list
    std::string_view dayWord{};  // «Brückentag», what a day of it is called aloud
    std::vector<Span> spans{};   // in date order
    std::string note{};          // what the layer does not know of the year, for its list
};

}  // namespace tagweiser
