// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day_kind.hpp"

#include <array>

#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

using K = DayKind;
using R = DateRule;
constexpr int kSunday = 1, kWednesday = 4;
constexpr TableMark kFeasts = TableMark::Feasts, kWithEaster = TableMark::FeastsWithEaster,
                    kWorking = TableMark::Working;

// The fourth Advent: the last Sunday before Christmas Eve, or Christmas Eve itself on a
// Sunday (which keeps its own name in the table, marked after it).
constexpr R beforeAdvent4(int weeks) {
    return R::onOrBefore(12, 24, kSunday, -7 * weeks);
}
// Days after the first Sunday of September.
constexpr R afterSeptemberSunday(int days) {
    return R::onOrAfter(9, 1, kSunday, days);
}

// The feast table's rows first, in the order it marks them: a later row wins on a day
// they share (Ascension on 1 May is «1.Mai», Christmas Eve on a Sunday stays
// «Heiligabend»).
constexpr KindInfo kKinds[] = {
    {K::Sunday, "Sonntag", {}, {}, TableMark::None},
    {K::Epiphany, "Hl. 3 Könige", "Heilige Drei Könige", R::fixed(1, 6), kFeasts, true,
     "Dreikönige|Epiphanias"},
    {K::GoodFriday, "Karfreitag", {}, R::fromEaster(-2), kWithEaster},
    {K::EasterSunday, "Ostersonntag", {}, R::fromEaster(0), kWithEaster, false, "Ostern"},
    {K::EasterMonday, "Ostermontag", {}, R::fromEaster(1), kWithEaster},
    {K::Ascension, "Himmelfahrt", "Christi Himmelfahrt", R::fromEaster(39), kWithEaster},
    {K::WhitSunday, "Pfingsten", "Pfingstsonntag", R::fromEaster(49), kWithEaster},
    {K::WhitMonday, "Pfingstmontag", {}, R::fromEaster(50), kWithEaster},
    {K::CorpusChristi, "Fronleichnam", {}, R::fromEaster(60), kWithEaster, true},
    {K::Assumption, "Mariä Himmelf.", "Mariä Himmelfahrt", R::fixed(8, 15), kWithEaster, true},
    {K::AllSaints, "Allerheiligen", {}, R::fixed(11, 1), kWithEaster},
    {K::Advent4, "4.Advent", "4. Advent", beforeAdvent4(0), kWithEaster, false, "Vierter Advent"},
    {K::Advent3, "3.Advent", "3. Advent", beforeAdvent4(1), kWithEaster, false, "Dritter Advent"},
    {K::Advent2, "2.Advent", "2. Advent", beforeAdvent4(2), kWithEaster, false, "Zweiter Advent"},
    {K::Advent1, "1.Advent", "1. Advent", beforeAdvent4(3), kWithEaster, false, "Erster Advent"},
    {K::ChristmasEve, "Heiligabend", {}, R::fixed(12, 24), kWithEaster},
    {K::ChristmasDay, "1.Weihnachtstag", "1. Weihnachtstag", R::fixed(12, 25), kWithEaster, false,
     "Erster Weihnachtstag|Weihnachten"},
    {K::BoxingDay, "2.Weihnachtstag", "2. Weihnachtstag", R::fixed(12, 26), kWithEaster, false,
     "Zweiter Weihnachtstag|Stephanitag|Stefanstag"},
    // The working calendar's rows, which win over the feast table's.
    {K::NewYear, "Neujahr", {}, R::fixed(1, 1), kWorking},
    {K::ShroveMonday, "Rosenmontag", {}, R::fromEaster(-48), kWorking, true},
    {K::ShroveTuesday, "Fasching", "Faschingsdienstag", R::fromEaster(-47), kWorking, true,
     "Fastnacht"},
    {K::AshWednesday, "Aschermittwoch", {}, R::fromEaster(-46), kWorking, true},
    {K::MayDay, "1.Mai", "1. Mai", R::fixed(5, 1), kWorking, false, "Maifeiertag"},
    {K::UnityDay, "Dt.Einheit", "Tag der Deutschen Einheit", R::fixed(10, 3), kWorking},
    {K::NewYearsEve, "Silvester", {}, R::fixed(12, 31), kWorking},
    // Named in the table's list of names, never written by it.
    {K::RepentanceDay,
     "Buß- und Bettag",
     {},
     R::onOrBefore(11, 22, kWednesday),
     {},
     false,
     "Bettag"},
    {K::RemembranceDay, "Volkstrauertag", {}, beforeAdvent4(5)},
    {K::DeadSunday, "Totensonntag", {}, beforeAdvent4(4), {}, false, "Ewigkeitssonntag|Totenfest"},
    // The days of some areas only.
    {K::ReformationDay, "Reformationstag", {}, R::fixed(10, 31)},
    {K::WomensDay, "Frauentag", {}, R::fixed(3, 8), {}, false, "Internationaler Frauentag"},
    {K::ChildrensDay, "Weltkindertag", {}, R::fixed(9, 20)},
    {K::LiberationDay, "Tag der Befreiung", {}, R::fixed(5, 8)},
    {K::AugsburgPeace,
     "Augsburger Friedensfest",
     {},
     R::fixed(8, 8),
     {},
     false,
     "Friedensfest|Augsburger Hohes Friedensfest"},
    {K::NationalDayAT, "Nationalfeiertag", {}, R::fixed(10, 26)},
    {K::ImmaculateConception, "Mariä Empfängnis", {}, R::fixed(12, 8)},
    {K::SwissNationalDay, "Bundesfeiertag", {}, R::fixed(8, 1), {}, false, "Bundesfeier"},
    {K::Berchtold, "Berchtoldstag", {}, R::fixed(1, 2)},
    {K::Joseph, "Josefstag", {}, R::fixed(3, 19)},
    {K::PeterAndPaul, "Peter und Paul", {}, R::fixed(6, 29)},
    {K::NaefelsPilgrimage, "Näfelser Fahrt", {}, R::naefels()},
    {K::GenevaFast, "Genfer Bettag", {}, afterSeptemberSunday(4)},
    {K::GenevaRestoration, "Restauration der Republik", {}, R::fixed(12, 31)},
    {K::JuraIndependence, "Fest der Unabhängigkeit", {}, R::fixed(6, 23)},
    {K::BrotherKlaus, "Bruder Klaus", {}, R::fixed(9, 25)},
    {K::FastMonday, "Bettagsmontag", {}, afterSeptemberSunday(15)},
    {K::NeuchatelRepublic, "Ausrufung der Republik", {}, R::fixed(3, 1)},
    {K::Martin, "Martinstag", {}, R::fixed(11, 11)},
    {K::Leopold, "Leopolditag", {}, R::fixed(11, 15)},
    {K::Florian, "Florianitag", {}, R::fixed(5, 4)},
    {K::Rupert, "Rupertitag", {}, R::fixed(9, 24)},
    {K::CarinthiaPlebiscite, "Tag der Volksabstimmung", {}, R::fixed(10, 10)},
    {K::Maurice, "Mauritiustag", {}, R::fixed(9, 22)},
    // The federal day of thanksgiving, repentance and prayer: the third Sunday of
    // September.
    {K::FederalFastDay,
     "Eidg. Bettag",
     "Eidgenössischer Dank-, Buss- und Bettag",
     afterSeptemberSunday(14),
     {},
     false,
     "Eidgenössischer Bettag|Dank-, Buss- und Bettag|Bettag"},
};

