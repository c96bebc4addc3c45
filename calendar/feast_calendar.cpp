// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_calendar.hpp"

#include "calendar/easter.hpp"

namespace tagweiser {
namespace {

int checkedYear(int year) {
    if (year < kMinYear || year > kMaxYear) throw DateError();
    return year;
}

}  // namespace

FeastCalendar::FeastCalendar(int year) : year_(checkedYear(year)) {
    const int w = dayOfWeek(encodeDate(year_, 1, 1));
    for (int i = w == 1 ? 1 : 9 - w; i <= 366; i += 7) mark(i, DayKind::Sunday);
    mark(6, DayKind::Epiphany);

    const auto easter = easterSunday(year_);
    if (!easter) return;
    const int e = dayOfYear(encodeDate(*easter));
    easter_ = e;
    mark(e - 2, DayKind::GoodFriday);
    mark(e, DayKind::EasterSunday);
    mark(e + 1, DayKind::EasterMonday);
    mark(e + 39, DayKind::Ascension);
    mark(e + 49, DayKind::WhitSunday);
    mark(e + 50, DayKind::WhitMonday);
    mark(e + 60, DayKind::CorpusChristi);
    mark(dayIndex(8, 15), DayKind::Assumption);

    const DateSerial christmasEve = encodeDate(year_, 12, 24);
    int x = dayOfYear(christmasEve);
    mark(x - 53, DayKind::AllSaints);
    mark(x, DayKind::ChristmasEve);
    mark(x + 1, DayKind::ChristmasDay);
    mark(x + 2, DayKind::BoxingDay);
    const int w24 = dayOfWeek(christmasEve);
    if (w24 != 1) {
        x -= w24 - 1;  // the last Sunday before 24 December
        mark(x, DayKind::Advent4);
    } else {
        note(x, DayKind::Advent4);  // Christmas Eve keeps its name
    }
    mark(x - 7, DayKind::Advent3);
    mark(x - 14, DayKind::Advent2);
    mark(x - 21, DayKind::Advent1);
}

int FeastCalendar::dayIndex(int month, int day) const {
    return dayOfYear(encodeDate(year_, month, day));
}

WorkingCalendar::WorkingCalendar(int year) : FeastCalendar(year) {
    mark(1, DayKind::NewYear);
    if (const int e = easterDayOfYear(); e != 0) {
        mark(e - 48, DayKind::ShroveMonday);
        mark(e - 47, DayKind::ShroveTuesday);
        mark(e - 46, DayKind::AshWednesday);
    }
    mark(dayIndex(5, 1), DayKind::MayDay);
    mark(dayIndex(10, 3), DayKind::UnityDay);
    mark(dayIndex(12, 31), DayKind::NewYearsEve);
}

}  // namespace tagweiser
