// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/year_plan.hpp"

namespace tagweiser {

YearPlan::YearPlan(int year, std::optional<Area> area, Layers layers)
    : area_(area), days_(year, Scope::forPlanning(area)) {
    if (layers.has(Layer::Bridges)) {
        bridges_ = bridgeDays(days_);
        layers_.push_back(bridgeLayer(bridges_));
    }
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

DayRoles YearPlan::roles(DateSerial day) const {
    DayRoles roles = dayRoles(days_, days_.dayIndex(day));
    for (const LayerDays& layer : layers_)
        for (const Span& s : layer.spans)
            if (day >= s.first && day <= s.last) roles = roles.with(s.role);
    return roles;
}

}  // namespace tagweiser
