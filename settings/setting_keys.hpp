// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' names as they are stored, and the values of those that take words, read
// alike by the window and the command line.
#pragma once

#include <optional>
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
