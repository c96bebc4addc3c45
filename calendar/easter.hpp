// SPDX-License-Identifier: GPL-3.0-or-later
// Easter Sunday by Gauss's formula (Gregorian calendar, years 1582..2199).
#pragma once

#include <optional>

#include "date/civil_date.hpp"

namespace tagweiser {

inline constexpr int kFirstEasterYear = 1582;
inline constexpr int kLastEasterYear = 2199;

// Easter Sunday of the year as written; nullopt outside 1582..2199.
std::optional<YearMonthDay> easterSunday(int year) noexcept;

}  // namespace tagweiser
