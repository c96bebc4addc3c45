#include "calendar/state_holidays.hpp"

#include <initializer_list>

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

// The kinds that are public holidays in at least one state.
bool isHolidayKind(DayKind k) {
    switch (k) {
        case DayKind::None:
        case DayKind::Sunday:
        case DayKind::Advent1:
        case DayKind::Advent2:
        case DayKind::Advent3:
        case DayKind::Advent4:
        case DayKind::ChristmasEve:
        case DayKind::RemembranceDay:
        case DayKind::DeadSunday:
        case DayKind::ShroveMonday:
        case DayKind::ShroveTuesday:
        case DayKind::AshWednesday:
        case DayKind::NewYearsEve:
            return false;
        default:
            return true;
    }
}

// The first day the rules hold.
constexpr int kFirstYear = 1990;
constexpr int kFirstMonth = 10, kFirstDay = 3;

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

int repentanceDayOfYear(int year) {
    // 22 November back to the Wednesday (day of week 4, Sunday = 1) on or before it.
    const DateSerial nov22 = encodeDate(year, 11, 22);
    return dayOfYear(nov22 - (dayOfWeek(nov22) - 4 + 7) % 7);
}

int dayOfStateKind(int year, DayKind kind) {
    const auto on = [year](int month, int day) { return dayOfYear(encodeDate(year, month, day)); };
    switch (kind) {
        case DayKind::ReformationDay:
            return on(10, 31);
        case DayKind::RepentanceDay:
            return repentanceDayOfYear(year);
        case DayKind::WomensDay:
            return on(3, 8);
        case DayKind::ChildrensDay:
            return on(9, 20);
        case DayKind::LiberationDay:
            return on(5, 8);
        case DayKind::AugsburgPeace:
            return on(8, 8);
        default:
            return 0;
    }
}

std::string_view StateHolidays::whereText(int dayOfYear) const noexcept {
    return kWhere[where[static_cast<std::size_t>(dayOfYear)]];
}

StateHolidays stateHolidays(const WorkingCalendar& calendar, State state) {
    StateHolidays result;
    const int y = calendar.year();
    if (y < kFirstYear) return result;  // every day stays Unknown
    const int days = isLeap(y) ? 366 : 365;
    const int firstKnown = y == kFirstYear ? calendar.dayIndex(kFirstMonth, kFirstDay) : 1;
    for (int doy = firstKnown; doy <= days; ++doy)
        result.holidays[static_cast<std::size_t>(doy)] = Holiday::No;

    // A holiday of kind k on day doy.  It takes the day's name unless the table has a
    // holiday there already (Ascension on 1 May keeps «1.Mai»): so a holiday replaces a
    // plain day, a Sunday or a day that is not work-free (Ash Wednesday on 8 March),
    // and always has a name, also where the table lacks it (Christmas in a year
    // without an Easter).
    const auto holiday = [&](int doy, DayKind k, Holiday h = Holiday::Yes, std::uint8_t where = 0) {
        if (doy < firstKnown || doy > days) return;
        const auto i = static_cast<std::size_t>(doy);
        result.holidays[i] = h;
        result.where[i] = where;
        if (!isHolidayKind(calendar.kindAt(doy))) result.ownKinds[i] = k;
    };
    const auto date = [&](int month, int day) { return calendar.dayIndex(month, day); };
    const State s = state;
    using enum State;

    using K = DayKind;
    holiday(1, K::NewYear);
    holiday(date(5, 1), K::MayDay);
    holiday(date(10, 3), K::UnityDay);
    holiday(date(12, 25), K::ChristmasDay);
    holiday(date(12, 26), K::BoxingDay);
    if (const int e = calendar.easterDayOfYear(); e != 0) {
        holiday(e - 2, K::GoodFriday);
        holiday(e + 1, K::EasterMonday);
        holiday(e + 39, K::Ascension);
        holiday(e + 50, K::WhitMonday);
        if (isOneOf(s, {BB, HE})) {
            holiday(e, K::EasterSunday);
            holiday(e + 49, K::WhitSunday);
        }
        if (isOneOf(s, {BW, BY, HE, NW, RP, SL})) holiday(e + 60, K::CorpusChristi);
        if (s == SN) holiday(e + 60, K::CorpusChristi, Holiday::Partly, kBautzen);
        if (s == TH) holiday(e + 60, K::CorpusChristi, Holiday::Partly, kEichsfeld);
    }
    if (isOneOf(s, {BW, BY}) || (s == ST && y >= 1991)) holiday(6, K::Epiphany);
    if (s == SL) holiday(date(8, 15), K::Assumption);
    if (s == BY) {
        holiday(date(8, 15), K::Assumption, Holiday::Partly, kCatholicBavaria);
        holiday(dayOfStateKind(y, K::AugsburgPeace), K::AugsburgPeace, Holiday::Partly, kAugsburg);
    }
    if (isOneOf(s, {BW, BY, NW, RP, SL})) holiday(date(11, 1), K::AllSaints);
    if (isOneOf(s, {BB, MV, SN, ST, TH}) || (isOneOf(s, {HB, HH, NI, SH}) && y >= 2018) ||
        y == 2017)
        holiday(dayOfStateKind(y, K::ReformationDay), K::ReformationDay);
    if (y <= 1994 || s == SN) holiday(dayOfStateKind(y, K::RepentanceDay), K::RepentanceDay);
    if ((s == BE && y >= 2019) || (s == MV && y >= 2023))
        holiday(dayOfStateKind(y, K::WomensDay), K::WomensDay);
    if (s == TH && y >= 2019) holiday(dayOfStateKind(y, K::ChildrensDay), K::ChildrensDay);
    if (s == BE && (y == 2020 || y == 2025))
        holiday(dayOfStateKind(y, K::LiberationDay), K::LiberationDay);
    return result;
}

}  // namespace tagweiser
