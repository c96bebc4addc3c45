// SPDX-License-Identifier: GPL-3.0-or-later
// What the program knows of a country's public holidays, as data: its areas (states,
// Länder, cantons) with their codes, names and holiday laws, and one row per holiday rule
// with the areas that keep it, its years, its status and its law.  A law change is one
// row; a country is one catalogue file (catalogue_de.cpp …), listed in catalogues.cpp.
// Every view, the settings' list, the help's list of codes and the date reader read it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "calendar/day_kind.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {

// A set of a country's areas: a bit each, in the order of its areas.
using AreaSet = std::uint32_t;

// What a holiday is where a rule keeps it.
enum class Status : std::uint8_t {
    Full,        // a public holiday, work-free
    Partial,     // only in parts of the area or for some people (where says which)
    SchoolFree,  // no public holiday: schools and the Land's offices are closed (where)
    Named,       // no holiday: a day the country names on its day, a day like any other
};

// When a rule holds, besides its years.
enum class Condition : std::uint8_t {
    Always,
    AfterSunday,       // only when the day before is a Sunday
    NotAfterMonFri25,  // not when 25 December is a Monday or a Friday (three days of rest)
};

struct HolidayRow {
    DayKind kind = DayKind::None;
    AreaSet areas = 0;
    Status status = Status::Full;
    std::string_view where{};  // Partial and SchoolFree: «nur in …», «nur für …», «nicht im …»
    int from = kMinYear, to = kMaxYear;  // the years it holds, both included
    Condition when = Condition::Always;
    std::string_view law{};  // the law and paragraph; empty: each area's own holiday law
};

struct AreaInfo {
    std::string_view code{};      // «BY», «AT-9», «CH-ZH»
    std::string_view name{};      // «Bayern», «Wien», «Zürich»
    std::string_view locative{};  // «in Bayern», «im Saarland», «im Kanton Zürich»
    std::string_view law{};       // the area's holiday law, for the rows that name none
};

// The name a country gives a kind where it is not Germany's.
struct KindName {
    DayKind kind = DayKind::None;
    std::string_view name{}, fullName{};  // fullName empty: the name
};

struct Catalogue {
    std::string_view code{};      // «DE»
    std::string_view name{};      // «Deutschland»
    std::string_view locative{};  // «in Deutschland»
    std::string_view whole{};     // «Deutschland insgesamt», the whole country as a choice
    // How its areas are called in a phrase: «in allen Ländern außer …», «in den Kantonen
    // …».
    std::string_view areasWord{};
    // From when the rules hold, and why from then.
    YearMonthDay firstDay{};
    std::string_view firstDayWhy{};
    int lastYear = 0;  // the last year whose holidays are known
    std::span<const AreaInfo> areas{};
    std::span<const HolidayRow> holidays{};
    std::span<const KindName> names{};
    // Kinds of the year tables the country does not have (Unity Day outside Germany).
    std::span<const DayKind> notKept{};
    // Whether short lists name the areas (Austria's Länder, whose codes nobody uses)
    // rather than their codes without the country's («BY», «ZH»).
    bool listsByName = false;
};

// Every country, Germany first: without a chosen area the program plans for it.
std::span<const Catalogue* const> catalogues() noexcept;

// Whether a row holds in a year (its years and condition); the day is its kind's.
bool holdsIn(const HolidayRow& row, const YearBasis& year);

// Whether a kind is a public holiday, fully or in parts, somewhere in any catalogue.
bool isHolidayKind(DayKind k) noexcept;

}  // namespace tagweiser
