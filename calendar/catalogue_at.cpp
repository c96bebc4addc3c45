// SPDX-License-Identifier: GPL-3.0-or-later
// Austria's public holidays: the federal days in every Land from 1967, the first year the
// Nationalfeiertag was a day off, Good Friday for some churches' members until 2018, and
// each Land's patron saint's day, on which schools and the Land's offices are closed.
// docs/holidays.md has the commentary.
#include <iterator>

#include "calendar/catalogues.hpp"

namespace tagweiser {
namespace {

enum : std::uint8_t { AT1, AT2, AT3, AT4, AT5, AT6, AT7, AT8, AT9 };

// The Länder keep the federal days; their patrons' days come from their school-time
// laws and civil service rules.
constexpr std::string_view kFederal = "Feiertagsruhegesetz 1957 § 1; ARG § 7 Abs. 2";
constexpr std::string_view kPatron = "Schulzeitgesetz und Dienstrecht des Landes";

constexpr AreaInfo kLaender[] = {
    {"AT-1", "Burgenland", "im Burgenland", kFederal},
    {"AT-2", "Kärnten", "in Kärnten", kFederal},
    {"AT-3", "Niederösterreich", "in Niederösterreich", kFederal},
    {"AT-4", "Oberösterreich", "in Oberösterreich", kFederal},
    {"AT-5", "Salzburg", "in Salzburg", kFederal},
    {"AT-6", "Steiermark", "in der Steiermark", kFederal},
    {"AT-7", "Tirol", "in Tirol", kFederal},
    {"AT-8", "Vorarlberg", "in Vorarlberg", kFederal},
    {"AT-9", "Wien", "in Wien", kFederal},
};

constexpr AreaSet kAll = allOf(std::size(kLaender));
constexpr std::string_view kSchools = "nur für Schulen und Landesbedienstete";

using K = DayKind;

constexpr HolidayRow kHolidays[] = {
    {K::NewYear, kAll},
    {K::Epiphany, kAll},
    {K::EasterMonday, kAll},
    {K::MayDay, kAll},
    {K::Ascension, kAll},
    {K::WhitMonday, kAll},
    {K::CorpusChristi, kAll},
    {K::Assumption, kAll},
    {.kind = K::NationalDayAT,
     .areas = kAll,
     .law = "Nationalfeiertagsgesetz BGBl. 298/1965; ein Ruhetag ab 1967 (BGBl. 264/1967)"},
    {K::AllSaints, kAll},
    {K::ImmaculateConception, kAll},
    {K::ChristmasDay, kAll},
    {K::BoxingDay, kAll},
    // The Court of Justice of the European Union found the privilege unequal (C-193/17);
    // the law of 2019 took Good Friday away from everyone.
    {.kind = K::GoodFriday,
     .areas = kAll,
     .status = Status::Partial,
     .where = "nur für Angehörige der evangelischen Kirchen A.B. und H.B., der Altkatholischen "
              "und der Evangelisch-methodistischen Kirche",
     .to = 2018,
     .law = "Feiertagsruhegesetz 1957, ab 1983 ARG § 7 Abs. 3; aufgehoben durch BGBl. I "
            "22/2019"},
    {.kind = K::Martin,
     .areas = areas(AT1),
     .status = Status::SchoolFree,
     .where = kSchools,
     .law = kPatron},
    {.kind = K::Joseph,
     .areas = areas(AT2, AT6, AT7, AT8),
     .status = Status::SchoolFree,
     .where = kSchools,
     .law = kPatron},
    {.kind = K::CarinthiaPlebiscite,
     .areas = areas(AT2),
     .status = Status::SchoolFree,
     .where = kSchools,
     .law = kPatron},
    {.kind = K::Leopold,
     .areas = areas(AT3, AT9),
     .status = Status::SchoolFree,
     .where = kSchools,
     .law = kPatron},
    // Upper Austria's patron was Leopold until the school year 2003/04, Florian from
    // 2004/05.
    {.kind = K::Leopold,
     .areas = areas(AT4),
     .status = Status::SchoolFree,
     .where = kSchools,
     .to = 2003,
     .law = kPatron},
    {.kind = K::Florian,
     .areas = areas(AT4),
     .status = Status::SchoolFree,
     .where = kSchools,
     .from = 2005,
     .law = kPatron},
    {.kind = K::Rupert,
     .areas = areas(AT5),
     .status = Status::SchoolFree,
     .where = kSchools,
     .law = kPatron},
};

using N = KindName;
constexpr KindName kNames[] = {
    N{K::NewYear, "Neujahr", {}},
    N{K::Epiphany, "Heilige Drei Könige", {}},
    N{K::MayDay, "Staatsfeiertag", {}},
    N{K::Ascension, "Christi Himmelfahrt", {}},
    N{K::WhitSunday, "Pfingstsonntag", {}},
    N{K::Assumption, "Mariä Himmelfahrt", {}},
    N{K::ChristmasEve, "Heiliger Abend", {}},
    N{K::ChristmasDay, "Christtag", {}},
    N{K::BoxingDay, "Stefanitag", {}},
    N{K::ShroveTuesday, "Faschingsdienstag", {}},
    N{K::Joseph, "Josefitag", {}},
};

constexpr DayKind kNotKept[] = {K::UnityDay};

}  // namespace

const Catalogue kAustrianCatalogue = {
    "AT",
    "Österreich",
    "in Österreich",
    "Österreich insgesamt",
    "Bundesländern",
    {1967, 1, 1},
    "der Nationalfeiertag ist seit 1967 ein Ruhetag",
    kLastCatalogueYear,
    kLaender,
    kHolidays,
    kNames,
    kNotKept,
    true,
};

}  // namespace tagweiser
