// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that widens a year written with two digits, as the date reader takes it.
#pragma once

namespace tagweiser {

// The year ending in those two digits nearest to currentYear: from 50 years before it
// to 49 after (in 2026: 30 -> 2030, 95 -> 1995, 76 -> 1976, 75 -> 2075).
constexpr int nearestYear(int twoDigits, int currentYear) noexcept {
    int year = currentYear - currentYear % 100 + twoDigits;
    if (year > currentYear + 49) year -= 100;
    if (year < currentYear - 50) year += 100;
    return year;
}

}  // namespace tagweiser
