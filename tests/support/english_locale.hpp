// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed values of an English (United States) locale, for tests of the formatter with a
// locale whose formats and names differ from German ones.
#pragma once

#include "date/locale_data.hpp"

namespace tagweiser::testing {

inline LocaleData englishLocale() {
    return LocaleData{
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        "m/d/yyyy",
        "dddd, mmmm d, yyyy",
        "h:nn ampm",
        "h:nn:ss ampm",
        "/",
        ":",
        "AM",
        "PM",
        "AD",
    };
}

// A time of day in milliseconds.
constexpr std::int32_t timeOfDay(int h, int m, int s = 0, int ms = 0) {
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

}  // namespace tagweiser::testing
