// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_kind.hpp"

#include <array>
#include <optional>

namespace tagweiser {
namespace {

constexpr std::array<std::string_view, 22> kFeastNames = {
    "",                 // 0
    "Sonntag",          // 1
    "Karfreitag",       // 2
    "Ostersonntag",     // 3
    "Ostermontag",      // 4
    "Himmelfahrt",      // 5
    "Pfingsten",        // 6
    "Pfingstmontag",    // 7
    "Fronleichnam",     // 8
    "Buß- und Bettag",  // 9
    "1.Advent",         // 10
    "2.Advent",         // 11
    "3.Advent",         // 12
    "4.Advent",         // 13
    "Heiligabend",      // 14
    "1.Weihnachtstag",  // 15
    "2.Weihnachtstag",  // 16
    "Hl. 3 Könige",     // 17
    "Allerheiligen",    // 18
    "Volkstrauertag",   // 19
    "Totensonntag",     // 20
    "Mariä Himmelf.",   // 21
};

constexpr std::array<std::string_view, 7> kWorkNames = {
    "Neujahr",         // 50
    "Rosenmontag",     // 51
    "Fasching",        // 52
    "Aschermittwoch",  // 53
    "1.Mai",           // 54
    "Dt.Einheit",      // 55
    "Silvester",       // 56
};

constexpr std::array<std::string_view, 25> kStateNames = {
    "Reformationstag",            // 60
    "Frauentag",                  // 61
    "Weltkindertag",              // 62
    "Tag der Befreiung",          // 63
    "Augsburger Friedensfest",    // 64
    "Nationalfeiertag",           // 65
    "Mariä Empfängnis",           // 66
    "Bundesfeiertag",             // 67
    "Berchtoldstag",              // 68
    "Josefstag",                  // 69
    "Peter und Paul",             // 70
    "Näfelser Fahrt",             // 71
    "Genfer Bettag",              // 72
    "Restauration der Republik",  // 73
    "Fest der Unabhängigkeit",    // 74
    "Bruder Klaus",               // 75
    "Bettagsmontag",              // 76
    "Ausrufung der Republik",     // 77
    "Martinstag",                 // 78
    "Leopolditag",                // 79
    "Florianitag",                // 80
    "Rupertitag",                 // 81
    "Tag der Volksabstimmung",    // 82
    "Mauritiustag",               // 83
    "Eidg. Bettag",               // 84
};

struct CountryName {
    DayKind kind;
    std::string_view name;
};

constexpr std::array<CountryName, 11> kAustrianNames = {{
    {DayKind::NewYear, "Neujahr"},
    {DayKind::Epiphany, "Heilige Drei Könige"},
    {DayKind::MayDay, "Staatsfeiertag"},
    {DayKind::Ascension, "Christi Himmelfahrt"},
    {DayKind::WhitSunday, "Pfingstsonntag"},
    {DayKind::Assumption, "Mariä Himmelfahrt"},
    {DayKind::ChristmasEve, "Heiliger Abend"},
    {DayKind::ChristmasDay, "Christtag"},
    {DayKind::BoxingDay, "Stefanitag"},
    {DayKind::ShroveTuesday, "Faschingsdienstag"},
    {DayKind::Joseph, "Josefitag"},
}};

constexpr std::array<CountryName, 9> kSwissNames = {{
    {DayKind::NewYear, "Neujahrstag"},
    {DayKind::Epiphany, "Dreikönigstag"},
    {DayKind::MayDay, "Tag der Arbeit"},
    {DayKind::Ascension, "Auffahrt"},
    {DayKind::WhitSunday, "Pfingstsonntag"},
    {DayKind::Assumption, "Mariä Himmelfahrt"},
    {DayKind::ChristmasDay, "Weihnachtstag"},
    {DayKind::BoxingDay, "Stephanstag"},
    {DayKind::ShroveTuesday, "Fasnachtsdienstag"},
}};

// Germany's short names written out.
constexpr std::array<CountryName, 15> kFullNames = {{
    {DayKind::Ascension, "Christi Himmelfahrt"},
    {DayKind::WhitSunday, "Pfingstsonntag"},
    {DayKind::Advent1, "1. Advent"},
    {DayKind::Advent2, "2. Advent"},
    {DayKind::Advent3, "3. Advent"},
    {DayKind::Advent4, "4. Advent"},
    {DayKind::ChristmasDay, "1. Weihnachtstag"},
    {DayKind::BoxingDay, "2. Weihnachtstag"},
    {DayKind::Epiphany, "Heilige Drei Könige"},
    {DayKind::Assumption, "Mariä Himmelfahrt"},
    {DayKind::MayDay, "1. Mai"},
    {DayKind::UnityDay, "Tag der Deutschen Einheit"},
    {DayKind::ShroveTuesday, "Faschingsdienstag"},
    {DayKind::ChristmasEve, "Heiligabend"},
    {DayKind::FederalFastDay, "Eidgenössischer Dank-, Buss- und Bettag"},
}};

template <std::size_t N>
std::optional<std::string_view> lookUp(const std::array<CountryName, N>& names, DayKind k) {
    for (const CountryName& n : names)
        if (n.kind == k) return n.name;
    return std::nullopt;
}

}  // namespace

std::string_view name(DayKind k) noexcept {
    const auto n = static_cast<std::size_t>(number(k));
    if (n < kFeastNames.size()) return kFeastNames[n];
    const auto first = static_cast<std::size_t>(number(DayKind::NewYear));
    if (n >= first && n - first < kWorkNames.size()) return kWorkNames[n - first];
    const auto firstState = static_cast<std::size_t>(number(DayKind::ReformationDay));
    if (n >= firstState && n - firstState < kStateNames.size()) return kStateNames[n - firstState];
    return {};
}

std::string_view name(DayKind k, Country c) noexcept {
    if (c == Country::AT)
        if (const auto n = lookUp(kAustrianNames, k)) return *n;
    if (c == Country::CH)
        if (const auto n = lookUp(kSwissNames, k)) return *n;
    return name(k);
}

std::string_view fullName(DayKind k, Country c) noexcept {
    if (c == Country::AT)
        if (const auto n = lookUp(kAustrianNames, k)) return *n;
    if (c == Country::CH)
        if (const auto n = lookUp(kSwissNames, k)) return *n;
    if (const auto n = lookUp(kFullNames, k)) return *n;
    return name(k);
}

}  // namespace tagweiser
