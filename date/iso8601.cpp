// SPDX-License-Identifier: GPL-3.0-or-later
#include "date/iso8601.hpp"

#include <array>

namespace tagweiser {
namespace {

// Offset of 1 January by its day of week (index 1 = Sunday): counts days from the
// Monday that opens week 1.
constexpr std::array<int, 8> kWeekTableA = {0, -1, 0, +1, +2, +3, -3, -2};
// Offset to Thursday less one, by the day of week of the date itself.
constexpr std::array<int, 8> kWeekTableB = {0, -4, +2, +1, 0, -1, -2, -3};

int digits(std::string_view text) {
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

int weekOfYear(DateSerial serial) {
    const YearMonthDay d = decodeDate(serial);
    const DateSerial jan1 = encodeDate(d.year, 1, 1);
    const int doy = static_cast<int>(serial - jan1) + 1;
    const int a = doy + kWeekTableA[static_cast<std::size_t>(dayOfWeek(jan1))];
    const int b = doy + kWeekTableB[static_cast<std::size_t>(dayOfWeek(serial))];
    if (a <= 0) return weekOfYear(jan1 - 1);  // before the Monday of week 1
    const int daysInYear = isLeap(d.year) ? 366 : 365;
    if (b < daysInYear) return (a - 1) / 7 + 1;
    return 1;  // the Thursday of this week lies in the next year
}

std::string isoDate(DateSerial serial, bool basic) {
    // Digits written here: printf's machinery cost more than all of a year's dates.
    const YearMonthDay d = decodeDate(serial);
    const auto digit = [](int n) { return static_cast<char>('0' + n % 10); };
    std::string text;
    text.reserve(10);
    text += {digit(d.year / 1000), digit(d.year / 100), digit(d.year / 10), digit(d.year)};
    if (!basic) text += '-';
    text += {digit(d.month / 10), digit(d.month)};
    if (!basic) text += '-';
    text += {digit(d.day / 10), digit(d.day)};
    return text;
}

std::optional<DateSerial> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int year = digits(text.substr(0, 4));
    const int month = digits(text.substr(5, 2));
    const int day = digits(text.substr(8, 2));
    if (year < 1 || month < 0 || day < 0) return std::nullopt;
    return encodeDate(year, month, day);
}

}  // namespace tagweiser
