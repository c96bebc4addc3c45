// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' names as they are stored, and the values of those that take words, read
// alike by the window and the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/school_holidays.hpp"

namespace tagweiser {

inline constexpr const char* kDateFormatKey = "DateFormat";
inline constexpr const char* kDefaultDateFormat = "dddd, dd.mm.yyyy";
inline constexpr const char* kStateKey = "Bundesland";
inline constexpr const char* kWeekInTrayIconKey = "WeekInTrayIcon";
inline constexpr const char* kWeekStartKey = "Wochenbeginn";
inline constexpr const char* kSchoolHolidaysKey = "Schulferien";
inline constexpr const char* kSchoolTypeKey = "Schulart";
inline constexpr const char* kLeaveDaysKey = "Urlaubstage";
inline constexpr const char* kCarriedLeaveKey = "Resturlaub";
inline constexpr const char* kCarriedUntilKey = "Resturlaub verfällt am";

// Urlaubstage, Resturlaub: days 0..366, halves allowed («30», «2,5» or «2.5»), as half
// days; nullopt for anything else.
inline std::optional<int> halfDaysOf(std::string_view text) {
    int whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 3; ++i)
        whole = whole * 10 + (text[i] - '0');
    if (i == 0) return std::nullopt;
    int halves = 2 * whole;
    if (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest == ",5" || rest == ".5")
            ++halves;
        else if (rest != ",0" && rest != ".0")
            return std::nullopt;
    }
    if (halves > 2 * 366) return std::nullopt;
    return halves;
}
inline std::string halfDaysText(int halves) {
    return std::to_string(halves / 2) + (halves % 2 != 0 ? ",5" : "");
}

// Resturlaub verfällt am: «31.03.» (day and month).
struct DayOfYear {
    int day = 31, month = 3;
    friend bool operator==(const DayOfYear&, const DayOfYear&) = default;
};
inline std::optional<DayOfYear> dayOfYearOf(std::string_view text) {
    if (text.size() != 6 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const auto two = [](std::string_view t) {
        return t[0] >= '0' && t[0] <= '9' && t[1] >= '0' && t[1] <= '9'
                   ? (t[0] - '0') * 10 + (t[1] - '0')
                   : -1;
    };
    const DayOfYear d{two(text.substr(0, 2)), two(text.substr(3, 2))};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(2000, d.month))
        return std::nullopt;
    return d;
}
inline std::string dayOfYearText(DayOfYear d) {
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return two(d.day) + "." + two(d.month) + ".";
}

// Schulferien: «ja» or «nein».
inline std::optional<bool> yesOrNo(std::string_view text) {
    if (text == "ja") return true;
    if (text == "nein") return false;
    return std::nullopt;
}
inline const char* yesOrNoText(bool yes) {
    return yes ? "ja" : "nein";
}

// Schulart: «allgemeinbildend» or «beruflich» (Mecklenburg-Vorpommern's vocational
// schools have holidays of their own).
inline std::optional<SchoolType> schoolTypeOf(std::string_view text) {
    if (text == "allgemeinbildend") return SchoolType::General;
    if (text == "beruflich") return SchoolType::Vocational;
    return std::nullopt;
}
inline const char* schoolTypeText(SchoolType type) {
    return type == SchoolType::Vocational ? "beruflich" : "allgemeinbildend";
}

}  // namespace tagweiser
