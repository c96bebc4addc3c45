// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_kind.hpp"

#include <array>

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

constexpr std::array<std::string_view, 5> kStateNames = {
    "Reformationstag",          // 60
    "Frauentag",                // 61
    "Weltkindertag",            // 62
    "Tag der Befreiung",        // 63
    "Augsburger Friedensfest",  // 64
};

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

}  // namespace tagweiser
