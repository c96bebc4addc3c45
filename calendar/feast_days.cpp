// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/feast_days.hpp"

#include "calendar/easter.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

// Days after Easter Sunday.
std::optional<int> easterOffset(DayKind k) {
    switch (k) {
        case DayKind::ShroveMonday:
            return -48;
        case DayKind::ShroveTuesday:
            return -47;
        case DayKind::AshWednesday:
            return -46;
        case DayKind::GoodFriday:
            return -2;
        case DayKind::EasterSunday:
            return 0;
        case DayKind::EasterMonday:
            return 1;
        case DayKind::Ascension:
            return 39;
        case DayKind::WhitSunday:
            return 49;
        case DayKind::WhitMonday:
            return 50;
        case DayKind::CorpusChristi:
            return 60;
        default:
            return std::nullopt;
    }
}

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
    return easterOffset(kind).has_value();
}

std::optional<int> dayOfFeast(int year, DayKind kind) {
    const auto on = [year](int month, int day) { return dayOfYear(encodeDate(year, month, day)); };
    if (const auto offset = easterOffset(kind)) {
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
            return on(12, 31);
        default:
            if (year < kMinYear || year > kMaxYear) throw DateError();
            return std::nullopt;
    }
}

}  // namespace tagweiser
