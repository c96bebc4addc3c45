// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/plan_text.hpp"

namespace tagweiser {
namespace {

std::string twoDigits(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::string dayAndMonth(DateSerial d) {
    const YearMonthDay ymd = decodeDate(d);
    return twoDigits(ymd.day) + "." + twoDigits(ymd.month) + ".";
}

std::vector<std::string> planLines(const YearPlan& plan, DateSerial first, DateSerial last) {
    std::vector<std::string> lines;
    if (plan.year() < kFirstBridgeYear) return lines;
    const CalendarYear& y = plan.days();
    for (const Holiday wanted : {Holiday::Yes, Holiday::Partly}) {
        for (DateSerial d = first; d <= last; ++d) {
            const int doy = y.dayIndex(d);
            if (y.holiday(doy) != wanted) continue;
            std::string names = y.feastNames(doy, wanted);
            if (names.empty()) names = y.feastNames(doy);
            std::string line = dayAndMonth(d) + " " + names;
            if (wanted == Holiday::Partly) line += " (teilweise: " + y.where(doy) + ")";
            lines.push_back(std::move(line));
        }
    }
    bool bridgesStarted = false;
    for (const Bridge& b : plan.bridges()) {
        if (b.first < first || b.first > last) continue;
        if (!bridgesStarted && !lines.empty()) lines.emplace_back();
        bridgesStarted = true;
        lines.push_back(dayAndMonth(b.first) + "–" + dayAndMonth(b.last) + " " +
                        std::to_string(b.leaveDays()) +
                        (b.leaveDays() == 1 ? " Urlaubstag → " : " Urlaubstage → ") +
                        std::to_string(b.freeDays()) + " freie Tage");
    }
    return lines;
}

}  // namespace tagweiser
