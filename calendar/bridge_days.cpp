// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/bridge_days.hpp"

#include "calendar/day_text.hpp"
#include "calendar/free_days.hpp"

namespace tagweiser {
namespace {

constexpr int kLongestBridge = 4;

}  // namespace

void requireBridgeYear(Area area, int year) {
    const KnownYears known = knownYears(area.country());
    const Catalogue& c = area.country().catalogue();
    if (year < known.firstWhole)
        throw DateError("Brückentage werden " + std::string(c.locative) + " ab " +
                        std::to_string(known.firstWhole) + " berechnet (" +
                        std::string(c.firstDayWhy) + ")");
    requireKnownHolidays(area, year, true);
}

std::vector<Bridge> bridgeDays(int year, Scope scope) {
    return bridgeDays(CalendarYear(year, scope));  // DateError outside 1..9999
}

std::vector<Bridge> bridgeDays(const CalendarYear& year) {
    std::vector<Bridge> bridges;
    const KnownYears known = knownYears(year.scope().country());
    if (year.year() < known.firstWhole || year.year() > known.last) return bridges;
    const FreeDays days(year);
    const DateSerial jan1 = year.firstDay(), end = jan1 + year.dayCount();
    for (DateSerial d = jan1; d < end; ++d) {
        if (days.isFree(d) || !days.isFree(d - 1)) continue;  // not the start of a run
        DateSerial last = d;
        while (!days.isFree(last + 1) && last < kMaxSerial) ++last;  // weekends bound it
        if (last - d + 1 > kLongestBridge || !days.isFree(last + 1)) {
            d = last;
            continue;
        }
        Bridge b;
        b.first = d;
        b.last = last;
        b.freeFrom = d - 1;
        while (days.isFree(b.freeFrom - 1)) --b.freeFrom;
        b.freeTo = last + 1;
        while (days.isFree(b.freeTo + 1)) ++b.freeTo;
        for (DateSerial f = b.freeFrom; f <= b.freeTo; ++f)
            if (std::string n = days.holidayNames(f); !n.empty())
                b.holidays.push_back(std::move(n));
        bridges.push_back(std::move(b));
        d = last;
    }
    return bridges;
}

std::string bridgeText(const Bridge& b) {
    std::string text = weekdayAndDate(b.first);
    if (b.last != b.first) text += "–" + weekdayAndDate(b.last);
    text += " · " + std::to_string(b.leaveDays()) +
            (b.leaveDays() == 1 ? " Urlaubstag → " : " Urlaubstage → ") +
            std::to_string(b.freeDays()) + " freie Tage";
    return text;
}

LayerDays bridgeLayer(const std::vector<Bridge>& bridges) {
    LayerDays layer{Layer::Bridges, "Brückentage", "Brückentag", {}};
    for (const Bridge& b : bridges)
        layer.spans.push_back({b.first, b.last,
                               b.worthTaking() ? DayRole::Bridge : DayRole::BridgeLight,
                               bridgeText(b)});
    return layer;
}

}  // namespace tagweiser
