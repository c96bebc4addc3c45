// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/year_plan.hpp"

namespace tagweiser {

YearPlan::YearPlan(int year, std::optional<Area> area, Layers layers, const SchoolHolidays* school,
                   const std::vector<LeaveDay>* leave)
    : area_(area), days_(year, Scope::forPlanning(area)) {
    if (layers.has(Layer::Bridges)) {
        bridges_ = bridgeDays(days_);
        layers_.push_back(bridgeLayer(bridges_));
    }
    // School days need the layer, the data and an area that is a single state; a whole country
    // yields no layer, even when school data is passed.
    if (layers.has(Layer::SchoolHolidays) && school != nullptr && area && area->state()) {
        layers_.push_back(schoolLayer(*school, *area->state(), year));
        // A bridge in the school holidays says so: the days many want off.
        if (layers.has(Layer::Bridges))
            for (Span& bridge : layers_.front().spans)
                if (!school->between(bridge.first, bridge.last).empty())
                    bridge.text += " · in den Schulferien";
    }
    // The leave is planned in the scope of days_, so it counts the same holidays as the calendar
    // drawn beneath it.
    if (layers.has(Layer::Leave) && leave != nullptr)
        layers_.push_back(leaveLayer(leavePlanOf(year, *leave, days_.scope())));
}

const LayerDays* YearPlan::layer(Layer which) const noexcept {
    for (const LayerDays& l : layers_)
        if (l.layer == which) return &l;
    // The pointers handed out here, in bridgeOf and in spansOn point into the plan's own vectors,
    // so they must not outlive it.
    return nullptr;
}

const Bridge* YearPlan::bridgeOf(DateSerial day) const {
    days_.dayIndex(day);  // DateError for another year's day
    for (const Bridge& b : bridges_)
        if (day >= b.first && day <= b.last) return &b;
    return nullptr;
}

std::vector<const Span*> YearPlan::spansOn(DateSerial day) const {
    std::vector<const Span*> spans;
    for (const LayerDays& layer : layers_)
        for (const Span& s : layer.spans)
            if (day >= s.first && day <= s.last) spans.push_back(&s);
    return spans;
}

// Starts from the calendar's own roles and adds the role of every span that holds the day, both
// ends included.
DayRoles YearPlan::roles(DateSerial day) const {
    DayRoles roles = dayRoles(days_, days_.dayIndex(day));
    for (const LayerDays& layer : layers_)
        for (const Span& s : layer.spans)
            if (day >= s.first && day <= s.last) roles = roles.with(s.role);
    return roles;
}

}  // namespace tagweiser
