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
    const HolidayYear& h = plan.holidays();
    for (const Holiday wanted : {Holiday::Yes, Holiday::Partly}) {
        for (DateSerial d = first; d <= last; ++d) {
            const int doy = static_cast<int>(d - h.firstDay()) + 1;
            if (h.holiday(doy) != wanted) continue;
            std::string line = dayAndMonth(d) + " " + std::string(name(h.kind(doy)));
            if (wanted == Holiday::Partly) line += " (teilweise: " + h.where(doy) + ")";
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
