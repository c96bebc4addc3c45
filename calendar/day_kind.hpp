// SPDX-License-Identifier: GPL-3.0-or-later
// What a day of the church year or the working calendar is, and every kind of day the
// program names: one row each with its German names, the rule of its date and which of
// the two year tables marks it.  The numbers are part of the program's output (the
// command line prints them, calendar UIDs carry them).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "calendar/date_rule.hpp"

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
    RepentanceDay = 9,  // the feast table never writes it; a state's holidays do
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

    // Days that neither table has; only a country's holidays write them.
    ReformationDay = 60,
    WomensDay = 61,
    ChildrensDay = 62,
    LiberationDay = 63,
    AugsburgPeace = 64,
    NationalDayAT = 65,
    ImmaculateConception = 66,
    SwissNationalDay = 67,
    Berchtold = 68,
    Joseph = 69,
    PeterAndPaul = 70,
    NaefelsPilgrimage = 71,
    GenevaFast = 72,
    GenevaRestoration = 73,
    JuraIndependence = 74,
    BrotherKlaus = 75,
    FastMonday = 76,
    NeuchatelRepublic = 77,
    Martin = 78,
    Leopold = 79,
    Florian = 80,
    Rupert = 81,
    CarinthiaPlebiscite = 82,
    Maurice = 83,
    FederalFastDay = 84,
};

// Whether a day is a public holiday (work-free by law) in the chosen area.
enum class Holiday : std::uint8_t {
    Unknown,  // no holidays read, or a day before the country's rules hold
    No,
    Yes,
    Partly,  // only in parts of the area or for some people, or nationwide in some states
};

// A holiday somewhere in the scope: fully or in parts.
constexpr bool isHoliday(Holiday h) noexcept {
    return h == Holiday::Yes || h == Holiday::Partly;
}

constexpr int number(DayKind k) noexcept {
    return static_cast<int>(k);
}

// Which year table marks a kind: the feast table (every year, or only with an Easter) or
// the working calendar; later rows win over earlier ones on a day they share.
enum class TableMark : std::uint8_t { None, Feasts, FeastsWithEaster, Working };

struct KindInfo {
    DayKind kind = DayKind::None;
    std::string_view name{};      // as the feast line shows it, Germany's short name
    std::string_view fullName{};  // written out, as paper says it; empty: the name
    DateRule rule{};
    TableMark table = TableMark::None;
    bool regional = false;  // kept only in some regions (the table's regional kinds)
    // Further ways people write it, for the date reader, separated by «|».
    std::string_view otherNames{};
};

// Every kind but None, the table's in the order it marks them.
std::span<const KindInfo> allKinds() noexcept;
// The kind's row; nullptr for None and for numbers that name no kind.
const KindInfo* kindInfo(DayKind k) noexcept;

// The kind's German name as Germany writes it (the table's short names); empty for
// None and for numbers that name no kind.
std::string_view name(DayKind k) noexcept;
// Written out («Christi Himmelfahrt» for «Himmelfahrt»).
std::string_view fullName(DayKind k) noexcept;

// Kept only in some regions: Corpus Christi, Epiphany, the Assumption and the
// carnival days.
bool isRegional(DayKind k) noexcept;

// A kind that neither year table marks: a holiday of some areas (Reformation Day,
// Repentance Day, Women's Day …) or a day only a country names.
bool isStateKind(DayKind k) noexcept;

constexpr bool isMarked(DayKind k) noexcept {
    return k != DayKind::None;
}

// A feast or holiday: a marked day that is more than a plain Sunday.
constexpr bool isFeast(DayKind k) noexcept {
    return isMarked(k) && k != DayKind::Sunday;
}

// Day of year (1..366) of the kind in the year, by its rule; nullopt for a kind counted
// from Easter in a year without one, for None and for Sunday.  DateError outside
// 1..9999.
std::optional<int> dayOfFeast(int year, DayKind kind);

}  // namespace tagweiser
