// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/state_holidays.hpp"

#include <initializer_list>

#include "calendar/feast_days.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

constexpr std::array<std::string_view, 16> kCodes = {
    "BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
constexpr std::array<std::string_view, 16> kNames = {"Baden-Württemberg",
                                                     "Bayern",
                                                     "Berlin",
                                                     "Brandenburg",
                                                     "Bremen",
                                                     "Hamburg",
                                                     "Hessen",
                                                     "Mecklenburg-Vorpommern",
                                                     "Niedersachsen",
                                                     "Nordrhein-Westfalen",
                                                     "Rheinland-Pfalz",
                                                     "Saarland",
                                                     "Sachsen",
                                                     "Sachsen-Anhalt",
                                                     "Schleswig-Holstein",
                                                     "Thüringen"};

// Where a holiday of part of a state holds (index 0: nowhere in particular).
constexpr std::array<std::string_view, 5> kWhere = {
    "",
    "nur in Gemeinden mit überwiegend katholischer Bevölkerung",
    "nur in der Stadt Augsburg",
    "nur in Teilen des Landkreises Bautzen",
    "nur in Teilen des Eichsfelds, des Unstrut-Hainich-Kreises und des Wartburgkreises",
};
enum Where : std::uint8_t { kCatholicBavaria = 1, kAugsburg = 2, kBautzen = 3, kEichsfeld = 4 };

constexpr std::size_t index(State s) {
    return static_cast<std::size_t>(s);
}

bool isOneOf(State s, std::initializer_list<State> states) {
    for (State t : states)
        if (t == s) return true;
    return false;
}

}  // namespace

std::optional<State> stateFromCode(std::string_view code) noexcept {
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return static_cast<State>(i);
    return std::nullopt;
}

std::string_view code(State s) noexcept {
    return kCodes[index(s)];
}

std::string_view name(State s) noexcept {
    return kNames[index(s)];
}

std::string_view whereText(std::uint8_t where) noexcept {
    return where < kWhere.size() ? kWhere[where] : std::string_view{};
}

StateHolidays stateHolidays(int y, int easterDayOfYear, State s) {
    StateHolidays result;
    if (y < kFirstHolidayYear) return result;
    const int firstKnown =
        y == kFirstHolidayYear ? dayOfYear(encodeDate(y, kFirstHolidayMonth, kFirstHolidayDay)) : 1;
    const auto holiday = [&](int doy, DayKind k, Holiday h = Holiday::Yes, std::uint8_t where = 0) {
        if (doy < firstKnown || result.count == result.days.size()) return;
        result.days[result.count++] = {static_cast<std::int16_t>(doy), k, h, where};
    };
    const auto fixed = [&](DayKind k, Holiday h = Holiday::Yes, std::uint8_t where = 0) {
        holiday(*dayOfFeast(y, k), k, h, where);
    };
    using enum State;
    using K = DayKind;

    fixed(K::NewYear);
    fixed(K::MayDay);
    fixed(K::UnityDay);
    fixed(K::ChristmasDay);
    fixed(K::BoxingDay);
    if (const int e = easterDayOfYear; e != 0) {
        const auto fromEaster = [&](int offset, DayKind k, Holiday h = Holiday::Yes,
                                    std::uint8_t where = 0) { holiday(e + offset, k, h, where); };
        fromEaster(-2, K::GoodFriday);
        fromEaster(1, K::EasterMonday);
        fromEaster(39, K::Ascension);
        fromEaster(50, K::WhitMonday);
        if (isOneOf(s, {BB, HE})) {
            fromEaster(0, K::EasterSunday);
            fromEaster(49, K::WhitSunday);
        }
        if (isOneOf(s, {BW, BY, HE, NW, RP, SL})) fromEaster(60, K::CorpusChristi);
        if (s == SN) fromEaster(60, K::CorpusChristi, Holiday::Partly, kBautzen);
        if (s == TH) fromEaster(60, K::CorpusChristi, Holiday::Partly, kEichsfeld);
    }
    // Saxony-Anhalt's law of 1992 added Epiphany from 1993.
    if (isOneOf(s, {BW, BY}) || (s == ST && y >= 1993)) fixed(K::Epiphany);
    if (s == SL) fixed(K::Assumption);
    if (s == BY) {
        fixed(K::Assumption, Holiday::Partly, kCatholicBavaria);
        fixed(K::AugsburgPeace, Holiday::Partly, kAugsburg);
    }
    if (isOneOf(s, {BW, BY, NW, RP, SL})) fixed(K::AllSaints);
    if (isOneOf(s, {BB, MV, SN, ST, TH}) || (isOneOf(s, {HB, HH, NI, SH}) && y >= 2018) ||
        y == 2017)
        fixed(K::ReformationDay);
    if (y <= 1994 || s == SN) fixed(K::RepentanceDay);
    if ((s == BE && y >= 2019) || (s == MV && y >= 2023)) fixed(K::WomensDay);
    if (s == TH && y >= 2019) fixed(K::ChildrensDay);
    if (s == BE && (y == 2020 || y == 2025)) fixed(K::LiberationDay);
    return result;
}

}  // namespace tagweiser
