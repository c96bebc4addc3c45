// SPDX-License-Identifier: GPL-3.0-or-later
// The public holidays of Germany's sixteen states, from 3 October 1990.
#include <initializer_list>

#include "calendar/holiday_rules.hpp"

namespace tagweiser {
namespace {

constexpr std::string_view kCatholicBavaria =
    "nur in Gemeinden mit überwiegend katholischer Bevölkerung";
constexpr std::string_view kAugsburg = "nur in der Stadt Augsburg";
constexpr std::string_view kBautzen = "nur in Teilen des Landkreises Bautzen";
constexpr std::string_view kEichsfeld =
    "nur in Teilen des Eichsfelds, des Unstrut-Hainich-Kreises und des Wartburgkreises";

bool isOneOf(State s, std::initializer_list<State> states) {
    for (State t : states)
        if (t == s) return true;
    return false;
}

}  // namespace

void addGermanHolidays(HolidayList& list, State s) {
    using enum State;
    using K = DayKind;
    const int y = list.year();

    list.add(K::NewYear);
    list.add(K::MayDay);
    list.add(K::UnityDay);
    list.add(K::ChristmasDay);
    list.add(K::BoxingDay);
    list.add(K::GoodFriday);
    list.add(K::EasterMonday);
    list.add(K::Ascension);
    list.add(K::WhitMonday);
    if (isOneOf(s, {BB, HE})) {
        list.add(K::EasterSunday);
        list.add(K::WhitSunday);
    }
    if (isOneOf(s, {BW, BY, HE, NW, RP, SL})) list.add(K::CorpusChristi);
    if (s == SN) list.add(K::CorpusChristi, Holiday::Partly, kBautzen);
    if (s == TH) list.add(K::CorpusChristi, Holiday::Partly, kEichsfeld);
    // Saxony-Anhalt's law of 1992 added Epiphany from 1993.
    if (isOneOf(s, {BW, BY}) || (s == ST && y >= 1993)) list.add(K::Epiphany);
    if (s == SL) list.add(K::Assumption);
    if (s == BY) {
        list.add(K::Assumption, Holiday::Partly, kCatholicBavaria);
        list.add(K::AugsburgPeace, Holiday::Partly, kAugsburg);
    }
    if (isOneOf(s, {BW, BY, NW, RP, SL})) list.add(K::AllSaints);
    if (isOneOf(s, {BB, MV, SN, ST, TH}) || (isOneOf(s, {HB, HH, NI, SH}) && y >= 2018) ||
        y == 2017)
        list.add(K::ReformationDay);
    if (y <= 1994 || s == SN) list.add(K::RepentanceDay);
    if ((s == BE && y >= 2019) || (s == MV && y >= 2023)) list.add(K::WomensDay);
    if (s == TH && y >= 2019) list.add(K::ChildrensDay);
    if (s == BE && (y == 2020 || y == 2025)) list.add(K::LiberationDay);
}

}  // namespace tagweiser
