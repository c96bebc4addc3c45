#include "calendar/year_plan.hpp"

namespace tagweiser {

YearPlan::YearPlan(int year, std::optional<State> state)
    : holidays_(year, state), bridges_(bridgeDays(holidays_)) {
    // A bridge never crosses New Year's Day, a holiday everywhere.
    for (const Bridge& b : bridges_)
        for (DateSerial d = b.first; d <= b.last; ++d)
            bridgeDay_[static_cast<std::size_t>(dayIndex(d))] = true;
}

int YearPlan::dayIndex(DateSerial day) const {
    const int doy = static_cast<int>(day - holidays_.firstDay()) + 1;
    if (doy < 1 || doy > holidays_.dayCount()) throw DateError();
    return doy;
}

PlanMark YearPlan::mark(DateSerial day) const {
    const int doy = dayIndex(day);
    switch (holidays_.holiday(doy)) {
        case Holiday::Yes:
            return PlanMark::PublicHoliday;
        case Holiday::Partly:
            return PlanMark::PartialHoliday;
        default:
            break;
    }
    if (bridgeDay_[static_cast<std::size_t>(doy)]) return PlanMark::BridgeDay;
    const int dow = dayOfWeek(day);
    return dow == 1 || dow == 7 ? PlanMark::Weekend : PlanMark::Workday;
}

DayKind YearPlan::kind(DateSerial day) const {
    return holidays_.kind(dayIndex(day));
}

}  // namespace tagweiser
