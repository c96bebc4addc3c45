// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/plan_text.hpp"

#include <array>
#include <string_view>

namespace tagweiser {
namespace {

std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

constexpr std::array<std::string_view, 7> kWeekdays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

}  // namespace

std::string dayAndMonth(DateSerial d) {
    const YearMonthDay ymd = decodeDate(d);
    return twoDigits(ymd.day) + "." + twoDigits(ymd.month) + ".";
}

std::string weekdayAndDate(DateSerial d) {
    return std::string(kWeekdays[static_cast<std::size_t>(dayOfWeek(d) - 1)]) + " " +
           dayAndMonth(d);
}

std::string bridgeText(const Bridge& b) {
    std::string text = weekdayAndDate(b.first);
    if (b.last != b.first) text += "–" + weekdayAndDate(b.last);
    text += " · " + std::to_string(b.leaveDays()) +
            (b.leaveDays() == 1 ? " Urlaubstag → " : " Urlaubstage → ") +
            std::to_string(b.freeDays()) + " freie Tage";
    return text;
}

PlanLists planLists(const YearPlan& plan, DateSerial first, DateSerial last) {
    PlanLists lists;
    if (plan.year() < kFirstBridgeYear) return lists;
    const CalendarYear& y = plan.days();
    constexpr auto full = CalendarYear::Naming::Full;
    // In the order of the year, as a planner reads them; a partial day says for whom.
    for (DateSerial d = first; d <= last; ++d) {
        const int doy = y.dayIndex(d);
        const Holiday holiday = y.holiday(doy);
        if (!isHoliday(holiday)) continue;
        std::string names = y.feastNames(doy, holiday, full);
        if (names.empty()) names = y.feastNames(doy, full);
        std::string line = weekdayAndDate(d) + " " + names;
        if (holiday == Holiday::Partly) line += " (teilweise: " + y.where(doy) + ")";
        lists.holidays.push_back(std::move(line));
    }
    for (const Bridge& b : plan.bridges())
        if (b.first >= first && b.first <= last) lists.bridges.push_back(bridgeText(b));
    return lists;
}

}  // namespace tagweiser
