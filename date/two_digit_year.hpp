// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that widen a year written with two digits: the date reader takes the
// nearest year (nearestYear); centuryYear, pivotYear and twentiethCenturyYear are the
// library's rules for callers that widen by century or pivot.
#pragma once

namespace tagweiser {

// 0..99 get the century of currentYear added (95 -> 2095 in 2024); 100 and above unchanged.
constexpr int centuryYear(int year, int currentYear) noexcept {
    if (year >= 100 || year < 0) return year;
    return year + currentYear / 100 * 100;
}

// The year ending in those two digits nearest to currentYear: from 50 years before it
// to 49 after (in 2026: 30 -> 2030, 95 -> 1995, 76 -> 1976, 75 -> 2075).
constexpr int nearestYear(int twoDigits, int currentYear) noexcept {
    int year = currentYear - currentYear % 100 + twoDigits;
    if (year > currentYear + 49) year -= 100;
    if (year < currentYear - 50) year += 100;
    return year;
}

// 50..99 -> 1950..1999, 0..49 -> 2000..2049; 100 and above unchanged.
constexpr int pivotYear(int year) noexcept {
    if (year >= 100 || year < 0) return year;
    return year >= 50 ? 1900 + year : 2000 + year;
}

// 0..99 -> 1900..1999; 100 and above unchanged.
constexpr int twentiethCenturyYear(int year) noexcept {
    return year >= 0 && year < 100 ? 1900 + year : year;
}

}  // namespace tagweiser
