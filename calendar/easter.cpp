// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/easter.hpp"

#include <array>

namespace tagweiser {
namespace {

struct CenturyConstants {
    int firstYear, lastYear, m, n;
};

constexpr std::array<CenturyConstants, 5> kCenturies = {{
    {1582, 1699, 22, 2},
    {1700, 1799, 23, 3},
    {1800, 1899, 23, 4},
    {1900, 2099, 24, 5},
    {2100, 2199, 24, 6},
}};

}  // namespace

std::optional<YearMonthDay> easterSunday(int y) noexcept {
    if (y < kFirstEasterYear || y > kLastEasterYear) return std::nullopt;
    const int a = y % 19;
    const int b = y % 4;
    const int c = y % 7;
    int m = 0, n = 0;
    for (const auto& k : kCenturies) {
        if (y >= k.firstYear && y <= k.lastYear) {
            m = k.m;
            n = k.n;
        }
    }
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    int month = 3;
    int day = 22 + d + e;
    if (day > 31) {
        month = 4;
        day -= 31;
        if (day == 26) day = 19;
        if (day == 25 && d == 28 && a > 10) day = 18;
    }
    return YearMonthDay{y, month, day};
}

}  // namespace tagweiser