constexpr std::size_t kNumbers = 256;

// The row of each kind number, 0 for none (row 0 is Sunday, which number 1 finds).
constexpr std::array<std::uint8_t, kNumbers> rowsByNumber() {
    std::array<std::uint8_t, kNumbers> rows{};
    std::uint8_t row = 0;
    for (const KindInfo& k : kKinds) rows[static_cast<std::size_t>(number(k.kind))] = ++row;
    return rows;
}
constexpr std::array<std::uint8_t, kNumbers> kRows = rowsByNumber();

}  // namespace

std::span<const KindInfo> allKinds() noexcept {
    return kKinds;
}

const KindInfo* kindInfo(DayKind k) noexcept {
    const std::uint8_t row = kRows[static_cast<std::size_t>(number(k))];
    return row == 0 ? nullptr : &allKinds()[row - 1U];
}

std::string_view name(DayKind k) noexcept {
    const KindInfo* info = kindInfo(k);
    return info != nullptr ? info->name : std::string_view();
}

std::string_view fullName(DayKind k) noexcept {
    const KindInfo* info = kindInfo(k);
    if (info == nullptr) return {};
    return info->fullName.empty() ? info->name : info->fullName;
}

bool isRegional(DayKind k) noexcept {
    const KindInfo* info = kindInfo(k);
    return info != nullptr && info->regional;
}

bool isStateKind(DayKind k) noexcept {
    const KindInfo* info = kindInfo(k);
    return info != nullptr && info->table == TableMark::None && k != DayKind::Sunday &&
           k != DayKind::RemembranceDay && k != DayKind::DeadSunday;
}

std::optional<int> dayOfFeast(int year, DayKind kind) {
    if (year < kMinYear || year > kMaxYear) throw DateError();
    const KindInfo* info = kindInfo(kind);
    return info != nullptr ? info->rule.dayIn(year) : std::nullopt;
}

}  // namespace tagweiser
