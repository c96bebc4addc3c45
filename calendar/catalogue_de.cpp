// SPDX-License-Identifier: GPL-3.0-or-later
// Germany's public holidays: the sixteen states from 3 October 1990 (Einigungsvertrag),
// each state's own law.  docs/holidays.md has the commentary.
#include <iterator>

#include "calendar/catalogues.hpp"

namespace tagweiser {
namespace {

// Holds Germany's areas and holiday rules as constant tables and ties them together in one
// Catalogue. The enumerators are bit positions: a row's set is built from them with areas(), and
// bit n means entry n of kStates, so both lists must keep the same order, from BW at 0 to TH at
// 15. A row without a law falls back on the one kStates gives for the state. Changes in the law
// are told by rows with from and to, not by code.
enum : std::uint8_t { BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH };

// The codes stand without a country prefix, unlike «AT-9» or «CH-ZH». The locative is written out
// for each state because it cannot be formed from the name: «in Bayern», but «im Saarland».
constexpr AreaInfo kStates[] = {
    {"BW", "Baden-Württemberg", "in Baden-Württemberg", "Feiertagsgesetz BW (FTG) § 1"},
    {"BY", "Bayern", "in Bayern", "Feiertagsgesetz Bayern (FTG) Art. 1"},
    {"BE", "Berlin", "in Berlin", "Gesetz über die Sonn- und Feiertage (Berlin) § 1"},
    {"BB", "Brandenburg", "in Brandenburg", "Feiertagsgesetz Brandenburg (FTG) § 2"},
    {"HB", "Bremen", "in Bremen", "Gesetz über die Sonn- und Feiertage (Bremen) § 1"},
    {"HH", "Hamburg", "in Hamburg", "Feiertagsgesetz Hamburg § 1"},
    {"HE", "Hessen", "in Hessen", "Hessisches Feiertagsgesetz (HFeiertagsG) § 1"},
    {"MV", "Mecklenburg-Vorpommern", "in Mecklenburg-Vorpommern", "Feiertagsgesetz M-V § 2"},
    {"NI", "Niedersachsen", "in Niedersachsen", "Niedersächsisches Feiertagsgesetz § 2"},
    {"NW", "Nordrhein-Westfalen", "in Nordrhein-Westfalen", "Feiertagsgesetz NW § 2"},
    {"RP", "Rheinland-Pfalz", "in Rheinland-Pfalz", "Landesfeiertagsgesetz RP (LFtG) § 2"},
    {"SL", "Saarland", "im Saarland", "Saarländisches Feiertagsgesetz (SFG) § 2"},
    {"SN", "Sachsen", "in Sachsen", "Sächsisches Sonn- und Feiertagsgesetz (SächsSFG) § 1"},
    {"ST", "Sachsen-Anhalt", "in Sachsen-Anhalt",
     "Feiertagsgesetz Sachsen-Anhalt (FeiertG LSA) § 2"},
    {"SH", "Schleswig-Holstein", "in Schleswig-Holstein", "Sonn- und Feiertagsgesetz SH § 2"},
    {"TH", "Thüringen", "in Thüringen", "Thüringer Feiertagsgesetz (ThürFtG) § 2"},
};

// Sixteen states give 2^16 - 1 = 65535, the bits 0 to 15.
constexpr AreaSet kAll = allOf(std::size(kStates));

using K = DayKind;
constexpr Status kPartial = Status::Partial;

// Both years of a row are included, so a single year has from equal to to, and a change leaves no
// gap: Repentance Day ends for all in 1994 and goes on in Saxony from 1995. Rows may overlap.
// Reformation Day holds in five states in 2016, in all sixteen in 2017, where those five match two
// rows, and in nine from 2018. Code that counts or lists rows must expect such a second match.
constexpr HolidayRow kHolidays[] = {
    {K::NewYear, kAll},
    {K::GoodFriday, kAll},
    {K::EasterMonday, kAll},
    {K::MayDay, kAll},
    {K::Ascension, kAll},
    {K::WhitMonday, kAll},
    {.kind = K::UnityDay, .areas = kAll, .law = "Einigungsvertrag Art. 2 Abs. 2"},
    {K::ChristmasDay, kAll},
    {K::BoxingDay, kAll},
    // Hesse makes every Sunday a holiday, Easter and Whit Sunday among them.
    {K::EasterSunday, areas(BB, HE)},
    {K::WhitSunday, areas(BB, HE)},
    {K::CorpusChristi, areas(BW, BY, HE, NW, RP, SL)},
    {.kind = K::CorpusChristi,
     .areas = areas(SN),
     .status = kPartial,
     .where = "nur in Teilen des Landkreises Bautzen",
     .law = "SächsSFG § 1 Abs. 2 mit der Verordnung über Fronleichnam"},
    {.kind = K::CorpusChristi,
     .areas = areas(TH),
     .status = kPartial,
     .where = "nur in Teilen des Eichsfelds, des Unstrut-Hainich-Kreises und des Wartburgkreises",
     .law = "ThürFtG § 2 Abs. 2"},
    {K::Epiphany, areas(BW, BY)},
    {.kind = K::Epiphany,
     .areas = areas(ST),
     .from = 1993,
     .law = "FeiertG LSA von 1992 § 2 Nr. 2, zuerst am 6. Januar 1993"},
    {K::Assumption, areas(SL)},
    {.kind = K::Assumption,
     .areas = areas(BY),
     .status = kPartial,
     .where = "nur in Gemeinden mit überwiegend katholischer Bevölkerung",
     .law = "FTG Bayern Art. 1 Abs. 1 Nr. 2"},
    {.kind = K::AugsburgPeace,
     .areas = areas(BY),
     .status = kPartial,
     .where = "nur in der Stadt Augsburg",
     .law = "FTG Bayern Art. 1 Abs. 2"},
    {K::AllSaints, areas(BW, BY, NW, RP, SL)},
    {K::ReformationDay, areas(BB, MV, SN, ST, TH)},
    {.kind = K::ReformationDay,
     .areas = areas(HB, HH, NI, SH),
     .from = 2018,
     .law = "die Änderungen der Feiertagsgesetze der vier Länder von 2018"},
    {.kind = K::ReformationDay,
     .areas = kAll,
     .from = 2017,
     .to = 2017,
     .law = "500 Jahre Reformation: die Gesetze der Länder von 2015 bis 2017"},
    {.kind = K::RepentanceDay,
     .areas = kAll,
     .to = 1994,
     .law = "bis 1994; abgeschafft durch das Pflege-Versicherungsgesetz Art. 68"},
    {.kind = K::RepentanceDay, .areas = areas(SN), .from = 1995, .law = "SächsSFG § 1"},
    {.kind = K::WomensDay,
     .areas = areas(BE),
     .from = 2019,
     .law = "Berliner Feiertagsgesetz, Änderung von 2019"},
    {.kind = K::WomensDay,
     .areas = areas(MV),
     .from = 2023,
     .law = "FTG M-V, Änderung vom Juni 2022, ab 2023"},
    {.kind = K::ChildrensDay,
     .areas = areas(TH),
     .from = 2019,
     .law = "ThürFtG, Änderung von 2019"},
    {.kind = K::LiberationDay,
     .areas = areas(BE),
     .from = 2020,
     .to = 2020,
     .law = "Berliner Gesetz zum 75. Jahrestag des Kriegsendes"},
    {.kind = K::LiberationDay,
     .areas = areas(BE),
     .from = 2025,
     .to = 2025,
     .law = "Berliner Gesetz zum 80. Jahrestag des Kriegsendes"},
};

}  // namespace

// names and notKept are empty because the German names are the ones other countries differ from,
// and Unity Day is kept here. firstDay lies within a year, while rows know whole years only: the
// Epiphany row of BW and BY holds for 1990, though 6 January 1990 comes before the catalogue's
// first day. Whoever reads the rows must compare the date with firstDay as well.
const Catalogue kGermanCatalogue = {
    "DE",
    "Deutschland",
    "in Deutschland",
    "Deutschland insgesamt",
    "Bundesländern",
    {1990, 10, 3},
    "die Feiertagsregeln der Länder gelten seit dem 3.10.1990",
    kLastCatalogueYear,
    kStates,
    kHolidays,
    {},
    {},
};

}  // namespace tagweiser
