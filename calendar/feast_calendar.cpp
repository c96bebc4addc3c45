#include "feast_calendar.hpp"

#include "easter.hpp"

namespace tagweiser {
namespace {

constexpr std::string_view kFeastNames[] = {
    "",                 // 0
    "Sonntag",          // 1
    "Karfreitag",       // 2
    "Ostersonntag",     // 3
    "Ostermontag",      // 4
    "Himmelfahrt",      // 5
    "Pfingsten",        // 6
    "Pfingstmontag",    // 7
    "Fronleichnam",     // 8
    "Buß- und Bettag",  // 9
    "1.Advent",         // 10
    "2.Advent",         // 11
    "3.Advent",         // 12
    "4.Advent",         // 13
    "Heiligabend",      // 14
    "1.Weihnachtstag",  // 15
    "2.Weihnachtstag",  // 16
    "Hl. 3 Könige",     // 17
    "Allerheiligen",    // 18
    "Volkstrauertag",   // 19
    "Totensonntag",     // 20
    "Mariä Himmelf.",   // 21
};

constexpr std::string_view kWorkNames[] = {
    "Neujahr",         // 50
    "Rosenmontag",     // 51
    "Fasching",        // 52
    "Aschermittwoch",  // 53
    "1.Mai",           // 54
    "Dt.Einheit",      // 55
    "Silvester",       // 56
};

int normaliseYear(int year, YearInput input) {
    if (input == YearInput::Exact) {
        if (year < 1 || year > 9999) throw DateError();
        return year;
    }
    if (year < 0 || year > 9999) throw DateError();
    return year < 100 ? year + 1900 : year;
}

}  // namespace

FeastCalendar::FeastCalendar(int year, YearInput input)
    : year_(static_cast<std::uint16_t>(normaliseYear(year, input))) {
    DateRec r{1, 1, year_};
    // The year is final here: encoded as it is, without the records' widening.
    const int w = dayOfWeek(encodeDate(year_, 1, 1));
    for (int i = w == 1 ? 1 : 9 - w; i <= 366; i += 7) mark(i, kind::kSunday);
    mark(6, kind::kEpiphany);

    if (year_ < 100 || !easterDate(r)) return;
    const int e = dayOfYear(recToDate(r));
    easter_ = static_cast<std::uint8_t>(e);
    mark(e - 2, kind::kGoodFriday);
    mark(e, kind::kEasterSunday);
    mark(e + 1, kind::kEasterMonday);
    mark(e + 39, kind::kAscension);
    mark(e + 49, kind::kWhitSunday);
    mark(e + 50, kind::kWhitMonday);
    mark(e + 60, kind::kCorpusChristi);
    mark(dayIndex(15, 8), kind::kAssumption);

    r.day = 24;
    r.month = 12;
    const DateSerial christmasEve = recToDate(r);
    int x = dayOfYear(christmasEve);
    mark(x - 53, kind::kAllSaints);
    mark(x, kind::kChristmasEve);
    mark(x + 1, kind::kChristmasDay);
    mark(x + 2, kind::kBoxingDay);
    const int w24 = dayOfWeek(christmasEve);
    if (w24 != 1) {
        x -= w24 - 1;  // the last Sunday before 24 December
        mark(x, kind::kAdvent4);
    }
    mark(x - 7, kind::kAdvent3);
    mark(x - 14, kind::kAdvent2);
    mark(x - 21, kind::kAdvent1);
}

int FeastCalendar::dayIndex(int day, int month) const {
    return dayOfYear(encodeDate(year_, month, day));
}

std::string_view FeastCalendar::kindName(DayKind k) const noexcept {
    return k < std::size(kFeastNames) ? kFeastNames[k] : std::string_view{};
}

bool FeastCalendar::isRegional(DayKind k) const noexcept {
    return k == kind::kCorpusChristi || k == kind::kEpiphany || k == kind::kAssumption;
}

WorkingCalendar::WorkingCalendar(int year, YearInput input) : FeastCalendar(year, input) {
    mark(1, kind::kNewYear);
    if (const int e = easterDayOfYear(); e != 0) {
        mark(e - 48, kind::kShroveMonday);
        mark(e - 47, kind::kShroveTuesday);
        mark(e - 46, kind::kAshWednesday);
    }
    mark(dayIndex(1, 5), kind::kMayDay);
    mark(dayIndex(3, 10), kind::kUnityDay);
    mark(dayIndex(31, 12), kind::kNewYearsEve);
}

std::string_view WorkingCalendar::workKindName(DayKind k) const noexcept {
    if (k >= kind::kNewYear && k <= kind::kNewYearsEve) return kWorkNames[k - kind::kNewYear];
    return kindName(k);
}

bool WorkingCalendar::isWorkRegional(DayKind k) const noexcept {
    if (k >= kind::kShroveMonday && k <= kind::kAshWednesday) return true;
    return isRegional(k);
}

}  // namespace tagweiser
