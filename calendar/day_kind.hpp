// SPDX-License-Identifier: GPL-3.0-or-later
// What a day of the church year or the working calendar is.  The numbers are part of
// the program's output (the command line prints them, calendar UIDs carry them).
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/area.hpp"

namespace tagweiser {

enum class DayKind : std::uint8_t {
    None = 0,
    Sunday = 1,
    GoodFriday = 2,
    EasterSunday = 3,
    EasterMonday = 4,
    Ascension = 5,
    WhitSunday = 6,
    WhitMonday = 7,
    CorpusChristi = 8,
    RepentanceDay = 9,  // the feast calendar never writes it; a state's holidays do
    Advent1 = 10,
    Advent2 = 11,
    Advent3 = 12,
    Advent4 = 13,
    ChristmasEve = 14,
    ChristmasDay = 15,
    BoxingDay = 16,
    Epiphany = 17,
    AllSaints = 18,
    RemembranceDay = 19,  // named, never written
    DeadSunday = 20,      // named, never written
    Assumption = 21,

    NewYear = 50,
    ShroveMonday = 51,
    ShroveTuesday = 52,
    AshWednesday = 53,
    MayDay = 54,
    UnityDay = 55,
    NewYearsEve = 56,

    // Public holidays of some states that neither calendar has; only a state's
    // holidays write them.
    ReformationDay = 60,
    WomensDay = 61,
    ChildrensDay = 62,
    LiberationDay = 63,
    AugsburgPeace = 64,

    // Holidays of Austria's Länder and Switzerland's cantons.
    NationalDayAT = 65,         // 26 October
    ImmaculateConception = 66,  // 8 December
    SwissNationalDay = 67,      // 1 August
    Berchtold = 68,             // 2 January
    Joseph = 69,                // 19 March
    PeterAndPaul = 70,          // 29 June
    NaefelsPilgrimage = 71,     // Glarus: the first Thursday of April, after Holy Week
    GenevaFast = 72,            // the Thursday after the first Sunday of September
    GenevaRestoration = 73,     // 31 December
    JuraIndependence = 74,      // 23 June
    BrotherKlaus = 75,          // 25 September
    FastMonday = 76,            // the Monday after the third Sunday of September
    NeuchatelRepublic = 77,     // 1 March
    Martin = 78,                // 11 November
    Leopold = 79,               // 15 November
    Florian = 80,               // 4 May
    Rupert = 81,                // 24 September
    CarinthiaPlebiscite = 82,   // 10 October
    Maurice = 83,               // 22 September
    FederalFastDay = 84,        // the third Sunday of September; named, never written
};

// Whether a day is a public holiday (work-free by law) in the chosen state.
enum class Holiday : std::uint8_t {
    Unknown,  // no state chosen, or a day before the state's law is reckoned (3 October 1990)
    No,
    Yes,
    Partly,  // only in parts of the state, or nationwide in some states
};

// A holiday somewhere in the scope: fully or in parts.
constexpr bool isHoliday(Holiday h) noexcept {
    return h == Holiday::Yes || h == Holiday::Partly;
}

constexpr int number(DayKind k) noexcept {
    return static_cast<int>(k);
}

// The kind's German name as Germany writes it (the table's short names); empty for
// None and for numbers that name no kind.
std::string_view name(DayKind k) noexcept;

// Kept only in some regions: Corpus Christi, Epiphany, the Assumption and the
// carnival days.
constexpr bool isRegional(DayKind k) noexcept {
    switch (k) {
        case DayKind::CorpusChristi:
        case DayKind::Epiphany:
        case DayKind::Assumption:
        case DayKind::ShroveMonday:
        case DayKind::ShroveTuesday:
        case DayKind::AshWednesday:
            return true;
        default:
            return false;
    }
}

// A holiday of some states that the feast table never marks (Reformation Day,
// Repentance Day, Women's Day …).
constexpr bool isStateKind(DayKind k) noexcept {
    return k == DayKind::RepentanceDay || number(k) >= number(DayKind::ReformationDay);
}

// The name Austrians or the Swiss use where it differs («Christtag», «Auffahrt»).
std::string_view name(DayKind k, Country c) noexcept;
// The name written out, as paper and the lists under an overview say it («Tag der
// Deutschen Einheit» for «Dt.Einheit», «Christi Himmelfahrt» for «Himmelfahrt»).
std::string_view fullName(DayKind k, Country c) noexcept;

constexpr bool isMarked(DayKind k) noexcept {
    return k != DayKind::None;
}

// A feast or holiday: a marked day that is more than a plain Sunday.
constexpr bool isFeast(DayKind k) noexcept {
    return isMarked(k) && k != DayKind::Sunday;
}

}  // namespace tagweiser
