// SPDX-License-Identifier: GPL-3.0-or-later
// Switzerland's public holidays: from 1994, when 1 August became a federal holiday, the
// days of each canton's own law.  A day that a canton leaves to the communes or districts
// of one faith, or keeps only in part of its land, is partial there.  docs/holidays.md has
// the commentary.
#include <iterator>

#include "calendar/catalogues.hpp"

namespace tagweiser {
namespace {

// clang-format off
enum : std::uint8_t {
    // The values are the bit positions that areas() shifts by, so this order must be that of
    // kCantons: AG is 0 in both, NE 12, ZH 25. A canton put into one list only would move the bits
    // after it, and its neighbours' holidays would go to the wrong cantons without a compile
    // error.
    AG, AI, AR, BE, BL, BS, FR, GE, GL, GR, JU, LU, NE,
    NW, OW, SG, SH, SO, SZ, TG, TI, UR, VD, VS, ZG, ZH
};
// clang-format on

constexpr AreaInfo kCantons[] = {
    {"CH-AG", "Aargau", "im Kanton Aargau",
     "die Feiertage der Bezirke nach ihrer Konfession (ag.ch)"},
    {"CH-AI", "Appenzell Innerrhoden", "im Kanton Appenzell Innerrhoden",
     "Ruhetagsgesetz vom 25. April 1982, Art. 2"},
    {"CH-AR", "Appenzell Ausserrhoden", "im Kanton Appenzell Ausserrhoden", "Ruhetagsgesetz"},
    {"CH-BE", "Bern", "im Kanton Bern", "Gesetz über die Ruhe an öffentlichen Feiertagen, Art. 2"},
    {"CH-BL", "Basel-Landschaft", "im Kanton Basel-Landschaft", "Ruhetagsgesetz"},
    {"CH-BS", "Basel-Stadt", "im Kanton Basel-Stadt", "Ruhetagsgesetz"},
    {"CH-FR", "Freiburg", "im Kanton Freiburg", "die Feiertage des Kantons (fr.ch)"},
    {"CH-GE", "Genf", "im Kanton Genf", "Loi sur les jours fériés (J 1 45), art. 1"},
    {"CH-GL", "Glarus", "im Kanton Glarus", "Ruhetagsgesetz von 2012"},
    {"CH-GR", "Graubünden", "im Kanton Graubünden", "die Feiertage des Kantons (gr.ch)"},
    {"CH-JU", "Jura", "im Kanton Jura",
     "Loi sur les jours fériés officiels et le repos dominical von 1978, ab 2023 die vom 31. "
     "August 2022 mit denselben Tagen, Art. 3"},
    {"CH-LU", "Luzern", "im Kanton Luzern", "Ruhetags- und Ladenschlussgesetz (SRL 855), § 1a"},
    {"CH-NE", "Neuenburg", "im Kanton Neuenburg", "Gesetz über die öffentliche Ruhe"},
    {"CH-NW", "Nidwalden", "im Kanton Nidwalden", "Ruhetagsgesetz von 2005, Art. 2"},
    {"CH-OW", "Obwalden", "im Kanton Obwalden", "Ruhetagsgesetz vom 27. April 2007"},
    {"CH-SG", "St. Gallen", "im Kanton St. Gallen", "die Feiertage des Kantons (sg.ch)"},
    {"CH-SH", "Schaffhausen", "im Kanton Schaffhausen",
     "Ruhetagsgesetz (der Berchtoldstag ist ein Werktag)"},
    {"CH-SO", "Solothurn", "im Kanton Solothurn", "die Feiertage des Kantons (so.ch)"},
    {"CH-SZ", "Schwyz", "im Kanton Schwyz", "Ruhetagsgesetz"},
    {"CH-TG", "Thurgau", "im Kanton Thurgau", "Ruhetagsgesetz"},
    {"CH-TI", "Tessin", "im Kanton Tessin", "Legge sul riposo"},
    {"CH-UR", "Uri", "im Kanton Uri", "Ruhetagsgesetz"},
    {"CH-VD", "Waadt", "im Kanton Waadt", "Loi sur le personnel de l'État de Vaud, art. 123"},
    {"CH-VS", "Wallis", "im Kanton Wallis", "die Feiertage des Kantons (vs.ch)"},
    {"CH-ZG", "Zug", "im Kanton Zug", "Ruhetags- und Ladenöffnungsgesetz § 1"},
    {"CH-ZH", "Zürich", "im Kanton Zürich", "Ruhetagsgesetz § 1"},
};

// Follows the length of kCantons: 26 entries give 2^26 - 1, the bits 0 to 25. A row with kAll
// therefore takes in a newly listed canton by itself, while the rows that name cantons do not.
constexpr AreaSet kAll = allOf(std::size(kCantons));

// These phrases stand in the where field of partial rows and are shown as they are, so each must
// read as a restriction by itself, without the canton's name.
constexpr std::string_view kCatholic = "nur in den katholischen Gemeinden";
constexpr std::string_view kReformed = "nur in den reformierten Gemeinden";
constexpr std::string_view kCatholicDistricts = "nur in den katholischen Bezirken";
constexpr std::string_view kReformedDistricts = "nur in den reformierten Bezirken";
// The one shared phrase that excludes: Solothurn keeps the day except in this district. The row is
// still partial, since the day does not hold in the whole canton.
constexpr std::string_view kNotBucheggberg = "nicht im Bezirk Bucheggberg";

using K = DayKind;
constexpr Status kPartial = Status::Partial;

// A day of some cantons' own laws (the row cites each canton's law).
constexpr HolidayRow full(DayKind k, AreaSet a) {
    // Only kind and areas are set. The other fields keep HolidayRow's defaults: a full holiday, in
    // every year, without a condition, and with an empty law, which stands for the law that
    // kCantons gives for each canton in the set.
    return {k, a};
}
// where has no default here, so a partial row cannot be written without saying where or when the
// day is kept. The initializers must stay in the order of HolidayRow's fields, or they do not
// compile.
constexpr HolidayRow partial(DayKind k, AreaSet a, std::string_view where) {
    return {.kind = k, .areas = a, .status = kPartial, .where = where};
}

// A kind may have several rows, each for other cantons: Saint Stephen's Day has a full row, two
// partial ones and two with a condition, and no canton stands in more than one of a kind's rows.
// Good Friday clears bits 20 (TI) and 23 (VS) from kAll and so holds in 24 cantons. The conditions
// depend on the year: 25 December 2022 was a Sunday, so Neuchâtel's row for the 26th holds in
// 2022; 25 December 2023 was a Monday, so Appenzell's does not hold in 2023.
constexpr HolidayRow kHolidays[] = {
    full(K::NewYear, kAll),
    full(K::Berchtold, areas(BE, JU, TG, VD)),
    partial(K::Berchtold, areas(AG), kReformedDistricts),
    partial(K::Berchtold, areas(FR), kReformed),
    // Neuchâtel keeps the day after New Year and after Christmas only when these fall
    // on a Sunday.
    {.kind = K::Berchtold, .areas = areas(NE), .when = Condition::AfterSunday},
    full(K::Epiphany, areas(SZ, TI, UR)),
    partial(K::Epiphany, areas(GR), kCatholic),
    full(K::Joseph, areas(NW, SZ, TI, UR, VS)),
    partial(K::Joseph, areas(GR), kCatholic),
    partial(K::Joseph, areas(LU), "nur in den Gemeinden, die ihn zum Ruhetag erklären"),
    full(K::NeuchatelRepublic, areas(NE)),
    full(K::GoodFriday, kAll & ~areas(TI, VS)),
    full(K::NaefelsPilgrimage, areas(GL)),
    full(K::EasterMonday,
         areas(AI, AR, BE, BL, BS, GE, GL, GR, JU, SG, SH, SZ, TG, TI, UR, VD, ZH)),
    partial(K::EasterMonday, areas(AG), kReformedDistricts),
    partial(K::EasterMonday, areas(FR), kReformed),
    full(K::MayDay, areas(BL, BS, JU, NE, SH, TG, TI, ZH)),
    partial(K::MayDay, areas(SO), "nur nachmittags"),
    full(K::Ascension, kAll),
    full(K::WhitMonday, areas(AI, AR, BE, BL, BS, GE, GL, GR, JU, SG, SH, SZ, TG, TI, UR, VD, ZH)),
    partial(K::WhitMonday, areas(AG), kReformedDistricts),
    partial(K::WhitMonday, areas(FR), kReformed),
    full(K::CorpusChristi, areas(AI, JU, LU, NW, OW, SZ, TI, UR, VS, ZG)),
    partial(K::CorpusChristi, areas(AG), kCatholicDistricts),
    partial(K::CorpusChristi, areas(FR, GR), kCatholic),
    partial(K::CorpusChristi, areas(NE), "nur in Le Landeron und Le Cerneux-Péquignot"),
    partial(K::CorpusChristi, areas(SO), kNotBucheggberg),
    full(K::JuraIndependence, areas(JU)),
    full(K::PeterAndPaul, areas(TI)),
    partial(K::PeterAndPaul, areas(GR), kCatholic),
    {.kind = K::SwissNationalDay,
     .areas = kAll,
     .law = "Bundesverfassung Art. 110 Abs. 3; Verordnung über den Bundesfeiertag vom 30. Mai "
            "1994"},
    full(K::Assumption, areas(AI, JU, LU, NW, OW, SZ, TI, UR, VS, ZG)),
    partial(K::Assumption, areas(AG), kCatholicDistricts),
    partial(K::Assumption, areas(FR, GR), kCatholic),
    partial(K::Assumption, areas(SO), kNotBucheggberg),
    full(K::GenevaFast, areas(GE)),
    // The federal day of prayer is a Sunday everywhere; named on its day, no holiday of
    // its own.
    {.kind = K::FederalFastDay,
     .areas = kAll,
     .status = Status::Named,
     .law = "Bundesbeschluss von 1832 über den eidgenössischen Bettag"},
    full(K::FastMonday, areas(VD)),
    partial(K::Maurice, areas(AI), "nur im inneren Landesteil"),
    full(K::BrotherKlaus, areas(OW)),
    full(K::AllSaints, areas(AI, GL, JU, LU, NW, OW, SG, SZ, TI, UR, VS, ZG)),
    partial(K::AllSaints, areas(AG), kCatholicDistricts),
    partial(K::AllSaints, areas(FR, GR), kCatholic),
    partial(K::AllSaints, areas(SO), kNotBucheggberg),
    full(K::ImmaculateConception, areas(AI, LU, NW, OW, SZ, TI, UR, VS, ZG)),
    partial(K::ImmaculateConception, areas(AG), kCatholicDistricts),
    partial(K::ImmaculateConception, areas(FR, GR), kCatholic),
    full(K::ChristmasDay, kAll),
    full(K::BoxingDay, areas(BE, BL, BS, GL, GR, LU, SG, SH, SZ, TG, TI, UR, ZH)),
    partial(K::BoxingDay, areas(AG), kReformedDistricts),
    partial(K::BoxingDay, areas(FR), kReformed),
    // Appenzell keeps Saint Stephen's Day unless it makes three days of rest in a row,
    // with a Sunday before Christmas on a Monday or after Christmas on a Friday.
    {.kind = K::BoxingDay, .areas = areas(AI, AR), .when = Condition::NotAfterMonFri25},
    {.kind = K::BoxingDay, .areas = areas(NE), .when = Condition::AfterSunday},
    full(K::GenevaRestoration, areas(GE)),
};

using N = KindName;
// Names that differ from the German ones; the empty last field means that the written-out name is
// the same. Whit Sunday and Shrove Tuesday have no row in kHolidays: an entry here names a day and
// does not make it a holiday.
constexpr KindName kNames[] = {
    N{K::NewYear, "Neujahrstag", {}},
    N{K::Epiphany, "Dreikönigstag", {}},
    N{K::MayDay, "Tag der Arbeit", {}},
    N{K::Ascension, "Auffahrt", {}},
    N{K::WhitSunday, "Pfingstsonntag", {}},
    N{K::Assumption, "Mariä Himmelfahrt", {}},
    N{K::ChristmasDay, "Weihnachtstag", {}},
    N{K::BoxingDay, "Stephanstag", {}},
    N{K::ShroveTuesday, "Fasnachtsdienstag", {}},
};

// Leaving Unity Day out of kHolidays only says that it is no holiday here; this entry says that
// the country does not have the day at all.
constexpr DayKind kNotKept[] = {K::UnityDay};

}  // namespace

// The fields are set by position, and the first five are all texts, so two of them swapped would
// still compile. The header's extern declaration gives this const object external linkage, which
// catalogues.cpp needs to take its address. The spans point into the constant arrays above, which
// live as long as the program. The rows themselves carry no first year: holdsIn accepts them
// before 1994 too, and only firstDay tells where the catalogue begins. listsByName is left at
// false, so short lists show codes such as «ZH».
const Catalogue kSwissCatalogue = {
    "CH",
    "Schweiz",
    "in der Schweiz",
    "Schweiz insgesamt",
    "Kantonen",
    {1994, 1, 1},
    "der 1. August ist seit 1994 ein Bundesfeiertag",
    kLastCatalogueYear,
    kCantons,
    kHolidays,
    kNames,
    kNotKept,
};

}  // namespace tagweiser
