// SPDX-License-Identifier: GPL-3.0-or-later
// A locale's names and formats as plain values, so the formatter needs no locale
// library.  Formats use the formatter's pattern language.
#pragma once

#include <array>
#include <string>

namespace tagweiser {

// Names and formats of a locale.
struct LocaleData {
    std::array<std::string, 7> shortDayNames;  // [0] = Sunday
    std::array<std::string, 7> longDayNames;
    std::array<std::string, 12> shortMonthNames;  // [0] = January
    std::array<std::string, 12> longMonthNames;
    std::string shortDateFormat;
    std::string longDateFormat;
    std::string shortTimeFormat;
    std::string longTimeFormat;
    std::string dateSeparator;
    std::string timeSeparator;
    std::string amDesignator;
    std::string pmDesignator;
    std::string eraName;

    static LocaleData german();  // fixed values of a German (Germany) locale
    // The same, made once: for views that name days and months in German whatever the
    // user's locale (the year overview, the terminal's calendar).
    static const LocaleData& germanOnce();
};

}  // namespace tagweiser
