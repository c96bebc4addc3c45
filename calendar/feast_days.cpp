// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_days.hpp"

#include "calendar/easter.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

// Weeks before the 4th Advent: the last Sunday before Christmas Eve, or Christmas Eve
// itself when it is a Sunday.
std::optional<int> weeksBeforeAdvent4(DayKind k) {
    switch (k) {
        case DayKind::Advent4:
            return 0;
        case DayKind::Advent3:
            return 1;
        case DayKind::Advent2:
            return 2;
        case DayKind::Advent1:
            return 3;
        case DayKind::DeadSunday:
            return 4;
        case DayKind::RemembranceDay:
            return 5;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool countsFromEaster(DayKind kind) noexcept {
    return daysAfterEaster(kind).has_value() || kind == DayKind::NaefelsPilgrimage;
}

std::optional<int> dayOfFeast(int year, DayKind kind) {
    const auto on = [year](int month, int day) { return dayOfYear(encodeDate(year, month, day)); };
    // The given weekday (1 Sunday .. 7 Saturday) on or after a day.
    const auto onOrAfter = [year](int month, int day, int weekday) {
        const DateSerial d = encodeDate(year, month, day);
        return dayOfYear(d + (weekday - dayOfWeek(d) + 7) % 7);
    };
    if (const auto offset = daysAfterEaster(kind)) {
        if (year < kMinYear || year > kMaxYear) throw DateError();
        const auto easter = easterSunday(year);
        if (!easter) return std::nullopt;
        return dayOfYear(encodeDate(*easter)) + *offset;
    }
    if (const auto weeks = weeksBeforeAdvent4(kind)) {
        const DateSerial christmasEve = encodeDate(year, 12, 24);
        const DateSerial advent4 = christmasEve - (dayOfWeek(christmasEve) - 1);
        return dayOfYear(advent4 - 7 * *weeks);
    }
    switch (kind) {
        case DayKind::NewYear:
            return on(1, 1);
        case DayKind::Epiphany:
            return on(1, 6);
        case DayKind::WomensDay:
            return on(3, 8);
        case DayKind::MayDay:
            return on(5, 1);
        case DayKind::LiberationDay:
            return on(5, 8);
        case DayKind::AugsburgPeace:
            return on(8, 8);
        case DayKind::Assumption:
            return on(8, 15);
        case DayKind::ChildrensDay:
            return on(9, 20);
        case DayKind::UnityDay:
            return on(10, 3);
        case DayKind::ReformationDay:
            return on(10, 31);
        case DayKind::AllSaints:
            return on(11, 1);
        case DayKind::RepentanceDay: {
            // 22 November back to the Wednesday (day of week 4) on or before it.
            const DateSerial nov22 = encodeDate(year, 11, 22);
            return dayOfYear(nov22 - (dayOfWeek(nov22) - 4 + 7) % 7);
        }
        case DayKind::ChristmasEve:
            return on(12, 24);
        case DayKind::ChristmasDay:
            return on(12, 25);
        case DayKind::BoxingDay:
            return on(12, 26);
        case DayKind::NewYearsEve:
        case DayKind::GenevaRestoration:
            return on(12, 31);
        case DayKind::Berchtold:
            return on(1, 2);
        case DayKind::NeuchatelRepublic:
            return on(3, 1);
        case DayKind::Joseph:
            return on(3, 19);
        case DayKind::Florian:
            return on(5, 4);
        case DayKind::JuraIndependence:
            return on(6, 23);
        case DayKind::PeterAndPaul:
            return on(6, 29);
        case DayKind::SwissNationalDay:
            return on(8, 1);
        case DayKind::Maurice:
            return on(9, 22);
        case DayKind::Rupert:
            return on(9, 24);
        case DayKind::BrotherKlaus:
            return on(9, 25);
        case DayKind::CarinthiaPlebiscite:
            return on(10, 10);
        case DayKind::NationalDayAT:
            return on(10, 26);
        case DayKind::Martin:
            return on(11, 11);
        case DayKind::Leopold:
            return on(11, 15);
        case DayKind::ImmaculateConception:
            return on(12, 8);
        case DayKind::GenevaFast:
            // The Thursday after the first Sunday of September.
            return onOrAfter(9, 1, 1) + 4;
        case DayKind::FederalFastDay:
            // The federal day of thanksgiving, repentance and prayer.
            return onOrAfter(9, 1, 1) + 14;
        case DayKind::FastMonday:
            // The Monday after the federal day of prayer.
            return onOrAfter(9, 1, 1) + 15;
        case DayKind::NaefelsPilgrimage: {
            // The first Thursday of April, a week later when that is Maundy Thursday.
            const auto easter = easterSunday(year);
            if (!easter) return std::nullopt;
            const int thursday = onOrAfter(4, 1, 5);
            return thursday == dayOfYear(encodeDate(*easter)) - 3 ? thursday + 7 : thursday;
        }
        default:
            if (year < kMinYear || year > kMaxYear) throw DateError();
            return std::nullopt;
    }
}

}  // namespace tagweiser
